#pragma once
// The main window's settings exchange, the short guides of the cloud synchronisation and the
// exchange with a Pocket PC device through the folder ActiveSync provides for it.
#include "kavwindowcommands.h"

#include <QStringList>

class KAVMobileCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    explicit KAVMobileCommands(KAVMainWindow *window);

    // The Pocket PC commands that can run in this build (the others are among the window's
    // available commands).
    QStringList commands() const;

    void exchangeSettings();
    void showMobileGuide();
    void showNotebookGuide();
    void exportCompaniesToPocketPc();
    void exportReportToPocketPc();
    void importReportsFromPocketPc();

private:
    void showSyncShortHelp(const QString &text);
    // The reminder to save into the Pocket PC folder of ActiveSync; true to go on.
    bool askActiveSyncFolder();
};
