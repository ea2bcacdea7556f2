/*
 * Turns a QSqlError into text for the user and shows it through a UserPort, in two separate ways.
 * showDatabaseError puts the error's whole text under the caller's sentence in a warning box, and
 * shows the box even when both are empty. reportSqlError gives only the reason, shows nothing when
 * there is no text, and writes the failure to the diagnostics log before its critical box.
 */
#include "ovxsqlerror.h"

#include "userport.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(ovxDiagnostics, "ovx.diagnostics", QtWarningMsg)

namespace ovx {

namespace {
QString &storedProgramName()
{
    // Built at the first call, so it does not depend on the order in which static objects are
    // constructed.
    static QString name;
    return name;
}
} // namespace

void setProgramName(const QString &name)
{
    storedProgramName() = name;
}

QString programName()
{
    const QString &name = storedProgramName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QString printDataNotRead()
{
    return QCoreApplication::translate("OvxSqlError", "Die Daten für den Ausdruck konnten nicht gelesen werden.");
}

} // namespace ovx

QString databaseErrorText(const QString &doing, const QSqlError &error)
{
    const QString detail = error.type() == QSqlError::NoError ? QString() : error.text().trimmed();
    // With only one of the two parts, that part stands alone, without the blank line.
    if (detail.isEmpty() || doing.isEmpty())
        return doing.isEmpty() ? detail : doing;
    return doing + QStringLiteral("\n\n") + detail;
}

void showDatabaseError(ovx::UserPort &port, const QString &doing, const QSqlError &error)
{
    ovx::warning(port, QCoreApplication::translate("OvxSqlError", "Datenbankfehler"),
                 databaseErrorText(doing, error));
}

QString sqlErrorReason(const QSqlError &error)
{
    const QString databaseText = error.databaseText().trimmed();
    return databaseText.isEmpty() ? error.driverText().trimmed() : databaseText;
}

void logSqlError(const QString &doing, const QSqlError &error)
{
    qCDebug(ovxDiagnostics) << "database failure:" << doing << error.driverText() << error.databaseText();
}

QString sqlErrorReportText(const QString &doing, const QSqlError &error)
{
    if (!error.isValid() || error.type() == QSqlError::NoError)
        return QString();
    const QString reason = sqlErrorReason(error);
    if (reason.isEmpty() || doing.isEmpty())
        return doing.isEmpty() ? reason : doing;
    return doing + QStringLiteral("\n\n") + reason;
}

void reportSqlError(ovx::UserPort &port, const QString &doing, const QSqlError &error)
{
    const QString text = sqlErrorReportText(doing, error);
    if (text.isEmpty())
        return;
    // Logs only what the user is also shown, but with both texts, while the box leaves out the
    // driver's when the database gave one.
    logSqlError(doing, error);
    ovx::WithoutWindow own(port);
    ovx::critical(own, ovx::programName(), text, ovx::BoxButton::Ok, ovx::BoxButton::None);
}
