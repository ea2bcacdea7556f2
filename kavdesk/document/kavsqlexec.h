#pragma once
// A prepared statement with named bindings, run in one call.
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace KavSql {

// Prepares the statement on the query, binds the values by name and executes it; false when
// preparing or executing failed (the query's lastError tells why).
bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantMap &bindings = QVariantMap());

} // namespace KavSql
