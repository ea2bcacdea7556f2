#pragma once
// Failures told in message boxes over a window: the desktop forms of ovxsqlerror.h and
// ovxoutputfile.h for code that has a window rather than a user port.
#include "ovxsqlerror.h"

#include <QSqlError>
#include <QString>

class QWidget;

// As showDatabaseError through a port, in a warning box over the parent.
void showDatabaseError(QWidget *parent, const QString &doing, const QSqlError &error);
// As reportSqlError through a port, in a critical box without a parent: what was being done
// (a translated sentence), the database's text as the reason, the program's name as title.
void reportSqlError(const QString &doing, const QSqlError &error);

namespace ovx {
// Tells the user that the file could not be written, and why.
void showFileWriteError(QWidget *parent, const QString &path, const QString &reason);
} // namespace ovx
