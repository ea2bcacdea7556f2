// The main window's Hilfe commands: the update check that tests the maker's update page and
// then starts vercheck for this program's products, the about box, and the language choice.
#include "woxmainwindow.h"

#include "asker.h"
#include "dialogrunner.h"
#include "woxlanguagedialog.h"
#include "woxsites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>

namespace {
const QString VercheckProgram = QStringLiteral("vercheck");
// A page that does not answer within this time counts as no connection.
constexpr int UpdateTestTimeout = 15000;
} // namespace

// A folder set in m_programFolder takes precedence over the one holding the executable. The file
// check and the later start of vercheck both go through here and so look in the same place.
QString WOXMainWindow::programFolder() const
{
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

// A valid m_updatePage wins; otherwise the address comes from the server fixed at compile time,
// with its path replaced.
QUrl WOXMainWindow::updatePage() const
{
    if (m_updatePage.isValid())
        return m_updatePage;
    QUrl page(QStringLiteral(WOX_UPDATE_SERVER));
    page.setPath(QStringLiteral("/update.php"));
    return page;
}

// Runs in two stages: the local files are checked at once, then the page is requested without
// blocking the window. The outcome arrives in networkReplyFinished, which starts vercheck.
void WOXMainWindow::on_actionUpdateTest_triggered()
{
    const QDir folder(programFolder());
    const QString native = QDir::toNativeSeparators(folder.path());
    const QString missing[] = {
        tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei '%1' im Ordner\n%2\nnicht "
           "vorhanden ist.")
            .arg(VercheckProgram, native),
        tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei 'config.txt' im Ordner\n%1\nnicht "
           "vorhanden ist.")
            .arg(native),
        tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei 'versions.txt' im Ordner\n%1\nnicht "
           "vorhanden ist.")
            .arg(native),
    };
    // Same order as the messages above, since one index serves both arrays; the loop bound of 3
    // has to follow when an entry is added. The first absent file ends the test with a single
    // message.
    const QString files[] = {VercheckProgram, QStringLiteral("config.txt"), QStringLiteral("versions.txt")};
    for (int i = 0; i < 3; ++i) {
        if (!QFileInfo(folder.filePath(files[i])).isFile()) {
            ovx::critical(this, tr("Update Test"), missing[i]);
            return;
        }
    }
    // Each test gets its own manager, which networkReplyFinished disposes of together with the
    // reply.
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &WOXMainWindow::networkReplyFinished);
    QNetworkRequest request(updatePage());
    // A cached page would say nothing about whether the server can be reached now.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Running out of time aborts the request, so finished still arrives, with an error set.
    request.setTransferTimeout(UpdateTestTimeout);
    manager->get(request);
}

void WOXMainWindow::networkReplyFinished(QNetworkReply *reply)
{
    // Qt also reports HTTP failures such as 404 as errors, so they end up here. The last branch
    // takes replies without an error whose status is not 200, such as 204.
    if (reply->error() != QNetworkReply::NoError) {
        ovx::critical(this, tr("Update Test"),
                      tr("Die Prüfung auf Updates ist eine Internetverbindung erforderlich.\nBitte stellen Sie die "
                         "Verbindung her und versuchen Sie es anschließend erneut."));
    } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
        // By its absolute path with an argument list, not waited for.
        QProcess::startDetached(QDir(programFolder()).absoluteFilePath(VercheckProgram), {QStringLiteral("-vq")});
    } else {
        ovx::critical(this, tr("Update Test"),
                      tr("Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut."));
    }
    // Deletion is deferred because both objects are still in use while this slot runs. The reply
    // therefore remains valid when it is asked for its manager below.
    reply->deleteLater();
    if (QNetworkAccessManager *manager = reply->manager())
        manager->deleteLater();
}

// Turns the compiler's date form, English month, day and year, into year-month-day: "Mar  7" and a
// year become that year followed by -03-07.
QString WOXMainWindow::buildVersion(const QString &buildDate)
{
    static const QStringList months{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                    QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                    QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // An unknown month gives -1 + 1 = 0, which is rejected below together with text too short for
    // the fixed positions read afterwards.
    const int month = months.indexOf(buildDate.left(3)) + 1;
    if (month == 0 || buildDate.size() < 11)
        return QStringLiteral("unknown");
    // The compiler pads a one-digit day with a space at position 4; it becomes a leading zero.
    const QString day = buildDate.at(4) == QLatin1Char(' ') ? QStringLiteral("0") + buildDate.at(5) : buildDate.mid(4, 2);
    return buildDate.mid(7, 4) + QLatin1Char('-') + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'))
           + QLatin1Char('-') + day;
}

void WOXMainWindow::on_actionProgramInfoDialog_triggered()
{
    // The version shown is the day on which this source file was compiled.
    const QString text = QCoreApplication::translate("Info", "Fendrix - Mängelmanagement auf Plänen") + QLatin1Char('\n')
                         + QCoreApplication::translate("Info", "Version %1").arg(buildVersion(QStringLiteral(__DATE__)))
                         + QStringLiteral("\n\n")
                         + QCoreApplication::translate("Info", "Tarvelo - Software, Entwicklung: Team Fendrix");
    ovx::AskRequest request;
    request.icon = QMessageBox::Information;
    request.parent = this;
    request.title = QCoreApplication::translate("Info", "Fendrix");
    request.text = text;
    ovx::Asker::instance()->ask(request);
}

void WOXMainWindow::on_actionSettingsLanguage_triggered()
{
    // The dialog lives until execDialog returns, so its OK handler can still use it as parent of
    // the restart question.
    WOXLanguageDialog dialog(this);
    dialog.setProject(m_project);
    ovx::execDialog(&dialog);
}
