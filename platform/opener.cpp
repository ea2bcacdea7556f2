/*
 * Decides by a name's suffix whether the desktop might run a file, and hands files, URLs and
 * folders to the desktop. Callers reach the opener through a process-wide instance that can be
 * replaced. Files go to xdg-open as a child process watched in the background, so its failure
 * arrives after openFile has returned and is told to the user through the user port. Showing a
 * file in its folder asks the file manager over D-Bus first and falls back to openFile on the
 * folder.
 */
#include "opener.h"

#include "userport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace ovx {

namespace {
Opener *g_opener = nullptr;
}

Opener::~Opener() = default;

// Only the part after the last dot counts, in lower case: "report.pdf.EXE" gives "exe" and true,
// "archive.tar.gz" gives "gz" and false. A name without a dot has an empty suffix and gives false.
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
    // Built on the first call and kept as a local static, so the result is never null, even before
    // any setInstance.
    static DesktopOpener fallback;
    return g_opener ? g_opener : &fallback;
}

void Opener::setInstance(Opener *opener)
{
    // Only the pointer is kept: the object must outlive its use here, or be replaced before it is
    // destroyed.
    g_opener = opener;
}

// True means that xdg-open was started, not that the file was shown; a later failure reaches the
// user, not the caller.
bool DesktopOpener::openFile(const QString &path)
{
    // The desktop's opener runs beside the program, its output kept from the terminal; the
    // program it starts stays when the program ends. When it finds no program for the file, or
    // that program fails, the user reads it in a box.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto *process = new QProcess(QCoreApplication::instance());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // An absolute path begins with "/", so a file named "-x.pdf" is not read as an option.
    const QString file = QFileInfo(path).absoluteFilePath();
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, file](int exitCode, QProcess::ExitStatus status) {
                         // Deleted later, because the process is still emitting the signal that
                         // runs this handler.
                         process->deleteLater();
                         if (status == QProcess::NormalExit && exitCode == 0)
                             return;
                         // xdg-open's code 3: no program for the file's type was found.
                         Message message;
                         message.icon = BoxIcon::Warning;
                         message.title = QCoreApplication::translate("Opener", "Datei öffnen");
                         // The exit code counts only after a normal exit: code 3 gives the first
                         // text, code 4 or a crash the second. The parentheses let arg() fill in
                         // the file for either one.
                         message.text =
                             (status == QProcess::NormalExit && exitCode == 3
                                  ? QCoreApplication::translate("Opener",
                                                                "Die Datei\n%1\nkonnte nicht geöffnet werden: Es ist "
                                                                "kein Programm eingerichtet, das diese Art von Dateien "
                                                                "anzeigt.")
                                  : QCoreApplication::translate("Opener",
                                                                "Die Datei\n%1\nkonnte nicht geöffnet werden: Das "
                                                                "Programm, das sie anzeigen sollte, meldete einen "
                                                                "Fehler."))
                                 .arg(QDir::toNativeSeparators(file));
                         UserPort::instance()->ask(message);
                     });
    // xdg-open waits for some viewers until they close: one still open when the program ends
    // is let go, neither killed nor waited for (and no warning about it printed).
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process, [process] {
        // Dropping the connections keeps the failure box from appearing during shutdown. Without a
        // parent the object is not destroyed with the application, and it is QProcess's destructor
        // that would kill a running child.
        process->disconnect();
        process->setParent(nullptr);
    });
    process->start(opener, {file});
    // A program that fails to start never emits finished, so the handler above neither reports nor
    // deletes here: the object is deleted by hand and the caller gets false.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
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
    // Blocks the caller for at most three seconds; an error, a timeout or a missing file manager
    // service yields a message of another type than ReplyMessage.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // For "/home/a/x.pdf" this opens "/home/a"; a folder is opened itself, not its parent.
    return openFile(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

} // namespace ovx
