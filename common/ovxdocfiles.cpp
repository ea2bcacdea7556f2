#include "ovxdocfiles.h"

#include "filelock.h"
#include "identity.h"
#include "ovxdates.h"
#include "privatetemp.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTime>

#include <chrono>
#include <cstdlib>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OvxDocFiles {

namespace {
constexpr qint64 MaxLockFileBytes = 512;
// A temporary file of another document changed less long ago than this may still be written.
constexpr int LeftoverSettleSeconds = 120;

QString unknown()
{
    return QCoreApplication::translate("OvxDocFiles", "unbekannt");
}
} // namespace

QString workingCopyPath(const QString &path)
{
    return path + QStringLiteral(".workingcopy");
}

QString lockFilePath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return path.left(path.size() - suffix.size()) + QStringLiteral("udf");
}

namespace {
const QByteArray PendingMark = QByteArrayLiteral("pending\n");

QByteArray lockFileContent(bool withProcessId)
{
    QString user = ovx::userName();
    if (user.isEmpty())
        user = unknown();
    QString computer = ovx::computerName();
    if (computer.isEmpty())
        computer = unknown();
    QStringList lines{user, computer, ovx::shortDateText(QDate::currentDate()),
                            QTime::currentTime().toString(QStringLiteral("hh:mm"))};
    if (withProcessId)
        lines << QString::number(QCoreApplication::applicationPid());
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// The first bytes of a regular file, read through a descriptor that follows no link and waits
// for no FIFO; empty for anything else.
QByteArray regularFileHead(int fd)
{
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return QByteArray();
    QByteArray head(int(MaxLockFileBytes), Qt::Uninitialized);
    qint64 done = 0;
    while (done < MaxLockFileBytes) {
        const ssize_t got = ::pread(fd, head.data() + done, size_t(MaxLockFileBytes - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    head.truncate(int(done));
    return head;
}

int openNoFollow(const QString &path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

QByteArray lockFileHead(const QString &lockPath)
{
    const int fd = openNoFollow(lockPath, O_RDONLY);
    const QByteArray head = regularFileHead(fd);
    if (fd >= 0)
        ::close(fd);
    return head;
}
} // namespace

NameState nameState(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return NameState::Missing;
    return S_ISREG(info.st_mode) ? NameState::RegularFile : NameState::Other;
}

QString firstNonRegular(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!path.isEmpty() && nameState(path) == NameState::Other)
            return path;
    return QString();
}

namespace {
// The bytes as the whole content of the lock file, created private and then given the document's
// read and write bits. A link at the name is not followed, and anything but a regular file (a
// FIFO, a device, a folder) is left alone: the file is cut to nothing through its own descriptor
// once it is known to be one. With descriptor the file stays open, its descriptor there (the caller closes it).
bool writeLockBytes(const QString &lockPath, const QByteArray &bytes, const QString &documentPath, bool sync,
                    int *descriptor = nullptr)
{
    const int fd = openNoFollow(lockPath, O_RDWR | O_CREAT);
    if (fd < 0)
        return false;
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    struct stat document;
    mode_t mode = S_IRUSR | S_IWUSR;
    if (!documentPath.isEmpty() && ::stat(QFile::encodeName(documentPath).constData(), &document) == 0)
        mode = (document.st_mode & 0666) | S_IRUSR | S_IWUSR;
    bool ok = ::fchmod(fd, mode) == 0;
    qint64 done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        done += written;
    }
    if (ok && sync)
        ok = ::fsync(fd) == 0;
    if (ok && descriptor) {
        *descriptor = fd;
        return true;
    }
    return ::close(fd) == 0 && ok;
}
} // namespace

bool writeLockFile(const QString &lockPath, bool withProcessId, const QString &documentPath)
{
    // Not flushed to the disk: only a pending mark must be there before its working copy.
    return writeLockBytes(lockPath, lockFileContent(withProcessId), documentPath, false);
}

bool writePendingLockFile(const QString &lockPath, bool withProcessId, const QString &documentPath,
                          int *descriptor)
{
    return writeLockBytes(lockPath, lockFileContent(withProcessId) + PendingMark, documentPath, true, descriptor);
}

void takePermissions(const QString &path, const QString &documentPath)
{
    struct stat document;
    if (::stat(QFile::encodeName(documentPath).constData(), &document) != 0)
        return;
    const int fd = openNoFollow(path, O_RDONLY);
    struct stat opened;
    if (fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode))
        ::fchmod(fd, (document.st_mode & 0666) | S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
}

bool confirmLockFile(int descriptor)
{
    const QByteArray head = regularFileHead(descriptor);
    if (!head.endsWith('\n' + PendingMark))
        return false;
    return ::ftruncate(descriptor, head.size() - PendingMark.size()) == 0;
}

bool confirmLockFile(const QString &lockPath)
{
    const int fd = openNoFollow(lockPath, O_RDWR);
    if (fd < 0)
        return false;
    const bool ok = confirmLockFile(fd);
    ::close(fd);
    return ok;
}

bool isPendingLockFile(const QString &lockPath)
{
    // The mark follows the four lines, or the five of a lock file with the process id.
    const QByteArray head = lockFileHead(lockPath);
    const QList<QByteArray> lines = head.split('\n');
    return (lines.size() == 6 && lines.value(4) + '\n' == PendingMark)
           || (lines.size() == 7 && lines.value(5) + '\n' == PendingMark);
}

bool readLockFile(const QString &lockPath, QStringList *lines, int maxLines)
{
    lines->clear();
    // A few short lines of a regular file met under the name itself: whatever a foreign file
    // holds past the first bytes, or behind a link, is not read.
    const int fd = openNoFollow(lockPath, O_RDONLY);
    if (fd < 0)
        return false;
    struct stat info;
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const QByteArray head = regular ? regularFileHead(fd) : QByteArray();
    ::close(fd);
    if (!regular)
        return false;
    QTextStream stream(head);
    stream.setCodec("UTF-8");
    while (lines->size() < maxLines && !stream.atEnd())
        *lines << stream.readLine();
    return true;
}

QDateTime modifiedSeconds(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(info.lastModified().toSecsSinceEpoch());
}

QString backupPath(const QString &path, int index)
{
    if (index == 0)
        return QStringLiteral("%1.bak").arg(path);
    if (index < 10)
        return QStringLiteral("%1.0%2.bak").arg(path, QString::number(index));
    return QStringLiteral("%1.%2.bak").arg(path, QString::number(index));
}

namespace {
// Something stands at the database's name or at one of its side files.
bool takenWithSideFiles(const QString &path)
{
    for (const QString &name : withSideFiles(path))
        if (nameState(name) != NameState::Missing)
            return true;
    return false;
}
} // namespace

QString freeDamagedName(const QString &path, const QString &marker,
                        const std::function<QString(const QString &name)> &companionOf)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString base = path.left(path.size() - suffix.size()) + marker;
    const auto taken = [&companionOf](const QString &name) {
        if (takenWithSideFiles(name))
            return true;
        const QString companion = companionOf ? companionOf(name) : QString();
        return !companion.isEmpty() && takenWithSideFiles(companion);
    };
    QString name = base + QLatin1Char('.') + suffix;
    for (int k = 1; taken(name); ++k)
        name = QString::fromLatin1(k < 10 ? "%1.0%2.%3" : "%1.%2.%3").arg(base, QString::number(k), suffix);
    return name;
}

QStringList sideFileSuffixes()
{
    return {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
}

QStringList withSideFiles(const QString &path)
{
    QStringList names{path};
    for (const QString &suffix : sideFileSuffixes())
        names << path + suffix;
    return names;
}

QString databaseRefusal(const QString &path)
{
    const auto text = [](const char *source) { return QCoreApplication::translate("OvxDocFiles", source); };
    const QString shown = QDir::toNativeSeparators(path);
    QStringList names = withSideFiles(path);
    const QFileInfo info(path);
    // A link leads to a regular file, whose side files SQLite reads beside it.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;
    if (nameState(target) == NameState::Other || (info.isSymLink() && target.isEmpty()))
        return text(QT_TRANSLATE_NOOP("OvxDocFiles", "Die Datei\n%1\nist keine gewöhnliche Datei und kann nicht "
                                                     "geöffnet werden."))
            .arg(shown);
    if (target != path)
        names = withSideFiles(target) + names.mid(1);
    const QString blocked = firstNonRegular(names.mid(1));
    if (blocked.isEmpty())
        return QString();
    return text(QT_TRANSLATE_NOOP("OvxDocFiles",
                                  "Neben der Datei\n%1\nsteht unter dem Namen\n%2\nkeine gewöhnliche Datei, sondern "
                                  "eine Verknüpfung, ein Ordner oder ein Gerät. Das Programm würde es als Teil der "
                                  "Datei lesen; die Datei wird deshalb nicht geöffnet."))
        .arg(shown, QDir::toNativeSeparators(blocked));
}

QStringList existingSideFiles(const QString &path)
{
    QStringList files;
    for (const QString &suffix : sideFileSuffixes())
        if (QFileInfo(path + suffix).isFile())
            files << path + suffix;
    return files;
}

bool removeSideFiles(const QString &path)
{
    bool ok = true;
    for (const QString &suffix : sideFileSuffixes()) {
        const QString side = path + suffix;
        if (QFileInfo(side).exists() || QFileInfo(side).isSymLink())
            ok = QFile::remove(side) && ok;
    }
    return ok;
}

bool moveSideFilesAside(const QString &path)
{
    bool ok = true;
    for (const QString &suffix : sideFileSuffixes()) {
        const QString side = path + suffix;
        if (!QFileInfo(side).exists() && !QFileInfo(side).isSymLink())
            continue;
        QString name = side + QStringLiteral(".stale");
        for (int k = 1; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++k)
            name = side + QStringLiteral(".stale.%1").arg(k, 2, 10, QLatin1Char('0'));
        ok = QFile::rename(side, name) && ok;
    }
    return ok;
}

namespace {
// The names our programs make temporary files under beside documents of either program, their
// attached documents, working copies and backups, and beside the document named (whatever its
// name): "<name>.<8 hex digits>.tmp", or "<name>.<6 letters and digits>.tmp" of the copies
// earlier versions made in the synchronisation (never six small letters: that is a word). Its
// first group is the temporary file, its second the file it was made for.
QRegularExpression temporaryFilePattern(const QString &documentName)
{
    const QString owner = documentName.isEmpty()
                              ? QStringLiteral(".+\\.(?i:qk2|fxp|qkb)")
                              : QStringLiteral("%1|.+\\.(?i:qk2|fxp|qkb)").arg(QRegularExpression::escape(documentName));
    return QRegularExpression(
        QStringLiteral("^(((%1)(\\.workingcopy|\\.bak|\\.[0-9]{2,}\\.bak)?)"
                       "\\.(?:[0-9a-f]{8}|(?=[A-Za-z0-9]{0,5}[A-Z0-9])[A-Za-z0-9]{6})\\.tmp)(-journal|-wal|-shm)?$")
            .arg(owner));
}
} // namespace

QStringList leftoverTemporaryFiles(const QString &path, const QString &companionPath)
{
    const QFileInfo document(path);
    const QRegularExpression pattern = temporaryFilePattern(document.fileName());
    const QRegularExpression ownerSuffix(QStringLiteral("(\\.workingcopy|\\.bak|\\.[0-9]{2,}\\.bak)$"));
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-LeftoverSettleSeconds);
    QStringList files;
    const QDir folder = document.absoluteDir();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (!match.hasMatch())
            continue;
        const QString main = folder.absoluteFilePath(match.captured(1));
        QString owner = folder.absoluteFilePath(match.captured(2));
        owner.remove(ownerSuffix);
        if (owner != document.absoluteFilePath()
            && (companionPath.isEmpty() || owner != QFileInfo(companionPath).absoluteFilePath())) {
            // Another document's: left while a program holds that document (it may be at work on
            // its files, a second name of a document among them), and while it may still be
            // written (a save under a new name holds no document of that name yet).
            if ((QFileInfo::exists(owner) && ovx::FileLock::isHeldElsewhere(owner))
                || (QFileInfo::exists(main) && ovx::FileLock::isHeldElsewhere(main))
                || QFileInfo(folder.absoluteFilePath(entry)).lastModified().toUTC() > settled)
                continue;
        }
        files << folder.absoluteFilePath(entry);
    }
    return files;
}

QStringList leftoverCopies(const QString &folder)
{
    const QRegularExpression pattern = temporaryFilePattern(QString());
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-LeftoverSettleSeconds);
    QStringList files;
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = pattern.match(entry);
        // A copy on its way is locked by the program that writes it here; one the cloud client
        // brings from another computer while it is written there is not, but it still changes.
        if (match.hasMatch() && !ovx::FileLock::isHeldElsewhere(dir.absoluteFilePath(match.captured(1)))
            && QFileInfo(dir.absoluteFilePath(entry)).lastModified().toUTC() <= settled)
            files << dir.absoluteFilePath(entry);
    }
    return files;
}

bool readDenied(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    return first.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

QString createTempFile(const QString &prefix, const QString &suffix)
{
    // A free name turns up at once but for a clash of tick and random number; the bound only
    // stops a folder that refuses every file.
    for (int attempt = 0; attempt < 100; ++attempt) {
        using namespace std::chrono;
        const qint64 ticks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        QString name = QStringLiteral("%1.%2.%3").arg(prefix).arg(ticks).arg(QRandomGenerator::global()->bounded(RAND_MAX));
        if (!suffix.isNull())
            name += QLatin1Char('.') + suffix;
        const QString path = ovx::createPrivateTempFile(name);
        if (!path.isEmpty())
            return path;
        if (ovx::privateTempDir().isEmpty())
            break;
    }
    return QString();
}

} // namespace OvxDocFiles
