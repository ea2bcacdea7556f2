#include "opener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

namespace ovx {

namespace {
Opener *g_opener = nullptr;
}

Opener::~Opener() = default;

bool isExecutableType(const QString &name)
{
    static const QStringList types = {
        QStringLiteral("exe"),     QStringLiteral("com"),  QStringLiteral("bat"),  QStringLiteral("cmd"),
        QStringLiteral("msi"),     QStringLiteral("scr"),  QStringLiteral("pif"),  QStringLiteral("cpl"),
        QStringLiteral("hta"),     QStringLiteral("lnk"),  QStringLiteral("reg"),  QStringLiteral("vbs"),
        QStringLiteral("vbe"),     QStringLiteral("js"),   QStringLiteral("jse"),  QStringLiteral("wsf"),
        QStringLiteral("wsh"),     QStringLiteral("ps1"),  QStringLiteral("psm1"), QStringLiteral("sh"),
        QStringLiteral("bash"),    QStringLiteral("csh"),  QStringLiteral("ksh"),  QStringLiteral("zsh"),
        QStringLiteral("run"),     QStringLiteral("bin"),  QStringLiteral("appimage"), QStringLiteral("desktop"),
        QStringLiteral("jar"),     QStringLiteral("py"),   QStringLiteral("pl"),   QStringLiteral("rb"),
        QStringLiteral("php"),     QStringLiteral("cgi"),  QStringLiteral("deb"),  QStringLiteral("rpm"),
        QStringLiteral("apk"),     QStringLiteral("elf"),  QStringLiteral("out"),  QStringLiteral("command")};
    return types.contains(QFileInfo(name).suffix().toLower());
}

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
