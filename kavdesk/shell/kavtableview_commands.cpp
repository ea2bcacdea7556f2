// What the view's buttons and header do: remove a row with its linked data, show the table
// enlarged, sort with the current record kept; and the drag of rows.
#include "kavtableview.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavcompanysort.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentsdb.h"
#include "kavdocumentshell.h"
#include "kavsqltablemodel.h"
#include "kavtableviewdialog.h"
#include "ovxwindowstate.h"

#include <QAbstractProxyModel>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalBlocker>

namespace {
const QString ProgressTable = QStringLiteral("entry_progress");
const QString EntryIdField = QStringLiteral("entry_id");
const QString ImageCountField = QStringLiteral("image_cnt");
// Sections of the defect grid moved in the enlarged copy so that roomname and roombook_number
// follow description.
constexpr int RoomNameSection = 6;
constexpr int RoomBookSection = 7;

// One runner for all views. It is empty until setDragRunner is called, and startDrag then runs the
// drag itself.
KAVTableView::DragRunner &dragRunner()
{
    static KAVTableView::DragRunner runner;
    return runner;
}

// The row of the table model for a row of the view's model.
int tableRow(const QAbstractItemModel *viewModel, int row)
{
    if (auto *proxy = qobject_cast<const QAbstractProxyModel *>(viewModel))
        return proxy->mapToSource(proxy->index(row, 0)).row();
    return row;
}
} // namespace

// Removes one row at most, and only after a Yes. The row number is the view's own for removeRows,
// but the table model's for the linked data: under a sorting proxy, view row 0 may be table row 5.
// The signal follows a removal, and is also sent when nothing was selected or the view leaves the
// removing to others, so it is no proof that a row has gone.
void KAVTableView::slotButtonDeleteClicked()
{
    // In the enlarged copy the signal leads to this same slot of the original view, which shares
    // the selection and does the work.
    if (!m_removesRowsItself) {
        emit signalButtonDeleteClicked();
        return;
    }
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty()) {
        emit signalButtonDeleteClicked();
        return;
    }
    if (ovx::question(this, tr("Eintrag entfernen"), tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No, ovx::BoxButton::None)
        != ovx::BoxButton::Yes)
        return;
    // With several rows selected, only the row of the first index is removed.
    const int row = selected.first().row();
    if (KAVSqlTableModel *table = tableModel()) {
        const int sourceRow = tableRow(model(), row);
        KAVDocument *document = table->document();
        if (document && table->tableName() == ProgressTable) {
            const int entryId = table->valueAt(sourceRow, EntryIdField, Qt::EditRole).toInt();
            if (document->models().modelEntryPhoto2(entryId)) {
                table->setValueAt(sourceRow, ImageCountField, 0);
                viewport()->update();
            }
        }
        // Asked before anything is scheduled or removed: if the linked documents could not be
        // reached, the row stays.
        if (!documentsDatabaseOpens(table))
            return;
        // Time recording, defect photos and attached documents follow when the owner submits
        // the removal, and stay as they are when it reverts.
        table->scheduleLinkedCleanup(sourceRow);
    }
    // Comes after scheduleLinkedCleanup, which is given the number of a row that must still be
    // there.
    model()->removeRows(row, 1);
    emit signalButtonDeleteClicked();
}

bool KAVTableView::documentsDatabaseOpens(KAVSqlTableModel *model)
{
    // An empty path means that there is no documents database to check, so the removal may go on.
    const QString path = model->linkedDocumentsPath();
    if (path.isEmpty())
        return true;
    // Opened only to see whether it can be; the connection ends with this call.
    KavDocuments::Connection connection(path);
    if (connection.isOpen())
        return true;
    ovx::critical(ovxMainWindow(), tr("Datenbankfehler Dokumente-Datenbank"), connection.lastError().text());
    return false;
}

// The enlarged view works on the same model and selection model as this one, so edits and the
// selected row are common to both. Its add and remove buttons are routed to this view's slots.
void KAVTableView::slotButtonBigviewClicked()
{
    auto *dialog = new KAVTableViewDialog(this);
    KAVTableView *big = dialog->tableView();
    big->setRemovesRowsItself(false);
    big->setEnlargeButtonVisible(false);
    connect(big, &KAVTableView::signalButtonAddClicked, this, &KAVTableView::slotButtonAddClicked);
    connect(big, &KAVTableView::signalButtonDeleteClicked, this, &KAVTableView::slotButtonDeleteClicked);
    if (model()) {
        big->setModel(model());
        for (int column = 0; column < model()->columnCount(); ++column)
            big->setColumnHidden(column, isColumnHidden(column));
    }
    // Has to come after setModel, which clears the rules.
    big->setWidthRules(m_widthRules);
    big->setDragEnabled(dragEnabled());
    big->setAcceptDrops(acceptDrops());
    big->setDropIndicatorShown(showDropIndicator());
    big->setEditTriggers(editTriggers());
    big->setSelectionMode(selectionMode());
    big->setSelectionBehavior(selectionBehavior());
    if (model())
        big->setSelectionModel(selectionModel());
    dialog->setWindowTitle(toolTip());
    if (isCurrentDefectModel(qobject_cast<KAVSqlTableModel *>(model()))) {
        // moveSection counts visual positions. From 0 1 2 3 4 5 6 7 the first move gives 0 1 2 3 6
        // 4 5 7. Section 7 has kept its place, so the second gives 0 1 2 3 6 7 4 5.
        big->horizontalHeader()->moveSection(RoomNameSection, 4);
        big->horizontalHeader()->moveSection(RoomBookSection, 5);
    }
    ovx::execDialog(dialog);
    delete dialog;
}

bool KAVTableView::isCurrentDefectModel(KAVSqlTableModel *model)
{
    // The defect model of the report whose defect photos the main window's manager shows.
    KAVDocument *document = model ? model->document() : nullptr;
    const KAVDocumentShell *shell = document ? document->shell() : nullptr;
    const int entryId = shell ? shell->defectPhotoEntryId() : 0;
    // A null model leaves entryId at 0, so the first test also keeps the model from being used
    // when there is none.
    return entryId > 0 && model->tableKind() == KAVSqlTableModel::KindDefects && model == document->models().modelEntryDfcy(entryId);
}

void KAVTableView::setSortingEnabled(bool enable)
{
    // The base call comes first because it connects the header to its own sorting; the disconnect
    // below takes that away again. It also drops the connection of an earlier call, so that
    // enabling twice does not sort twice.
    QTableView::setSortingEnabled(enable);
    QHeaderView *header = horizontalHeader();
    disconnect(header, &QHeaderView::sortIndicatorChanged, this, nullptr);
    if (enable)
        connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column) { sortByColumn(column); });
}

void KAVTableView::sortByColumn(int column, Qt::SortOrder order)
{
    {
        // With the header silent, setting the indicator does not sort through the connection made
        // in setSortingEnabled; the call at the end sorts once.
        const QSignalBlocker blocker(horizontalHeader());
        horizontalHeader()->setSortIndicator(column, order);
    }
    horizontalHeader()->viewport()->update();
    sortByColumn(column);
}

void KAVTableView::sortByColumn(int column)
{
    // The header reports -1 when no column carries the sort indicator.
    if (column == -1)
        return;
    emit beforeSorting();
    KAVSqlTableModel *table = tableModel();
    if (!table)
        return;
    // Keeps currentRowChanged quiet while the rows are read again and the record is selected anew.
    // Each way out below has to clear the flag, or the signal would stay silent.
    m_selectionInProgress = true;
    const QModelIndex current = currentIndex();
    // The record is remembered by the value of its first column, since its row number changes with
    // sorting: a record with id 17 in row 2 may be found again in row 9. Without a current cell
    // the value is null and nothing is selected afterwards.
    const QVariant id = current.isValid() ? table->record(tableRow(model(), current.row())).value(0) : QVariant();
    // Sorting reads the rows again: rows that could not be written are not sorted away.
    if (!table->submitAllFetched()) {
        m_selectionInProgress = false;
        return;
    }
    table->sort(column, horizontalHeader()->sortIndicatorOrder());
    // The record may lie beyond the rows read so far, where rowByFirstColumn would have nothing to
    // search.
    table->fetchAll();
    if (!id.isNull()) {
        const int row = table->rowByFirstColumn(id.toInt());
        QModelIndex index = table->cellIndex(row, column);
        if (auto *proxy = qobject_cast<QAbstractProxyModel *>(model()))
            index = proxy->mapFromSource(index);
        if (index.isValid()) {
            setCurrentIndex(index);
            selectRow(index.row());
            scrollTo(index, QAbstractItemView::PositionAtCenter);
        }
    }
    m_selectionInProgress = false;
    setFocus(Qt::OtherFocusReason);
    storeCompanySort(table, column);
}

void KAVTableView::storeCompanySort(KAVSqlTableModel *model, int column)
{
    const KAVDocument *document = model->document();
    if (!document)
        return;
    // Only the document's two company lists have their sorting stored; for another model the
    // number is 0 and nothing is written.
    const int list = model == document->models().modelCompany1() ? 1 : model == document->models().modelCompany2() ? 2 : 0;
    if (list != 0)
        kavSetCompanyListSort(list, kavCompanySortField(column), horizontalHeader()->sortIndicatorOrder());
}

void KAVTableView::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

void KAVTableView::startDrag(Qt::DropActions supportedActions)
{
    QModelIndexList indexes;
    for (const QModelIndex &index : selectedIndexes()) {
        // Cells that the model does not allow to be dragged are left out; when none remains, no
        // drag starts.
        if (model()->flags(index) & Qt::ItemIsDragEnabled)
            indexes << index;
    }
    if (indexes.isEmpty())
        return;
    QMimeData *data = model()->mimeData(indexes);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // The picture under the pointer shows the first dragged cell only, however many are dragged.
    drag->setPixmap(viewport()->grab(visualRect(indexes.first())));
    // The view's default action wins if the model supports it; the constructor sets it to move.
    // Otherwise copy is preferred, but not in a view limited to internal moves, where the action
    // stays IgnoreAction.
    Qt::DropAction preferred = Qt::IgnoreAction;
    if (defaultDropAction() != Qt::IgnoreAction && (supportedActions & defaultDropAction()))
        preferred = defaultDropAction();
    else if ((supportedActions & Qt::CopyAction) && dragDropMode() != QAbstractItemView::InternalMove)
        preferred = Qt::CopyAction;
    if (dragRunner())
        dragRunner()(drag, supportedActions, preferred);
    else
        drag->exec(supportedActions, preferred);
    // A dropped move was carried out completely by the model, which wrote the new order. Unlike
    // QAbstractItemView, nothing is cleared or removed afterwards: that would empty or delete
    // the moved rows.
}
