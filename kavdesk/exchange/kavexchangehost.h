#pragma once
// What the exchange engine asks of the main window: its save of the open diary, the report
// editor's refresh, the recent-file list, the manual synchronisation list, the save dialogs,
// the synchronisation mail and the port through which the engine asks, tells and shows
// progress over the window. Without a host the engine saves nothing and asks the window
// nothing; the operations that need it then end as cancelled.
#include "ovxfolderpurpose.h"

#include <QString>

#include "ovxdocumentresult.h"
#include "userport.h"

class KAVDocument;

// What a synchronisation mail carries: the exported diary or its master-data file.
enum class KAVSyncMailContent { Diary, MasterData };

class KAVExchangeHost
{
public:
    virtual ~KAVExchangeHost();

    // The main window's save: saveAs asks for a new name, force saves without the question
    // whether to save. Saved when the caller may go on; otherwise cancelled or failed (the
    // window has told the user).
    virtual ovx::SaveResult saveDocument(bool saveAs, bool force) = 0;
    // The report editor reads and redraws its current report.
    virtual void refreshEntryWidget() = 0;
    // Puts the path first in the recent-file list.
    virtual void addRecentFile(const QString &path) = 0;
    // Puts the diary on the manual synchronisation list where the program keeps one, asking
    // first about an automatically synchronised diary; false when the caller must stop.
    virtual bool switchToManualSync(const QString &path) = 0;
    // The save dialog of diary files in the folder remembered for the purpose; empty when
    // cancelled.
    virtual QString askSaveFileName(const QString &caption, const QString &name, const QString &filter,
                                    ovx::FolderPurpose purpose) = 0;
    // Messages, questions and progress of the engine.
    virtual ovx::UserPort &userPort() = 0;
    // The save dialog of an export starting at proposal; empty when cancelled. The base shows
    // none and answers empty: without a window an export to a chosen file is cancelled.
    virtual QString chooseExportFile(const QString &caption, const QString &proposal, const QString &filter);
    // The synchronisation mail with the file attached; true when the user sent it. Nothing is
    // sent without a window.
    virtual bool sendSynchronisationMail(KAVDocument *document, const QString &path, KAVSyncMailContent content);
};
