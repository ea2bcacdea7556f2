#include "privatetemp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovx {

QString privateTempDir()
{
    // QTemporaryDir creates the folder with mode 0700 and removes it at exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ovx-XXXXXX"));
    return dir.isValid() ? dir.path() : QString();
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
