#pragma once
// SQLite's own calls on a connection the Qt SQL driver opened, and the order of texts as the
// user reads them.
#include <QSqlDatabase>

struct sqlite3;

namespace ovx {
// Before the process opens its first connection: SQLite keeps no statistics of the memory it
// takes, which cost a lock around each of its allocations and frees. False when SQLite had
// started already; it then keeps them.
bool configureSqlite();
// The SQLite handle of an open QSQLITE connection; null for a closed one or another driver.
sqlite3 *sqliteHandle(const QSqlDatabase &db);
// True when a transaction is open on the connection (SQLite is out of autocommit mode).
bool inTransaction(const QSqlDatabase &db);
// SQLite's message for the connection's last call when that call failed; empty after a success.
QString lastFailure(const QSqlDatabase &db);
// The same with the system's reason when SQLite failed on the file itself (a write refused by a
// full disk or a file-size limit): "disk I/O error: File too large". Empty after a success.
QString lastFailureWithReason(const QSqlDatabase &db);
// What the connection's last call failed on, by SQLite's result code: a value the table does
// not take (a constraint, a type), a full disk, the file itself (reading, writing, a read-only or
// damaged file), anything else; None after a success.
enum class FailureKind { None, Value, DiskFull, File, Other };
FailureKind lastFailureKind(const QSqlDatabase &db);
// Why the connection's last write failed, in words for the user rather than SQLite's: "Auf dem
// Datenträger ist kein Platz mehr frei." for a full disk, that the file could not be written,
// with the system's reason where there is one ("File too large"), for the file itself, and a
// plain sentence otherwise. Read it before anything else runs on the connection (a rollback
// clears the failure).
QString writeFailureInWords(const QSqlDatabase &db);
// Calls hook(data) before each write transaction of the connection is committed (none: null);
// SQLite holds data until the hook is replaced or the connection closes.
void setCommitHook(const QSqlDatabase &db, int (*hook)(void *), void *data);

// Makes the connection know the SQL function ovx_shown_text(value), shownText of a text, and
// the collation "ovx_locale", the order of the default locale without regard to case (QCollator),
// so that "ORDER BY ovx_shown_text(description) COLLATE ovx_locale" sorts as the user reads.
// False when the connection is no open SQLite connection.
bool installShownTextOrder(const QSqlDatabase &db);
// Makes the connection know the collation "ovx_leading_digits", the order of texts by the count
// of digits they start with as KavReportNumber::prefixLength counts them (Unicode decimal
// digits), a text without one first: "number COLLATE ovx_leading_digits < '0000'" holds for a
// number of fewer than four digits. A comparison, unlike a function call, lets SQLite change
// many rows in one pass without keeping a copy of every page it changes. False when the
// connection is no open SQLite connection.
bool installLeadingDigitsOrder(const QSqlDatabase &db);
} // namespace ovx
