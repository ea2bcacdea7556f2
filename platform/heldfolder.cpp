#include "heldfolder.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovx {

namespace {
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace

HeldFolder::HeldFolder(const QString &path)
    : m_path(path)
{
    // A descriptor that only names the folder: it reads nothing and holds no lock.
    m_fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

HeldFolder::~HeldFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool HeldFolder::isMoved() const
{
    struct stat held;
    if (m_fd < 0 || ::fstat(m_fd, &held) != 0)
        return false;
    struct stat named;
    if (::stat(QFile::encodeName(m_path).constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return !sameFile(held, named);
}

QString HeldFolder::currentPath() const
{
    struct stat held;
    // A deleted folder has no links left.
    if (m_fd < 0 || ::fstat(m_fd, &held) != 0 || held.st_nlink == 0)
        return QString();
    char target[PATH_MAX];
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    const ssize_t length = ::readlink(self.constData(), target, sizeof target);
    if (length <= 0 || size_t(length) >= sizeof target)
        return QString();
    const QByteArray now(target, int(length));
    // The name the system gives must lead to the folder held (not to one of the same name
    // that took its place, nor to a pseudo name).
    struct stat named;
    if (!now.startsWith('/') || ::stat(now.constData(), &named) != 0 || !sameFile(held, named))
        return QString();
    return QFile::decodeName(now);
}

} // namespace ovx
