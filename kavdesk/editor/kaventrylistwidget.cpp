/*
 * Turns row changes in the report table into signals for the report editor, the calendar and the
 * main window. Opening a document attaches its model and sorts and sizes the columns; afterwards
 * rowChanged, announceClickedFirstRow and tableRowChanged share m_currentRow, m_previousRow and
 * m_rowChangePending to decide when a change is announced. A reset of the model is bridged by
 * remembering the report's id, as its row can differ afterwards. The pie menu works on a row of
 * its own, m_pieRow, set when the menu opens and used up by the command chosen.
 */
#include "kaventrylistwidget.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kaventrywidget.h"
#include "ovxpiemenu.h"
#include "ui_kaventrylistwidget.h"
#include "ovxwindowstate.h"
#include "ovxdates.h"

#include <QCursor>
#include <QDate>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <tuple>
#include <QHeaderView>
#include <QMetaMethod>

namespace {
const QString IdField = QStringLiteral("id");
const QString NumberField = QStringLiteral("number");
const QString DateField = QStringLiteral("inspection_date");
const QString UserIdField = QStringLiteral("user_id");
const QString LockedField = QStringLiteral("locked");
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
constexpr int PieInnerRadius = 10;
constexpr int PieOuterRadius = 90;
constexpr int AuthorWidth = 40;

using PieSignal = void (KAVEntryListView::*)(int);
// Indexed by PieItem, like PieIcons and the slots in the constructor. A new item needs its entry
// at the same position in all three, or the menu would show one command and run another.
const PieSignal PieSignals[KAVEntryListWidget::PieItemCount] = {
    &KAVEntryListView::doEntryAllAlterNumber, &KAVEntryListView::doEntryAllPrint,
    &KAVEntryListView::doEntryAllPdf,         &KAVEntryListView::doEntryAllCopy,
    &KAVEntryListView::doEntryAllDelete,      &KAVEntryListView::doEntryAllMail,
    &KAVEntryListView::doEntryAllChangeUID};

const char *const PieIcons[KAVEntryListWidget::PieItemCount] = {
    "5 Baubericht/07-baubericht-nummer.ico",    "2 Drucken/toolbar-drucken-baubericht.ico",
    "2 Drucken/toolbar-drucken-pdf.ico",        "5 Baubericht/02-baubericht-kopieren.ico",
    "5 Baubericht/03-baubericht-löschen.ico",   "5 Baubericht/09-baubericht-email.ico",
    "5 Baubericht/08-stammdaten-autor.ico"};
} // namespace

KAVEntryListWidget::KAVEntryListWidget(QWidget *parent)
    : KAVEntryListView(parent)
    , ui(std::make_unique<Ui::KAVEntryListWidgetClass>())
{
    ui->setupUi(this);
    connect(ui->tableViewEntriesAll, &QAbstractItemView::clicked, this, &KAVEntryListWidget::announceClickedFirstRow);
    // The list has no editors: keys here move between reports.
    KAVTableView *table = ui->tableViewEntriesAll;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAddButtonVisible(false);
    table->setEnlargeButtonVisible(false);
    table->setRemoveButtonVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSortingEnabled(true);

    m_pieMenu = new OvxPieMenu(QString(), this, nullptr, PieInnerRadius, PieOuterRadius);
    using PieSlot = void (KAVEntryListWidget::*)();
    const PieSlot pieSlots[PieItemCount] = {
        &KAVEntryListWidget::slotEntryAlterNumber, &KAVEntryListWidget::slotEntryPrint,
        &KAVEntryListWidget::slotEntryPdf,         &KAVEntryListWidget::slotEntryCopy,
        &KAVEntryListWidget::slotEntryDelete,      &KAVEntryListWidget::slotEntryMail,
        &KAVEntryListWidget::slotEntryChangeUID};
    for (int item = 0; item < PieItemCount; ++item)
        m_pieMenu->insertItem(QIcon(IconPrefix + QString::fromUtf8(PieIcons[item])), this, pieSlots[item]);
    connect(table, &KAVTableView::right_mouse_btn_signal, this, &KAVEntryListWidget::display_piemenu);
    // Queued, so tableRowChanged runs only after the table has finished its own change, and may
    // even run after the document was closed.
    connect(table, &KAVTableView::currentRowChanged, this, &KAVEntryListWidget::tableRowChanged,
            Qt::QueuedConnection);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
KAVEntryListWidget::~KAVEntryListWidget() = default;

void KAVEntryListWidget::connectReportEditor(KAVEntryWidget *editor)
{
    // Each side hears of the other after the event loop, in the order told.
    connect(this, &KAVEntryListWidget::reportLeft, editor, &KAVEntryWidget::saveGridLayouts, Qt::QueuedConnection);
    connect(this, &KAVEntryListWidget::reportChosen, editor, &KAVEntryWidget::gotoListRow, Qt::QueuedConnection);
    connect(this, &KAVEntryListWidget::reportEntered, editor, &KAVEntryWidget::restoreGridLayouts,
            Qt::QueuedConnection);
    connect(editor, &KAVEntryWidget::listRowSelected, ui->tableViewEntriesAll, &KAVTableView::selectRowById,
            Qt::QueuedConnection);
    connect(editor, &KAVEntryWidget::currentRowChanged, this, &KAVEntryListWidget::slot_entryWidget_currentRowChanged);
}

KAVTableView *KAVEntryListWidget::tableView() const
{
    return ui->tableViewEntriesAll;
}

void KAVEntryListWidget::slotDocumentOpened(KAVDocument *document)
{
    m_model = document ? document->models().modelEntryAll() : nullptr;
    if (!m_model)
        return;
    // The loop below runs up to rowCount(), so the rows are loaded first; a draft mark would
    // otherwise be missed on rows fetched later.
    m_model->fetchAll();
    for (int row = 0; row < m_model->rowCount(); ++row)
        document->numbers().updateEntryDraftMark(row);
    m_model->submit();

    const bool authors = document->numbers().hasUserIds();
    KAVTableView *table = ui->tableViewEntriesAll;
    table->setModel(m_model);
    // Hiding every column first means that showColumns has to name only the columns it wants
    // visible.
    table->hideAllColumns();
    showColumns(authors);
    table->sortByColumn(m_model->fieldIndex(NumberField), Qt::DescendingOrder);
    if (authors)
        moveAuthorAfterNumber();
    table->viewport()->update();
    // Pending edits are committed before a re-sort.
    connect(table, &KAVTableView::beforeSorting, document, &KAVDocument::checkForSubmit, Qt::UniqueConnection);
    // setModel gives the table a new selection model, so this connection can only be made after it
    // and is needed again for each document opened. The unique connections keep a second call with
    // the same objects from doubling the slots.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &KAVEntryListWidget::rowChanged,
            Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &KAVEntryListWidget::rememberCurrentRow,
            Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::modelReset, this, &KAVEntryListWidget::restoreCurrentRow,
            Qt::UniqueConnection);
}

void KAVEntryListWidget::rememberCurrentRow()
{
    // Without a current row the index gives -1, and 0 is kept as the mark for no report.
    const int row = ui->tableViewEntriesAll->currentIndex().row();
    m_reportBeforeReset = row >= 0 ? reportId(row).toInt() : 0;
}

void KAVEntryListWidget::restoreCurrentRow()
{
    // The id is taken and cleared at once, so it serves one reset only. It is looked up again
    // because the rows may have moved, and a report that is gone gives no row to restore.
    const int id = m_reportBeforeReset;
    m_reportBeforeReset = 0;
    const int row = m_model && id > 0 ? m_model->rowById(id) : -1;
    if (row >= 0)
        ui->tableViewEntriesAll->keepRowCurrent(row);
}

void KAVEntryListWidget::slotShowUserIds(KAVDocument *document)
{
    if (!m_model || !document)
        return;
    const bool authors = document->numbers().hasUserIds();
    showColumns(authors);
    if (authors)
        moveAuthorAfterNumber();
    ui->tableViewEntriesAll->viewport()->update();
}

// Needs m_model, which the callers check. The widths of the contents are measured on each call, so
// it runs again when authors appear or disappear; the widget's own minimum width only grows here
// and is not taken back.
void KAVEntryListWidget::showColumns(bool authors)
{
    KAVTableView *table = ui->tableViewEntriesAll;
    table->setColumnHiddenByName(UserIdField, !authors);
    table->setColumnHiddenByName(NumberField, false);
    table->setColumnHiddenByName(DateField, false);
    table->setColumnHiddenByName(LockedField, true);
    const int numberShare = authors ? 60 : 50;
    const int dateShare = 100 - numberShare;
    // The author's column is as wide as its title needs ("Autor", "Author"), never narrower.
    const int authorColumn = m_model->fieldIndex(UserIdField);
    // The cast goes through QAbstractItemView, where sizeHintForColumn is public; QTableView
    // declares its override protected. The call is still virtual, so the table's own measurement
    // is used.
    const int authorWidth =
        authors ? std::max({AuthorWidth, table->horizontalHeader()->sectionSizeHint(authorColumn),
                            static_cast<QAbstractItemView *>(table)->sizeHintForColumn(authorColumn)})
                : 0;
    if (authors)
        table->setColumnWidthByName(UserIdField, ovx::ColumnWidth::Fixed, authorWidth);
    table->setColumnWidthByName(NumberField, ovx::ColumnWidth::ShareOfRest, numberShare);
    table->setColumnWidthByName(DateField, ovx::ColumnWidth::ShareOfRest, dateShare);
    // The list is never narrower than its shares need to show whole numbers and dates: those it
    // holds, and those of reports still to come (a draft's number of four digits, the widest date
    // in the locale's form), so that a list opened empty does not cut the first report's date.
    // Measured as the cells measure their texts.
    const auto textWidth = [table](const QString &text) {
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = text;
        // With the grid shown, one pixel of the column goes to the grid line and is added to the
        // text's width.
        return table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), table).width()
               + (table->showGrid() ? 1 : 0);
    };
    const QString widestNumber = QStringLiteral("0000") + KAVReportNumbers::draftMark();
    const QString widestDate = ovx::shortDateText(QDate(2000, 12, 28));
    int rest = 0;
    for (const auto &[field, share, widest] :
         {std::tuple<QString, int, QString>{NumberField, numberShare, widestNumber}, {DateField, dateShare, widestDate}}) {
        const int column = m_model->fieldIndex(field);
        const int needed = std::max({static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column),
                                     table->horizontalHeader()->sectionSizeHint(column), textWidth(widest)});
        // The total at which this column's share covers its need, rounded up. With needs of 70
        // pixels each and shares of 60 and 40, the number asks for (7000 + 59) / 60 = 117 and the
        // date for (7000 + 39) / 40 = 175, so rest becomes 175. Rounding down could leave a column
        // one pixel short.
        rest = qMax(rest, (needed * 100 + share - 1) / share);
    }
    table->setMinimumWidth(rest + authorWidth + table->widthBesideColumns());
    table->adjustColumnWidths();
    table->horizontalHeader()->setStretchLastSection(true);
    // The dock holding the list is as wide as the list needs, not only as its own least width.
    setMinimumWidth(qMax(minimumWidth(), minimumSizeHint().width()));
}

void KAVEntryListWidget::moveAuthorAfterNumber()
{
    QHeaderView *header = ui->tableViewEntriesAll->horizontalHeader();
    const int author = header->visualIndex(m_model->fieldIndex(UserIdField));
    const int number = header->visualIndex(m_model->fieldIndex(NumberField));
    // moveSection takes the final visual position. An author at 3 with the number at 1 goes to 2.
    // An author at 0 with the number at 2 goes to 2, because taking it out first shifts the number
    // to 1. An author already behind the number stays where it is.
    header->moveSection(author, author > number ? number + 1 : number);
}

void KAVEntryListWidget::slotDocumentClosed(KAVDocument *)
{
    KAVTableView *table = ui->tableViewEntriesAll;
    // Disconnected before the model is taken away, so that rows vanishing from the table are not
    // announced as a change of report.
    if (table->selectionModel())
        disconnect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   &KAVEntryListWidget::rowChanged);
    table->setModel(nullptr);
    m_model = nullptr;
}

void KAVEntryListWidget::slot_entryWidget_currentRowChanged(int row)
{
    if (!m_model || row < 0)
        return;
    if (isLocked(row))
        emit rowChangedToLockedEntry();
    else
        emit rowChangedToUnlockedEntry();
}

QVariant KAVEntryListWidget::reportId(int row) const
{
    // Without a model the empty value turns into 0 in toInt(), which the signals use for no
    // report.
    return m_model ? m_model->valueAt(row, IdField, Qt::EditRole) : QVariant();
}

bool KAVEntryListWidget::isLocked(int row) const
{
    return m_model && m_model->valueAt(row, LockedField, Qt::EditRole).toBool();
}

void KAVEntryListWidget::announceReportChange(const QVariant &leftReportId, int gotoRow)
{
    // The first, second and last signal reach the editor through queued connections, which keep
    // this order: layouts of the old report are saved before the row changes, and those of the new
    // one are restored after it. The pending mark is cleared here so that a later click on the
    // same row does not announce it again.
    emit reportLeft(leftReportId.toInt());
    emit reportChosen(gotoRow);
    m_rowChangePending = false;
    if (m_model) {
        const QDate date = QDate::fromString(m_model->valueAt(m_currentRow, DateField, Qt::EditRole).toString(),
                                             DateFormat);
        if (date.isValid())
            emit dateSelected(date);
    }
    emit reportEntered(reportId(m_currentRow).toInt());
}

void KAVEntryListWidget::rowChanged(const QModelIndex &actIndex, const QModelIndex &prevIndex)
{
    // An invalid index means that a first row became current or that none is left; neither is a
    // move between reports. From row 4 to row 2, the id at row 4 is announced as left, row 2 as
    // chosen and the id at row 2 as entered.
    if (!actIndex.isValid() || !prevIndex.isValid())
        return;
    m_currentRow = actIndex.row();
    m_previousRow = prevIndex.row();
    m_rowChangePending = true;
    if (m_currentRow != m_previousRow)
        announceReportChange(reportId(m_previousRow), m_currentRow);
}

// tableRowChanged has by then stored the row with -1 as its predecessor and set the pending mark.
// The row -1 passed to reportId stands for no report left, so that only the chosen and the entered
// report count.
void KAVEntryListWidget::announceClickedFirstRow(const QModelIndex &index)
{
    // The first row made current has no previous row, so rowChanged left it to the click.
    if (m_rowChangePending && m_currentRow >= 0 && m_previousRow == -1)
        announceReportChange(reportId(-1), index.row());
}

void KAVEntryListWidget::tableRowChanged(int current, int previous)
{
    m_currentRow = current;
    m_previousRow = previous;
    m_rowChangePending = true;
    // The call is queued and can arrive after slotDocumentClosed has dropped the model; there is
    // no finished state to tell then.
    if (!m_model)
        return;
    if (isLocked(m_currentRow))
        emit rowChangedToLockedEntry();
    else
        emit rowChangedToUnlockedEntry();
}

bool KAVEntryListWidget::isPieCommandReceived(int item) const
{
    // Asked anew each time the menu opens, so a receiver connected after construction enables its
    // item as well.
    return isSignalConnected(QMetaMethod::fromSignal(PieSignals[item]));
}

void KAVEntryListWidget::display_piemenu(const QModelIndex &index)
{
    // Kept until a command is chosen. A menu closed without a choice leaves the row behind, and
    // the next opening overwrites it.
    m_pieRow = index.row();
    const bool locked = isLocked(m_pieRow);
    for (int item = 0; item < PieItemCount; ++item) {
        // Changing the number and deleting are offered only while the report is not locked; the
        // other items depend on a receiver alone.
        const bool draftOnly = item == PieAlterNumber || item == PieDelete;
        m_pieMenu->setItemEnabled(isPieCommandReceived(item) && !(draftOnly && locked), item);
    }
    m_pieMenu->popup(QCursor::pos());
}

void KAVEntryListWidget::emitPieCommand(int item)
{
    const int row = m_pieRow;
    // Cleared before the signal goes out, so one opening of the menu gives at most one command,
    // even if a receiver runs an event loop of its own. Row 0 is a valid report; only -1 means
    // none.
    m_pieRow = -1;
    if (row != -1)
        emitPieSignal(item, row);
}

void KAVEntryListWidget::emitPieSignal(int item, int row)
{
    // Has to agree with PieSignals: that table decides whether an item is enabled, this switch
    // which signal is sent.
    switch (item) {
    case PieAlterNumber:
        emit doEntryAllAlterNumber(row);
        break;
    case PiePrint:
        emit doEntryAllPrint(row);
        break;
    case PiePdf:
        emit doEntryAllPdf(row);
        break;
    case PieCopy:
        emit doEntryAllCopy(row);
        break;
    case PieDelete:
        emit doEntryAllDelete(row);
        break;
    case PieMail:
        emit doEntryAllMail(row);
        break;
    case PieChangeUID:
        emit doEntryAllChangeUID(row);
        break;
    default:
        break;
    }
}

// The menu calls slots without arguments, so each of the seven slots from here on exists to supply
// its own item to emitPieCommand.
void KAVEntryListWidget::slotEntryAlterNumber()
{
    emitPieCommand(PieAlterNumber);
}

void KAVEntryListWidget::slotEntryPrint()
{
    emitPieCommand(PiePrint);
}

void KAVEntryListWidget::slotEntryPdf()
{
    emitPieCommand(PiePdf);
}

void KAVEntryListWidget::slotEntryCopy()
{
    emitPieCommand(PieCopy);
}

void KAVEntryListWidget::slotEntryDelete()
{
    emitPieCommand(PieDelete);
}

void KAVEntryListWidget::slotEntryMail()
{
    emitPieCommand(PieMail);
}

void KAVEntryListWidget::slotEntryChangeUID()
{
    emitPieCommand(PieChangeUID);
}
