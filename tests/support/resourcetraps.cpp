/*
 * Sets up a picture, a FIFO and a device path as bait, builds texts and file names that mention
 * them, and reports whether the process touched them. The constructor makes the files, starts the
 * watches and enters the temporary folder, so the short relative names resolve there. A background
 * thread polls the FIFO and shares only atomics with the test's thread, while the picture's events
 * and the memory peak are looked at when opened() is called. reset() starts a new measurement with
 * the same traps.
 */
#include "resourcetraps.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTextStream>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovxtest {

namespace {
// The process's peak resident size in kB (VmHWM).
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   12345 kB" loses its six-character label and the padding, and the
    // first word, 12345, is the result. An unreadable file or an absent line gives 0.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Reading /dev/zero to its "end" takes far more than this.
constexpr qint64 AllowedGrowthKb = 300 * 1024;
} // namespace

ResourceTraps::ResourceTraps()
{
    // Each step that fails returns early with m_valid still false; the destructor copes with
    // whatever was set up until then.
    if (!m_dir.isValid())
        return;
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::red);
    if (!picture.save(path(PrivatePicture), "PNG"))
        return;
    if (::mkfifo(QFile::encodeName(path(Fifo)).constData(), 0600) != 0)
        return;
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch is added after the picture is saved, so writing it leaves no events behind.
    if (m_inotify < 0
        || ::inotify_add_watch(m_inotify, QFile::encodeName(path(PrivatePicture)).constData(),
                               IN_OPEN | IN_ACCESS)
               < 0)
        return;
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    // Taken after the picture work, so the memory used for that is not counted as growth.
    m_peakBefore = peakResidentKb();
    m_fifoWatcher = std::thread([this] { watchFifo(); });
    m_valid = true;
}

ResourceTraps::~ResourceTraps()
{
    // The thread sees the flag after its current pause of 5 ms at the latest plus one poll. It
    // must be joined before the members go, as it uses them, and destroying a joinable std::thread
    // would end the program.
    m_stop = true;
    if (m_fifoWatcher.joinable())
        m_fifoWatcher.join();
    if (m_inotify >= 0)
        ::close(m_inotify);
    // Leaves the temporary folder before m_dir, destroyed after this body, removes it. The name is
    // empty when the constructor returned before changing folders.
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

void ResourceTraps::addRows()
{
    QTest::addColumn<int>("trap");
    QTest::newRow("private picture") << int(PrivatePicture);
    QTest::newRow("FIFO") << int(Fifo);
    QTest::newRow("device") << int(Device);
}

QString ResourceTraps::path(Trap trap) const
{
    switch (trap) {
    case PrivatePicture:
        return m_dir.filePath(QStringLiteral("privat.png"));
    case Fifo:
        return m_dir.filePath(QStringLiteral("fifo"));
    case Device:
        return QStringLiteral("/dev/zero");
    }
    return QString();
}

QString ResourceTraps::html(Trap trap) const
{
    const QString name = path(trap);
    // The device keeps its absolute path because it does not lie in the traps' folder; the others
    // shrink to "privat.png" and "fifo".
    const QString relative = trap == Device ? name : QFileInfo(name).fileName();
    const QString url = QStringLiteral("file://") + name;
    return QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/></head>"
                          "<body><p>Vorher <img src=\"%1\"/> <img src=\"%2\"/> <img src=\"%3\" width=\"20\"/></p>"
                          "<table background=\"%1\"><tr><td>Zelle</td></tr></table>"
                          "<p style=\"background-image:url(%1)\">Nachher</p></body></html>")
        .arg(name, url, relative);
}

QString ResourceTraps::shortName(Trap trap) const
{
    return trap == Device ? path(trap) : QFileInfo(path(trap)).fileName();
}

QString ResourceTraps::tagNaming(Trap trap, const QString &before, const QString &after) const
{
    // The surrounding texts are joined after arg() has run, so a "%1" inside them stays as it is.
    return before + QStringLiteral("<img src=\"%1\">").arg(shortName(trap)) + after;
}

QString ResourceTraps::fileNaming(Trap trap, const QString &before, const QString &after,
                                  const QByteArray &content) const
{
    // For the device, before "a" and after "b.txt" give "chosen/a<img src=/dev/zero>b.txt": the
    // folders "chosen", "a<img src=" and "dev", then the file "zero>b.txt". That is why the whole
    // parent path is created first.
    const QString name =
        m_dir.filePath(QStringLiteral("chosen/") + before + QStringLiteral("<img src=%1>").arg(shortName(trap)) + after);
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        return QString();
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return name;
}

void ResourceTraps::watchFifo()
{
    const QByteArray fifo = QFile::encodeName(path(Fifo));
    while (!m_stop) {
        // Opening the writing end without waiting succeeds only while a reader has it open (and
        // waits for a writer): that reader is counted and then sees the end of the data.
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ++m_fifoReaders;
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

QString ResourceTraps::opened()
{
    QStringList found;
    char buffer[4096];
    bool pictureOpened = false;
    while (true) {
        // The descriptor is non-blocking, so read() returns -1 once the queue is empty instead of
        // waiting. Reading takes the events out of the queue; their content does not matter, as
        // only this one picture is watched for opens and reads.
        const ssize_t n = ::read(m_inotify, buffer, sizeof buffer);
        if (n <= 0)
            break;
        pictureOpened = true;
    }
    if (pictureOpened)
        found << QStringLiteral("the private picture was opened");
    if (m_fifoReaders > 0)
        found << QStringLiteral("the FIFO was opened for reading %1 times").arg(int(m_fifoReaders));
    // The peak never falls by itself, so memory freed before this call still shows. Growth of
    // 409600 kB is above the allowed 307200 and is reported as 400 MB.
    const qint64 growth = peakResidentKb() - m_peakBefore;
    if (growth > AllowedGrowthKb)
        found << QStringLiteral("the peak memory grew by %1 MB (a device read)").arg(growth / 1024);
    return found.join(QStringLiteral("; "));
}

void ResourceTraps::reset()
{
    char buffer[4096];
    // Drops events still queued, so that earlier opens are not reported later.
    while (::read(m_inotify, buffer, sizeof buffer) > 0) {
    }
    m_fifoReaders = 0;
    // The peak stays where it was, so the new baseline absorbs all growth up to now.
    m_peakBefore = peakResidentKb();
}

} // namespace ovxtest
