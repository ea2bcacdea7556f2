#pragma once
// Failed database work, told the same way in both programs, through a user port. The forms over
// a window are in ovxerrorboxes.h.
#include <QLoggingCategory>
#include <QSqlError>
#include <QString>

namespace ovx {
class UserPort;

// The program's name in the user's language, as the title of its own failure boxes. Each
// program sets it once its translations are in; until then it is the application's name.
void setProgramName(const QString &name);
QString programName();

// What a printout tells when its data cannot be read: "Die Daten für den Ausdruck konnten nicht
// gelesen werden."
QString printDataNotRead();
} // namespace ovx

// What only a developer reads (the statement, the place in the code): silent unless enabled,
// e.g. QT_LOGGING_RULES="ovx.diagnostics.debug=true".
Q_DECLARE_LOGGING_CATEGORY(ovxDiagnostics)

// A failed database operation in a warning box titled "Datenbankfehler": what was being done
// (the caller's sentence), then the driver's text as the detail, on lines of their own.
void showDatabaseError(ovx::UserPort &port, const QString &doing, const QSqlError &error);
// The text of that box; the sentence alone when the error holds no text.
QString databaseErrorText(const QString &doing, const QSqlError &error);

// The report of a failed SQL statement in a critical box titled with the program's name, shown
// on its own (not over the port's window): what was being done (the caller's sentence, e.g.
// "Der neue Bericht konnte nicht angelegt werden."), then the database's text as the reason. An
// invalid error, or one of type NoError, shows nothing.
void reportSqlError(ovx::UserPort &port, const QString &doing, const QSqlError &error);

// The text that reportSqlError shows; empty when nothing is shown.
QString sqlErrorReportText(const QString &doing, const QSqlError &error);
// The failure in the diagnostics log, with the driver's and the database's text.
void logSqlError(const QString &doing, const QSqlError &error);
// Why the statement failed, in the database's words (SQLite's message, or a constraint's own),
// else the driver's.
QString sqlErrorReason(const QSqlError &error);
