/*
 * Carries out the cloud commands of the main window: switching automatic synchronisation on and
 * off for the open document, listing synchronised files, importing a file from the cloud and
 * choosing the cloud. startCloudSync() and stopCloudSync() do the switching through a
 * KAVSyncSwitch and keep the editor's button in step; the menu handlers around them also set the
 * window's state. The sync service is fetched from the window at each use, and switching or a
 * first import ends without effect when it is not a KAVAutoSync.
 */
#include "kavcloudcommands.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavautosync.h"
#include "kavcloudfolders.h"
#include "kavcloudselectdialog.h"
#include "kavcloudsync.h"
#include "kavdocumentlifecycle.h"
#include "kavexchangecommands.h"
#include "kavmainwindow.h"
#include "kavreporteditorport.h"
#include "ovxfiledialogs.h"
#include "kavsynclistdialog.h"
#include "kavsyncswitch.h"
#include "kavwindowsynchost.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

const char *const FirstImportIcon = ":/KAVMainWindow/Resources/3 Synch/05-synchronisieren-erstimport.ico";

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

KAVCloudCommands::KAVCloudCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    KAVMainWindowForm &form = window->form();
    connect(form.actionSelectCloud, &QAction::triggered, this, &KAVCloudCommands::selectCloud);
    connect(form.actionStartCloudSync, &QAction::triggered, this, &KAVCloudCommands::switchOn);
    connect(form.actionStopCloudSync, &QAction::triggered, this, &KAVCloudCommands::switchOff);
    connect(form.actionShowCloudSyncFiles, &QAction::triggered, this, &KAVCloudCommands::showSyncList);
    connect(form.actionSyncNewCloudFile, &QAction::triggered, this, &KAVCloudCommands::importNewCloudFile);
}

KAVAutoSync *KAVCloudCommands::autoSync() const
{
    // Null when the window has no sync object or one of another type, so each caller has to test
    // the result.
    return dynamic_cast<KAVAutoSync *>(window()->cloudSync());
}

QStringList KAVCloudCommands::commands() const
{
    // Without a document lifecycle or a KAVAutoSync no command is reported. actionSelectCloud is
    // not in the list in either case, although the constructor connects it.
    if (!window()->lifecycle() || !autoSync())
        return QStringList();
    return {QStringLiteral("actionStartCloudSync"), QStringLiteral("actionStopCloudSync"),
            QStringLiteral("actionSyncNewCloudFile"), QStringLiteral("actionShowCloudSyncFiles")};
}

void KAVCloudCommands::switchOn()
{
    if (!startCloudSync(false))
        return;
    // The state changes only after the start succeeded. The warning below comes when
    // synchronisation is already on: it informs the user and cancels nothing. The lifecycle can be
    // used untested because startCloudSync() has checked it.
    window()->setCloudSyncState(true);
    if (window()->lifecycle()->isStructureExtended())
        ovx::warning(window(), tr("Automatische Synchronisation"),
                     tr("Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, "
                        "dessen Struktur erweitert wurde.\nUm eine fehlerfreie Synchronisation zu gewährleisten, "
                        "müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!\n"));
}

void KAVCloudCommands::switchOff()
{
    // If stopping fails or is declined, the window keeps showing synchronisation as on.
    if (stopCloudSync(true))
        window()->setCloudSyncState(false);
}

bool KAVCloudCommands::startCloudSync(bool quiet)
{
    KAVAutoSync *sync = autoSync();
    // The order of the tests matters: the switch is built from *sync only after both pointers are
    // known to be set. It lives for this one expression. The window's sync state is not touched
    // here, so a caller other than switchOn() has to set it itself.
    if (!sync || !window()->lifecycle() || !KAVSyncSwitch(*sync, *window()->syncHost()).start(quiet))
        return false;
    setSyncButtonVisible(true);
    return true;
}

bool KAVCloudCommands::stopCloudSync(bool askUser)
{
    KAVAutoSync *sync = autoSync();
    if (!sync || !window()->lifecycle() || !KAVSyncSwitch(*sync, *window()->syncHost()).stop(askUser))
        return false;
    setSyncButtonVisible(false);
    return true;
}

void KAVCloudCommands::setSyncButtonVisible(bool visible)
{
    // Without a report editor there is no button to change, which is not an error.
    if (KAVReportEditorPort *editor = window()->reportEditor())
        editor->setSynchButtonVisible(visible);
}

void KAVCloudCommands::showSyncList()
{
    if (window()->cloudSync()->syncFiles().isEmpty()) {
        ovx::information(window(), tr("Automatische Synchronisation"),
                         tr("Die automatische Synchronisation ist für keine Datei eingeschaltet."));
        return;
    }
    KAVSyncListDialog dialog(window());
    dialog.setMainWindow(window());
    dialog.setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/3 Synch/06-synchronisieren-liste.ico")));
    ovx::execDialog(&dialog);
}

void KAVCloudCommands::importNewCloudFile()
{
    ovx::Message request;
    request.icon = ovx::BoxIcon::Question;
    request.window = window();
    request.title = tr("Automatische Synchronisation");
    request.windowIcon = QString::fromLatin1(FirstImportIcon);
    request.text = tr("Sie können ein neues Ostrand von einem anderen Gerät über zwei Wege synchronisieren:\n\n1. Sie "
                      "wählen die Ostranddatei (.qk2), die Sie mit der App in die Cloud hochgeladen haben "
                      "(Import-Export-Modus).\n\n")
                   + tr("2. Sie wählen die Austauschdatei (.qkz), die Sie aus der App per Cloud exportiert haben "
                        "(Bericht-Export-Modus).\n\nIn beiden Fällen wird auf diesem Computer ein neues Ostrand mit "
                        "den vorhandenen Inhalten erstellt und für künftige automatische Synchronisationen "
                        "angemeldet.");
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Weiter"), tr("Abbrechen")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    request.defaultCustomButton = 0;
    // The answer is the index into customButtons: 0 is the button to go on, 1 the one to cancel.
    // Any other answer also ends the import, so a change in the order of the buttons must be
    // followed here and in defaultCustomButton.
    if (ovx::UserPort::instance()->ask(request).customButton != 0)
        return;
    const QString cloud = window()->cloudFolder(false);
    if (cloud.isEmpty())
        return;
    const QString chosen = ovx::chooseOpenFile(window(), tr("Datei auswählen"), cloud, tr("Ostrand (*.qk2 *.qkz)"),
                                               ovx::FolderPurpose::None);
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    // Compares the file's folder, not a prefix of its path, so a file in a subfolder of the cloud
    // folder is refused as well. Both sides are put in upper case to ignore case, and the cloud
    // path gets forward slashes because QFileInfo uses them. The cloud path must have no slash at
    // its end, as absolutePath() gives none for an ordinary folder.
    if (file.absolutePath().toUpper() != QDir::fromNativeSeparators(cloud).toUpper()) {
        ovx::critical(window(), tr("Cloud Fehler"),
                      tr("Sie müssen eine Datei aus dem Cloud-Ordner %1 wählen.\nDer Vorgang wird abgebrochen.")
                          .arg(native(cloud)));
        return;
    }
    // A .qk2 file is registered for synchronisation and opened from here; a .qkz file goes to the
    // exchange commands, which also receive the cloud folder.
    if (file.suffix() == QLatin1String("qk2"))
        firstImportFromCloud(file.absoluteFilePath());
    else if (file.suffix() == QLatin1String("qkz"))
        window()->exchangeCommands()->importCloudExchangeFile(file.absoluteFilePath(), cloud);
}

void KAVCloudCommands::firstImportFromCloud(const QString &cloudPath)
{
    KAVAutoSync *sync = autoSync();
    // The document opened below is the path that firstImport() returns, not the cloud path. An
    // empty path means there was no service or the import did not succeed.
    const QString target = sync ? KAVSyncSwitch(*sync, *window()->syncHost()).firstImport(cloudPath) : QString();
    if (target.isEmpty())
        return;
    const ovx::OpenResult opened = window()->openDocument(target, true, false);
    // A failed opening falls back to a new document; a successful one enters the recent files. Any
    // other result changes nothing here.
    if (opened == ovx::OpenResult::Failed)
        window()->newDocument(true);
    else if (opened == ovx::OpenResult::Opened)
        window()->addRecentFile(target);
}

void KAVCloudCommands::selectCloud()
{
    // Remembered before the dialog runs, since the dialog may change it; 0 stands for no cloud.
    const int old = window()->activeCloud();
    KAVCloudSelectDialog dialog(window()->cloudFolders(), window());
    // The callback holds the bare service pointer, which is enough because the dialog is local and
    // ends with this method.
    if (KAVAutoSync *sync = autoSync())
        dialog.setMoveFiles([sync](const QString &from, const QString &to) { sync->moveSyncFilesToCloud(from, to); });
    ovx::execDialog(&dialog);
    // The actions are only ever shown here; when no cloud is active they stay as they were.
    if (window()->activeCloud() != 0) {
        KAVMainWindowForm &form = window()->form();
        for (QAction *action : {form.actionStartCloudSync, form.actionStopCloudSync, form.actionSyncNewCloudFile,
                                form.actionShowCloudSyncFiles})
            action->setVisible(true);
    }
    // Only the step from no cloud to a cloud goes on: 0 to 1 shows the message, while 1 to 2 or 0
    // to 0 ends here.
    if (old != 0 || window()->activeCloud() == 0)
        return;
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = window();
    request.title = tr("Cloud ändern");
    // Cloud 1 is named Dropbox and every other number Google Drive, so a further cloud needs its
    // own case here.
    request.text = tr("%1 wird jetzt als Cloud verwendet.\nSie können die automatische Synchronisation für Ihre "
                      "Rarovoriv über 'Synchronisation->Automatisch' einschalten.\n")
                       .arg(window()->activeCloud() == 1 ? QStringLiteral("Dropbox") : QStringLiteral("Google Drive"));
    request.windowIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico");
    ovx::UserPort::instance()->ask(request);
    // The submenu of the automatic synchronisation opens below its menu, where the user goes on.
    QMenu *sync = window()->form().menuSynchronisation;
    QMenu *automatic = window()->form().menuCloudSynchronisation;
    QMenuBar *menuBar = window()->menuBar();
    // The popup is placed by the menu bar's position on the screen, so it needs a visible window.
    // actionGeometry() is relative to the menu bar and has to be mapped to global coordinates;
    // popup() returns at once without waiting for a choice.
    if (sync && automatic && window()->isVisible()) {
        const QRect item = menuBar->actionGeometry(sync->menuAction());
        automatic->popup(menuBar->mapToGlobal(item.bottomLeft()));
    }
}
