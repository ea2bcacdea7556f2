/*
 * Collects rows for table company in memory and writes them with as few INSERT statements as the
 * limit on bound values allows. append fills one flat list of values, which insert cuts back into
 * rows by the column count. insert draws a first id, numbers ids and positions upwards from their
 * first values, and stores the id counter after the last row. A failure can leave earlier batches
 * in the table, so the caller's transaction has to be rolled back. highestPos reads the position
 * that new rows can follow.
 */
#include "ovxcompanyrows.h"

#include "ovxidgenerator.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString Table = QStringLiteral("company");

QSqlError statementError(const QString &text)
{
    return QSqlError(QString(), text, QSqlError::StatementError);
}
} // namespace

OvxCompanyRows::OvxCompanyRows(const QStringList &columns)
    : m_columns(columns)
{
}

void OvxCompanyRows::append(const QVector<QVariant> &values)
{
    // Exactly one value per column goes in, NULL for a missing one and surplus ones dropped,
    // because insert finds a value at row * width + column.
    for (int column = 0; column < m_columns.size(); ++column)
        m_values.append(values.value(column));
    ++m_rows;
}

bool OvxCompanyRows::insert(QSqlDatabase db, int firstPos, QSqlError *error) const
{
    if (m_rows == 0)
        return true;
    QSqlError failure;
    const QSqlRecord table = db.record(Table);
    QStringList columns{QStringLiteral("id"), QStringLiteral("pos")};
    columns += m_columns;
    // The names go into the SQL text unbound, so each must be a real column before an id is drawn.
    for (const QString &column : columns) {
        if (table.indexOf(column) < 0)
            failure = statementError(QStringLiteral("no column %1 in table %2").arg(column, Table));
    }
    const int firstId = failure.isValid() ? 0 : OvxIdGenerator::nextId(db, Table);
    if (!failure.isValid() && firstId <= 0)
        failure = statementError(QStringLiteral("no id could be drawn for table %1").arg(Table));
    // Rows per statement: well below the 999 values an SQLite statement takes at least.
    const int batch = qMax(1, 900 / columns.size());
    // With 11 columns plus id and pos, a batch is 900 / 13 = 69 rows, or 897 bound values.
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString rowMarks = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(Table, columns.join(QLatin1Char(',')));
    QSqlQuery query(db);
    int prepared = 0;
    const int width = m_columns.size();
    for (int first = 0; !failure.isValid() && first < m_rows; first += batch) {
        const int rows = qMin(batch, m_rows - first);
        // The statement is prepared again only when the row count changes: 200 rows in batches of
        // 69 run as 69, 69 and 62, with two prepares.
        if (rows != prepared) {
            QStringList all;
            for (int row = 0; row < rows; ++row)
                all << rowMarks;
            if (!query.prepare(head + all.join(QLatin1Char(',')))) {
                failure = query.lastError();
                break;
            }
            prepared = rows;
        }
        for (int row = first; row < first + rows; ++row) {
            query.addBindValue(firstId + row);
            query.addBindValue(firstPos + row);
            for (int column = 0; column < width; ++column)
                query.addBindValue(m_values.at(row * width + column));
        }
        if (!query.exec())
            failure = query.lastError();
    }
    // The counter takes the last id used: 3 rows from id 100 get 100 to 102, and 102 is stored.
    if (!failure.isValid() && !OvxIdGenerator::storeCounter(db, Table, firstId + m_rows - 1))
        failure = statementError(QStringLiteral("the id counter of table %1 could not be stored").arg(Table));
    if (failure.isValid() && error)
        *error = failure;
    return !failure.isValid();
}

int OvxCompanyRows::highestPos(QSqlDatabase db, const QList<int> &categories, QSqlError *error)
{
    QStringList marks;
    for (int i = 0; i < categories.size(); ++i)
        marks << QStringLiteral("?");
    // COALESCE turns the NULL that MAX gives without rows into 0, which leaves -1 to mean failure
    // alone.
    QString sql = QStringLiteral("SELECT COALESCE(MAX(pos), 0) FROM company");
    if (!categories.isEmpty())
        sql += QStringLiteral(" WHERE category IN (%1)").arg(marks.join(QLatin1Char(',')));
    QSqlQuery query(db);
    bool ok = query.prepare(sql);
    for (int category : categories)
        query.addBindValue(category);
    ok = ok && query.exec() && query.next();
    if (!ok) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    return query.value(0).toInt();
}
