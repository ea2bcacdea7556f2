// Flowing text: lines cut at word boundaries down the free segments of an area, search hits
// drawn as separate pieces on the highlight colour.
#include "printbackend.h"
#include "printflow.h"

#include "ovxtextmatch.h"

namespace print {
namespace output {
namespace flow {

namespace {
// Characters offered for one line at first: more than any line holds.
constexpr int FitWindow = 1024;
} // namespace

QVector<Interval> FlowTextItem::findHits(const QString &content, const QString &needle, bool caseSensitive,
                                         bool wholeWord)
{
    // Matched as the search matches, so that every text it finds is marked.
    const QVector<Interval> ranges = OvxTextMatch(needle, caseSensitive, wholeWord).hits(content);
    // Overlapping hits become one range.
    QVector<Interval> merged;
    for (const Interval &range : qAsConst(ranges)) {
        if (!merged.isEmpty() && merged.last().second >= range.first)
            merged.last().second = range.second;
        else
            merged.append(range);
    }
    return merged;
}

bool FlowTextItem::layout(FlowArea &area, PageOutput *page, PrintManager *manager, bool)
{
    backend::BackendInterface *drawing = manager->backend();
    helper::Scale lineHeight;
    if (!drawing->fontHeight(manager, font, lineHeight))
        return false;
    const int height = lineHeight.value;
    if (m_offset >= content.size())
        return true;
    if (highlight && !m_rangesDone && !manager->highlightText().isEmpty()) {
        m_rangesDone = true;
        m_ranges = findHits(content.mid(m_offset), manager->highlightText(), manager->caseSensitive,
                            manager->wholeWord);
        for (Interval &range : m_ranges) {
            range.first += m_offset;
            range.second += m_offset;
        }
    }
    while (true) {
        const int top = area.cursor();
        if (top + height >= area.area().bottom)
            return false;
        const QVector<Interval> segments = area.freeSegments(top, top + height);
        for (const Interval &segment : segments) {
            if (m_offset >= content.size())
                break;
            // A line is fitted from a window of the text; only when all of it is taken is the
            // whole rest fitted, so a long paragraph is not copied once per line.
            const helper::Scale segmentWidth(manager->baseUnit(), segment.second - segment.first);
            const int left = content.size() - m_offset;
            unsigned int count = 0;
            if (!drawing->fitText(manager, font, content.mid(m_offset, qMin(left, FitWindow)), segmentWidth, count))
                return false;
            if (left > FitWindow && int(count) >= FitWindow - 1 &&
                !drawing->fitText(manager, font, content.mid(m_offset), segmentWidth, count))
                return false;
            const int taken = qBound(1, int(count), content.size() - m_offset);
            emitLine(page, manager, m_offset, taken, segment, top, top + height);
            m_offset += taken;
        }
        area.setCursor(top + height);
        if (m_offset >= content.size())
            return true;
    }
}

void FlowTextItem::emitLine(PageOutput *page, PrintManager *manager, int start, int count, const Interval &segment,
                            int top, int bottom)
{
    const int unit = manager->baseUnit();
    const int end = start + count; // one past the line's last character
    if (m_ranges.isEmpty()) {
        page->createText(helper::Position(unit, segment.first, top, segment.second, bottom), font, colour, align,
                         VALIGN_TOP, content.mid(start, count), false, true);
        return;
    }
    // The line in plain and highlighted pieces, laid one after the other from the left.
    QVector<QPair<Interval, bool>> pieces;
    int pos = start;
    while (m_firstRange < m_ranges.size() && m_ranges.at(m_firstRange).second < start)
        ++m_firstRange;
    for (int i = m_firstRange; i < m_ranges.size(); ++i) {
        const Interval &range = m_ranges.at(i);
        if (range.first >= end)
            break;
        const int first = qMax(range.first, start);
        const int last = qMin(range.second, end - 1);
        if (first > pos)
            pieces.append({{pos, first - 1}, false});
        pieces.append({{first, last}, true});
        pos = last + 1;
    }
    if (pos < end)
        pieces.append({{pos, end - 1}, false});
    int x = segment.first;
    for (const auto &piece : qAsConst(pieces)) {
        const QString text = content.mid(piece.first.first, piece.first.second - piece.first.first + 1);
        helper::Scale width;
        if (!manager->backend()->textWidth(manager, font, text, width))
            width.value = 0;
        page->createText(helper::Position(unit, x, top, x + width.value, bottom), font,
                         piece.second ? manager->flowHighlightColor() : colour, align, VALIGN_TOP, text, false, true);
        x += width.value;
    }
}

} // namespace flow
} // namespace output
} // namespace print
