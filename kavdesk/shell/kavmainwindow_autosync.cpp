// The window's commands of the automatic synchronisation: switching it on and off for the open
// diary and the first import of a diary (decided by KAVSyncSwitch through the window's sync
// host), the choice of the file of a first import, and the list of the synchronised diaries.
#include "kavmainwindow.h"

#include "asker.h"
#include "dialogrunner.h"
#include "kavautosync.h"
#include "kavcloudfolders.h"
#include "kavexchangecommands.h"
#include "kavdocumentlifecycle.h"
#include "ovxfiledialogs.h"
#include "kavsynclistdialog.h"
#include "kavsyncswitch.h"
#include "kavwindowsynchost.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

// Commands reach the synchronisation through KAVSyncSwitch, built for one call from the
// KAVAutoSync found in m_sync and from m_syncHost. The slots for on and off pass through
// startCloudSync and stopCloudSync, and change the shown state only when these return true. The
// first import explains its two ways, takes a file lying directly in the cloud folder and branches
// by suffix: a .qk2 goes to firstImportFromCloud, a .qkz to the exchange commands.
const char *const FirstImportIcon = ":/KAVMainWindow/Resources/3 Synch/05-synchronisieren-erstimport.ico";

// For message texts only: on Windows "C:/Cloud" becomes "C:\Cloud". Paths are compared in Qt's
// form with forward slashes instead.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The pointer is borrowed; m_syncHost keeps the ownership, so callers must not delete it.
KAVAutoSyncHost *KAVMainWindow::syncHost() const
{
    return m_syncHost.get();
}

// The list is empty under the same two conditions that make startCloudSync and stopCloudSync
// return false: no lifecycle, or an m_sync that is not a KAVAutoSync.
QStringList KAVMainWindow::autoSyncCommands() const
{
    if (!m_lifecycle || !dynamic_cast<KAVAutoSync *>(m_sync.get()))
        return QStringList();
    return {QStringLiteral("actionStartCloudSync"), QStringLiteral("actionStopCloudSync"),
            QStringLiteral("actionSyncNewCloudFile"), QStringLiteral("actionShowCloudSyncFiles")};
}

void KAVMainWindow::on_actionStartCloudSync_triggered()
{
    if (!startCloudSync(false))
        return;
    // Reached only after a successful start, which also proves that m_lifecycle is set; the next
    // line relies on this and uses it unchecked.
    setCloudSyncState(true);
    if (m_lifecycle->isStructureExtended())
        ovx::warning(this, tr("Automatische Synchronisation"),
                     tr("Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, "
                        "dessen Struktur erweitert wurde.\nUm eine fehlerfreie Synchronisation zu gewährleisten, "
                        "müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!\n"));
}

void KAVMainWindow::on_actionStopCloudSync_triggered()
{
    // When stopCloudSync returns false, the shown state stays as it was.
    if (stopCloudSync(true))
        setCloudSyncState(false);
}

void KAVMainWindow::on_actionShowCloudSyncFiles_triggered()
{
    showSyncList();
}

bool KAVMainWindow::startCloudSync(bool quiet)
{
    // The cast yields null both for an empty m_sync and for another kind of synchronisation. The
    // chain below stops at the first null, so *sync is never formed from a null pointer;
    // m_syncHost has to be set by then.
    auto *sync = dynamic_cast<KAVAutoSync *>(m_sync.get());
    return sync && m_lifecycle && KAVSyncSwitch(*sync, *m_syncHost).start(quiet);
}

bool KAVMainWindow::stopCloudSync(bool askUser)
{
    auto *sync = dynamic_cast<KAVAutoSync *>(m_sync.get());
    return sync && m_lifecycle && KAVSyncSwitch(*sync, *m_syncHost).stop(askUser);
}

void KAVMainWindow::showSyncList()
{
    // With no synchronised file a message takes the place of the list dialog.
    if (m_sync->syncFiles().isEmpty()) {
        ovx::information(this, tr("Automatische Synchronisation"),
                         tr("Die automatische Synchronisation ist für keine Datei eingeschaltet."));
        return;
    }
    KAVSyncListDialog dialog(this);
    dialog.setMainWindow(this);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/3 Synch/06-synchronisieren-liste.ico")));
    ovx::execDialog(&dialog);
}

void KAVMainWindow::on_actionSyncNewCloudFile_triggered()
{
    ovx::AskRequest request;
    request.icon = QMessageBox::Question;
    request.parent = this;
    request.title = tr("Automatische Synchronisation");
    request.windowIcon = QString::fromLatin1(FirstImportIcon);
    request.text = tr("Sie können ein neues Ostrand von einem anderen Gerät über zwei Wege synchronisieren:\n\n1. Sie "
                      "wählen die Ostranddatei (.qk2), die Sie mit der App in die Cloud hochgeladen haben "
                      "(Import-Export-Modus).\n\n")
                   + tr("2. Sie wählen die Austauschdatei (.qkz), die Sie aus der App per Cloud exportiert haben "
                        "(Bericht-Export-Modus).\n\nIn beiden Fällen wird auf diesem Computer ein neues Ostrand mit "
                        "den vorhandenen Inhalten erstellt und für künftige automatische Synchronisationen "
                        "angemeldet.");
    request.buttons = QMessageBox::NoButton;
    request.customButtons = QStringList{tr("Weiter"), tr("Abbrechen")};
    request.customRoles = {QMessageBox::AcceptRole, QMessageBox::RejectRole};
    request.defaultCustomButton = 0;
    // The reply is the index in customButtons: 0 is "Weiter", and any other value ends the command
    // before a folder or file is asked for.
    if (ovx::Asker::instance()->ask(request).customButton != 0)
        return;
    const QString cloud = cloudFolder(false);
    if (cloud.isEmpty())
        return;
    const QString chosen = ovx::chooseOpenFile(this, tr("Datei auswählen"), cloud, tr("Ostrand (*.qk2 *.qkz)"),
                                               ovx::FolderPurpose::None);
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    // The file's folder must equal the cloud folder itself, whatever the case and the kind of
    // separators. With the cloud folder "C:\Cloud", "C:/cloud/a.qk2" gives "C:/CLOUD" on both
    // sides and passes, while "C:/Cloud/sub/a.qk2" gives "C:/CLOUD/SUB" and is refused.
    if (file.absolutePath().toUpper() != QDir::fromNativeSeparators(cloud).toUpper()) {
        ovx::critical(this, tr("Cloud Fehler"),
                      tr("Sie müssen eine Datei aus dem Cloud-Ordner %1 wählen.\nDer Vorgang wird abgebrochen.")
                          .arg(native(cloud)));
        return;
    }
    // The suffix is the part after the last dot, so "a.b.qk2" counts as qk2.
    if (file.suffix() == QLatin1String("qk2"))
        firstImportFromCloud(file.absoluteFilePath());
    else if (file.suffix() == QLatin1String("qkz"))
        m_exchangeCommands->importCloudExchangeFile(file.absoluteFilePath(), cloud);
}

void KAVMainWindow::firstImportFromCloud(const QString &cloudPath)
{
    // Does nothing when m_sync holds no KAVAutoSync.
    if (auto *sync = dynamic_cast<KAVAutoSync *>(m_sync.get()))
        KAVSyncSwitch(*sync, *m_syncHost).firstImport(cloudPath);
}
