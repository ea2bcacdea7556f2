/*
 * Runs the update check in two halves around an asynchronous request. start tests what can be
 * tested locally and sends the request; finish judges the reply and launches the checking program.
 * Nothing is remembered between the two, so the caller passes the program folder to both.
 */
#include "ovxupdatetest.h"

#include "windowport.h"
#include "launcher.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace OvxUpdateTest {

namespace {
const QString VercheckProgram = QStringLiteral("vercheck");
// A page that does not answer within this time counts as no connection.
constexpr int Timeout = 15000;

// The context here must equal the one in the QT_TRANSLATE_NOOP marks, or the translations are not
// found.
QString text(const char *source)
{
    return QCoreApplication::translate("OvxUpdateTest", source);
}
} // namespace

bool isPlaceholderServer(const QString &host)
{
    // The suffix is compared with its dot, so "updates.example" is a placeholder but "myexample"
    // is not. A URL without a host arrives here as an empty name.
    const QString name = host.trimmed().toLower();
    return name.isEmpty() || name == QLatin1String("example") || name.endsWith(QLatin1String(".example"));
}

QString versionListHost(const QString &programFolder)
{
    const std::unique_ptr<QFile> config = ovx::openRegularFile(QDir(programFolder).filePath(QStringLiteral("config.txt")));
    if (!config)
        return QString();
    // Cuts at the first slash, then at the first colon: "host:8080/list" gives "host". Without a
    // slash indexOf returns -1, and left(-1) keeps the whole line.
    const QString line = QString::fromLocal8Bit(config->readLine()).trimmed();
    return line.left(line.indexOf(QLatin1Char('/'))).section(QLatin1Char(':'), 0, 0);
}

QNetworkAccessManager *start(QWidget *window, const QString &programFolder, const QUrl &page)
{
    if (isPlaceholderServer(page.host())) {
        ovx::information(window, text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Update Test")),
                         text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Es ist kein Update-Server eingestellt.\nDie Prüfung auf "
                                                "Updates ist deshalb nicht möglich.")));
        return nullptr;
    }
    const QDir folder(programFolder);
    for (const QString &file : {VercheckProgram, QStringLiteral("config.txt"), QStringLiteral("versions.txt")}) {
        // isFile also turns down a folder of that name.
        if (!QFileInfo(folder.filePath(file)).isFile()) {
            ovx::critical(window, text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Update Test")),
                          text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei '%1' im "
                               "Ordner\n%2\nnicht vorhanden ist."))
                              .arg(file, QDir::toNativeSeparators(programFolder)));
            return nullptr;
        }
    }
    // As a child of the window the manager goes with it if the window closes before the reply is
    // handled.
    auto *manager = new QNetworkAccessManager(window);
    QNetworkRequest request(page);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(Timeout);
    // The reply finishes through the event loop, so the caller can still connect to the manager
    // after start has returned.
    manager->get(request);
    return manager;
}

// A 404 takes the first branch, a 204 the second, and a 200 the last; all of them reach the
// release at the end.
void finish(QWidget *window, QNetworkReply *reply, const QString &programFolder, const QStringList &arguments)
{
    // Qt reports an HTTP error status as a reply error too: it counts as no connection.
    if (reply->error() != QNetworkReply::NoError) {
        ovx::critical(window, text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Update Test")),
                      text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Die Prüfung auf Updates ist eine Internetverbindung erforderlich.\nBitte stellen Sie die "
                           "Verbindung her und versuchen Sie es anschließend erneut.")));
    } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        // The server answered, but not with the page.
        ovx::critical(window, text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Update Test")),
                      text(QT_TRANSLATE_NOOP("OvxUpdateTest", "Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut.")));
    } else {
        // By its absolute path with an argument list, not waited for.
        ovx::Launcher::instance()->startDetached(QDir(programFolder).absoluteFilePath(VercheckProgram), arguments);
    }
    // Deletion is deferred because this runs in answer to the manager's own signal. The reply
    // therefore still exists when it is asked for its manager.
    reply->deleteLater();
    if (QObject *manager = reply->manager())
        manager->deleteLater();
}

} // namespace OvxUpdateTest
