#include "ovxerrorboxes.h"

#include "asker.h"
#include "ovxsqlerror.h"

#include <QCoreApplication>
#include <QDir>

void showDatabaseError(QWidget *parent, const QString &doing, const QSqlError &error)
{
    ovx::warning(parent, QCoreApplication::translate("OvxSqlError", "Datenbankfehler"), databaseErrorText(doing, error));
}

void reportSqlError(const QSqlError &error, const QString &className, const QString &functionName, int line)
{
    const QString text = sqlErrorReportText(error, className, functionName, line);
    if (text.isEmpty())
        return;
    ovx::critical(nullptr, QString(), text, QMessageBox::Ok, QMessageBox::NoButton);
}

namespace ovx {

void showFileWriteError(QWidget *parent, const QString &path, const QString &reason)
{
    warning(parent, QCoreApplication::translate("OvxOutputFile", "Dateifehler"),
            QCoreApplication::translate("OvxOutputFile", "Die Datei %1 konnte nicht geschrieben werden.\n%2")
                .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace ovx
