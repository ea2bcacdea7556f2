#pragma once
// Prepared statements by connection and SQL text, for a run that executes the same statements
// many times. The owner clears it before any of its connections closes.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <map>
#include <utility>

class OvxStatementCache
{
public:
    // The forward-only statement prepared on db at its first use; null when it cannot be
    // prepared (error, when given, tells why). The pointer stays valid until clear().
    QSqlQuery *prepared(QSqlDatabase db, const QString &sql, QString *error = nullptr);
    void clear() { m_queries.clear(); }

private:
    // By connection name, then SQL text: no key is built for a lookup.
    std::map<std::pair<QString, QString>, QSqlQuery> m_queries;
};
