#pragma once
// The report of a failed SQL statement, shared by both programs: the driver text, the database
// text when it differs, and the caller's class name, function name and line, each on its own
// line, in a critical box with an empty title. An invalid error shows nothing. Line -1 means
// no line.
#include <QSqlError>
#include <QString>

void reportSqlError(const QSqlError &error, const QString &className, const QString &functionName, int line);

// The text that reportSqlError shows; empty when nothing is shown.
QString sqlErrorReportText(const QSqlError &error, const QString &className, const QString &functionName,
                           int line);
