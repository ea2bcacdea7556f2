// Row ids from the id_generator table and the nesting transaction bracket.
#include "kavdocument.h"

#include "kavsqltablemodel.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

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

// The next id of a table: its counter plus one, or, without a counter row, its highest id
// plus one. 0 when a query fails.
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

// Stores the id as the table's counter, creating the counter row when there is none.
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

bool execStatement(QSqlDatabase db, const QString &statement)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    qDebug("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

const QString BeginStatement = QStringLiteral("BEGIN EXCLUSIVE TRANSACTION");
const QString CommitStatement = QStringLiteral("COMMIT TRANSACTION");
const QString RollbackStatement = QStringLiteral("ROLLBACK TRANSACTION");
} // namespace

bool KAVDocument::beginTransaction()
{
    bool ok = true;
    if (m_transactionDepth == 0)
        ok = execStatement(database(), BeginStatement);
    ++m_transactionDepth;
    return ok;
}

bool KAVDocument::endTransaction()
{
    if (m_transactionDepth <= 0) {
        qDebug("KAVDocument::endTransaction without beginTransaction");
        return false;
    }
    --m_transactionDepth;
    if (m_transactionDepth > 0)
        return true;
    if (m_rollbackPending) {
        m_rollbackPending = false;
        execStatement(database(), RollbackStatement);
        return false;
    }
    return execStatement(database(), CommitStatement);
}

bool KAVDocument::rollbackTransaction()
{
    if (m_transactionDepth <= 0) {
        qDebug("KAVDocument::rollbackTransaction without beginTransaction");
        return false;
    }
    --m_transactionDepth;
    if (m_transactionDepth > 0) {
        m_rollbackPending = true;
        return true;
    }
    m_rollbackPending = false;
    return execStatement(database(), RollbackStatement);
}

int KAVDocument::nextTableId(QSqlDatabase db, const QString &tableName)
{
    return nextId(db, tableName);
}

bool KAVDocument::storeTableIdCounter(QSqlDatabase db, const QString &tableName, int id)
{
    return storeCounter(db, tableName, id);
}

void KAVDocument::sqlTableIdGenerator(int /*row*/, QSqlRecord &record)
{
    auto *model = qobject_cast<KAVSqlTableModel *>(sender());
    if (!model)
        return;
    const QVariant current = record.value(IdField);
    if (!current.isNull() && current.toInt() != 0)
        return;

    const int id = drawTableId(model->tableName());
    // Without a drawn id the field stays empty and the model refuses the insert.
    if (id > 0) {
        record.setGenerated(IdField, true);
        record.setValue(IdField, id);
    }
}

int KAVDocument::drawTableId(const QString &tableName)
{
    int id = 0;
    if (beginTransaction()) {
        id = nextId(database(), tableName);
        if (id > 0 && !storeCounter(database(), tableName, id))
            id = 0;
    }
    if (!endTransaction())
        id = 0;
    return id;
}

int KAVDocument::readIdCounter(QSqlDatabase db, const QString &tableName)
{
    if (!execStatement(db, BeginStatement))
        return 0;
    const int id = nextId(db, tableName);
    if (!execStatement(db, CommitStatement))
        return 0;
    return id;
}

bool KAVDocument::writeIdCounter(QSqlDatabase db, const QString &tableName, int newId)
{
    if (!execStatement(db, BeginStatement))
        return false;
    if (!storeCounter(db, tableName, newId)) {
        execStatement(db, RollbackStatement);
        return false;
    }
    return execStatement(db, CommitStatement);
}
