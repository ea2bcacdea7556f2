// The table sections of the daily report: two and three columns with row checks against
// orphans and widows, the share-fitted three columns with font reduction, the equipment table
// and the workforce table with its sum lines.
#include "covxprintoutreport.h"

#include "windowport.h"
#include "ovxprintsupport.h"

#include <QPainter>

namespace {
// Text flags of the table cells: wrapped at words, or on one line at the top or centred
// vertically.
constexpr int TopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr int WrappedTopLeft = TopLeft | Qt::TextWordWrap;
// TextDontClip lets a line run beyond its rectangle instead of being cut off, which matters for
// cells that are not wrapped.
constexpr int LineTopLeft = TopLeft | Qt::TextDontClip;
constexpr int LineTopRight = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
constexpr int LineCentredLeft = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
constexpr int LineCentredRight = Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip;
// Adds breaks inside words to the wrapped cell flags on request. The row checks and walkTableRow
// take their flags from here, so the checks and the drawing see the same line breaks.
int cellFlags(bool wrapAnywhere)
{
    return COvxPrintout::WrappedCellFlags | (wrapAnywhere ? int(Qt::TextWrapAnywhere) : 0);
}

bool columnEmpty(const COvxSectionColumn &column)
{
    return column.isEmpty() || COvxPrintoutReport::is_table_empty(column);
}

int rowCount(const QList<const COvxSectionColumn *> &columns)
{
    int rows = 0;
    for (const COvxSectionColumn *column : columns)
        rows = qMax(rows, column->size());
    return rows;
}

// A column that ends early yields an empty cell, so columns of different length can share one
// table.
COvxTextBlockList cellAt(const COvxSectionColumn &column, int row)
{
    return row < column.size() ? column.at(row) : COvxTextBlockList();
}

// The cell with the most blocks sets the number of rounds for the row walks. A row without columns
// gives 0, so the loops that take a maximum over the columns are not entered for it.
int maxBlocks(const QList<COvxPrintoutReport::RowColumn> &row)
{
    int blocks = 0;
    for (const auto &column : row)
        blocks = qMax(blocks, column.cell.size());
    return blocks;
}
} // namespace

// Tells whether the first part of some cell would cross the page bottom if the row began at
// cursor_y. Only that first part is measured, with its wrapped lines; later parts are left to
// rowStartsWithOrphan and the walk.
bool COvxPrintoutReport::firstLinesOverflow(QPainter &painter, const QFont &font, const QList<RowColumn> &row)
{
    for (const RowColumn &column : row) {
        if (column.cell.isEmpty())
            continue;
        const COvxTextBlock &block = column.cell.first();
        painter.save();
        painter.setFont(block.ownFont ? block.font : font);
        const QString part = parts_of(block.text).first();
        int flags = cellFlags(wrap_anywhere);
        const int h = part_rect(painter, column.width, part, flags).height();
        painter.restore();
        // The last pixel row of a part is its top plus its height minus 1. From 900 with a bottom
        // of 1000, a height of 101 still fits and 102 does not.
        if (cursor_y + h - 1 > page_bottom)
            return true;
    }
    return false;
}

// Tells whether the row would leave no more than one line in each column before the page ends. It
// places the parts on the current page in thought, block by block, and counts the lines that fit.
// Two one-line parts of which the second overflows give true; a first part of two lines that fits
// gives false, as does a row that fits as a whole.
bool COvxPrintoutReport::rowStartsWithOrphan(QPainter &painter, const QFont &font, const QList<RowColumn> &row)
{
    const int blocks = maxBlocks(row);
    int y = cursor_y;
    QVector<int> counts(row.size(), 0);
    for (int bi = 0; bi < blocks; ++bi) {
        bool overflow = false;
        int nextY = y;
        for (int c = 0; c < row.size(); ++c) {
            if (bi >= row.at(c).cell.size())
                continue;
            const COvxTextBlock &block = row.at(c).cell.at(bi);
            painter.save();
            painter.setFont(block.ownFont ? block.font : font);
            const int lh = ovx::lineHeight(painter);
            int cy = y;
            for (const QString &part : parts_of(block.text)) {
                int flags = cellFlags(wrap_anywhere);
                const int h = part.isEmpty() ? lh : part_rect(painter, row.at(c).width, part, flags).height();
                // A part counts as a whole: if it crosses the bottom it adds no lines, even if
                // some of them would fit.
                if (cy + h - 1 > page_bottom) {
                    overflow = true;
                    break;
                }
                cy += h;
                // The line count is the height divided by the line height, kept at 1 or more to
                // rule out a division by zero. An empty part counts as one line.
                counts[c] += part.isEmpty() ? 1 : h / qMax(lh, 1);
            }
            painter.restore();
            nextY = qMax(nextY, cy);
        }
        const int larger = *std::max_element(counts.begin(), counts.end());
        // The answer is settled once something overflows or a column holds two lines. With two
        // lines in one column the row may start here, even if another column overflowed.
        if (overflow || larger > 1)
            return overflow && larger <= 1;
        // The next block starts below the deepest column in all of them, the same alignment that
        // walkTableRow uses.
        y = nextY;
    }
    return false;
}

// Walks the parts of a row in the order in which they reach the page and returns the y below the
// deepest column. place receives each part and can refuse it to ask for a page break; breakPage
// has to move cursor_y to the new page. The trial in rowWidowBreakLine and the output in
// drawTableRow share this walk, so they agree on the breaks. The painter keeps the last font set
// here, and cursor_y is left for the caller to advance.
int COvxPrintoutReport::walkTableRow(QPainter &painter, const QFont &font, const QList<RowColumn> &row,
                                       const std::function<bool(const RowPart &)> &place,
                                       const std::function<void()> &breakPage)
{
    const int blocks = maxBlocks(row);
    const int flags = cellFlags(wrap_anywhere);
    int y = cursor_y;
    for (int bi = 0; bi < blocks; ++bi) {
        QVector<QStringList> parts(row.size());
        QVector<int> next(row.size(), 0);
        for (int c = 0; c < row.size(); ++c) {
            if (bi < row.at(c).cell.size()) {
                const COvxTextBlock &block = row.at(c).cell.at(bi);
                painter.setFont(block.ownFont ? block.font : font);
                // Parts too tall for a page are split before the walk, while an empty text stays
                // as a part of its own and takes one line of height.
                for (const QString &text : parts_of(block.text))
                    parts[c] << (text.isEmpty() ? QStringList{text} : split_tall_part(painter, row.at(c).width, text, flags));
            }
        }
        QVector<int> ys(row.size(), y);
        while (true) {
            // A column that stops doesn't hold up the others: they fill the rest of the page
            // first, then one break serves them all and each goes on at its own next part.
            bool stopped = false;
            for (int c = 0; c < row.size(); ++c) {
                if (next[c] >= parts[c].size())
                    continue;
                const COvxTextBlock &block = row.at(c).cell.at(bi);
                painter.setFont(block.ownFont ? block.font : font);
                const int lh = ovx::lineHeight(painter);
                while (next[c] < parts[c].size()) {
                    const QString &text = parts[c].at(next[c]);
                    // The presets of one line height and one line apply to empty parts. For a text
                    // part the measured values replace them, and its flags travel with it so that
                    // drawing uses the ones it was measured with.
                    RowPart part{c, text, QRect(), flags, ys[c], lh, 1};
                    if (!text.isEmpty()) {
                        part.rect = part_rect(painter, row.at(c).width, text, part.flags);
                        part.height = part.rect.height();
                        part.lines = part.height / qMax(lh, 1);
                        // A part already at the top of the body is placed even if it is too tall.
                        // Breaking again would put it at the same spot on the next page, and the
                        // loop would not end.
                        if (ys[c] + part.height - 1 > page_bottom && ys[c] > content_top + head_height + line_spacing) {
                            stopped = true;
                            break;
                        }
                    }
                    // The refused part is offered again after the break, so place must accept it
                    // at some point or the loop goes on forever.
                    if (!place(part)) {
                        stopped = true;
                        break;
                    }
                    ys[c] += part.height;
                    ++next[c];
                }
            }
            if (!stopped)
                break;
            breakPage();
            // Finished columns are reset too; their old positions near the bottom of the previous
            // page would otherwise win the maximum below.
            for (int c = 0; c < row.size(); ++c)
                ys[c] = cursor_y;
        }
        y = *std::max_element(ys.begin(), ys.end());
    }
    return y;
}

// Finds out by a trial walk whether some column would carry a single line onto its last page, and
// how many lines may stay before the break to avoid that. It returns -1 if no column needs it and
// 0 if nothing would stay, in which case the caller moves the whole row. With eight one-line
// parts, seven on the first page and one on the second, the result is 8 - 1 - 1 = 6, so two lines
// go over together.
int COvxPrintoutReport::rowWidowBreakLine(QPainter &painter, const QFont &font, const QList<RowColumn> &row)
{
    struct Walk {
        QList<int> lines;
        int total = 0;
        int onPage = 0;
        int partsOnPage = 0;
    };
    QVector<Walk> walks(row.size());
    // The trial breaks pages and so changes the layout state, which is why the snapshot has to be
    // taken before the walk starts.
    const LayoutSnapshot snapshot(*this);
    const QFont kept = painter.font();
    walkTableRow(
        painter, font, row,
        [&walks](const RowPart &part) {
            Walk &walk = walks[part.column];
            walk.lines << part.lines;
            walk.total += part.lines;
            walk.onPage += part.lines;
            ++walk.partsOnPage;
            return true;
        },
        [&] {
            // The counters for the current page restart at each break, so after the walk they
            // describe the last page alone, while lines and total cover the whole row.
            break_page(painter);
            for (Walk &walk : walks) {
                walk.onPage = 0;
                walk.partsOnPage = 0;
            }
        });
    painter.setFont(kept);

    int result = -1;
    for (Walk walk : walks) {
        // Drops the parts on the last page, which leaves the candidates that could be pulled over
        // from the pages before. A column that never broke has none left, so its single line is
        // not taken for a widow.
        walk.lines = walk.lines.mid(0, walk.lines.size() - walk.partsOnPage);
        if (walk.onPage != 1)
            continue;
        int moved = 0;
        int onPage = walk.onPage;
        while (!walk.lines.isEmpty() && onPage < 2) {
            const int n = walk.lines.takeLast();
            // Parts of 12 or more lines are not pulled over. If the last candidate is one of them,
            // moved stays 0 and the column makes no demand.
            if (n >= 12)
                break;
            moved += n;
            onPage += n;
        }
        if (moved == 0)
            continue;
        const int columnResult = walk.total - walk.onPage - moved;
        // The smallest value wins, since the column that needs the earliest break decides for the
        // row.
        result = result < 0 ? columnResult : qMin(result, columnResult);
    }
    return result;
}

// Draws a row through walkTableRow, or merely advances through it in the counting pass, and
// returns the y below it. A breakLine above 0 makes a column break ahead of its next text part
// once that many lines are placed; 0 and -1 ask for no extra break.
int COvxPrintoutReport::drawTableRow(QPainter &painter, const QFont &font, const QList<RowColumn> &row,
                                       int breakLine, const QList<int> &separators)
{
    QVector<int> counts(row.size(), 0);
    QVector<bool> forced(row.size(), false);
    return walkTableRow(
        painter, font, row,
        [&](const RowPart &part) {
            const int c = part.column;
            // Empty parts count as a line but are accepted before the break check, so an early
            // break comes before text and not before a blank line.
            if (part.text.isEmpty()) {
                ++counts[c];
                return true;
            }
            // Each column may refuse just once. Its count stays at or above breakLine after the
            // break, so without the forced mark the same part would be refused again and again.
            if (breakLine > 0 && counts[c] >= breakLine && !forced[c]) {
                forced[c] = true;
                return false;
            }
            // Only the output depends on drawing. The counts and the answers to the walk are the
            // same in both passes, so the page count from the first pass holds.
            if (drawing)
                draw_measured_text(painter, QPoint(row.at(c).x, part.y), row.at(c).width, part.rect, part.text,
                                   part.flags);
            counts[c] += part.lines;
            return true;
        },
        [&] {
            if (drawing) {
                clip_to_page(painter);
                // The row continues on the next page, so the separators run down to the page
                // bottom here and start again at the new cursor_y.
                for (int x : separators)
                    painter.drawLine(x, separator_top, x, page_bottom);
            }
            const QFont kept = painter.font();
            break_page(painter);
            painter.setFont(kept);
            separator_top = separator_bottom = cursor_y;
        });
}

// Places the rows one below the other and decides before each whether it starts on this page,
// moves to the next or is split early. The caption stays with the first row. geometry needs one x
// and one width per column; the callers have already dealt with empty columns.
bool COvxPrintoutReport::drawTableRows(QPainter &painter, const COvxTextBlockList &caption,
                                         const QList<const COvxSectionColumn *> &columns,
                                         const TableGeometry &geometry)
{
    // A separator stands half a gap to the left of each column after the first: with a column at
    // 520 and half_gap 10 it is drawn at 510.
    QList<int> separators;
    for (int i = 1; i < geometry.xs.size(); ++i)
        separators << geometry.xs.at(i) - half_gap;
    auto drawSeparators = [&](int top, int bottom) {
        if (!drawing || top >= bottom)
            return;
        clip_to_page(painter);
        for (int x : separators)
            painter.drawLine(x, top, x, bottom);
    };
    const int rows = rowCount(columns);
    separator_top = separator_bottom = cursor_y;
    int captionEnd = 0;
    for (int i = 0; i < rows; ++i) {
        QList<COvxPrintoutReport::RowColumn> row;
        for (int c = 0; c < columns.size(); ++c)
            row << COvxPrintoutReport::RowColumn{geometry.xs.at(c), geometry.widths.at(c), cellAt(*columns.at(c), i)};
        int e = 0;
        if (i == 0) {
            const int hc =
                measure_text_blocks(painter, caption_font, caption_width, caption).height();
            // The caption and the start of the first row are tested together before either is
            // drawn, so a caption is not left behind at the bottom of a page.
            const bool breakFirst = cursor_y + hc - 1 > page_bottom
                                    || firstLinesOverflow(painter, body_font, row)
                                    || rowStartsWithOrphan(painter, body_font, row);
            if (breakFirst) {
                break_page(painter);
                separator_top = separator_bottom = cursor_y;
            } else {
                // A result of 0 means that the row can't leave enough lines here, so it moves as a
                // whole along with its caption. The 0 then asks drawTableRow for no further break.
                e = rowWidowBreakLine(painter, body_font, row);
                if (e == 0) {
                    break_page(painter);
                    separator_top = separator_bottom = cursor_y;
                }
            }
            // Computed after a possible break, because the caption is drawn at the cursor_y of the
            // page that is current now. With cursor_y 100, a caption height of 60 and a spacing of
            // 20 this is 179.
            captionEnd = cursor_y + hc - 1 + line_spacing;
            draw_caption(painter, caption);
            // The break line depends on the room left on the page, so it is worked out for the new
            // page.
            if (breakFirst)
                e = rowWidowBreakLine(painter, body_font, row);
        } else if (firstLinesOverflow(painter, body_font, row)
                   || rowStartsWithOrphan(painter, body_font, row)) {
            // The separators of the rows above have to be drawn before the break, while their page
            // is still the current one.
            drawSeparators(separator_top, separator_bottom);
            break_page(painter);
            separator_top = separator_bottom = cursor_y;
            e = rowWidowBreakLine(painter, body_font, row);
        } else {
            e = rowWidowBreakLine(painter, body_font, row);
            if (e == 0) {
                drawSeparators(separator_top, separator_bottom);
                break_page(painter);
                separator_top = separator_bottom = cursor_y;
            }
        }
        const int y = drawTableRow(painter, body_font, row, e, separators);
        // The separators end at the text of the row; the spacing added to cursor_y further down is
        // not part of them.
        cursor_y = separator_bottom = y;
        // The rule lies in the middle of the spacing between two rows. It is left out after the
        // last row and where it would reach the page bottom.
        if (i < rows - 1 && drawing) {
            const int ly = y + half_spacing;
            if (ly < page_bottom) {
                clip_to_page(painter);
                painter.drawLine(geometry.lineFrom, ly, geometry.lineFrom + geometry.lineWidth - 1, ly);
            }
        }
        cursor_y += line_spacing;
    }
    drawSeparators(separator_top, separator_bottom);
    if (!page_broken && cursor_y < captionEnd)
        cursor_y = captionEnd;
    return true;
}

// Prints a section with two columns, or with one across the full width if the other is empty. If
// both are empty it prints only with display_empty set, and otherwise returns false without
// drawing. The widths follow type and the widest words, and drawTableRows does the rest.
bool COvxPrintoutReport::drawTwoColumnSection(QPainter &painter, const COvxTextBlockList &caption,
                                                 const COvxSectionColumn &a, const COvxSectionColumn &b, int type)
{
    separator_top = separator_bottom = 0;
    const bool aEmpty = columnEmpty(a);
    const bool bEmpty = columnEmpty(b);
    if (!aEmpty && bEmpty)
        return draw_one_column_section(painter, caption, a);
    if (aEmpty) {
        if (bEmpty && !display_empty)
            return false;
        return draw_one_column_section(painter, caption, b);
    }
    page_broken = false;
    const int w = content_width - caption_width - gap;
    // A fitted column gets at most half the width. With w 780 and gap 20 half is 380; if the
    // content of the first column needs 150, type 1 leaves 780 - 20 - 150 = 610 for the second.
    const int half = (w - gap) / 2;
    int wA, wB;
    auto natural = [&](const COvxSectionColumn &column) {
        int widest = 0;
        for (const COvxTextBlockList &cell : column)
            widest = qMax(widest, measure_text_blocks(painter, body_font, half, cell).width());
        return qMin(half, widest);
    };
    if (type == 1) {
        wA = natural(a);
        wB = w - gap - wA;
    } else if (type == 2) {
        wB = natural(b);
        wA = w - gap - wB;
    } else {
        wA = wB = (w - 2 * gap) >> 1;
    }
    // A column narrower than its widest word takes that width from the other column while the
    // other keeps its own widest word; where both cannot, the words wrap anywhere.
    auto minimum = [&](const COvxSectionColumn &column) {
        // Measured in a width of 1, the text has to wrap after each word, so the width that comes
        // back is that of the widest word.
        int widest = 0;
        for (const COvxTextBlockList &cell : column)
            widest = qMax(widest, measure_text_blocks(painter, body_font, 1, cell).width());
        return widest;
    };
    const int mA = minimum(a), mB = minimum(b);
    const int both = wA + wB;
    // The sum of both widths stays the same. From 150 and 610 with a widest word of 200 in the
    // first column, the widths become 200 and 560.
    if (mA + mB <= both) {
        if (wA < mA) {
            wA = mA;
            wB = both - mA;
        } else if (wB < mB) {
            wB = mB;
            wA = both - mB;
        }
    }
    const int xA = left_margin + caption_width + gap;
    const int xB = xA + wA + gap;
    TableGeometry geometry{{xA, xB}, {wA, wB}, xA, w};
    return drawTableRows(painter, caption, {&a, &b}, geometry);
}

// Divides total among the columns by their shares, but gives none less than its minimum. An empty
// result means that the minimums don't fit or that the lists differ in length. With total 1000,
// shares 0.2, 0.6 and 0.2 and minimums 300, 100 and 100, the first column is fixed at 300 and the
// other two share the remaining 700 as 525 and 175.
QVector<int> COvxPrintoutReport::fitColumnWidths(int total, const QVector<double> &shares,
                                                  const QVector<int> &minimums)
{
    const int count = shares.size();
    int needed = 0;
    for (int minimum : minimums)
        needed += minimum;
    if (minimums.size() != count || total < needed)
        return {};
    QVector<int> widths(count);
    QVector<bool> fixed(count, false);
    int fixedCount = 0;
    int rest = total;
    // The first round takes the shares as parts of the whole; later rounds share what the
    // fixed columns left among the others in proportion to their shares.
    double shareSum = 1.0;
    for (;;) {
        // A single open column takes the whole rest, so nothing is lost to rounding. The rest
        // can't be below its minimum, because total covers the sum of the minimums.
        if (count - fixedCount == 1) {
            for (int i = 0; i < count; ++i) {
                if (!fixed[i])
                    widths[i] = rest;
            }
            break;
        }
        for (int i = 0; i < count; ++i) {
            if (!fixed[i])
                widths[i] = int(rest * shares[i] / shareSum);
        }
        bool fixedOne = false;
        // The bound on the open columns keeps one free to take the rest. Each round fixes at least
        // one column or ends the loop, so it terminates.
        for (int i = 0; i < count && count - fixedCount > 1; ++i) {
            if (!fixed[i] && widths[i] < minimums[i]) {
                fixed[i] = true;
                widths[i] = minimums[i];
                rest -= minimums[i];
                ++fixedCount;
                fixedOne = true;
            }
        }
        if (!fixedOne)
            break;
        shareSum = 0;
        for (int i = 0; i < count; ++i) {
            if (!fixed[i])
                shareSum += shares[i];
        }
    }
    int sum = 0;
    for (int width : widths)
        sum += width;
    return sum > total ? QVector<int>() : widths;
}

// Prints three columns, or passes the section to the methods for one or two columns if some are
// empty. TooNarrow can come only from the case with three filled columns, and it is returned
// before anything is drawn, so the caller may try again with another font.
COvxPrintoutReport::TableResult COvxPrintoutReport::drawThreeColumnTable(
    QPainter &painter, const COvxTextBlockList &caption, const COvxSectionColumn &a, const COvxSectionColumn &b,
    const COvxSectionColumn &c, double shareA, double shareB, double shareC)
{
    separator_top = separator_bottom = 0;
    const bool aEmpty = columnEmpty(a), bEmpty = columnEmpty(b), cEmpty = columnEmpty(c);
    auto fallback = [](bool printed) { return printed ? TableResult::Printed : TableResult::NotPrinted; };
    if (!aEmpty && !bEmpty && cEmpty)
        return fallback(drawTwoColumnSection(painter, caption, a, b, 0));
    if (!aEmpty && bEmpty)
        return fallback(cEmpty ? draw_one_column_section(painter, caption, a)
                               : drawTwoColumnSection(painter, caption, a, c, 0));
    if (aEmpty && bEmpty)
        return (!cEmpty || display_empty) ? fallback(draw_one_column_section(painter, caption, c))
                                          : TableResult::NotPrinted;
    if (aEmpty && !bEmpty)
        return fallback(cEmpty ? draw_one_column_section(painter, caption, b)
                               : drawTwoColumnSection(painter, caption, b, c, 0));
    page_broken = false;
    const int w = content_width - gap - caption_width;
    // Two gaps lie between the three columns, so the shares apply to what is left without them.
    const int j = w - 2 * gap;
    QVector<int> widths{int(j * shareA), int(j * shareB), int(j * shareC)};
    // When words may break anywhere there is no minimum width, so the plain shares stand and
    // TooNarrow can't occur.
    if (!wrap_anywhere) {
        auto minimum = [&](const COvxSectionColumn &column) {
            int widest = 0;
            for (const COvxTextBlockList &cell : column)
                widest = qMax(widest, measure_text_blocks(painter, body_font, 1, cell).width());
            return widest;
        };
        widths = fitColumnWidths(j, {shareA, shareB, shareC}, {minimum(a), minimum(b), minimum(c)});
        if (widths.isEmpty())
            return TableResult::TooNarrow;
    }
    const int xA = left_margin + gap + caption_width;
    const int xB = xA + widths[0] + gap;
    const int xC = xB + widths[1] + gap;
    TableGeometry geometry{{xA, xB, xC}, {widths[0], widths[1], widths[2]}, xA, w};
    drawTableRows(painter, caption, {&a, &b, &c}, geometry);
    return TableResult::Printed;
}

// Prints a section with three columns and lowers the body font a point at a time until the widest
// words fit. From 10 points it tries 9, 8, 7 and 6. The spacing keeps the values measured for the
// normal font.
COvxPrintoutReport::SectionFit COvxPrintoutReport::drawThreeColumnSection(
    QPainter &painter, const QString &captionText, const QString &hint, const COvxSectionColumn &a,
    const COvxSectionColumn &b, const COvxSectionColumn &c, double shareA, double shareB, double shareC)
{
    COvxTextBlockList caption{COvxTextBlock(captionText)};
    if (!hint.isEmpty())
        caption << COvxTextBlock(hint, small_font);
    const QFont original = body_font;
    // pointSizeF gives -1 for a font set in pixels; such a font goes straight from the first
    // failure to breaking words anywhere.
    qreal size = body_font.pointSizeF();
    SectionFit fit = SectionFit::Fits;
    TableResult result = drawThreeColumnTable(painter, caption, a, b, c, shareA, shareB, shareC);
    while (result == TableResult::TooNarrow) {
        size -= 1;
        fit = SectionFit::SmallerFont;
        if (size < 6) {
            // The section is printed all the same, in the normal size, its words broken
            // anywhere: no part of a report is left out.
            fit = SectionFit::WrappedAnywhere;
            body_font = original;
            wrap_anywhere = true;
            result = drawThreeColumnTable(painter, caption, a, b, c, shareA, shareB, shareC);
            // The flag is a member that the row checks and the walk read, so it must be cleared
            // before the next section is laid out.
            wrap_anywhere = false;
            break;
        }
        body_font.setPointSizeF(size);
        result = drawThreeColumnTable(painter, caption, a, b, c, shareA, shareB, shareC);
    }
    // The other sections use the same body_font, so it is restored ahead of both returns.
    body_font = original;
    if (result != TableResult::Printed)
        return SectionFit::NotPrinted;
    section_printed = true;
    // The section is laid out in both passes; recording the notice in the drawing pass alone keeps
    // it from appearing twice.
    if (drawing && fit != SectionFit::Fits)
        m_fitNotices.append({fit, captionText});
    return fit;
}

// Joins the notices of the run into one message. A single section with words broken anywhere makes
// it an error; if fonts were merely reduced, it is a warning.
void COvxPrintoutReport::tellFitNotices()
{
    if (m_fitNotices.isEmpty())
        return;
    QStringList texts;
    bool failed = false;
    for (const FitNotice &notice : qAsConst(m_fitNotices)) {
        if (notice.fit == SectionFit::WrappedAnywhere) {
            failed = true;
            texts << tr("Der Bereich %1 konnte nicht formatiert werden.\nBitte wählen Sie eine "
                        "Schriftgröße kleiner als 6-Punktschrift.")
                         .arg(notice.caption);
        } else {
            texts << tr("Der Bereich %1 konnte nicht formatiert werden.\n Die Schriftgröße wurde herabgesetzt.")
                         .arg(notice.caption);
        }
    }
    // The list is emptied once the texts are built, so the next run doesn't report these sections
    // again.
    m_fitNotices.clear();
    const QString text = texts.join(QStringLiteral("\n\n"));
    if (failed)
        ovx::critical(messageParent(), tr("Fehler"), text);
    else
        ovx::warning(messageParent(), tr("Warnung"), text);
}

// Draws the caption, on a new page if it doesn't fit, and returns the y below which the next
// section may start. Clearing page_broken afterwards means that a set flag later tells of a break
// below the caption.
int COvxPrintoutReport::captionStart(QPainter &painter, const COvxTextBlockList &caption)
{
    const int hc = measure_text_blocks(painter, caption_font, caption_width, caption).height();
    if (cursor_y + hc - 1 > page_bottom)
        break_page(painter);
    const int captionEnd = cursor_y + hc - 1 + line_spacing;
    draw_caption(painter, caption);
    page_broken = false;
    return captionEnd;
}

// Prints up to three columns whose middle one is as wide as its content. Unlike drawTableRows it
// makes no orphan or widow checks: a row that doesn't fit starts on the next page.
bool COvxPrintoutReport::drawEquipmentTable(QPainter &painter, const COvxTextBlockList &caption,
                                              const COvxSectionColumn &a, const COvxSectionColumn &b,
                                              const COvxSectionColumn &c)
{
    separator_top = separator_bottom = 0;
    const int rows = rowCount({&a, &b, &c});
    const bool aEmpty = columnEmpty(a), bEmpty = columnEmpty(b), cEmpty = columnEmpty(c);
    if (aEmpty && bEmpty && cEmpty && !display_empty)
        return false;
    const int captionEnd = captionStart(painter, caption);
    if (rows > 0) {
        const int w = content_width - gap - caption_width;
        int wA = 0, wB = 0, wC = 0;
        if (aEmpty && bEmpty && !display_empty) {
            wC = w;
        } else if (aEmpty && cEmpty && !display_empty) {
            wB = w;
        } else {
            const int m = w - 2 * gap;
            if (bEmpty) {
                if (!cEmpty || display_empty)
                    wA = wC = m / 2;
                else
                    wA = w;
            } else {
                int widest = 0;
                for (const COvxTextBlockList &cell : b)
                    widest = qMax(widest, measure_text_blocks(painter, body_font, m, cell).width());
                // The middle column takes its natural width, up to all the room there is, and its
                // neighbours share the rest. With w 780 and gap 20, m is 740; a middle width of
                // 140 leaves 300 for each of the outer two.
                wB = qMin(m, widest);
                if (aEmpty)
                    wC = m - wB;
                else if (cEmpty)
                    wA = m - wB;
                else
                    wA = wC = (m - wB) / 2;
            }
        }
        const int xA = left_margin + caption_width + gap;
        // An empty column gives up its gap as well, so the next one starts at the same x.
        const int xB = aEmpty ? xA : xA + wA + gap;
        const int xC = bEmpty ? xB : xB + wB + gap;
        separator_top = separator_bottom = cursor_y;
        const int xs[3] = {xA, xB, xC};
        const int ws[3] = {wA, wB, wC};
        const int flags[3] = {WrappedTopLeft, LineTopLeft, WrappedTopLeft};
        const COvxSectionColumn *columns[3] = {&a, &b, &c};
        for (int i = 0; i < rows; ++i) {
            int tallest = 0;
            // The row is measured in full before any cell is drawn, because the break has to come
            // ahead of the first cell.
            for (int k = 0; k < 3; ++k)
                tallest = qMax(tallest, draw_text_blocks(painter, body_font, ws[k], cellAt(*columns[k], i), flags[k]).height());
            if (cursor_y + tallest - 1 > page_bottom) {
                break_page(painter);
                separator_top = separator_bottom = cursor_y;
            }
            int end = cursor_y;
            for (int k = 0; k < 3; ++k) {
                const COvxTextBlockList cell = cellAt(*columns[k], i);
                if (cell.isEmpty() || ws[k] <= 0)
                    continue;
                end = qMax(end, draw_text_blocks_paged(painter, body_font, QPoint(xs[k], cursor_y), ws[k], cell, -1,
                                                       flags[k], false));
            }
            cursor_y = separator_bottom = end;
            if (i < rows - 1 && drawing && end + half_spacing < page_bottom) {
                clip_to_page(painter);
                painter.drawLine(xA, end + half_spacing, xA + w - 1, end + half_spacing);
            }
            cursor_y += line_spacing;
        }
        if (drawing) {
            clip_to_page(painter);
            // With an empty middle column xC equals xB, so this line then parts the two outer
            // columns and the second line is left out.
            if (!aEmpty && (!bEmpty || !cEmpty))
                painter.drawLine(xB - half_gap, separator_top, xB - half_gap, separator_bottom);
            if (!bEmpty && !cEmpty)
                painter.drawLine(xC - half_gap, separator_top, xC - half_gap, separator_bottom);
        }
    }
    // Moves the cursor below a caption taller than the rows. After a break the caption stands on
    // an earlier page and its end means nothing on this one.
    if (!page_broken && cursor_y < captionEnd)
        cursor_y = captionEnd;
    return true;
}

// Prints the workforce in six columns, fitting columns 1 to 5 to their content and giving the rest
// to column 0. With a different number of columns or no rows only the caption appears, and without
// content nothing does unless display_empty is set.
bool COvxPrintoutReport::drawWorkforceTable(QPainter &painter, const COvxTextBlockList &caption,
                                              const QList<COvxSectionColumn> &columns)
{
    QList<const COvxSectionColumn *> pointers;
    bool allEmpty = true;
    for (const COvxSectionColumn &column : columns) {
        pointers << &column;
        allEmpty = allEmpty && columnEmpty(column);
    }
    const int rows = rowCount(pointers);
    if (allEmpty && !display_empty)
        return false;
    const int captionEnd = captionStart(painter, caption);
    if (rows > 0 && columns.size() == 6) {
        const int w = content_width - gap - caption_width;
        int widths[6] = {0, 0, 0, 0, 0, 0};
        for (int k = 1; k < 6; ++k) {
            for (const COvxTextBlockList &cell : columns.at(k))
                widths[k] = qMax(widths[k],
                                 measure_text_blocks_in_rect(painter, body_font, QRect(0, 0, w, page_bottom), cell).width());
        }
        const int free = w - (widths[1] + widths[2] + widths[3] + widths[4] + widths[5]);
        // The 3.2 gaps are the sum of the distances used for xs below: 1 + 0.5 + 1 + 0.2 + 0.5. A
        // change to one of them has to be made here and in extra as well.
        for (const COvxTextBlockList &cell : columns.at(0))
            widths[0] = qMax(widths[0], measure_text_blocks(painter, body_font, int(free - 3.2 * gap), cell).width());
        // Spare room goes to column 0 so that the table fills its width, and a shortfall is taken
        // from it down to 150. With w 780, gap 20 and 416 for columns 1 to 5, free is 364; a
        // natural width of 180 leaves 120 over, which makes column 0 300 wide.
        const int extra = int(free - widths[0] - 3.2 * gap);
        if (extra > 0)
            widths[0] += extra;
        else if (extra < 0)
            widths[0] = qMax(150, widths[0] + extra);
        int xs[6];
        xs[0] = left_margin + gap + caption_width;
        xs[1] = xs[0] + widths[0] + gap;
        xs[2] = int(xs[1] + widths[1] + 0.5 * gap);
        xs[3] = xs[2] + widths[2] + gap;
        xs[4] = int(xs[3] + widths[3] + 0.2 * gap);
        xs[5] = int(xs[4] + widths[4] + 0.5 * gap);
        separator_top = separator_bottom = cursor_y;
        painter.setFont(body_font);
        const int lh = ovx::lineHeight(painter);
        const int measureFlags[6] = {TopLeft, LineTopRight, LineTopLeft, LineCentredLeft, LineCentredRight, LineTopRight};
        // Column 0 is the one that wraps and expands tabs; the others keep their lines as they are
        // and are aligned by their flags.
        const int drawFlags[6] = {WrappedTopLeft | Qt::TextExpandTabs, LineTopRight, LineTopLeft, LineCentredLeft, LineCentredRight, LineTopRight};
        for (int i = 0; i < rows; ++i) {
            int tallest = 0;
            for (int k = 0; k < 6; ++k)
                tallest = qMax(tallest,
                               draw_text_blocks(painter, body_font, widths[k], cellAt(columns.at(k), i), measureFlags[k])
                                   .height());
            if (cursor_y + tallest - 1 > page_bottom) {
                break_page(painter);
                separator_top = separator_bottom = cursor_y;
            }
            int ends[6];
            bool blank[6];
            int end = cursor_y;
            for (int k = 0; k < 6; ++k) {
                const COvxTextBlockList cell = cellAt(columns.at(k), i);
                // A cell without blocks counts as blank, like one whose blocks are all empty. It
                // is not drawn and its end stays at the top of the row.
                blank[k] = true;
                for (const COvxTextBlock &block : cell)
                    blank[k] = blank[k] && block.text.isEmpty();
                ends[k] = cursor_y;
                if (blank[k])
                    continue;
                ends[k] = draw_text_blocks_paged(painter, body_font, QPoint(xs[k], cursor_y), widths[k], cell, -1,
                                                 drawFlags[k], k == 3 || k == 4);
                end = qMax(end, ends[k]);
            }
            if (drawing) {
                clip_to_page(painter);
                const double limit = 1.5 * lh;
                // The sum line needs a cell taller than one and a half lines, so a single line
                // gets none. It lies 1.5 line heights above the end of column 1: with a line
                // height of 20 and an end at 500 it is at 470, halfway up the line before the
                // last. It spans columns 1 and 2.
                if ((!blank[1] && ends[1] - cursor_y > limit) || (!blank[1] && !blank[2] && ends[2] - cursor_y > limit)) {
                    const int ys = int(ends[1] - 1.5 * lh);
                    painter.drawLine(xs[1] + 5, ys, xs[2] + widths[2] - 5, ys);
                }
                // Column 5 has a sum line of its own, placed by its own end.
                if (!blank[5] && ends[5] - cursor_y > limit) {
                    const int ys = int(ends[5] - 1.5 * lh);
                    painter.drawLine(xs[5] + 5, ys, xs[5] + widths[5] - 5, ys);
                }
            }
            cursor_y = separator_bottom = end;
            if (i < rows - 1 && drawing && end + half_spacing < page_bottom) {
                clip_to_page(painter);
                painter.drawLine(xs[0], end + half_spacing, xs[0] + w - 1, end + half_spacing);
            }
            cursor_y += line_spacing;
            if (drawing) {
                clip_to_page(painter);
                // Drawn after each row from the same top, the two separators grow with the table,
                // so they are already complete on a page when the next row moves on. They set
                // column 0 apart from columns 1 and 2, and those from columns 3 to 5.
                painter.drawLine(xs[1] - half_gap, separator_top, xs[1] - half_gap, separator_bottom);
                painter.drawLine(xs[3] - half_gap, separator_top, xs[3] - half_gap, separator_bottom);
            }
        }
    }
    if (!page_broken && cursor_y < captionEnd)
        cursor_y = captionEnd;
    return true;
}
