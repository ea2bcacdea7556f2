/*
 * Turns the filter settings for a printed defect list into one SQL statement with bound values,
 * runs it and hands back the records in the requested order. The choice lists come from separate
 * DISTINCT queries that share one loader. A run first rejects settings that cannot give a
 * meaningful query, then reads each row together with its effective deadline and company text.
 * Order by creation date is left to the database, while the other two orders are made in memory,
 * because they depend on values that exist only after reading.
 */
#include "woxdefectfilter.h"

#include "ovxdates.h"
#include "woxhelpers.h"
#include "woxsqltablemodel.h"
#include "ovxerrorboxes.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Looks texts up in the context "WOXFilterDialog". Literals passed in need QT_TRANSLATE_NOOP with
// the same context, or the translation tools do not collect them.
QString trDialog(const char *text)
{
    return QCoreApplication::translate("WOXFilterDialog", text);
}

// Runs one choice-list query; each row gives an entry through make, empty texts are skipped.
template <typename Make>
QVector<WOXFilterChoice> loadChoices(QSqlDatabase db, const QString &statement, Make make)
{
    QVector<WOXFilterChoice> choices;
    QSqlQuery query(db);
    if (query.exec(statement)) {
        while (query.next()) {
            const WOXFilterChoice choice = make(query);
            if (!choice.text.isEmpty())
                choices << choice;
        }
    }
    // The error is read after the loop, so a failed exec and a failure while stepping through the
    // rows both arrive here.
    reportSqlError(trDialog(QT_TRANSLATE_NOOP("WOXFilterDialog", "Die Auswahl des Filters konnte nicht gelesen werden.")),
                   query.lastError());
    return choices;
}

// The text stays as stored, spaces included: these filters compare the column with the text
// itself, so a tidied text would no longer match its rows. The id -1 marks an entry without a
// record.
WOXFilterChoice textChoice(const QSqlQuery &query)
{
    return {query.value(0).toString(), -1};
}

// A record with what its sort needs beside the texts.
struct Filtered {
    DefectPrintRecord record;
    // Kept as a date because the record holds only the formatted text, which does not sort
    // chronologically.
    QDate deadline;
    // The place of the company's text in the locale's order (equal texts share it).
    int companyRank = 0;
};

// Records without deadline first (the tie order of the company sort).
bool deadlineAscendingNoneFirst(const Filtered &a, const Filtered &b)
{
    // Two records without a deadline count as equal, since neither may be less than the other in a
    // valid sort order. One without a deadline comes before one due on 3 March.
    if (!a.deadline.isValid() || !b.deadline.isValid())
        return !a.deadline.isValid() && b.deadline.isValid();
    return a.deadline < b.deadline;
}

bool defectLessByCompany(const Filtered &a, const Filtered &b)
{
    const bool aEmpty = a.record.at(2).isEmpty();
    const bool bEmpty = b.record.at(2).isEmpty();
    // Records without a company go last. This needs its own test, as the empty text collates first
    // and its rank would put them at the top.
    if (aEmpty != bEmpty)
        return !aEmpty;
    if (a.companyRank != b.companyRank)
        return a.companyRank < b.companyRank;
    return deadlineAscendingNoneFirst(a, b);
}

// No test for empty texts is needed here: they have the lowest rank and so come last when the
// order is descending. Ties within a company still run by ascending deadline, so this is not the
// plain reverse of defectLessByCompany.
bool defectGreaterByCompany(const Filtered &a, const Filtered &b)
{
    if (a.companyRank != b.companyRank)
        return a.companyRank > b.companyRank;
    return deadlineAscendingNoneFirst(a, b);
}

// Records with a deadline before all without one, in both directions.
bool defectLessByDeadline(const Filtered &a, const Filtered &b)
{
    if (!a.deadline.isValid() || !b.deadline.isValid())
        return a.deadline.isValid() && !b.deadline.isValid();
    return a.deadline < b.deadline;
}

bool defectGreaterByDeadline(const Filtered &a, const Filtered &b)
{
    // Only the comparison of two valid dates is turned round; this test is the same as in the
    // ascending order, so records without a deadline stay at the end.
    if (!a.deadline.isValid() || !b.deadline.isValid())
        return a.deadline.isValid() && !b.deadline.isValid();
    return a.deadline > b.deadline;
}

// The company texts in the order of the program's locale without regard to case, as the defect
// list sorts them: each distinct text compared once in a sort of the texts, the rows then by rank.
void rankCompanies(QVector<Filtered> &rows)
{
    QStringList texts;
    for (const Filtered &row : qAsConst(rows))
        texts << row.record.at(2);
    // Removes exact repeats only; "Bau AG" and "bau ag" both remain and are brought together by
    // the rank.
    texts.removeDuplicates();
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(texts.begin(), texts.end(), collator);
    QHash<QString, int> ranks;
    int rank = 0;
    for (int i = 0; i < texts.size(); ++i) {
        // The rank rises only where the collator sees a difference. If it treats "bau ag" and "Bau
        // AG" as equal, the sorted texts "bau ag", "Bau AG", "Maler" get the ranks 0, 0 and 1.
        if (i > 0 && collator.compare(texts.at(i - 1), texts.at(i)) != 0)
            ++rank;
        ranks.insert(texts.at(i), rank);
    }
    for (Filtered &row : rows)
        row.companyRank = ranks.value(row.record.at(2));
}

// For SortByCreationDate nothing is done, which keeps the order of the statement's ORDER BY. The
// stable sort leaves records that compare equal in the order in which the query returned them.
void sortFiltered(QVector<Filtered> &rows, WOXDefectFilterSettings::SortKey key, bool ascending)
{
    // The ranks must be set before the sort, because both company comparisons read companyRank.
    if (key == WOXDefectFilterSettings::SortByCompany) {
        rankCompanies(rows);
        std::stable_sort(rows.begin(), rows.end(), ascending ? defectLessByCompany : defectGreaterByCompany);
    } else if (key == WOXDefectFilterSettings::SortByDeadline) {
        std::stable_sort(rows.begin(), rows.end(), ascending ? defectLessByDeadline : defectGreaterByDeadline);
    }
}
} // namespace

// The join leaves out companies that no defect refers to. The texts may be tidied here, because
// this filter matches by id; the order follows the company column, not the joined text.
QVector<WOXFilterChoice> WOXFilterChoices::companies(QSqlDatabase db)
{
    return loadChoices(db,
                       QStringLiteral("SELECT DISTINCT company.id, company.type, company.company FROM defect, company "
                                      "ON company.id=defect.company_id ORDER BY company.company ASC"),  [](const QSqlQuery &query) {
                           const QString type = query.value(1).toString().simplified();
                           const QString company = query.value(2).toString().simplified();
                           return WOXFilterChoice{joinWithParentheses(type, company, false), query.value(0).toInt()};
                       });
}

// Sorted by id, so the statuses appear in the order of their records and not alphabetically.
QVector<WOXFilterChoice> WOXFilterChoices::statuses(QSqlDatabase db)
{
    return loadChoices(db,
                       QStringLiteral("SELECT DISTINCT status.id, status.status FROM defect, status "
                                      "ON status.id=defect.status_id ORDER BY status.id ASC"),  [](const QSqlQuery &query) {
                           return WOXFilterChoice{query.value(1).toString().simplified(), query.value(0).toInt()};
                       });
}

// A NULL type reads as an empty text, which loadChoices skips, so defects without a type give no
// entry.
QVector<WOXFilterChoice> WOXFilterChoices::types(QSqlDatabase db)
{
    return loadChoices(db, QStringLiteral("SELECT DISTINCT type from defect ORDER BY type ASC"),  textChoice);
}

QVector<WOXFilterChoice> WOXFilterChoices::roomNames(QSqlDatabase db)
{
    return loadChoices(db, QStringLiteral("SELECT DISTINCT roomname from defect ORDER BY roomname ASC"),  textChoice);
}

QVector<WOXFilterChoice> WOXFilterChoices::roombookNumbers(QSqlDatabase db)
{
    return loadChoices(db, QStringLiteral("SELECT DISTINCT roombook_number from defect ORDER BY roombook_number ASC"),  textChoice);
}

QVector<WOXFilterChoice> WOXFilterChoices::priorities(QSqlDatabase db)
{
    return loadChoices(db, QStringLiteral("SELECT DISTINCT priority from defect ORDER BY priority ASC"),  textChoice);
}

// The placeholder names depend only on column and position, so a column may be used once per
// statement; a second call for it would overwrite the first values in bindings. The leading space
// of the result lets buildQuery put it straight after WHERE or AND.
QString WOXDefectFilter::inClause(const QString &table, const QString &column, const QVariantList &values,
                                  QVariantMap *bindings)
{
    if (values.isEmpty())
        return QString();
    QStringList names;
    for (int i = 0; i < values.size(); ++i) {
        const QString name = QStringLiteral(":%1%2").arg(column).arg(i);
        names << name;
        bindings->insert(name, values.at(i));
    }
    return QStringLiteral(" %1.%2 IN (%3)").arg(table, column, names.join(QLatin1Char(',')));
}

// Collects one clause per filter that is switched on and joins them with AND. If missingSelections
// is not empty, the statement lacks those filters and would find too many defects, so run checks
// that list first.
WOXDefectQuery WOXDefectFilter::buildQuery(const WOXDefectFilterSettings &s)
{
    WOXDefectQuery query;
    QStringList clauses;
    const auto ids = [](const QList<int> &list) {
        QVariantList values;
        for (int id : list)
            values << id;
        return values;
    };
    const auto texts = [](const QStringList &list) {
        QVariantList values;
        for (const QString &text : list)
            values << text;
        return values;
    };
    // A filter that is off adds nothing, one that is on without values adds its message line, and
    // one with values adds an IN clause.
    const auto listFilter = [&](bool on, const QVariantList &values, const QString &column, const char *line) {
        if (!on)
            return;
        if (values.isEmpty())
            query.missingSelections << trDialog(line);
        else
            clauses << inClause(QStringLiteral("defect"), column, values, &query.bindings);
    };

    if (s.creationDate) {
        // BETWEEN includes both ends, so equal dates select a single day.
        clauses << QStringLiteral(" creation_date BETWEEN :fromDate AND :toDate");
        query.bindings.insert(QStringLiteral(":fromDate"), s.creationDateFrom);
        query.bindings.insert(QStringLiteral(":toDate"), s.creationDateTo);
    }
    // With the date 10 May, a defect with correction_date 1 May and deadline_1 20 May is left out,
    // because one of its dates lies later. The "is not null" tests inside NOT matter: comparing
    // NULL gives NULL, which would carry through NOT and drop defects that have only some of the
    // dates set.
    if (s.deadline) {
        // At least one deadline is set, and none of the set ones lies after the date.
        clauses << QStringLiteral(" ((correction_date is not null OR deadline_1 is not null OR deadline_2 is not null) "
                                  "AND NOT(correction_date is not null AND correction_date > :deadlineDate OR "
                                  "deadline_1 is not null AND deadline_1 > :deadlineDate OR "
                                  "deadline_2 is not null AND deadline_2 > :deadlineDate))");
        query.bindings.insert(QStringLiteral(":deadlineDate"), s.deadlineDate);
    }
    if (s.company) {
        // A missing company can be stored as 0 or as NULL, so both are tested. The clauses using
        // this text put it in parentheses, because AND binds tighter than OR and the other filters
        // would otherwise apply to only one side.
        const QString withoutCompany = QStringLiteral("company_id=0 OR company_id is null");
        if (s.companyIds.isEmpty() && !s.withoutCompany)
            query.missingSelections << trDialog(QT_TRANSLATE_NOOP("WOXFilterDialog", "Nach Firma\n"));
        else if (s.companyIds.isEmpty())
            clauses << QStringLiteral(" (%1)").arg(withoutCompany);
        else if (!s.withoutCompany)
            clauses << inClause(QStringLiteral("defect"), QStringLiteral("company_id"), ids(s.companyIds), &query.bindings);
        else
            clauses << QStringLiteral(" (%1 OR %2)")
                           .arg(inClause(QStringLiteral("defect"), QStringLiteral("company_id"), ids(s.companyIds),
                                         &query.bindings),
                                withoutCompany);
    }
    listFilter(s.status, ids(s.statusIds), QStringLiteral("status_id"), QT_TRANSLATE_NOOP("WOXFilterDialog", "Nach Status\n"));
    listFilter(s.type, texts(s.types), QStringLiteral("type"), QT_TRANSLATE_NOOP("WOXFilterDialog", "Nach Typ\n"));
    listFilter(s.roomname, texts(s.roomnames), QStringLiteral("roomname"),
               QT_TRANSLATE_NOOP("WOXFilterDialog", "Nach Raum\n"));
    listFilter(s.roombookNo, texts(s.roombookNos), QStringLiteral("roombook_number"),
               QT_TRANSLATE_NOOP("WOXFilterDialog", "Nach Raumbuch-Nr.\n"));
    listFilter(s.priority, texts(s.priorities), QStringLiteral("priority"),
               QT_TRANSLATE_NOOP("WOXFilterDialog", "Nach Priorität\n"));
    if (s.reduction) {
        clauses << QStringLiteral(" reduction=:reduction");
        query.bindings.insert(QStringLiteral(":reduction"), s.withReduction ? 1 : 0);
    }

    // run reads the columns by position, so a change to this list must be matched by the indexes
    // there.
    query.statement = QStringLiteral(
        "SELECT id, number, company_id, correction_date, deadline_1, deadline_2, image_cnt FROM defect");
    // Every clause begins with its own space. Two clauses give " WHERE" plus the first and " AND"
    // plus the second; none leaves the plain SELECT over all defects.
    for (int i = 0; i < clauses.size(); ++i)
        query.statement += (i == 0 ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) + clauses.at(i);
    if (s.sortKey == WOXDefectFilterSettings::SortByCreationDate)
        query.statement += s.ascending ? QStringLiteral(" ORDER BY creation_date ASC")
                                       : QStringLiteral(" ORDER BY creation_date DESC");
    return query;
}

QDate WOXDefectFilter::storedDate(const QVariant &value)
{
    if (value.isNull())
        return QDate();
    if (value.type() == QVariant::Date || value.type() == QVariant::DateTime)
        return value.toDate();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QDate();
    // Ten characters are enough for the ISO date, so "2024-05-31T14:20:00" is read as 2024-05-31.
    // Text in another form fails here and goes whole to parseShortDate.
    const QDate iso = QDate::fromString(text.left(10), Qt::ISODate);
    return iso.isValid() ? iso : WOXSqlTableModel::parseShortDate(text);
}

QDate WOXDefectFilter::effectiveDeadline(const QDate &correctionDate, const QDate &deadline1, const QDate &deadline2,
                                         int *kind)
{
    *kind = 0;
    // The later stage wins even when its date is earlier: deadline_2 on 10 May is taken over
    // deadline_1 on 20 May.
    if (deadline2.isValid()) {
        *kind = 2;
        return deadline2;
    }
    if (deadline1.isValid()) {
        *kind = 1;
        return deadline1;
    }
    // The kind is 0 both for correction_date and for no date at all; only the validity of the
    // returned date tells them apart.
    return correctionDate.isValid() ? correctionDate : QDate();
}

QString WOXDefectFilter::deadlineText(const QDate &date)
{
    return ovx::shortDateText(date);
}

WOXDefectFilter::Result WOXDefectFilter::run(const WOXDefectFilterSettings &settings, QSqlDatabase db,
                                             WOXSqlTableModel *companyModel)
{
    Result result;
    if (settings.creationDate && settings.creationDateTo < settings.creationDateFrom) {
        result.outcome = Outcome::DateOrder;
        return result;
    }
    const WOXDefectQuery built = buildQuery(settings);
    if (!built.missingSelections.isEmpty()) {
        result.outcome = Outcome::MissingSelection;
        result.missingSelections = built.missingSelections;
        return result;
    }
    QSqlQuery query(db);
    // The rows are read once from first to last, so the query need not cache them; this has to be
    // set before it is executed.
    query.setForwardOnly(true);
    bool ok = query.prepare(built.statement);
    if (ok) {
        for (auto it = built.bindings.constBegin(); it != built.bindings.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        ok = query.exec();
    }
    // Each company's text is built once per id and then reused. An id that the model does not know
    // is kept as an empty text, which the sort treats as no company.
    QHash<int, QString> companyTexts;
    QVector<Filtered> rows;
    while (ok && query.next()) {
        Filtered row;
        const int companyId = query.value(2).toInt();
        auto company = companyTexts.constFind(companyId);
        if (company == companyTexts.constEnd()) {
            const int companyRow = companyModel ? companyModel->rowOfId(companyId) : -1;
            // The company as the defect editor shows it, e.g. "Bau AG (Elektro)".
            company = companyTexts.insert(companyId, companyRow < 0 ? QString()
                                                                    : companyDisplayText(companyModel, companyRow,
                                                                                         QStringLiteral(" ")));
        }
        int kind = 0;
        row.deadline = effectiveDeadline(storedDate(query.value(3)), storedDate(query.value(4)),
                                         storedDate(query.value(5)), &kind);
        // The order of the fields is fixed: id, number, company, deadline kind, deadline text,
        // photo count. The company sort reads index 2.
        row.record = {query.value(0).toString(), query.value(1).toString().trimmed(), *company, QString::number(kind),
                      deadlineText(row.deadline), QString::number(query.value(6).toInt())};
        rows << row;
    }
    // next() also returns false on an error, so the error is checked again after the loop. This
    // has to come before the test for no rows, or a failed query would pass for an empty result
    // and a broken-off one for a complete list.
    if (!ok || query.lastError().isValid()) {
        result.outcome = Outcome::QueryFailed;
        result.error = query.lastError();
        return result;
    }
    if (rows.isEmpty()) {
        result.outcome = Outcome::NoDefect;
        return result;
    }
    sortFiltered(rows, settings.sortKey, settings.ascending);
    result.records.reserve(rows.size());
    for (const Filtered &row : qAsConst(rows))
        result.records << row.record;
    result.outcome = Outcome::Records;
    return result;
}
