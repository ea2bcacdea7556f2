// The window's side of the automatic synchronisation: its host, the cloud and its folder, and the
// word lists shared through the cloud folder.
#include "kavmainwindow.h"

#include "windowport.h"
#include "kavcloudfolders.h"
#include "kavcloudsync.h"
#include "kavcompleter.h"
#include "kavcompletersync.h"
#include "kavwindowsynchost.h"

KAVSyncSwitchHost *KAVMainWindow::syncHost() const
{
    return m_syncHost.get();
}

ovx::UserPort &KAVMainWindow::userPort()
{
    return *m_windowPort;
}

int KAVMainWindow::activeCloud() const
{
    return m_cloud->activeCloud();
}

QString KAVMainWindow::cloudFolder(bool silent)
{
    return m_cloud->cloudFolder(silent);
}

bool KAVMainWindow::syncCompleterTexts()
{
    if (m_sync->syncFiles().isEmpty())
        return true;
    ovx::WindowPort port(this);
    KAVCompleterSync sync(port);
    const bool done = sync.synchronise(cloudFolder(true));
    if (sync.listsChanged()) {
        // A merge may have brought words: the open fields read their lists again.
        const QList<KAVCompleter *> completers = findChildren<KAVCompleter *>();
        for (KAVCompleter *completer : completers)
            completer->refreshModel();
    }
    return done;
}

bool KAVMainWindow::createCloudCompleterFile()
{
    ovx::WindowPort port(this);
    return KAVCompleterSync(port).createCloudFile(cloudFolder(false));
}

bool KAVMainWindow::removeCloudCompleterFile()
{
    ovx::WindowPort port(this);
    return KAVCompleterSync(port).removeCloudFile(cloudFolder(false));
}

void KAVMainWindow::driveFolderMissingMessage()
{
    m_cloud->driveFolderMissingMessage();
}
