#pragma once
// Counts the statements SQLite starts on a connection while the counter lives, by their text:
// for tests that a change of many rows goes in a few statements, not in one per row.
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace ovxtest {
class StatementCount
{
public:
    explicit StatementCount(QSqlDatabase db) : m_handle(*static_cast<sqlite3 *const *>(db.driver()->handle().constData()))
    {
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &StatementCount::traced, this);
    }
    ~StatementCount() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    StatementCount(const StatementCount &) = delete;
    StatementCount &operator=(const StatementCount &) = delete;

    // The statements whose text matches the pattern (case aside).
    int matching(const QString &pattern) const
    {
        const QRegularExpression match(pattern, QRegularExpression::CaseInsensitiveOption);
        int count = 0;
        for (const QString &statement : m_statements)
            count += match.match(statement).hasMatch() ? 1 : 0;
        return count;
    }
    // Statements that change rows of the table: UPDATE of it, quoted or not.
    int updatesOf(const QString &table) const
    {
        return matching(QStringLiteral("^\\s*UPDATE\\s+\"?%1\"?\\s").arg(table));
    }

private:
    static int traced(unsigned, void *self, void *, void *text)
    {
        // Statements run from within a trigger come as comments; only the statement's own text.
        const QString statement = QString::fromUtf8(static_cast<const char *>(text));
        if (!statement.startsWith(QLatin1String("--")))
            static_cast<StatementCount *>(self)->m_statements << statement;
        return 0;
    }

    sqlite3 *m_handle;
    QStringList m_statements;
};
} // namespace ovxtest
