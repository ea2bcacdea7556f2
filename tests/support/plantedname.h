#pragma once
// Something other than a regular file planted at a name a program writes beside its document,
// as another user of a shared folder may plant it: a link to a file of someone else's, a link
// to nothing, a folder, a FIFO. And a child program that tries to open the document once.
#include "fixtures.h"
#include "ovxtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovxtest {

inline QStringList plantedKinds()
{
    return {QStringLiteral("link"), QStringLiteral("dangling link"), QStringLiteral("folder"), QStringLiteral("fifo")};
}

// The other user's file a link leads to: in a folder of its own, with this content.
inline QByteArray victimContent()
{
    return QByteArrayLiteral("another user's file\nline two\n");
}

// Plants kind at path; the link's target is victim (created with victimContent()), a dangling
// link points to "<path>.nowhere", a "device link" to /dev/zero. False when it could not be
// planted.
inline bool plant(const QString &kind, const QString &path, const QString &victim)
{
    if (kind == QLatin1String("device link"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("link"))
        return QDir().mkpath(QFileInfo(victim).absolutePath()) && writeFile(victim, victimContent())
               && QFile::link(victim, path);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(path + QStringLiteral(".nowhere"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// What stands at path is still what was planted, and nothing was written through it.
inline bool stillPlanted(const QString &kind, const QString &path, const QString &victim)
{
    const QFileInfo info(path);
    if (kind == QLatin1String("device link"))
        return info.isSymLink() && info.symLinkTarget() == QStringLiteral("/dev/zero");
    if (kind == QLatin1String("link"))
        return info.isSymLink() && info.symLinkTarget() == victim && readFile(victim) == victimContent()
               && QDir(QFileInfo(victim).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                      == QStringList{QFileInfo(victim).fileName()};
    if (kind == QLatin1String("dangling link"))
        return info.isSymLink() && !QFileInfo::exists(path + QStringLiteral(".nowhere"));
    if (kind == QLatin1String("folder"))
        return !info.isSymLink() && info.isDir() && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// The rows of a test of something planted beside a database where SQLite reads its journal or
// log: the columns "suffix" ("-journal", "-wal") and "kind" (plantedKinds()).
inline void addSideFileRows()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("kind");
    for (const QString suffix : {"-journal", "-wal"})
        for (const QString &kind : plantedKinds())
            QTest::newRow(qPrintable(suffix + QLatin1Char(' ') + kind)) << suffix << kind;
}

// Lets every reader through the FIFO at path while it lives, instead of holding it for good: a
// thread opens the FIFO for writing, which returns once a reader opens it, and closes it again
// at once. Code that should never open the FIFO then fails its test instead of hanging it.
class FifoRelease
{
public:
    // Nothing is done for an empty path.
    explicit FifoRelease(const QString &path)
        : m_name(QFile::encodeName(path))
    {
        if (m_name.isEmpty())
            return;
        m_thread = std::thread([this] {
            while (!m_stopping) {
                const int fd = ::open(m_name.constData(), O_WRONLY | O_CLOEXEC);
                if (fd < 0)
                    return;
                ::close(fd);
            }
        });
    }
    ~FifoRelease()
    {
        if (!m_thread.joinable())
            return;
        m_stopping = true;
        // The thread's open returns once this reader is there.
        const int fd = ::open(m_name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_thread.join();
        if (fd >= 0)
            ::close(fd);
    }
    FifoRelease(const FifoRelease &) = delete;
    FifoRelease &operator=(const FifoRelease &) = delete;

private:
    const QByteArray m_name;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// Plants kind at path as plant() does; a FIFO lets its readers through while the returned
// object lives.
inline std::unique_ptr<FifoRelease> plantReleased(const QString &kind, const QString &path, const QString &victim)
{
    if (!plant(kind, path, victim))
        return nullptr;
    return std::make_unique<FifoRelease>(kind == QLatin1String("fifo") ? path : QString());
}

// The words with which a database is refused beside which something other than a regular file
// stands at a name where SQLite reads its journal or log.
inline QString besideDatabaseText(const QString &path, const QString &blocked)
{
    return QStringLiteral("Neben der Datei\n%1\nsteht unter dem Namen\n%2\nkeine gewöhnliche Datei, sondern eine "
                          "Verknüpfung, ein Ordner oder ein Gerät. Das Programm würde es als Teil der Datei lesen; die "
                          "Datei wird deshalb nicht geöffnet.")
        .arg(path, blocked);
}

// Runs build/tests/<program> with the arguments and its input closed; a child that has not
// ended after a minute is held by what it reads and is killed. The exit code (-1 when it had to
// be killed or crashed), what it printed to standard output and to standard error.
struct ChildRun {
    int exitCode = -1;
    QByteArray output;
    QString errors;
};
inline ChildRun runChild(const QString &program, const QStringList &arguments)
{
    ChildRun result;
    QProcess child;
    child.start(buildDir() + QStringLiteral("/tests/") + program, arguments);
    if (!child.waitForStarted())
        return result;
    child.closeWriteChannel();
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished(30000);
        return result;
    }
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.output = child.readAllStandardOutput();
    result.errors = QString::fromLocal8Bit(child.readAllStandardError());
    return result;
}

// Runs build/tests/<program> hold <path>: it opens the document (and closes it at once when
// that worked). The exit code (-1 when it had to be killed) and what it printed to standard
// error (its boxes).
struct ChildOpen {
    int exitCode = -1;
    QString boxes;
};
inline ChildOpen openInChild(const QString &program, const QString &path)
{
    const ChildRun run = runChild(program, {QStringLiteral("hold"), path});
    return {run.exitCode, run.errors};
}

} // namespace ovxtest
