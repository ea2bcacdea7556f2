/*
 * Reads the records of each category list and turns them into rows of finished cell texts.
 * read_data drives it: runStatement takes the statement of the derived class, appends the
 * conditions the flags ask for, binds the values and lets makeRow add one row per record to the
 * shared rows. Records with a company are read first and, on request, those without one after
 * them. A derived class supplies the SQL, the table name and the row layout, and its constructor
 * sets column indexes that have to match that layout.
 */
#include "covxcategoryprintouts.h"

#include "covxtexts.h"
#include "kavhelpers.h"
#include "ovxerrorboxes.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// makeRow fetches values by column name, and QSqlQuery answers with the first field of that name.
// A further column called type or company in the same statement would therefore hide one of the
// two.
const QString CompanyColumns = QStringLiteral(
    "company.type, company.firstname, company.lastname, company.company, company.street, company.plz, "
    "company.city, company.telephone, company.telefax, company.mobile, company.email");

// A flag beyond the end of the array counts as unset. With an empty array read_data reads only
// records with a company, but of all entries and all companies.
bool bit(const QBitArray &bits, int i)
{
    return bits.size() > i && bits.testBit(i);
}

// The numbered text has to contain %1, the place the value goes into.
QString caption(int n, const QString &value)
{
    return COvxTexts::instance()->text(n).arg(value);
}

// Appends a part when its value is not empty, its separator only after text.
void join(QString &cell, const QString &separator, const QString &value, const QString &shown = QString())
{
    // The test looks at the bare value and not at the caption in shown, so an empty field drops
    // its caption too.
    if (value.isEmpty())
        return;
    if (!cell.isEmpty())
        cell += separator;
    cell += shown.isEmpty() ? value : shown;
}

// Also matches a company_id that has no row in company. The statements with a firm join on company
// and skip those records, so neither kind is lost and none comes twice. The outer brackets keep
// the OR together among the AND conditions around it.
QString noFirm(const QString &table)
{
    return QStringLiteral("(%1.company_id IS NULL OR NOT EXISTS (SELECT * FROM company where company.id=%1.company_id))")
        .arg(table);
}
} // namespace

COvxCategoryPrintout::COvxCategoryPrintout(QObject *parent, const QSqlDatabase &db, int entryId, int titleText,
                                           const char *className)
    : COvxTablePrintout(parent, db, entryId, COvxTexts::instance()->text(titleText))
    , m_className(QLatin1String(className))
{
}

QString COvxCategoryPrintout::dateCellText(const QString &label, const QString &isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    return label + format_date_with_weekday(isoDate);
}

// A NULL or unreadable date becomes an empty string, which dateCellText turns into an empty cell.
QString COvxCategoryPrintout::isoDate(const QSqlQuery &query, const char *column)
{
    const QDate date = query.value(QLatin1String(column)).toDate();
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// NULL and mere blanks both end up as an empty string, so join needs a single test to skip a
// missing field.
QString COvxCategoryPrintout::textOf(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toString().trimmed();
}

// Rows are appended and not cleared here, so a second call adds to the first. Flag 1 asks for the
// pass without a firm; it is not run when the first pass fails, and rows read up to a failure stay
// in the list.
bool COvxCategoryPrintout::read_data(const QBitArray &flags, bool useDateRange, QDate fromDate, QDate toDate,
                                     const QList<int> &companyIds)
{
    // BETWEEN matches nothing when its lower bound is the later day, so 10 March to 1 March is
    // read as 1 March to 10 March.
    if (useDateRange && fromDate > toDate)
        std::swap(fromDate, toDate);
    if (!runStatement(true, flags, useDateRange, fromDate, toDate, companyIds))
        return false;
    if (bit(flags, 1))
        return runStatement(false, flags, useDateRange, fromDate, toDate, companyIds);
    return true;
}

// The extra conditions are strung on with AND, so statement() must end inside its WHERE clause; an
// ORDER BY there would break the SQL.
bool COvxCategoryPrintout::runStatement(bool withFirm, const QBitArray &flags, bool useDateRange,
                                        const QDate &fromDate, const QDate &toDate, const QList<int> &companyIds)
{
    QString sql = statement(withFirm);
    // Both end days belong to the range.
    if (useDateRange)
        sql += QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    // Flag 0 keeps to the records of the one diary entry this printout was created for.
    if (bit(flags, 0))
        sql += QStringLiteral(" AND %1.entry_id=:id").arg(table());
    // The second pass has no company table to filter on, so records without a firm are listed
    // whichever firms are selected.
    if (withFirm && bit(flags, 2))
        sql += appendCompanyFilter(table(), companyIds);
    QSqlQuery query(database());
    if (query.prepare(sql)) {
        // The binding repeats the conditions under which the placeholders were added above. Change
        // both together, as each placeholder needs its value. The dates are bound as text such as
        // 2024-03-01.
        if (bit(flags, 0))
            query.bindValue(QStringLiteral(":id"), reportId);
        if (useDateRange) {
            query.bindValue(QStringLiteral(":fromDate"), fromDate.toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":toDate"), toDate.toString(Qt::ISODate));
        }
        if (query.exec()) {
            while (query.next())
                rows << makeRow(query, withFirm);
        }
    }
    // Reached on every path, so a failed prepare and a failed exec are reported in the same place.
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return !failed(query);
}

// ---- Obstructions and delays ----------------------------------------------------------------

COvxPrintoutObstructions::COvxPrintoutObstructions(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxPrintoutObstructions(parent, db, entryId, 12, "COvxPrintoutObstructions", 2)
{
}

// Serves both lists kept in entry_progress: type 2 selects the obstructions and type 1 the delays.
COvxPrintoutObstructions::COvxPrintoutObstructions(QObject *parent, const QSqlDatabase &db, int entryId, int titleText,
                                                   const char *className, int type)
    : COvxCategoryPrintout(parent, db, entryId, titleText, className)
    , m_type(type)
{
    // Indexes into the row built by makeRow, counted from 0: 4 and 5 are the plain ISO dates
    // behind the two labelled date cells, 1 is the company cell. Moving a cell there means
    // changing them here.
    dateCol = 4;
    date2Col = 5;
    textCol = 1;
}

// Only the title, the type and the deadline label differ from the obstructions; statement and row
// layout are inherited.
COvxPrintoutDelays::COvxPrintoutDelays(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxPrintoutObstructions(parent, db, entryId, 11, "COvxPrintoutDelays", 1)
{
}

// Records whose description is empty or blank are left out in both forms.
QString COvxPrintoutObstructions::statement(bool withFirm) const
{
    if (withFirm)
        return QStringLiteral("SELECT entry_progress.description, entry.inspection_date, %1, entry_progress.date FROM "
                              "entry_progress,entry,company ON entry.id=entry_progress.entry_id AND company.id = "
                              "entry_progress.company_id WHERE entry_progress.type=%2 AND "
                              "LENGTH(TRIM(entry_progress.description))>0")
            .arg(CompanyColumns)
            .arg(m_type);
    return QStringLiteral("SELECT entry_progress.description, entry.inspection_date, entry_progress.date FROM "
                          "entry_progress,entry ON entry.id=entry_progress.entry_id WHERE entry_progress.type=%1 AND "
                          "%2 AND LENGTH(TRIM(entry_progress.description))>0")
        .arg(m_type)
        .arg(noFirm(QStringLiteral("entry_progress")));
}

// The company cell stays in place as an empty string when there is no firm, so the indexes set in
// the constructor hold for both passes. The label of the deadline comes from a virtual method,
// which lets the delays share this row.
COvxTablePrintout::Row COvxPrintoutObstructions::makeRow(const QSqlQuery &query, bool withFirm) const
{
    const QString date = isoDate(query, "inspection_date");
    const QString deadline = isoDate(query, "date");
    return {textOf(query, "description"), withFirm ? companyText(query, 1, true) : QString(),
            dateCellText(tr("Erfasst am: "), date), dateCellText(deadlineLabel(), deadline), date, deadline};
}

// ---- Directives and auxiliary services ------------------------------------------------------

COvxPrintoutDirectives::COvxPrintoutDirectives(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxPrintoutDirectives(parent, db, entryId, 18, "COvxPrintoutDirectives", 1)
{
}

COvxPrintoutDirectives::COvxPrintoutDirectives(QObject *parent, const QSqlDatabase &db, int entryId, int titleText,
                                               const char *className, int type)
    : COvxCategoryPrintout(parent, db, entryId, titleText, className)
    , m_type(type)
{
    // There is no deadline in these rows, so the plain ISO date follows the labelled one directly,
    // at index 3.
    dateCol = 3;
    textCol = 1;
}

// Reads the same table as the directives, with type 2 in place of 1.
COvxPrintoutAuxiliaryServices::COvxPrintoutAuxiliaryServices(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxPrintoutDirectives(parent, db, entryId, 19, "COvxPrintoutAuxiliaryServices", 2)
{
}

QString COvxPrintoutDirectives::statement(bool withFirm) const
{
    if (withFirm)
        return QStringLiteral("SELECT entry_task.description, entry.inspection_date, %1 FROM entry_task,entry,company "
                              "ON entry.id=entry_task.entry_id AND company.id = entry_task.company_id WHERE "
                              "entry_task.type=%2 AND LENGTH(TRIM(entry_task.description))>0")
            .arg(CompanyColumns)
            .arg(m_type);
    // arg fills the lowest numbered place first: the type goes to %1, the condition to %2. noFirm
    // has already filled its own places, so its text brings no new ones in.
    return QStringLiteral("SELECT entry_task.description, entry.inspection_date FROM entry_task,entry ON "
                          "entry.id=entry_task.entry_id WHERE entry_task.type=%1 AND %2 AND "
                          "LENGTH(TRIM(entry_task.description))>0")
        .arg(m_type)
        .arg(noFirm(QStringLiteral("entry_task")));
}

COvxTablePrintout::Row COvxPrintoutDirectives::makeRow(const QSqlQuery &query, bool withFirm) const
{
    const QString date = isoDate(query, "inspection_date");
    return {textOf(query, "description"), withFirm ? companyText(query, 2, false) : QString(),
            dateCellText(tr("Erfasst am: "), date), date};
}

// ---- Materials ------------------------------------------------------------------------------

COvxPrintoutMaterials::COvxPrintoutMaterials(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxCategoryPrintout(parent, db, entryId, 25, "COvxPrintoutMaterials")
{
    dateCol = 3;
    textCol = 1;
}

// Both forms select the same material columns, so materialText can read its fields with or without
// a firm.
QString COvxPrintoutMaterials::statement(bool withFirm) const
{
    const QString columns = QStringLiteral(
        "entry_constructionmaterial.material, entry_constructionmaterial.quantity, entry_constructionmaterial.unit, "
        "entry_constructionmaterial.process, entry_constructionmaterial.material_temperature, "
        "entry_constructionmaterial.conditions, entry_constructionmaterial.workflow, entry_constructionmaterial.note, "
        "entry_constructionmaterial.document, entry.inspection_date");
    if (withFirm)
        return QStringLiteral("SELECT %1, %2 FROM entry_constructionmaterial,entry,company ON "
                              "entry.id=entry_constructionmaterial.entry_id AND company.id = "
                              "entry_constructionmaterial.company_id WHERE "
                              "LENGTH(TRIM(entry_constructionmaterial.material))>0")
            .arg(columns, CompanyColumns);
    return QStringLiteral("SELECT %1 FROM entry_constructionmaterial,entry ON entry.id=entry_constructionmaterial.entry_id "
                          "WHERE %2 AND LENGTH(TRIM(entry_constructionmaterial.material))>0")
        .arg(columns, noFirm(QStringLiteral("entry_constructionmaterial")));
}

// Builds one cell from whichever fields are filled. Without a firm, material Beton, quantity 12.5,
// unit t and note Achse 3 give "Beton, 12,50 t, Achse 3" under a German default locale.
QString COvxPrintoutMaterials::materialText(const QSqlQuery &query, const QString &company, bool withFirm)
{
    QString cell = textOf(query, "material");
    QString quantity = textOf(query, "quantity");
    // Only a quantity with a decimal point is reformatted, to two places in the default locale; 12
    // stays as it is stored.
    if (quantity.contains(QLatin1Char('.')))
        quantity = QLocale().toString(query.value(QStringLiteral("quantity")).toDouble(), 'f', 2);
    const QString unit = textOf(query, "unit");
    // The blank between quantity and unit would make the joined text non-empty even if both are
    // missing, and join would then add a stray separator.
    if (!quantity.isEmpty() || !unit.isEmpty())
        join(cell, QStringLiteral(", "), quantity + QLatin1Char(' ') + unit);
    join(cell, QStringLiteral(", "), textOf(query, "process"));
    if (withFirm)
        join(cell, QStringLiteral(", "), company, caption(26, company));
    const QString temperature = textOf(query, "material_temperature");
    // A temperature is printed only if it reads as a whole number above 0, so a stored 0 adds
    // nothing.
    if (!temperature.isEmpty() && temperature.toInt() > 0)
        join(cell, QStringLiteral(", "), temperature, caption(27, temperature));
    const QString conditions = textOf(query, "conditions");
    join(cell, QStringLiteral(", "), conditions, caption(28, conditions));
    const QString workflow = textOf(query, "workflow");
    join(cell, QStringLiteral(", "), workflow, caption(29, workflow));
    join(cell, QStringLiteral(", "), textOf(query, "note"));
    const QString document = textOf(query, "document");
    // The document goes on a line of its own, unlike the parts before it, which run on with
    // commas.
    join(cell, QStringLiteral("\n"), document, caption(46, document));
    return cell;
}

COvxTablePrintout::Row COvxPrintoutMaterials::makeRow(const QSqlQuery &query, bool withFirm) const
{
    // The company text is used twice: with its caption inside the material cell, and alone at
    // index 1, where textCol points.
    const QString company = withFirm ? companyText(query, 1, false) : QString();
    const QString date = isoDate(query, "inspection_date");
    return {materialText(query, company, withFirm), company, dateCellText(tr("Erfasst am: "), date), date};
}

// ---- Measures -------------------------------------------------------------------------------

COvxPrintoutMeasures::COvxPrintoutMeasures(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxCategoryPrintout(parent, db, entryId, 21, "COvxPrintoutMeasures")
{
    // The time cell stands at index 3, which moves the plain ISO date to 4.
    dateCol = 4;
    textCol = 1;
}

QString COvxPrintoutMeasures::statement(bool withFirm) const
{
    const QString columns = QStringLiteral(
        "entry_constructionmeasure.description, entry_constructionmeasure.timefrom, entry_constructionmeasure.timeto, "
        "entry_constructionmeasure.location, entry_constructionmeasure.kks, entry.inspection_date");
    if (withFirm)
        return QStringLiteral("SELECT %1, %2 FROM entry_constructionmeasure,entry,company ON "
                              "entry.id=entry_constructionmeasure.entry_id AND company.id = "
                              "entry_constructionmeasure.company_id WHERE "
                              "LENGTH(TRIM(entry_constructionmeasure.description))>0")
            .arg(columns, CompanyColumns);
    return QStringLiteral("SELECT %1 FROM entry_constructionmeasure,entry ON entry.id=entry_constructionmeasure.entry_id "
                          "WHERE %2 AND LENGTH(TRIM(entry_constructionmeasure.description))>0")
        .arg(columns, noFirm(QStringLiteral("entry_constructionmeasure")));
}

// A missing end is skipped together with the dash: 07:30 without an end gives 07:30 and the
// closing word, which is added once and only after at least one time.
QString COvxPrintoutMeasures::timeText(const QString &from, const QString &to)
{
    QString text;
    join(text, QStringLiteral(" - "), formatTime(from));
    join(text, QStringLiteral(" - "), formatTime(to));
    if (!text.isEmpty())
        text += QLatin1Char(' ') + COvxTexts::instance()->text(4);
    return text;
}

// Location and kks go on lines of their own below the description, and an empty one leaves no
// blank line. The date cell has no label in this list.
COvxTablePrintout::Row COvxPrintoutMeasures::makeRow(const QSqlQuery &query, bool withFirm) const
{
    QString cell = textOf(query, "description");
    join(cell, QStringLiteral("\n"), textOf(query, "location"));
    join(cell, QStringLiteral("\n"), textOf(query, "kks"));
    const QString date = isoDate(query, "inspection_date");
    return {cell, withFirm ? companyText(query, 1, false) : QString(), format_date_with_weekday(date),
            timeText(textOf(query, "timefrom"), textOf(query, "timeto")), date};
}

// ---- Plans and documents --------------------------------------------------------------------

COvxPrintoutDeliveries::COvxPrintoutDeliveries(QObject *parent, const QSqlDatabase &db, int entryId)
    : COvxCategoryPrintout(parent, db, entryId, 32, "COvxPrintoutDeliveries")
{
    // The company is part of the cell at index 2 here, since the plan date takes index 1.
    dateCol = 4;
    textCol = 2;
}

// No text field is required to be filled, so a delivery without a number is listed as well.
QString COvxPrintoutDeliveries::statement(bool withFirm) const
{
    const QString columns = QStringLiteral(
        "entry_scheduleddelivery.deliverynumber, entry_scheduleddelivery.deliveryindex, "
        "entry_scheduleddelivery.deliverydate, entry_scheduleddelivery.comment, entry_scheduleddelivery.document, "
        "entry.inspection_date");
    // The company match stands in the WHERE clause, which has to exist because runStatement
    // continues it with AND.
    if (withFirm)
        return QStringLiteral("SELECT %1, %2 FROM entry_scheduleddelivery,entry,company ON "
                              "entry.id=entry_scheduleddelivery.entry_id WHERE company.id = "
                              "entry_scheduleddelivery.company_id")
            .arg(columns, CompanyColumns);
    return QStringLiteral("SELECT %1 FROM entry_scheduleddelivery,entry ON entry.id=entry_scheduleddelivery.entry_id "
                          "WHERE %2")
        .arg(columns, noFirm(QStringLiteral("entry_scheduleddelivery")));
}

// Number 12 with index b becomes "12 b", and the document follows on the next line.
COvxTablePrintout::Row COvxPrintoutDeliveries::makeRow(const QSqlQuery &query, bool withFirm) const
{
    QString number = textOf(query, "deliverynumber");
    join(number, QStringLiteral(" "), textOf(query, "deliveryindex"));
    const QString document = textOf(query, "document");
    join(number, QStringLiteral("\n"), document, caption(46, document));
    const QString deliveryDate = isoDate(query, "deliverydate");
    const QString date = isoDate(query, "inspection_date");
    // Without a firm the comment alone fills this cell; with one it goes on the line below the
    // caption.
    QString handedTo;
    if (withFirm)
        handedTo = caption(33, companyText(query, 2, false));
    join(handedTo, QStringLiteral("\n"), textOf(query, "comment"));
    return {number, dateCellText(tr("Plandatum: "), deliveryDate), handedTo, dateCellText(tr("Übergeben am: "), date),
            date, deliveryDate};
}
