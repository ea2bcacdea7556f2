/*
 * Reads and replaces the rows of filter_state over the project's SQL connection. The readers run
 * one SELECT per call and turn a failed query into false or an empty list without a message.
 * store() takes the complete set of rows: inside one transaction it notes the old content, deletes
 * it, inserts the new rows and reads the table again, and the comparison of both readings decides
 * between commit and rollback.
 */
#include "woxfilterstate.h"

#include "woxdefectfilter.h"
#include "woxhelpers.h"
#include "woxproject.h"
#include "ovxerrorboxes.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace WOXFilterState {

const QString Checked = QStringLiteral("checked");

namespace {
QString notStored()
{
    return QCoreApplication::translate("WOXFilterDialog", "Die Filtereinstellungen konnten nicht gespeichert werden.");
}

bool execReported(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    reportSqlError(notStored(), query.lastError());
    return false;
}

// The rows of the table in their order, each as SQLite quotes its values; false when unread.
bool readRows(QSqlDatabase db, QStringList *rows)
{
    QSqlQuery query(db);
    // quote() turns NULL into the text NULL, so an empty column does not make the whole
    // concatenation NULL, and it keeps the number 5 apart from the text '5'. The id only gives the
    // order and is left out of the text, since rows inserted again can get new ids.
    if (!query.exec(QStringLiteral("SELECT quote(key) || ',' || quote(value) || ',' || quote(date) FROM filter_state "
                                   "ORDER BY id")))
        return false;
    while (query.next())
        *rows << query.value(0).toString();
    return true;
}
} // namespace

bool flag(QSqlDatabase db, const QString &key)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM filter_state WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), key);
    return query.exec() && query.next() && query.value(0).toString() == Checked;
}

QStringList values(QSqlDatabase db, const QString &key)
{
    QStringList result;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM filter_state WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), key);
    if (query.exec()) {
        while (query.next())
            result << query.value(0).toString();
    }
    return result;
}

QList<QDate> dates(QSqlDatabase db, const QString &key)
{
    QList<QDate> result;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT date FROM filter_state WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), key);
    if (query.exec()) {
        while (query.next())
            result << WOXDefectFilter::storedDate(query.value(0));
    }
    return result;
}

bool store(WOXProject &project, const QVector<Row> &rows)
{
    const QSqlDatabase db = project.connection();
    QSqlQuery query(db);
    // The lock is taken before the old rows are read, so no other connection can change them
    // between the comparison and the commit. If it fails, no transaction is open and there is
    // nothing to roll back.
    if (!execReported(query, QStringLiteral("BEGIN EXCLUSIVE TRANSACTION")))
        return false;
    QStringList before;
    // If the old rows cannot be read, the new ones count as changed and are committed.
    const bool known = readRows(db, &before);
    bool ok = execReported(query, QStringLiteral("DELETE FROM filter_state"));
    for (const Row &row : rows) {
        if (!ok)
            break;
        // The column that is not named stays at its default, so date rows and value rows share one
        // table.
        ok = query.prepare(row.isDate ? QStringLiteral("INSERT INTO filter_state (key, date) VALUES (:key, :date)")
                                  : QStringLiteral("INSERT INTO filter_state (key, value) VALUES (:key, :value)"));
        if (ok) {
            query.bindValue(QStringLiteral(":key"), row.key);
            // An invalid date is bound as a null string, which is stored as SQL NULL.
            if (row.isDate)
                query.bindValue(QStringLiteral(":date"),
                                row.date.isValid() ? QVariant(row.date) : QVariant(QVariant::String));
            else
                query.bindValue(QStringLiteral(":value"), row.value);
            ok = query.exec();
        }
        if (!ok)
            reportSqlError(notStored(), query.lastError());
    }
    // The same rows again are no change: nothing is written and the project stays as it was.
    QStringList after;
    // Both sides are read from the table, not taken from the rows passed in, so conversions made
    // by the columns affect them equally.
    const bool unchanged = ok && known && readRows(db, &after) && after == before;
    // A COMMIT that fails leaves nothing half written either.
    if (ok && !unchanged)
        ok = execReported(query, QStringLiteral("COMMIT TRANSACTION"));
    // Unchanged rows are rolled back too, and ok is still true then, so the caller sees success.
    if (!ok || unchanged) {
        QSqlQuery rollback(db);
        execReported(rollback, QStringLiteral("ROLLBACK TRANSACTION"));
        return ok;
    }
    // Reached only after a successful commit, so the mark stands for content that is really
    // stored.
    project.markWritten(QStringLiteral("filter_state"));
    return true;
}

} // namespace WOXFilterState
