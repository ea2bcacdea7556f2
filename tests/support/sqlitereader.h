#pragma once
// SQLite files read back by Python's sqlite3, an independent reader, through one Python process
// kept for many reads: each read opens the file afresh, read-only, runs the queries and closes it.
// The process ends with the object.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ovxtest {

class SqliteReader
{
public:
    // The rows of one query: each value as Python gives it (None as a null QVariant), and each
    // row as one line of the values' repr() joined by "|", which tells 8 from 8.0 and '' from None.
    struct Table {
        QStringList columns;
        QList<QVariantList> rows;
        QStringList lines;
    };

    SqliteReader();
    ~SqliteReader();
    SqliteReader(const SqliteReader &) = delete;
    SqliteReader &operator=(const SqliteReader &) = delete;

    // One table per query; empty, with error() telling why, when the file could not be read.
    QList<Table> read(const QString &path, const QStringList &queries);
    QString error() const { return m_error; }

private:
    QProcess m_python;
    QString m_error;
};

} // namespace ovxtest
