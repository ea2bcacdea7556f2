/*
 * Reaches through a QSqlDatabase to its sqlite3 handle and calls SQLite directly for transaction
 * state, error codes, a commit hook, a function and collations. Whatever takes a connection goes
 * through sqliteHandle, so a closed connection or another driver leads to an empty text, false or
 * FailureKind::Other. The failure readers look at state that the next call on the connection can
 * overwrite, so they belong directly after the failed statement. Hook, function and collations
 * belong to one connection and have to be installed again on each new one.
 */
#include "ovxsqlite.h"

#include "kavreportnumber.h"
#include "ovxtextdocument.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace ovx {

bool configureSqlite()
{
    return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    // The type name tells whether the driver is built on SQLite; without this test the cast below
    // would misread another driver's handle.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant holds the pointer itself, so constData() is the address of a sqlite3 *, hence
    // the extra dereference.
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

// After a success, or without a handle, this still gives the general sentence, so call it only for
// a known failure.
QString writeFailureInWords(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    const int error = handle ? sqlite3_system_errno(handle) : 0;
    switch (lastFailureKind(db)) {
    case FailureKind::DiskFull:
        return QCoreApplication::translate("OvxSqlite", "Auf dem Datenträger ist kein Platz mehr frei.");
    case FailureKind::File:
        if (error != 0)
            return QCoreApplication::translate("OvxSqlite", "Die Datei konnte nicht beschrieben werden: %1")
                .arg(QString::fromLocal8Bit(std::strerror(error)));
        return QCoreApplication::translate("OvxSqlite", "Die Datei konnte nicht beschrieben werden.");
    default:
        return QCoreApplication::translate("OvxSqlite", "Die Daten konnten nicht gespeichert werden.");
    }
}

FailureKind lastFailureKind(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return FailureKind::Other;
    // The low byte is the primary code, so extended codes fall under it: SQLITE_CONSTRAINT_UNIQUE,
    // 2067, gives 19, which is SQLITE_CONSTRAINT.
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
        // A full disk can also surface as an I/O error; the system's errno tells it from other
        // file trouble.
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

// A non-zero return from hook turns the commit into a rollback. A connection has one commit hook,
// so this replaces an earlier one; without a handle nothing is installed.
void setCommitHook(const QSqlDatabase &db, int (*hook)(void *), void *data)
{
    if (sqlite3 *handle = sqliteHandle(db))
        sqlite3_commit_hook(handle, hook, data);
}


namespace {
void shownTextFunction(sqlite3_context *context, int count, sqlite3_value **values)
{
    if (count != 1 || sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is fetched before its length, since the conversion to UTF-16 can change the byte
    // count.
    const auto *data = static_cast<const ushort *>(sqlite3_value_text16(values[0]));
    const int bytes = sqlite3_value_bytes16(values[0]);
    const QString text = shownText(QString::fromUtf16(data, bytes / int(sizeof(ushort))));
    // SQLITE_TRANSIENT makes SQLite take its own copy, because the local string is gone after the
    // return.
    sqlite3_result_text16(context, text.utf16(), text.size() * int(sizeof(ushort)), SQLITE_TRANSIENT);
}

int localeCompare(void *collator, int leftBytes, const void *left, int rightBytes, const void *right)
{
    // Wraps SQLite's buffer without copying it, so the strings must not outlive this call. SQLite
    // gives lengths in bytes, two for each QChar.
    const QString a = QString::fromRawData(static_cast<const QChar *>(left), leftBytes / int(sizeof(QChar)));
    const QString b = QString::fromRawData(static_cast<const QChar *>(right), rightBytes / int(sizeof(QChar)));
    return static_cast<QCollator *>(collator)->compare(a, b);
}

// Only the counts matter: "123/24" (3) comes before "0456" (4), while "12" and "34" compare as
// equal. Under this collation DISTINCT or a unique index would therefore treat different numbers
// as one.
int leadingDigitsCompare(void *, int leftBytes, const void *left, int rightBytes, const void *right)
{
    const int a = KavReportNumber::prefixLength(
        QString::fromRawData(static_cast<const QChar *>(left), leftBytes / int(sizeof(QChar))));
    const int b = KavReportNumber::prefixLength(
        QString::fromRawData(static_cast<const QChar *>(right), rightBytes / int(sizeof(QChar))));
    return a < b ? -1 : (a > b ? 1 : 0);
}

void deleteCollator(void *collator)
{
    delete static_cast<QCollator *>(collator);
}
} // namespace

bool installShownTextOrder(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return false;
    auto *collator = new QCollator(QLocale());
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    // Once registered, SQLite owns the collator and deletes it when the collation is replaced or
    // the connection closes.
    const bool collation = sqlite3_create_collation_v2(handle, "ovx_locale", SQLITE_UTF16, collator, &localeCompare,
                                                       &deleteCollator)
                           == SQLITE_OK;
    // sqlite3_create_collation_v2 does not call the destructor when it fails, so the collator
    // still has to be freed here.
    if (!collation)
        delete collator;
    const bool function = sqlite3_create_function_v2(handle, "ovx_shown_text", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC,
                                                     nullptr, &shownTextFunction, nullptr, nullptr, nullptr)
                          == SQLITE_OK;
    return collation && function;
}

bool installLeadingDigitsOrder(const QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    return handle
           && sqlite3_create_collation_v2(handle, "ovx_leading_digits", SQLITE_UTF16, nullptr, &leadingDigitsCompare,
                                          nullptr)
                  == SQLITE_OK;
}
} // namespace ovx
