/*
 * Runs single SQL statements, prepared with named values or plain with a log entry on failure, and
 * holds the texts that bracket a transaction.
 */
#include "kavsqlexec.h"

#include "ovxsqlerror.h"

#include <QSqlError>

namespace KavSql {

bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantMap &bindings)
{
    if (!query.prepare(sql))
        return false;
    // The keys are spelled like the placeholders, colon included, such as ":id".
    for (auto it = bindings.constBegin(); it != bindings.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    return query.exec();
}

bool execLogged(QSqlDatabase db, const QString &statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    qCDebug(ovxDiagnostics, "%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

// In SQLite, EXCLUSIVE takes the lock at the start and not at the first write.
const QString BeginStatement = QStringLiteral("BEGIN EXCLUSIVE TRANSACTION");
const QString CommitStatement = QStringLiteral("COMMIT TRANSACTION");
const QString RollbackStatement = QStringLiteral("ROLLBACK TRANSACTION");

} // namespace KavSql
