/*
 * Holds a non-blocking exclusive flock for as long as its descriptor stays open, so m_fd is 0 or
 * above only while the lock is held.
 */
#include "filelock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ovx {

namespace {
// Opened for reading alone, without following into a FIFO's wait: O_NONBLOCK.
int openForLock(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
} // namespace

FileLock::Result FileLock::lock(const QString &path)
{
    release();
    const int fd = openForLock(path);
    if (fd < 0)
        return Result::Unavailable;
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_fd = fd;
        return Result::Locked;
    }
    // Read before close(), which may overwrite errno.
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? Result::HeldElsewhere : Result::Unavailable;
}

void FileLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FileLock::isHeldElsewhere(const QString &path)
{
    FileLock probe;
    // A free lock is taken for a moment here and given up by the probe's destructor.
    return probe.lock(path) == Result::HeldElsewhere;
}

} // namespace ovx
