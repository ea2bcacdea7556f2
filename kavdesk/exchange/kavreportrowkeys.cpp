/*
 * Keeps temporary tables of (value, rowid) pairs beside the report tables and hands out SQL
 * fragments that read through them or, where none was made, compare the column itself. ensure()
 * fills such a table and enters it in m_made; the lookups and the notes consult that set, so it
 * decides which SQL is built and which writes are mirrored. noteRow() and forgetDeleted() keep the
 * pairs in step through statements of the shared cache. A deletion may be noted only after the
 * rows have left the main table.
 */
#include "kavreportrowkeys.h"

#include "ovxsqlerror.h"
#include "ovxstatementcache.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
const QString EntryIdColumn = QStringLiteral("entry_id");

// clear() parts this text again at its first dot and forgetDeleted() at the table name's length,
// so a table name must hold no dot.
QString madeKey(const QString &table, const QString &column)
{
    return table + QLatin1Char('.') + column;
}
} // namespace

KAVReportRowKeys::KAVReportRowKeys(const QString &prefix, OvxStatementCache &statements)
    : m_prefix(prefix)
    , m_statements(statements)
{
}

QString KAVReportRowKeys::keyTable(const QString &table, const QString &column) const
{
    // With the prefix x_, entry_photo and entry_id give x_entry_photo__entry_id. The name goes
    // into the SQL unquoted, so the prefix must be a plain identifier too.
    return m_prefix + table + QStringLiteral("__") + column;
}

bool KAVReportRowKeys::ensure(QSqlDatabase db, const QString &table, const QString &column)
{
    if (m_made.contains(madeKey(table, column)))
        return true;
    // A key of another column is deleted by report: the report's keys come first.
    if (column != EntryIdColumn && !ensure(db, table))
        return false;
    // The names are the program's own table and column names, never the file's.
    const QString keys = keyTable(table, column);
    QSqlQuery query(db);
    // A leftover table of the same name would make CREATE fail, so it goes first. The primary key
    // sorts the pairs by value and then rowid and lets many rows share one value; a WITHOUT ROWID
    // table takes no NULL in its key, hence the filter.
    const bool ok = query.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(keys))
                    && query.exec(QStringLiteral("CREATE TEMP TABLE %1 (value, rid, PRIMARY KEY (value, rid)) "
                                                 "WITHOUT ROWID")
                                      .arg(keys))
                    && query.exec(QStringLiteral("INSERT INTO temp.%1 (value, rid) SELECT %2, rowid FROM main.%3 "
                                                 "WHERE %2 IS NOT NULL")
                                      .arg(keys, column, table));
    if (!ok) {
        // The error is read before the next exec on this query replaces it.
        qCDebug(ovxDiagnostics, "Keys of %s.%s not made: %s", qPrintable(table), qPrintable(column),
                qPrintable(query.lastError().text()));
        // A half-made table must not stay; as m_made does not get the key, the lookups fall back
        // to the column itself.
        query.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(keys));
        return false;
    }
    m_made.insert(madeKey(table, column));
    return true;
}

QString KAVReportRowKeys::rowsWhere(const QString &table, const QString &alias, const QString &column,
                                    const QString &placeholder) const
{
    // Both forms use the same placeholder once, so the caller binds the same value whichever is
    // returned.
    if (!m_made.contains(madeKey(table, column)))
        return QStringLiteral("%1.%2 = %3").arg(alias, column, placeholder);
    return QStringLiteral("%1.rowid IN (SELECT rid FROM temp.%2 WHERE value = %3)")
        .arg(alias, keyTable(table, column), placeholder);
}

KAVReportRowKeys::Rows KAVReportRowKeys::rows(const QString &table, const QString &alias, const QString &column,
                                               const QString &placeholder) const
{
    if (!m_made.contains(madeKey(table, column)))
        return {QStringLiteral("main.%1 %2").arg(table, alias), QStringLiteral("%1.%2 = %3").arg(alias, column, placeholder),
                QStringLiteral("%1.rowid").arg(alias)};
    // The alias p gives p_keys. SQLite does not reorder a CROSS JOIN, so the few matching keys
    // drive the loop and the main table is reached by rowid.
    const QString keys = alias + QStringLiteral("_keys");
    return {QStringLiteral("temp.%1 %2 CROSS JOIN main.%3 %4 ON %4.rowid = %2.rid")
                .arg(keyTable(table, column), keys, table, alias),
            QStringLiteral("%1.value = %2").arg(keys, placeholder), QStringLiteral("%1.rid").arg(keys)};
}

bool KAVReportRowKeys::run(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery *query = m_statements.prepared(db, sql);
    if (!query)
        return false;
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values.at(i));
    const bool ok = query->exec();
    // Resets the cached statement but keeps it prepared; an open cursor could block a later DROP
    // TABLE.
    query->finish();
    return ok;
}

bool KAVReportRowKeys::noteRow(QSqlDatabase db, const QString &table, qint64 rowId,
                               const QHash<QString, QVariant> &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // NULL is left out here as it is in ensure(), and columns without keys need no note.
        if (!m_made.contains(madeKey(table, it.key())) || it.value().isNull())
            continue;
        // Noting the same row and value twice breaks the primary key and returns false, so each
        // written row is noted once.
        if (!run(db, QStringLiteral("INSERT INTO temp.%1 (value, rid) VALUES (?, ?)").arg(keyTable(table, it.key())),
                 {it.value(), rowId}))
            return false;
    }
    return true;
}

bool KAVReportRowKeys::forgetDeleted(QSqlDatabase db, const QString &table, int entryId)
{
    // ensure() makes the entry_id keys before those of another column, so without them the table
    // has no keys at all.
    if (!m_made.contains(madeKey(table, EntryIdColumn)))
        return true;
    const QString reportKeys = keyTable(table, EntryIdColumn);
    // The report's own keys last: the others are found through them.
    QStringList columns;
    for (const QString &made : qAsConst(m_made)) {
        // The dot belongs to the prefix: without it, entry would also match the keys of
        // entry_photo.
        if (made.startsWith(table + QLatin1Char('.')) && made != madeKey(table, EntryIdColumn))
            columns << made.mid(table.size() + 1);
    }
    columns << EntryIdColumn;
    for (const QString &column : qAsConst(columns)) {
        const QString keys = keyTable(table, column);
        // Only keys whose row is gone are removed: if report 7 had rows 3 and 4 and only row 3 was
        // deleted, the pair for row 4 stays.
        if (!run(db, QStringLiteral("DELETE FROM temp.%1 WHERE rid IN (SELECT rid FROM temp.%2 WHERE value = ?) AND NOT "
                                    "EXISTS (SELECT 1 FROM main.%3 WHERE rowid = temp.%1.rid)")
                         .arg(keys, reportKeys, table),
                 {entryId}))
            return false;
    }
    return true;
}

void KAVReportRowKeys::clear(QSqlDatabase db)
{
    // On a closed connection there is nothing left to drop, but the set is emptied all the same so
    // that ensure() starts afresh.
    if (db.isOpen()) {
        QSqlQuery query(db);
        for (const QString &made : qAsConst(m_made)) {
            const int dot = made.indexOf(QLatin1Char('.'));
            query.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(keyTable(made.left(dot), made.mid(dot + 1))));
        }
    }
    m_made.clear();
}
