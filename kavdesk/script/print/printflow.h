#pragma once
// Flowing content: the state of one area while it is filled (where the next item starts and
// which boxes earlier items took), and the flowing items that a layout output pours into its
// areas: images, lines, spaces, new spaces, texts and tables.
#include "printoutput.h"

#include <QList>
#include <QPair>
#include <QVector>

namespace print {
namespace output {
namespace flow {

using Interval = QPair<int, int>;

// One placed box: its vertical range and the horizontal ranges it occupies.
struct FlowBand {
    int top = 0;
    int bottom = 0;
    QVector<Interval> intervals;
};

// One area of a layout element while it is filled; every value in the base unit.
class FlowArea
{
public:
    explicit FlowArea(const helper::Position &area);
    // A cell area that starts with the outer area's bands.
    FlowArea(const helper::Position &area, const QList<FlowBand> &bands);

    // The box an item of that placement and size would take, and whether it fits.
    QPair<helper::Position, bool> place(print::Placement placement, int width, int height) const;
    bool fits(const helper::Position &box) const;
    void occupy(const helper::Position &box);
    // The parts of a line's band that no placed box blocks, left to right.
    QVector<Interval> freeSegments(int top, int bottom) const;
    // Below everything placed so far, at the full width again.
    void newSpace();

    const helper::Position &area() const { return m_area; }
    helper::Scale width() const { return m_width; }
    int cursor() const { return m_cursor; }
    void setCursor(int cursor) { m_cursor = cursor; }
    int lowestBottom() const { return m_lowestBottom; }
    const QList<FlowBand> &bands() const { return m_bands; }

private:
    helper::Position m_area;
    helper::Scale m_width;
    int m_cursor;
    int m_lowestBottom;
    QList<FlowBand> m_bands;
};

class FlowItemBase
{
public:
    FlowItemBase(int position, const helper::Scale &width)
        : position(position)
        , width(width)
    {
    }
    virtual ~FlowItemBase() = default;
    virtual void release() { delete this; }
    // Places the item, or as much as fits, creating its fixed items on the page. True when
    // the item is done; false when the rest goes to the next area. continuing: the previous
    // call returned false.
    virtual bool layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing) = 0;
    // A measure of what is left to place: it shrinks whenever the item makes progress.
    virtual int remainingWork() const { return 1; }
    int position;
    helper::Scale width;
};

class FlowImageItem : public common::ImageItem, public FlowItemBase
{
public:
    FlowImageItem(int position, int fitting, const helper::Scale &width, const helper::Scale &height,
                  const QString &path)
        : ImageItem(path)
        , FlowItemBase(position, width)
        , fitting(fitting)
        , height(height)
    {
    }
    bool layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing) override;
    int fitting;
    helper::Scale height;
};

class FlowLineItem : public common::LineItem, public FlowItemBase
{
public:
    FlowLineItem(int position, const helper::Scale &width, const QString &colour, const helper::Scale &thickness)
        : LineItem(colour, thickness)
        , FlowItemBase(position, width)
    {
    }
    bool layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing) override;
};

class FlowSpaceItem : public FlowItemBase
{
public:
    FlowSpaceItem(int position, const helper::Scale &width, const helper::Scale &height)
        : FlowItemBase(position, width)
        , height(height)
    {
    }
    bool layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing) override;
    helper::Scale height;
};

class FlowNewSpaceItem : public FlowItemBase
{
public:
    FlowNewSpaceItem()
        : FlowItemBase(POSITION_LEFT, helper::Scale())
    {
    }
    bool layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing) override;
};

// A paragraph broken into lines at word boundaries, with the hits of the manager's highlight
// text drawn on the flow highlight colour.
class FlowTextItem : public common::TextItem, public FlowItemBase
{
public:
    FlowTextItem(const QString &font, const QString &colour, const QString &content, int align)
        : TextItem(font, colour, content, align)
        , FlowItemBase(POSITION_LEFT, helper::Scale())
    {
    }
    bool layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing) override;
    int remainingWork() const override { return content.size() - m_offset; }
    // The text still to lay out.
    QString remaining() const { return content.mid(m_offset); }
    // The hits as (first, last) indexes into the whole content, merged.
    QVector<Interval> highlightRanges() const { return m_ranges; }
    // Finds the hits of the needle in the content by the two options.
    static QVector<Interval> findHits(const QString &content, const QString &needle, bool caseSensitive,
                                      bool wholeWord);
    bool highlight = true;

private:
    void emitLine(PageOutput *page, PrintManager *manager, int start, int count, const Interval &segment, int top,
                  int bottom);

    // Characters before the offset are laid out; ranges stay in content indexes.
    int m_offset = 0;
    QVector<Interval> m_ranges;
    int m_firstRange = 0;
    bool m_rangesDone = false;
};

// Flowing content in columns: rows of cells, each cell a small area of its own.
class FlowTableItem : public FlowItemBase
{
public:
    FlowTableItem(int position, const helper::Scale &width)
        : FlowItemBase(position, width)
    {
    }
    ~FlowTableItem() override;
    bool addColumn(const helper::Scale &width);
    bool addRow();
    // Appends to that column's cell of the last row; false (and the item deleted) when there
    // is no such cell.
    bool addItem(int column, FlowItemBase *item);
    void setCellSpacing(const helper::Position &spacing) { m_cellSpacing = spacing; }
    void setDrawBorder(bool draw) { m_drawBorder = draw; }
    void setDrawCellBorder(bool draw) { m_drawCellBorder = draw; }
    void setBorder(const QString &colour, const helper::Scale &thickness)
    {
        m_borderColour = colour;
        m_borderThickness = thickness;
    }
    bool layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing) override;
    int remainingWork() const override;
    int rowCount() const { return m_rows.size(); }
    // The last row has a cell in that column.
    bool hasCell(int column) const { return !m_rows.isEmpty() && column >= 0 && column < m_rows.last().size(); }
    int columnCount() const { return m_columns.size(); }
    // The column widths for a table of that width, in the base unit.
    QVector<int> columnWidths(PrintManager *manager, int tableWidth) const;

private:
    using Cell = QList<FlowItemBase *>;
    QVector<helper::Scale> m_columns;
    QList<QVector<Cell>> m_rows;
    bool m_drawBorder = false;
    bool m_drawCellBorder = false;
    QString m_borderColour;
    helper::Scale m_borderThickness;
    helper::Position m_cellSpacing;
    QVector<bool> m_cellContinuing;
};

} // namespace flow
} // namespace output
} // namespace print
