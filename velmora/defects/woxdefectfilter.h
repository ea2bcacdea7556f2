#pragma once
// Which defects of the open project go into a printed defect list and in which order: the
// choice lists the filter offers (values that some defect uses), the query built from the
// switched-on filters with every value bound, the records handed to the printout and their
// sort orders. No widgets; the filter dialog binds its controls to these settings.
#include "woxdefecthost.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class WOXSqlTableModel;

// One entry of a choice list: its text and, for companies and statuses, the record id.
struct WOXFilterChoice {
    QString text;
    int id = -1;
};

// The choice lists: only values that at least one defect uses, in the order of their query.
// A failing query is reported (class "WOXFilterDialog", the loader's name) and keeps the
// entries read so far.
namespace WOXFilterChoices {
QVector<WOXFilterChoice> companies(QSqlDatabase db);
QVector<WOXFilterChoice> statuses(QSqlDatabase db);
QVector<WOXFilterChoice> types(QSqlDatabase db);
QVector<WOXFilterChoice> roomNames(QSqlDatabase db);
QVector<WOXFilterChoice> roombookNumbers(QSqlDatabase db);
QVector<WOXFilterChoice> priorities(QSqlDatabase db);
} // namespace WOXFilterChoices

struct WOXDefectFilterSettings {
    enum SortKey { SortByCreationDate, SortByDeadline, SortByCompany };

    bool creationDate = false;
    QDate creationDateFrom;
    QDate creationDateTo;
    bool deadline = false;
    QDate deadlineDate;
    bool company = false;
    bool withoutCompany = false;
    QList<int> companyIds;
    bool status = false;
    QList<int> statusIds;
    bool type = false;
    QStringList types;
    bool roomname = false;
    QStringList roomnames;
    bool roombookNo = false;
    QStringList roombookNos;
    bool priority = false;
    QStringList priorities;
    bool reduction = false;
    bool withReduction = true;
    SortKey sortKey = SortByCreationDate;
    bool ascending = true;
};

// The query of a filter: its text with named placeholders and the values bound to them.
struct WOXDefectQuery {
    QString statement;
    QVariantMap bindings;
    // The switched-on list filters without any selected entry, as lines of the message
    // ("Nach Firma\n" ...); the query must not run while there are any.
    QStringList missingSelections;
};

class WOXDefectFilter
{
public:
    enum class Outcome {
        Records,          // records found
        DateOrder,        // the to-date lies before the from-date
        MissingSelection, // a list filter is on without a selection
        QueryFailed,      // the query failed (reported)
        NoDefect          // no defect matches
    };
    struct Result {
        Outcome outcome = Outcome::QueryFailed;
        QStringList missingSelections;
        QVector<DefectPrintRecord> records;
        QSqlError error; // of a failed query; the caller reports it
    };

    // " defect.company_id IN (:company_id0,:company_id1)": one placeholder per value, named
    // after the column; empty for no value. The values go into bindings.
    static QString inClause(const QString &table, const QString &column, const QVariantList &values,
                            QVariantMap *bindings);
    static WOXDefectQuery buildQuery(const WOXDefectFilterSettings &settings);
    // Runs the filter on the project connection; the company texts come from the company model
    // (null: none). Sorting by creation date is the query's; by deadline and by company the
    // records are sorted in memory.
    static Result run(const WOXDefectFilterSettings &settings, QSqlDatabase db, WOXSqlTableModel *companyModel);

    // The effective deadline: deadline_2, else deadline_1, else correction_date (the first valid
    // one), with its kind 2, 1 or 0; an invalid date (kind 0) when none is set.
    static QDate effectiveDeadline(const QDate &correctionDate, const QDate &deadline1, const QDate &deadline2,
                                   int *kind);
    // The date text of a record: the default locale's short format with four digits of the year.
    static QString deadlineText(const QDate &date);
    // A date column's value (ISO text or a date); invalid for NULL or no date.
    static QDate storedDate(const QVariant &value);
};
