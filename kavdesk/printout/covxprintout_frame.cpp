// The page frame: headline cells, logos and title at the top, footer texts and the page line
// at the bottom, laid out once per output.
#include "covxprintout.h"

#include "covxtexts.h"
#include "ovxprintsupport.h"

#include <QPainter>
#include <QPrinter>

int COvxPrintout::line_height(QPainter &painter, const QFont &font)
{
    painter.save();
    painter.setFont(font);
    const int height = ovx::lineHeight(painter);
    painter.restore();
    return height;
}

void COvxPrintout::layout_page_frame(QPainter &painter)
{
    const QSize page = page_size();
    content_width = page.width() - right_margin - left_margin;
    header_text_height = layout_headline_cells(painter);
    const int headerLine = line_height(painter, header_font);
    if (header_text_height > 0 && (!logo1.isNull() || !logo2.isNull()) && logos_under_header)
        header_text_height = int(header_text_height + 0.75 * headerLine);
    if (!logo1.isNull())
        logo1 = scale_image(content_width, logo_print_height, logo1);
    if (!logo2.isNull())
        logo2 = scale_image(content_width, logo_print_height, logo2);
    logo_height = qMax(logo1.isNull() ? 0 : logo1.height(), logo2.isNull() ? 0 : logo2.height());
    if (header_text_height > 0 && logo_height > 0 && !logos_under_header)
        logo_height = int(logo_height + 0.75 * headerLine);
    title_height = title_gap = title.isEmpty() ? 0 : line_height(painter, headings_font);
    footer_text_height = line_height(painter, footer_font);
    page_line_height = line_height(painter, small_footer_font);
    const int resolution = printer ? printer->resolution() : 150;
    const int headerBlock = int(resolution * 0.25 + title_height + header_text_height + logo_height + title_gap);
    const int footerBlock = int(resolution * 0.025 + page_line_height + footer_text_height);
    content_top = top_margin + headerBlock - 1;
    body_height = page.height() - top_margin - bottom_margin - headerBlock - footerBlock;
    page_bottom = content_top + body_height - 1;
}

int COvxPrintout::layout_headline_cells(QPainter &painter)
{
    painter.save();
    painter.setFont(header_font);
    const int gap = 2 * single_line_text_rect(painter, QStringLiteral("Xy")).width();
    const int third = (content_width - gap) / 3;
    COvxHeadlineCell &left = headline_cells[0];
    COvxHeadlineCell &centre = headline_cells[1];
    COvxHeadlineCell &right = headline_cells[2];
    int centreWidth = 0;
    if (!centre.text.isEmpty()) {
        const QRect r = text_rect(painter, QRect(0, 0, third, 0), centre.text, WrappedCellFlags);
        centre.width = qMin(r.width(), third);
        centre.height = r.height();
        centre.x = left_margin + ((content_width - centre.width) >> 1);
        centreWidth = centre.width;
    }
    const int side = (content_width - gap - centreWidth) / 2;
    if (!left.text.isEmpty()) {
        const QRect r = text_rect(painter, QRect(0, 0, side, 0), left.text, WrappedCellFlags);
        left.width = r.width();
        left.height = r.height();
        left.x = left_margin;
    }
    if (!right.text.isEmpty()) {
        const QRect r = text_rect(painter, QRect(0, 0, side, 0), right.text, WrappedCellFlags);
        right.width = r.width();
        right.height = r.height();
        right.x = left_margin + content_width - right.width;
    }
    painter.restore();
    return qMax(left.height, qMax(centre.height, right.height));
}

void COvxPrintout::draw_page_header(QPainter &painter)
{
    draw_headline_cells(painter);
    draw_logo(painter, logo1, logo1_align);
    draw_logo(painter, logo2, logo2_align);
    draw_title(painter);
}

void COvxPrintout::draw_headline_cells(QPainter &painter)
{
    painter.setFont(header_font);
    const int y = logos_under_header ? top_margin : top_margin + logo_height;
    for (const COvxHeadlineCell &cell : headline_cells) {
        if (!cell.text.isEmpty())
            draw_cell_text(painter, QRect(cell.x, y, cell.width, cell.height), cell.text, WrappedCellFlags);
    }
}

void COvxPrintout::draw_logo(QPainter &painter, const QImage &logo, int align)
{
    if (logo.isNull())
        return;
    const int y = logos_under_header ? top_margin + header_text_height : top_margin;
    int x = 0;
    switch (align) {
    case 1:
        x = left_margin;
        break;
    case 2:
        x = left_margin + ((content_width - logo.width()) >> 1);
        break;
    case 3:
        x = left_margin + content_width - logo.width();
        break;
    default:
        return;
    }
    // Drawn wherever x falls; with no left margin a left logo stands at x 0.
    const QRect box(x, y, logo.width(), logo.height());
    painter.setClipRect(box, Qt::ReplaceClip);
    painter.drawImage(box, logo);
}

void COvxPrintout::draw_title(QPainter &painter)
{
    if (title.isEmpty() || title_height < 1)
        return;
    painter.setFont(headings_font);
    const int y = top_margin + header_text_height + logo_height + title_gap;
    const QRect box(left_margin, y, single_line_text_rect(painter, title).width(), title_height);
    draw_single_line_text(painter, box, title);
}

void COvxPrintout::draw_page_footer(QPainter &painter)
{
    draw_footer_texts(painter);
    draw_page_line(painter);
}

void COvxPrintout::draw_footer_texts(QPainter &painter)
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
    const int y = page_size().height() - bottom_margin - page_line_height - footer_text_height;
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

QString COvxPrintout::page_line_text() const
{
    QString text = COvxTexts::instance()->text(40);
    text.replace(QStringLiteral("${page.cur}"), QString::number(page_number));
    text.replace(QStringLiteral("${page.count}"), QString::number(page_count));
    return text;
}

void COvxPrintout::draw_page_line(QPainter &painter)
{
    painter.setFont(small_footer_font);
    const QString centre = page_line_text();
    const QString left = COvxTexts::instance()->text(38);
    const QString right = COvxTexts::instance()->text(45);
    const int centreWidth = single_line_text_rect(painter, centre).width();
    const int leftWidth = single_line_text_rect(painter, left).width();
    const int rightWidth = single_line_text_rect(painter, right).width();
    const int xx = single_line_text_rect(painter, QStringLiteral("XX")).width();
    const int half = (content_width - centreWidth) >> 1;
    const int centreX = left_margin + half;
    const int room = half - xx;
    const int y = page_size().height() - bottom_margin - page_line_height;
    if (!left.isEmpty())
        draw_single_line_text(painter, QRect(left_margin, y, qMin(leftWidth, room), page_line_height), left);
    if (!centre.isEmpty())
        draw_single_line_text(painter, QRect(centreX, y, centreWidth, page_line_height), centre);
    if (signature_line && !right.isEmpty()) {
        const int x = centreX + centreWidth + xx + qMax(room - rightWidth, 0);
        draw_single_line_text(painter, QRect(x, y, qMin(rightWidth, room), page_line_height), right);
    }
}
