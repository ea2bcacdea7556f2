#include "ovxsqlerror.h"

#include "userport.h"

#include <QCoreApplication>

QString databaseErrorText(const QString &doing, const QSqlError &error)
{
    const QString detail = error.type() == QSqlError::NoError ? QString() : error.text().trimmed();
    if (detail.isEmpty() || doing.isEmpty())
        return doing.isEmpty() ? detail : doing;
    return doing + QStringLiteral("\n\n") + detail;
}

void showDatabaseError(ovx::UserPort &port, const QString &doing, const QSqlError &error)
{
    ovx::warning(port, QCoreApplication::translate("OvxSqlError", "Datenbankfehler"),
                 databaseErrorText(doing, error));
}

QString sqlErrorReportText(const QSqlError &error, const QString &className, const QString &functionName,
                           int line)
{
    if (!error.isValid() || error.type() == QSqlError::NoError)
        return QString();
    QString text;
    const auto add = [&text](const QString &part) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += part;
    };
    const QString driverText = error.driverText();
    const QString databaseText = error.databaseText();
    if (!driverText.isEmpty())
        add(driverText);
    if (!databaseText.isEmpty() && databaseText != driverText)
        add(databaseText);
    if (!className.isEmpty())
        add(QStringLiteral("Class name: %1").arg(className));
    if (!functionName.isEmpty())
        add(QStringLiteral("Function name: %1").arg(functionName));
    if (line != -1)
        add(QStringLiteral("Line: %1").arg(line));
    return text;
}

void reportSqlError(ovx::UserPort &port, const QSqlError &error, const QString &className,
                    const QString &functionName, int line)
{
    const QString text = sqlErrorReportText(error, className, functionName, line);
    if (text.isEmpty())
        return;
    ovx::WithoutWindow own(port);
    ovx::critical(own, QString(), text, ovx::BoxButton::Ok, ovx::BoxButton::None);
}
