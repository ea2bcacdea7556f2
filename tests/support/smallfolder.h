#pragma once
// A folder with room for a few bytes only, as a full disk: a tmpfs of that size mounted on the
// folder where the test may mount one (as root), else a size limit on every file the test
// process writes (RLIMIT_FSIZE, SIGXFSZ ignored) while the object lives. error() is the system's
// error a write beyond the room fails with; the file-size limit holds for every file, so a test
// keeps its other files below the room.
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace ovxtest {

class SmallFolder
{
public:
    SmallFolder(const QString &path, qint64 bytes)
        : m_path(path)
    {
        QDir().mkpath(path);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                            options.constData())
                    == 0;
        if (m_mounted)
            return;
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        struct rlimit limit = m_previous;
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallFolder()
    {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    SmallFolder(const SmallFolder &) = delete;
    SmallFolder &operator=(const SmallFolder &) = delete;

    bool isFileSystem() const { return m_mounted; }
    int error() const { return m_mounted ? ENOSPC : EFBIG; }
    // Room for that many bytes from now on, the folder's files kept: the file system made larger,
    // or the limit raised. False when the file system could not be changed.
    bool makeRoom(qint64 bytes)
    {
        if (m_mounted) {
            const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
            return ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs",
                           MS_REMOUNT | MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData())
                   == 0;
        }
        struct rlimit limit = m_previous;
        limit.rlim_cur = qMin(rlim_t(bytes), m_previous.rlim_cur);
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
    struct rlimit m_previous {};
    void (*m_previousSignal)(int) = SIG_DFL;
};

} // namespace ovxtest
