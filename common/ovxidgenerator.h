#pragma once
// Row ids from a document's table id_generator (id_table, id_counter), shared by both
// programs. The callers run these inside their own transaction; a caller that draws many ids
// in one transaction passes a statement cache, so the statements are prepared once.
#include <QSqlDatabase>
#include <QString>

class OvxStatementCache;

namespace OvxIdGenerator {

// The next id of a table: its counter plus one, or, without a counter row, its highest id
// plus one (1 for an empty or unknown table). 0 when a query fails (written to the debug
// output).
int nextId(QSqlDatabase db, const QString &tableName, OvxStatementCache *statements = nullptr);

// Stores the id as the table's counter, creating the counter row when there is none; false
// when a query fails.
bool storeCounter(QSqlDatabase db, const QString &tableName, int id, OvxStatementCache *statements = nullptr);

} // namespace OvxIdGenerator
