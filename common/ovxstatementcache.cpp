/*
 * Looks a statement up by connection name and SQL text and prepares it on a miss; a failed prepare
 * is not kept, so the next call tries again.
 */
#include "ovxstatementcache.h"

#include <QSqlError>

QSqlQuery *OvxStatementCache::prepared(QSqlDatabase db, const QString &sql, QString *error)
{
    auto key = std::make_pair(db.connectionName(), sql);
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
    // Map nodes do not move, so pointers handed out earlier survive this insertion.
    return &m_queries.emplace(std::move(key), query).first->second;
}
