/*
 * Shows database and file-writing failures in message boxes and, for reportSqlError, also logs
 * them.
 */
#include "ovxerrorboxes.h"

#include "windowport.h"
#include "ovxsqlerror.h"

#include <QCoreApplication>
#include <QDir>

void showDatabaseError(QWidget *parent, const QString &doing, const QSqlError &error)
{
    ovx::warning(parent, QCoreApplication::translate("OvxSqlError", "Datenbankfehler"), databaseErrorText(doing, error));
}

void reportSqlError(const QString &doing, const QSqlError &error)
{
    const QString text = sqlErrorReportText(doing, error);
    // An empty text means there is nothing to report, so neither the log entry nor the box
    // follows.
    if (text.isEmpty())
        return;
    logSqlError(doing, error);
    ovx::critical(nullptr, ovx::programName(), text, ovx::BoxButton::Ok, ovx::BoxButton::None);
}

namespace ovx {

void showFileWriteError(QWidget *parent, const QString &path, const QString &reason)
{
    // Both values go in with one arg call, so a "%2" inside a file name stays as it is.
    warning(parent, QCoreApplication::translate("OvxOutputFile", "Dateifehler"),
            QCoreApplication::translate("OvxOutputFile", "Die Datei %1 konnte nicht geschrieben werden.\n%2")
                .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace ovx
