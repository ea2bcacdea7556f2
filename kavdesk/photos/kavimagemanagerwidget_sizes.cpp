// The photo grid's column widths and row heights: kept per kind of category (defect photos
// apart), written to the settings by OK, and the columns stretched to the grid's width.
#include "kavimagemanagerwidget.h"

#include "kavconstants.h"
#include "kavtableview.h"
#include "ovxhelpers.h"

#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>

namespace {
// Category 2 has keys of its own and the other categories share one pair. Sizes saved for category
// 1 are therefore loaded for category 3 as well.
QString columnsKey(int category)
{
    return category == 2 ? KavKeys::ImageManagerColumnsDefects : KavKeys::ImageManagerColumns;
}

QString rowsKey(int category)
{
    return category == 2 ? KavKeys::ImageManagerRowsDefects : KavKeys::ImageManagerRows;
}
} // namespace

// Reads the grid's present sizes into the two lists. A list is replaced only if the model has
// columns or rows, so an empty grid does not wipe the sizes known so far.
void KAVImageManagerWidget::storeSizes()
{
    QAbstractItemModel *model = m_grid->model();
    if (!model)
        return;
    if (model->columnCount() > 0) {
        m_columnWidths.clear();
        for (int column = 0; column < model->columnCount(); ++column)
            m_columnWidths.append(m_grid->columnWidth(column));
    }
    if (model->rowCount() > 0) {
        m_rowHeights.clear();
        for (int row = 0; row < model->rowCount(); ++row)
            m_rowHeights.append(m_grid->rowHeight(row));
    }
}

void KAVImageManagerWidget::applySizes()
{
    QAbstractItemModel *model = m_grid->model();
    if (!model)
        return;
    // Setting a width resizes a section, which would store the sizes half applied.
    const QSignalBlocker blocker(m_grid->horizontalHeader());
    // The shorter of list and model sets the limit: of eight stored widths, six are used for six
    // columns, and columns beyond the list keep the width they have.
    for (int column = 0; column < qMin(m_columnWidths.size(), model->columnCount()); ++column)
        m_grid->setColumnWidth(column, m_columnWidths.at(column));
    for (int row = 0; row < qMin(m_rowHeights.size(), model->rowCount()); ++row)
        m_grid->setRowHeight(row, m_rowHeights.at(row));
}

void KAVImageManagerWidget::loadSizes()
{
    if (!m_grid->model())
        return;
    QSettings settings;
    // Without a stored value the list stays as it is, so a first start does not replace the widths
    // with an empty list.
    if (settings.contains(columnsKey(m_category)))
        m_columnWidths = ovx::storedNumbers(settings, columnsKey(m_category), ovx::SectionSizeRange, ovx::MostSections);
    if (settings.contains(rowsKey(m_category)))
        m_rowHeights = ovx::storedNumbers(settings, rowsKey(m_category), ovx::SectionSizeRange, ovx::MostSections);
    applySizes();
}

void KAVImageManagerWidget::saveSizes()
{
    if (!m_grid->model())
        return;
    // The grid is read again first, so that what gets written is what the user sees.
    storeSizes();
    QSettings settings;
    settings.setValue(columnsKey(m_category), intListToStringList(m_columnWidths));
    settings.setValue(rowsKey(m_category), intListToStringList(m_rowHeights));
}

// The header's arguments are not needed, as all sizes are read afresh.
void KAVImageManagerWidget::saveResizedSizes(int, int, int)
{
    if (m_grid->model())
        storeSizes();
}

// Stretches or shrinks the columns in proportion until they fill the grid, then stores the result
// and fits the preview to its new size.
void KAVImageManagerWidget::rescaleColumns()
{
    QAbstractItemModel *model = m_grid->model();
    if (!model)
        return;
    if (m_category == 2) {
        // The last but one column enters the calculation with 70, whatever width it had. This is
        // its share before scaling, not its final width: with a factor of 1.5 it becomes 105.
        if (m_columnWidths.size() >= 2)
            m_columnWidths[m_columnWidths.size() - 2] = 70;
    } else {
        m_grid->horizontalHeader()->setStretchLastSection(false);
    }
    // Without known widths, those the grid has now are the starting point.
    if (m_columnWidths.isEmpty())
        storeSizes();
    const QList<int> listed = m_columnWidths.mid(0, qMin(m_columnWidths.size(), model->columnCount()));
    int old = 0;
    for (int width : listed)
        old += width;
    if (old == 0)
        return;
    // What is left for the columns after the row header, the scroll bar and a margin of 2 pixels.
    // The scroll bar's width is taken off even while it is hidden, so its appearing does not cover
    // a column.
    const int free = m_grid->width() - m_grid->verticalHeader()->width() - m_grid->verticalScrollBar()->width() - 2;
    const QList<int> widths = rescaledWidths(listed, free);
    {
        // Signals are held back until all columns are set; otherwise a resize could store a mix of
        // old and new widths. The storeSizes() below then does it once.
        const QSignalBlocker blocker(m_grid->horizontalHeader());
        for (int column = 0; column < widths.size(); ++column)
            m_grid->setColumnWidth(column, widths.at(column));
    }
    storeSizes();
    if (m_picture.isNull())
        m_dragHint->resize(m_preview->size());
    else
        m_preview->fitInView(m_picture.rect(), Qt::KeepAspectRatio);
}

// Widths 100, 50 and 50 with 300 free give a factor of 1.5 and become 150, 75 and 75. Each is
// rounded by itself, so the sum can miss the free width slightly: three times 10 with 100 free
// gives three times 33, which is 99.
QList<int> KAVImageManagerWidget::rescaledWidths(const QList<int> &widths, int free)
{
    int old = 0;
    for (int width : widths)
        old += width;
    // Widths that add up to 0 are returned unchanged, as the factor would divide by zero.
    if (old == 0)
        return widths;
    const double factor = double(free) / double(old);
    QList<int> scaled;
    for (int width : widths)
        scaled.append(int(width * factor + 0.5));
    return scaled;
}
