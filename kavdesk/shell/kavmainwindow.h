#pragma once
// The one top-level window of kavdesk: menus, tool bar, docks and status bar around the report
// editor, the one diary document and the decisions about it, and which commands are enabled. The
// commands are groups the window owns, each a KAVWindowCommands with its own header (reports,
// output, lists, master data, exchange, mobile, cloud, help, settings); the window keeps the
// file and view commands.
#include "kavcompleterprofile.h"
#include "kavdocumentcontroller.h"
#include "kavmainwindowform.h"

#include <QDockWidget>
#include <QLocale>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class KAVCloudCommands;
class KAVCloudSync;
class KAVWindowSyncHost;
class KAVSyncSwitchHost;
class KAVCloudFolders;
class KAVDropboxAuthorizer;
class KAVDocument;
class KAVExchangeCommands;
class KAVHelpCommands;
class KAVMasterDataCommands;
class KAVListCommands;
class KAVMobileCommands;
class KAVOutputCommands;
class KAVDocumentLifecycle;
class KAVPhotoManagers;
class KAVReportCommands;
class KAVReportEditorPort;
class KAVSearchWidget;
class KAVEntryDateView;
class KAVEntryListView;
class KAVPrintPreviewView;
class OvxRecentFilesWriter;
struct KAVStartDocument;
class QDate;
class QDockWidget;
class QTimer;
namespace ovx {
class UserPort;
class WindowPort;
}

class KAVMainWindow : public QMainWindow, private KAVDocumentControllerHost, private KAVCompleterFields
{
    Q_OBJECT
    friend class KAVWindowSyncHost;

public:
    explicit KAVMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KAVMainWindow() override;

    KAVDocument *document() const { return m_document; }
    KAVMainWindowForm &form() { return m_form; }
    KAVCloudSync *cloudSync() const { return m_sync.get(); }
    // The window's side of the automatic synchronisation.
    KAVSyncSwitchHost *syncHost() const;
    // The port over this window, through which the window, its command groups and the document
    // controller ask and tell.
    ovx::UserPort &userPort() override;
    // The central report editor; null without one.
    KAVReportEditorPort *reportEditor() const { return m_reportEditor; }
    int activeCloud() const;
    // The cloud chosen for the automatic synchronisation and its folders.
    KAVCloudFolders *cloudFolders() const { return m_cloud; }
    // The synchronisation folder of the active cloud; empty after a message (none when silent).
    QString cloudFolder(bool silent);
    // The word lists shared through Completer.xml of the cloud folder (kavmainwindow_cloud.cpp).
    // With documents under automatic synchronisation: merges a changed cloud file and writes
    // back what changed here; fields on screen then offer the merged words. True when nothing
    // failed (also with no document synchronised); false without a cloud folder.
    bool syncCompleterTexts();
    // Writes Completer.xml when the cloud folder has none (the first synchronised document).
    bool createCloudCompleterFile();
    // Deletes Completer.xml and the stored time (the last synchronised document went).
    bool removeCloudCompleterFile();
    // The notice that no Google Drive folder was found, offering the client's download page.
    void driveFolderMissingMessage();

    // The commands of the automatic synchronisation.
    KAVCloudCommands *cloudCommands() const { return m_cloudCommands; }

    // The document's lifecycle (results as in KAVDocumentController).
    bool newDocument(bool hideSyncButton);
    ovx::OpenResult openDocument(const QString &path, bool fromFileList, bool skipSaveQuestion);
    ovx::SaveResult saveDocument(bool saveAs, bool explicitSave);
    bool closeDocument(bool askFirst);
    // The diary or exchange file named by a restart or the command line.
    void openStartDocument(const KAVStartDocument &start);
    // A request from outside to end the program (logout, kill): closes as File > Exit does when
    // nothing is unsaved; unsaved work stays in the working copy for the next open to recover,
    // without a question.
    void endOnRequest();

    // The exchange commands and the window's side of the exchange engine.
    KAVExchangeCommands *exchangeCommands() const { return m_exchangeCommands; }
    // The synchronise buttons follow the open diary's automatic synchronisation: exactly one of
    // start and stop is enabled. Without a synchronisation both stay disabled. The one place
    // that sets them, for the document controller, the commands and the synchronisation's host.
    // The title, the report commands and the report editor follow the document's state.
    void setCloudSyncState(bool synchronised) override;
    void documentStateChanged() override;
    // "MainWindow/geometry" and "MainWindow/windowState", when stored.
    void restoreWindowSettings();

    // Recent files, most recent first, mirrored in "recentFileList".
    QStringList recentFiles() const { return m_recentFiles; }
    void addRecentFile(const QString &path) override;
    void removeRecentFile(const QString &path);
    void updateRecentFilesMenu();
    void updateSyncFilesMenu();

    // The row of the report shown in the report editor; -1 for none.
    int currentEntryRow() const;
    bool documentIsOpen() const;
    // The list printouts and the data export.
    KAVListCommands *listCommands() const { return m_listCommands; }
    // The commands on whole reports and the mail of a report.
    KAVReportCommands *reportCommands() const { return m_reportCommands; }
    // The report output, the print configuration and the photo album.
    KAVOutputCommands *outputCommands() const { return m_outputCommands; }
    // The report whose defect photos the photo managers show; 0 for none.
    int defectPhotoEntryId() const;

    // Every listed grid column of the models below the window gets its stored word list, and
    // the lists of the fields with a popup are brought up to date (registration fix-ups,
    // missing keys, table numbers).
    void setUpCompleterFields() override;

    // "Datenbank bereinigen" (kavmainwindow_compact.cpp) on the open diary, saved afterwards
    // when asked (then the master-data file of an automatically synchronised diary is rebuilt).
    void compactDatabase(bool saveAfter);
    // Pictures that no photo and no logo refers to, deleted once per diary (meta
    // "imageDeletion" = "done"); Done also when done before, Failed when it could not run.
    enum class ImageDeletion { Done, Failed };
    ImageDeletion deleteUnreferencedImages();

    // The sample diary for the program folder and a language (kavmainwindow_sample.cpp): in the
    // folder of the installation's edition, under the language's name; empty when the
    // installation has no edition.
    static QString sampleProjectPath(const QString &programDir, QLocale::Language language);
    // The diary file of the open diary; empty for an untitled diary or none.
    QString documentPath() const;
    // The folder of the program, beside which lie vercheck, its files and the help; the
    // executable's folder unless set.
    QString programFolder() const;
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    // Language, tips, help, update test, spell checking and dictations.
    KAVHelpCommands *helpCommands() const { return m_helpCommands; }
    // The document store's lifecycle; null without one.
    KAVDocumentLifecycle *lifecycle() const { return m_lifecycle.get(); }

    // Commands that work in this build; every other action of the form is disabled.
    static QStringList availableCommands();
    // Commands that need the document store's lifecycle.
    static QStringList documentCommands();

signals:
    void rehighlightAllSpellCheckerWidgets();

public slots:
    void slotDocumentOpened(KAVDocument *document);
    void slotDocumentClosed(KAVDocument *document);
    void slotCheckForSubmit();
    void refreshEntryWidget();
    void updateWindowTitle();
    void updateStatusBar();
    // The error box of a script run on the window's behalf; the run goes on.
    void slot_scriptEnv_scriptErrorOccurred(const QString &file, int linenumber, const QString &message);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    void exitProgram();
    void slot_actionRecentFile_triggered();
    void slot_actionSyncFile_triggered();
    void openSampleProject();
    void compactDiary();

    // View commands: each toggles; the two docks remember their state.
    void toggleToolbar();
    void toggleStatusbar();
    void toggleReportList();
    void toggleReportCalendar();
    // The search dock, and the preview of a search hit in the print-preview dock.
    void showSearch();
    void slot_dockWidgetSearch_entryClicked(int entry_id, const QString &text, bool caseSensitive, bool wholeWord);
    // The docks' close buttons and toggle actions; the first closing shows how to bring a dock
    // back.
    void slot_dockEntryListCloseButtonClicked();
    void slot_dockEntryDateCloseButtonClicked();
    void slot_dockEntryListViewActionTriggered(bool visible);
    void slot_dockEntryDateViewActionTriggered(bool visible);
    // A date clicked in the calendar: the report editor submits and goes to the first report
    // of that date; valid tells whether there was one.
    void slot_dockWidgetEntryDate_dateSelected(const QDate &date, bool &valid);
    // The list's current report is finished or not: "Löschen" and "Nummer ändern" follow.
    void slot_dockWidgetEntryList_doEntryDisableDelete();
    void slot_dockWidgetEntryList_doEntryEnableDelete();

private:
    // KAVDocumentControllerHost
    QWidget *dialogParent() override { return this; }
    QString askOpenFileName(const QString &caption, const QString &filter, ovx::FolderPurpose purpose) override;
    QString askSaveFileName(const QString &caption, const QString &name, const QString &filter,
                            ovx::FolderPurpose purpose) override;
    KAVFileSizeAnswer showFileSizeNotice(const QString &text) override;
    bool askForSubmit() override;
    void showFirstReport() override;
    void storeReportView() override;
    void restoreReportView() override;
    void askMasterDataExport(bool companyOrderChanged, bool reportsClosed) override;
    void exportMasterData() override;
    // The report editor's row, and going to a row.
    int currentReportRow();
    void gotoReport(int row);

    void createDocks();
    // A dock with the content the service builds (an empty area without one).
    QDockWidget *createDock(const QString &objectName, const QString &title, Qt::DockWidgetArea area,
                            QDockWidget::DockWidgetFeatures features,
                            const std::function<QWidget *(QWidget *)> &content);
    // A right-hand dock shown or closed by its setting, with its close button and toggle action.
    void setUpRightDock(QDockWidget *dock, const QString &key, void (KAVMainWindow::*closeSlot)(),
                        void (KAVMainWindow::*toggleSlot)(bool));
    // The connections of the report list and the calendar with the window, the document and
    // each other.
    void wireEntryDocks();
    // The report list's pie commands that the report editor carries out.
    void wireReportListCommands();
    // The report-list hint, once per run: shown when still pending.
    void showClosingHint(const QString &title, const QString &text);
    void toggleDock(QDockWidget *dock, const QString &key);
    // Enabled in this build: available, or its subsystem is there; the commands on whole
    // reports only while a diary is open.
    bool isCommandAvailable(const QString &name) const;
    void applyCommandStates();
    // The commands on whole reports: while a diary is open, "Löschen" and "Nummer ändern" only
    // while the report shown is not finished.
    void updateReportCommands();
    void addFileAction(QMenu *menu, const QString &path, const QString &icon, void (KAVMainWindow::*slot)());

    KAVMainWindowForm m_form;
    QDockWidget *m_dockEntryList = nullptr;
    QDockWidget *m_dockPrintPreview = nullptr;
    KAVPrintPreviewView *m_printPreview = nullptr;
    QDockWidget *m_dockEntryDate = nullptr;
    QDockWidget *m_dockSearch = nullptr;
    KAVEntryListView *m_entryList = nullptr;
    KAVEntryDateView *m_entryDate = nullptr;
    KAVSearchWidget *m_search = nullptr;
    bool m_closingHintPending = false;
    // The report list's current report is finished.
    bool m_shownReportFinished = false;
    KAVReportEditorPort *m_reportEditor = nullptr;
    // What storeReportView kept: the id of the report shown, the report list's sort column and order.
    int m_keptReportId = 0;
    int m_keptListSortColumn = -1;
    Qt::SortOrder m_keptListSortOrder = Qt::DescendingOrder;
    KAVListCommands *m_listCommands = nullptr;
    KAVCloudCommands *m_cloudCommands = nullptr;
    KAVExchangeCommands *m_exchangeCommands = nullptr;
    KAVMobileCommands *m_mobileCommands = nullptr;
    KAVReportCommands *m_reportCommands = nullptr;
    KAVOutputCommands *m_outputCommands = nullptr;
    KAVHelpCommands *m_helpCommands = nullptr;
    KAVMasterDataCommands *m_masterDataCommands = nullptr;
    KAVDocument *m_document = nullptr;
    // The messages, questions and progress of the document, the cloud folders and the automatic
    // synchronisation, over this window.
    std::unique_ptr<ovx::WindowPort> m_windowPort;
    // The code dialog of the cloud folders' Dropbox authorisation.
    std::unique_ptr<KAVDropboxAuthorizer> m_dropboxAuthorizer;
    // The automatic synchronisation's side of this window; it outlives m_sync.
    std::unique_ptr<KAVWindowSyncHost> m_syncHost;
    std::unique_ptr<KAVCloudSync> m_sync;
    std::unique_ptr<KAVDocumentLifecycle> m_lifecycle;
    std::unique_ptr<KAVPhotoManagers> m_photos;
    KAVDocumentController m_controller;
    QTimer *m_clock = nullptr;
    // Writes the list into the settings once no flush of the working copy is under way.
    OvxRecentFilesWriter *m_recentFilesWriter = nullptr;
    QStringList m_recentFiles;
    KAVCloudFolders *m_cloud = nullptr;
    QString m_programFolder;
};
