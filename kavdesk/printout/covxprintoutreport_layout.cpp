// Layout primitives of the daily report: text blocks line by line with page breaks, orphan and
// widow control, the one-column section, the page break with the report head, the separator
// and the photo titles and captions.
#include "covxprintoutreport.h"

#include "ovxprintsupport.h"

#include <QPainter>
#include <QTextLayout>

namespace {
// The painter's font survives a page break (the page frame changes it).
struct FontKeeper {
    // The font is copied at construction and put back at the end of the enclosing block, so a
    // keeper has to be created before the page break it guards.
    explicit FontKeeper(QPainter &p)
        : painter(p)
        , font(p.font())
    {
    }
    ~FontKeeper() { painter.setFont(font); }
    QPainter &painter;
    QFont font;
};
} // namespace

COvxPrintoutReport::LayoutSnapshot::LayoutSnapshot(COvxPrintoutReport &report)
    : m_report(report)
    , m_cursor(report.cursor_y)
    , m_page(report.page_number)
    , m_head(report.head_height)
    , m_top(report.separator_top)
    , m_bottom(report.separator_bottom)
    , m_broken(report.page_broken)
    , m_drawing(report.drawing)
    , m_printed(report.section_printed)
{
    // Switched off only after the initialisers have saved the old value, so page breaks during the
    // trial just count pages and lay out the head. Nested snapshots work because each puts back
    // what it found.
    report.drawing = false;
}

COvxPrintoutReport::LayoutSnapshot::~LayoutSnapshot()
{
    m_report.cursor_y = m_cursor;
    m_report.page_number = m_page;
    m_report.head_height = m_head;
    m_report.separator_top = m_top;
    m_report.separator_bottom = m_bottom;
    m_report.page_broken = m_broken;
    m_report.drawing = m_drawing;
    m_report.section_printed = m_printed;
}

int COvxPrintoutReport::fresh_page_room() const
{
    // page_bottom is itself a usable row, hence the + 1. With page_bottom 1000, content_top 100,
    // head_height 60 and line_spacing 20, text starts at 180 and has 821 rows, the last of them at
    // 1000.
    return page_bottom - (content_top + head_height + line_spacing) + 1;
}

// The flags are passed by reference and may come back changed. Callers hand in a fresh copy for
// each part and must draw with that same copy, otherwise the drawn lines could differ from the
// measured box.
QRect COvxPrintoutReport::part_rect(QPainter &painter, int width, const QString &part, int &flags)
{
    if (!fit_words)
        return text_rect(painter, QRect(0, 0, qMax(1, width), 0), part, flags);
    return ovx::fittedTextBounds(painter, width, part, flags);
}

void COvxPrintoutReport::draw_caption(QPainter &painter, const COvxTextBlockList &caption)
{
    // Word fitting is off for the caption so that its height agrees with measure_text_blocks, and
    // must be on again before cell text is measured. The returned y is dropped on purpose of the
    // layout: without a page break cursor_y stays at the caption's top, where the text beside it
    // starts.
    fit_words = false;
    draw_text_blocks_paged(painter, caption_font, QPoint(left_margin, cursor_y), caption_width, caption, -1,
                           WrappedCellFlags, false);
    fit_words = true;
}

QStringList COvxPrintoutReport::split_tall_part(QPainter &painter, int width, const QString &part, int flags)
{
    // Only a part that no page can hold is broken, at its line ends, so that it never runs
    // over the footer; every other part stays whole.
    const QRect whole = part_rect(painter, width, part, flags);
    // flags is a local copy here, so a switch to wrapping anywhere made by the measurement decides
    // the wrap mode below but does not reach the caller, which measures each returned piece again.
    if (part.isEmpty() || whole.height() <= qMax(1, fresh_page_room()))
        return {part};
    QTextLayout layout(part, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWrapAnywhere) ? QTextOption::WrapAnywhere
                                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(qMax(1, width));
        lines << part.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    for (QString &line : lines) {
        // A blank line becomes a space because the paged walk treats an empty part differently: it
        // only moves down, without testing whether the page is full.
        if (line.isEmpty())
            line = QStringLiteral(" ");
    }
    return lines.isEmpty() ? QStringList{part} : lines;
}

// Computes the space the blocks need and paints nothing. Each block is split at its line breaks
// and the part boxes are stacked from y 0; the result is their union, or a null rectangle for an
// empty list.
QRect COvxPrintoutReport::draw_text_blocks(QPainter &painter, const QFont &font, int width,
                                           const COvxTextBlockList &blocks, int flags)
{
    painter.setFont(font);
    QRect result;
    int y = 0;
    for (const COvxTextBlock &block : blocks) {
        if (block.ownFont) {
            painter.save();
            painter.setFont(block.font);
        }
        const int lh = ovx::lineHeight(painter);
        for (const QString &part : parts_of(block.text)) {
            QRect r;
            if (!part.isEmpty()) {
                int partFlags = flags;
                r = part_rect(painter, width, part, partFlags);
                r.moveTo(0, y);
            } else {
                r = QRect(0, y, 1, lh + 1);
            }
            result = result.united(r);
            y += r.height();
        }
        if (block.ownFont)
            painter.restore();
    }
    return result;
}

QRect COvxPrintoutReport::measure_text_blocks(QPainter &painter, const QFont &font, int width,
                                              const COvxTextBlockList &blocks)
{
    return measure_text_blocks_in_rect(painter, font, QRect(0, 0, width, 0), blocks);
}

// Each block is measured in one go with its line breaks inside, without word fitting and without
// regard to pages. Only the size of each box counts, since it is moved to x 0 and the running y.
// The painter keeps the given font afterwards.
QRect COvxPrintoutReport::measure_text_blocks_in_rect(QPainter &painter, const QFont &font, const QRect &rect,
                                                      const COvxTextBlockList &blocks)
{
    painter.setFont(font);
    QRect result;
    int y = 0;
    for (const COvxTextBlock &block : blocks) {
        if (block.ownFont) {
            painter.save();
            painter.setFont(block.font);
        }
        QRect r = text_rect(painter, rect, block.text, WrappedCellFlags);
        r.moveTo(0, y);
        result = result.united(r);
        y += r.height();
        if (block.ownFont)
            painter.restore();
    }
    return result;
}

// Walks the parts downwards, breaking the page when one does not fit or when breakLine lines are
// done, and returns the y below the last part on the page where it ended. cursor_y changes only
// through break_page, so the caller has to store the result. With measureInBaseFont, boxes and
// line heights come from font even where a block is drawn in its own.
int COvxPrintoutReport::draw_text_blocks_paged(QPainter &painter, const QFont &font, const QPoint &position,
                                               int width, const COvxTextBlockList &blocks, int breakLine,
                                               int flags, bool measureInBaseFont)
{
    int y = position.y();
    painter.setFont(font);
    const int lh0 = ovx::lineHeight(painter);
    int count = 0;
    for (const COvxTextBlock &block : blocks) {
        if (block.ownFont) {
            painter.save();
            painter.setFont(block.font);
        }
        const int lh = measureInBaseFont ? lh0 : ovx::lineHeight(painter);
        for (const QString &text : parts_of(block.text)) {
            const QStringList pieces = text.isEmpty() ? QStringList{text} : split_tall_part(painter, width, text, flags);
            for (const QString &part : pieces) {
                if (part.isEmpty()) {
                    y += lh;
                    ++count;
                } else {
                    QRect r;
                    int partFlags = flags;
                    if (measureInBaseFont) {
                        painter.save();
                        painter.setFont(font);
                        r = part_rect(painter, width, part, partFlags);
                        painter.restore();
                    } else {
                        r = part_rect(painter, width, part, partFlags);
                    }
                    const int h = r.height();
                    // The last row of a part is y + h - 1: with page_bottom 1000 and y 950, a
                    // height of 51 still fits and 52 breaks. The second condition keeps a part at
                    // the top of a fresh page where it is, as another break would only leave an
                    // empty page.
                    if (y + h - 1 > page_bottom && y > content_top + head_height + line_spacing) {
                        FontKeeper keep(painter);
                        break_page(painter);
                        y = cursor_y;
                    }
                    if (drawing)
                        draw_measured_text(painter, QPoint(position.x(), y), width, r, part, partFlags);
                    y += h;
                    // Lines are counted as whole line heights, for example 60 / 20 = 3.
                    // widow_break_line has to count in the same way, because its result is
                    // compared with this count.
                    count += h / qMax(lh, 1);
                }
                // The break comes only when the count equals breakLine exactly after a whole part,
                // so the value must fall on a part boundary. The -1 of a caller without a wish
                // never matches.
                if (count == breakLine) {
                    FontKeeper keep(painter);
                    break_page(painter);
                    y = cursor_y;
                }
            }
        }
        if (block.ownFont)
            painter.restore();
    }
    return y;
}

// Tells whether the cell would leave less than two lines at the foot of the page. With page_bottom
// 1000, y 970 and one-line parts 20 high, the first ends at 989 but the second would end at 1009,
// so the result is true. A part is judged as a whole, and a cell whose only line fits gives false.
bool COvxPrintoutReport::starts_with_orphan(QPainter &painter, const QFont &font, const QPoint &position, int width,
                                            const COvxTextBlockList &cell)
{
    painter.save();
    painter.setFont(font);
    int y = position.y();
    int lines = 0;
    bool result = false;
    bool done = false;
    for (const COvxTextBlock &block : cell) {
        if (done)
            break;
        painter.save();
        if (block.ownFont)
            painter.setFont(block.font);
        const int lh = ovx::lineHeight(painter);
        for (const QString &part : parts_of(block.text)) {
            if (part.isEmpty()) {
                y += lh;
                ++lines;
            } else {
                int flags = WrappedCellFlags;
                const int h = part_rect(painter, width, part, flags).height();
                if (y + h - 1 > page_bottom) {
                    result = true;
                    done = true;
                    // This leaves only the inner loop, so the restore below still matches the save
                    // of this block; done then stops the outer loop.
                    break;
                }
                y += h;
                lines += h / qMax(lh, 1);
            }
            if (lines > 1) {
                done = true;
                break;
            }
        }
        painter.restore();
    }
    painter.restore();
    return result;
}

// Runs the cell through the page breaks without drawing and finds where to break so that the last
// page does not get a single line. It returns 0 if the cell stays on its page, -1 if the last page
// already has two lines or more, and otherwise the line count after which draw_text_blocks_paged
// is to break.
int COvxPrintoutReport::widow_break_line(QPainter &painter, const QFont &font, const QPoint &position, int width,
                                         const COvxTextBlockList &cell)
{
    int total = 0;
    int onPage = 0;
    int partsOnPage = 0;
    bool broke = false;
    QList<int> partLines;
    {
    // The extra block ends the snapshot before the result is worked out, which puts back cursor_y,
    // the page number and the head height changed by the trial breaks. Without it the real walk
    // would start from the wrong place.
    const LayoutSnapshot snapshot(*this);
    painter.save();
    painter.setFont(font);
    int y = position.y();
    for (const COvxTextBlock &block : cell) {
        painter.save();
        if (block.ownFont)
            painter.setFont(block.font);
        const int lh = ovx::lineHeight(painter);
        for (const QString &text : parts_of(block.text)) {
            const QStringList pieces =
                text.isEmpty() ? QStringList{text} : split_tall_part(painter, width, text, WrappedCellFlags);
            for (const QString &part : pieces) {
                int lines = 1;
                if (part.isEmpty()) {
                    y += lh;
                } else {
                    int flags = WrappedCellFlags;
                    const int h = part_rect(painter, width, part, flags).height();
                    if (y + h - 1 > page_bottom && y > content_top + head_height + line_spacing) {
                        FontKeeper keep(painter);
                        break_page(painter);
                        y = cursor_y;
                        // The counters start again at each break, so after the walk they describe
                        // the last page alone, while total and partLines cover the whole cell.
                        onPage = 0;
                        partsOnPage = 0;
                        broke = true;
                    }
                    y += h;
                    lines = h / qMax(lh, 1);
                }
                total += lines;
                onPage += lines;
                partLines.append(lines);
                ++partsOnPage;
            }
        }
        painter.restore();
    }
    painter.restore();
    }

    if (!broke)
        return 0;
    // Takes off the parts of the last page, so that the list ends with the part just before the
    // last break.
    partLines = partLines.mid(0, partLines.size() - partsOnPage);
    if (onPage >= 2)
        return -1;
    int result = total - onPage;
    while (!partLines.isEmpty()) {
        const int n = partLines.takeLast();
        // A part of twelve lines or more is not moved for the sake of one line; result then stays
        // at the place where the page would have ended anyway.
        if (n >= 12)
            break;
        result -= n;
        onPage += n;
        if (onPage >= 2)
            break;
    }
    return result;
}

// Prints the caption with the column's cells beside it and leaves cursor_y below both. False means
// that nothing was printed, because the column has no visible text and display_empty is off; with
// display_empty on, an empty column still gets its caption.
bool COvxPrintoutReport::draw_one_column_section(QPainter &painter, const COvxTextBlockList &caption,
                                                 const COvxSectionColumn &column)
{
    const int n = column.size();
    if ((n == 0 || is_table_empty(column)) && !display_empty)
        return false;
    const int x = left_margin + gap + caption_width;
    const int w = content_width - gap - caption_width;
    bool orphan = false;
    if (n > 0) {
        painter.setFont(body_font);
        orphan = starts_with_orphan(painter, body_font, QPoint(x, cursor_y), w, column.first());
    }
    const int hc = measure_text_blocks(painter, caption_font, caption_width, caption).height();
    // The break is taken before the caption is drawn, so that the caption moves along with the
    // first lines of its text instead of staying behind alone.
    if (orphan || cursor_y + hc - 1 > page_bottom)
        break_page(painter);
    const int captionEnd = cursor_y + hc - 1 + line_spacing;
    draw_caption(painter, caption);
    // Cleared after the caption and before the cells, so that below it tells only of breaks within
    // the column's text.
    page_broken = false;
    for (const COvxTextBlockList &cell : column) {
        // The trial has to use the same font, x, y and width as the drawing that follows,
        // otherwise its line count would not fit the real page breaks.
        const int b = widow_break_line(painter, body_font, QPoint(x, cursor_y), w, cell);
        cursor_y =
            draw_text_blocks_paged(painter, body_font, QPoint(x, cursor_y), w, cell, b, WrappedCellFlags, false) +
            line_spacing;
    }
    // A caption longer than its text pushes the next section down: text ending at 240 beside a
    // caption ending at 300 leaves cursor_y at 300. After a page break captionEnd belongs to an
    // earlier page and must not be used.
    if (!page_broken && cursor_y < captionEnd)
        cursor_y = captionEnd;
    return true;
}

// The footer is drawn before page_number rises and the header after it, so each belongs to its own
// page. A run without drawing goes through the same count and head layout, which keeps its
// positions equal to those of the drawing run.
void COvxPrintoutReport::break_page(QPainter &painter)
{
    if (drawing) {
        draw_page_footer(painter);
        new_page(painter);
        ++page_number;
        draw_page_header(painter);
    } else {
        ++page_number;
    }
    page_broken = true;
    // The head comes before cursor_y is set, because it renews head_height, from which the first
    // text line is worked out.
    draw_report_head(painter, content_top);
    cursor_y = head_height + line_spacing + content_top;
}

void COvxPrintoutReport::draw_report_head(QPainter &painter, int y)
{
    const QString a = get_report_number();
    const QString b = get_inspection_datime();
    const QString c = head_page_text();
    painter.save();
    painter.setFont(headings_font);
    QRect rA = single_line_text_rect(painter, a);
    painter.setFont(caption_font);
    QRect rB = single_line_text_rect(painter, b);
    QRect rC = single_line_text_rect(painter, c);
    const int wA = rA.width(), wB = rB.width(), wC = rC.width();
    int xB, xC;
    // If the three texts and two gaps are too wide, they follow one another from the left and may
    // run past the content width. Otherwise the last is set flush right and the middle one centred
    // in the room between: with width 1000, gap 20 and texts of 200, 300 and 100, it starts 400
    // from the margin, with 200 free on either side.
    if (content_width < wA + wB + wC + 2 * gap) {
        xB = left_margin + wA + gap;
        xC = xB + wB + gap;
    } else {
        xB = left_margin + wA + gap + ((content_width - 2 * gap - wA - wB - wC) >> 1);
        xC = left_margin + content_width - wC;
    }
    // Lines up the bottom edges of the smaller texts with that of the report number, whose font
    // may have another height.
    const int yBC = y + rA.height() - rB.height();
    rA.moveTo(left_margin, y);
    rB.moveTo(xB, yBC);
    rC.moveTo(xC, yBC);
    if (drawing) {
        painter.setFont(headings_font);
        draw_single_line_text(painter, rA, a);
        painter.setFont(caption_font);
        draw_single_line_text(painter, rB, b);
        draw_single_line_text(painter, rC, c);
    }
    painter.restore();
    // Set in both passes, since page breaks and fresh_page_room depend on it. The height is
    // counted from the top of the head, without y, and includes half a line spacing below the
    // texts.
    head_height = rA.united(rB).united(rC).height() + line_spacing / 2;
}

void COvxPrintoutReport::draw_separator_line(QPainter &painter)
{
    if (!drawing)
        return;
    // The line lies in the spacing above the next section. A position outside the content area,
    // such as just above content_top, gets no line.
    const int y = cursor_y - half_spacing;
    if (y < content_top || y > page_bottom)
        return;
    clip_to_page(painter);
    painter.drawLine(left_margin, y, left_margin + content_width - 1, y);
}

// Returns the height to move on by, title plus two line spacings, and leaves cursor_y to the
// caller. The same value comes back when nothing is drawn; the painter keeps the larger title
// font.
int COvxPrintoutReport::draw_photo_section_title(QPainter &painter, const QString &text)
{
    QFont font = body_font;
    font.setWeight(75);
    font.setPointSizeF(body_font.pointSizeF() + 4);
    painter.setFont(font);
    QRect r = single_line_text_rect(painter, text);
    r.moveTo(left_margin, cursor_y);
    if (drawing)
        draw_single_line_text(painter, r, text);
    return r.height() + 2 * line_spacing;
}

void COvxPrintoutReport::draw_photo_caption(QPainter &painter, const QRect &box, const QString &text)
{
    ovx::drawPhotoCaption(painter, box, ovx::captionLines(painter, box.width(), text, false), tr("usw..."), 1);
}

void COvxPrintoutReport::draw_photo_caption_with_tail(QPainter &painter, const QRect &box, const QString &text)
{
    ovx::drawPhotoCaptionWithTail(painter, box, ovx::captionLines(painter, box.width(), text, false), tr("usw..."),
                                  1);
}
