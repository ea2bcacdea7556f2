#pragma once
// What the automatic synchronisation needs of the program's window: where it tells and asks
// (the port over the window), the open diary, the chosen cloud, and the window's commands it
// starts or keeps up to date. The desktop's window implements it (KAVWindowSyncHost); an engine
// test gives a fake.
#include "ovxdocumentresult.h"

#include <QString>

class KAVCloudFolders;
class KAVDocument;
class KAVExchangeHost;

namespace ovx {
class UserPort;
}

class KAVAutoSyncHost
{
public:
    virtual ~KAVAutoSyncHost();

    // The messages, questions and progress of the synchronisation.
    virtual ovx::UserPort &userPort() = 0;

    // The open diary, its file (empty for an untitled diary or none) and the exchange engine's
    // host for imports into it.
    virtual KAVDocument *document() = 0;
    virtual QString documentPath() const = 0;
    virtual KAVExchangeHost *exchangeHost() = 0;

    // The active cloud and its synchronisation folder (empty after a message unless quiet).
    virtual KAVCloudFolders *cloudFolders() = 0;
    virtual QString cloudFolder(bool quiet) = 0;

    // Switches the automatic synchronisation of the open diary off (askUser asks first); true
    // when it is off afterwards.
    virtual bool stopCloudSync(bool askUser) = 0;
    // The commands that switch the open diary's synchronisation on and off follow its state.
    virtual void syncStateChanged(bool synchronised) = 0;
    // A synchronisation list changed: the menus listing them follow.
    virtual void syncListsChanged() = 0;

    // The word lists shared through the cloud folder: merged, written for the first and removed
    // after the last synchronised diary; false when it failed.
    virtual bool syncCompleterTexts() = 0;
    virtual bool createCloudCompleterFile() = 0;
    virtual bool removeCloudCompleterFile() = 0;

    // The window's exchange commands: an exchange file named at start into the new diary, the
    // question to export changed master data, the master-data export into a follow-up diary.
    virtual void importExchangeFileDialog(const QString &path) = 0;
    virtual void askMasterDataExport(bool companyOrderChanged, bool reportsClosed) = 0;
    virtual void exportMasterData() = 0;

    // The open diary as switching its synchronisation on and off sees it (KAVSyncSwitch): one is
    // open; it is the sample diary; it was never saved; it comes from an earlier program version
    // (while set, a save first asks about the format).
    virtual bool diaryOpen() = 0;
    virtual bool isSampleDiary() = 0;
    virtual bool isNewDiary() = 0;
    virtual bool isEarlierVersion() = 0;
    virtual void setEarlierVersion(bool earlier) = 0;
    // The edits on screen go into the diary; false when the user keeps them back.
    virtual bool submitEdits() = 0;
    // The diary saved to path (empty: its own file), opened from its file (*errorToReport true
    // when a failure was not told yet) and closed without a question (false when it failed);
    // the window follows only with diaryStateChanged.
    virtual ovx::SaveResult saveDiary(const QString &path) = 0;
    virtual bool openDiary(const QString &path, bool *errorToReport) = 0;
    virtual bool closeDiary() = 0;
    // The window's title, report commands and report editor follow the diary's state.
    virtual void diaryStateChanged() = 0;
    // Exchange files were imported into the open diary: the window shows its first report, and
    // the master data count as changed when they brought some.
    virtual void diaryImported(bool masterDataChanged) = 0;
    // The window's own commands: save (with its messages), open a diary as from the file list,
    // a new diary, the list of recent files.
    virtual ovx::SaveResult saveDocument() = 0;
    virtual ovx::OpenResult openDocument(const QString &path) = 0;
    virtual void newDocument() = 0;
    virtual void addRecentFile(const QString &path) = 0;
    // The report editor's synchronisation button.
    virtual void setSyncButtonVisible(bool visible) = 0;
    // The file to save a diary in (name proposed) and a folder, chosen by the user; empty when
    // cancelled.
    virtual QString chooseSaveFile(const QString &caption, const QString &name, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &caption) = 0;
};
