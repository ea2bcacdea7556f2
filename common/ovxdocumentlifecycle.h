#pragma once
// The life of one document of either program, written once: opened through a working copy
// beside its file (a working copy a lost run left is reopened, set aside or refused), the file
// checked while it is copied (kind, version, integrity with the offer of the newest intact
// backup), held by a lock file and an exclusive SQLite lock, saved over the file with rotating
// backups or under a new name, and closed. What differs between the programs (names, format,
// texts, the models and what follows an open) comes through OvxDocumentKind.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

#include "durablefile.h"
#include "ovxdocumentchanges.h"
#include "filelock.h"
#include "ovxdocumentresult.h"

namespace OvxWorkingCopy {
class DocumentCheck;
}
namespace ovx {
class UserPort;
}

// What one program's documents are and do beyond the shared life; implemented by the
// document class of each program. Every step that tells the user something does so itself.
class OvxDocumentKind
{
public:
    virtual ~OvxDocumentKind();

    // Where the lifecycle tells, asks and shows progress: the port of the document's window,
    // or one that records and answers (tests).
    virtual ovx::UserPort &userPort() const = 0;

    // The file suffix the program gives its documents ("qk2", "fxp").
    virtual QString extension() const = 0;
    // The format version the program writes ("0.4", "0.1"): a file with a greater one is refused.
    virtual QString formatVersion() const = 0;
    virtual QString lockFilePath(const QString &path) const = 0;
    // The setting that holds the number of backups a save keeps.
    virtual QString backupsKey() const = 0;
    // Velmora's lock files carry the process id as a fifth line.
    virtual bool lockFileNamesProcess() const { return false; }
    // A second file saved and kept with the document (the attached documents), or empty.
    virtual QString companionPath(const QString & /*path*/) const { return QString(); }
    // Another user's unsaved work in a leftover working copy is kept under a name of its own
    // (else it is discarded).
    virtual bool keepsForeignWork() const { return false; }
    // Whether a database with these tables is a document of this program at all (and not the
    // other program's, or an empty or foreign database).
    virtual bool isOwnKind(const QStringList &tables) const = 0;

    enum class Text {
        Recovered,      // information: a leftover working copy of this user is opened
        NotOwnKind,     // critical "%1": the file is no document of this program
        Damaged,        // first lines of every damaged-file question
        NoBackup,       // ... when there is no backup
        BackupsDamaged, // ... when every backup is damaged too
        ReservedTarget, // critical "%1": a name of the files that go with a document
        ForeignWorkKept // information "%1" user, "%2" computer, "%3" the name it was kept under
    };
    virtual QString text(Text which) const = 0;

    // The connection to the working copy, in exclusive locking mode; its lastError tells why not.
    virtual bool openConnection(const QString &path) = 0;
    virtual QSqlDatabase connection() const = 0;
    virtual void closeConnection() = 0;

    // The sample document is looked at only: worked on in a private temporary copy, with no lock
    // file and no working copy beside it. False when the file could not be read (told).
    virtual bool readSampleMark(const QString & /*path*/, bool *sample)
    {
        *sample = false;
        return true;
    }
    // A new, empty private temporary file with the document's suffix, deleted with the
    // document; empty when none can be made. Only the sample document is worked on there.
    virtual QString privateCopyName() { return QString(); }
    // A file to open is missing: it leaves the list of recent files.
    virtual void fileMissing(const QString & /*path*/) {}
    // The changes a lost run made beside the document (attached documents) go with its work.
    virtual void discardLostRun(const QString & /*path*/) {}
    // Before a lost run's working copy is kept under the name aside (at which nothing stands, nor
    // at its side files and companion): what the run changed beside the document is written
    // complete under that name's companion (kept, not discarded), or the user told why not. The
    // rename of the copy that follows keeps both; then the run's changes go from the document
    // (discardLostRun).
    virtual void keepLostRunAside(const QString & /*path*/, const QString & /*aside*/) {}

    // After the working copy holds its lock: the program's checks and upgrades, and its models.
    // False after telling why; the open is then abandoned (tearDown follows).
    virtual bool setUp(const QString &path, bool recovered) = 0;
    // A damaged file the user chose to open anyway has been set up: what of it could not be
    // read, in the program's words (empty when everything was read). The user is then asked
    // again whether to keep it, with the backup offered where there is one.
    virtual QString unreadableContents() { return QString(); }
    // The document is open (valid): what the program does and says then.
    virtual void announceOpened(bool recovered) = 0;
    // Before the connection closes (save, close, an abandoned open): listeners let go, models go.
    virtual void tearDown(bool announce) = 0;
    // After the working copy is open again past a save: models and listeners.
    virtual void announceReopened() = 0;

    // Checks of a save before anything is closed, before and after the checks of the target:
    // Saved lets the save go on; anything else ends it with that result.
    virtual ovx::SaveResult checkSave() { return ovx::SaveResult::Saved; }
    virtual ovx::SaveResult confirmSave() { return ovx::SaveResult::Saved; }
    // Save as: the companion of the old file copied complete beside the target's companion
    // (its fresh name in *staged); false after telling why.
    virtual bool stageCompanion(const QString & /*oldPath*/, const QString & /*target*/, QString * /*staged*/)
    {
        return true;
    }
    // Save as has written the target and its companion: the old file's companion returns to its
    // last save (its pending changes now live in the new one).
    virtual void leftOldFile(const QString & /*oldPath*/) {}
    // After the file was written, before the working copy is opened again: Saved, or Failed when
    // what follows the write failed (told); the save then fails once reopened.
    virtual ovx::SaveResult afterWrite() { return ovx::SaveResult::Saved; }
    // After the save reopened the working copy, with afterWrite's result: the save's result.
    virtual ovx::SaveResult afterSave(ovx::SaveResult result) { return result; }
    // After close removed the working copy and the lock file.
    virtual void afterClose() {}
};

class OvxDocumentLifecycle
{
    Q_DECLARE_TR_FUNCTIONS(OvxDocumentLifecycle)
public:
    explicit OvxDocumentLifecycle(OvxDocumentKind *kind);
    ~OvxDocumentLifecycle();
    OvxDocumentLifecycle(const OvxDocumentLifecycle &) = delete;
    OvxDocumentLifecycle &operator=(const OvxDocumentLifecycle &) = delete;

    bool isValid() const { return m_valid; }
    bool isNew() const { return m_new; }
    bool isSaved() const { return m_saved; }
    bool isSample() const { return m_sample; }
    // Whether the document holds work its file lacks; a save that succeeded clears it, the
    // document sets it when it is created and opened.
    OvxDocumentChanges &changes() const { return m_changes; }
    // A save failed since the document was opened, created or last saved: until a save
    // succeeds its work is in the working copy only, and whatever closes the document (exit,
    // close, new, open) asks first whether to keep it (askToKeepWork).
    bool saveFailed() const { return m_saveFailed; }
    // The work can be left in the working copy for the next open of the file to recover: the
    // document has a file of its own (it is not new, nor the sample document).
    bool canKeepWork() const { return m_valid && !m_new && !m_sample && !m_filePath.isEmpty(); }
    enum class KeepChoice { Keep, Discard, Cancel };
    // The question before a document whose work is not in its file is closed (after a failed
    // save, or when edits could not be written), in both programs: "Behalten" where the work can
    // be kept for the next open of file (the caller then closes with closeForRecovery; an empty
    // file offers no keeping), "Verwerfen", "Abbrechen". failure opens the text (empty: the
    // failed save); note follows what keeping leaves. Escape and the close box cancel.
    static KeepChoice askToKeepWork(ovx::UserPort &port, const QString &title, const QString &file,
                                    const QString &failure = QString(), const QString &note = QString());
    QString filePath() const { return m_filePath; }
    QString workingCopy() const { return m_workingCopy; }
    QString lockFilePath() const { return m_lockFilePath; }
    // The working copy an open made is still being flushed to the disk.
    bool isFlushingWorkingCopy() const { return m_workingCopyFlush.isRunning(); }
    void setFilePath(const QString &path) { m_filePath = path; }
    // The file of a new document made by create, open until its first save.
    void markCreated(const QString &workingFile);
    // A working copy ready for the models: valid, not new, not saved, with both paths (open
    // marks it so once the program's checks let it; tests attach prepared files).
    void markOpened(const QString &path, const QString &workingCopy);
    // The file is held by this program (its lock on the file itself).
    bool holdsFile() const { return m_fileLock.isLocked(); }

    // Opens the file as the document: true when it is open. reportFailure is set true first and
    // false wherever the user was told everything; the caller shows its general message only
    // when it is still true.
    bool open(const QString &path, bool &reportFailure);
    // Cancelled: refused or cancelled after telling why; Failed: failed after a message, or no
    // document open. An empty newPath (or the file's own name) saves over the file with backups.
    ovx::SaveResult save(const QString &newPath);
    // The files that stand beside a document while it is edited are never a document
    // themselves: the own working copy, lock file and companion, and any such name.
    bool isReservedTarget(const QString &path) const;
    // False when no document was open, or when the working copy could not be deleted (told).
    bool close();
    // Closes the connection but keeps the working copy with its lock file, as a lost run leaves
    // them: the next open of the file takes them for this user's leftover and reopens the work.
    // False when no document was open.
    bool closeForRecovery();
    // The connection on the working copy again (after a failed save); false after the message.
    bool reopen(bool clearNew);

    // The number of backups a save keeps, as the setting under key says within the range the
    // dialogs offer (0 to 25); the default when it is missing or outside (ovxstorednumber.h).
    static int configuredBackups(const QString &key, int defaultValue);
    // The newest backup of path (index 0 first) that passes the integrity check, among the first
    // max(configured, 8) names; *count the backups found.
    static QString findNewestIntactBackup(const QString &path, int configuredBackups, int *count);
    // errorText tells why a move or copy failed.
    static ovx::RestoreResult restoreBackup(const QString &path, const QString &backup, QString &movedAsideTo,
                                            QString &errorText);
    // Both numbers of both versions parse and the version is the greater.
    static bool isNewerVersion(const QString &version, const QString &ownVersion);
    // The name a user typed for "Speichern unter" with the program's extension appended when it
    // does not end in it.
    static QString withExtension(const QString &path, const QString &extension);
    // What "Speichern unter" proposes: the document's name made a file name (separators become
    // "-"; an empty name, "." and ".." give way to the base name of the old file, else to
    // fallback) with the extension, in the folder of the old file; the old path itself when no
    // name is left.
    static QString saveNameProposal(QString name, const QString &oldPath, const QString &fallback,
                                    const QString &extension);
    // Our own temporary files beside documents in the folder of path that no program holds; a
    // backup of path that a killed save dropped goes back to its place first (after its check).
    static void removeLeftoverTemporaryFiles(const QString &path, const QString &companionPath = QString());
    // Called with the name of each step of keeping another user's lost run aside as it is done
    // ("documents copied", "documents kept", "copy kept", "documents reset", "lock removed"): a
    // test child stops there to be killed at that moment. None by default; an empty function
    // removes it.
    using StepHook = std::function<void(const char *step)>;
    static void setStepHook(StepHook hook);
    static void passStep(const char *step);
    // Whether a file or folder may be written: QFileInfo::isWritable unless replaced (tests that
    // run as a user who may write everything).
    using WritableCheck = std::function<bool(const QString &path)>;
    static void setWritableCheck(WritableCheck check);
    static bool isWritable(const QString &path);
    // Whether the folder takes a new file beside path: tried, or asked of the replaced check.
    static bool takesFiles(const QString &folder, const QString &path);

private:
    enum class Leftover { Failed, Reopen, OpenFresh };
    enum class FileState { Failed, Intact, Damaged, Newer, Foreign };
    enum class DamagedChoice { Restore, OpenDamaged, Cancel };
    enum class Attach { Ok, OpenFailed, LockFailed };

    bool openFile(const QString &path, bool &reportFailure);
    // The names beside the document that opening and saving write or SQLite reads: the
    // document's own side files, the lock file, the working copy and the companion, with SQLite's
    // side files of both.
    QStringList filesBeside(const QString &path) const;
    // A box and true when something other than a regular file stands at one of the names.
    bool refuseNotRegular(const QString &path, const QStringList &names, bool &reportFailure);
    // The box text when something other than a regular file stands at one of them.
    static QString notRegularFileText(const QString &path, const QString &blocked);
    Leftover checkLeftover(const QString &path, const QString &workingCopy, bool &reportFailure);
    QString setAside(const QString &path, const QString &workingCopy, const QString &marker);
    // Another user's lost run kept under a free name with what it changed beside the document;
    // that name, or empty (told) on a failure.
    QString keepForeignWorkAside(const QString &path, const QString &workingCopy);
    bool removeOrWarn(const QString &path);
    void tell(const QString &text);
    // The state of the copy of the file at path.
    FileState checkFile(const QString &path, const QString &copy, OvxWorkingCopy::DocumentCheck *check);
    // Whether a file whose tables cannot be read was one of this program's documents.
    bool wasOwnDocument(const QString &path, const QString &copy) const;
    DamagedChoice askAboutDamagedFile(const QString &path, QString &backup, int *backupCount);
    // After the damaged file was set up: what could not be read, and the choice again.
    DamagedChoice askAfterDamagedOpen(const QString &unreadable, const QString &backup, int backupCount);
    DamagedChoice askDamagedChoice(const QString &lead, const QString &backup, int backupCount);
    // An open set up and then given up: the kind lets go, the copy and lock file of this open go.
    void dropSetUpOpen(const QString &workingCopy);
    bool restoreAndReopen(const QString &path, const QString &backup, bool &reportFailure);
    QString makeWorkingCopy(const QString &path, const QString &workingCopy, QString *errorText);
    QString makePrivateCopy(const QString &path, QString *errorText);
    void reportCopyFailure(const QString &errorText);
    void abandonOpen(const QString &path, const QString &workingCopy, bool madeByThisOpen);
    Attach attach(const QString &workingCopy, QSqlError &error);
    ovx::SaveResult saveToOwnFile();
    ovx::SaveResult saveUnderNewName(const QString &target);
    // After a failed write: the working copy open again, then one message; with fileUnchanged it
    // says that the file is as it was and the work is kept.
    ovx::SaveResult failSave(const QString &message, bool critical, bool fileUnchanged = false);
    ovx::SaveResult finishSave();
    ovx::UserPort &port() const;
    void openFlushGate();
    void closeFlushGate();
    // The first steps of both closes: the document is no longer open, its connection is gone and
    // the working copy is on the disk.
    void endConnection();

    OvxDocumentKind *m_kind;
    // Not part of the lifecycle's state: every part of the document marks it.
    mutable OvxDocumentChanges m_changes;
    bool m_valid = false;
    bool m_new = true;
    bool m_saved = false;
    bool m_sample = false;
    bool m_saveFailed = false;
    // The save under way started with work not in the file.
    bool m_unsavedWork = false;
    QString m_filePath;
    QString m_workingCopy;
    QString m_lockFilePath;
    // Held on the file itself from open to close, whatever name it was opened by.
    ovx::FileLock m_fileLock;
    // The working copy an open made reaches the disk; its lock file then loses the pending mark.
    ovx::BackgroundFlush m_workingCopyFlush;
    // The connection whose first commits wait for that flush (see openFile).
    QString m_flushGateConnection;
    // The lock file of an open whose working copy is still on its way to the disk, held open so
    // that its pending mark is dropped through its descriptor, wherever the file has moved
    // meanwhile (its folder renamed); confirmed once the mark is gone.
    struct PendingLock {
        explicit PendingLock(int descriptor)
            : fd(descriptor)
        {
        }
        ~PendingLock();
        PendingLock(const PendingLock &) = delete;
        PendingLock &operator=(const PendingLock &) = delete;
        const int fd;
        std::atomic<bool> flushed{false};
        std::atomic<bool> confirmed{false};
    };
    std::shared_ptr<PendingLock> m_pendingLock;
    // The flush gate: a commit passes once the working copy is on the disk and its lock file no
    // longer marks it pending; refused (false) when that cannot be had.
    bool passFlushGate();
    // After the flush was finished: the mark dropped where the flush left it, the lock file let go.
    void settlePendingLock();
};
