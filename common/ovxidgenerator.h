#pragma once
// Row ids from a document's table id_generator (id_table, id_counter), shared by both
// programs. The callers run these inside their own transaction.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace OvxIdGenerator {

// The statements of nextId and storeCounter, prepared once for a run of draws on one open
// connection; the object must not outlive the connection.
class Statements
{
public:
    explicit Statements(QSqlDatabase db);
    int nextId(const QString &tableName);
    bool storeCounter(const QString &tableName, int id);

private:
    QSqlDatabase m_db;
    QSqlQuery m_select;
    QSqlQuery m_update;
    QSqlQuery m_insert;
};

// The next id of a table: its counter plus one, or, without a counter row, its highest id
// plus one (1 for an empty or unknown table). 0 when a query fails (written to the debug
// output).
int nextId(QSqlDatabase db, const QString &tableName);

// Stores the id as the table's counter, creating the counter row when there is none; false
// when a query fails.
bool storeCounter(QSqlDatabase db, const QString &tableName, int id);

} // namespace OvxIdGenerator
