#pragma once
// New rows of table company written in one pass, as the address imports of both programs add
// them: ids drawn from the id generator as one block, positions following on from a given one,
// the rows bound into a prepared statement of many rows at a time. Runs inside the caller's
// transaction.
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <QVector>

class OvxCompanyRows
{
public:
    // The columns every row fills besides id and pos, by their names in table company.
    explicit OvxCompanyRows(const QStringList &columns);

    int columnCount() const { return m_columns.size(); }
    // Room for that many rows in all.
    void reserve(int rows) { m_values.reserve(rows * m_columns.size()); }
    // A row: one value per column, in the columns' order (missing ones are NULL).
    void append(const QVector<QVariant> &values);
    int size() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0; }

    // Inserts the rows in their order with pos = firstPos, firstPos + 1, ...; false with the
    // error when a column is not in the table, no id can be drawn or a statement fails.
    bool insert(QSqlDatabase db, int firstPos, QSqlError *error) const;

    // The highest pos of the table's rows (of these categories when any are given); 0 for
    // none, -1 with the error when it cannot be read.
    static int highestPos(QSqlDatabase db, const QList<int> &categories, QSqlError *error);

private:
    QStringList m_columns;
    // The rows' values one after the other.
    QVector<QVariant> m_values;
    int m_rows = 0;
};
