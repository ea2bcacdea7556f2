/*
 * Edits the time recording of one workforce row straight in the report's model, through a proxy
 * that filters and sorts it. run() calls prepare(), which notes the pending rows, connects the
 * model's signals and fills the grid. Edits then go through KAVTimeRecordingRows, which rewrites
 * the hours, and slotCalculateTotalHours() refreshes the total. OK leaves the changes pending and
 * keeps the persons' count and kinds; Cancel, or destruction without acceptance, puts the noted
 * rows back. Column widths follow the dialog's width, and sizes are saved on OK.
 */
#include "kavtimerecordingwidget.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavhelpers.h"
#include "kavreportrowdialogs.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimerecordingrows.h"
#include "ui_kavtimerecordingwidget.h"

#include <QDebug>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QtMath>

namespace {
const QString PersonCountField = QStringLiteral("person_count");
const QString WorkforceIdField = QStringLiteral("workforce_id");
const QString PosField = QStringLiteral("pos");
// prepare() hides all columns and then shows these again, so a new visible field has to be added
// here.
const char *const ShownFields[] = {"person_count", "person_type", "time_from", "time_to", "breaks", "hours"};
constexpr int CountWidth = 50;
constexpr int ColumnWidth = 70;
constexpr QAbstractItemView::EditTriggers GridTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
    | QAbstractItemView::AnyKeyPressed;

QStringList toStrings(const QList<int> &values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts;
}

// The stored size of the dialog taken (ovxstorednumber.h): what a screen shows.
constexpr ovx::NumberRange DialogEdgeRange{0, 10000};
} // namespace

KAVTimeRecordingWidget::KAVTimeRecordingWidget(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::KAVTimeRecordingWidgetClass>())
{
    ui->setupUi(this);
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &KAVTimeRecordingWidget::takeRows);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &KAVTimeRecordingWidget::reject);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    KAVTableView *grid = ui->tableViewTimeRecording;
    grid->setEnlargeButtonVisible(false);
    grid->setAddButtonVisible(true);
    grid->setRemoveButtonVisible(true);
    grid->setEditTriggers(GridTriggers);
    grid->setDragDropMode(QAbstractItemView::NoDragDrop);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grid, &KAVTableView::signalButtonAddClicked, this, &KAVTimeRecordingWidget::slot_addButtonClicked);
    connect(grid, &KAVTableView::signalButtonDeleteClicked, this, &KAVTimeRecordingWidget::slot_removeButtonClicked);
    // The header also emits this when code sets a width, not just when the user drags;
    // applySizes() and fitColumns() have to allow for that.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            &KAVTimeRecordingWidget::saveResizedSizes);
    connect(grid->verticalHeader(), &QHeaderView::sectionCountChanged, this,
            &KAVTimeRecordingWidget::slotRowCountChanged);
}

KAVTimeRecordingWidget::~KAVTimeRecordingWidget()
{
    // Whatever was not confirmed is dropped.
    if (result() != QDialog::Accepted)
        restoreRows();
}

void KAVTimeRecordingWidget::restoreRows()
{
    if (!m_restorePending || !m_model)
        return;
    // Cleared first, so the destructor after a reject() does not put the rows back a second time.
    m_restorePending = false;
    // The dialog's reactions to changes are over: putting the rows back is no input.
    disconnect(m_model, nullptr, this, nullptr);
    // The rows are looked up afresh, because rows added in the dialog are not among those noted in
    // m_rowsBefore.
    m_model->restorePendingRows(m_rowsBefore, m_model->rowsWhere(WorkforceIdField, m_workforceId));
}

KAVTableView *KAVTimeRecordingWidget::tableView() const
{
    return ui->tableViewTimeRecording;
}

int KAVTimeRecordingWidget::run()
{
    // Without a document, an entry id other than 0 or a model, the dialog is not shown and the
    // caller gets the same answer as for Cancel.
    if (!prepare())
        return QDialog::Rejected;
    return ovx::execDialog(this);
}

bool KAVTimeRecordingWidget::prepare()
{
    if (!m_document || m_entryId == 0)
        return false;
    m_model = m_document->models().modelEntryTimeRecording(m_entryId);
    if (!m_model)
        return false;
    // Unique connections let prepare() run again without doubling them; a doubled one would run
    // its slot twice for one edit.
    connect(m_model, &KAVSqlTableModel::hoursChangedByUser, this, &KAVTimeRecordingWidget::slotHoursChangedByUser,
            Qt::UniqueConnection);
    connect(m_model, &KAVSqlTableModel::timeRecordingTimeChangedByUser, this,
            &KAVTimeRecordingWidget::slotUpdateHours, Qt::UniqueConnection);
    connect(m_model, &KAVSqlTableModel::calculateHours4TimeRecording, this,
            &KAVTimeRecordingWidget::slotCalculateTotalHours, Qt::UniqueConnection);

    // What Cancel puts back: the rows as they were pending before the dialog.
    if (!m_restorePending) {
        // Noted just once until taken or restored: a second prepare() would otherwise note rows
        // already edited, and Cancel would bring those back.
        m_rowsBefore = m_model->pendingRows(m_model->rowsWhere(WorkforceIdField, m_workforceId));
        m_restorePending = true;
    }

    // The report's model keeps all its rows; the grid shows those of the workforce row, in the
    // order of pos (also while a dropped move is pending).
    if (!m_proxy) {
        m_proxy = new QSortFilterProxyModel(this);
        m_proxy->setSourceModel(m_model);
        m_proxy->setFilterKeyColumn(m_model->fieldIndex(WorkforceIdField));
        // The anchors make the whole id match; without them 5 would also let 15 and 52 through.
        m_proxy->setFilterRegularExpression(
            QRegularExpression(QStringLiteral("^%1$").arg(m_workforceId)));
        // Sorting compares the edit values of pos, not the displayed ones.
        m_proxy->setSortRole(Qt::EditRole);
        m_proxy->sort(m_model->fieldIndex(PosField));
    }
    KAVTableView *grid = ui->tableViewTimeRecording;
    grid->setModel(m_proxy);
    // The constructor switched dragging off; it comes on here, once the grid has its model.
    grid->setDragEnabled(true);
    grid->setAcceptDrops(true);
    grid->setDropIndicatorShown(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->hideAllColumns();
    for (const char *field : ShownFields)
        grid->setColumnHiddenByName(QString::fromLatin1(field), false);

    m_columnWidths.clear();
    m_rowHeights.clear();
    // False means that some stored size is missing. The default width rules are then set here, but
    // applied in showEvent(), when the dialog is being shown.
    if (!restoreSettings()) {
        grid->setColumnWidthByName(PersonCountField, ovx::ColumnWidth::Fixed, CountWidth);
        grid->setColumnWidthByName(QStringLiteral("person_type"), ovx::ColumnWidth::ShareOfRest, 100);
        for (const char *field : {"time_from", "time_to", "breaks", "hours"})
            grid->setColumnWidthByName(QString::fromLatin1(field), ovx::ColumnWidth::Fixed, ColumnWidth);
        m_rulesPending = true;
    }

    // Sorting by a header click would replace the order of pos.
    grid->setSortingEnabled(false);
    // Connected after the grid is set up, so that an edit, and not this preparation, sets
    // m_modified.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &KAVTimeRecordingWidget::dataChangedHandler,
            Qt::UniqueConnection);
    ui->totalHours->setReadOnly(true);
    slotCalculateTotalHours();

    if (m_readOnly || kavIsReportLocked(m_document, m_entryId)) {
        // A locked report sets the flag as well, so the test in slot_addButtonClicked() covers
        // both cases.
        m_readOnly = true;
        grid->setButtonsEnabled(false);
        ui->pushButtonCancel->hide();
    }
    return true;
}

// Turns an index of the grid's proxy or of the model itself into a model row. Anything else gives
// -1, which KAVTimeRecordingRows::contains() refuses, so the slots need no test of their own.
int KAVTimeRecordingWidget::modelRow(const QModelIndex &index) const
{
    if (!index.isValid() || !m_model)
        return -1;
    if (index.model() == m_proxy)
        return m_proxy->mapToSource(index).row();
    return index.model() == m_model ? index.row() : -1;
}

void KAVTimeRecordingWidget::slotUpdateHours(const QModelIndex &index, bool cleared)
{
    const int row = modelRow(index);
    KAVTimeRecordingRows rows(m_model, m_workforceId);
    if (!rows.contains(row))
        return;
    if (!cleared) {
        // While a value is still missing the hours stay as they are: entering the first of two
        // times does not wipe hours already there.
        if (rows.hasPersonCount(row) && rows.timeFromValid(row) && rows.timeToValid(row)) {
            rows.updateHours(row);
            slotCalculateTotalHours();
        }
        return;
    }
    // One time emptied: the computed hours go unless both times are empty now.
    if (rows.timeFromValid(row) || rows.timeToValid(row)) {
        // Emptying the end of 07:00 to 15:00 leaves a start alone, so the computed hours are
        // dropped. When both times are empty the hours stay, since hours may stand without times.
        rows.clearHours(row);
        slotCalculateTotalHours();
    }
}

void KAVTimeRecordingWidget::slotHoursChangedByUser(const QModelIndex &index)
{
    const int row = modelRow(index);
    KAVTimeRecordingRows rows(m_model, m_workforceId);
    if (!rows.contains(row))
        return;
    // Typing 8 over the hours of 07:00 to 15:00 keeps the 8 and empties both times and the breaks.
    rows.clearTimes(row);
    slotCalculateTotalHours();
}

void KAVTimeRecordingWidget::slotCalculateTotalHours()
{
    const KAVTimeRecordingRows::Total total = KAVTimeRecordingRows(m_model, m_workforceId).total();
    m_totalValid = total.valid;
    if (!total.valid) {
        ui->totalHours->clear();
        return;
    }
    // Not reset when there is no total, so m_totalHours counts just while m_totalValid is true.
    m_totalHours = total.hours;
    // Two decimals in the user's locale: 12.5 shows as 12.50, or as 12,50 in German.
    ui->totalHours->setText(QLocale().toString(total.hours, 'f', 2));
}

void KAVTimeRecordingWidget::dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    m_modified = true;
    // A new person count changes the hours the times give (or empties them without times).
    if (topLeft == bottomRight && topLeft.column() == m_model->fieldIndex(PersonCountField)) {
        KAVTimeRecordingRows rows(m_model, m_workforceId);
        if (rows.contains(topLeft.row())) {
            rows.updateHours(topLeft.row());
            slotCalculateTotalHours();
        }
    }
}

void KAVTimeRecordingWidget::slot_addButtonClicked()
{
    // A finished report takes no rows, also not by a double click on the hint.
    if (m_readOnly || !m_document)
        return;
    // A negative result means that no row was appended, so Cancel need not ask because of it.
    if (m_document->models().appendEntryTimeRecording(m_entryId, m_workforceId) >= 0)
        m_modified = true;
}

// Removes nothing itself. A row marked as removed no longer counts in KAVTimeRecordingRows, so the
// total is formed anew.
void KAVTimeRecordingWidget::slot_removeButtonClicked()
{
    m_modified = true;
    slotCalculateTotalHours();
}

// Called before saveSettings() reads width() and height(), which in a maximised window are those
// of the screen area.
void KAVTimeRecordingWidget::showNormalState()
{
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

void KAVTimeRecordingWidget::takeRows()
{
    showNormalState();
    saveSettings();
    // The rows stay pending: they are written with the report and its workforce row, or
    // discarded with them.
    m_restorePending = false;
    slotCalculateTotalHours();
    // The persons are read after the rows are final and before accept(), so they are ready when
    // run() returns.
    const KAVTimeRecordingRows rows(m_model, m_workforceId);
    m_personCount = rows.personCount();
    m_personTypes = rows.personTypes();
    accept();
}

// QDialog also comes here for Escape and the close button, so those ask the same question. Any
// answer but OK keeps the dialog open with its changes.
void KAVTimeRecordingWidget::reject()
{
    showNormalState();
    if (m_modified
        && ovx::question(nullptr, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                         ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
               != ovx::BoxButton::Ok)
        return;
    restoreRows();
    // Without a model the size methods return early, so header signals during closing store
    // nothing.
    ui->tableViewTimeRecording->setModel(nullptr);
    QDialog::reject();
}

void KAVTimeRecordingWidget::storeSizes()
{
    const KAVTableView *grid = ui->tableViewTimeRecording;
    m_columnWidths.clear();
    m_rowHeights.clear();
    if (!grid->model())
        return;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        m_columnWidths << grid->columnWidth(column);
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        m_rowHeights << grid->rowHeight(row);
}

void KAVTimeRecordingWidget::applySizes()
{
    KAVTableView *grid = ui->tableViewTimeRecording;
    if (!grid->model())
        return;
    // Each width set would otherwise emit sectionResized, and saveResizedSizes() would overwrite
    // m_columnWidths while this loop still reads it.
    const QSignalBlocker blockColumns(grid->horizontalHeader());
    const QSignalBlocker blockRows(grid->verticalHeader());
    // The stored list may be longer or shorter than the present columns; the surplus on either
    // side is left alone.
    for (int column = 0; column < qMin(m_columnWidths.size(), grid->model()->columnCount()); ++column)
        grid->setColumnWidth(column, m_columnWidths[column]);
    for (int row = 0; row < qMin(m_rowHeights.size(), grid->model()->rowCount()); ++row)
        grid->setRowHeight(row, m_rowHeights[row]);
}

bool KAVTimeRecordingWidget::restoreSettings()
{
    QSettings settings;
    const QList<int> columns = ovx::storedNumbers(settings, KavKeys::TimeRecordingColumns, ovx::SectionSizeRange, ovx::MostSections);
    const QList<int> rows = ovx::storedNumbers(settings, KavKeys::TimeRecordingRows, ovx::SectionSizeRange, ovx::MostSections);
    // Damaged lists are gone from the settings now, as if never stored.
    const bool haveColumns = settings.contains(KavKeys::TimeRecordingColumns);
    const bool haveRows = settings.contains(KavKeys::TimeRecordingRows);
    if (haveColumns && haveRows) {
        m_columnWidths = columns;
        m_rowHeights = rows;
        applySizes();
    }
    // -1 lies outside the allowed range of 0 to 10000 and so marks a missing size.
    const int width = ovx::storedNumber(settings, KavKeys::TimeRecordingWidth, DialogEdgeRange, -1);
    const int height = ovx::storedNumber(settings, KavKeys::TimeRecordingHeight, DialogEdgeRange, -1);
    const bool haveSize = width >= 0 && height >= 0;
    if (haveSize) {
        // Never larger than the screen: OK and Cancel stay within reach.
        const QScreen *shownOn = screen();
        const QSize available = shownOn ? shownOn->availableGeometry().size() : QSize(width, height);
        // A stored 1920 x 1000 on a screen with 1366 x 728 available becomes 1366 x 728.
        resize(QSize(width, height).boundedTo(available));
    }
    // What was found is applied even when this is false; the answer just tells prepare() whether
    // the defaults are needed.
    return haveColumns && haveRows && haveSize;
}

void KAVTimeRecordingWidget::saveSettings()
{
    storeSizes();
    COvxSettings settings;
    settings.writeSetting(KavKeys::TimeRecordingColumns, toStrings(m_columnWidths));
    settings.writeSetting(KavKeys::TimeRecordingRows, toStrings(m_rowHeights));
    settings.writeSetting(KavKeys::TimeRecordingWidth, width());
    settings.writeSetting(KavKeys::TimeRecordingHeight, height());
}

// Scales the columns in proportion to fill the grid. Widths 50, 100 and 50 in a usable width of
// 300 become 75, 150 and 75. Adding 0.5 before qFloor() rounds to the nearest pixel.
void KAVTimeRecordingWidget::fitColumns()
{
    KAVTableView *grid = ui->tableViewTimeRecording;
    if (!grid->model())
        return;
    grid->horizontalHeader()->setStretchLastSection(false);
    if (m_columnWidths.isEmpty())
        storeSizes();
    const int columns = qMin(m_columnWidths.size(), grid->model()->columnCount());
    int oldSum = 0;
    for (int column = 0; column < columns; ++column)
        oldSum += m_columnWidths[column];
    // A sum of 0 would be divided by below; there is nothing to scale then.
    if (oldSum == 0)
        return;
    const int tableWidth = grid->width() - grid->verticalScrollBar()->width() - grid->verticalHeader()->width() - 2;
    // The loop reads a copy, because each setColumnWidth() can lead to storeSizes(), which refills
    // m_columnWidths with partly scaled values.
    const QList<int> widths = m_columnWidths;
    for (int column = 0; column < columns; ++column)
        grid->setColumnWidth(column, qFloor(widths[column] * double(tableWidth) / oldSum + 0.5));
    storeSizes();
}

void KAVTimeRecordingWidget::saveResizedSizes(int, int, int)
{
    if (ui->tableViewTimeRecording->model())
        storeSizes();
}

void KAVTimeRecordingWidget::slotRowCountChanged(int oldCount, int newCount)
{
    // The first row can change the width of the vertical header, which fitColumns() subtracts, so
    // the columns are fitted again.
    if (oldCount == 0 && newCount == 1) {
        ui->tableViewTimeRecording->repaint();
        fitColumns();
    }
}

void KAVTimeRecordingWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

void KAVTimeRecordingWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The default rules run once, at the first show. Stored sizes are applied after them and so
    // win, and fitColumns() comes last to fit the result to the actual grid width.
    if (m_rulesPending) {
        ui->tableViewTimeRecording->adjustColumnWidths();
        m_rulesPending = false;
    }
    restoreSettings();
    fitColumns();
}
