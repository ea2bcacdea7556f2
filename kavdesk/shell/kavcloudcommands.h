#pragma once
// The main window's commands of the automatic synchronisation: the choice of the cloud,
// switching the synchronisation on and off for the open diary and the first import of a diary
// (decided by KAVSyncSwitch through the window's sync host), the choice of the file of a first
// import, and the list of the synchronised diaries.
#include "kavwindowcommands.h"

#include <QStringList>

class KAVAutoSync;

class KAVCloudCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    explicit KAVCloudCommands(KAVMainWindow *window);

    // The commands of the automatic synchronisation, while it is there (the cloud choice is
    // among the window's available commands).
    QStringList commands() const;

    // Automatic synchronisation of the open diary: switched on (quiet leaves out the
    // explanations) and off (askUser asks first); true when the diary is synchronised,
    // respectively not synchronised, afterwards, and the report editor's synchronisation
    // button shown, respectively hidden.
    bool startCloudSync(bool quiet);
    bool stopCloudSync(bool askUser);
    // The list of the automatically synchronised diaries, or the notice that there is none.
    void showSyncList();
    // A diary of the cloud folder copied into a local folder the user chooses and synchronised,
    // then opened as from the file list when the user wants (a new diary when that fails).
    void firstImportFromCloud(const QString &cloudPath);

    void selectCloud();
    void switchOn();
    void switchOff();
    // A diary or an exchange file of the cloud folder, chosen after the explanation, imported
    // for the first time.
    void importNewCloudFile();

private:
    // The window's synchronisation when it is the automatic one; null otherwise.
    KAVAutoSync *autoSync() const;
    // The report editor's synchronisation button, when the window has a report editor.
    void setSyncButtonVisible(bool visible);
};
