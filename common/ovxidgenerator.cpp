#include "ovxidgenerator.h"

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

// Prepares, binds and executes; a failure goes to the debug output.
bool execLogged(QSqlQuery &query, const QString &sql, const QVariantMap &bindings)
{
    if (query.prepare(sql)) {
        for (auto it = bindings.constBegin(); it != bindings.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        if (query.exec())
            return true;
    }
    qDebug("id_generator: %s", qPrintable(query.lastError().text()));
    return false;
}
} // namespace

int nextId(QSqlDatabase db, const QString &tableName)
{
    QSqlQuery select(db);
    if (!execLogged(select, QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"),
                    {{TableNameKey, tableName}}))
        return 0;
    if (select.next()) {
        bool ok = false;
        const int counter = select.value(1).toInt(&ok);
        return ok && counter >= 0 ? counter + 1 : 0;
    }
    select.finish();
    // A table that has rows but no counter continues after its highest id. The name is
    // checked against the tables of the database before it goes into the statement.
    if (!db.tables().contains(tableName) || db.record(tableName).indexOf(IdField) < 0)
        return 1;
    QSqlQuery max(db);
    const QString table = db.driver()->escapeIdentifier(tableName, QSqlDriver::TableName);
    if (!execLogged(max, QStringLiteral("SELECT MAX(id) FROM %1").arg(table), {}) || !max.next())
        return 0;
    return qMax(0, max.value(0).toInt()) + 1;
}

bool storeCounter(QSqlDatabase db, const QString &tableName, int id)
{
    const QVariantMap bindings{{TableNameKey, tableName}, {NewIdKey, id}};
    QSqlQuery update(db);
    if (!execLogged(update, QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"),
                    bindings))
        return false;
    if (update.numRowsAffected() > 0)
        return true;
    QSqlQuery insert(db);
    return execLogged(insert, QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, :newid)"),
                      bindings);
}

} // namespace OvxIdGenerator
