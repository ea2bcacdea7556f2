// KAVAutoSync: the copies in both directions, each written beside its target and put in its
// place in one rename, with the backups they keep.
#include "kavautosync.h"

#include "kavautosynchost.h"
#include "kavautosynchelpers.h"
#include "durablefile.h"
#include "filelock.h"
#include "ovxdocfiles.h"
#include "ovxdocumentlifecycle.h"
#include "ovxworkingcopy.h"
#include "userport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QRandomGenerator>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using kavautosync::native;
using kavautosync::WaitCursor;

namespace {

int g_copyRetries = 200;
int g_retryInterval = 300;
KAVAutoSync::CopyHooks g_copyHooks;

// What a second attempt can mend: a file held for a moment by another program (the cloud
// client reading or uploading it). A full disk, missing rights or a read-only medium stay so.
bool retryMends(int error)
{
    return error == EBUSY || error == ETXTBSY || error == EAGAIN || error == EINTR;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A copy of src beside dst that belongs to nobody until it takes dst's place: a file without a
// name where the file system has such files (a program killed meanwhile leaves nothing), else
// one under the programs' temporary name, locked while it exists so that no synchronisation
// takes it for a leftover of a killed run. It carries src's permission bits and modification
// time; whatever did not take dst's place goes again.
class SyncCopy
{
public:
    SyncCopy(const QString &src, const QString &dst, ovx::UserPort *progress);
    ~SyncCopy();
    SyncCopy(const SyncCopy &) = delete;
    SyncCopy &operator=(const SyncCopy &) = delete;

    bool isComplete() const { return m_complete; }
    // Puts the copy in dst's place in one rename; false with the system's error.
    bool replaceTarget();

    // The system's error number (ECANCELED when the user cancelled) and its text.
    int errorNumber = 0;
    QString errorText;

private:
    bool fail(int error)
    {
        errorNumber = error;
        errorText = systemError(error);
        return false;
    }
    bool create();
    bool copyFrom(int in, const struct stat &source, ovx::UserPort *progress, const QString &name);
    bool giveName();

    QString m_dst;
    QString m_name; // the temporary name while the copy has one
    int m_fd = -1;
    bool m_complete = false;
};

SyncCopy::SyncCopy(const QString &src, const QString &dst, ovx::UserPort *progress)
    : m_dst(dst)
{
    const int in = ::open(QFile::encodeName(src).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        fail(errno);
        return;
    }
    struct stat source;
    if (::fstat(in, &source) != 0)
        fail(errno);
    else if (!S_ISREG(source.st_mode))
        fail(S_ISDIR(source.st_mode) ? EISDIR : EINVAL);
    else if (create())
        m_complete = copyFrom(in, source, progress, QFileInfo(src).fileName());
    ::close(in);
}

SyncCopy::~SyncCopy()
{
    // Removed while still locked.
    if (!m_name.isEmpty())
        ::unlink(QFile::encodeName(m_name).constData());
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SyncCopy::create()
{
    const QString folder = QFileInfo(m_dst).absolutePath();
    m_fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        // Not every file system has files without a name (FUSE, network and FAT file systems).
        QString text;
        int error = 0;
        m_name = ovx::createFileBeside(m_dst, &text, &m_fd, &error);
        if (m_name.isEmpty())
            return fail(error);
    }
    int locked;
    do
        locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 || fail(errno);
}

bool SyncCopy::copyFrom(int in, const struct stat &source, ovx::UserPort *progress, const QString &name)
{
    const qint64 size = source.st_size;
    std::unique_ptr<ovx::Progress> dialog;
    if (progress && KAVAutoSync::isLarge(size)) {
        ovx::ProgressRequest request;
        request.title = QCoreApplication::translate("KAVAutoSync", "Cloud Synchronisation");
        request.label = QCoreApplication::translate("KAVAutoSync", "Das Dokument %1 wird kopiert.").arg(name);
        request.cancelText = QCoreApplication::translate("KAVAutoSync", "Abbrechen");
        request.maximum = 1000;
        dialog = progress->startProgress(request);
    }
    QByteArray buffer(4 << 20, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(errno);
        if (got == 0)
            break;
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(m_fd, buffer.constData() + written, size_t(got - written));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return fail(errno);
            written += put;
        }
        done += got;
        if (g_copyHooks.written)
            g_copyHooks.written(m_dst, done);
        if (dialog) {
            dialog->setValue(int(done * 1000 / qMax<qint64>(size, 1)));
            dialog->letCancelThrough();
            if (dialog->wasCanceled()) {
                errorNumber = ECANCELED;
                errorText = QCoreApplication::translate("KAVAutoSync", "Der Vorgang wurde abgebrochen.");
                return false;
            }
        }
    }
    if (done != size) {
        errorNumber = EIO;
        errorText = QCoreApplication::translate("KAVAutoSync", "Die Kopie stimmt nicht mit der Datei überein.");
        return false;
    }
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::fchmod(m_fd, source.st_mode & 07777) != 0 || ::fsync(m_fd) != 0 || ::futimens(m_fd, times) != 0)
        return fail(errno);
    return true;
}

bool SyncCopy::giveName()
{
    if (!m_name.isEmpty())
        return true;
    // A file without a name gets one beside dst just before it takes dst's place.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = QStringLiteral("%1.%2.tmp")
                                      .arg(m_dst)
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(candidate).constData(),
                     AT_SYMLINK_FOLLOW)
            == 0) {
            m_name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool SyncCopy::replaceTarget()
{
    if (!m_complete || !giveName())
        return false;
    const int injected = g_copyHooks.beforeRename ? g_copyHooks.beforeRename(m_dst) : 0;
    if (injected != 0)
        return fail(injected);
    if (std::rename(QFile::encodeName(m_name).constData(), QFile::encodeName(m_dst).constData()) != 0)
        return fail(errno);
    m_name.clear();
    ovx::syncFolder(QFileInfo(m_dst).absolutePath());
    return true;
}


QString errorLines(int number, const QString &text)
{
    return QCoreApplication::translate("KAVAutoSync", "Fehler %1\n%2").arg(number).arg(text);
}

} // namespace

void KAVAutoSync::setCopyRetries(int retries, int intervalMs)
{
    g_copyRetries = retries;
    g_retryInterval = intervalMs;
}

// ---- the copies

bool KAVAutoSync::copyKeepingTime(const QString &src, const QString &dst, ovx::UserPort *progress, QString *error,
                                  int *errorNumber)
{
    SyncCopy copy(src, dst, progress);
    const bool done = copy.isComplete() && copy.replaceTarget();
    *error = copy.errorText;
    *errorNumber = copy.errorNumber;
    return done;
}

bool KAVAutoSync::keepCloudBackup(const QString &cloudCopy, const QString &backup, ovx::UserPort &port)
{
    QString error;
    int number = 0;
    const QString title = QCoreApplication::translate("KAVAutoSync", "Backup der Cloud-Datei");
    if (!backup.isEmpty() && copyKeepingTime(cloudCopy, backup, &port, &error, &number)) {
        ovx::information(port, title,
                         QCoreApplication::translate("KAVAutoSync",
                                                     "Von der Cloud-Datei\n%1\nwurde eine Sicherungskopie erstellt "
                                                     "unter\n%2.")
                             .arg(native(cloudCopy), native(backup)));
        return true;
    }
    ovx::critical(port, title,
             QCoreApplication::translate("KAVAutoSync",
                                         "Das Backup der Cloud-Datei ist fehlgeschlagen.\nDie Datei\n%1\nkonte nicht "
                                         "nach\n%2\nkopiert werden.")
                 .arg(native(cloudCopy), native(backup)));
    return false;
}

KAVBackupResult KAVAutoSync::keepAsBackup(const QString &path, QString *backup, QString *error, int *errorNumber)
{
    backup->clear();
    const int backups = OvxDocumentLifecycle::configuredBackups(QStringLiteral("file/NumberOfBackups"), 5);
    if (backups < 1)
        return KAVBackupResult::Kept;
    const QString oldest = OvxDocFiles::backupPath(path, backups - 1);
    QFile oldestFile(oldest);
    if (oldestFile.exists() && !oldestFile.remove() && oldestFile.exists()) {
        *backup = oldest;
        *error = oldestFile.errorString();
        *errorNumber = oldestFile.error();
        return KAVBackupResult::OldestNotRemoved;
    }
    for (int k = backups - 1; k >= 1; --k)
        QFile::rename(OvxDocFiles::backupPath(path, k - 1), OvxDocFiles::backupPath(path, k));
    *backup = OvxDocFiles::backupPath(path, 0);
    return copyKeepingTime(path, *backup, nullptr, error, errorNumber) ? KAVBackupResult::Kept : KAVBackupResult::Failed;
}

bool KAVAutoSync::isDiaryOpen(const QString &path) const
{
    if (host()) {
        const QString open = host()->documentPath();
        if (!open.isEmpty() && OvxDocFiles::isSameFile(open, path))
            return true;
    }
    const QString workingCopy = OvxDocFiles::workingCopyPath(path);
    if (!QFileInfo::exists(workingCopy))
        return false;
    const OvxWorkingCopy::LeftoverCheck check =
        OvxWorkingCopy::checkLeftover(workingCopy, OvxDocFiles::lockFilePath(path), path);
    // A copy no one's lock file names that holds nothing the diary lacks goes. Any other holds
    // someone's work, which the next opening of the diary brings back.
    if (check.kind == OvxWorkingCopy::Leftover::Unowned)
        return !QFile::remove(workingCopy);
    return true;
}

bool KAVAutoSync::hasUnfinishedRun(const QString &path) const
{
    if (host() && OvxDocFiles::isSameFile(host()->documentPath(), path))
        return false;
    const QString workingCopy = OvxDocFiles::workingCopyPath(path);
    return QFileInfo::exists(workingCopy)
           && OvxWorkingCopy::checkLeftover(workingCopy, OvxDocFiles::lockFilePath(path), path).kind
                  == OvxWorkingCopy::Leftover::Reopen;
}

KAVCopyDownResult KAVAutoSync::copyCloudFileToLocal(const QString &cloudPath, const QString &localPath, bool silent,
                                      QString *backupName)
{
    if (backupName)
        backupName->clear();
    const WaitCursor waitCursor;
    const QString title = QCoreApplication::translate("KAVAutoSync", "Dateifehler");
    const QString copyFailed = QCoreApplication::translate("KAVAutoSync",
                                                           "Kopieren des Dokuments %1 in den Ordner\n%2\n"
                                                           "fehlgeschlagen.\n\n")
                                   .arg(QFileInfo(cloudPath).fileName(), native(localPath));
    // The work of a run that ended without closing the diary (a crash) waits in its working copy:
    // its next opening brings it back, and its save then asks which version counts.
    if (hasUnfinishedRun(localPath)) {
        const QString told = absolute(localPath);
        if (!silent && !m_toldUnfinished.contains(told)) {
            m_toldUnfinished.insert(told);
            QGuiApplication::restoreOverrideCursor();
            ovx::information(
                port(), QCoreApplication::translate("KAVAutoSync", "Automatische Synchronisation"),
                QCoreApplication::translate(
                    "KAVAutoSync",
                    "Für das Dokument\n%1\nwurde eine nicht abgeschlossene frühere Bearbeitung gefunden (das Programm "
                    "wurde nicht ordnungsgemäß beendet).\nDie neuere Cloud-Version wird deshalb jetzt nicht übernommen. "
                    "Beim Öffnen des Dokuments wird der letzte Bearbeitungsstand wiederhergestellt; beim Speichern "
                    "wählen Sie dann, ob Ihre Änderungen oder die Cloud-Version gelten.")
                    .arg(native(localPath)));
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        return KAVCopyDownResult::DiaryOpen;
    }
    // Held while the diary is replaced: no program opens it meanwhile.
    ovx::FileLock diaryLock;
    if (isDiaryOpen(localPath)
        || (QFileInfo::exists(localPath)
            && diaryLock.lock(localPath) == ovx::FileLock::Result::HeldElsewhere)) {
        if (!silent)
            ovx::critical(port(), title,
                     copyFailed
                         + QCoreApplication::translate("KAVAutoSync", "Die Zieldatei ist momentan zur Bearbeitung geöffnet."));
        return KAVCopyDownResult::DiaryOpen;
    }
    // The cloud copy lies complete beside the diary before anything of the diary changes.
    SyncCopy copy(cloudPath, localPath, silent ? nullptr : &port());
    if (!copy.isComplete()) {
        if (!silent)
            ovx::critical(port(), title, copyFailed + errorLines(copy.errorNumber, copy.errorText));
        return KAVCopyDownResult::NotReplaced;
    }
    if (QFileInfo::exists(localPath)) {
        QString backup;
        QString error;
        int number = 0;
        const KAVBackupResult kept = keepAsBackup(localPath, &backup, &error, &number);
        if (kept != KAVBackupResult::Kept) {
            if (!silent)
                ovx::critical(port(), title,
                         (kept == KAVBackupResult::OldestNotRemoved ? QCoreApplication::translate("KAVAutoSync",
                                                                  "Löschen der Backup-Datei\n%1\n fehlgeschlagen.\n\n")
                                    : QCoreApplication::translate("KAVAutoSync",
                                                                  "Erstellen der Backup-Datei\n%1\n fehlgeschlagen.\n\n"))
                                 .arg(native(backup))
                             + errorLines(number, error));
            return kept == KAVBackupResult::OldestNotRemoved ? KAVCopyDownResult::OldestBackupNotRemoved
                                                             : KAVCopyDownResult::BackupFailed;
        }
        if (backupName)
            *backupName = backup;
    }
    if (!copy.replaceTarget()) {
        if (!silent)
            ovx::critical(port(), title, copyFailed + errorLines(copy.errorNumber, copy.errorText));
        return KAVCopyDownResult::NotReplaced;
    }
    updateLastSync(localPath);
    return KAVCopyDownResult::Copied;
}

KAVCopyUpResult KAVAutoSync::copyLocalFileToCloud(const QString &localPath, const QString &cloudPath, bool silent)
{
    const WaitCursor waitCursor;
    const QString title = QCoreApplication::translate("KAVAutoSync", "Dateifehler");
    const QString copyFailed = QCoreApplication::translate("KAVAutoSync",
                                                           "Kopieren des Dokuments %1 in den Cloud Ordner\n%2\n"
                                                           "fehlgeschlagen.\n\n")
                                   .arg(QFileInfo(localPath).fileName(), native(cloudPath));
    ovx::UserPort *progress = silent ? nullptr : &port();
    const auto attempt = [&](int *number, QString *error, bool *copied) {
        SyncCopy copy(localPath, cloudPath, progress);
        *copied = copy.isComplete();
        const bool replaced = *copied && copy.replaceTarget();
        *number = copy.errorNumber;
        *error = copy.errorText;
        return replaced;
    };
    int number = 0;
    QString error;
    bool copied = false;
    bool replaced = attempt(&number, &error, &copied);
    // The cloud client may hold the file for a moment: retried on a timer, the user may cancel.
    // Whatever a retry cannot mend (a full disk, missing rights, a read-only medium) is told at once.
    // The wait for the next attempt, ended early by Cancel.
    QEventLoop *waiting = nullptr;
    std::unique_ptr<ovx::Progress> wait;
    for (int retry = 0; !replaced && retryMends(number) && retry < g_copyRetries; ++retry) {
        if (!wait && !silent) {
            ovx::ProgressRequest request;
            request.title = QCoreApplication::translate("KAVAutoSync", "Cloud Synchronisation");
            request.label = QCoreApplication::translate("KAVAutoSync", "Die Cloud-Datei %1 ist gesperrt.\nNeuer Versuch ...")
                                .arg(native(cloudPath));
            request.cancelText = QCoreApplication::translate("KAVAutoSync", "Abbrechen");
            request.maximum = g_copyRetries;
            wait = port().startProgress(request);
            wait->setCanceledHandler([&waiting] {
                if (waiting)
                    waiting->quit();
            });
            // On screen before the wait, so that the wait takes only its Cancel.
            wait->show();
        }
        if (wait)
            wait->setValue(retry);
        QEventLoop loop;
        QTimer::singleShot(g_retryInterval, &loop, &QEventLoop::quit);
        waiting = &loop;
        // Without a box on screen the user's input waits for the end of the copy; with it, the
        // box is modal and takes its own Cancel.
        loop.exec(wait ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        waiting = nullptr;
        if (wait && wait->wasCanceled())
            break;
        replaced = attempt(&number, &error, &copied);
    }
    wait.reset();
    if (!replaced) {
        if (!silent)
            ovx::critical(port(), title, copyFailed + errorLines(number, error));
        return copied ? KAVCopyUpResult::CloudCopyNotReplaced : KAVCopyUpResult::Failed;
    }
    updateLastSync(localPath);
    return KAVCopyUpResult::Copied;
}

void KAVAutoSync::removeLeftoverCopies(const QString &path, const QString &cloudFolder)
{
    for (const QString &file : OvxDocFiles::leftoverCopies(cloudFolder))
        QFile::remove(file);
    // Beside the diary, as its opening does, only while no program holds it.
    ovx::FileLock diaryLock;
    if (QFileInfo::exists(path) && diaryLock.lock(path) == ovx::FileLock::Result::Locked)
        OvxDocumentLifecycle::removeLeftoverTemporaryFiles(path);
}

void KAVAutoSync::setCopyHooks(const CopyHooks &hooks)
{
    g_copyHooks = hooks;
}
