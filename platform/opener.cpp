#include "opener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>

namespace ovx {

namespace {
Opener *g_opener = nullptr;
}

Opener::~Opener() = default;

Opener *Opener::instance()
{
    static DesktopOpener fallback;
    return g_opener ? g_opener : &fallback;
}

void Opener::setInstance(Opener *opener)
{
    g_opener = opener;
}

bool DesktopOpener::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopOpener::showInFolder(const QString &path)
{
    const QFileInfo info(path);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    return openFile(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

} // namespace ovx
