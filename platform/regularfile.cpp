/*
 * Opens and reads files only when they are regular ones, and tells in a translated text why a name
 * was refused. The opening function checks the descriptor it already holds, so the check and the
 * later reading concern the same file even if the name is changed in between. Reading builds on
 * it, while the check for a regular or absent name looks at the name alone and opens nothing.
 */
#include "regularfile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovx {

namespace {
// QT_TRANSLATE_NOOP only marks the literals for extraction; the lookup happens here at run time,
// so the context must be the same in both places.
QString text(const char *source)
{
    return QCoreApplication::translate("OvxRegularFile", source);
}

// What stands at the name instead of a regular file.
QString notRegular(mode_t mode)
{
    if (S_ISFIFO(mode))
        return text(QT_TRANSLATE_NOOP("OvxRegularFile", "ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)."));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return text(QT_TRANSLATE_NOOP("OvxRegularFile", "ist keine gewöhnliche Datei, sondern ein Gerät."));
    if (S_ISDIR(mode))
        return text(QT_TRANSLATE_NOOP("OvxRegularFile", "ist keine Datei, sondern ein Ordner."));
    if (S_ISSOCK(mode))
        return text(QT_TRANSLATE_NOOP("OvxRegularFile", "ist keine gewöhnliche Datei, sondern ein Socket."));
    return text(QT_TRANSLATE_NOOP("OvxRegularFile", "ist keine gewöhnliche Datei."));
}

QString linkNotFollowed()
{
    return text(QT_TRANSLATE_NOOP("OvxRegularFile", "ist eine symbolische Verknüpfung, der nicht gefolgt wird."));
}

// Takes a saved errno, since calls such as close() may overwrite it before the text is made.
QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// Callers that want no explanation pass null. The text is written on failure only, so a success
// leaves the old content.
void setReason(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
}
} // namespace

std::unique_ptr<QFile> openRegularFile(const QString &path, QString *reason, FollowLinks follow)
{
    if (path.isEmpty()) {
        setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "Es ist kein Dateiname angegeben.")));
        return nullptr;
    }
    // O_NONBLOCK: a FIFO without a writer does not hold the open.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // Concerns the last part of the path only; links among its folders are still followed.
    if (follow == FollowLinks::No)
        flags |= O_NOFOLLOW;
    const QByteArray name = QFile::encodeName(path);
    int descriptor = -1;
    do {
        descriptor = ::open(name.constData(), flags);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        const int number = errno;
        // With links followed, ELOOP means a circle or too long a chain of links, and gets the
        // general text below.
        if (number == ELOOP && follow == FollowLinks::No)
            setReason(reason, linkNotFollowed());
        else if (number == ENOENT)
            setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "existiert nicht.")));
        else
            setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "lässt sich nicht öffnen: %1")).arg(systemError(number)));
        return nullptr;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int number = errno;
        ::close(descriptor);
        setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "lässt sich nicht öffnen: %1")).arg(systemError(number)));
        return nullptr;
    }
    // A folder can be opened for reading too, so it is refused here and not by open().
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        setReason(reason, notRegular(status.st_mode));
        return nullptr;
    }
    // A regular file: reading it blocks as a file does.
    const int current = ::fcntl(descriptor, F_GETFL);
    if (current >= 0)
        ::fcntl(descriptor, F_SETFL, current & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    // Opening by descriptor sets no name, so it is given beforehand for callers that ask the QFile
    // for it.
    file->setFileName(path);
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "lässt sich nicht öffnen: %1")).arg(file->errorString()));
        return nullptr;
    }
    return file;
}

bool readRegularFile(const QString &path, QByteArray *bytes, QString *reason, FollowLinks follow, qint64 mostBytes)
{
    const std::unique_ptr<QFile> file = openRegularFile(path, reason, follow);
    if (!file)
        return false;
    // A negative limit means none. With a limit of 1000, a file of 1000 bytes is read and one of
    // 1001 is refused before any reading.
    if (mostBytes >= 0 && file->size() > mostBytes) {
        setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "ist mit %1 Bytes zu groß (höchstens %2).")).arg(file->size()).arg(mostBytes));
        return false;
    }
    const QByteArray content = file->readAll();
    // readAll() returns what it got even after an error, so the error is checked first and the
    // caller's bytes stay untouched on failure.
    if (file->error() != QFileDevice::NoError) {
        setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "lässt sich nicht lesen: %1")).arg(file->errorString()));
        return false;
    }
    *bytes = content;
    return true;
}

bool isRegularOrAbsent(const QString &path, QString *reason)
{
    struct stat status {};
    // lstat looks at a link itself, so a link is refused even when it leads to a regular file.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        const int number = errno;
        // A missing folder on the way also gives ENOENT and counts as absent.
        if (number == ENOENT)
            return true;
        setReason(reason, text(QT_TRANSLATE_NOOP("OvxRegularFile", "lässt sich nicht öffnen: %1")).arg(systemError(number)));
        return false;
    }
    if (S_ISREG(status.st_mode))
        return true;
    setReason(reason, S_ISLNK(status.st_mode) ? linkNotFollowed() : notRegular(status.st_mode));
    return false;
}

} // namespace ovx
