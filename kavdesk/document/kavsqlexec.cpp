#include "kavsqlexec.h"

namespace KavSql {

bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantMap &bindings)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = bindings.constBegin(); it != bindings.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    return query.exec();
}

} // namespace KavSql
