#include "ovxstatementcache.h"

#include <QSqlError>

QSqlQuery *OvxStatementCache::prepared(QSqlDatabase db, const QString &sql, QString *error)
{
    const QString key = db.connectionName() + QLatin1Char('\n') + sql;
    auto it = m_queries.find(key);
    if (it != m_queries.end())
        return &it->second;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        if (error)
            *error = query.lastError().text();
        return nullptr;
    }
    return &m_queries.emplace(key, query).first->second;
}
