#pragma once
// What the exchange engine asks of the main window: its save of the open diary, the report
// editor's refresh, the recent-file list, the manual synchronisation list and the save dialog
// with a remembered folder. Without a host the engine saves nothing and asks the window
// nothing; the operations that need it then end as cancelled.
#include "ovxfiledialogs.h"

#include <QString>

#include "ovxdocumentresult.h"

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
};
