#include "kavautosync.h"

#include "kavautosynchost.h"
#include "kavcloudfolders.h"
#include "kavcompletersync.h"
#include "durablefile.h"
#include "filelock.h"
#include "ovxdocfiles.h"
#include "ovxdocumentlifecycle.h"
#include "ovxworkingcopy.h"
#include "userport.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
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
            QCoreApplication::processEvents();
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


QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString errorLines(int number, const QString &text)
{
    return QCoreApplication::translate("KAVAutoSync", "Fehler %1\n%2").arg(number).arg(text);
}

// The wait cursor while files are copied, restored when it goes.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

KAVAutoSync::KAVAutoSync(KAVAutoSyncHost *host)
    : KAVExchangeSync(host)
{
    loadSyncList();
    loadManualSyncList();
}

void KAVAutoSync::setCopyRetries(int retries, int intervalMs)
{
    g_copyRetries = retries;
    g_retryInterval = intervalMs;
}

ovx::UserPort &KAVAutoSync::port() const
{
    return host() ? host()->userPort() : *ovx::UserPort::instance();
}

QString KAVAutoSync::absolute(const QString &path) const
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void KAVAutoSync::syncStateChanged(bool synchronised)
{
    if (host())
        host()->syncStateChanged(synchronised);
}

// ---- the lists

QStringList KAVAutoSync::syncFiles() const
{
    QStringList paths;
    paths.reserve(m_syncFileEntries.size());
    for (const SyncFileEntry &entry : m_syncFileEntries)
        paths << entry.filePath;
    return paths;
}

bool KAVAutoSync::isSyncFile(const QString &path) const
{
    const QString wanted = absolute(path);
    for (const SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath == wanted)
            return true;
    return false;
}

bool KAVAutoSync::isManualSyncFile(const QString &path) const
{
    return m_manualSyncFilePaths.contains(absolute(path));
}

QString KAVAutoSync::syncFileContaining(const QString &text) const
{
    for (const SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath.contains(text))
            return entry.filePath;
    return QString();
}

QDateTime KAVAutoSync::lastSyncTime(const QString &path) const
{
    const QString wanted = absolute(path);
    QDateTime time;
    for (const SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath == wanted) {
            if (entry.lastSync.isValid())
                time = QDateTime::fromSecsSinceEpoch(entry.lastSync.toSecsSinceEpoch());
            break;
        }
    return time;
}

void KAVAutoSync::loadSyncList()
{
    m_syncFileEntries.clear();
    QSettings settings;
    settings.beginGroup(QStringLiteral("syncFileList"));
    const int size = settings.beginReadArray(QStringLiteral("syncFiles"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        m_syncFileEntries.append({settings.value(QStringLiteral("filePath")).toString(),
                                  settings.value(QStringLiteral("lastSync")).toDateTime()});
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::loadManualSyncList()
{
    m_manualSyncFilePaths.clear();
    QSettings settings;
    settings.beginGroup(QStringLiteral("manualSynch"));
    const int size = settings.beginReadArray(QStringLiteral("syncFiles"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        m_manualSyncFilePaths.append(settings.value(QStringLiteral("filePath")).toString());
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::saveSyncList()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("syncFileList"));
    settings.remove(QString());
    settings.beginWriteArray(QStringLiteral("syncFiles"), m_syncFileEntries.size());
    for (int i = 0; i < m_syncFileEntries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("filePath"), m_syncFileEntries.at(i).filePath);
        settings.setValue(QStringLiteral("lastSync"), m_syncFileEntries.at(i).lastSync);
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::saveManualSyncList()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("manualSynch"));
    settings.remove(QStringLiteral("syncFiles"));
    settings.beginWriteArray(QStringLiteral("syncFiles"), m_manualSyncFilePaths.size());
    for (int i = 0; i < m_manualSyncFilePaths.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("filePath"), m_manualSyncFilePaths.at(i));
    }
    settings.endArray();
    settings.endGroup();
}

void KAVAutoSync::addSyncFile(const QString &path, const QDateTime &lastSync)
{
    const SyncFileEntry entry{absolute(path), lastSync};
    m_syncFileEntries.removeAll(entry);
    m_syncFileEntries.prepend(entry);
    saveSyncList();
    // The word lists in the cloud follow the first and the last synchronised diary.
    if (m_syncFileEntries.size() == 1 && host())
        host()->createCloudCompleterFile();
    removeManualSyncFile(entry.filePath);
}

void KAVAutoSync::removeSyncFile(const QString &path)
{
    const QString wanted = absolute(path);
    for (int i = m_syncFileEntries.size() - 1; i >= 0; --i)
        if (m_syncFileEntries.at(i).filePath == wanted)
            m_syncFileEntries.removeAt(i);
    saveSyncList();
    if (m_syncFileEntries.isEmpty() && host())
        host()->removeCloudCompleterFile();
    if (host())
        host()->syncListsChanged();
}

void KAVAutoSync::removeManualSyncFile(const QString &path)
{
    m_manualSyncFilePaths.removeAll(absolute(path));
    saveManualSyncList();
    if (host())
        host()->syncListsChanged();
}

void KAVAutoSync::removeMissingManualSyncFiles()
{
    bool removed = false;
    for (int i = 0; i < m_manualSyncFilePaths.size();) {
        if (QFileInfo::exists(m_manualSyncFilePaths.at(i))) {
            ++i;
            continue;
        }
        m_manualSyncFilePaths.removeAt(i);
        removed = true;
    }
    if (host())
        host()->syncListsChanged();
    if (removed)
        saveManualSyncList();
}

bool KAVAutoSync::updateLastSync(const QString &path)
{
    const QString wanted = absolute(path);
    const QDateTime time = OvxDocFiles::modifiedSeconds(wanted);
    bool changed = false;
    for (SyncFileEntry &entry : m_syncFileEntries)
        if (entry.filePath == wanted) {
            entry.lastSync = time;
            changed = true;
        }
    if (changed)
        saveSyncList();
    return changed;
}

bool KAVAutoSync::switchToManualSync(const QString &path)
{
    const QString wanted = absolute(path);
    if (m_manualSyncFilePaths.contains(wanted))
        return true;
    if (isSyncFile(wanted)) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.title = QCoreApplication::translate("KAVAutoSync", "manuelle Synchronisation");
        request.text =
            QCoreApplication::translate(
                "KAVAutoSync",
                "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\n\nWenn Sie die Datei "
                "manuell synchronisieren, wird die automatische Synchronisation ausgeschaltet. Sie können nach der "
                "manuellen Synchronisation die Datei wieder zur automatische Synchronisation anmelden.\n\n"
                "Automatische Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?")
                .arg(native(wanted));
        request.buttons = ovx::BoxButtons(ovx::BoxButton::Yes) | ovx::BoxButton::No;
        if (port().ask(request).button != ovx::BoxButton::Yes)
            return false;
        if (!host() || !host()->stopCloudSync(false))
            return false;
        syncStateChanged(false);
    }
    if (!m_manualSyncFilePaths.contains(wanted))
        m_manualSyncFilePaths.append(wanted);
    saveManualSyncList();
    if (host())
        host()->syncListsChanged();
    return true;
}

// ---- the decision

KAVSyncResult KAVAutoSync::checkSyncFileExists(const QString &path, const QString &cloudFolder)
{
    if (path.isEmpty())
        return KAVSyncResult::InSync;
    const QString cloudPath = cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName();
    const bool local = QFileInfo::exists(path);
    const bool cloud = QFileInfo::exists(cloudPath);
    const QString title = QCoreApplication::translate("KAVAutoSync", "Automatische Synchronisation");
    if (local && cloud)
        return KAVSyncResult::InSync;
    if (local) {
        ovx::critical(port(), title,
                 QCoreApplication::translate("KAVAutoSync",
                                             "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\n"
                                             "Da die Cloud-Datei nicht existiert, wird die automatische "
                                             "Synchronisation für diese Datei ausgeschaltet.")
                     .arg(native(path)));
        syncStateChanged(false);
        return KAVSyncResult::CloudCopyMissing;
    }
    if (cloud) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Warning;
        request.title = title;
        request.text = QCoreApplication::translate(
                           "KAVAutoSync",
                           "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\nDa die Datei nicht "
                           "existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.\n\nSoll "
                           "die zugehörige Cloud-Datei gelöscht werden?")
                           .arg(native(path));
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{QCoreApplication::translate("KAVAutoSync", "Cloud-Datei löschen"),
                                 QCoreApplication::translate("KAVAutoSync", "Cloud-Datei behalten")};
        request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::No};
        if (port().ask(request).customButton == 0 && !QFile::remove(cloudPath))
            ovx::critical(port(), QCoreApplication::translate("KAVAutoSync", "Cloud Fehler"),
                     QCoreApplication::translate(
                         "KAVAutoSync", "Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei manuell löschen.")
                         .arg(native(cloudPath)));
        return KAVSyncResult::LocalFileMissing;
    }
    ovx::critical(port(), title,
             QCoreApplication::translate("KAVAutoSync",
                                         "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\nDa "
                                         "die Datei nicht existiert, wird die automatische Synchronisation für diese "
                                         "Datei ausgeschaltet.")
                 .arg(native(path)));
    return KAVSyncResult::BothMissing;
}

KAVSyncResult KAVAutoSync::syncFile(const QString &path, const QString &cloudFolder)
{
    if (path.isEmpty())
        return KAVSyncResult::InSync;
    if (const KAVSyncResult presence = checkSyncFileExists(path, cloudFolder); presence != KAVSyncResult::InSync)
        return presence;
    const QString cloudPath = native(cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName());
    const QDateTime local = OvxDocFiles::modifiedSeconds(path);
    const QDateTime cloud = OvxDocFiles::modifiedSeconds(cloudPath);
    const QDateTime last = lastSyncTime(path);
    const QString errorTitle = QCoreApplication::translate("KAVAutoSync", "Fehler Cloud Synchronisation");
    if (!last.isValid()) {
        ovx::critical(port(), errorTitle,
                 QCoreApplication::translate("KAVAutoSync",
                                             "Die Datei\n%1\nkonnte nicht synchronisiert werden, da kein Datum der "
                                             "letzten Synchronisation existiert.\nDie Cloud-Synchronisation wird für "
                                             "diese Datei ausgeschaltet.")
                     .arg(native(path)));
        return KAVSyncResult::NoSyncTime;
    }
    QString reason;
    if (local < last)
        reason = QCoreApplication::translate("KAVAutoSync",
                                             "Das Datum der Datei\n%1\nist älter als bei der letzten Synchronisation.\n"
                                             "(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)\n")
                     .arg(native(path));
    else if (cloud < last)
        reason = QCoreApplication::translate("KAVAutoSync",
                                             "Das Datum der Cloud-Datei\n%1\nist älter als bei der letzten "
                                             "Synchronisation.\n(Es wurde eine alte Dateiversion hochgeladen.)\n")
                     .arg(cloudPath);
    else if (last < local && last < cloud)
        reason = QCoreApplication::translate("KAVAutoSync",
                                             "Sowohl die lokale Datei\n%1\nals auch die Cloud-Datei\n%2\nwurden seit "
                                             "der letzten Synchronisation geändert.\n")
                     .arg(native(path), cloudPath);
    else
        return KAVSyncResult::InSync;

    const QFileInfo info(path);
    const QString backup = cloudBackupName(info.absolutePath(), info.fileName());
    ovx::critical(port(), errorTitle,
             QCoreApplication::translate("KAVAutoSync", "Es ist ein Datei-Konflikt entstanden:\n\n") + reason
                 + QCoreApplication::translate("KAVAutoSync",
                                               "\nDie Cloud-Datei wird durch die lokale Datei ersetzt.\nEin Backup der "
                                               "Cloud-Datei finden Sie unter\n%1")
                       .arg(backup));
    QString error;
    int number = 0;
    if (!copyKeepingTime(cloudPath, backup, nullptr, &error, &number)) {
        ovx::critical(port(), errorTitle,
                 QCoreApplication::translate("KAVAutoSync", "Dateifehler!\nBackup der Cloud-Datei ist "
                                                            "fehlgeschlagen.\nDie Cloud Synchronisation wurde "
                                                            "abgebrochen."));
        return KAVSyncResult::ConflictFailed;
    }
    return copyLocalFileToCloud(path, cloudPath, false) == KAVCopyUpResult::Copied ? KAVSyncResult::CopiedUp : KAVSyncResult::ConflictFailed;
}

KAVSyncResult KAVAutoSync::syncOneFile(const QString &path, const QString &cloudFolder)
{
    if (path.isEmpty())
        return KAVSyncResult::InSync;
    // What copies of killed runs left of this diary goes first.
    removeLeftoverCopies(path, cloudFolder);
    if (const KAVSyncResult settled = syncFile(path, cloudFolder); settled != KAVSyncResult::InSync)
        return settled;
    const QString cloudPath = native(cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName());
    const QDateTime local = OvxDocFiles::modifiedSeconds(path);
    const QDateTime cloud = OvxDocFiles::modifiedSeconds(cloudPath);
    if (local == cloud)
        return KAVSyncResult::InSync;
    if (cloud < local)
        return copyLocalFileToCloud(path, cloudPath, false) == KAVCopyUpResult::Copied ? KAVSyncResult::CopiedUp : KAVSyncResult::CopyUpFailed;
    if (local < cloud)
        return copyCloudFileToLocal(cloudPath, path, false) == KAVCopyDownResult::Copied ? KAVSyncResult::CopiedDown
                                                                 : KAVSyncResult::CopyDownFailed;
    return KAVSyncResult::InSync;
}

bool KAVAutoSync::needsSync(const QString &path, const QString &cloudFolder) const
{
    if (path.isEmpty() || !isSyncFile(path) || !QFileInfo::exists(path) || cloudFolder.isEmpty())
        return false;
    const QString cloudPath = cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName();
    if (!QFileInfo::exists(cloudPath))
        return false;
    const QDateTime last = lastSyncTime(path);
    if (!last.isValid())
        return false;
    return OvxDocFiles::modifiedSeconds(path) != last || OvxDocFiles::modifiedSeconds(cloudPath) != last;
}

QStringList KAVAutoSync::filesNeedingSync()
{
    if (m_syncFileEntries.isEmpty())
        return {};
    const QString folder = cloudFolder(true);
    if (folder.isEmpty())
        return {};
    QStringList files;
    for (const QString &path : syncFiles())
        if (needsSync(path, folder))
            files << path;
    return files;
}

QString KAVAutoSync::cloudBackupName(const QString &folder, const QString &fileName)
{
    QString base = fileName;
    base.remove(QStringLiteral(".qk2"));
    base += QStringLiteral(".cloud_backup");
    const QString suffix = QStringLiteral(".qk2");
    QString candidate = folder + QLatin1Char('/') + base + suffix;
    for (int number = 1; QFileInfo::exists(candidate); ++number)
        candidate = folder + QLatin1Char('/')
                    + (number < 10 ? QStringLiteral("%1.0%2%3") : QStringLiteral("%1.%2%3")).arg(base).arg(number).arg(suffix);
    return native(candidate);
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
    const int backups = QSettings().value(QStringLiteral("file/NumberOfBackups"), 5).toInt();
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
        OvxWorkingCopy::checkLeftover(workingCopy, OvxDocFiles::lockFilePath(path));
    // A copy no one's lock file names holds no work: it goes. Any other holds someone's work.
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
           && OvxWorkingCopy::checkLeftover(workingCopy, OvxDocFiles::lockFilePath(path)).kind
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
        }
        if (wait)
            wait->setValue(retry);
        QEventLoop loop;
        QTimer::singleShot(g_retryInterval, &loop, &QEventLoop::quit);
        waiting = &loop;
        loop.exec();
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

// ---- the runs

void KAVAutoSync::syncAllFiles()
{
    if (m_syncFileEntries.isEmpty() || !host())
        return;
    const QStringList paths = syncFiles();
    QString folder = cloudFolder(false);
    if (folder.isEmpty())
        return;
    const QString title = QCoreApplication::translate("KAVAutoSync", "Automatische Synchronisation");
    QStringList missing;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (!QFileInfo::exists(folder + QLatin1Char('/') + name))
            missing << name;
    }
    if (!missing.isEmpty()) {
        KAVCloudFolders *clouds = host()->cloudFolders();
        const int active = clouds->activeCloud();
        const int other = active == 1 ? 2 : 1;
        const QString activeName = active == 1 ? QStringLiteral("Dropbox") : QStringLiteral("Google Drive");
        const QString otherName = active == 1 ? QStringLiteral("Google Drive") : QStringLiteral("Dropbox");
        QStringList found;
        if (active == 1 || active == 2) {
            QString otherFolder;
            clouds->ensureAppFolder(other, otherFolder, false);
            if (!otherFolder.isEmpty())
                for (const QString &name : qAsConst(missing))
                    if (QFileInfo::exists(otherFolder + QLatin1Char('/') + name))
                        found << name;
        }
        const QString advice = QCoreApplication::translate(
            "KAVAutoSync",
            "Wenn die Cloud, über die die automatische Synchronisation durchgeführt wird, auf einem anderen Gerät "
            "gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.\nInstallieren Sie die Software "
            "für die neue Cloud und wählen Sie die Cloud aus, indem Sie im Hauptfenster-Menü auf "
            "'Synchronisation->Automatisch->Cloud auswählen' klicken.\n");
        const QString oneDiary =
            QCoreApplication::translate("KAVAutoSync",
                                        "Die automatische Synchronisation ist für 1 Ostrand eingeschaltet.\nDiese "
                                        "Ostrand-Datei existiert jedoch nicht in Ihrem %1 Ordner.\n")
                .arg(activeName)
            + advice;
        if (missing.size() == paths.size() && found.size() == missing.size()) {
            clouds->storeActiveCloud(other, clouds->activeDriveAccountFolder(), clouds->activeDriveAccountEmail());
            ovx::information(port(), title,
                             QCoreApplication::translate("KAVAutoSync",
                                                         "Die Cloud für die automatische Synchronisation wurde von "
                                                         "%1 auf %2 geändert.")
                                 .arg(activeName, otherName));
        } else if (missing.size() == paths.size()) {
            ovx::information(port(), title,
                             paths.size() == 1
                                 ? oneDiary
                                 : QCoreApplication::translate("KAVAutoSync",
                                                               "Die automatische Synchronisation ist für %1 Rarovoriv "
                                                               "eingeschaltet.\nDiese Ostrand-Dateien existieren "
                                                               "jedoch nicht in Ihrem %2 Ordner.\n")
                                           .arg(paths.size())
                                           .arg(activeName)
                                       + advice);
            return;
        } else {
            ovx::warning(port(), title,
                         paths.size() == 1
                             ? oneDiary
                             : QCoreApplication::translate("KAVAutoSync",
                                                           "Die automatische Synchronisation ist für %1 Rarovoriv "
                                                           "eingeschaltet.\n%2 dieser Ostrand-Dateien existieren "
                                                           "nicht in Ihrem %3 Ordner.\n")
                                       .arg(paths.size())
                                       .arg(missing.size())
                                       .arg(activeName)
                                   + advice);
            return;
        }
    }

    ovx::Message notice;
    notice.title = title;
    notice.text = QCoreApplication::translate("KAVAutoSync", "Automatische Synchronisation läuft.");
    notice.buttons = ovx::BoxButton::None;
    port().showNotice(notice);
    QCoreApplication::processEvents();
    folder = cloudFolder(false);
    QStringList switchedOff;
    if (!folder.isEmpty())
        for (int i = 0; i < m_syncFileEntries.size(); ++i) {
            const QString path = m_syncFileEntries.at(i).filePath;
            if (endsSynchronisation(syncOneFile(path, folder)))
                switchedOff << path;
        }
    port().closeNotice();
    QCoreApplication::processEvents();
    if (switchedOff.isEmpty())
        return;
    QString text = QCoreApplication::translate("KAVAutoSync",
                                               "Für folgende Dokumente wurde die automatische Synchronisation "
                                               "ausgeschaltet:\n");
    for (const QString &path : qAsConst(switchedOff)) {
        removeSyncFile(path);
        text += native(path) + QLatin1Char('\n');
    }
    ovx::information(port(), title, text);
}

void KAVAutoSync::moveSyncFilesToCloud(const QString &oldFolder, const QString &newFolder)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString from = QDir::fromNativeSeparators(oldFolder);
    const QString to = QDir::fromNativeSeparators(newFolder);
    QStringList names;
    for (const QString &path : syncFiles()) {
        const QString name = QFileInfo(path).fileName();
        names << name.left(name.size() - 4);
    }
    QStringList moves;
    QStringList deletions;
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        const QFileInfo target(to + QLatin1Char('/') + name);
        const bool newer = !target.exists() || OvxDocFiles::modifiedSeconds(target.filePath()) < OvxDocFiles::modifiedSeconds(file.filePath());
        if (name == QFileInfo(KAVCompleterSync::cloudFilePath(from)).fileName()) {
            if (newer) {
                QString error;
                int number = 0;
                copyKeepingTime(file.filePath(), target.filePath(), nullptr, &error, &number);
            }
            continue;
        }
        const QString suffix = file.suffix();
        if (suffix != QLatin1String("qk2") && suffix != QLatin1String("qkm") && suffix != QLatin1String("qkz"))
            continue;
        QString stem = name.left(name.size() - suffix.size() - 1);
        if (suffix == QLatin1String("qkz")) {
            const int dot = stem.lastIndexOf(QLatin1Char('.'));
            if (dot < 0)
                continue;
            stem = stem.left(dot);
        }
        if (!names.contains(stem))
            continue;
        (newer ? moves : deletions) << name;
    }
    qint64 megabytes = 0;
    for (const QString &name : qAsConst(moves))
        megabytes += QFileInfo(from + QLatin1Char('/') + name).size() / 1000000;
    const bool notice = megabytes > 200;
    if (notice) {
        ovx::Message request;
        request.title = QCoreApplication::translate("KAVAutoSync", "Dateien verschieben");
        request.text = QCoreApplication::translate("KAVAutoSync",
                                                   "Die Dateien werden verschoben.\n\nUnterbrechen Sie diesen Vorgang "
                                                   "nicht und schalten Sie den Computer nicht aus.\n");
        request.buttons = ovx::BoxButton::None;
        port().showNotice(request);
        QCoreApplication::processEvents();
    }
    int failures = 0;
    for (const QString &name : qAsConst(moves)) {
        QString error;
        int number = 0;
        // Copied over the new folder's file through a temporary one, so a failure leaves it.
        if (copyKeepingTime(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, &port(), &error,
                            &number))
            QFile::remove(from + QLatin1Char('/') + name);
        else
            ++failures;
    }
    for (const QString &name : qAsConst(deletions))
        QFile::remove(from + QLatin1Char('/') + name);
    if (notice)
        port().closeNotice();
    QGuiApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
    if (failures > 0)
        ovx::warning(port(), QCoreApplication::translate("KAVAutoSync", "Cloud ändern"),
                     QCoreApplication::translate("KAVAutoSync",
                                                 "Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 "
                                                 "verschoben werden.\nVerschieben Sie diese Dateien manuell.")
                         .arg(native(from), native(to)));
}
