#include "privatetemp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QDateTime>
#include <QDirIterator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovx {

namespace {
const QString FolderPattern = QStringLiteral("ovx-??????");
// A hidden file, so that listings of the folder's content do not show it.
const QString LockName = QStringLiteral(".ovx-lock");
// A folder that changed this recently may belong to a run that is just making it.
constexpr qint64 LockedFolderQuiet = 60;
constexpr qint64 LocklessFolderQuiet = 24 * 60 * 60;

// The latest change of the folder or of anything in it, in seconds since the epoch.
qint64 lastChange(const QString &folder)
{
    qint64 latest = QFileInfo(folder).lastModified().toSecsSinceEpoch();
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        latest = qMax(latest, it.fileInfo().lastModified().toSecsSinceEpoch());
    }
    return latest;
}
} // namespace

QString privateTempDir()
{
    static const QString path = [] {
        // QTemporaryDir creates the folder with mode 0700 and removes it at exit.
        static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ovx-XXXXXX"));
        if (!dir.isValid())
            return QString();
        // Held until the process ends, however it ends; not passed on to programs it starts.
        const QByteArray lock = QFile::encodeName(dir.path() + QLatin1Char('/') + LockName);
        const int fd = ::open(lock.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::flock(fd, LOCK_EX | LOCK_NB);
        return dir.path();
    }();
    return path;
}

int removeStalePrivateTempDirs()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int removed = 0;
    const QFileInfoList folders = QDir(QDir::tempPath()).entryInfoList(
        {FolderPattern}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        const QString path = folder.absoluteFilePath();
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
        const QByteArray lock = QFile::encodeName(path + QLatin1Char('/') + LockName);
        const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        bool stale;
        if (fd >= 0)
            stale = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && now - lastChange(path) > LockedFolderQuiet;
        else
            stale = errno == ENOENT && now - lastChange(path) > LocklessFolderQuiet;
        // Removed while the lock is ours, so that no run can take the folder meanwhile.
        if (stale && QDir(path).removeRecursively())
            ++removed;
        if (fd >= 0)
            ::close(fd);
    }
    return removed;
}

QString createPrivateTempFile(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String("..")
        || fileName == QLatin1String("."))
        return QString();
    const QString dir = privateTempDir();
    if (dir.isEmpty())
        return QString();
    const QString path = dir + QLatin1Char('/') + fileName;
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString();
    ::close(fd);
    return path;
}

bool makePrivateFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

} // namespace ovx
