/*
 * Lays out and draws the fixed bands of a printed page: headline texts, logos and title above the
 * body, footer texts and the page line below it. Margins, fonts, texts, logos and
 * logo_print_height must be in place before layout_frame, which derives the band heights and body
 * limits and stores them in the fields. The drawing methods compute their positions from those
 * fields, so they depend on that call and on the same margins. They set the painter's font and
 * leave it set, while the measuring steps of the layout restore the painter.
 */
#include "ovxpageframe.h"

#include "ovxdates.h"
#include "ovxpicture.h"
#include "ovxprintsupport.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

// Saves and restores the painter around the measurement, so the caller's font survives.
int OvxPageFrame::line_height(QPainter &painter, const QFont &font)
{
    painter.save();
    painter.setFont(font);
    const int height = ovx::lineHeight(painter);
    painter.restore();
    return height;
}

void OvxPageFrame::layout_frame(QPainter &painter, const QSize &page, int resolution)
{
    // Kept for the footer drawing, which counts upwards from the lower edge of the page.
    frame_height = page.height();
    // Comes before the headline layout and the logo scaling, which both divide or fill this width.
    content_width = page.width() - right_margin - left_margin;
    header_text_height = layout_headline_cells(painter);
    const int headerLine = line_height(painter, header_font);
    // When logos stand below the headlines, the gap of three quarters of a header line is added to
    // the text height. Texts 80 high with a line of 40 give 110, and draw_logo starts its logos at
    // that distance below the top margin.
    if (header_text_height > 0 && (!logo1.isNull() || !logo2.isNull()) && logos_under_header)
        header_text_height = int(header_text_height + 0.75 * headerLine);
    // The scaled picture replaces the loaded one, because the band height here and the box in
    // draw_logo are both taken from its size.
    if (!logo1.isNull())
        logo1 = scale_image(content_width, logo_print_height, logo1);
    if (!logo2.isNull())
        logo2 = scale_image(content_width, logo_print_height, logo2);
    logo_height = qMax(logo1.isNull() ? 0 : logo1.height(), logo2.isNull() ? 0 : logo2.height());
    // With the logos on top the same gap goes into the logo height instead, so the headline texts
    // start clear of them. Just one of the two gaps applies, and neither without both a text and a
    // logo.
    if (header_text_height > 0 && logo_height > 0 && !logos_under_header)
        logo_height = int(logo_height + 0.75 * headerLine);
    // A title takes two lines of its font, one as the gap above it and one for the text; an empty
    // title takes no room.
    title_height = title_gap = title.isEmpty() ? 0 : line_height(painter, headings_font);
    footer_text_height = line_height(painter, footer_font);
    page_line_height = line_height(painter, small_footer_font);
    // A quarter of an inch separates the header from the body. At 600 dpi, a header of 110, no
    // logo and a title line of 50 give 150 + 50 + 110 + 0 + 50 = 360.
    const int headerBlock = int(resolution * 0.25 + title_height + header_text_height + logo_height + title_gap);
    const int footerBlock = int(resolution * 0.025 + page_line_height + footer_text_height);
    // With top and bottom margins of 100, a page height of 7000, a header block of 360 and a
    // footer block of 85, content_top is 459, body_height 6355 and page_bottom 6813. page_bottom
    // is the last row of the body, not the first row after it.
    content_top = top_margin + headerBlock - 1;
    body_height = page.height() - top_margin - bottom_margin - headerBlock - footerBlock;
    page_bottom = content_top + body_height - 1;
}

// The centre text is measured first, in at most a third of the width, and the side texts share
// what it leaves. With a width of 1000, a gap of 40 and a centre text 200 wide, each side gets
// (1000 - 40 - 200) / 2 = 380; without a centre text it gets 480. The result is the height of the
// tallest cell; an empty cell is not measured and counts with the height it holds.
int OvxPageFrame::layout_headline_cells(QPainter &painter)
{
    painter.save();
    painter.setFont(header_font);
    const int gap = 2 * single_line_text_rect(painter, QStringLiteral("Xy")).width();
    const int third = (content_width - gap) / 3;
    OvxHeadlineCell &left = headline_cells[0];
    OvxHeadlineCell &centre = headline_cells[1];
    OvxHeadlineCell &right = headline_cells[2];
    // Each cell is laid out in its room; a word wider than the room wraps anywhere.
    auto measure = [&](OvxHeadlineCell &cell, int room) {
        // A room of zero or less still gives a layout width of 1, which drawing reuses to get the
        // same line breaks.
        cell.layoutWidth = qMax(1, room);
        cell.flags = WrappedCellFlags;
        const QRect r = ovx::fittedTextBounds(painter, cell.layoutWidth, cell.text, cell.flags);
        // The bounds can exceed the room; limiting them keeps the x of the centre and right cells
        // inside the content.
        cell.width = qMin(r.width(), cell.layoutWidth);
        cell.height = r.height();
    };
    int centreWidth = 0;
    if (!centre.text.isEmpty()) {
        measure(centre, third);
        centre.x = left_margin + ((content_width - centre.width) >> 1);
        centreWidth = centre.width;
    }
    const int side = (content_width - gap - centreWidth) / 2;
    if (!left.text.isEmpty()) {
        measure(left, side);
        left.x = left_margin;
    }
    if (!right.text.isEmpty()) {
        measure(right, side);
        right.x = left_margin + content_width - right.width;
    }
    painter.restore();
    return qMax(left.height, qMax(centre.height, right.height));
}

void OvxPageFrame::draw_headline_cells(QPainter &painter)
{
    // With the logos on top, logo_height already includes the gap that layout_frame added.
    draw_headline_cells(painter, logos_under_header ? top_margin : top_margin + logo_height);
}

void OvxPageFrame::draw_headline_cells(QPainter &painter, int y)
{
    painter.setFont(header_font);
    for (const OvxHeadlineCell &cell : headline_cells) {
        if (cell.text.isEmpty())
            continue;
        // Laid out as measured; the box starts where the cell stands (a right cell's lines are
        // left-aligned from its x).
        const QRect measured(0, 0, cell.width, cell.height);
        draw_measured_text(painter, QPoint(cell.x, y), cell.layoutWidth, measured, cell.text, cell.flags);
    }
}

// Alignment 1 is left, 2 centred and 3 right; other values depend on other_alignment_left. The
// logo must already be scaled by layout_frame, since it is drawn at its own size.
void OvxPageFrame::draw_logo(QPainter &painter, const QImage &logo, int align)
{
    if (logo.isNull())
        return;
    const int y = logos_under_header ? top_margin + header_text_height : top_margin;
    int x = 0;
    switch (align) {
    case 2:
        x = left_margin + ((content_width - logo.width()) >> 1);
        break;
    case 3:
        x = left_margin + content_width - logo.width();
        break;
    case 1:
        x = left_margin;
        break;
    default:
        if (!other_alignment_left)
            return;
        x = left_margin;
        break;
    }
    // Drawn wherever x falls; with no left margin a left logo stands at x 0.
    const QRect box(x, y, logo.width(), logo.height());
    // Replaces the clip the painter had, and leaves this one in force on return.
    painter.setClipRect(box, Qt::ReplaceClip);
    painter.drawImage(box, logo);
}

void OvxPageFrame::draw_title(QPainter &painter)
{
    if (title.isEmpty() || title_height < 1)
        return;
    painter.setFont(headings_font);
    // Continues the numbers of layout_frame: margin 100, header 110, no logo and gap 50 put the
    // title at 260. It ends at 310, a quarter of an inch above the body.
    const int y = top_margin + header_text_height + logo_height + title_gap;
    const QRect box(left_margin, y, single_line_text_rect(painter, title).width(), title_height);
    draw_single_line_text(painter, box, title);
}

// The centre text keeps its full width and the side texts are cut before they reach it. With a
// width of 1000, a centre text of 200 and "XX" 30 wide, half is 400 and room 370, so a left text
// 500 wide is cut to 370.
void OvxPageFrame::draw_footer_texts(QPainter &painter)
{
    painter.setFont(footer_font);
    int widths[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!footer_texts[i].isEmpty())
            widths[i] = single_line_text_rect(painter, footer_texts[i]).width();
    }
    const int xx = single_line_text_rect(painter, QStringLiteral("XX")).width();
    const int half = (content_width - widths[1]) >> 1;
    const int room = half - xx;
    // The footer texts stand directly above the page line, which occupies the last row over the
    // bottom margin.
    const int y = frame_height - bottom_margin - page_line_height - footer_text_height;
    if (!footer_texts[0].isEmpty())
        draw_single_line_text(painter, QRect(left_margin, y, qMin(widths[0], room), footer_text_height),
                              footer_texts[0]);
    if (!footer_texts[1].isEmpty())
        draw_single_line_text(painter, QRect(left_margin + half, y, widths[1], footer_text_height), footer_texts[1]);
    if (!footer_texts[2].isEmpty()) {
        const int width = qMin(widths[2], room);
        draw_single_line_text(painter, QRect(left_margin + content_width - width, y, width, footer_text_height),
                              footer_texts[2]);
    }
}

// Takes the counters as they stand at the call, so both must be set before the text of a page is
// made.
QString OvxPageFrame::with_page_numbers(QString pattern) const
{
    pattern.replace(QStringLiteral("${page.cur}"), QString::number(page_number));
    pattern.replace(QStringLiteral("${page.count}"), QString::number(page_count));
    return pattern;
}

void OvxPageFrame::draw_page_line_texts(QPainter &painter, const QString &left, const QString &centre,
                                        const QString &right)
{
    painter.setFont(small_footer_font);
    const int centreWidth = single_line_text_rect(painter, centre).width();
    const int leftWidth = single_line_text_rect(painter, left).width();
    const int rightWidth = single_line_text_rect(painter, right).width();
    const int xx = single_line_text_rect(painter, QStringLiteral("XX")).width();
    const int half = (content_width - centreWidth) >> 1;
    const int centreX = left_margin + half;
    const int room = half - xx;
    const int y = frame_height - bottom_margin - page_line_height;
    if (!left.isEmpty())
        draw_single_line_text(painter, QRect(left_margin, y, qMin(leftWidth, room), page_line_height), left);
    if (!centre.isEmpty())
        draw_single_line_text(painter, QRect(centreX, y, centreWidth, page_line_height), centre);
    if (!right.isEmpty()) {
        // Counts from the centre text to the right. With the left margin 0, a width of 1000, a
        // centre text of 200 and "XX" 30 wide, a right text of 100 starts at 400 + 200 + 30 + 270
        // = 900. One wider than the room of 370 starts at 630 and is cut at the right margin.
        const int x = centreX + centreWidth + xx + qMax(room - rightWidth, 0);
        draw_single_line_text(painter, QRect(x, y, qMin(rightWidth, room), page_line_height), right);
    }
}

void OvxPageFrame::take_frame_row(const QSqlRecord &row, int *logo1Id, int *logo2Id)
{
    *logo1Id = row.value(QStringLiteral("logo_image_id")).toInt();
    *logo2Id = row.value(QStringLiteral("logo2_image_id")).toInt();
    logo1_align = row.value(QStringLiteral("logo_align")).toInt();
    logo2_align = row.value(QStringLiteral("logo2_align")).toInt();
    const char *headlines[3] = {"headline_left", "headline_center", "headline_right"};
    const char *footers[3] = {"footer_left", "footer_center", "footer_right"};
    for (int i = 0; i < 3; ++i) {
        // Resets the measurements along with the text, because layout_headline_cells includes the
        // height of empty cells in its maximum.
        headline_cells[i] = OvxHeadlineCell();
        headline_cells[i].text = row.value(QLatin1String(headlines[i])).toString();
        footer_texts[i] = row.value(QLatin1String(footers[i])).toString();
    }
}

void OvxPageFrame::separate_logo_alignments()
{
    // Alignment 0 names no place and is left alone. For equal values 1 becomes 2, 2 becomes 3 and
    // 3 becomes 3 % 3 + 1 = 1.
    if (logo2_align != 0 && logo2_align == logo1_align)
        logo2_align = logo2_align % 3 + 1;
}

QSqlError OvxPageFrame::read_image(const QSqlDatabase &db, int imageId, QImage &target)
{
    // Cleared first, so a failed statement, a missing row or empty bytes all leave a null picture
    // instead of the previous one.
    target = QImage();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT image FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), imageId);
    if (query.exec() && query.next()) {
        // A logo that cannot be read is left out of the page.
        const QByteArray bytes = query.value(QStringLiteral("image")).toByteArray();
        if (!bytes.isEmpty())
            target = OvxPicture::readStored(bytes, OvxPicture::MostStoredEdge);
    }
    return query.lastError();
}

void OvxPageFrame::draw_cell_text(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    ovx::drawClippedText(painter, rect, text, flags);
}

void OvxPageFrame::draw_single_line_text(QPainter &painter, const QRect &rect, const QString &text)
{
    ovx::drawClippedText(painter, rect, text, SingleLineFlags);
}

void OvxPageFrame::draw_measured_text(QPainter &painter, const QPoint &at, int width, const QRect &measured,
                                      const QString &text, int flags)
{
    // The width must be the one used for measuring, or the lines would break elsewhere. The
    // measured box is relative to an origin of 0, so a box with top -3 drawn at y 100 moves down
    // by 103 and starts at 100.
    const QRect layout(at.x(), at.y(), qMax(1, width), measured.height());
    ovx::drawMeasuredText(painter, layout, measured.translated(at.x(), at.y() - measured.top()), text, flags);
}

QRect OvxPageFrame::text_rect(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    return painter.boundingRect(rect, flags, text);
}

QRect OvxPageFrame::single_line_text_rect(QPainter &painter, const QString &text)
{
    return ovx::singleLineBounds(painter, text);
}

QString OvxPageFrame::join_caption_lines(const QStringList &parts)
{
    return parts.join(QLatin1Char('\n')).trimmed();
}

// With a colon, the parts A, B, C, D, E give "A: B", then "$C", then "D, E" on three lines.
// Without C the marker stands before D. If A and B are both empty, trimming removes the leading
// line break and the text starts with the marker.
QString OvxPageFrame::compose_caption(const QStringList &parts, bool colonAfterTitle)
{
    if (parts.size() < 5)
        return join_caption_lines(parts);
    const QString &p1 = parts.at(0);
    const QString &p2 = parts.at(1);
    const QString &p3 = parts.at(2);
    const QString &p4 = parts.at(3);
    const QString &p5 = parts.at(4);
    QString text = p1;
    if (!p2.isEmpty() && !p1.isEmpty()) {
        if (colonAfterTitle)
            text += QLatin1Char(':');
        text += QLatin1Char(' ');
    }
    text += p2 + QLatin1Char('\n') + QLatin1Char('$');
    if (!p3.isEmpty())
        text += p3 + QLatin1Char('\n');
    text += p4;
    if (!p5.isEmpty())
        text += QStringLiteral(", ") + p5;
    return text.trimmed();
}

QImage OvxPageFrame::crop_image(const QImage &image)
{
    // The limit lies just above 4/3, so pictures that are 3:4 apart from rounding stay whole. The
    // null test comes first and keeps the division from a width of 0.
    if (image.isNull() || image.width() > image.height() || double(image.height()) / image.width() <= 1.34)
        return image;
    const int target = int(image.width() / 3.0 * 4);
    if (target > image.height())
        return image;
    // A picture of 1000 by 1500 is cut to a height of 1333, starting at row 83.
    return image.copy(0, (image.height() - target) / 2, image.width(), target);
}

QImage OvxPageFrame::scale_image(int width, int height, const QImage &image)
{
    return ovx::scaledToFit(image, width, height);
}

QString OvxPageFrame::format_date(const QDate &date)
{
    return ovx::shortDateText(date);
}

QString OvxPageFrame::format_date_with_weekday(const QString &isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid())
        return QString();
    // The weekday is named in the language of the default QLocale, whereas the date part follows
    // ovx::shortDateText.
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") + format_date(date);
}
