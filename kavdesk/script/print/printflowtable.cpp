// The flowing table: columns, rows of cells that flow like small areas, borders as lines.
#include "printflow.h"

namespace print {
namespace output {
namespace flow {

// The table owns its items and frees them through the virtual release, which an item class may
// override. Rows that layout has removed were already empty, so nothing is freed twice.
FlowTableItem::~FlowTableItem()
{
    for (const QVector<Cell> &row : qAsConst(m_rows))
        for (const Cell &cell : row)
            for (FlowItemBase *item : cell)
                item->release();
}

bool FlowTableItem::addColumn(const helper::Scale &width)
{
    // Existing rows have one cell for each column of their time, so columns cannot be added while
    // there are rows.
    if (!m_rows.isEmpty())
        return false;
    m_columns.append(width);
    m_cellContinuing.append(false);
    return true;
}

bool FlowTableItem::addRow()
{
    if (m_columns.isEmpty())
        return false;
    m_rows.append(QVector<Cell>(m_columns.size()));
    return true;
}

bool FlowTableItem::addItem(int column, FlowItemBase *item)
{
    if (m_rows.isEmpty() || column < 0 || column >= m_rows.last().size()) {
        item->release();
        return false;
    }
    m_rows.last()[column].append(item);
    return true;
}

// Each row counts one beyond its items, so removing a row of empty cells still shows as progress.
int FlowTableItem::remainingWork() const
{
    int work = 0;
    for (const QVector<Cell> &row : m_rows)
        for (const Cell &cell : row)
            for (const FlowItemBase *item : cell)
                work += item->remainingWork();
    return work + m_rows.size();
}

QVector<int> FlowTableItem::columnWidths(PrintManager *manager, int tableWidth) const
{
    const helper::Scale reference(manager->baseUnit(), tableWidth);
    QVector<int> widths;
    qint64 sum = 0;
    for (const helper::Scale &column : m_columns) {
        widths.append(manager->resolve(column, reference));
        sum += widths.last();
    }
    // Widths are only scaled down, never up: two columns of 600 in a table of 1000 become 500
    // each.
    if (sum > tableWidth)
        for (int &width : widths)
            width = int(qint64(width) * tableWidth / sum);
    return widths;
}

bool FlowTableItem::layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool)
{
    const helper::Position &outer = area.area();
    const int tableWidth = manager->resolve(width, area.width());
    int left = 0;
    int right = 0;
    switch (position) {
    case POSITION_LEFT:
        left = outer.left;
        right = left + tableWidth;
        break;
    case POSITION_CENTER:
        left = (outer.left + outer.right - tableWidth) / 2;
        right = (outer.left + outer.right + tableWidth) / 2;
        break;
    case POSITION_RIGHT:
        right = outer.right;
        left = right - tableWidth;
        break;
    default:
        break;
    }
    left = qMax(left, outer.left);
    right = qMin(right, outer.right);
    // The table starts at the cursor without asking place; its cells inherit the area's bands, so
    // their content avoids earlier boxes.
    const int top = area.cursor();
    int bottom = top;
    const QVector<int> widths = columnWidths(manager, right - left);

    helper::Position spacing;
    if (m_cellSpacing.unit != UNIT_UNDEFINED) {
        // The copy is converted, not the member, because layout may run again for the next area.
        spacing = m_cellSpacing;
        manager->positionToBase(spacing);
    }
    const int unit = manager->baseUnit();
    auto line = [&](int x1, int y1, int x2, int y2) {
        page->createLine(helper::Position(unit, x1, y1, x2, y2), m_borderColour, m_borderThickness);
    };

    // Finished rows leave from the front, so a later call resumes with the first unfinished one.
    while (!m_rows.isEmpty()) {
        QVector<Cell> &row = m_rows.first();
        int rowBottom = bottom + spacing.top;
        int x = left;
        for (int i = 0; i < widths.size() && i < row.size(); ++i) {
            // The row's height is unknown until its cells are filled, so each cell may reach down
            // to the area's bottom.
            const helper::Position cellBox(unit, x + spacing.left, bottom + spacing.top, x + widths.at(i) - spacing.right,
                                           outer.bottom);
            FlowArea cell(cellBox, area.bands());
            Cell &items = row[i];
            while (!items.isEmpty()) {
                if (!items.first()->layout(cell, page, manager, m_cellContinuing.at(i))) {
                    // The unfinished item stays first in its cell and is told next time that it
                    // continues. The row's other cells are still filled in this area.
                    m_cellContinuing[i] = true;
                    break;
                }
                m_cellContinuing[i] = false;
                items.takeFirst()->release();
            }
            // Both are needed: text moves the cursor without occupying a box, while images, lines
            // and spaces occupy boxes without moving the cursor.
            rowBottom = qMax(rowBottom, qMax(cell.cursor(), cell.lowestBottom()));
            x += widths.at(i);
        }
        bottom = rowBottom + spacing.bottom;
        bool complete = true;
        for (const Cell &cell : qAsConst(row))
            complete = complete && cell.isEmpty();
        // This ends the life of what row refers to, so row must not be used after it.
        if (complete)
            m_rows.removeFirst();
        if (m_drawBorder || m_drawCellBorder) {
            if (m_drawBorder)
                line(left, top, left, bottom);
            int edge = left;
            for (int i = 0; i < widths.size(); ++i) {
                edge += widths.at(i);
                // The last edge is the table's right side, so cell borders alone leave it out:
                // three columns get two inner lines.
                if (i < widths.size() - 1 || m_drawBorder)
                    line(edge, top, edge, bottom);
            }
            if (!m_rows.isEmpty())
                line(left, bottom, right, bottom);
        }
        if (!complete)
            break;
    }
    // Done last, since a band for the table itself would be copied into its cells and block them.
    // The part placed is occupied even when rows remain.
    area.occupy(helper::Position(unit, left, top, right, bottom));
    return m_rows.isEmpty();
}

} // namespace flow
} // namespace output
} // namespace print
