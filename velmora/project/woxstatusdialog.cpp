/*
 * Shows the project's status table in a grid and writes each change through the shared status
 * model. The opener calls loadStatusTable after construction; it chooses the columns, the widths
 * and the order by id. The add, colour and restore actions change the model and submit at once,
 * while text typed into cells is submitted at the latest on sorting or closing. Submitting and
 * sorting can move rows, so a row is remembered by its id and looked up again. Column widths are
 * kept as proportions in the grid and scaled whenever the dialog is shown or resized.
 */
#include "woxstatusdialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxwindowstaterestore.h"
#include "woxconstants.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>

namespace {
const QString GeometryKey = QStringLiteral("StatusDialog/Geometry");
const QString IdField = QStringLiteral("id");
constexpr int StatusTypeUser = 2;

// Looks the text up under the context WOXStatusDialogClass, which differs from the context tr()
// uses in this class; a text moved from one to the other loses its translation.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXStatusDialogClass", text);
}

bool confirmed(QWidget *parent, const QString &title, const QString &text)
{
    return ovx::question(parent, title, text, ovx::BoxButton::Ok | ovx::BoxButton::Abort) == ovx::BoxButton::Ok;
}
} // namespace

WOXStatusDialog::WOXStatusDialog(WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_project(project)
    , m_statusModel(project ? project->models().statusModel() : nullptr)
{
    // Only noted for the next select; loadStatusTable replaces it by the order of the ids.
    if (m_statusModel)
        m_statusModel->setSort(m_statusModel->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);

    setObjectName(QStringLiteral("WOXStatusDialogClass"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXStatusDialogClass", "Statusverwaltung")));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-status-editor.ico")));
    resize(456, 375);
    setSizeGripEnabled(true);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    outer->addLayout(grid);
    m_grid = new WOXTableView(this);
    m_grid->setObjectName(QStringLiteral("tvStatus"));
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_grid->setDropIndicatorShown(false);
    m_grid->setDragDropOverwriteMode(false);
    grid->addWidget(m_grid, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    m_pbDefaultStatus = new QPushButton(formText(QT_TRANSLATE_NOOP("WOXStatusDialogClass", "Werkseinstellung")), this);
    m_pbDefaultStatus->setObjectName(QStringLiteral("pbDefaultStatus"));
    m_pbRemoveUserStatus = new QPushButton(formText(QT_TRANSLATE_NOOP("WOXStatusDialogClass", "Alle User-Status entfernen")), this);
    m_pbRemoveUserStatus->setObjectName(QStringLiteral("pbRemoveUserStatus"));
    m_pbClose = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")),
                                formText(QT_TRANSLATE_NOOP("WOXStatusDialogClass", "Schließen")), this);
    m_pbClose->setObjectName(QStringLiteral("pbClose"));
    buttons->addWidget(m_pbDefaultStatus);
    buttons->addWidget(m_pbRemoveUserStatus);
    buttons->addStretch();
    buttons->addWidget(m_pbClose);
    grid->addLayout(buttons, 1, 0);
    m_pbClose->setDefault(true);

    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->setModel(m_statusModel);
    m_grid->setAddButtonVisible(true);
    m_grid->setDeleteButtonVisible(true);
    m_grid->setCopyButtonVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lets eventFilter below take the grid's Enter and ToolTip events.
    m_grid->installEventFilter(this);

    QHeaderView *header = m_grid->horizontalHeader();
    // Connected before the grid sorts on the same signal, so the pending edits are written first.
    connect(header, &QHeaderView::sortIndicatorChanged, this, &WOXStatusDialog::slotSaveSelectionBeforeSorting);
    connect(header, &QHeaderView::sectionClicked, this, &WOXStatusDialog::slotRestoreSelectionAfterSorting);
    connect(header, &QHeaderView::sectionResized, this, &WOXStatusDialog::saveResizedSizes);
    connect(m_grid, &WOXTableView::signalAddButtonClicked, this, &WOXStatusDialog::slotAddStatus);
    connect(m_grid, &WOXTableView::mouseClickOnStatusColorField, this, &WOXStatusDialog::slotColorEditor);
    connect(m_pbDefaultStatus, &QPushButton::clicked, this, &WOXStatusDialog::restoreDefaultStatuses);
    connect(m_pbRemoveUserStatus, &QPushButton::clicked, this, &WOXStatusDialog::removeUserStatuses);
    connect(m_pbClose, &QPushButton::clicked, this, &WOXStatusDialog::storeAndClose);

    // The number 161 for the grid is used again in eventFilter and has to stay the same in both
    // places.
    setHelpToolTips({{m_grid, 161}, {m_pbDefaultStatus, 162}, {m_pbRemoveUserStatus, 163}, {m_pbClose, 164}});
}

void WOXStatusDialog::loadStatusTable()
{
    if (!m_statusModel)
        return;
    // Hides everything first and then shows three fields by name, so a further column in the table
    // stays hidden until it is listed here.
    m_grid->hideAllColumns();
    for (const char *field : {"status", "color", "type"})
        m_grid->setColumnHiddenByName(QString::fromLatin1(field), false);
    m_grid->setSortingEnabled(true);
    // Widths the user left behind win. Otherwise the three columns share the width 50 to 20 to 30,
    // and the flag makes the grid's next paint apply these rules.
    if (QSettings().contains(m_grid->columnWidthsKey())) {
        m_grid->restoreColumnWidths();
    } else {
        m_grid->setColumnWidthByName(QStringLiteral("status"), ovx::ColumnWidth::ShareOfRest, 50);
        m_grid->setColumnWidthByName(QStringLiteral("color"), ovx::ColumnWidth::ShareOfRest, 20);
        m_grid->setColumnWidthByName(QStringLiteral("type"), ovx::ColumnWidth::ShareOfRest, 30);
        m_grid->columnRulesChanged = true;
    }
    // Sorting through the grid's header keeps the indicator in step with the order.
    m_grid->horizontalHeader()->setSortIndicator(m_statusModel->fieldIndex(IdField), Qt::AscendingOrder);
    // Set on the model as well, so the select reads in id order whether or not the header reported
    // a change.
    m_statusModel->setSort(m_statusModel->fieldIndex(IdField), Qt::AscendingOrder);
    m_statusModel->select();
    // The SQL model may load a large result in blocks; after this rowCount covers all statuses.
    fetchAllRows(m_statusModel);
    ovx::restoreStoredGeometry(this, GeometryKey);
}

// Makes the first row current and selected, centres it and gives the grid the keyboard focus. On
// an empty table the indexes are invalid, so only the focus moves.
void WOXStatusDialog::focusFirstRow()
{
    if (!m_grid->model())
        return;
    m_grid->selectRowAndFocus(0);
    m_grid->scrollTo(m_grid->model()->index(0, 0), QAbstractItemView::PositionAtCenter);
    m_grid->selectRow(0);
    m_grid->slotSetItemFocus(0, 1);
}

void WOXStatusDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_statusModel) {
        // Done again on showing, since the test for a first row below relies on the row count.
        fetchAllRows(m_statusModel);
        if (m_statusModel->rowCount() > 0)
            focusFirstRow();
    }
    fitColumns();
}

void WOXStatusDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

// Scales the column widths to the grid's present width, keeping their proportions. Widths 100, 50
// and 50 (sum 200) in a free width of 301 become 151, 75 and 75. Hidden columns come in as 0 and
// stay 0. The result is stored as the proportions for the next call.
void WOXStatusDialog::fitColumns()
{
    // Before the first paint the grid has not applied its width rules yet, so there are no
    // proportions worth keeping.
    if (!m_grid->model() || !m_grid->firstPaintDone())
        return;
    // With the last section stretching, the header would set that width itself and spoil the
    // proportions. The grid's paintEvent switches the stretching on again.
    m_grid->horizontalHeader()->setStretchLastSection(false);
    const QList<int> widths = m_grid->columnList();
    // Nothing to scale from yet: the present widths become the proportions and are used from the
    // next resize on.
    if (widths.isEmpty()) {
        m_grid->setupColumns();
        return;
    }
    const int columns = m_grid->model()->columnCount();
    const int n = qMin(columns, widths.size());
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += widths.at(i);
    // With all widths 0 the division below has no divisor.
    if (sum == 0)
        return;
    const int free = m_grid->width() - m_grid->verticalHeader()->width() - m_grid->verticalScrollBar()->width() - 2;
    // A list of another length belongs to another set of columns; it is not applied but replaced
    // by the present widths below.
    if (widths.size() == columns) {
        for (int i = 0; i < columns; ++i)
            m_grid->setColumnWidth(i, int(double(widths.at(i)) * free / sum + 0.5));
    }
    m_grid->setupColumns();
}

void WOXStatusDialog::saveResizedSizes(int, int, int)
{
    // Only the user's dragging sets new proportions, not the fitting itself.
    if (QApplication::mouseButtons() & Qt::LeftButton)
        m_grid->setupColumns();
}

void WOXStatusDialog::slotAddStatus()
{
    if (!m_project || !m_statusModel)
        return;
    // The new row starts with an empty text and the colour for an unknown status; a negative row
    // means it was refused.
    const int row = m_project->records().appendStatus(QStringLiteral(""), WoxConst::UnknownStatusColor, StatusTypeUser, 1);
    if (row < 0)
        return;
    // Read before the submit, since the row number may not hold afterwards; indexOfId then finds
    // the new row for the editor.
    const int id = m_statusModel->fieldData(row, IdField).toInt();
    m_statusModel->submitChanges(true);
    const QModelIndex index = m_statusModel->indexOfId(id, QStringLiteral("status"));
    if (!index.isValid())
        return;
    m_grid->setCurrentIndex(index);
    m_grid->edit(index);
}

void WOXStatusDialog::slotColorEditor(const QModelIndex &index)
{
    if (!m_statusModel || !index.isValid())
        return;
    // The edit role gives the stored colour name, not what the cell displays.
    const QString stored = m_statusModel->data(index, Qt::EditRole).toString();
    QColorDialog chooser(QColor(stored), this);
    chooser.setWindowTitle(tr("Statusfarbe wählen"));
    if (ovx::execDialog(&chooser) != QDialog::Accepted)
        return;
    const QColor chosen = chooser.currentColor();
    // Compared as text with the "#rrggbb" form that name() gives in lower case, so a stored
    // "#FF0000" counts as changed even when the same red is chosen.
    if (!chosen.isValid() || chosen.name() == stored)
        return;
    // Written at once, which marks the project.
    m_statusModel->setData(index, chosen.name(), Qt::EditRole);
    m_statusModel->submitChanges(true);
}

// Brings the statuses with the ids 1 to 8 back, after a confirmation. One that exists gets its
// standard text and colour and keeps its other fields; one that is missing is appended with type 1
// and its standard reduction option. User statuses are not touched.
void WOXStatusDialog::restoreDefaultStatuses()
{
    if (!m_project || !m_statusModel
        || !confirmed(this, tr("Standard Status wiederherstellen"),
                      tr("Die Standard Status werden auf die Werkseinstellungen zurückgesetzt.")))
        return;
    // Indexed by id - 1, so status 1 takes entry 0 and the list needs at least eight entries.
    const QStringList colours = WoxConst::defaultStatusColors();
    for (int id = 1; id <= 8; ++id) {
        const QString text = WoxConst::defaultStatusText(id);
        const int row = m_statusModel->rowOfId(id);
        if (row >= 0) {
            m_statusModel->setFieldData(row, QStringLiteral("status"), text);
            m_statusModel->setFieldData(row, QStringLiteral("color"), colours.at(id - 1));
        } else {
            const int added =
                m_project->records().appendStatus(text, colours.at(id - 1), 1, WoxConst::defaultStatusReductionOption(id));
            // Gives the appended row the standard id, by which rowOfId finds it the next time.
            if (added >= 0)
                m_statusModel->setFieldData(added, IdField, id);
        }
        // Each status is submitted before the next id is looked up, so a row refused for one does
        // not hold up the others as pending.
        m_statusModel->submitChanges(true);
    }
}

void WOXStatusDialog::removeUserStatuses()
{
    if (!m_project
        || !confirmed(this, tr("Benutzerstatus löschen"),
                      tr("Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese Mängel "
                         "ihren Status!\nWollen Sie wirklich alle Benutzerstatus löschen?")))
        return;
    // The records object deletes the rows; the selection is then put on the first row, as the
    // selected one may be gone.
    m_project->records().deleteUserStatuses();
    focusFirstRow();
}

void WOXStatusDialog::storeGeometry()
{
    QSettings().setValue(GeometryKey, saveGeometry());
}

// Ends the dialog through its button: geometry, pending edits, then the column widths. There is no
// way to discard here, since pending edits are written on closing too.
void WOXStatusDialog::storeAndClose()
{
    // Stored before the window state is reset below, because saveGeometry also records whether the
    // window is maximized.
    storeGeometry();
    if (m_statusModel)
        m_statusModel->submitChanges(true);
    // Pending changes of the defects are written along with those of the statuses.
    if (m_project && m_project->models().defectModel())
        m_project->models().defectModel()->submitChanges(true);
    setWindowState(Qt::WindowNoState);
    m_grid->saveColumnWidths();
    accept();
}

// Closing by the window frame writes the geometry and the pending edits in the same order as
// storeAndClose.
void WOXStatusDialog::closeEvent(QCloseEvent *event)
{
    storeGeometry();
    if (m_statusModel)
        m_statusModel->submitChanges(true);
    setWindowState(Qt::WindowNoState);
    event->accept();
}

void WOXStatusDialog::slotScroll2Row(int row, int)
{
    m_grid->selectRowAndFocus(row);
    if (m_grid->model())
        m_grid->scrollTo(m_grid->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
}

// Adds whole rows to the selection; what is selected already stays, and the current index does not
// move.
void WOXStatusDialog::slotReselectRows(int firstRow, int count)
{
    if (!m_grid->model())
        return;
    for (int row = firstRow; row < firstRow + count; ++row)
        m_grid->selectionModel()->select(m_grid->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Remembers the selected status by id and writes the pending edits before the grid sorts. Sorting
// selects anew from the database, which would drop edits not yet submitted. With nothing selected
// the id stays -1 and nothing is restored.
void WOXStatusDialog::slotSaveSelectionBeforeSorting(int, Qt::SortOrder)
{
    m_selectedIdBeforeSort = -1;
    if (!m_statusModel)
        return;
    const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        m_selectedIdBeforeSort = m_statusModel->fieldData(selected.first().row(), IdField).toInt();
    m_statusModel->submitChanges(true);
}

// The header emits sectionClicked after it has changed the sort indicator, so the rows already
// stand in their new order here. A sort set by the program sends no click and restores nothing.
void WOXStatusDialog::slotRestoreSelectionAfterSorting(int)
{
    if (m_selectedIdBeforeSort < 0 || !m_statusModel)
        return;
    const QModelIndex index = m_statusModel->indexOfId(m_selectedIdBeforeSort, QStringLiteral("status"));
    if (!index.isValid())
        return;
    m_grid->setCurrentIndex(index);
    m_grid->selectRow(index.row());
    m_grid->scrollTo(index);
}

bool WOXStatusDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid)
        return QDialog::eventFilter(watched, event);
    // Each entry of the mouse clears the flag, so the help text can appear again. The event ends
    // here and does not reach the grid.
    if (event->type() == QEvent::Enter) {
        m_helpTipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // When no help text is shown, a tooltip still open is hidden and the event is marked as
        // not handled.
        if (!showHelpToolTipOnce(event, 161, m_helpTipShown)) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
