#include "privatetemp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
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

} // namespace ovx
