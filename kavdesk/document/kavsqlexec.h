#pragma once
// A prepared statement with named bindings, run in one call; a plain statement run and logged.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace KavSql {

// Prepares the statement on the query, binds the values by name and executes it; false when
// preparing or executing failed (the query's lastError tells why).
bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantMap &bindings = QVariantMap());

// Executes the statement on the connection; false when it failed, which is logged with the
// statement and the error.
bool execLogged(QSqlDatabase db, const QString &statement);

// The statements of a transaction of its own on a connection.
extern const QString BeginStatement;    // "BEGIN EXCLUSIVE TRANSACTION"
extern const QString CommitStatement;   // "COMMIT TRANSACTION"
extern const QString RollbackStatement; // "ROLLBACK TRANSACTION"

} // namespace KavSql
