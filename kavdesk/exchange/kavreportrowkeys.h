#pragma once
// The rows of each report in the report tables of one connection (an exchange file or the
// diary), by report id, and the photo rows by their picture: neither file has an index on these
// columns, so a lookup of one report's rows would read the whole table. On first use for a table
// a temporary table of its rows' keys (the column's value and the rowid) is made on the
// connection, in one pass; a lookup then reads only the rows it asks for. Rows the import writes
// or deletes are noted, so that the keys stay true within the run's transaction (a savepoint
// taken back takes the notes back with it). The temporary tables are dropped with clear(), and
// vanish with the connection.
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class OvxStatementCache;

class KAVReportRowKeys
{
public:
    // statements holds the prepared statements of the keys (cleared by its owner before the
    // connection closes); prefix names the temporary tables.
    KAVReportRowKeys(const QString &prefix, OvxStatementCache &statements);
    KAVReportRowKeys(const KAVReportRowKeys &) = delete;
    KAVReportRowKeys &operator=(const KAVReportRowKeys &) = delete;

    // Makes the keys of the table's column (entry_id, or another integer column besides it) on
    // the connection, once; false when they cannot be made (the table has no rowid, for
    // instance), and the lookups then read the whole table.
    bool ensure(QSqlDatabase db, const QString &table, const QString &column = QStringLiteral("entry_id"));
    // The rows of the table (aliased as alias) whose column holds the value bound to the
    // placeholder, for a SELECT: read through the keys when they were made (a join that visits
    // only those rows), else by reading the table. In the order of the table's rows.
    struct Rows {
        QString from;
        QString where;
        QString order;
    };
    Rows rows(const QString &table, const QString &alias, const QString &column = QStringLiteral("entry_id"),
              const QString &placeholder = QStringLiteral(":entryId")) const;
    // The same as one condition on the table (named or aliased as alias), for a DELETE or a count.
    QString rowsWhere(const QString &table, const QString &alias, const QString &column = QStringLiteral("entry_id"),
                      const QString &placeholder = QStringLiteral(":entryId")) const;
    // A row written to the table (its column values by column name), or rows of a report
    // deleted from it: the keys follow. False when they could not (a statement failed).
    bool noteRow(QSqlDatabase db, const QString &table, qint64 rowId, const QHash<QString, QVariant> &values);
    bool forgetDeleted(QSqlDatabase db, const QString &table, int entryId);
    // Drops the temporary tables (after the statements that use them were cleared); the keys
    // are made again at their next use.
    void clear(QSqlDatabase db);
    // The keys vanished with the transaction that made them, which was rolled back.
    void forgetAll() { m_made.clear(); }

private:
    QString keyTable(const QString &table, const QString &column) const;
    bool run(QSqlDatabase db, const QString &sql, const QVariantList &values);

    QString m_prefix;
    OvxStatementCache &m_statements;
    // "table.column" of every key table made.
    QSet<QString> m_made;
};
