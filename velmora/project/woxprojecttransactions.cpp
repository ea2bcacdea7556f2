// The nesting transaction bracket of the project.
#include "woxprojecttransactions.h"

#include "windowport.h"
#include "woxproject.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
bool execStatement(QSqlDatabase db, const QString &statement, QSqlError *error = nullptr)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    qDebug("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    if (error)
        *error = query.lastError();
    return false;
}
} // namespace

bool WOXProjectTransactions::begin()
{
    bool ok = true;
    if (m_depth == 0) {
        // Taken before BEGIN and only at the outermost level, so a restore also drops the marks
        // made by nested levels.
        m_changesAtBegin = m_project.changes().state();
        ok = execStatement(m_project.connection(), QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    }
    // The depth rises even when BEGIN fails, so each begin needs its own end or rollback whatever
    // it returned.
    ++m_depth;
    return ok;
}

bool WOXProjectTransactions::end()
{
    if (m_depth <= 0) {
        qDebug("WOXProject::endTransaction without beginTransaction");
        return false;
    }
    // True from an inner level means only that the level is closed; whether the data is kept is
    // decided by the outermost one.
    if (--m_depth > 0)
        return true;
    // Begin, begin, rollback, end: the rollback lowers the depth to 1 and sets the flag, then this
    // end runs ROLLBACK and returns false.
    if (m_rollbackPending) {
        m_rollbackPending = false;
        execStatement(m_project.connection(), QStringLiteral("ROLLBACK TRANSACTION"));
        m_project.changes().restore(m_changesAtBegin);
        return false;
    }
    QSqlError error;
    if (execStatement(m_project.connection(), QStringLiteral("COMMIT TRANSACTION"), &error))
        return true;
    // Nothing of a transaction that could not be committed stays half written.
    execStatement(m_project.connection(), QStringLiteral("ROLLBACK TRANSACTION"));
    m_project.changes().restore(m_changesAtBegin);
    ovx::critical(m_project.mainWindow(), tr("Datenbankfehler"), error.text());
    return false;
}

bool WOXProjectTransactions::rollback()
{
    if (m_depth <= 0) {
        qDebug("WOXProject::rollbackTransaction without beginTransaction");
        return false;
    }
    if (--m_depth > 0) {
        m_rollbackPending = true;
        return true;
    }
    // The flag is cleared here as well, otherwise the next bracket would be rolled back at its end
    // for a failure that was not its own.
    m_rollbackPending = false;
    // Nothing written in the bracket reached the file: its marks go with it.
    m_project.changes().restore(m_changesAtBegin);
    return execStatement(m_project.connection(), QStringLiteral("ROLLBACK TRANSACTION"));
}
