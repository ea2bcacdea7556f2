// Row ids from the id_generator table.
#include "kavtableids.h"

#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavsqlexec.h"
#include "kavsqltablemodel.h"
#include "ovxidgenerator.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <climits>

namespace {
const QString IdField = QStringLiteral("id");

using KavSql::execLogged;
using OvxIdGenerator::nextId;
using OvxIdGenerator::storeCounter;
} // namespace

int KAVTableIds::nextTableId(QSqlDatabase db, const QString &tableName)
{
    return nextId(db, tableName);
}

bool KAVTableIds::storeTableIdCounter(QSqlDatabase db, const QString &tableName, int id)
{
    return storeCounter(db, tableName, id);
}

// An id of 12 already in the record is kept, while a null or 0 counts as no id and gets a drawn
// one.
void KAVTableIds::fillNewId(KAVSqlTableModel *model, QSqlRecord &record)
{
    const QVariant current = record.value(IdField);
    if (!current.isNull() && current.toInt() != 0)
        return;

    const int id = drawTableId(model->tableName());
    if (id > 0) {
        // Only fields marked as generated go into the INSERT that Qt builds, and setting a value
        // does not mark the field.
        record.setGenerated(IdField, true);
        record.setValue(IdField, id);
    }
}

int KAVTableIds::drawTableId(const QString &tableName)
{
    return drawTableIds(tableName, 1);
}

int KAVTableIds::drawTableIds(const QString &tableName, int count)
{
    // A count below 1 returns before the transaction bracket is opened.
    if (count < 1)
        return 0;
    int id = 0;
    KAVDocumentTransactions &transactions = m_document.transactions();
    if (transactions.begin()) {
        const QSqlDatabase db = m_document.connection();
        id = nextId(db, tableName, &transactions.statements());
        // The limit is tested by subtraction and before the sum, so id + count - 1 is only
        // computed when it fits an int. With id 7 and count 3 the caller owns 7, 8 and 9, and 9 is
        // stored as the counter.
        if (id > 0
            && (id > INT_MAX - (count - 1) || !storeCounter(db, tableName, id + count - 1, &transactions.statements())))
            id = 0;
    }
    // The bracket is closed on failure too, and an id counts only when the close succeeds.
    if (!transactions.end())
        id = 0;
    return id;
}

int KAVTableIds::readIdCounter(QSqlDatabase db, const QString &tableName)
{
    // It brackets itself; a caller already inside a transaction uses nextTableId.
    if (!execLogged(db, KavSql::BeginStatement))
        return 0;
    const int id = nextId(db, tableName);
    if (!execLogged(db, KavSql::CommitStatement))
        return 0;
    return id;
}

bool KAVTableIds::writeIdCounter(QSqlDatabase db, const QString &tableName, int newId)
{
    if (!execLogged(db, KavSql::BeginStatement))
        return false;
    if (!storeCounter(db, tableName, newId)) {
        // Ends the transaction opened above, so the connection is not left inside it.
        execLogged(db, KavSql::RollbackStatement);
        return false;
    }
    return execLogged(db, KavSql::CommitStatement);
}
