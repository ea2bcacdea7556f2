#pragma once
// The automatic and the manual synchronisation lists of the diaries and the automatic
// synchronisation of a diary with its copy in the cloud folder: the decision by file times in
// whole seconds against the stored time of the last synchronisation, the copies in both
// directions with their backups, and the runs over all listed diaries.
#include "kavexchangesync.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace ovx {
class UserPort;
}

// One diary of the automatic list: its absolute path and the local file's modification time
// (whole seconds) right after the last copy; invalid when never set.
struct SyncFileEntry {
    QString filePath;
    QDateTime lastSync;
    bool operator==(const SyncFileEntry &other) const
    {
        return filePath == other.filePath && lastSync == other.lastSync;
    }
};

// How keeping a file as its newest backup ended.
enum class KAVBackupResult {
    Kept,             // also when no backups are wanted
    OldestNotRemoved, // the oldest backup could not make room
    Failed            // the backup could not be made
};

class KAVAutoSync : public KAVExchangeSync
{
public:
    // Reads both lists from the settings. With a host: its port tells and asks. Without one (the
    // lists and copies alone) the port given tells and asks (not owned), no folder is known and
    // no window follows the lists.
    explicit KAVAutoSync(KAVAutoSyncHost &host);
    explicit KAVAutoSync(ovx::UserPort &port);

    bool isAvailable() const override { return true; }
    QStringList syncFiles() const override;
    QStringList manualSyncFiles() const override { return m_manualSyncFilePaths; }
    bool isSyncFile(const QString &path) const override;
    bool isManualSyncFile(const QString &path) const override;
    void removeSyncFile(const QString &path) override;
    void removeManualSyncFile(const QString &path) override;
    void removeMissingManualSyncFiles() override;
    bool switchToManualSync(const QString &path) override;
    KAVSyncResult syncOneFile(const QString &path, const QString &cloudFolder) override;
    QDateTime lastSyncTime(const QString &path) const override;
    QString cloudBackupName(const QString &folder, const QString &fileName) override;
    KAVCopyUpResult copyLocalFileToCloud(const QString &localPath, const QString &cloudPath) override
    {
        return copyLocalFileToCloud(localPath, cloudPath, false);
    }
    KAVCopyDownResult copyCloudFileToLocal(const QString &cloudPath, const QString &localPath,
                                           QString *backupName) override
    {
        return copyCloudFileToLocal(cloudPath, localPath, false, backupName);
    }
    QStringList filesNeedingSync() override;
    void syncAllFiles() override;

    // The automatic list, in order.
    QList<SyncFileEntry> syncFileEntries() const { return m_syncFileEntries; }
    void loadSyncList();
    void loadManualSyncList();
    void saveSyncList();
    void saveManualSyncList();
    // Puts (path, time) first in the automatic list and takes the path off the manual list.
    void addSyncFile(const QString &path, const QDateTime &lastSync);
    // Sets lastSync of the path's entries to the file's time; false when none is listed.
    bool updateLastSync(const QString &path);
    // The first listed path that contains the text, else empty.
    QString syncFileContaining(const QString &text) const;

    // The decision for one diary before the times are compared: a file missing, no stored time,
    // a conflict settled for the local file (CopiedUp) or failing; InSync when nothing needs
    // settling (or the path is empty).
    KAVSyncResult syncFile(const QString &path, const QString &cloudFolder);
    // InSync when both files are there (or the path is empty), else CloudCopyMissing,
    // LocalFileMissing or BothMissing after its message (the local file missing asks whether
    // to delete the cloud copy).
    KAVSyncResult checkSyncFileExists(const QString &path, const QString &cloudFolder);
    bool needsSync(const QString &path, const QString &cloudFolder) const;
    // Only a file held for a moment is tried again; every other failure is told at once with
    // the system's reason (unless silent).
    KAVCopyUpResult copyLocalFileToCloud(const QString &localPath, const QString &cloudPath, bool silent);
    // DiaryOpen also when the unfinished earlier run waits in its working copy (told once per
    // program run).
    KAVCopyDownResult copyCloudFileToLocal(const QString &cloudPath, const QString &localPath, bool silent,
                                           QString *backupName = nullptr);
    // Moves the files of the synchronised diaries (qk2, qkm, qkz) and Completer.xml into the
    // folder of a newly chosen cloud.
    void moveSyncFilesToCloud(const QString &oldFolder, const QString &newFolder);

    // The diary is open, in this program or another: by its lock file and working copy, or as
    // the host's document.
    bool isDiaryOpen(const QString &path) const;

    // src copied over dst, keeping src's modification time and permission bits: the copy is
    // written beside dst where no one takes it for a file of its own (without a name where the
    // file system allows, else under a locked temporary name) and takes dst's place in one
    // rename; nothing of it stays after a failure or Cancel. With a progress port a progress
    // with Cancel shows for a large file. False with the system's error number (ECANCELED after
    // Cancel) and text.
    static bool copyKeepingTime(const QString &src, const QString &dst, ovx::UserPort *progress, QString *error,
                                int *errorNumber);
    // Keeps path as its newest backup ("%1.bak", the older ones moved up by one, as many as
    // file/NumberOfBackups says; *backup empty when none are wanted); on failure *backup,
    // *error and *errorNumber name what failed.
    static KAVBackupResult keepAsBackup(const QString &path, QString *backup, QString *error, int *errorNumber);
    // Keeps the cloud copy under the backup name (keeping its time) and says so, or that it
    // failed; false when it failed.
    static bool keepCloudBackup(const QString &cloudCopy, const QString &backup, ovx::UserPort &port);
    // A file is large when its size in millions of bytes exceeds 200.
    static bool isLarge(qint64 bytes) { return bytes / 1000000 > 200; }
    // The retries of a copy up: their number and the pause in ms.
    static void setCopyRetries(int retries, int intervalMs);
    // Watches the copies: written after each piece written (the target, bytes so far);
    // beforeRename may make the rename into the target fail with an error number (0: none).
    struct CopyHooks {
        std::function<void(const QString &target, qint64 written)> written;
        std::function<int(const QString &target)> beforeRename;
    };
    static void setCopyHooks(const CopyHooks &hooks);

    // The diary has a working copy of a run of this user that ended without closing it (a
    // crash): its unsaved work comes back when it is opened.
    bool hasUnfinishedRun(const QString &path) const;
    // Removes the temporary files that copies of killed runs left in the cloud folder (none
    // that a running program writes) and beside the diary (while no program holds it).
    void removeLeftoverCopies(const QString &path, const QString &cloudFolder);

private:
    // The host's port, else the one given.
    ovx::UserPort &port() const;
    void syncStateChanged(bool synchronised);
    QString absolute(const QString &path) const;

    QList<SyncFileEntry> m_syncFileEntries;
    QStringList m_manualSyncFilePaths;
    ovx::UserPort *m_port;
    // Diaries whose unfinished earlier run was told about in this program run.
    QSet<QString> m_toldUnfinished;
};
