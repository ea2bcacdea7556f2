#pragma once
// What switching the open diary's synchronisation on and off and the first import of a diary
// (KAVSyncSwitch) ask of the window beyond the engine's host: the diary's state, its save, open
// and close, and the user's choice of a file or folder. What follows in the window (its
// synchronisation button, opening the imported diary) the window's commands do themselves.
#include "kavautosynchost.h"
#include "ovxdocumentresult.h"

class KAVSyncSwitchHost : public KAVAutoSyncHost
{
public:
    // The open diary as switching its synchronisation on and off sees it: one is open; it is
    // the sample diary; it was never saved; it comes from an earlier program version (while set,
    // a save first asks about the format).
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
    // The diary saved as the window saves it (with its messages), and a file put first in the
    // list of recent files.
    virtual ovx::SaveResult saveDocument() = 0;
    virtual void addRecentFile(const QString &path) = 0;
    // The file to save a diary in (name proposed) and a folder, chosen by the user; empty when
    // cancelled.
    virtual QString chooseSaveFile(const QString &caption, const QString &name, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &caption) = 0;
};
