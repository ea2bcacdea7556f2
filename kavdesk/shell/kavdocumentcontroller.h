#pragma once
// The main window's decisions about the one diary: new, open, the save question, save as,
// close and the window's close. It reaches the document, the cloud synchronisation and the
// window through narrow interfaces, so every decision runs without a screen.
#include "ovxfolderpurpose.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "ovxdocumentresult.h"

namespace ovx {
class UserPort;
}

class KAVCloudSync;
class KAVDocumentLifecycle;
class QFileInfo;
class QWidget;

// What the file-size notice answered.
struct KAVFileSizeAnswer {
    bool dontShowAgain = false;
    bool ok = false;
};

// The window side of the decisions: dialogs, the report editor and the window's own state.
class KAVDocumentControllerHost
{
public:
    virtual ~KAVDocumentControllerHost();

    virtual QWidget *dialogParent() = 0;
    // The port the decisions ask and tell through, over the dialog parent.
    virtual ovx::UserPort &userPort() = 0;
    // File dialogs with a remembered folder per purpose; empty when cancelled.
    virtual QString askOpenFileName(const QString &caption, const QString &filter, ovx::FolderPurpose purpose) = 0;
    virtual QString askSaveFileName(const QString &caption, const QString &name, const QString &filter,
                                    ovx::FolderPurpose purpose) = 0;
    virtual KAVFileSizeAnswer showFileSizeNotice(const QString &text) = 0;

    // The report editor: commit pending edits (false when they could not be written), show the
    // first report and redraw.
    virtual bool askForSubmit() = 0;
    virtual void showFirstReport() = 0;
    // What the window shows of the reports, the report shown (by its id) and the report list's
    // sort, kept while a save or a compaction reads the document anew: stored before, shown
    // again after (the first report when the one shown is gone).
    virtual void storeReportView() = 0;
    virtual void restoreReportView() = 0;

    // True when the open document is synchronised automatically: switches the two cloud
    // commands (exactly one of them enabled).
    virtual void setCloudSyncState(bool synchronised) = 0;
    virtual void addRecentFile(const QString &path) = 0;
    // The document was created, opened or closed.
    virtual void documentStateChanged() = 0;
    // The question to export the changed master data of a manually synchronised diary, and the
    // master-data export into a follow-up diary.
    virtual void askMasterDataExport(bool companyOrderChanged, bool reportsClosed) = 0;
    virtual void exportMasterData() = 0;
};

class KAVDocumentController
{
    Q_DECLARE_TR_FUNCTIONS(KAVMainWindow)

public:
    KAVDocumentController(KAVDocumentControllerHost *host, KAVCloudSync *sync);

    // Neither is owned; a null document means the program has no document store yet.
    void setDocument(KAVDocumentLifecycle *document) { m_document = document; }
    KAVDocumentLifecycle *document() const { return m_document; }
    void setCloudSync(KAVCloudSync *sync) { m_sync = sync; }
    // Whether the diary file may be written (QFileInfo::isWritable unless replaced, e.g. by
    // tests that run as a user who may write everything); a file no longer there counts as
    // writable, so that the save tells it is gone instead of calling it write-protected.
    void setWritableCheck(std::function<bool(const QString &)> check) { m_isWritable = std::move(check); }
    bool hasOpenDocument() const;

    bool newDocument(bool hideSyncButton);
    // A null path asks with the open dialog.
    ovx::OpenResult openDocument(const QString &path, bool fromFileList, bool skipSaveQuestion);
    // Saved also when nothing needed saving or the user discarded the changes.
    ovx::SaveResult saveDocument(bool saveAs, bool explicitSave);
    // True when no document is open afterwards.
    bool closeDocument(bool askFirst);
    // A request from outside to end the program: pending edits of the report editor go into the
    // working copy; unsaved work then stays there for the next open to recover, and the diary is
    // let go without a question. A diary without unsaved work stays open, to be closed as on
    // File > Exit.
    void leaveUnsavedWorkForRecovery();

    // File menu commands.
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    // Opens a file (a null path asks); a failure that left no diary open starts a new one,
    // one that kept the old diary open leaves it.
    void openFromFileList(const QString &path, bool fromFileList);
    // After the window's geometry was stored: the word lists into the cloud and the question
    // about automatically synchronised files with newer versions.
    void finishWindowClose();

    // The master-data file of the open diary in the cloud folder, rebuilt; the previous one
    // comes back when that fails. True when it was built (master data no longer changed).
    bool writeMasterDataFile();
    // After a save or discard: the report numbers, the report kept by storeReportView shown and
    // selected again in the list's sort; the diary unchanged.
    void refreshAfterDecision(bool syncSwitchedOff);
    // A manually synchronised diary with changed master data, company order or closed reports:
    // the question about exporting the master data.
    void askMasterDataQuestion();

    // "%0 - Ostrand", "Neues Dokument - Ostrand" or "Ostrand".
    static QString windowTitle(const KAVDocumentLifecycle *document);
    // Whole megabytes of 1024000 bytes.
    static qint64 megabytes(qint64 bytes) { return bytes / 1024000; }

private:
    QString askDiarySaveName(const QString &oldPath);
    enum Answer { Save, Discard, Cancel, Keep };
    enum CloudChoice { NoConflict, KeepLocal, KeepCloud };
    struct SavePlan;

    Answer askSaveQuestion(bool readOnly, const QString &path);
    // Before the diary is closed (new, open, close): the save question; or, when the report shown
    // cannot be written (told by the editor) or a save failed since the last one that succeeded,
    // the choice to close keeping the working copy for recovery, to discard, or to stay. Saved
    // lets the close go on.
    ovx::SaveResult saveBeforeClose();
    // reportWritten: the report shown went into the working copy, but a save failed.
    Answer askKeepQuestion(bool reportWritten);
    // The explicit save of a write-protected file: false when the user cancels.
    bool askSaveReadOnly(const QString &path);
    // Opening steps after the file is open: exchange files, recent files, size notice.
    ovx::OpenResult finishOpen(bool fromFileList, const QString &cloud, const QStringList &pending);
    void importPendingExchangeFiles(const QString &cloud, const QStringList &files, bool *masterDataIn);
    void showFileSizeNotice();
    // The cloud copy before saving in place: folder, copy and the conflict question.
    void checkCloudBeforeSave(SavePlan &plan);
    // Cloud steps after a successful save; false when the diary could not be opened again.
    bool runCloudSteps(SavePlan &plan);
    bool keepCloudCopy(const QString &localPath, const QString &cloudCopy);

    KAVDocumentControllerHost *m_host;
    KAVCloudSync *m_sync;
    KAVDocumentLifecycle *m_document = nullptr;
    std::function<bool(const QString &)> m_isWritable;
    // The next close keeps the working copy for recovery (chosen after a failed write).
    bool m_keepWorkingCopy = false;
};
