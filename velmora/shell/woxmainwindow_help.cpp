// The main window's Hilfe commands: the update check that tests the maker's update page and
// then starts vercheck for this program's products, the about box, and the language choice.
#include "woxmainwindow.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxstartup.h"
#include "ovxupdatetest.h"
#include "woxlanguagedialog.h"
#include "woxsites.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// Checks for updates in two stages and shows the about box and the language dialog. The check
// starts with the program folder and the update page, and goes on in networkReplyFinished when the
// network manager reports its reply. Folder and page have defaults that the window's setters can
// replace.
QString WOXMainWindow::programFolder() const
{
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

// A valid page that was set wins. Otherwise the page is built from WOX_UPDATE_SERVER, where
// setPath replaces the path and leaves scheme and host as they are.
QUrl WOXMainWindow::updatePage() const
{
    if (m_updatePage.isValid())
        return m_updatePage;
    QUrl page(QStringLiteral(WOX_UPDATE_SERVER));
    page.setPath(QStringLiteral("/update.php"));
    return page;
}

void WOXMainWindow::checkForUpdates()
{
    // A null manager means there is no reply to wait for, so nothing is connected.
    if (QNetworkAccessManager *manager = OvxUpdateTest::start(this, programFolder(), updatePage()))
        connect(manager, &QNetworkAccessManager::finished, this, &WOXMainWindow::networkReplyFinished);
}

void WOXMainWindow::networkReplyFinished(QNetworkReply *reply)
{
    // vercheck lists this program's products.
    OvxUpdateTest::finish(this, reply, programFolder(), {QStringLiteral("-vq")});
}

void WOXMainWindow::showProgramInfo()
{
    // __DATE__ is the day this source file was compiled, so the version shown moves on only when
    // this file is built again.
    const QString version = ovxVersionFromBuildDate(QStringLiteral(__DATE__));
    const QString text = QCoreApplication::translate("Info", "Fendrix - Mängelmanagement auf Plänen") + QLatin1Char('\n')
                         + QCoreApplication::translate("Info", "Version %1").arg(version) + QStringLiteral("\n\n")
                         + QCoreApplication::translate("Info", "Tarvelo - Software, Entwicklung: Team Fendrix");
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = this;
    request.title = QCoreApplication::translate("Info", "Fendrix");
    request.text = text;
    ovx::WindowPort(this).ask(request);
}

void WOXMainWindow::chooseLanguage()
{
    WOXLanguageDialog dialog(this);
    dialog.setProject(m_project);
    ovx::execDialog(&dialog);
}
