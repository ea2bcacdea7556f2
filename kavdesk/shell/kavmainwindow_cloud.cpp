// The cloud of the automatic synchronisation: its folder and the choice of the user.
#include "kavmainwindow.h"

#include "asker.h"
#include "askeruserport.h"
#include "dialogrunner.h"
#include "kavcloudfolders.h"
#include "kavautosync.h"
#include "kavcloudselectdialog.h"
#include "kavcloudsync.h"
#include "kavcompleter.h"
#include "kavcompletersync.h"

#include <QMenu>
#include <QMenuBar>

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
    ovx::AskerUserPort port(this);
    KAVCompleterSync sync(&port);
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
    ovx::AskerUserPort port(this);
    return KAVCompleterSync(&port).createCloudFile(cloudFolder(false));
}

bool KAVMainWindow::removeCloudCompleterFile()
{
    ovx::AskerUserPort port(this);
    return KAVCompleterSync(&port).removeCloudFile(cloudFolder(false));
}

void KAVMainWindow::driveFolderMissingMessage()
{
    m_cloud->driveFolderMissingMessage();
}

void KAVMainWindow::on_actionSelectCloud_triggered()
{
    const int old = activeCloud();
    KAVCloudSelectDialog dialog(m_cloud, this);
    if (auto *sync = dynamic_cast<KAVAutoSync *>(m_sync.get()))
        dialog.setMoveFiles([sync](const QString &from, const QString &to) { sync->moveSyncFilesToCloud(from, to); });
    ovx::execDialog(&dialog);
    if (activeCloud() != 0)
        for (const char *name : {"actionStartCloudSync", "actionStopCloudSync", "actionSyncNewCloudFile",
                                 "actionShowCloudSyncFiles"})
            m_form.action(QString::fromLatin1(name))->setVisible(true);
    if (old != 0 || activeCloud() == 0)
        return;
    ovx::AskRequest request;
    request.icon = QMessageBox::Information;
    request.parent = this;
    request.title = tr("Cloud ändern");
    request.text = tr("%1 wird jetzt als Cloud verwendet.\nSie können die automatische Synchronisation für Ihre "
                      "Rarovoriv über 'Synchronisation->Automatisch' einschalten.\n")
                       .arg(activeCloud() == 1 ? QStringLiteral("Dropbox") : QStringLiteral("Google Drive"));
    request.windowIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico");
    ovx::Asker::instance()->ask(request);
    // The submenu of the automatic synchronisation opens below its menu, where the user goes on.
    QMenu *sync = m_form.menu(QStringLiteral("menuSynchronisation"));
    QMenu *automatic = m_form.menu(QStringLiteral("menuCloudSynchronisation"));
    if (sync && automatic && isVisible()) {
        const QRect item = menuBar()->actionGeometry(sync->menuAction());
        automatic->popup(menuBar()->mapToGlobal(item.bottomLeft()));
    }
}
