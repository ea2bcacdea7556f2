#pragma once
// The common ground of the list printouts: the list title drawn at the top of every page
// body, the list page break, the firm condition of their statements and the display text of a
// company read by a statement.
#include "covxprintoutreport.h"

class QSqlQuery;

class COvxListPrintout : public COvxPrintoutReport
{
    Q_OBJECT
public:
    COvxListPrintout(QObject *parent, const QSqlDatabase &db, const QList<int> &reportIds, const QString &title);

    // conjunction + table + ".company_id IN (ids)" with the ids joined by ","; empty without ids.
    static QString companyFilterClause(const QString &conjunction, const QString &table, const QList<int> &ids);
    // The company of a statement row (columns type, firstname, ... email; the type under its own
    // name when given) in display format 1 or 2.
    static QString companyText(const QSqlQuery &query, int format, bool lineBreak,
                               const QString &typeColumn = QString());
    // True when the statement ended with an error of a type other than none.
    static bool failed(const QSqlQuery &query);

    // The title in the headings font at the left margin, its top at y (drawn in the drawing
    // pass); sets the title block height.
    void drawListTitle(QPainter &painter, int y);
    // Footer, next page and header (drawing pass), page counter + 1, the title at the body top;
    // the running y below it.
    void newListPage(QPainter &painter);
    // A cell taller than the rest of a page continues on a list page.
    void break_page(QPainter &painter) override;
    // The firm list of the equipment and time-recording printouts: three columns at their
    // natural widths (the first squeezed, wrapping anywhere when it must), the last two right
    // aligned, rows moved to a new list page when they do not fit.
    void drawTotalsColumns(QPainter &painter, const COvxSectionColumn &col1, const COvxSectionColumn &col2,
                           const COvxSectionColumn &col3);
    // Ends an output on which nothing was drawn: no sheet is printed, no empty PDF is left or
    // opened.
    void discardOutput(QPainter &painter);

    int title_block_height = 0;
};

// The firm condition of the category lists and of the CSV export: " AND <table>.company_id
// IN (ids)", empty without ids.
QString appendCompanyFilter(const QString &table, const QList<int> &companyIds);
