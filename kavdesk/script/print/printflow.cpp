// The state of an area being filled and the simple flowing items: image, line, space and new
// space.
#include "printflow.h"

#include "printbackend.h"

#include <algorithm>

namespace print {
namespace output {
namespace flow {

namespace {
// Two ranges overlap when each begins before the other ends; touching is no overlap.
bool overlaps(int firstA, int lastA, int firstB, int lastB)
{
    return firstA < lastB && firstB < lastA;
}
} // namespace

FlowArea::FlowArea(const helper::Position &area)
    : m_area(area)
    , m_width(area.unit, area.width())
    , m_cursor(area.top)
    , m_lowestBottom(area.top)
{
}

// The bands are the cell's own copy, so boxes placed in it do not reach the outer area.
// m_lowestBottom still starts at the cell's top and so measures only what the cell itself places.
FlowArea::FlowArea(const helper::Position &area, const QList<FlowBand> &bands)
    : FlowArea(area)
{
    m_bands = bands;
}

// Reserves nothing; the caller must pass the box to occupy. Two heights are tried: the cursor,
// then below the lowest band. With the cursor at 0 and a band down to 300, a box 200 high is tried
// at 0 to 200, then at 300 to 500.
QPair<helper::Position, bool> FlowArea::place(print::Placement placement, int width, int height) const
{
    helper::Position box(m_area.unit, 0, m_cursor, 0, m_cursor + height);
    switch (placement) {
    case POSITION_LEFT:
        box.left = m_area.left;
        box.right = m_area.left + width;
        break;
    case POSITION_CENTER: {
        const int middle = (m_area.right + m_area.left) / 2;
        // Both halves round down, so a width of 101 gives a box of 100.
        box.left = middle - width / 2;
        box.right = middle + width / 2;
        break;
    }
    case POSITION_RIGHT:
        box.right = m_area.right;
        box.left = m_area.right - width;
        break;
    default:
        break;
    }
    // An item wider than the area is cut to it, so excess width alone does not make it fail.
    box.left = qMax(box.left, m_area.left);
    box.right = qMin(box.right, m_area.right);
    if (fits(box))
        return {box, true};
    int lowest = m_cursor;
    for (const FlowBand &band : m_bands)
        lowest = qMax(lowest, band.bottom);
    const int shift = lowest - m_cursor;
    box.top += shift;
    box.bottom += shift;
    // Below all bands nothing is in the way, so only the area's bottom can still refuse the box.
    return {box, fits(box)};
}

bool FlowArea::fits(const helper::Position &box) const
{
    if (box.top < m_cursor || box.bottom > m_area.bottom || box.left < m_area.left || box.right > m_area.right)
        return false;
    for (const FlowBand &band : m_bands) {
        if (!overlaps(band.top, band.bottom, box.top, box.bottom))
            continue;
        for (const Interval &interval : band.intervals)
            if (overlaps(interval.first, interval.second, box.left, box.right))
                return false;
    }
    return true;
}

// Does not check the box and leaves the cursor where it is, so that following text can run beside
// the box.
void FlowArea::occupy(const helper::Position &box)
{
    FlowBand band;
    band.top = box.top;
    band.bottom = box.bottom;
    band.intervals.append({box.left, box.right});
    m_bands.append(band);
    m_lowestBottom = qMax(m_lowestBottom, box.bottom);
}

QVector<Interval> FlowArea::freeSegments(int top, int bottom) const
{
    QVector<Interval> blocked;
    for (const FlowBand &band : m_bands) {
        // Touching counts here, unlike in fits: a band ending at 300 still narrows a line that
        // starts at 300.
        if (band.top > bottom || top > band.bottom)
            continue;
        for (const Interval &interval : band.intervals) {
            // Bands inherited from the outer area can lie partly or wholly outside a cell; they
            // are clipped, and empty rests dropped.
            const int left = qMax(interval.first, m_area.left);
            const int right = qMin(interval.second, m_area.right);
            if (left < right)
                blocked.append({left, right});
        }
    }
    // The merge below compares only with the last range, so it needs them ordered by their left
    // edge.
    std::stable_sort(blocked.begin(), blocked.end(),
                     [](const Interval &a, const Interval &b) { return a.first < b.first; });
    QVector<Interval> merged;
    for (const Interval &interval : qAsConst(blocked)) {
        // The larger right edge is kept because a range may lie inside the one before: 0 to 500
        // and 100 to 200 stay 0 to 500.
        if (!merged.isEmpty() && interval.first <= merged.last().second)
            merged.last().second = qMax(merged.last().second, interval.second);
        else
            merged.append(interval);
    }
    // The gaps between blocked ranges: in an area from 0 to 1000 with 200 to 400 blocked, they are
    // 0 to 200 and 400 to 1000. A fully blocked line gives an empty list.
    QVector<Interval> free;
    int x = m_area.left;
    for (const Interval &interval : qAsConst(merged)) {
        if (interval.first > x)
            free.append({x, interval.first});
        x = qMax(x, interval.second);
    }
    if (m_area.right > x)
        free.append({x, m_area.right});
    return free;
}

void FlowArea::newSpace()
{
    for (const FlowBand &band : qAsConst(m_bands))
        m_cursor = qMax(m_cursor, band.bottom);
    // Every band now ends at or above the cursor, so none could block a later box.
    m_bands.clear();
}

bool FlowNewSpaceItem::layout(FlowArea &area, PageOutput *, PrintManager *, bool)
{
    area.newSpace();
    return true;
}

bool FlowSpaceItem::layout(FlowArea &area, PageOutput *, PrintManager *manager, bool continuing)
{
    const int boxHeight = manager->toBaseUnit(height.value, height.unit);
    const int boxWidth = manager->resolve(width, area.width());
    const auto placed = area.place(print::Placement(position), boxWidth, boxHeight);
    // Returning before occupy leaves the area untouched for other items. On the second attempt the
    // box is taken even if it does not fit, so an item too tall for the areas cannot be put off
    // forever.
    if (!placed.second && !continuing)
        return false;
    area.occupy(placed.first);
    return true;
}

bool FlowLineItem::layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing)
{
    const int boxHeight = manager->toBaseUnit(thickness.value, thickness.unit);
    const int boxWidth = manager->resolve(width, area.width());
    const auto placed = area.place(print::Placement(position), boxWidth, boxHeight);
    if (!placed.second && !continuing)
        return false;
    const helper::Position &box = placed.first;
    area.occupy(box);
    const int y = (box.top + box.bottom) / 2;
    page->createLine(helper::Position(manager->baseUnit(), box.left, y, box.right, y), colour, thickness);
    return true;
}

bool FlowImageItem::layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool continuing)
{
    helper::Scale pixelWidth;
    helper::Scale pixelHeight;
    // A width of zero is refused here because the height is divided by it below.
    if (!manager->backend()->imageSize(manager, *this, pixelWidth, pixelHeight) || pixelWidth.value <= 0)
        return false;
    int w = 0;
    int h = 0;
    if (fitting == FITTING_AUTO) {
        if (width.value != 0) {
            w = manager->resolve(width, area.width());
            // Keeps the proportions: 400 by 300 pixels at a width of 1000 gives a height of 750.
            // The product is formed in 64 bits so that it cannot overflow an int.
            h = int(qint64(pixelHeight.value) * w / pixelWidth.value);
        } else {
            w = pixelWidth.value;
            h = pixelHeight.value;
        }
    }
    auto placed = area.place(print::Placement(position), w, h);
    if (!placed.second && !continuing)
        return false;
    helper::Position &box = placed.first;
    // A forced image has its box cut at the area's bottom, while w and h go to the page uncut.
    if (continuing)
        box.bottom = qMin(box.bottom, area.area().bottom);
    area.occupy(box);
    page->createFileImage(box, path, ALIGN_CENTER, VALIGN_MIDDLE, fitting, helper::Scale(manager->baseUnit(), w),
                          helper::Scale(manager->baseUnit(), h));
    return true;
}

} // namespace flow
} // namespace output
} // namespace print
