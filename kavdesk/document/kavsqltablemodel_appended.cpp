// Showing rows written behind the rows a model read without reading every row again.
#include "kavsqltablemodel.h"

#include "ovxsqlerror.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVector>

namespace {
const QString IdField = QStringLiteral("id");

// The rows of a read of the whole table (its query, kept with every row it fetched, and the
// values of a field the table changed since in every row) followed by rows read later, each as
// the driver gave it: what a read of the whole table gives.
class AppendedRowsResult : public QSqlResult
{
public:
    AppendedRowsResult(const QSqlDriver *driver, const QSqlQuery &read, int readRows, QHash<int, QVector<QVariant>> changed,
                       QVector<QVector<QVariant>> appended, const QSqlRecord &fields, const QString &statement)
        : QSqlResult(driver)
        , m_read(read)
        , m_readRows(readRows)
        , m_changed(std::move(changed))
        , m_appended(std::move(appended))
        , m_fields(fields)
    {
        setQuery(statement);
        setSelect(true);
        setForwardOnly(false);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

    const QSqlQuery &read() const { return m_read; }
    int readRows() const { return m_readRows; }
    const QHash<int, QVector<QVariant>> &changed() const { return m_changed; }
    const QVector<QVector<QVariant>> &appended() const { return m_appended; }

protected:
    QVariant data(int field) override
    {
        const int row = at();
        if (row < m_readRows) {
            const auto changed = m_changed.constFind(field);
            if (changed != m_changed.cend())
                return changed->at(row);
            return m_read.seek(row) ? m_read.value(field) : QVariant();
        }
        return m_appended.at(row - m_readRows).value(field);
    }
    bool isNull(int field) override { return data(field).isNull(); }
    // Nothing runs again through this result; a select reads the table anew.
    bool reset(const QString &) override { return false; }
    bool fetch(int row) override
    {
        if (row < 0 || row >= size())
            return false;
        setAt(row);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(size() - 1); }
    int size() override { return m_readRows + m_appended.size(); }
    int numRowsAffected() override { return -1; }
    QSqlRecord record() const override { return m_fields; }

private:
    QSqlQuery m_read;
    int m_readRows;
    QHash<int, QVector<QVariant>> m_changed;
    QVector<QVector<QVariant>> m_appended;
    QSqlRecord m_fields;
};
} // namespace

bool KAVSqlTableModel::selectAppendedRows(const FieldChange &change)
{
    fetchAll();
    const int readRows = QSqlQueryModel::rowCount();
    const int idColumn = fieldIndex(IdField);
    // rowCount() beyond the rows read: inserts the model holds itself (pending or settled).
    if (readRows == 0 || idColumn < 0 || isDirty() || rowCount() != readRows || !filter().isEmpty()
        || !orderByClause().isEmpty() || !m_keptRows.isEmpty() || m_rowsMoved || !m_linkedCleanups.isEmpty()
        || !QSqlQueryModel::query().isActive())
        return select();

    QSqlDatabase db = database();
    const QString table = db.driver()->escapeIdentifier(tableName(), QSqlDriver::TableName);
    const QString id = db.driver()->escapeIdentifier(IdField, QSqlDriver::FieldName);
    // A read without order gives the rows in the order of their rowid: the rows behind the
    // last one read are those of a larger rowid, in that order.
    const QString statement = selectStatement()
                              + QStringLiteral(" WHERE rowid > (SELECT rowid FROM %1 WHERE %2 = ?) ORDER BY rowid").arg(table, id);
    const QSqlRecord fields = QSqlQueryModel::record();
    QVector<QVector<QVariant>> appended;
    int rowsInTable = -1;
    {
        QSqlQuery count(db);
        count.setForwardOnly(true);
        if (count.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) && count.next())
            rowsInTable = count.value(0).toInt();
        QSqlQuery read(db);
        read.setForwardOnly(true);
        read.prepare(statement);
        read.addBindValue(cellValue(readRows - 1, idColumn, Qt::EditRole));
        if (rowsInTable < 0 || !read.exec())
            return select();
        const QSqlRecord readFields = read.record();
        bool sameFields = readFields.count() == fields.count();
        for (int i = 0; sameFields && i < fields.count(); ++i)
            sameFields = readFields.fieldName(i) == fields.fieldName(i);
        if (!sameFields)
            return select();
        while (read.next()) {
            QVector<QVariant> values(fields.count());
            for (int i = 0; i < values.size(); ++i)
                values[i] = read.value(i);
            appended.append(values);
        }
        if (read.lastError().isValid()) {
            qCDebug(ovxDiagnostics, "SQL-Error: %s", qPrintable(read.lastError().text()));
            return select();
        }
    }
    // Rows removed or written before the last one read: only a read of every row shows them.
    if (readRows + appended.size() != rowsInTable)
        return select();

    forgetPendingNotes();
    forgetTouchedRows();
    const int changedColumn = change.changed ? fields.indexOf(change.field) : -1;
    if (change.changed && changedColumn < 0)
        return select();
    if (appended.isEmpty() && changedColumn < 0)
        return true;
    // Rows appended before stay with the read they came behind.
    QSqlQuery read = QSqlQueryModel::query();
    int rowsOfRead = readRows;
    QHash<int, QVector<QVariant>> changed;
    QVector<QVector<QVariant>> earlierAppended;
    if (const auto *earlier = dynamic_cast<const AppendedRowsResult *>(read.result())) {
        earlierAppended = earlier->appended();
        changed = earlier->changed();
        rowsOfRead = earlier->readRows();
        read = earlier->read();
    }
    // The field as the table holds it now, in every row read before this call.
    if (changedColumn >= 0) {
        QVector<QVariant> &values = changed[changedColumn];
        if (values.isEmpty()) {
            values.reserve(rowsOfRead);
            for (int row = 0; row < rowsOfRead; ++row)
                values.append(read.seek(row) ? read.value(changedColumn) : QVariant());
        }
        for (QVariant &value : values)
            value = change.changed(value);
        for (QVector<QVariant> &row : earlierAppended)
            row[changedColumn] = change.changed(row.at(changedColumn));
    }
    appended = earlierAppended + appended;
    const Recount recount(this);
    beginResetModel();
    setQuery(QSqlQuery(new AppendedRowsResult(db.driver(), read, rowsOfRead, std::move(changed), std::move(appended),
                                              fields, statement)));
    endResetModel();
    return !lastError().isValid();
}
