// The table printout: output, font fitting, the column split and the placing of rows on pages.
#include "covxtableprintout.h"

#include "windowport.h"
#include "covxtexts.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

// These column indices are static, so all table printouts share one set, and each constructor call
// zeroes them; a value set before constructing a printout is lost. Zero also means "not set" to
// rowHasPhotos, so column 0 cannot serve as the id or photo count column.
int COvxTablePrintout::dateCol = 0;
int COvxTablePrintout::date2Col = 0;
int COvxTablePrintout::textCol = 0;
int COvxTablePrintout::idCol = 0;
int COvxTablePrintout::photoCountCol = 0;

namespace {
constexpr int ColumnGap = 30;
constexpr int SmallestFontSize = 6;
// Measuring and drawing use the same flags; with different ones the text would wrap differently
// from the height reserved for it.
constexpr int CellFlags = COvxPrintout::WrappedCellFlags;
} // namespace

COvxTablePrintout::COvxTablePrintout(QObject *parent, const QSqlDatabase &db, int entryId, const QString &titleText)
    : COvxListPrintout(parent, db, QList<int>(), titleText)
    , reportId(entryId)
{
    dateCol = date2Col = textCol = idCol = photoCountCol = 0;
    // Annex captions of defect photos: title, blank, description (no colon).
    defect_caption_colon = false;
}

void COvxTablePrintout::printThreeColumnTable(bool toPdf, const QString &fileName, double s0, double s1, double s2,
                                              const QString &folder)
{
    // The shares are fractions of the width left after the column gaps, and their number sets the
    // number of columns.
    printTable(toPdf, fileName, {s0, s1, s2}, folder);
}

void COvxTablePrintout::printFourColumnTable(bool toPdf, const QString &fileName, double s0, double s1, double s2,
                                             double s3, const QString &folder)
{
    printTable(toPdf, fileName, {s0, s1, s2, s3}, folder);
}

// The output mode is set before the printer is created, and a failed creation ends the run before
// a file name or printer is asked for. A false result means that nothing may be painted.
bool COvxTablePrintout::prepareOutput(ovx::PrintOutput output, const QString &folder, const QString &fileName,
                                      bool ask)
{
    set_output_mode(output);
    if (!create_printer())
        return false;
    if (output == ovx::PrintOutput::PdfFile)
        return choose_pdf_file(fileName, ask, PdfFolder::List, folder);
    return setup_output(fileName, ask);
}

void COvxTablePrintout::printTable(bool toPdf, const QString &fileName, const QVector<double> &shares,
                                   const QString &folder)
{
    if (!prepareOutput(toPdf ? ovx::PrintOutput::PdfFile : ovx::PrintOutput::Printer, folder, fileName, true))
        return;
    QPainter painter(printer);
    prepareListPage(painter);
    if (!renderTable(painter, shares)) {
        // A failed layout drops the output instead of finishing it, so finish_output is reached
        // only with a fully rendered table.
        discardOutput(painter);
        return;
    }
    // The painter has to end first, because that completes the document on the printer.
    painter.end();
    finish_output();
}

// Runs the same layout twice: a dry run counts the pages, then the painting pass draws them with
// page_count already known. Both passes need the same font, column widths and starting state, or
// their page breaks would differ. Returns false if the columns cannot be made to fit.
bool COvxTablePrintout::renderTable(QPainter &painter, const QVector<double> &shares)
{
    const int n = shares.size();
    painter.setFont(body_font);
    const qreal configuredSize = body_font.pointSizeF();
    const int available = content_width - (n - 1) * ColumnGap;
    fontReduced = false;
    const QString cannotFormat = tr("Die Tabelle konnte nicht formatiert werden.\nBitte wählen Sie eine "
                                    "Schriftgröße kleiner als 6-Punktschrift.");
    QVector<int> minima(n);
    // Shrinks the font one point at a time until the minimum widths of all columns fit side by
    // side. Starting at 8 points it tries 8, 7 and 6; the next step would be 5, which is below the
    // limit and ends with the error message.
    while (true) {
        int sum = 0;
        for (int k = 0; k < n; ++k) {
            minima[k] = minimumColumnWidth(painter, k);
            sum += minima[k];
        }
        if (available >= sum)
            break;
        fontReduced = true;
        const qreal size = body_font.pointSizeF() - 1;
        if (size < SmallestFontSize) {
            ovx::critical(messageParent(), tr("Fehler"), cannotFormat, ovx::BoxButton::Ok);
            return false;
        }
        body_font.setPointSizeF(size);
        // minimumColumnWidth measures with the painter's font, so changing body_font alone would
        // leave the next round with the old widths.
        painter.setFont(body_font);
    }
    if (fontReduced)
        ovx::warning(messageParent(), tr("Warnung"),
                     tr("Die Tabelle konnte nicht formatiert werden.\n Die Schriftgröße wurde herabgesetzt."),
                     ovx::BoxButton::Ok);
    QVector<int> widths;
    if (!fitColumns(available, minima, shares, widths)) {
        ovx::critical(messageParent(), tr("Fehler"), cannotFormat, ovx::BoxButton::Ok);
        return false;
    }
    // columnWidths has four entries whatever the table has; unused ones are cleared so that no
    // width of an earlier table remains.
    for (int k = 0; k < 4; ++k)
        columnWidths[k] = k < n ? widths.at(k) : 0;
    // Measured only while no spacing is set, using the font the table ended up with. "Xy" has both
    // a tall letter and one with a descender.
    if (line_spacing == 0) {
        const QRect xy = single_line_text_rect(painter, QStringLiteral("Xy"));
        line_spacing = xy.height();
        half_spacing = int(line_spacing * 0.5);
        gap = xy.width();
        half_gap = int(gap * 0.5);
    }

    // Counting pass.
    drawing = false;
    page_count = 0;
    page_number = 0;
    int row = 0;
    // Number of paragraphs of the current row already placed, per column. It carries a row across
    // page breaks and is zero in all columns between rows.
    int lines[4] = {0, 0, 0, 0};
    QList<RowPhoto> pending;
    while (row < rows.size()) {
        ++page_count;
        layoutRows(painter, n, row, lines, true, pending);
    }
    // Kept apart from page_count, which grows by the annex pages below, because the painting loop
    // must stop after the table pages. Only the four-column table has photo annexes.
    const int tablePages = page_count;
    int annexPages = 0;
    if (n == 4) {
        annexPages += printImageAnnex(painter, COvxTexts::instance()->text(85), 1, true);
        annexPages += printImageAnnex(painter, COvxTexts::instance()->text(86), 2, true);
    }
    page_count += annexPages;
    // A list without rows and photos still shows its frame once.
    const bool frameOnly = page_count == 0;
    if (frameOnly)
        page_count = 1;

    // Painting pass.
    drawing = true;
    // The painting pass starts from the same state as the counting pass; a leftover position or
    // pending photo would shift the page breaks.
    row = 0;
    for (int &line : lines)
        line = 0;
    pending.clear();
    page_number = 0;
    while (page_number < tablePages && row < rows.size()) {
        ++page_number;
        draw_page_header(painter);
        const bool more = layoutRows(painter, n, row, lines, false, pending);
        draw_page_footer(painter);
        // A new page is started only when layoutRows reports something left, so no blank page
        // follows the last row.
        if (more)
            new_page(painter);
    }
    if (frameOnly) {
        page_number = 1;
        draw_page_header(painter);
        draw_page_footer(painter);
    }
    body_font.setPointSizeF(configuredSize);
    if (n == 4) {
        printImageAnnex(painter, COvxTexts::instance()->text(85), 1, false);
        printImageAnnex(painter, COvxTexts::instance()->text(86), 2, false);
    }
    return true;
}

// Lays out each text in a rectangle only as wide as the widest result so far; whatever still
// sticks out after wrapping becomes the new width. A column without text gets 1.
int COvxTablePrintout::minimumColumnWidth(QPainter &painter, int column)
{
    int m = 1;
    for (const Row &row : qAsConst(rows)) {
        const QString text = row.value(column);
        if (text.isEmpty())
            continue;
        m = qMax(m, text_rect(painter, QRect(0, 0, m, 0), text, CellFlags).width());
    }
    return m;
}

// The tallest wrapped cell sets the height, and a row of empty cells has height 0. Needs
// columnWidths and the painter's font to be final.
int COvxTablePrintout::rowHeight(QPainter &painter, int row, int columnCount)
{
    int h = 0;
    const Row &cells = rows.at(row);
    for (int k = 0; k < columnCount; ++k) {
        const QString text = cells.value(k);
        if (!text.isEmpty())
            h = qMax(h, text_rect(painter, QRect(0, 0, columnWidths[k], 0), text, CellFlags).height());
    }
    return h;
}

// Gives each column its share, but at least its minimum. Columns whose share is too small get the
// minimum, and the others divide the rest in proportion to their shares. With 400 available,
// minima 150, 50, 60 and shares 0.25, 0.5, 0.25, the first column's 100 is too small, so it gets
// 150; the other 250 is split 2:1 into 166 and 83. Rounding down can leave a few units unused.
bool COvxTablePrintout::fitColumns(int available, const QVector<int> &minima, const QVector<double> &shares,
                                   QVector<int> &widths)
{
    const int n = minima.size();
    widths = QVector<int>(n, 0);
    int sum = 0;
    for (int m : minima)
        sum += m;
    if (n == 0 || available < sum)
        return false;
    QVector<bool> isShort(n);
    QVector<int> share(n);
    int shortCount = 0;
    int shortMinima = 0;
    for (int k = 0; k < n; ++k) {
        share[k] = int(available * shares.value(k));
        isShort[k] = share[k] < minima[k];
        if (isShort[k]) {
            ++shortCount;
            shortMinima += minima[k];
        }
    }
    if (shortCount == 0) {
        widths = share;
        return true;
    }
    // Possible when the shares add up to less than 1: with 300 available, two minima of 100 and
    // shares of 0.25, each share is only 75.
    if (shortCount == n) {
        widths = minima;
        return true;
    }
    for (int k = 0; k < n; ++k) {
        if (isShort[k])
            widths[k] = minima[k];
    }
    // The last flexible column takes the whole remainder. That is at least its minimum, because
    // available covers the sum of all minima.
    if (n - shortCount == 1) {
        for (int k = 0; k < n; ++k) {
            if (!isShort[k])
                widths[k] = available - shortMinima;
        }
        return true;
    }
    QVector<int> restMinima;
    QVector<double> restShares;
    double shareSum = 0;
    for (int k = 0; k < n; ++k) {
        if (!isShort[k]) {
            restMinima << minima[k];
            restShares << shares.value(k);
            shareSum += shares.value(k);
        }
    }
    // Rescaled to add up to 1, since the next call applies them to the reduced width. If they add
    // up to 0, the columns share equally.
    for (double &s : restShares)
        s = shareSum > 0 ? s / shareSum : 1.0 / restShares.size();
    QVector<int> restWidths;
    // The smaller width can push further columns below their minimum, so the split is repeated for
    // the rest. Each call has at least one column fewer, so the recursion ends.
    if (!fitColumns(available - shortMinima, restMinima, restShares, restWidths))
        return false;
    // r counts only the flexible columns, matching the order in which they were collected above.
    for (int k = 0, r = 0; k < n; ++k) {
        if (!isShort[k])
            widths[k] = restWidths.at(r++);
    }
    return true;
}

// On failure the caller's array is left untouched; the variants for three and four columns behave
// the same.
bool COvxTablePrintout::fitColumns2(int available, int m0, int m1, double s0, double s1, int widths[2])
{
    QVector<int> w;
    if (!fitColumns(available, {m0, m1}, {s0, s1}, w))
        return false;
    std::copy(w.begin(), w.end(), widths);
    return true;
}

bool COvxTablePrintout::fitColumns3(int available, int m0, int m1, int m2, double s0, double s1, double s2,
                                    int widths[3])
{
    QVector<int> w;
    if (!fitColumns(available, {m0, m1, m2}, {s0, s1, s2}, w))
        return false;
    std::copy(w.begin(), w.end(), widths);
    return true;
}

bool COvxTablePrintout::fitColumns4(int available, int m0, int m1, int m2, int m3, double s0, double s1, double s2,
                                    double s3, int widths[4])
{
    QVector<int> w;
    if (!fitColumns(available, {m0, m1, m2, m3}, {s0, s1, s2, s3}, w))
        return false;
    std::copy(w.begin(), w.end(), widths);
    return true;
}

// With a left margin of 100 and widths 200 and 150, column 2 starts at 100 + 230 + 180 = 510.
int COvxTablePrintout::columnX(int column) const
{
    int x = left_margin;
    for (int k = 0; k < column; ++k)
        x += columnWidths[k] + ColumnGap;
    return x;
}

int COvxTablePrintout::paragraphHeight(QPainter &painter, const QString &paragraph, int width)
{
    // An empty paragraph still takes up a line, so blank lines within a cell are kept.
    if (paragraph.isEmpty())
        return line_spacing;
    return text_rect(painter, QRect(0, 0, width, 0), paragraph, CellFlags).height();
}

// Splits a cell into the units that layoutRows places whole. The entries of lines index this list,
// so font and width must stay the same while a row runs over several pages.
QStringList COvxTablePrintout::paragraphs(QPainter &painter, const QString &text, int width)
{
    QStringList result;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty() || paragraphHeight(painter, paragraph, width) <= body_height) {
            result << paragraph;
            continue;
        }
        // Taller than a whole page body: its wrapped lines become paragraphs of their own.
        QTextLayout layout(paragraph, painter.font(), painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(qMax(1, width));
            const QString piece = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            // A blank piece becomes a space, so its height is measured as text instead of being
            // taken from line_spacing.
            result << (piece.isEmpty() ? QStringLiteral(" ") : piece);
        }
        layout.endLayout();
    }
    return result;
}

// The outputs are not written when photos are switched off or the columns are unset, so callers
// initialise them to 0. Text that is not a number converts to 0 and counts as no photos.
bool COvxTablePrintout::rowHasPhotos(const Row &row, int *rowId, int *photoCount) const
{
    if (!printRowImages || idCol <= 0 || photoCountCol <= 0)
        return false;
    *rowId = row.value(idCol).toInt();
    *photoCount = row.value(photoCountCol).toInt();
    return *rowId > 0 && *photoCount > 0;
}

// Fills one page and returns true if anything is left for the next. The position lives in row,
// lines and pending, which the caller passes back unchanged. With dryRun the same decisions are
// made without drawing the text or the separator lines.
bool COvxTablePrintout::layoutRows(QPainter &painter, int n, int &row, int lines[4], bool dryRun,
                                   QList<RowPhoto> &pending)
{
    painter.setFont(body_font);
    int y = content_top;
    int used = 0;
    const int bodyHeight = body_height;
    // Photos left over from the previous page come first. Their row's text is already placed and
    // row still points to it, so it moves on only once no photo is pending.
    if (printRowImages && !pending.isEmpty() && idCol > 0 && photoCountCol > 0 && row < rows.size()) {
        int rowId = 0;
        int count = 0;
        rowHasPhotos(rows.at(row), &rowId, &count);
        placeRowPhotos(painter, rows.at(row), rowId, count, used, dryRun, pending, true);
        painter.setFont(body_font);
        if (!pending.isEmpty())
            return true;
        y = content_top + used;
        ++row;
    }
    while (row < rows.size() && used < bodyHeight) {
        const Row &cells = rows.at(row);
        // Nothing stands on this page yet: whatever comes is placed, so every page makes progress.
        const bool fresh = used == 0;
        const int h = rowHeight(painter, row, n);
        int rowId = 0;
        int count = 0;
        const bool photos = rowHasPhotos(cells, &rowId, &count);
        bool atStart = true;
        for (int k = 0; k < n; ++k)
            atStart = atStart && lines[k] == 0;
        // An unstarted row that fits is placed whole. Only its own height counts: with a body of
        // 1000 and 900 used, a row of 100 still fits, although the spacing after it runs past the
        // end.
        if (atStart && used + h <= bodyHeight) {
            // On a page already in use, a row whose photo strip would not fit below its text moves
            // to the next page as a whole.
            if (photos && !fresh && !photoStripFits(painter, cells, rowId, count, used + h + line_spacing, pending))
                return true;
            if (!dryRun) {
                for (int k = 0; k < n; ++k) {
                    const QString text = cells.value(k);
                    if (text.isEmpty())
                        continue;
                    const QRect r = text_rect(painter, QRect(0, 0, columnWidths[k], 0), text, CellFlags);
                    draw_cell_text(painter, QRect(columnX(k), y, columnWidths[k], r.height()), text, CellFlags);
                }
            }
            y += h + line_spacing;
            used += h + line_spacing;
        } else {
            if (photos && !fresh) {
                // The check gets a copy of the positions, so trying out the row does not move the
                // real ones.
                QVector<int> indices(4);
                for (int k = 0; k < 4; ++k)
                    indices[k] = lines[k];
                if (!rowFitsWithPhotos(painter, cells, n, y, used, indices, pending))
                    return true;
            }
            QList<QStringList> parts;
            for (int k = 0; k < n; ++k)
                parts << paragraphs(painter, cells.value(k), columnWidths[k]);
            // On a page already in use, the row waits if the next paragraph of any column does not
            // fit, so that its columns continue side by side. With a body of 1000 and 950 used, a
            // paragraph of 80 sends the whole row on.
            if (!fresh) {
                for (int k = 0; k < n; ++k) {
                    if (lines[k] < parts.at(k).size()
                        && used + paragraphHeight(painter, parts.at(k).at(lines[k]), columnWidths[k]) > bodyHeight)
                        return true;
                }
            }
            int maxY = y;
            int maxUsed = used;
            bool left = false;
            // Every column starts at the same height and fills downwards on its own; the deepest
            // one decides where the page continues. Twelve paragraphs of 100 on an empty body of
            // 1000 place ten and leave lines at 10, and the next page takes the other two.
            for (int k = 0; k < n; ++k) {
                int cy = y;
                int cu = used;
                bool placed = false;
                const QStringList &list = parts.at(k);
                while (lines[k] < list.size() && cu < bodyHeight) {
                    const QString &paragraph = list.at(lines[k]);
                    const int ph = paragraphHeight(painter, paragraph, columnWidths[k]);
                    // The first paragraph of a column on an empty page is placed even if it is too
                    // tall; otherwise the row would be put off again on each page and the counting
                    // loop would not end.
                    if (cu + ph > bodyHeight && !(fresh && !placed))
                        break;
                    if (!dryRun && !paragraph.isEmpty())
                        draw_cell_text(painter, QRect(columnX(k), cy, columnWidths[k], ph), paragraph, CellFlags);
                    cy += ph;
                    cu += ph;
                    ++lines[k];
                    placed = true;
                }
                maxY = qMax(maxY, cy);
                maxUsed = qMax(maxUsed, cu);
                left = left || lines[k] < list.size();
            }
            y = maxY;
            used = maxUsed;
            if (left)
                return true;
            for (int k = 0; k < 4; ++k)
                lines[k] = 0;
            y += line_spacing;
            used += line_spacing;
        }
        if (photos) {
            placeRowPhotos(painter, cells, rowId, count, used, dryRun, pending);
            painter.setFont(body_font);
            // y is derived again from used, which placeRowPhotos works with. If photos remain, row
            // is not advanced, so the next call finds the row they belong to.
            y = content_top + used;
            if (!pending.isEmpty())
                return true;
        }
        if (!dryRun) {
            clip_to_page(painter);
            painter.drawLine(left_margin, y, left_margin + content_width - 1, y);
        }
        // The space around the separator line is counted in the dry run as well, which keeps the
        // page breaks of both passes equal.
        y += line_spacing;
        used += line_spacing;
        ++row;
    }
    return row < rows.size();
}

QString COvxTablePrintout::formatTime(const QString &time)
{
    return format_time(time);
}
