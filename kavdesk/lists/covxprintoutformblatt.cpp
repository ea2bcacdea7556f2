/*
 * Lays out a fixed run of captioned writing boxes over as many pages as they need. The constructor
 * loads the captions and labels once; print opens the output and hands the painter to render.
 * render measures first, then counts the pages, then draws, because the head of the first page
 * already names the total. countPages and drawPageSections apply the same fitting test and must
 * change together, or the printed total no longer matches the pages.
 */
#include "covxprintoutformblatt.h"

#include "covxtexts.h"

#include <QPainter>
#include <QPrinter>

namespace {
constexpr int HalfGap = 150;
// Text numbers in printing order, one box per number. The size is fixed at 21, so dropping a
// number without lowering it would leave a trailing 0 and print text 0 a second time.
const int CaptionTexts[21] = {0, 6, 7, 9, 24, 13, 15, 11, 12, 21, 18, 23, 20, 49, 22, 48, 47, 25, 30, 32, 59};
} // namespace

COvxPrintoutFormblatt::COvxPrintoutFormblatt(QObject *parent, const QSqlDatabase &db)
    : COvxPrintout(parent, db, QString())
{
    COvxTexts *texts = COvxTexts::instance();
    reportNumberLabel = texts->text(42);
    pageLabel = texts->text(40);
    dateLabel = texts->text(44);
    for (int n : CaptionTexts)
        captions << texts->text(n);
}

void COvxPrintoutFormblatt::print(ovx::PrintOutput output)
{
    if (!begin_output(output, QString(), true))
        return;
    QPainter painter(printer);
    prepareListPage(painter);
    render(painter);
    painter.end();
    finish_output();
}

void COvxPrintoutFormblatt::render(QPainter &painter)
{
    lineWidth = (content_width - HalfGap) >> 1;
    leftLineX = left_margin;
    rightLineX = left_margin + HalfGap + lineWidth;
    painter.save();
    painter.setFont(headings_font);
    const QRect xy = single_line_text_rect(painter, QStringLiteral("Xy"));
    painter.restore();
    // QRect's bottom minus top is one less than its height: a text 40 high gives 39 * 2 + 2 = 80,
    // two full text heights.
    captionHeight = (xy.bottom() - xy.top()) * 2 + 2;
    measureLines(painter);
    page_count = countPages();
    page_number = 0;
    int index = 0;
    while (page_count > 0) {
        ++page_number;
        draw_page_header(painter);
        const bool more = drawPageSections(painter, index);
        draw_page_footer(painter);
        // A page too short for any box shows its head only; the run ends at the counted pages.
        if (page_number >= page_count)
            break;
        if (more)
            new_page(painter);
        else
            break;
    }
}

void COvxPrintoutFormblatt::measureLines(QPainter &painter)
{
    painter.save();
    painter.setFont(body_font);
    lineHeight = single_line_text_rect(painter, QStringLiteral("Xy")).height();
    painter.restore();
    // Four rules 1.5 lines apart plus one spare line make seven line heights, 280 for a line of
    // 40.
    boxHeight = int(4 * lineHeight * 1.5 + lineHeight);
}

int COvxPrintoutFormblatt::countPages() const
{
    int pages = 1;
    int used = captionHeight;
    for (int i = 0; i < captions.size(); ++i) {
        // With a body of 1000, a head of 80, lines of 40 and boxes of 280, the used height before
        // a box is 80, 400 and 720; the third box ends exactly at 1000 and still fits, so 21
        // captions take 7 pages.
        if (used + boxHeight > body_height) {
            ++pages;
            used = captionHeight + lineHeight + boxHeight;
        } else {
            used += lineHeight + boxHeight;
        }
    }
    return pages;
}

bool COvxPrintoutFormblatt::drawPageSections(QPainter &painter, int &index)
{
    drawFormHead(painter);
    int used = captionHeight;
    int y = content_top + captionHeight;
    while (index < captions.size() && used < body_height && used + boxHeight <= body_height) {
        drawSectionBox(painter, left_margin, y, index);
        ++index;
        y += lineHeight + boxHeight;
        used += lineHeight + boxHeight;
    }
    return index < captions.size();
}

void COvxPrintoutFormblatt::drawFormHead(QPainter &painter)
{
    painter.save();
    painter.setFont(headings_font);
    QRect number = single_line_text_rect(painter, reportNumberLabel);
    number.moveTo(left_margin, content_top);
    draw_single_line_text(painter, number, reportNumberLabel);
    const int h = number.height();
    painter.setFont(body_font);
    // Works on a copy, so the placeholders survive in pageLabel for the next page.
    QString pageText = pageLabel;
    pageText.replace(QStringLiteral("${page.cur}"), QString::number(page_number));
    pageText.replace(QStringLiteral("${page.count}"), QString::number(page_count));
    QRect pageBox = single_line_text_rect(painter, pageText);
    pageBox.moveBottomRight(QPoint(left_margin + lineWidth - 1, content_top + h - 1));
    draw_single_line_text(painter, pageBox, pageText);
    QRect dateBox = single_line_text_rect(painter, dateLabel);
    dateBox.moveTopLeft(QPoint(rightLineX, pageBox.top()));
    draw_single_line_text(painter, dateBox, dateLabel);
    painter.restore();
}

void COvxPrintoutFormblatt::drawSectionBox(QPainter &painter, int x, int y, int captionIndex)
{
    painter.save();
    painter.setFont(body_font);
    const QString caption = captions.value(captionIndex);
    QRect box = single_line_text_rect(painter, caption);
    box.moveTo(x, y);
    draw_single_line_text(painter, box, caption);
    const int t = box.height();
    clip_to_page(painter);
    QPen pen(QColor(100, 100, 100, 255));
    pen.setWidth(1);
    painter.setPen(pen);
    int ly = box.bottom() + 1;
    for (int i = 0; i < 4; ++i) {
        // For a caption 40 high the rules lie 60, 120, 180 and 240 below it, within the step
        // drawPageSections takes to the next box.
        ly = int(ly + 1.5 * t);
        painter.drawLine(leftLineX, ly, leftLineX + lineWidth, ly);
        painter.drawLine(rightLineX, ly, rightLineX + lineWidth, ly);
    }
    painter.restore();
}
