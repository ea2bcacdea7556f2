/*
 * Works out the next row id of a table and records the id last used, through the table
 * id_generator. Both functions run their SQL through execLogged, which takes prepared statements
 * from a cache, either the caller's or one made for the single call. nextId only reads and
 * reserves nothing: while a counter row exists, a second call gives the same id until storeCounter
 * has written the new one.
 */
#include "ovxidgenerator.h"

#include "ovxsqlerror.h"

#include "ovxstatementcache.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace OvxIdGenerator {

namespace {
const QString IdField = QStringLiteral("id");
const QString TableNameKey = QStringLiteral(":tablename");
const QString NewIdKey = QStringLiteral(":newid");

// The statement from the cache, bound and executed; null on failure (written to the debug
// output).
QSqlQuery *execLogged(QSqlDatabase db, OvxStatementCache &statements, const QString &sql,
                      const QVariantMap &bindings)
{
    QString error;
    QSqlQuery *query = statements.prepared(db, sql, &error);
    if (query) {
        // A cached statement may still carry the values of its last run, so each placeholder is
        // bound anew before exec.
        for (auto it = bindings.constBegin(); it != bindings.constEnd(); ++it)
            query->bindValue(it.key(), it.value());
        if (query->exec())
            return query;
        error = query->lastError().text();
    }
    qCDebug(ovxDiagnostics, "id_generator: %s", qPrintable(error));
    return nullptr;
}
} // namespace

int nextId(QSqlDatabase db, const QString &tableName, OvxStatementCache *statements)
{
    OvxStatementCache own;
    OvxStatementCache &cache = statements ? *statements : own;
    QSqlQuery *select = execLogged(
        db, cache, QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"),
        {{TableNameKey, tableName}});
    if (!select)
        return 0;
    const bool found = select->next();
    const QVariant counterValue = found ? select->value(1) : QVariant();
    // The value is copied out before this, since finish ends the result set. The statement stays
    // prepared in the cache for the next call but no longer holds an open read.
    select->finish();
    if (found) {
        bool ok = false;
        const int counter = counterValue.toInt(&ok);
        // A counter of 41 gives 42 and a counter of 0 gives 1. A value that is negative or no
        // number gives 0, which callers must take as failure and not as an id.
        return ok && counter >= 0 ? counter + 1 : 0;
    }
    // A table that has rows but no counter continues after its highest id. The name is
    // checked against the tables of the database before it goes into the statement.
    if (!db.tables().contains(tableName) || db.record(tableName).indexOf(IdField) < 0)
        return 1;
    // A table name cannot be bound as a value, so it is quoted as an identifier and put into the
    // text.
    const QString table = db.driver()->escapeIdentifier(tableName, QSqlDriver::TableName);
    QSqlQuery *max = execLogged(db, cache, QStringLiteral("SELECT MAX(id) FROM %1").arg(table), {});
    if (!max || !max->next())
        return 0;
    // MAX over an empty table still returns one row, holding NULL, which reads as 0 and leads to
    // id 1; a highest id of 17 leads to 18.
    const int highest = max->value(0).toInt();
    max->finish();
    return qMax(0, highest) + 1;
}

bool storeCounter(QSqlDatabase db, const QString &tableName, int id, OvxStatementCache *statements)
{
    OvxStatementCache own;
    OvxStatementCache &cache = statements ? *statements : own;
    const QVariantMap bindings{{TableNameKey, tableName}, {NewIdKey, id}};
    QSqlQuery *update = execLogged(
        db, cache, QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"), bindings);
    if (!update)
        return false;
    // No row touched means the table has no counter yet, and the INSERT below creates it with the
    // same bindings.
    if (update->numRowsAffected() > 0)
        return true;
    return execLogged(db, cache,
                      QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, :newid)"),
                      bindings);
}

} // namespace OvxIdGenerator
