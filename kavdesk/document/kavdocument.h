#pragma once
// The one open construction diary of the program. A diary is an SQLite file worked on through
// its working copy ("<path>.workingcopy") under an exclusive lock and a lock file; beside it lie
// the attached-documents database and, while it is open, a private image folder.
//
// Lifecycle (OvxDocumentLifecycle's sequence, kavdocument_open.cpp, _save.cpp, _close.cpp):
// create or open makes the working copy the document's connection OVXDOC, upgrades and repairs
// it, builds the master models and emits documentOpened; save writes the working copy back as
// the diary file; close drops models, connection, working copy and lock file and emits
// documentClosed. Every write goes through the nesting transaction bracket of transactions().
//
// The document owns its parts, each with its own header:
//   models()       KAVDocumentModels       master models, category models of reports, appending
//   numbers()      KAVReportNumbers        report numbers and their draft mark
//   meta()         KAVDocumentMeta         the keys of the meta table
//   images()       KAVDocumentImages       pictures, dictations and the picture files
//   photoAlbum()   KAVPhotoAlbumState      the photo album's settings for the layout scripts
//   attachments()  KAVAttachedDocuments    the attached-documents database, loose files, compaction
//   reports()      KAVReportOperations     locking, deleting and copying reports
//   transactions() KAVDocumentTransactions the nesting transaction bracket and savepoints
//   marks()        KAVEditMarks            what was edited since the master data were exported
//   tempFiles()    KAVTempFiles            temporary files, and files that the next save deletes
//   backups()      KAVDocumentBackups      the diary's backups and the settings backups
//   ids()          KAVTableIds             row ids from the id generator
//   upgrade()      KAVDocumentUpgrade      opening's schema upgrade and data repairs, their marks
//   changes()      OvxDocumentChanges      whether the diary holds work its file lacks
// Operations on the open diary and what the user is told go through the document's user port.
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "ovxdocumentlifecycle.h"

class KAVAttachedDocuments;
class KAVDocumentBackups;
class KAVDocumentImages;
class KAVDocumentMeta;
class KAVDocumentModels;
class KAVDocumentTransactions;
class KAVDocumentUpgrade;
class KAVEditMarks;
class KAVDocumentShell;
class KAVPhotoAlbumState;
class KAVReportNumbers;
class KAVReportOperations;
class KAVSqlTableModel;
class KAVTableIds;
class KAVTempFiles;
class QScriptEngine;
namespace ovx {
class UserPort;
}

class KAVDocument : public QObject, private OvxDocumentKind
{
    Q_OBJECT
    Q_PROPERTY(bool state_valid READ isValid)
    Q_PROPERTY(bool state_new READ isNew)
    Q_PROPERTY(bool state_modified READ isModified)
    Q_PROPERTY(QString filepath READ filepath)
    Q_PROPERTY(QString filepath_working_copy READ filepathWorkingCopy)
    Q_PROPERTY(bool state_saved READ isSaved)

public:
    // Name of the connection to the working copy.
    static const QString ConnectionName; // "OVXDOC"

    // What the document tells and asks the user goes through port (not owned).
    explicit KAVDocument(ovx::UserPort &port, QObject *parent = nullptr);
    ~KAVDocument() override;

    KAVDocumentModels &models() const { return *m_models; }
    KAVReportNumbers &numbers() const { return *m_numbers; }
    KAVDocumentMeta &meta() const { return *m_meta; }
    KAVDocumentImages &images() const { return *m_images; }
    KAVPhotoAlbumState &photoAlbum() const { return *m_photoAlbum; }
    KAVAttachedDocuments &attachments() const { return *m_attachments; }
    KAVReportOperations &reports() const { return *m_reports; }
    KAVDocumentTransactions &transactions() const { return *m_transactions; }
    KAVEditMarks &marks() const { return *m_marks; }
    KAVTempFiles &tempFiles() const { return *m_tempFiles; }
    KAVDocumentBackups &backups() const { return *m_backups; }
    KAVTableIds &ids() const { return *m_ids; }
    KAVDocumentUpgrade &upgrade() const { return *m_upgrade; }
    // Marked when a row is written to the working copy (every model of the document marks it,
    // and a bracket rolled back takes its marks back) and by the operations that write past the
    // models; cleared by create, open without recovered work, a save and a discard. Closing,
    // New and Open ask to save while it is set.
    OvxDocumentChanges &changes() const { return m_lifecycle.changes(); }

    // What the document tells and asks the user, its opening and saving too, goes through this
    // port (not owned; the main window gives its own).
    void setUserPort(ovx::UserPort &port) { m_userPort = &port; }
    ovx::UserPort &userPort() const override;
    // The main window's side of the document (not owned); until one is set its calls do nothing.
    void setShell(KAVDocumentShell *shell) { m_shell = shell; }
    KAVDocumentShell *shell() const { return m_shell; }

    // The connection to this document's working copy (OVXDOC); invalid while none is open.
    QSqlDatabase connection() const override;

    bool isValid() const { return m_lifecycle.isValid(); }
    bool isNew() const { return m_lifecycle.isNew(); }
    // True in every state; the main window decides by changes().
    bool isModified() const { return true; }
    QString filepath() const { return m_lifecycle.filePath(); }
    // Names the diary file of the open working copy (create and open set it; tests that attach a
    // prepared file through openDocumentConnection name it here).
    void setFilepath(const QString &path) { m_lifecycle.setFilePath(path); }
    QString filepathWorkingCopy() const { return m_lifecycle.workingCopy(); }
    bool isSaved() const { return m_lifecycle.isSaved(); }
    // A save failed and none succeeded since (OvxDocumentLifecycle::saveFailed).
    bool saveFailed() const { return m_lifecycle.saveFailed(); }
    bool isSampleDocument() const { return m_lifecycle.isSample(); }
    QString lockFilePath() const { return m_lifecycle.lockFilePath(); }
    // Anything else flushed to the disk now waits behind the working copy's flush.
    bool isFlushingWorkingCopy() const { return m_lifecycle.isFlushingWorkingCopy(); }

    void showDataProtectionNotice();
    // The same notice through another port (over another window).
    static void showDataProtectionNotice(ovx::UserPort &port);
    // A failed database step in the warning of showDatabaseError, shown on its own.
    void tellDatabaseError(const QString &doing, const QSqlError &error);

    // ---- The connection (kavdocument_connection.cpp) ----
    // Opens the SQLite file as the connection OVXDOC in exclusive locking mode and makes it
    // the document's connection. On failure the connection stays the document's and its
    // lastError tells why. Create, open and save build on it; tests attach prepared files.
    bool openDocumentConnection(const QString &path);
    // Closes and removes OVXDOC; models on it must be gone first, and a document that holds it
    // lets it go through its own close.
    static void closeDocumentConnection();

    // ---- Creating, opening, saving, closing (kavdocument_create.cpp, _open.cpp, _save.cpp,
    // _close.cpp) ----
    // Writer of one factory word list for completion (the report editor's
    // writeDefaultCompleterList): list index, group, list name, entries in order.
    using CompleterListWriter =
        std::function<void(int listIndex, const QString &group, const QString &list, const QStringList &entries)>;
    // Installed once by the program; until then create writes no word lists.
    static void setCompleterListWriter(CompleterListWriter writer);
    // A new, empty diary in a temporary file, opened as the working copy. False when a diary is
    // open (nothing done) or a step failed (a message was shown).
    bool create();

    // open: the diary file through its working copy under an exclusive SQLite lock and its lock
    // file. True when the diary is open. reportFailure is set true first and false wherever the
    // user was told everything already; the caller shows its own general message only when it
    // is still true. A failure after the working copy was made closes the connection and
    // removes the working copy and the lock file again, unless the working copy was one left by
    // a lost run (it is kept).
    bool open(const QString &filePath, bool &reportFailure);
    // OVXDOC on the working copy again after a save, with its write lock taken, the master
    // models built and documentOpened emitted; valid and not new. False after the message.
    bool openMainConnection();
    // Opening's step once the working copy is ready for the models: the document is valid,
    // not new, not saved, and holds the paths of the diary file and its working copy.
    void markOpened(const QString &filePath, const QString &workingCopyPath);

    // Makes the diary file (newPath empty) or newPath equal to the working copy. Cancelled:
    // refused or cancelled after telling why; Failed: failed after a message, or no diary
    // open. The new file is written and flushed beside the target and renamed over it; the
    // previous diary keeps its backup name throughout.
    ovx::SaveResult save(const QString &newPath);
    // A name "Speichern unter" refuses: a working copy, lock file or attached-documents
    // database, of this diary or of any other.
    bool isReservedTarget(const QString &path) const { return m_lifecycle.isReservedTarget(path); }
    // Ends the work on the diary without saving. False when none was open, or when the working
    // copy could not be deleted (a message was shown).
    bool close();
    // Ends the work on a diary that has a file without saving and without dropping the work: its
    // working copy stays for the next open to recover. False when none was open or it is new.
    bool closeForRecovery();

    // Whether a file or folder may be written: QFileInfo::isWritable unless replaced (tests
    // that run as a user who may write everything).
    using WritableCheck = std::function<bool(const QString &path)>;
    static void setWritableCheck(WritableCheck check);
    static bool isWritable(const QString &path);

    // kavscriptdocument.cpp: publishes the script view of this document (KAVScriptDocument,
    // owned by the engine) as the engine's global "document". It reads only the files that
    // mayRead allows (the script run's file grants); without it, none.
    void registerScriptDocument(QScriptEngine *engine, std::function<bool(const QString &)> mayRead = {});

signals:
    void documentOpened(KAVDocument *document);
    void documentClosed(KAVDocument *document);
    void checkForSubmit();
    void showUserIds(KAVDocument *document);

private:
    // The diary's side of the shared lifecycle.
    QString extension() const override;
    QString formatVersion() const override;
    QString lockFilePath(const QString &path) const override;
    QString backupsKey() const override;
    QString companionPath(const QString &path) const override;
    bool isOwnKind(const QStringList &tables) const override;
    QString text(Text which) const override;
    bool openConnection(const QString &path) override;
    void closeConnection() override;
    bool readSampleMark(const QString &path, bool *sample) override;
    QString privateCopyName() override;
    void fileMissing(const QString &path) override;
    void discardLostRun(const QString &path) override;
    bool keepsForeignWork() const override { return true; }
    void keepLostRunAside(const QString &path, const QString &aside) override;
    bool setUp(const QString &path, bool recovered) override;
    void announceOpened(bool recovered) override;
    void tearDown(bool announce) override;
    void announceReopened() override;
    ovx::SaveResult checkSave() override;
    ovx::SaveResult confirmSave() override;
    bool stageCompanion(const QString &oldPath, const QString &target, QString *staged) override;
    void leftOldFile(const QString &oldPath) override;
    ovx::SaveResult afterWrite() override;
    ovx::SaveResult afterSave(ovx::SaveResult result) override;
    void afterClose() override;
    void offerDatabaseCompaction();
    void writeFactoryCompleterLists();

    ovx::UserPort *m_userPort;
    std::unique_ptr<KAVDocumentModels> m_models;
    std::unique_ptr<KAVReportNumbers> m_numbers;
    std::unique_ptr<KAVDocumentMeta> m_meta;
    std::unique_ptr<KAVDocumentImages> m_images;
    std::unique_ptr<KAVPhotoAlbumState> m_photoAlbum;
    std::unique_ptr<KAVAttachedDocuments> m_attachments;
    std::unique_ptr<KAVReportOperations> m_reports;
    std::unique_ptr<KAVDocumentTransactions> m_transactions;
    std::unique_ptr<KAVEditMarks> m_marks;
    std::unique_ptr<KAVTempFiles> m_tempFiles;
    std::unique_ptr<KAVDocumentBackups> m_backups;
    std::unique_ptr<KAVTableIds> m_ids;
    std::unique_ptr<KAVDocumentUpgrade> m_upgrade;
    OvxDocumentLifecycle m_lifecycle{this};
    QSqlDatabase m_connection;
    KAVDocumentShell *m_shell = nullptr;

    // A save's commit of the attached documents failed: it is tried again before anything
    // resets them to the last save.
    bool m_purgePending = false;
};
