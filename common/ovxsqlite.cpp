#include "ovxsqlite.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace ovx {

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool inTransaction(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    return handle && sqlite3_get_autocommit(handle) == 0;
}

QString lastFailure(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return QString();
    const int code = sqlite3_errcode(handle);
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return QString();
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

QString lastFailureWithReason(const QSqlDatabase &db)
{
    const QString failure = lastFailure(db);
    sqlite3 *handle = sqliteHandle(db);
    if (failure.isEmpty() || !handle)
        return failure;
    const int code = sqlite3_errcode(handle);
    const int error = sqlite3_system_errno(handle);
    if ((code != SQLITE_IOERR && code != SQLITE_FULL && code != SQLITE_CANTOPEN) || error == 0)
        return failure;
    return failure + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

FailureKind lastFailureKind(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return FailureKind::Other;
    switch (sqlite3_errcode(handle) & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return FailureKind::None;
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
        return FailureKind::Value;
    case SQLITE_FULL:
        return FailureKind::DiskFull;
    case SQLITE_IOERR:
        return sqlite3_system_errno(handle) == ENOSPC ? FailureKind::DiskFull : FailureKind::File;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return FailureKind::File;
    default:
        return FailureKind::Other;
    }
}

void setCommitHook(const QSqlDatabase &db, int (*hook)(void *), void *data)
{
    if (sqlite3 *handle = sqliteHandle(db))
        sqlite3_commit_hook(handle, hook, data);
}

} // namespace ovx
