#pragma once
// Row ids from a diary's id_generator table: the counters read and stored on any connection,
// and new ids drawn in the document's transaction bracket.
#include <QSqlDatabase>
#include <QString>

class KAVDocument;
class KAVSqlTableModel;
class QSqlRecord;

class KAVTableIds
{
public:
    explicit KAVTableIds(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVTableIds(const KAVTableIds &) = delete;
    KAVTableIds &operator=(const KAVTableIds &) = delete;

    // The next id of a table on any connection, or 0 when it cannot be read; a table without
    // counter row continues after its highest id.
    static int readIdCounter(QSqlDatabase db, const QString &tableName);
    // Stores a used id as the table's counter (creating the row); false on failure.
    static bool writeIdCounter(QSqlDatabase db, const QString &tableName, int newId);
    // Inside the caller's transaction: the next id of a table (0 when it cannot be read), and
    // storing a used id as its counter.
    static int nextTableId(QSqlDatabase db, const QString &tableName);
    static bool storeTableIdCounter(QSqlDatabase db, const QString &tableName, int id);
    // A new id of a table drawn from the id generator in a transaction of its own; 0 when none
    // could be drawn.
    int drawTableId(const QString &tableName);
    // The first of count consecutive new ids, drawn at once; 0 when none could be drawn.
    int drawTableIds(const QString &tableName, int count);
    // A model's row about to be inserted without an id gets a drawn one; without one the field
    // stays empty and the model refuses the insert.
    void fillNewId(KAVSqlTableModel *model, QSqlRecord &record);

private:
    KAVDocument &m_document;
};
