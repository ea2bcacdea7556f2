#pragma once
// Failed database work, told the same way in both programs, through a user port. The forms over
// a window are in ovxerrorboxes.h.
#include <QSqlError>
#include <QString>

namespace ovx {
class UserPort;
}

// A failed database operation in a warning box titled "Datenbankfehler": what was being done
// (the caller's sentence), then the driver's text as the detail, on lines of their own.
void showDatabaseError(ovx::UserPort &port, const QString &doing, const QSqlError &error);
// The text of that box; the sentence alone when the error holds no text.
QString databaseErrorText(const QString &doing, const QSqlError &error);

// The report of a failed SQL statement: the driver text, the database text when it differs, and
// the caller's class name, function name and line, each on its own line, in a critical box with
// an empty title, shown on its own (not over the port's window). An invalid error shows
// nothing. Line -1 means no line.
void reportSqlError(ovx::UserPort &port, const QSqlError &error, const QString &className,
                    const QString &functionName, int line);

// The text that reportSqlError shows; empty when nothing is shown.
QString sqlErrorReportText(const QSqlError &error, const QString &className, const QString &functionName,
                           int line);
