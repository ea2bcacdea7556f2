// Row ids from the id_generator table.
#include "kavdocument.h"

#include "kavdocumenttransactions.h"
#include "kavsqlexec.h"
#include "kavsqltablemodel.h"
#include "ovxidgenerator.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include <climits>

namespace {
// Reserves row ids by reading a table's next id and storing the last one handed out. The draw
// methods, and the slot that fills new records, run this pair within the document's shared
// transaction. readIdCounter and writeIdCounter begin and commit their own on the connection they
// are given, while nextTableId and storeTableIdCounter begin none.
const QString IdField = QStringLiteral("id");

using KavSql::execLogged;
using OvxIdGenerator::nextId;
using OvxIdGenerator::storeCounter;
} // namespace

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
    // sender() is null on a plain direct call, so the record is filled only when a model's signal
    // runs this slot.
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
    if (transactions().begin()) {
        id = nextId(database(), tableName, &transactions().statements());
        // With id 7 and count 3 the counter becomes 9 and the caller owns 7 to 9. The limit is
        // tested before adding, because a signed overflow would be undefined.
        if (id > 0
            && (id > INT_MAX - (count - 1)
                || !storeCounter(database(), tableName, id + count - 1, &transactions().statements())))
            id = 0;
    }
    // Ids count only once the transaction has ended well; otherwise the result is 0.
    if (!transactions().end())
        id = 0;
    return id;
}

int KAVDocument::readIdCounter(QSqlDatabase db, const QString &tableName)
{
    if (!execLogged(db, KavSql::BeginStatement))
        return 0;
    const int id = nextId(db, tableName);
    if (!execLogged(db, KavSql::CommitStatement))
        return 0;
    return id;
}

bool KAVDocument::writeIdCounter(QSqlDatabase db, const QString &tableName, int newId)
{
    if (!execLogged(db, KavSql::BeginStatement))
        return false;
    if (!storeCounter(db, tableName, newId)) {
        execLogged(db, KavSql::RollbackStatement);
        return false;
    }
    return execLogged(db, KavSql::CommitStatement);
}
