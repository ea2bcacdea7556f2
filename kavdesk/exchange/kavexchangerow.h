#pragma once
// One row read from an exchange file: its values by column, the column names shared by every
// row of one read. Taking a row costs one value per column; a QSqlRecord would copy each of its
// fields as well.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

class KAVExchangeRow
{
public:
    // The names of a query's columns, taken once per read (after exec()).
    static QStringList columnsOf(const QSqlQuery &query)
    {
        const QSqlRecord record = query.record();
        QStringList names;
        names.reserve(record.count());
        for (int column = 0; column < record.count(); ++column)
            names.append(record.fieldName(column));
        return names;
    }

    KAVExchangeRow() = default;
    // The query's current row; columns as columnsOf(query) gave them.
    KAVExchangeRow(const QSqlQuery &query, const QStringList &columns)
        : m_columns(columns)
        , m_values(columns.size())
    {
        for (int column = 0; column < m_values.size(); ++column)
            m_values[column] = query.value(column);
    }

    int count() const { return m_values.size(); }
    QString fieldName(int column) const { return m_columns.value(column); }
    // Names compare without regard to case, as SQLite's do; -1 for a name the row lacks.
    int indexOf(const QString &name) const
    {
        for (int column = 0; column < m_columns.size(); ++column) {
            if (m_columns.at(column).compare(name, Qt::CaseInsensitive) == 0)
                return column;
        }
        return -1;
    }
    // An invalid value for a column the row lacks.
    QVariant value(int column) const { return m_values.value(column); }
    QVariant value(const QString &name) const { return value(indexOf(name)); }

private:
    QStringList m_columns;
    QVector<QVariant> m_values;
};
