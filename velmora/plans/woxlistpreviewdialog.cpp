/*
 * Runs a table beside a graphics preview: column widths, selection, row removal, sorting, stored
 * geometry and help tips. setUpTableAndPreview comes first, because the table methods use the
 * pointers it stores; showColumns then reveals the columns and turns sorting on. Row numbers
 * change with sorting and removal, so records are carried across both by id and looked up again in
 * the model. Pending edits are submitted before a sort, during a removal and on closing.
 */
#include "woxlistpreviewdialog.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "ovxwindowstaterestore.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QGraphicsView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <cmath>

WOXListPreviewDialog::WOXListPreviewDialog(WOXProject *project, WOXSqlTableModel *model, const QString &geometryKey,
                                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_project(project),
      m_model(model),
      m_geometryKey(geometryKey)
{
}

void WOXListPreviewDialog::setUpTableAndPreview(WOXTableView *table, QGraphicsView *preview, int tableHelp,
                                                int previewHelp, bool tableTipOnce)
{
    m_tableTipOnce = tableTipOnce;
    // Both pointers are set before the event filters go in, because eventFilter tells its two
    // widgets apart by comparing with them.
    m_table = table;
    m_preview = preview;
    m_tableHelp = tableHelp;
    m_previewHelp = previewHelp;
    preview->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    preview->installEventFilter(this);
    if (tableTipOnce)
        table->installEventFilter(this);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSectionsClickable(true);
    table->setModel(m_model);
    table->setAddButtonVisible(false);
    table->setDeleteButtonVisible(false);
    table->setCopyButtonVisible(false);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                           | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &WOXListPreviewDialog::saveResizedSizes);
    // Slots run in connection order. Connected before showColumns enables sorting, this one still
    // sees the old row order; Qt emits sectionClicked after the indicator has changed, so the
    // restoring slot below sees the new one.
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &WOXListPreviewDialog::slotSaveSelectionBeforeSorting);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &WOXListPreviewDialog::slotRestoreSelectionAfterSorting);
    const bool on = helpToolTipsActive();
    table->setToolTip(on ? WOXTooltips::instance()->text(tableHelp) : QString());
    preview->setToolTip(on ? WOXTooltips::instance()->text(previewHelp) : QString());
}

void WOXListPreviewDialog::showColumns(const QList<WidthRule> &rules)
{
    m_table->hideAllColumns();
    for (const WidthRule &rule : rules)
        m_table->setColumnHiddenByName(QString::fromLatin1(rule.field), false);
    m_table->setSortingEnabled(true);
    // Stored widths win over the rules, which serve only as the starting layout until widths exist
    // under this key.
    if (QSettings().contains(m_table->columnWidthsKey())) {
        m_table->restoreColumnWidths();
        return;
    }
    for (const WidthRule &rule : rules)
        m_table->setColumnWidthByName(QString::fromLatin1(rule.field), rule.rule, rule.width);
    m_table->columnRulesChanged = true;
}

void WOXListPreviewDialog::restoreStoredGeometry()
{
    ovx::restoreStoredGeometry(this, m_geometryKey);
}

// The selection lists cells, not rows: three selected rows of five columns give fifteen indexes
// but three row numbers. The result is ascending, which idsFromLastRow relies on.
QList<int> WOXListPreviewDialog::selectedRows() const
{
    QList<int> rows;
    if (!m_table->selectionModel())
        return rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Rows 2, 5 and 7 give the ids of 7, 5 and 2, so removal works from the bottom up.
QList<int> WOXListPreviewDialog::idsFromLastRow(const QList<int> &rows) const
{
    QList<int> ids;
    for (int i = rows.size() - 1; i >= 0; --i)
        ids << m_model->fieldData(rows.at(i), QStringLiteral("id")).toInt();
    return ids;
}

// A count of 1 uses the single text as it is; other counts are put into the %1 of the plural text.
// Any answer but Ok counts as no.
bool WOXListPreviewDialog::confirmRemoval(int count, const QString &oneTitle, const QString &oneText,
                                          const QString &manyTitle, const QString &manyText)
{
    const bool one = count == 1;
    return ovx::question(this, one ? oneTitle : manyTitle, one ? oneText : manyText.arg(count),
                         ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
           == ovx::BoxButton::Ok;
}

void WOXListPreviewDialog::removeSelectedRows()
{
    if (!m_model || !m_table->selectionModel())
        return;
    const int remembered = m_table->currentIndex().row();
    const QList<int> rows = selectedRows();
    if (rows.isEmpty() || !askRowRemoval(rows))
        return;
    // No path between here and restoreCursor returns early; a new return in between would leave
    // the wait cursor on.
    setWaitCursor();
    const QList<int> ids = idsFromLastRow(rows);
    for (int id : ids) {
        // The row is looked up anew for each id, since the removals before it may have shifted the
        // rows. A record that is gone or that removeRecord refuses is skipped and the rest go on.
        const int row = m_model->rowOfId(id);
        if (row < 0 || !removeRecord(row))
            continue;
        // removeRecord may already have taken the row out of the model, so it is removed here only
        // if the id is still found.
        const int left = m_model->rowOfId(id);
        if (left >= 0)
            m_model->removeRow(left);
        m_model->submitChanges(true);
    }
    rowsRemoved();
    showFirstRowAfterRemoval(remembered);
    restoreCursor();
}

void WOXListPreviewDialog::showRow(int row)
{
    focusRow(row);
    clearPreview();
    slotReselectRows(row, 1);
    m_table->slotSetItemFocus(row, 1);
}

void WOXListPreviewDialog::showFirstRowAfterRemoval(int rememberedRow)
{
    m_model->submitChanges(true);
    clearPreview();
    if (rememberedRow >= 0 && rememberedRow < m_model->rowCount())
        m_table->selectRowAndFocus(rememberedRow);
    // With no rows left nothing is selected and the preview stays cleared.
    if (m_model->rowCount() > 0)
        showRow(0);
}

void WOXListPreviewDialog::focusRow(int row)
{
    m_table->selectRowAndFocus(row);
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid())
        m_table->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// Adds to the selection instead of replacing it: row 4 with a count of 3 adds rows 4, 5 and 6, and
// a count of 0 adds nothing.
void WOXListPreviewDialog::selectRows(int row, int cnt)
{
    QItemSelectionModel *selection = m_table->selectionModel();
    if (!selection)
        return;
    for (int r = row; r < row + cnt; ++r)
        selection->select(m_model->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void WOXListPreviewDialog::slotScroll2Row(int row, int)
{
    focusRow(row);
    clearPreview();
}

// The signal also comes when code sets widths, as fitColumns does; with no mouse button held,
// those changes are not taken over here.
void WOXListPreviewDialog::saveResizedSizes(int, int, int)
{
    // Only the user's own dragging counts.
    if (QApplication::mouseButtons() != Qt::NoButton)
        m_table->setupColumns();
}

void WOXListPreviewDialog::slotSaveSelectionBeforeSorting(int, Qt::SortOrder)
{
    m_savedSelection.clear();
    if (!m_model)
        return;
    // Edits are written and ids collected while the old order stands; afterwards the row numbers
    // would point at other records.
    m_model->submitChanges(true);
    for (int row : selectedRows())
        m_savedSelection << m_model->fieldData(row, QStringLiteral("id")).toInt();
}

void WOXListPreviewDialog::slotRestoreSelectionAfterSorting(int)
{
    QItemSelectionModel *selection = m_table->selectionModel();
    if (m_savedSelection.isEmpty() || !selection)
        return;
    QModelIndex last;
    for (int id : qAsConst(m_savedSelection)) {
        const QModelIndex index = m_model->indexOfId(id, QStringLiteral("id"));
        // A record no longer in the model is passed over; the view scrolls to the last one that
        // was found.
        if (!index.isValid())
            continue;
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        last = index;
    }
    if (last.isValid())
        m_table->scrollTo(last);
}

// Does nothing before the first paint, or when the known widths add up to 0 or do not match the
// model's column count.
void WOXListPreviewDialog::fitColumns()
{
    if (!m_table->model() || !m_table->firstPaintDone())
        return;
    // A stretched last section would fill the remaining space and ignore its fitted width.
    m_table->horizontalHeader()->setStretchLastSection(false);
    QList<int> widths = m_table->columnList();
    if (widths.isEmpty()) {
        m_table->setupColumns();
        widths = m_table->columnList();
    }
    const int columns = m_model->columnCount();
    int sum = 0;
    for (int column = 0; column < columns && column < widths.size(); ++column)
        sum += widths.at(column);
    if (sum == 0 || widths.size() != columns)
        return;
    // The columns keep their proportions, but a date stays whole, and so do the headers while
    // the table has room for them.
    const int available = m_table->width() - m_table->verticalHeader()->width() - m_table->verticalScrollBar()->width() - 2;
    const QList<int> fitted = m_table->fittedWidths(widths.mid(0, columns), available, true);
    for (int column = 0; column < columns; ++column)
        if (!m_table->isColumnHidden(column))
            m_table->setColumnWidth(column, fitted.at(column));
    // Called directly, because saveResizedSizes passes over widths set without a mouse button
    // held.
    m_table->setupColumns();
}

void WOXListPreviewDialog::storeOnClose(bool withColumnWidths)
{
    // The window goes back to its normal state before its geometry is saved, so a maximized window
    // is not stored as maximized.
    setWindowState(Qt::WindowNoState);
    QSettings().setValue(m_geometryKey, saveGeometry());
    if (m_model)
        m_model->submitChanges(true);
    if (withColumnWidths)
        m_table->saveColumnWidths();
}

void WOXListPreviewDialog::closeEvent(QCloseEvent *event)
{
    // Column widths are not saved on this path, only the geometry and pending edits.
    storeOnClose(false);
    QDialog::closeEvent(event);
}

void WOXListPreviewDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        removeSelectedRows();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Shows each help text once per visit of the mouse: Enter clears the flag, the first ToolTip event
// shows the text and sets it, and further ones hide the tip until the next Enter. The table takes
// part only when tableTipOnce was set.
bool WOXListPreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    const bool isTable = watched == m_table && m_tableTipOnce;
    if (!isTable && watched != m_preview)
        return QDialog::eventFilter(watched, event);
    // A reference, so the assignments below change the member flag of whichever widget is watched.
    bool &shown = isTable ? m_tableTipShown : m_previewTipShown;
    if (event->type() == QEvent::Enter) {
        shown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (helpToolTipsActive() && !shown) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               WOXTooltips::instance()->text(isTable ? m_tableHelp : m_previewHelp));
            shown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
