#include "durablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <thread>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovx {

namespace {
// A free name turns up at once but for a clash of random numbers; the bound only stops a
// folder that refuses every file.
constexpr int MaxAttempts = 100;
constexpr qint64 ChunkSize = 1 << 20;

void setError(QString *errorText, const QString &text)
{
    if (errorText)
        *errorText = text;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Chunks of the copy; with a flush, the writing of each range of the copy to the disk starts
// once it is copied, so that the disk works while the rest is copied, and nothing is waited
// for until the one flush at the end. Waiting for ranges on the way (to keep the dirty pages of
// the copy few) made the copy crawl whenever other programs wrote to the same disk: each wait
// queued behind their writes, where one flush at the end lets the kernel write in large runs.
constexpr qint64 CopyChunk = 16 << 20;
constexpr qint64 WriteRange = 64 << 20;

class WriteBehind
{
public:
    WriteBehind(int fd, bool enabled)
        : m_fd(fd)
        , m_enabled(enabled)
    {
    }
    void written(qint64 offset, qint64 length)
    {
        if (!m_enabled || length <= 0)
            return;
        const qint64 end = offset + length;
        if (end - m_started < WriteRange)
            return;
        ::sync_file_range(m_fd, m_started, end - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = end;
    }

private:
    int m_fd;
    bool m_enabled;
    qint64 m_started = 0;
};

// Where the file system shares blocks between files (btrfs, XFS), out becomes a clone of in: no
// byte is copied and the flush writes only out's block map. False (out as it was) where it
// cannot; *size is then left alone.
bool cloneWhole(int in, int out, qint64 *size)
{
    struct stat info;
    if (::ioctl(out, FICLONE, in) != 0 || ::fstat(in, &info) != 0)
        return false;
    *size = info.st_size;
    return true;
}

// The kernel copies without a round trip through our memory; false (errno set) when it cannot
// on these files, before anything was written, or after a failure.
bool kernelCopy(int in, int out, WriteBehind &behind, qint64 *offset, bool *unsupported)
{
    *unsupported = false;
    bool first = true;
    for (;;) {
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, size_t(CopyChunk), 0);
        if (copied == 0)
            return true;
        if (copied < 0) {
            if (errno == EINTR)
                continue;
            *unsupported = first && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP
                                     || errno == EBADF || errno == EPERM);
            return false;
        }
        behind.written(*offset, copied);
        *offset += copied;
        first = false;
    }
}

// Reads up to size bytes at offset, fewer only at the end of the file; -1 on a failure.
qint64 readAt(int fd, char *data, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size_t(size - done), offset + done);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        done += got;
    }
    return done;
}

bool writeAt(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        offset += written;
        size -= written;
    }
    return true;
}

constexpr qint64 ComparedPage = 4096;
constexpr qint64 CompareChunk = 4 << 20;
// Comparing stops once more than half of what was compared differed, past this much: writing
// every byte is then cheaper than reading the old ones first.
constexpr qint64 CompareAtLeast = 32 << 20;
// How far ahead of the part being compared both files are read: many reads under way keep the
// disk busy also while other programs write to it.
constexpr qint64 ReadAhead = 64 << 20;

enum class Overwrite { Done, Failed, Diverged };

// Writes over out only the pages of in that differ from out's: a file taking the next version
// of the same document (a backup of it) keeps the pages that did not change, and its flush
// writes only those that did. Out's pages are read whether in memory or not: reading a file
// costs the disk less than writing it and flushing it, and the next part of both files is read
// ahead while one part is compared. Diverged (with *offset where comparing stopped) when most of
// what was compared differed.
Overwrite writeChangedPages(int in, int out, WriteBehind &behind, qint64 *offset)
{
    struct stat info;
    if (::fstat(out, &info) != 0)
        return Overwrite::Failed;
    const qint64 oldSize = info.st_size;
    QByteArray fresh(int(CompareChunk), Qt::Uninitialized);
    QByteArray old(int(CompareChunk), Qt::Uninitialized);
    qint64 differing = 0;
    ::posix_fadvise(in, *offset, 0, POSIX_FADV_SEQUENTIAL);
    ::posix_fadvise(out, *offset, 0, POSIX_FADV_SEQUENTIAL);
    qint64 asked = *offset;
    for (;;) {
        for (; asked < *offset + ReadAhead; asked += CompareChunk) {
            ::posix_fadvise(in, asked, CompareChunk, POSIX_FADV_WILLNEED);
            if (asked < oldSize)
                ::posix_fadvise(out, asked, CompareChunk, POSIX_FADV_WILLNEED);
        }
        const qint64 got = readAt(in, fresh.data(), CompareChunk, *offset);
        if (got < 0)
            return Overwrite::Failed;
        if (got == 0)
            return Overwrite::Done;
        // Pages past the old end, or all of a part whose old bytes fail to read, are written.
        qint64 comparable = qBound<qint64>(0, oldSize - *offset, got);
        if (comparable > 0 && readAt(out, old.data(), comparable, *offset) != comparable)
            comparable = 0;
        // Runs of differing pages are written as one.
        qint64 run = -1;
        const auto writeRun = [&](qint64 end) {
            differing += end - run;
            const bool written = writeAt(out, fresh.constData() + run, end - run, *offset + run);
            run = -1;
            return written;
        };
        for (qint64 at = 0; at < got; at += ComparedPage) {
            const qint64 length = qMin(ComparedPage, got - at);
            const bool differs = at + length > comparable
                                 || std::memcmp(fresh.constData() + at, old.constData() + at, size_t(length)) != 0;
            if (differs && run < 0)
                run = at;
            else if (!differs && run >= 0 && !writeRun(at))
                return Overwrite::Failed;
        }
        if (run >= 0 && !writeRun(got))
            return Overwrite::Failed;
        behind.written(*offset, got);
        *offset += got;
        if (*offset >= CompareAtLeast && differing * 2 > *offset)
            return Overwrite::Diverged;
    }
}

bool bufferCopy(int in, int out, WriteBehind &behind, qint64 *offset)
{
    QByteArray buffer(int(ChunkSize), Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!writeAll(out, buffer.constData(), got))
            return false;
        behind.written(*offset, got);
        *offset += got;
    }
}
} // namespace

QString createFileBeside(const QString &path, QString *errorText, int *descriptor, int *errorNumber)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const QString candidate =
            QStringLiteral("%1.%2.tmp").arg(path).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // Private until its content and the permissions of its source are in place.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (descriptor)
                *descriptor = fd;
            else
                ::close(fd);
            return candidate;
        }
        const int error = errno;
        setError(errorText, systemError(error));
        if (errorNumber)
            *errorNumber = error;
        if (error != EEXIST)
            break;
    }
    return QString();
}

namespace {
enum class Flush { None, Start, Full };

bool copyContent(const QString &source, const QString &target, Flush flush, QString *errorText, bool overwrite = false)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        setError(errorText, systemError(errno));
        return false;
    }
    const int out = ::open(QFile::encodeName(target).constData(),
                           O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (overwrite ? O_RDWR : O_WRONLY | O_CREAT), 0666);
    if (out < 0) {
        setError(errorText, systemError(errno));
        ::close(in);
        return false;
    }
    struct stat targetStat;
    if (::fstat(out, &targetStat) != 0 || !S_ISREG(targetStat.st_mode)) {
        ::close(out);
        ::close(in);
        setError(errorText, systemError(EINVAL));
        return false;
    }
    // An empty target is not truncated: on ext4 a truncation makes the close start writing the
    // whole copy (its guard for files replaced by truncating), and the next flush of any file
    // waits for that.
    if (!overwrite && targetStat.st_size > 0 && ::ftruncate(out, 0) != 0) {
        setError(errorText, systemError(errno));
        ::close(out);
        ::close(in);
        return false;
    }
    // The copy takes the permission bits of its source: a private diary has private copies.
    struct stat sourceStat;
    if (::fstat(in, &sourceStat) == 0)
        ::fchmod(out, sourceStat.st_mode & 07777);
    WriteBehind behind(out, flush != Flush::None);
    qint64 offset = 0;
    bool ok = cloneWhole(in, out, &offset);
    bool copyRest = !ok;
    if (copyRest && overwrite) {
        const Overwrite result = writeChangedPages(in, out, behind, &offset);
        ok = result == Overwrite::Done;
        // From where comparing stopped, the rest is copied as into a fresh file.
        copyRest = result == Overwrite::Diverged && ::lseek(in, offset, SEEK_SET) == offset
                   && ::lseek(out, offset, SEEK_SET) == offset;
    }
    if (copyRest) {
        bool unsupported = false;
        ok = kernelCopy(in, out, behind, &offset, &unsupported);
        if (!ok && unsupported)
            ok = bufferCopy(in, out, behind, &offset);
    }
    if (ok && overwrite)
        ok = ::ftruncate(out, offset) == 0;
    // One flush of the content, its size and its permissions before the call returns: the
    // caller renames the copy or confirms it next.
    if (ok && flush == Flush::Full)
        ok = ::fsync(out) == 0;
    int error = ok ? 0 : errno;
    if (::close(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    ::close(in);
    if (!ok)
        setError(errorText, systemError(error));
    return ok;
}

} // namespace

bool copyFileContent(const QString &source, const QString &target, bool sync, QString *errorText)
{
    return copyContent(source, target, sync ? Flush::Full : Flush::None, errorText);
}

bool overwriteFileContent(const QString &source, const QString &target, QString *errorText)
{
    return copyContent(source, target, Flush::Full, errorText, true);
}

bool copyFileContentStartWriting(const QString &source, const QString &target, QString *errorText)
{
    return copyContent(source, target, Flush::Start, errorText);
}

bool replaceFile(const QString &source, const QString &target, QString *errorText, bool takePermissions)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old;
    if (takePermissions && ::stat(targetName.constData(), &old) == 0)
        ::chmod(QFile::encodeName(source).constData(), old.st_mode & 07777);
    if (::rename(QFile::encodeName(source).constData(), targetName.constData()) != 0) {
        setError(errorText, systemError(errno));
        return false;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

bool replaceFileFreeingLater(const QString &source, const QString &target, QString *errorText)
{
    QString retired;
    if (QFileInfo::exists(target)) {
        retired = createFileBeside(target);
        if (!retired.isEmpty() && (!QFile::remove(retired) || !linkFile(target, retired)))
            retired.clear();
    }
    if (!replaceFile(source, target, errorText, false)) {
        if (!retired.isEmpty())
            QFile::remove(retired);
        return false;
    }
    if (!retired.isEmpty()) {
        const QByteArray name = QFile::encodeName(retired);
        std::thread([name] { ::unlink(name.constData()); }).detach();
    }
    return true;
}

void readAheadInBackground(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    std::thread([name] {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        ::close(fd);
    }).detach();
}

bool linkFile(const QString &existing, const QString &newName)
{
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0;
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

namespace {
std::function<void()> &beforeFlushHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void BackgroundFlush::setBeforeFlushHook(std::function<void()> hook)
{
    beforeFlushHook() = std::move(hook);
}

bool BackgroundFlush::start(const QString &path, std::function<void()> afterFlush)
{
    finish();
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    m_running = true;
    m_thread = std::thread([fd = m_fd, afterFlush = std::move(afterFlush), running = &m_running,
                            before = beforeFlushHook()] {
        if (before)
            before();
        if (::fsync(fd) == 0 && afterFlush)
            afterFlush();
        *running = false;
    });
    return true;
}

void BackgroundFlush::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundFlush::finish()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool renameNoReplace(const QString &source, const QString &target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // File systems without the flag: a test and a plain rename.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        struct stat existing;
        if (::lstat(to.constData(), &existing) == 0)
            return false;
        result = ::rename(from.constData(), to.constData());
    }
    if (result != 0)
        return false;
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

} // namespace ovx
