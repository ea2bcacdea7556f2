/*
 * Gives the list printouts their common parts: the SQL condition for chosen firms, the display
 * text of a company row, the title with its page break, and a three-column table of totals.
 * Drawing goes through the drawing flag, while heights, cursor and page number advance whether it
 * is set or not, so that a pass without output counts the same pages. Page changes run through
 * newListPage, which also serves as the override the base class calls for a break.
 */
#include "covxlistprintout.h"

#include "kavcompanyformat.h"

#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

COvxListPrintout::COvxListPrintout(QObject *parent, const QSqlDatabase &db, const QList<int> &reportIds,
                                   const QString &titleText)
    : COvxPrintoutReport(parent, db, reportIds)
{
    title = titleText;
    // Lists carry no signature field in their page line.
    signature_line = false;
}

// The ids {3, 7} with " AND " and table "t" give " AND t.company_id IN (3,7)". Without ids the
// whole condition is dropped, because an empty IN () is not valid SQL in general; the statement
// then runs unrestricted, so a caller that needs at least one firm must check for that beforehand.
QString COvxListPrintout::companyFilterClause(const QString &conjunction, const QString &table,
                                              const QList<int> &ids)
{
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    if (numbers.isEmpty())
        return QString();
    return conjunction + table + QStringLiteral(".company_id IN (%1)").arg(numbers.join(QLatin1Char(',')));
}

QString appendCompanyFilter(const QString &table, const QList<int> &companyIds)
{
    return COvxListPrintout::companyFilterClause(QStringLiteral(" AND "), table, companyIds);
}

QString COvxListPrintout::companyText(const QSqlQuery &query, int format, bool lineBreak, const QString &typeColumn)
{
    static const char *const fields[] = {"type",   "firstname", "lastname", "company", "street", "plz",
                                         "city",   "telephone", "telefax",  "mobile",  "email"};
    QMap<QString, QString> values;
    for (const char *field : fields) {
        const QString name = QLatin1String(field);
        // Only the type can come from a column of another name, which helps a statement whose own
        // table also has a type column; the value is still stored under "type" for the formatter.
        const QString column = name == QLatin1String("type") && !typeColumn.isEmpty() ? typeColumn : name;
        values.insert(name, query.value(column).toString().trimmed());
    }
    return format == 1 ? formatCompanyOutput1(values, lineBreak) : formatCompanyOutput2(values, lineBreak);
}

bool COvxListPrintout::failed(const QSqlQuery &query)
{
    return query.lastError().isValid() && query.lastError().type() != QSqlError::NoError;
}

void COvxListPrintout::drawListTitle(QPainter &painter, int y)
{
    painter.save();
    painter.setFont(headings_font);
    QRect box = single_line_text_rect(painter, title);
    box.moveTo(left_margin, y);
    if (drawing)
        draw_single_line_text(painter, box, title);
    painter.restore();
    // Set in both passes, since newListPage and the paged drawer derive the start of the body from
    // it.
    title_block_height = box.height() + half_spacing;
    // The paged drawer keeps its page breaks below the title.
    head_height = title_block_height;
}

void COvxListPrintout::newListPage(QPainter &painter)
{
    painter.save();
    if (drawing) {
        // The footer belongs to the page being left, so it is drawn before page_number goes up;
        // the header follows the increment and belongs to the new page.
        draw_page_footer(painter);
        new_page(painter);
    }
    ++page_number;
    if (drawing)
        draw_page_header(painter);
    painter.restore();
    page_broken = true;
    drawListTitle(painter, content_top);
    cursor_y = content_top + title_block_height + line_spacing;
}

void COvxListPrintout::break_page(QPainter &painter)
{
    newListPage(painter);
}

void COvxListPrintout::discardOutput(QPainter &painter)
{
    // The print job is aborted while the painter is still active; after end() the job would
    // already have been handed to the printer.
    if (output_mode == ovx::PrintOutput::Printer && printer)
        printer->abort();
    painter.end();
    open_pdf_when_done = false;
    // A PDF begun is dropped; an old file of its name stays.
    finish_output(false);
}

// The two right columns keep their natural width and only the first gives way. With content_width
// 1000, gap 20 and widths of 800, 150 and 150, the sum of 1140 is too wide, so the first column is
// measured again at 1000 - 40 - 150 - 150 = 660. If its text wraps to less, that smaller width is
// used; otherwise it gets 660 and may break inside words.
void COvxListPrintout::drawTotalsColumns(QPainter &painter, const COvxSectionColumn &col1,
                                         const COvxSectionColumn &col2, const COvxSectionColumn &col3)
{
    if (is_table_empty(col1) && is_table_empty(col2) && is_table_empty(col3))
        return;
    page_broken = false;
    const QRect box(0, 0, 2000, 1000);
    auto natural = [&](const COvxSectionColumn &column) {
        int w = 0;
        for (const COvxTextBlockList &cell : column)
            w = qMax(w, measure_text_blocks_in_rect(painter, body_font, box, cell).width());
        return w;
    };
    int width1 = natural(col1);
    const int width2 = natural(col2);
    const int width3 = natural(col3);
    int flags1 = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (width1 + width2 + width3 + 2 * gap >= content_width) {
        const int available = qMax(1, content_width - 2 * gap - width3 - width2);
        int w = 0;
        for (const COvxTextBlockList &cell : col1)
            w = qMax(w, measure_text_blocks(painter, body_font, available, cell).width());
        width1 = w;
        if (width1 >= available) {
            width1 = available;
            flags1 = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
        }
    }
    const int x1 = left_margin;
    const int x2 = x1 + width1 + gap;
    const int x3 = x2 + width2 + gap;
    const int right = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
    const int rows = qMax(col1.size(), qMax(col2.size(), col3.size()));
    for (int i = 0; i < rows; ++i) {
        const COvxTextBlockList a = col1.value(i);
        const COvxTextBlockList b = col2.value(i);
        const COvxTextBlockList c = col3.value(i);
        const int h = qMax(draw_text_blocks(painter, body_font, width1, a, flags1).height(),
                           qMax(draw_text_blocks(painter, body_font, width2, b, right).height(),
                                draw_text_blocks(painter, body_font, width3, c, right).height()));
        // A row of height h starting at cursor_y ends at cursor_y + h - 1: from 700 with h 50 it
        // ends at 749, which fits a page_bottom of 749 but not one of 748.
        if (cursor_y + h - 1 > page_bottom)
            newListPage(painter);
        // The three cells start at the same y, and the next row follows the one that reaches
        // lowest.
        const int y = cursor_y;
        int bottom = y;
        bottom = qMax(bottom, draw_text_blocks_paged(painter, body_font, QPoint(x1, y), width1, a, -1, flags1, false));
        bottom = qMax(bottom, draw_text_blocks_paged(painter, body_font, QPoint(x2, y), width2, b, -1, right, false));
        bottom = qMax(bottom, draw_text_blocks_paged(painter, body_font, QPoint(x3, y), width3, c, -1, right, false));
        cursor_y = bottom + line_spacing;
    }
}
