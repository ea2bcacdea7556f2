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

// Prepares the query once, binds and executes; a failure goes to the debug output.
bool execLogged(QSqlQuery &query, const QString &sql, const QVariantMap &bindings)
{
    if (query.lastQuery() != sql && !query.prepare(sql)) {
        qDebug("id_generator: %s", qPrintable(query.lastError().text()));
        return false;
    }
    for (auto it = bindings.constBegin(); it != bindings.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    if (query.exec())
        return true;
    qDebug("id_generator: %s", qPrintable(query.lastError().text()));
    return false;
}
} // namespace

Statements::Statements(QSqlDatabase db)
    : m_db(db)
    , m_select(db)
    , m_update(db)
    , m_insert(db)
{
    m_select.setForwardOnly(true);
}

int Statements::nextId(const QString &tableName)
{
    if (!execLogged(m_select, QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"),
                    {{TableNameKey, tableName}}))
        return 0;
    const bool found = m_select.next();
    const QVariant value = found ? m_select.value(1) : QVariant();
    m_select.finish();
    if (found) {
        bool ok = false;
        const int counter = value.toInt(&ok);
        return ok && counter >= 0 ? counter + 1 : 0;
    }
    // A table that has rows but no counter continues after its highest id. The name is
    // checked against the tables of the database before it goes into the statement.
    if (!m_db.tables().contains(tableName) || m_db.record(tableName).indexOf(IdField) < 0)
        return 1;
    QSqlQuery max(m_db);
    const QString table = m_db.driver()->escapeIdentifier(tableName, QSqlDriver::TableName);
    if (!execLogged(max, QStringLiteral("SELECT MAX(id) FROM %1").arg(table), {}) || !max.next())
        return 0;
    return qMax(0, max.value(0).toInt()) + 1;
}

bool Statements::storeCounter(const QString &tableName, int id)
{
    const QVariantMap bindings{{TableNameKey, tableName}, {NewIdKey, id}};
    if (!execLogged(m_update, QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"),
                    bindings))
        return false;
    if (m_update.numRowsAffected() > 0)
        return true;
    return execLogged(m_insert,
                      QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, :newid)"),
                      bindings);
}

int nextId(QSqlDatabase db, const QString &tableName)
{
    return Statements(db).nextId(tableName);
}

bool storeCounter(QSqlDatabase db, const QString &tableName, int id)
{
    return Statements(db).storeCounter(tableName, id);
}

} // namespace OvxIdGenerator
