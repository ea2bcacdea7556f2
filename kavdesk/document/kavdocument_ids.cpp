// Row ids from the id_generator table and the nesting transaction bracket.
#include "kavdocument.h"

#include "kavsqltablemodel.h"
#include "ovxidgenerator.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include <climits>

namespace {
const QString IdField = QStringLiteral("id");

using OvxIdGenerator::nextId;
using OvxIdGenerator::storeCounter;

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
    m_transactionStatements.clear();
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
    m_transactionStatements.clear();
    return execStatement(database(), RollbackStatement);
}

bool KAVDocument::setSavepoint(const QString &name)
{
    return m_transactionDepth > 0 && execStatement(database(), QStringLiteral("SAVEPOINT \"%1\"").arg(name));
}

bool KAVDocument::releaseSavepoint(const QString &name)
{
    return m_transactionDepth > 0
           && execStatement(database(), QStringLiteral("RELEASE SAVEPOINT \"%1\"").arg(name));
}

bool KAVDocument::rollbackToSavepoint(const QString &name)
{
    if (m_transactionDepth <= 0)
        return false;
    const bool ok = execStatement(database(), QStringLiteral("ROLLBACK TO SAVEPOINT \"%1\"").arg(name));
    return execStatement(database(), QStringLiteral("RELEASE SAVEPOINT \"%1\"").arg(name)) && ok;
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
    return drawTableIds(tableName, 1);
}

int KAVDocument::drawTableIds(const QString &tableName, int count)
{
    if (count < 1)
        return 0;
    int id = 0;
    if (beginTransaction()) {
        id = nextId(database(), tableName, &m_transactionStatements);
        if (id > 0
            && (id > INT_MAX - (count - 1)
                || !storeCounter(database(), tableName, id + count - 1, &m_transactionStatements)))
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
