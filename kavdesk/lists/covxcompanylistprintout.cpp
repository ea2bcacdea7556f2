/*
 * Prints the company list as address blocks of equal planned height. print opens the output,
 * render reads the records and counts the pages, printBlocks fits the three columns and splits the
 * records into pages, and drawPage draws the blocks of one page. They share records, blockHeight
 * and the column widths, so the order matters: computeBlockHeight has to run before blocksPerPage,
 * and the widths have to be set before drawPage.
 */
#include "covxcompanylistprintout.h"

#include "kavcompanysort.h"
#include "kavhelpers.h"
#include "ovxerrorboxes.h"

#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Space between two neighbouring columns; three columns need it twice.
constexpr int Gap = 30;
// The enum below indexes a record by the position of its field in this array, so both must keep
// the same order.
const char *const Fields[] = {"type", "firstname", "lastname", "company", "street", "plz",
                              "city", "telephone", "telefax", "mobile", "email"};
enum { Type, First, Last, Company, Street, Plz, City, Phone, Fax, Mobile, Mail };

// An empty first part leaves no leading blank.
QString joined(const QString &first, const QString &second)
{
    return first.isEmpty() ? second : first + QLatin1Char(' ') + second;
}
} // namespace

COvxPrintFirmList::COvxPrintFirmList(QObject *parent, const QSqlDatabase &db)
    : COvxPrintout(parent, db, tr("Firmenliste"))
{
    boldFont = body_font;
    boldFont.setWeight(75);
    normalFont = body_font;
}

// Appends to records, so callers clear them when they want a fresh list. simplified() also turns
// line breaks into blanks, which keeps each field on the single line it is measured and drawn as.
bool COvxPrintFirmList::readCategory(int category)
{
    // The statement's sort column is checked against table company where the sort is stored.
    QSqlQuery query(database());
    if (query.exec(kavCompanyListStatement(category))) {
        while (query.next()) {
            QVector<QString> record;
            for (const char *field : Fields)
                record << query.value(QLatin1String(field)).toString().simplified();
            records << record;
        }
    }
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return !(query.lastError().isValid() && query.lastError().type() != QSqlError::NoError);
}

// 0 reads category 1 and then category 2, while 1 or 2 reads just that one. Any other value reads
// nothing and still returns true.
bool COvxPrintFirmList::readData(int selection)
{
    if ((selection == 0 || selection == 1) && !readCategory(1))
        return false;
    if ((selection == 0 || selection == 2) && !readCategory(2))
        return false;
    return true;
}

// With a body of 2000 and blocks of 300, 6 fit. The result is at least 1, which the page count
// needs as a divisor and the loop in printBlocks as its step.
int COvxPrintFirmList::blocksPerPage() const
{
    // A block taller than the page body still gets a page of its own.
    return blockHeight > 0 ? qMax(1, body_height / blockHeight) : 1;
}

void COvxPrintFirmList::print(bool separateLists, bool pdf, const QString &pdfName, const QString &folder)
{
    set_output_mode(pdf ? ovx::PrintOutput::PdfFile : ovx::PrintOutput::Printer);
    if (!create_printer())
        return;
    const bool ready = pdf ? choose_pdf_file(pdfName, true, PdfFolder::CompanyList, folder) : setup_output(pdfName, true);
    if (!ready)
        return;
    QPainter painter(printer);
    prepareListPage(painter);
    render(painter, separateLists);
    // The painter has to let go of the printer before the output is finished, as the last page is
    // only completed then.
    painter.end();
    finish_output();
}

void COvxPrintFirmList::render(QPainter &painter, bool separateLists)
{
    computeBlockHeight(painter);
    const int perPage = blocksPerPage();
    // Rounds up: 13 records at 6 per page make (13 + 5) / 6 = 3 pages.
    auto pagesOf = [perPage](int count) { return (count + perPage - 1) / perPage; };
    page_number = 0;
    if (separateLists) {
        // Both categories are read once just to count, because page_count must be known before the
        // first page is drawn, and then again for printing. With 13 and 4 records at 6 per page
        // the total is 3 + 1 = 4, and page_number runs on through both lists.
        records.clear();
        readData(1);
        const int pages1 = pagesOf(records.size());
        records.clear();
        readData(2);
        const int pages2 = pagesOf(records.size());
        records.clear();
        page_count = pages1 + pages2;
        readData(1);
        const bool persons = !records.isEmpty();
        if (persons) {
            title = tr("Am Bau beteiligte Personen");
            printBlocks(painter);
        }
        records.clear();
        readData(2);
        if (!records.isEmpty()) {
            // printBlocks adds no page break after its last page, so the second list needs one
            // here, but only if the first list printed something.
            if (persons)
                new_page(painter);
            title = tr("Gewerke / Baufirmen");
            printBlocks(painter);
        }
    } else {
        records.clear();
        readData(0);
        page_count = pagesOf(records.size());
        printBlocks(painter);
    }
}

void COvxPrintFirmList::computeBlockHeight(QPainter &painter)
{
    painter.save();
    painter.setFont(boldFont);
    const int bold = single_line_text_rect(painter, QStringLiteral("Xy")).height();
    painter.setFont(normalFont);
    const int normal = single_line_text_rect(painter, QStringLiteral("Xy")).height();
    painter.restore();
    // One bold line, four detail lines and one empty line. drawPage moves down by the same sum, so
    // a line added there must be counted here.
    blockHeight = bold + 5 * normal;
}

// Widths are measured over all records, not page by page, so the columns stay aligned throughout
// one list.
void COvxPrintFirmList::printBlocks(QPainter &painter)
{
    const int W = content_width;
    // For a width of 1000 the columns start as 200, 370 and 370, with 60 left for the two gaps.
    w1 = int(0.2 * W);
    w2 = int(0.4 * W) - Gap;
    w3 = W - w1 - w2 - 2 * Gap;
    int m1 = 0, m2 = 0, m3 = 0;
    painter.save();
    for (const QVector<QString> &r : qAsConst(records)) {
        painter.setFont(boldFont);
        m1 = qMax(m1, single_line_text_rect(painter, r[Type]).width());
        m2 = qMax(m2, single_line_text_rect(painter, r[Company]).width());
        m3 = qMax(m3, single_line_text_rect(painter, joined(r[First], r[Last])).width());
        painter.setFont(normalFont);
        m2 = qMax(m2, single_line_text_rect(painter, r[Street]).width());
        m2 = qMax(m2, single_line_text_rect(painter, joined(r[Plz], r[City])).width());
        // The label is measured with the number, so the third column has room for it even when the
        // field is empty.
        m3 = qMax(m3, single_line_text_rect(painter, tr("Telefon:") + QLatin1Char(' ') + r[Phone]).width());
        m3 = qMax(m3, single_line_text_rect(painter, tr("Telefax:") + QLatin1Char(' ') + r[Fax]).width());
        m3 = qMax(m3, single_line_text_rect(painter, tr("Handy:") + QLatin1Char(' ') + r[Mobile]).width());
        m3 = qMax(m3, single_line_text_rect(painter, tr("E-mail:") + QLatin1Char(' ') + r[Mail]).width());
    }
    painter.restore();
    if (w1 < m1 || w2 < m2 || w3 < m3) {
        const int A = W - 2 * Gap;
        // If everything fits, the spare room is shared equally. With 940 to give and needs of 300,
        // 250 and 300, each column gains 30: 330, 280 and 330. Otherwise the first two get their
        // full need and the third takes what remains.
        if (m1 + m2 + m3 < A) {
            const int rest = (A - m1 - m2 - m3) / 3;
            w1 = m1 + rest;
            w2 = m2 + rest;
            w3 = m3 + rest;
        } else {
            w1 = m1;
            w2 = m2;
            w3 = A - m1 - m2;
        }
    }
    const int perPage = blocksPerPage();
    for (int start = 0; start < records.size(); start += perPage) {
        ++page_number;
        draw_page_header(painter);
        drawPage(painter, records.mid(start, perPage));
        draw_page_footer(painter);
        // Breaks only between pages, so no blank page follows the last one.
        if (start + perPage < records.size())
            new_page(painter);
    }
}

void COvxPrintFirmList::drawPage(QPainter &painter, const QList<QVector<QString>> &page)
{
    painter.save();
    // Lines are at least one line of their font high, also on a page whose records leave the
    // measured fields empty.
    painter.setFont(boldFont);
    int boldH = single_line_text_rect(painter, QStringLiteral("Xy")).height();
    painter.setFont(normalFont);
    int normalH = single_line_text_rect(painter, QStringLiteral("Xy")).height();
    for (const QVector<QString> &r : page) {
        painter.setFont(boldFont);
        boldH = qMax(boldH, qMax(single_line_text_rect(painter, r[Type]).height(),
                                 single_line_text_rect(painter, r[Company]).height()));
        painter.setFont(normalFont);
        normalH = qMax(normalH, qMax(single_line_text_rect(painter, r[Street]).height(),
                                     single_line_text_rect(painter, joined(r[Plz], r[City])).height()));
    }
    // Measured for the painter's device, so the descent is in the same units as the text heights.
    const int descent = QFontMetrics(boldFont, painter.device()).descent();
    const int x1 = left_margin;
    const int x2 = x1 + w1 + Gap;
    const int x3 = x1 + w1 + w2 + 2 * Gap;
    const int W = content_width;
    int y = content_top;
    for (const QVector<QString> &r : page) {
        clip_to_page(painter);
        painter.fillRect(QRect(x1, y, W, boldH), QColor(235, 235, 235));
        painter.setFont(boldFont);
        draw_single_line_text(painter, QRect(x1, y, w1, boldH), r[Type]);
        draw_single_line_text(painter, QRect(x2, y, w2, boldH), r[Company]);
        draw_single_line_text(painter, QRect(x3, y, w3, boldH), joined(r[First], r[Last]));
        y += boldH;
        clip_to_page(painter);
        painter.drawLine(x1, y + descent, left_margin + W, y + descent);
        // The detail lines start as far below the rule as the rule stands below the band; the
        // room comes out of the empty line that ends the block, whose height stays.
        y += 2 * descent;
        painter.setFont(normalFont);
        draw_single_line_text(painter, QRect(x2, y, w2, normalH), r[Street]);
        draw_single_line_text(painter, QRect(x3, y, w3, normalH), tr("Telefon:") + QLatin1Char(' ') + r[Phone]);
        y += normalH;
        draw_single_line_text(painter, QRect(x2, y, w2, normalH), joined(r[Plz], r[City]));
        draw_single_line_text(painter, QRect(x3, y, w3, normalH), tr("Telefax:") + QLatin1Char(' ') + r[Fax]);
        y += normalH;
        draw_single_line_text(painter, QRect(x3, y, w3, normalH), tr("Handy:") + QLatin1Char(' ') + r[Mobile]);
        y += normalH;
        draw_single_line_text(painter, QRect(x3, y, w3, normalH), tr("E-mail:") + QLatin1Char(' ') + r[Mail]);
        // Closes the block at its planned height. With boldH 50, normalH 45 and descent 10, the
        // details start at 70, the last line at 205, and the next block at 205 + 90 - 20 = 275,
        // which is 50 + 5 * 45.
        y += 2 * normalH - 2 * descent;
    }
    painter.restore();
}
