#include "ovxoutputfile.h"

#include "durablefile.h"
#include "filelock.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovx {

namespace {
const QString Suffix = QStringLiteral(".ovxpart");
// Room for the dot, the random part and the suffix within a file name of 255 bytes.
constexpr int MaxNameBytes = 200;
constexpr int Attempts = 100;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

const QRegularExpression &leftoverPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.ovxpart$"));
    return pattern;
}

// Leftovers are looked for once per folder in a run: a folder that takes thousands of exported
// pictures is read once, not once per picture.
void removeLeftoversOnce(const QString &folder)
{
    static QMutex mutex;
    static QSet<QString> cleaned;
    {
        const QMutexLocker lock(&mutex);
        if (cleaned.contains(folder))
            return;
        cleaned.insert(folder);
    }
    removeLeftoverOutputFiles(folder);
}

QString temporaryName(const QString &fileName)
{
    QString name = fileName;
    while (QFile::encodeName(name).size() > MaxNameBytes)
        name.chop(1);
    return QLatin1Char('.') + name + QLatin1Char('.')
           + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) + Suffix;
}
} // namespace

QString outputFileRefusal(const QString &path)
{
    // A name that cannot be looked at is left to the writing, which says why it fails.
    struct stat info;
    QString reason;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || isRegularOrAbsent(path, &reason))
        return QString();
    return QCoreApplication::translate("OvxOutputFile", "Die Datei %1").arg(reason);
}

OutputFile::OutputFile(const QString &target)
    : m_target(QFileInfo(target).absoluteFilePath())
{
}

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::open()
{
    discard();
    m_error.clear();
    const QFileInfo target(m_target);
    const QString folder = target.absolutePath();
    // Only a regular file at the name is replaced.
    m_error = outputFileRefusal(m_target);
    if (!m_error.isEmpty())
        return false;
    struct stat existing;
    const bool replacing = ::lstat(QFile::encodeName(m_target).constData(), &existing) == 0;
    removeLeftoversOnce(folder);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QString path = folder + QLatin1Char('/') + temporaryName(target.fileName());
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_error = systemError(errno);
            return false;
        }
        // Locked at once; a file that a leftover search took away in between is not ours any more.
        struct stat opened;
        struct stat named;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 || ::stat(name.constData(), &named) != 0
            || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        if (replacing)
            ::fchmod(fd, existing.st_mode & 07777);
        m_fd = fd;
        m_temporary = path;
        return true;
    }
    m_error = systemError(EEXIST);
    return false;
}

QFileDevice *OutputFile::device()
{
    if (m_fd < 0)
        return nullptr;
    if (!m_device) {
        auto file = std::make_unique<QFile>();
        if (!file->open(m_fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return nullptr;
        m_device = std::move(file);
    }
    return m_device.get();
}

bool OutputFile::commit()
{
    return place(false);
}

bool OutputFile::commitAndKeepOpen()
{
    return place(true);
}

bool OutputFile::place(bool keepOpen)
{
    if (m_fd < 0) {
        if (m_error.isEmpty())
            m_error = systemError(EBADF);
        return false;
    }
    if (m_device) {
        // A writer may have closed the device itself, which flushed it.
        const bool flushed = (!m_device->isOpen() || m_device->flush()) && m_device->error() == QFileDevice::NoError;
        if (!flushed) {
            m_error = m_device->errorString();
            if (!m_placed)
                discard();
            return false;
        }
        if (!keepOpen)
            m_device.reset();
    }
    if (::fsync(m_fd) != 0) {
        m_error = systemError(errno);
        if (!m_placed)
            discard();
        return false;
    }
    if (!m_placed) {
        // What came to stand at the name since open is refused as well; the rename itself never
        // writes through a link, it would take the link's place.
        const QString refusal = outputFileRefusal(m_target);
        if (!refusal.isEmpty() || ::rename(QFile::encodeName(m_temporary).constData(),
                                           QFile::encodeName(m_target).constData())
                                      != 0) {
            m_error = refusal.isEmpty() ? systemError(errno) : refusal;
            discard();
            return false;
        }
        m_temporary.clear();
        m_placed = true;
    }
    if (keepOpen)
        return true;
    // The lock goes with the descriptor, once the file has its name.
    ::close(m_fd);
    m_fd = -1;
    m_placed = false;
    return true;
}

void OutputFile::discard()
{
    m_device.reset();
    if (m_fd < 0)
        return;
    // A file that has its name stays; only a temporary one goes.
    if (!m_placed)
        ::unlink(QFile::encodeName(m_temporary).constData());
    ::close(m_fd);
    m_fd = -1;
    m_placed = false;
    m_temporary.clear();
}

namespace {
// Opens the output file, lets fill write its temporary file and puts it in place; the reason of the
// step that failed goes to error.
template<typename Fill>
bool fillOutputFile(const QString &target, Fill fill, QString *error)
{
    OutputFile out(target);
    QString reason;
    if (!out.open())
        reason = out.errorString();
    else if (!fill(out, &reason))
        out.discard();
    else if (out.commit())
        return true;
    else
        reason = out.errorString();
    if (error)
        *error = reason;
    return false;
}
} // namespace

bool writeOutputFile(const QString &target, const QByteArray &bytes, QString *error)
{
    return fillOutputFile(target, [&bytes](OutputFile &out, QString *reason) {
        QFileDevice *device = out.device();
        if (device && device->write(bytes) == bytes.size())
            return true;
        *reason = device ? device->errorString() : out.errorString();
        return false;
    }, error);
}

bool isReplaceableFile(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    return S_ISREG(info.st_mode)
           && ::access(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), W_OK | X_OK) == 0;
}

bool copyToOutputFile(const QString &source, const QString &target, QString *error)
{
    // The copy takes the permission bits of its source.
    return fillOutputFile(target, [&source](OutputFile &out, QString *reason) {
        return copyFileContent(source, out.temporaryPath(), true, reason);
    }, error);
}

std::unique_ptr<QFile> openOutputInPlace(const QString &path, QIODevice::OpenMode mode, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return nullptr;
    };
    if (!(mode & (QIODevice::WriteOnly | QIODevice::Append)))
        return fail(systemError(EINVAL));
    // O_NONBLOCK: a FIFO without a reader does not hold the open; a link is not followed.
    int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    flags |= (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    if (!(mode & QIODevice::ExistingOnly))
        flags |= O_CREAT;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int number = errno;
        const QString refusal = outputFileRefusal(path);
        return fail(refusal.isEmpty() ? systemError(number) : refusal);
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        const int number = errno;
        ::close(fd);
        return fail(systemError(number));
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return fail(outputFileRefusal(path));
    }
    // Cut only once known to be a regular file.
    if ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0) {
        const int number = errno;
        ::close(fd);
        return fail(systemError(number));
    }
    const int current = ::fcntl(fd, F_GETFL);
    if (current >= 0)
        ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    file->setFileName(path);
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file->errorString());
    }
    return file;
}

int removeLeftoverOutputFiles(const QString &folder)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString &entry :
         dir.entryList({QStringLiteral(".*") + Suffix}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!leftoverPattern().match(entry).hasMatch())
            continue;
        // Only a file no program holds: one being written is locked by its writer.
        const QString path = dir.absoluteFilePath(entry);
        FileLock lock;
        if (lock.lock(path) == FileLock::Result::Locked && QFile::remove(path))
            ++removed;
    }
    return removed;
}

QString safeFileName(const QString &name)
{
    static const QString illegal = QStringLiteral("<>:\"/\\|?*");
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name)
        safe.append(c.unicode() < 0x20 || illegal.contains(c) ? QLatin1Char('_') : c);
    while (safe.contains(QLatin1String("..")))
        safe.replace(QLatin1String(".."), QLatin1String("_"));
    return safe;
}

namespace {
int utf8Bytes(const QString &text)
{
    return text.toUtf8().size();
}

// The text cut after its last whole character (grapheme) that keeps it within the bytes.
QString cutToBytes(const QString &text, int bytes)
{
    if (utf8Bytes(text) <= bytes)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int cut = 0;
    int used = 0;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        used += utf8Bytes(text.mid(cut, end - cut));
        if (used > bytes)
            break;
        cut = end;
    }
    return text.left(cut);
}

// Stands for the project's name while the pattern is filled: a character of private use.
const QChar ProjectMark(0xE000);
} // namespace

QString fittedFileName(const QString &head, const QString &part, const QString &tail, int bytes)
{
    const int fixed = utf8Bytes(head) + utf8Bytes(tail);
    if (fixed + utf8Bytes(part) <= bytes)
        return head + part + tail;
    if (fixed < bytes) {
        const QString shortened = cutToBytes(part, bytes - fixed);
        // A name cut off in its blanks ends at its last word.
        int end = shortened.size();
        while (end > 0 && shortened.at(end - 1).isSpace())
            --end;
        return head + shortened.left(end) + tail;
    }
    return cutToBytes(head, qMax(0, bytes - utf8Bytes(tail))) + tail;
}

QString projectFileName(const QString &pattern, const QString &projectName, const QStringList &parts,
                        const QString &blankName)
{
    // The pattern filled in one pass, so that a part holding "%2" stays as it is.
    QString filled;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            int digits = 1;
            if (i + 2 < pattern.size() && pattern.at(i + 2).isDigit())
                digits = 2;
            const int number = pattern.mid(i + 1, digits).toInt();
            if (number == 1) {
                filled += ProjectMark;
                i += digits;
                continue;
            }
            if (number >= 2 && number - 2 < parts.size()) {
                filled += safeFileName(parts.at(number - 2));
                i += digits;
                continue;
            }
        }
        filled += c;
    }
    const int at = filled.indexOf(ProjectMark);
    QString head = safeFileName(filled.left(at < 0 ? filled.size() : at));
    QString tail = at < 0 ? QString() : safeFileName(filled.mid(at + 1));
    const QString project = at < 0 ? QString() : safeFileName(projectName).trimmed();
    if (!project.isEmpty() && utf8Bytes(head) + utf8Bytes(tail) < LongestFileNameBytes)
        return safeFileName(fittedFileName(head, project, tail));
    // Without the project's name (blank, or no room left for it) the " - " joining it goes too.
    static const QRegularExpression joinAfter(QStringLiteral("^\\s*-\\s*"));
    static const QRegularExpression joinBefore(QStringLiteral("\\s*-\\s*$"));
    if (at >= 0) {
        const QRegularExpressionMatch after = joinAfter.match(tail);
        if (after.hasMatch())
            tail.remove(0, after.capturedLength());
        else
            head.remove(joinBefore);
    }
    const QString rest = (head + tail).trimmed();
    const int point = rest.lastIndexOf(QLatin1Char('.'));
    const QString extension = point >= 0 ? rest.mid(point) : QString();
    const QString base = rest.left(point >= 0 ? point : rest.size()).trimmed();
    if (!base.isEmpty())
        return safeFileName(fittedFileName(QString(), base, extension));
    // Nothing left but an extension: the blank name stands for the project.
    const QString blank = safeFileName(blankName).trimmed();
    return blank.isEmpty() ? QString() : safeFileName(fittedFileName(QString(), blank, extension));
}

QString projectOutputName(const QString &projectName, const QString &outputName)
{
    return projectFileName(QStringLiteral("%1 - %2"), projectName, {outputName.trimmed()});
}

} // namespace ovx
