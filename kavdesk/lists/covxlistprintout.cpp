#include "covxlistprintout.h"

#include "kavcompanyformat.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

COvxListPrintout::COvxListPrintout(QObject *parent, const QList<int> &reportIds, const QString &titleText)
    : COvxPrintoutReport(parent, reportIds)
{
    title = titleText;
    // Lists carry no signature field in their page line.
    signature_line = false;
}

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
    title_block_height = box.height() + half_spacing;
    // The paged drawer keeps its page breaks below the title.
    head_height = title_block_height;
}

void COvxListPrintout::newListPage(QPainter &painter)
{
    painter.save();
    if (drawing) {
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
