#include "ovxdocstore.h"

#include "durablefile.h"
#include "ovxdocfiles.h"
#include "ovxworkingcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace OvxDocStore {

namespace {
const QString BackupTestConnection = QStringLiteral("BCKTEST");
const QString NoResult = QStringLiteral("NoResult");
// The search looks at this many names at least, also after the setting was lowered.
constexpr int MinimumSearched = 8;
// The name a backup that a save drops keeps until its file is written into: "<backup>.<8 hex
// digits>.dropped".
const QString DroppedSuffix = QStringLiteral(".dropped");

// A regular file that opens read-only as a database and passes the integrity check.
bool isIntact(const QString &name)
{
    bool intact = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), BackupTestConnection);
        db.setDatabaseName(name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // Anything but a regular file counts as damaged, or one beside which SQLite would read
        // something else as its journal or log (it would wait on a FIFO).
        intact = QFileInfo(name).isFile() && OvxDocFiles::databaseRefusal(name).isEmpty() && db.open() &&
                 integrityCheck(db) == QLatin1String("ok");
        db.close();
    }
    QSqlDatabase::removeDatabase(BackupTestConnection);
    return intact;
}

// Renames without replacing anything and without waiting for the disk; false when the name is
// taken or the rename failed.
bool renameToFreeName(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
} // namespace

QString integrityCheck(QSqlDatabase db)
{
    QString result;
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA quick_check;"))) {
            if (query.size() == 0)
                return QString();
            while (query.next()) {
                const QVariant value = query.value(0);
                if (value.canConvert<QString>())
                    result += value.toString();
            }
        }
    }
    if (!result.isEmpty())
        return result;
    // Nothing came back: whether the file takes a write decides.
    QSqlQuery write(db);
    if (!write.exec(QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');")))
        return write.lastError().text().isEmpty() ? NoResult : write.lastError().text();
    write.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';"));
    return write.lastError().text();
}

ProbeResult probeWrite(QSqlDatabase db, QSqlError *error)
{
    // With nothing to keep, nothing is flushed either.
    QSqlQuery query(db);
    const int level = query.exec(QStringLiteral("PRAGMA synchronous")) && query.next() ? query.value(0).toInt() : 2;
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    ProbeResult result = ProbeResult::Written;
    if (!query.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"))
        || !query.exec(QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');")))
        result = ProbeResult::InsertFailed;
    else if (!query.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';")))
        result = ProbeResult::DeleteFailed;
    if (result != ProbeResult::Written && error)
        *error = query.lastError();
    query.exec(QStringLiteral("ROLLBACK TRANSACTION"));
    query.exec(QStringLiteral("PRAGMA synchronous = %1").arg(level));
    return result;
}

QString findNewestIntactBackup(const QString &path, int configuredBackups, int *count)
{
    int found = 0;
    QString intact;
    const int limit = qMax(configuredBackups, MinimumSearched);
    for (int index = 0; index < limit && intact.isEmpty(); ++index) {
        const QString name = OvxDocFiles::backupPath(path, index);
        if (!QFileInfo::exists(name))
            continue;
        ++found;
        if (isIntact(name))
            intact = name;
    }
    if (count)
        *count = found;
    return intact;
}

bool hasBackups(const QString &path, int configuredBackups)
{
    const int limit = qMax(configuredBackups, MinimumSearched);
    for (int index = 0; index < limit; ++index)
        if (QFileInfo::exists(OvxDocFiles::backupPath(path, index)))
            return true;
    return false;
}

RestoreResult restoreBackup(const QString &path, const QString &backup, QString *movedAsideTo, QString *errorText)
{
    movedAsideTo->clear();
    if (path.isEmpty())
        return EmptyPath;
    if (!QFile::exists(path))
        return MissingFile;

    // The copy of the backup is complete beside the file before the damaged file leaves.
    const QString copy = ovx::createFileBeside(path, errorText);
    if (copy.isEmpty() || !ovx::copyFileContent(backup, copy, true, errorText)) {
        if (!copy.isEmpty())
            QFile::remove(copy);
        return CopyFailed;
    }
    const QString aside = OvxDocFiles::freeDamagedName(path);
    // With a second name the damaged file keeps its place until the copy takes it.
    const bool linked = ovx::linkFile(path, aside);
    if (!linked && !QFile::rename(path, aside)) {
        QFile::remove(copy);
        *movedAsideTo = aside;
        return MoveAsideFailed;
    }
    // What SQLite kept beside the damaged file must not be applied to the restored one.
    if (!OvxDocFiles::moveSideFilesAside(path) || !ovx::replaceFile(copy, path, errorText)) {
        QFile::remove(copy);
        if (!(linked ? QFile::remove(aside) : QFile::rename(aside, path)))
            *movedAsideTo = aside;
        return CopyFailed;
    }
    *movedAsideTo = aside;
    return Restored;
}

namespace {
// Where the rotation of the first save ends: the first backup name that holds nothing (a save
// killed in the middle of an earlier rotation leaves such a gap), into which the backups before it
// move by one while those after it stay; else the last name, whose backup is dropped.
int rotationEnd(const QString &path, int backups)
{
    for (int index = 0; index < backups - 1; ++index)
        if (OvxDocFiles::nameState(OvxDocFiles::backupPath(path, index)) == OvxDocFiles::NameState::Missing)
            return index;
    return backups - 1;
}
} // namespace

bool keepAsNewestBackup(const QString &path, int backups, bool rotate, const BackupWarning &warn, QString *errorText)
{
    if (backups < 1)
        return true;
    if (rotate) {
        // A backup that cannot be moved would be replaced by the next one moved onto its name:
        // the rotation stops at the first failure, before anything is overwritten.
        const int end = rotationEnd(path, backups);
        const QString last = OvxDocFiles::backupPath(path, end);
        if (end > 0 && QFile::exists(last) && !QFile::remove(last)) {
            warn(BackupStep::RemoveOldest, last);
            return false;
        }
        for (int index = end; index >= 1; --index) {
            const QString from = OvxDocFiles::backupPath(path, index - 1);
            if (QFile::exists(from) && !QFile::rename(from, OvxDocFiles::backupPath(path, index))) {
                warn(BackupStep::Rename, from);
                return false;
            }
        }
    }
    if (!QFile::exists(path))
        return true;
    const QString newest = OvxDocFiles::backupPath(path, 0);
    const QString staged = ovx::createFileBeside(newest, errorText);
    bool ok = !staged.isEmpty();
    if (ok) {
        // A journal or log beside the file belongs to it: the backup is made with it applied,
        // as the working copy is (the side file itself stays with no file once it is replaced).
        if (!OvxWorkingCopy::standsAlone(path))
            ok = OvxWorkingCopy::copyDocument(path, staged, false, errorText) && ovx::syncFile(staged);
        else {
            QFile::remove(staged);
            ok = ovx::linkFile(path, staged) || ovx::copyFileContent(path, staged, true, errorText);
        }
        // The replaced backup is freed off the calling thread.
        ok = ok && ovx::replaceFileFreeingLater(staged, newest);
        if (!ok)
            QFile::remove(staged);
    }
    if (!ok)
        warn(BackupStep::KeepNewest, newest);
    return ok;
}

namespace {
std::function<void(const QString &)> g_droppedBackupTaken;

// The backup that keeping target as the newest one drops, when its file can take the new
// content in place of a fresh one: a regular file of ours with no other name (which would see
// the change) that we may read and write (its pages are compared with the new ones). Empty
// when there is none.
QString droppedBackup(const QString &target, int backups, bool rotate)
{
    if (backups < 1 || !QFileInfo::exists(target))
        return QString();
    const QString name = OvxDocFiles::backupPath(target, rotate && backups > 1 ? rotationEnd(target, backups) : 0);
    struct stat info;
    const QByteArray encoded = QFile::encodeName(name);
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1
        || info.st_uid != ::geteuid() || ::access(encoded.constData(), R_OK | W_OK) != 0)
        return QString();
    return name;
}
} // namespace

void setDroppedBackupTakenHook(std::function<void(const QString &held)> hook)
{
    g_droppedBackupTaken = std::move(hook);
}

void restoreDroppedBackups(const QString &path)
{
    const QFileInfo document(path);
    const QRegularExpression pattern(QStringLiteral("^(%1(?:\\.bak|\\.[0-9]{2,}\\.bak))\\.[0-9a-f]{8}%2$")
                                         .arg(QRegularExpression::escape(document.fileName()),
                                              QRegularExpression::escape(DroppedSuffix)));
    const QDir folder = document.absoluteDir();
    bool renamed = false;
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (!match.hasMatch())
            continue;
        const QString held = folder.absoluteFilePath(entry);
        const QString backup = folder.absoluteFilePath(match.captured(1));
        // A newer backup in its place, or a file no longer whole, goes as the save would have
        // let it go.
        if (!QFileInfo::exists(backup) && isIntact(held) && renameToFreeName(held, backup))
            renamed = true;
        else
            QFile::remove(held);
    }
    if (renamed)
        ovx::syncFolder(folder.absolutePath());
}

void readAheadFirstSaveBackup(const QString &target, int backups)
{
    const QString dropped = droppedBackup(target, backups, true);
    if (!dropped.isEmpty())
        ovx::readAheadInBackground(dropped);
}

WriteResult writeOver(const QString &source, const QString &target, int backups, bool rotate,
                      const BackupWarning &warn, QString *errorText)
{
    // A folder, a link or a device at a name the backups take would stop their rotation half
    // way (or lead it elsewhere): the save does not begin.
    if (backups >= 1 && QFileInfo::exists(target)) {
        for (int index = 0; index < (rotate ? backups : 1); ++index) {
            const QString name = OvxDocFiles::backupPath(target, index);
            if (OvxDocFiles::nameState(name) == OvxDocFiles::NameState::Other) {
                if (warn)
                    warn(BackupStep::NotRegular, name);
                return WriteResult::BackupFailed;
            }
        }
    }
    const QString fresh = ovx::createFileBeside(target, errorText);
    if (fresh.isEmpty())
        return WriteResult::CopyFailed;
    // The backup this save drops leaves its name first, as it would be deleted first; its file
    // takes the new content, so that no file is freed and another taken (which costs the disk as
    // much again). Until its file is written into it keeps a name of its own, which the next
    // open of a run killed meanwhile puts back (restoreDroppedBackups). Until the new file is
    // complete, target stays as it was.
    const QString dropped = droppedBackup(target, backups, rotate);
    QString held;
    if (!dropped.isEmpty()) {
        held = QStringLiteral("%1.%2").arg(dropped).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
               + DroppedSuffix;
        if (!renameToFreeName(dropped, held))
            held.clear();
    }
    bool backupKept = false;
    bool written;
    if (!held.isEmpty()) {
        if (g_droppedBackupTaken)
            g_droppedBackupTaken(held);
        // A later save drops backup 0 itself: the previous file takes that name before the
        // dropped backup's file is written into, so that from then on there is a backup 0 still.
        if (!rotate) {
            if (!keepAsNewestBackup(target, backups, false, warn, errorText)) {
                renameToFreeName(held, dropped);
                QFile::remove(fresh);
                return WriteResult::BackupFailed;
            }
            backupKept = true;
        }
        // From here on its file is written into: what a run killed now leaves is no backup.
        written = ovx::replaceFile(held, fresh, nullptr, false) ? ovx::overwriteFileContent(source, fresh, errorText)
                                                                 : ovx::copyFileContent(source, fresh, true, errorText);
    } else {
        written = ovx::copyFileContent(source, fresh, true, errorText);
    }
    if (!written) {
        QFile::remove(fresh);
        return WriteResult::CopyFailed;
    }
    if (!backupKept && !keepAsNewestBackup(target, backups, rotate, warn, errorText)) {
        QFile::remove(fresh);
        return WriteResult::BackupFailed;
    }
    // Side files SQLite left beside the old target belong to no file any more.
    if (!OvxDocFiles::moveSideFilesAside(target) || !ovx::replaceFile(fresh, target, errorText)) {
        QFile::remove(fresh);
        return WriteResult::CopyFailed;
    }
    return WriteResult::Written;
}

} // namespace OvxDocStore
