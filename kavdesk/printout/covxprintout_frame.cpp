// The page frame of kavdesk's printouts: laid out once per output on the page of the output
// mode; the page line with the texts of COvxTexts.
#include "covxprintout.h"

#include "covxtexts.h"

#include <QPainter>
#include <QPrinter>

void COvxPrintout::layout_page_frame(QPainter &painter)
{
    layout_frame(painter, page_size(), printer ? printer->resolution() : 150);
}

void COvxPrintout::draw_page_header(QPainter &painter)
{
    draw_headline_cells(painter);
    draw_logo(painter, logo1, logo1_align);
    draw_logo(painter, logo2, logo2_align);
    draw_title(painter);
}

void COvxPrintout::draw_page_footer(QPainter &painter)
{
    draw_footer_texts(painter);
    draw_page_line(painter);
}

QString COvxPrintout::page_line_text() const
{
    return with_page_numbers(COvxTexts::instance()->text(40));
}

void COvxPrintout::draw_page_line(QPainter &painter)
{
    COvxTexts *texts = COvxTexts::instance();
    draw_page_line_texts(painter, texts->text(38), page_line_text(), signature_line ? texts->text(45) : QString());
}
