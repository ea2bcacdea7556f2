#pragma once
// The cloud-folder synchronisation and the exchange engine as the main window's document
// decisions use them. KAVNoCloudSync stands for a program without synchronisation: no file is
// synchronised, no folder known, nothing imported or written.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace ovx {
class UserPort;
}
class KAVAutoSyncHost;

// How the synchronisation of one diary with its cloud copy ended.
enum class KAVSyncResult {
    InSync,            // nothing to copy (or no path)
    CopiedUp,          // the local diary replaced the cloud copy, also after a conflict
    CopiedDown,        // the cloud copy replaced the local diary, which keeps its backup
    CopyUpFailed,
    CopyDownFailed,
    ConflictFailed,    // the cloud copy's backup, or the copy up after it, failed
    // The synchronisation of the diary ends with these (told to the user):
    CloudCopyMissing,
    LocalFileMissing,  // after the question whether to delete the cloud copy
    BothMissing,
    NoSyncTime         // no time of the last synchronisation is stored
};

// How the copy of the local diary over its cloud copy ended.
enum class KAVCopyUpResult {
    Copied,
    CloudCopyNotReplaced, // the copy was made but could not take the cloud copy's place
    Failed                // the copy could not be made (also after Cancel)
};

// How the copy of the cloud copy over the local diary ended; the diary is as it was unless Copied.
enum class KAVCopyDownResult {
    Copied,
    DiaryOpen,              // open in a program, or the work of an unfinished earlier run waits
    OldestBackupNotRemoved, // the oldest backup of the diary could not make room
    BackupFailed,           // the diary could not be kept as its newest backup
    NotReplaced             // the copy could not be made or could not take the diary's place
};

// Whether the diary leaves the automatic synchronisation after this result.
inline bool endsSynchronisation(KAVSyncResult result)
{
    return result == KAVSyncResult::CloudCopyMissing || result == KAVSyncResult::LocalFileMissing
           || result == KAVSyncResult::BothMissing || result == KAVSyncResult::NoSyncTime;
}

class KAVCloudSync
{
public:
    virtual ~KAVCloudSync();

    // Exchange files whose reports came into the open diary: they are deleted once the diary was
    // saved (diarySaved, which tells a failed deletion through port), and kept when it is closed
    // without saving (diaryClosed), so that they are imported again.
    void removeAfterSave(const QStringList &paths) { m_awaitingSave << paths; }
    void diarySaved(ovx::UserPort &port);
    void diaryClosed() { m_awaitingSave.clear(); }
    QStringList filesAwaitingSave() const { return m_awaitingSave; }
    // The window's side, for a synchronisation made before its window (nothing where the
    // synchronisation needs no window).
    virtual void setHost(KAVAutoSyncHost *) {}
    // Puts the diary on the manual synchronisation list where the program keeps one, asking
    // first about an automatically synchronised diary; false when the caller must stop. A
    // program without synchronisation lists has nothing to put it on.
    virtual bool switchToManualSync(const QString &) { return true; }
    // Takes the diary off the manual synchronisation list (nothing without lists).
    virtual void removeManualSyncFile(const QString &) {}

    // False while the program has no synchronisation; its commands then stay disabled.
    virtual bool isAvailable() const = 0;

    // The documents under automatic and under manual synchronisation.
    virtual QStringList syncFiles() const = 0;
    virtual QStringList manualSyncFiles() const = 0;
    virtual bool isSyncFile(const QString &path) const = 0;
    virtual bool isManualSyncFile(const QString &path) const = 0;
    virtual void removeSyncFile(const QString &path) = 0;
    virtual void removeMissingManualSyncFiles() = 0;
    // The synchronisation folder of the active cloud; empty when none is chosen or it does not
    // exist, which is told to the user unless quiet.
    virtual QString cloudFolder(bool quiet) = 0;
    // Synchronises one document with its cloud copy, telling the user about problems itself.
    virtual KAVSyncResult syncOneFile(const QString &path, const QString &cloudFolder) = 0;
    virtual QDateTime lastSyncTime(const QString &path) const = 0;
    // A free backup name in folder for a copy of fileName.
    virtual QString cloudBackupName(const QString &folder, const QString &fileName) = 0;
    // Copies the local document into the cloud folder.
    virtual KAVCopyUpResult copyLocalFileToCloud(const QString &localPath, const QString &cloudPath) = 0;
    // Copies the cloud copy over the local document after a numbered backup of it. *backupName
    // receives the backup really made (empty when none was).
    virtual KAVCopyDownResult copyCloudFileToLocal(const QString &cloudPath, const QString &localPath,
                                                   QString *backupName) = 0;
    // Writes the word lists into the cloud when they changed.
    virtual void syncCompleterTexts() = 0;

    // Exchange files waiting in the cloud folder for the diary, and their import into the open
    // diary; the import returns true when master data came in.
    virtual QStringList pendingExchangeFiles(const QString &diaryPath, const QString &cloudFolder) = 0;
    virtual bool importAllExchangeFiles(const QString &cloudFolder, const QStringList &files) = 0;
    // Fills the master-data file for the mobile app on the open connection; false after its
    // own message.
    virtual bool buildMasterDataFile(QSqlDatabase database) = 0;
    // Automatically synchronised documents with a newer version waiting, and their sync.
    virtual QStringList filesNeedingSync() = 0;
    virtual void syncAllFiles() = 0;

private:
    QStringList m_awaitingSave;
};

class KAVNoCloudSync : public KAVCloudSync
{
public:
    bool isAvailable() const override { return false; }
    QStringList syncFiles() const override { return {}; }
    QStringList manualSyncFiles() const override { return {}; }
    bool isSyncFile(const QString &) const override { return false; }
    bool isManualSyncFile(const QString &) const override { return false; }
    void removeSyncFile(const QString &) override {}
    void removeMissingManualSyncFiles() override {}
    QString cloudFolder(bool) override { return QString(); }
    KAVSyncResult syncOneFile(const QString &, const QString &) override { return KAVSyncResult::InSync; }
    QDateTime lastSyncTime(const QString &) const override { return QDateTime(); }
    QString cloudBackupName(const QString &, const QString &) override { return QString(); }
    KAVCopyUpResult copyLocalFileToCloud(const QString &, const QString &) override { return KAVCopyUpResult::Failed; }
    KAVCopyDownResult copyCloudFileToLocal(const QString &, const QString &, QString *backupName) override;
    void syncCompleterTexts() override {}
    QStringList pendingExchangeFiles(const QString &, const QString &) override { return {}; }
    bool importAllExchangeFiles(const QString &, const QStringList &) override { return false; }
    bool buildMasterDataFile(QSqlDatabase) override { return false; }
    QStringList filesNeedingSync() override { return {}; }
    void syncAllFiles() override {}
};
