/*
 * Switches the automatic synchronisation of the open diary on and off, and brings a diary from the
 * cloud folder to this computer for the first time. start, stop and firstImport each go through
 * checks and questions, then the file work, then the change to the list kept by m_sync. The open
 * diary is reached through m_host, which saves, closes and reopens it; questions and messages go
 * through the host's user port. The modification time stored with a list entry links the calls:
 * start and firstImport write it, stop compares both copies with it.
 */
#include "kavsyncswitch.h"

#include "kavautosync.h"
#include "kavsyncswitchhost.h"
#include "kavcloudfolders.h"
#include "ovxdocfiles.h"
#include "kavdocument.h"
#include "userport.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const char *const AutoSyncIcon = ":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";
const char *const FirstImportIcon = ":/KAVMainWindow/Resources/3 Synch/05-synchronisieren-erstimport.ico";

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Takes the time from modifiedSeconds, as the comparisons in stop do, so the user sees the value
// the program works with.
QString timeText(const QFileInfo &info)
{
    return OvxDocFiles::modifiedSeconds(info.filePath()).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// A null windowIcon leaves the message's own default icon.
ovx::Message message(ovx::BoxIcon icon, const QString &title, const QString &text, const char *windowIcon)
{
    ovx::Message m;
    m.icon = icon;
    m.title = title;
    m.text = text;
    if (windowIcon)
        m.windowIcon = QString::fromLatin1(windowIcon);
    return m;
}

// Buttons with texts of their own, no standard ones.
ovx::Message withButtons(ovx::Message m, const QStringList &buttons, const QList<ovx::BoxRole> &roles)
{
    // The standard buttons are switched off, so callers read the answer from customButton, the
    // index into buttons. The roles must be listed in the same order as the texts.
    m.buttons = ovx::BoxButton::None;
    m.customButtons = buttons;
    m.customRoles = roles;
    return m;
}

// Removes a file of the cloud folder under a wait cursor; a failure is told.
void removeCloudFile(ovx::UserPort &port, const QString &file)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool removed = QFile::remove(file);
    QGuiApplication::restoreOverrideCursor();
    // A failure is only told, not returned: the callers carry on, and the user removes the file by
    // hand.
    if (!removed)
        ovx::critical(port, KAVSyncSwitch::tr("Cloud Fehler"),
                      KAVSyncSwitch::tr("Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei manuell "
                                        "löschen.")
                          .arg(native(file)));
}

// A folder inside another (or the same), compared by their resolved paths.
bool isInsideFolder(const QString &folder, const QString &base)
{
    // The appended x stands for a file in the folder, so that the base itself counts as inside:
    // for C:/Cloud the path C:/Cloud/x is tested. An empty base contains nothing, so no folder is
    // refused when no cloud root is known.
    return !base.isEmpty() && KAVCloudFolders::isInsideFolder(folder + QStringLiteral("/x"), base);
}

} // namespace

KAVSyncSwitch::KAVSyncSwitch(KAVAutoSync &sync, KAVSyncSwitchHost &host)
    : m_sync(sync)
    , m_host(host)
{
}

// True means the caller may go on, either because the diary already has the current format or
// because it has just been saved in it. Cancel and an unsuccessful save both give false.
bool KAVSyncSwitch::saveInCurrentFormat(KAVSyncSwitchHost &host, const QString &title, const QString &text)
{
    if (!host.isEarlierVersion())
        return true;
    ovx::UserPort &port = host.userPort();
    if (ovx::warning(port, title, text, ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel)
        != ovx::BoxButton::Ok)
        return false;
    // Cleared first, else the save would ask its own format question.
    host.setEarlierVersion(false);
    // A failure has been told by the diary.
    const ovx::SaveResult saved = host.saveDiary(QString());
    // Told after the save whatever its result, so that the window follows the diary's state before
    // the result is judged.
    host.diaryStateChanged();
    if (saved != ovx::SaveResult::Saved) {
        // The file on disk still has the earlier format, so the mark is put back; without it the
        // next call would skip the conversion.
        host.setEarlierVersion(true);
        return false;
    }
    return true;
}

// True means that the diary is synchronised at the end, also when it was so before. With quiet the
// introduction, the format question and the closing message are left out; the questions about a
// new diary, an existing cloud copy and unsaved changes are still asked. A false return comes
// before the entry into the list.
bool KAVSyncSwitch::start(bool quiet)
{
    if (!m_host.diaryOpen())
        return false;
    ovx::UserPort &port = m_host.userPort();
    const QString title = tr("Automatische Synchronisation");
    if (m_host.isSampleDiary()) {
        ovx::warning(port, title, tr("Die automatische Synchronisation ist für das Musterprojekt nicht möglich."));
        return false;
    }
    QString path = m_host.documentPath();
    // A new diary has no file to test yet; it gets one further down, through the file dialog.
    if (!m_host.isNewDiary() && !QFileInfo(path).isWritable()) {
        ovx::warning(port, title,
                     tr("Die automatische Synchronisation kann für dieses Dokument nicht eingeschaltet werden,\nda "
                        "die Datei %1 schreibgeschützt ist.")
                         .arg(native(path)));
        return false;
    }
    if (!quiet) {
        ovx::Message request = message(
            ovx::BoxIcon::Information, title,
            tr("Mit der Synchronisation über eine Cloud tauschen Sie das Ostrand über Ihren Cloud-Ordner "
               "mit anderen Geräten aus.\nAuf Seiten des Computers erfolgt die Synchronisation automatisch. "
               "Am Smartphone oder Tablet muss die Synchronisation mit der App stets manuell angestoßen "
               "werden (Seitenmenü - Synchronisation).\nStellen Sie bitte sicher, dass das Dokument nie "
               "gleichzeitig auf beiden Geräten verändert wird, da sonst Konflikte auftreten.\n\nVorgang "
               "fortsetzen?"),
            AutoSyncIcon);
        request.buttons = ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel;
        request.escapeButton = ovx::BoxButton::Cancel;
        if (port.ask(request).button != ovx::BoxButton::Ok)
            return false;
    }
    if (!quiet && !saveInCurrentFormat(m_host, title, tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm "
                                                 "das Dokument synchronisieren zu können, muss es jetzt im aktuellen "
                                                 "Dateiformat gespeichert werden.\nSie können das Dokument dann nicht "
                                                 "mehr mit füheren Programmversionen bearbeiten.\n\nVorgang fortsetzen?")))
        return false;
    // The list entry and the cloud copy both go by the file's path and name, so an unsaved diary
    // must become a file first.
    if (m_host.isNewDiary()) {
        ovx::Message request = message(ovx::BoxIcon::Question, tr("neues Dokument"),
                                       tr("Das Dokument wurde noch nicht gespeichert.\nSie müssen das Dokument "
                                          "speichern, um es zur Synchronisation freizugeben."),
                                       nullptr);
        request.buttons = ovx::BoxButtons(ovx::BoxButton::Save) | ovx::BoxButton::Cancel;
        if (port.ask(request).button != ovx::BoxButton::Save)
            return false;
        const QString chosen = m_host.chooseSaveFile(tr("Datei speichern"), path, tr("Ostrand (*.qk2)"));
        if (chosen.isEmpty())
            return false;
        const ovx::SaveResult saved = m_host.saveDiary(chosen);
        m_host.diaryStateChanged();
        if (saved != ovx::SaveResult::Saved)
            return false;
        // Read again from the host, since the user may have chosen another name than the one
        // proposed; the check of the list, the cloud name and the entry all build on it.
        path = m_host.documentPath();
        m_host.addRecentFile(path);
    }
    if (path.isEmpty()) {
        ovx::critical(port, tr("Fehler"), tr("Die Dokument-Datei wurde nicht gefunden!"));
        return false;
    }
    // Reported as success, because the state the caller wants is already there.
    if (m_sync.isSyncFile(path)) {
        ovx::information(port, title, tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
        return true;
    }
    const QString cloud = m_host.cloudFolder(false);
    if (cloud.isEmpty())
        return false;
    const QFileInfo local(path);
    const QString cloudPath = cloud + QLatin1Char('/') + local.fileName();
    // Set when the user takes the cloud version and the diary has been opened anew; the save and
    // the copy to the cloud are then left out.
    bool reopened = false;
    if (QFileInfo::exists(cloudPath) && !settleExistingCloudCopy(path, cloud, &reopened))
        return false;

    // After a reopening there are no edits of the old diary left to ask about. Otherwise the
    // changes must reach the file before it is copied, else the cloud would receive the state of
    // the last save.
    if (!reopened && diaryChanged()) {
        ovx::Message request = message(ovx::BoxIcon::Question, tr("Dokument geändert"),
                                       tr("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"),
                                       nullptr);
        request.buttons = ovx::BoxButtons(ovx::BoxButton::Save) | ovx::BoxButton::Cancel;
        // Cancel stops the switching on: the changes stay unsaved and marked as such.
        if (port.ask(request).button != ovx::BoxButton::Save)
            return false;
        // Decided by the size before the save and remembered, so that showNotice and closeNotice
        // stay a pair.
        const bool large = KAVAutoSync::isLarge(local.size());
        if (large) {
            ovx::Message notice = message(ovx::BoxIcon::None, title, tr("Das Dokument wird gespeichert."), nullptr);
            notice.buttons = ovx::BoxButton::None;
            port.showNotice(notice);
            ovx::letWindowsDraw();
        }
        // Edits that cannot be submitted prevent the save and count as Cancelled, so the diary is
        // not saved without them.
        const ovx::SaveResult saved = m_host.submitEdits() ? m_host.saveDiary(QString()) : ovx::SaveResult::Cancelled;
        if (large) {
            port.closeNotice();
            ovx::letWindowsDraw();
        }
        if (saved != ovx::SaveResult::Saved) {
            // Only a failed save gets this message; after a cancelled one the switching on ends
            // quietly.
            if (saved == ovx::SaveResult::Failed)
                ovx::critical(port, title,
                              tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
                                 "Synchronisation konnte für das Dokument\n%1\nnicht eingeschaltet werden.\n")
                                  .arg(native(path)));
            // The changes are still unsaved and stay marked.
            return false;
        }
        m_host.addRecentFile(path);
        // The changes are in the file now. Clearing them keeps a later diaryChanged from asking
        // about them again.
        if (KAVDocument *diary = m_host.document())
            diary->changes().clear();
    }
    // Left out after a reopening, because the user chose the cloud version and a copy from here
    // would replace it. When the local diary was chosen, this copy overwrites the cloud file,
    // whose content settleExistingCloudCopy has backed up before.
    if (!reopened) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QString error;
        int number = 0;
        const bool copied = KAVAutoSync::copyKeepingTime(path, cloudPath, &port, &error, &number);
        // Restored before the result is looked at, so the error box does not appear under the wait
        // cursor.
        QGuiApplication::restoreOverrideCursor();
        if (!copied) {
            ovx::critical(port, tr("Dateifehler"),
                          tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n")
                                  .arg(local.fileName(), native(cloud))
                              + tr("Fehler %1\n%2").arg(number).arg(error));
            return false;
        }
    }
    // The copy keeps the file's time, so one stored time describes both sides. If it is 10:00:00,
    // stop finds 10:00:00 on both and sees no change; an edit made later on either side moves that
    // side away from it.
    m_sync.addSyncFile(path, OvxDocFiles::modifiedSeconds(path));
    if (!quiet) {
        // Whole megabytes of 1000000 bytes: 200999999 bytes give 200 and the short text, 201000000
        // give 201 and the text with the size.
        const qint64 megabytes = QFileInfo(path).size() / 1000000;
        ovx::information(port, title,
                         megabytes > 200
                             ? tr("Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\nDieser "
                                  "Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)\nAnschließend steht das "
                                  "Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n")
                                   .arg(megabytes)
                             : tr("Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\n"
                                  "Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n"));
    }
    // The name is the diary's with its last suffix exchanged: Haus.Nord.qk2 gives Haus.Nord.qkm. A
    // file left under this name is removed; if that fails, the user is told and the
    // synchronisation stays on.
    const QString masterData = cloud + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".qkm");
    if (QFileInfo::exists(masterData))
        removeCloudFile(port, masterData);
    // Comes last, when the diary is on the list and its copy is in place; exchange files already
    // waiting in the cloud are imported and saved at once.
    importPendingAndSave(cloud);
    return true;
}

// Called by start when the cloud folder already holds a file of the diary's name. True with
// *reopened untouched means the local diary wins and start still has to copy it up; true with
// *reopened set means the diary was opened again after the choice of the cloud version. False
// stops the switching on.
bool KAVSyncSwitch::settleExistingCloudCopy(const QString &path, const QString &cloud, bool *reopened)
{
    ovx::UserPort &port = m_host.userPort();
    const QFileInfo local(path);
    const QFileInfo cloudCopy(cloud + QLatin1Char('/') + local.fileName());
    // The cloud folder knows diaries by file name alone: C:/A/Haus.qk2 and D:/B/Haus.qk2 would
    // share one cloud file and overwrite each other. The second is therefore refused while the
    // first is on the list.
    const QString other = m_sync.syncFileContaining(local.fileName());
    if (!other.isEmpty()) {
        ovx::critical(port, tr("Automatische Synchronisation"),
                      tr("Die automatische Synchronisation kann für das Dokument\n%1\nnicht eingeschaltet werden, da "
                         "sie bereits für ein anderes Dokument mit demselben Namen\n(%2)\neingeschaltet ist.\n"
                         "Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.")
                          .arg(native(path), native(other)));
        return false;
    }
    // Fixed before the question, so that the message names the very file keepCloudBackup writes to
    // afterwards. It lies in the diary's local folder, outside the synchronised one.
    const QString cloudBackup = m_sync.cloudBackupName(local.absolutePath(), local.fileName());
    const QString localBackup = native(path + QStringLiteral(".bak"));
    // arg fills the lowest free numbers first, so the calls must follow the numbers in the text:
    // three strings for %1 to %3, the local size for %4, backup name and cloud time for %5 and %6,
    // the cloud size for %7, the local backup for %8. Sizes are rounded down to whole KB, so 1535
    // bytes show as 1.
    const ovx::Message request = withButtons(
        message(ovx::BoxIcon::Critical, tr("Cloud Fehler"),
                tr("Es existiert bereits ein Dokument %1 im Cloud Ordner.\nSie haben folgende Möglichkeiten:\n\n1. "
                   "Das lokale Dokument (im Ordner %2) wird zur aktuellen Dokument-Version.\n  Letzte Änderung: %3\n"
                   "  Dateigröße: %4 KB\n  Die Cloud-Version wird dann unter \n  %5\n  gesichert.\n\n2. Die "
                   "Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.\n  Letzte Änderung: %6\n  "
                   "Dateigröße: %7 KB\n  Ihre Änderungen werden dann unter \n  %8\n  gesichert.\n")
                    .arg(local.fileName(), native(local.absolutePath()), timeText(local))
                    .arg(local.size() / 1024)
                    .arg(cloudBackup, timeText(cloudCopy))
                    .arg(cloudCopy.size() / 1024)
                    .arg(localBackup),
                AutoSyncIcon),
        {tr("Lokales Dokument behalten"), tr("Cloud-Version behalten"), tr("Abbrechen")},
        {ovx::BoxRole::Yes, ovx::BoxRole::No, ovx::BoxRole::Reject});
    // 0 keeps the local diary, 1 takes the cloud version, and whatever else comes back counts as
    // cancelling.
    const int answer = port.ask(request).customButton;
    // The local document wins only once the cloud version is kept beside it.
    if (answer == 0)
        return KAVAutoSync::keepCloudBackup(cloudCopy.filePath(), cloudBackup, port);
    if (answer != 1)
        return false;
    // The file is about to be replaced, and copyCloudFileToLocal answers DiaryOpen for a diary
    // open in a program, so it is closed first.
    if (!m_host.closeDiary()) {
        ovx::critical(port, tr("Fehler Automatische Synchronisation"),
                      tr("Fehler beim Schließen des Dokuments.\nDie Cloud-Datei %1 konnte nicht in den Ordner\n%2\n"
                         "kopiert werden.")
                          .arg(local.fileName(), native(local.absolutePath())));
        return false;
    }
    if (m_sync.copyCloudFileToLocal(cloudCopy.filePath(), path, false) != KAVCopyDownResult::Copied)
        ovx::critical(port, tr("Fehler Automatische Synchronisation"),
                      tr("Die automatische Synchronisation ist fehlgeschlagen.\nDie Cloud-Datei %1 konnte nicht in den "
                         "Ordner\n%2\nkopiert werden.")
                          .arg(local.fileName(), native(local.absolutePath())));
    bool errorToReport = true;
    // The diary was closed for the copy, so it has to be opened again before start goes on with
    // it.
    const bool opened = m_host.openDiary(path, &errorToReport);
    // Stands before the test, so the window also follows when the opening failed and no diary is
    // open.
    m_host.diaryStateChanged();
    if (!opened) {
        ovx::critical(port, tr("Dateifehler"), tr("Fehler beim Öffnen des Dokuments\n%1\n.\n").arg(native(path)));
        return false;
    }
    *reopened = true;
    return true;
}

// Used by start after the entry into the list and by stop when the user chooses the import.
// Without waiting files neither the diary nor its file is touched.
void KAVSyncSwitch::importPendingAndSave(const QString &cloud)
{
    const QString path = m_host.documentPath();
    const QStringList pending = m_sync.pendingExchangeFiles(path, cloud);
    if (pending.isEmpty())
        return;
    const bool masterDataIn = m_sync.importAllExchangeFiles(cloud, pending);
    // Tells the host whether master data came in as well as reports, and does so before the save.
    m_host.diaryImported(masterDataIn);
    // Imported exchange files are kept until the diary is saved, so the save belongs to the
    // import; without it the reports would exist only in memory.
    m_host.saveDocument();
}

// True means the diary is not synchronised afterwards, also when it was not before. Without
// askUser the opening question, the question about a missing cloud copy and the closing message
// are left out; waiting exchange files and a conflict are still put to the user. The list entry
// goes last, so a false return leaves the diary on the list.
bool KAVSyncSwitch::stop(bool askUser)
{
    if (!m_host.diaryOpen())
        return false;
    ovx::UserPort &port = m_host.userPort();
    const QString title = tr("Automatische Synchronisation");
    const QString offText = tr("Die automatische Synchronisation wurde ausgeschaltet.\nDas Dokument steht nicht mehr "
                               "zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.");
    if (askUser) {
        ovx::Message request =
            message(ovx::BoxIcon::Information, title,
                    tr("Mit dem Ausschalten der automatischen Synchronisation steht das Dokument nicht mehr zur "
                       "Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.\n\n"
                       "Vorgang fortsetzen?"),
                    AutoSyncIcon);
        request.buttons = ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel;
        request.escapeButton = ovx::BoxButton::Cancel;
        if (port.ask(request).button != ovx::BoxButton::Ok)
            return false;
    }
    const QString path = m_host.documentPath();
    // Nothing to switch off, and the wanted state is there, so the answer is true.
    if (!m_sync.isSyncFile(path)) {
        if (askUser)
            ovx::information(port, title, tr("Synchronisation ist für dieses Dokument nicht eingeschaltet."));
        return true;
    }
    const QString cloud = m_host.cloudFolder(false);
    if (cloud.isEmpty())
        return false;
    const QFileInfo local(path);
    const QString cloudPath = cloud + QLatin1Char('/') + local.fileName();
    // Without a cloud copy there is no second version to compare or rescue, so taking the diary
    // off the list is enough. Without askUser this happens unasked.
    if (!QFileInfo::exists(cloudPath)) {
        if (askUser) {
            const ovx::Message request =
                withButtons(message(ovx::BoxIcon::Critical, tr("Cloud Fehler"),
                                    tr("Fehler im Cloud-Ordner:\nDie Datei %1 existiert nicht im Cloud-Ordner\n %2.\n\n"
                                       "Synchronisation trotzdem ausschalten?")
                                        .arg(local.fileName(), native(cloud)),
                                    AutoSyncIcon),
                            {tr("Synchronisation ausschalten"), tr("Abbrechen")}, {ovx::BoxRole::Yes, ovx::BoxRole::No});
            if (port.ask(request).customButton != 0)
                return false;
        }
        m_sync.removeSyncFile(path);
        if (askUser)
            ovx::information(port, title, offText);
        return true;
    }

    // Settled before the times are compared, because an import saves the diary and so gives the
    // local file a new time. After the switching off the waiting reports would have to be imported
    // by hand.
    const QStringList pending = m_sync.pendingExchangeFiles(path, cloud);
    if (!pending.isEmpty()) {
        const bool one = pending.size() == 1;
        const ovx::Message request = withButtons(
            message(ovx::BoxIcon::Question, title,
                    one ? tr("Es steht noch eine Austauschdatei zum Import an.\nSie können die Austauschdatei\n- "
                             "jetzt importieren (empfohlen!)\n- aus dem Cloud-Ordner löschen.\n- für einen späteren "
                             "manuellen Import im Cloud-Ordner belassen.\n")
                        : tr("Es stehen noch %1 Austauschdateien zum Import an.\nSie können die Austauschdateien\n- "
                             "jetzt importieren (empfohlen!)\n- aus dem Cloud-Ordner löschen.\n- für einen "
                             "späteren manuellen Import im Cloud-Ordner belassen.\n")
                              .arg(pending.size()),
                    AutoSyncIcon),
            {one ? tr("Austauschdatei importieren") : tr("Austauschdateien importieren"),
             one ? tr("Austauschdatei löschen") : tr("Austauschdateien löschen"), tr("Abbrechen")},
            {ovx::BoxRole::Yes, ovx::BoxRole::No, ovx::BoxRole::No});
        // Only 0 and 1 act on the files. The third button and a deletion that is not confirmed
        // leave them in the cloud folder, and the switching off goes on.
        const int answer = port.ask(request).customButton;
        if (answer == 0) {
            importPendingAndSave(cloud);
        } else if (answer == 1
                   && ovx::question(port, title,
                                    one ? tr("Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?\n")
                                        : tr("Sollen die Austauschdateien wirklich aus dem Cloud-Ordner gelöscht "
                                             "werden?\n"))
                          == ovx::BoxButton::Yes) {
            for (const QString &name : pending)
                QFile::remove(cloud + QLatin1Char('/') + name);
        }
    }

    // Each side counts as changed by its time against the last synchronisation, as at the start
    // and at a save; without a stored time the newer side counts as the changed one.
    const QDateTime localTime = OvxDocFiles::modifiedSeconds(path);
    const QDateTime cloudTime = OvxDocFiles::modifiedSeconds(cloudPath);
    // Invalid when no time is stored, which is why both comparisons below ask isValid first.
    const QDateTime lastSync = m_sync.lastSyncTime(path);
    // With 10:00:00 stored, a cloud copy of 10:05:00 is changed and one of 10:00:00 is not. With
    // nothing stored, the same cloud copy counts as changed against a local file of 10:00:00.
    const bool cloudChanged = lastSync.isValid() ? lastSync < cloudTime : localTime < cloudTime;
    // Unlike the cloud side, a different time is enough here: with 10:00:00 stored, a local file
    // of 09:00:00, perhaps put back from a backup, counts as changed too. Without a stored time
    // only changes not yet saved count.
    const bool localChanged = diaryChanged() || (lastSync.isValid() && localTime != lastSync);
    // When the cloud holds nothing newer, the local diary is left as it is, unsaved changes
    // included, and only the cloud files and the entry are removed.
    if (cloudChanged) {
        int choice = 0; // take the cloud version
        // Without local changes there is nothing to lose on this side, so the cloud version is
        // taken without a question.
        if (localChanged) {
            const ovx::Message request = withButtons(
                message(ovx::BoxIcon::Critical, tr("Cloud Konflikt"),
                        tr("Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur "
                           "Synchronisation anstehen.\n\nVorgang fortsetzen?"),
                        AutoSyncIcon),
                {tr("aktuelle Änderungen verwerfen"), tr("Änderungen des Mobilgeräts verwerfen"), tr("Abbrechen")},
                {ovx::BoxRole::Yes, ovx::BoxRole::No, ovx::BoxRole::Reject});
            choice = port.ask(request).customButton;
            // Leaves before a copy is made or the list is changed, so the diary stays
            // synchronised.
            if (choice != 0 && choice != 1)
                return false;
        }
        if (choice == 1) {
            // The mobile device's changes stay in a backup beside the diary.
            if (!KAVAutoSync::keepCloudBackup(cloudPath, m_sync.cloudBackupName(local.absolutePath(), local.fileName()),
                                              port))
                return false;
            // Saving later does not stop the switching off: the changes stay in the open diary,
            // and the user saves them when he likes. The box is only prepared here and shown when
            // diaryChanged finds something.
            const ovx::Message request =
                withButtons(message(ovx::BoxIcon::Question, tr("Dokument geändert"),
                                    tr("Möchten Sie die Änderungen jetzt speichern?"), nullptr),
                            {tr("Änderungen jetzt speichern"), tr("Änderungen später speichern")},
                            {ovx::BoxRole::Yes, ovx::BoxRole::No});
            // Changes saved before need no question.
            if (diaryChanged() && port.ask(request).customButton == 0) {
                const ovx::SaveResult saved =
                    m_host.submitEdits() ? m_host.saveDiary(QString()) : ovx::SaveResult::Cancelled;
                m_host.diaryStateChanged();
                // Saved goes on, Failed is told, and Cancelled ends without a message; the last
                // two leave the synchronisation on.
                if (saved == ovx::SaveResult::Failed)
                    ovx::critical(port, title,
                                  tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
                                     "Synchronisation konnte für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                      .arg(native(path)));
                if (saved != ovx::SaveResult::Saved)
                    return false;
            }
        } else {
            // As in settleExistingCloudCopy, the diary must be closed before its file can be
            // replaced.
            if (!m_host.closeDiary()) {
                ovx::critical(port, title,
                              tr("Fehler beim Schließen des Dokuments.\nDie automatische Synchronisation konnte für "
                                 "das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                  .arg(native(path)));
                return false;
            }
            if (m_sync.copyCloudFileToLocal(cloudPath, path, false) != KAVCopyDownResult::Copied)
                return false;
            bool errorToReport = true;
            const bool opened = m_host.openDiary(path, &errorToReport);
            m_host.diaryStateChanged();
            if (!opened) {
                ovx::critical(port, tr("Fehler"),
                              tr("Beim Öffnen des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
                                 "Synchronisation konnte für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                  .arg(native(path)));
                // The cloud copy and the list entry have not been touched yet, so the diary is
                // still synchronised as the message says.
                return false;
            }
        }
    }

    const QString masterData = cloud + QLatin1Char('/') + local.completeBaseName() + QStringLiteral(".qkm");
    // Reached when the versions are settled: a newer cloud copy has by now been taken over or kept
    // as a backup. Deleting earlier could destroy the only copy of the mobile device's changes.
    for (const QString &file : {cloudPath, masterData}) {
        if (QFileInfo::exists(file))
            removeCloudFile(port, file);
    }
    // The entry goes even if a cloud file could not be deleted; removeCloudFile has then asked the
    // user to do it by hand.
    m_sync.removeSyncFile(path);
    if (askUser)
        ovx::information(port, title, offText);
    return true;
}

// More than a query: submitEdits runs first, so that an edit still in progress is counted. Edits
// that cannot be submitted count as a change, since they are not in the file. Without a document
// only the submission decides.
bool KAVSyncSwitch::diaryChanged()
{
    const bool submitted = m_host.submitEdits();
    KAVDocument *diary = m_host.document();
    return !submitted || (diary && diary->changes().isChanged());
}

// Gives the path of the local diary the caller is to open. An empty string does not mean failure:
// it also comes back when the import succeeded and the user does not want to open the diary now.
QString KAVSyncSwitch::firstImport(const QString &cloudPath)
{
    ovx::UserPort &port = m_host.userPort();
    const QString title = tr("Automatische Synchronisation");
    // Shares title, icon and port between the simple boxes. It returns a standard button, so the
    // question with button texts of its own further down does not use it.
    const auto box = [&port, &title](ovx::BoxIcon icon, const QString &text, ovx::BoxButtons buttons) {
        ovx::Message request = message(icon, title, text, FirstImportIcon);
        request.buttons = buttons;
        return port.ask(request).button;
    };
    const ovx::BoxButtons okCancel = ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel;
    if (m_sync.isSyncFile(cloudPath)) {
        box(ovx::BoxIcon::Information, tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."),
            ovx::BoxButton::Ok);
        return QString();
    }
    if (box(ovx::BoxIcon::Information,
            tr("Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.\n"
               "Bearbeiten Sie immer die Datei in diesem Ordner und nie im Cloud-Ordner!\nStellen Sie sicher, dass "
               "das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.\n\n"
               "Vorgang fortsetzen?"),
            okCancel)
        != ovx::BoxButton::Ok)
        return QString();
    box(ovx::BoxIcon::Information,
        tr("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.\n"),
        ovx::BoxButton::Ok);
    QString folder;
    // Repeats the choice until a folder outside the cloud is given; an empty choice or Cancel ends
    // the import with nothing copied.
    for (;;) {
        folder = m_host.chooseFolder(title);
        if (folder.isEmpty())
            return QString();
        // Compared with the root that cloudRoot gives for the synchronisation folder, not with
        // that folder itself. A diary edited inside the cloud would have no separate local copy to
        // synchronise.
        const QString root = KAVCloudFolders::cloudRoot(m_host.cloudFolder(false));
        if (!isInsideFolder(QDir::fromNativeSeparators(folder), root))
            break;
        if (box(ovx::BoxIcon::Information,
                tr("Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.\nWenn Sie das Ostrand mit "
                   "anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem "
                   "beteiligten PC aus."),
                okCancel)
            != ovx::BoxButton::Ok)
            return QString();
    }
    const QString name = QFileInfo(cloudPath).fileName();
    QString target = QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name;
    bool replace = false;
    // Goes round again for a newly chosen folder, as the name may be taken there too. It ends when
    // the target is free or the user agrees to replace it; replace then tells the code below that
    // a backup is needed.
    while (!replace && QFileInfo::exists(target)) {
        const ovx::Message request =
            withButtons(message(ovx::BoxIcon::Warning, title, tr("%1 besteht bereits.\n").arg(native(target)),
                                FirstImportIcon),
                        {tr("Datei ersetzen"), tr("Anderen Ordner wählen"), tr("Abbrechen")},
                        {ovx::BoxRole::Accept, ovx::BoxRole::Accept, ovx::BoxRole::Reject});
        const int answer = port.ask(request).customButton;
        if (answer == 0) {
            replace = true;
        } else if (answer == 1) {
            folder = m_host.chooseFolder(title);
            if (folder.isEmpty())
                return QString();
            target = QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name;
        } else {
            return QString();
        }
    }
    // Built after the loop, when the target is final, and used as the beginning of the error
    // messages below.
    const QString copyFailed = tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n")
                                   .arg(name, native(QFileInfo(target).absolutePath()));
    if (replace) {
        // Tested before the backup, so a diary that is being edited is neither moved aside nor
        // overwritten.
        if (m_sync.isDiaryOpen(target)) {
            ovx::critical(port, tr("Fehler"), copyFailed + tr("Das Dokument ist momentan zur Bearbeitung geöffnet."));
            return QString();
        }
        // The replaced diary is kept as its newest backup first.
        QString backup;
        QString error;
        int number = 0;
        // A result other than Kept ends the import before the copy, so the old diary is not
        // overwritten without a backup.
        if (KAVAutoSync::keepAsBackup(target, &backup, &error, &number) != KAVBackupResult::Kept) {
            ovx::critical(port, tr("Dateifehler"), copyFailed + tr("Fehler %1\n%2").arg(number).arg(error));
            return QString();
        }
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    int number = 0;
    // Keeps the cloud file's time on the local copy, on which the entry written below relies.
    const bool copied = KAVAutoSync::copyKeepingTime(cloudPath, target, &port, &error, &number);
    QGuiApplication::restoreOverrideCursor();
    if (!copied) {
        ovx::critical(port, tr("Dateifehler"), copyFailed + tr("Fehler %1\n%2").arg(number).arg(error));
        return QString();
    }
    // The copy has the cloud file's time, so this one value fits both sides. With 10:00:00 on
    // both, the diary starts out unchanged, and a cloud copy written at 10:05:00 is recognised as
    // newer.
    m_sync.addSyncFile(target, OvxDocFiles::modifiedSeconds(cloudPath));
    // Copy and entry are complete at this point; the answer only decides whether the path is
    // handed back for opening.
    if (box(ovx::BoxIcon::Information,
            tr("Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.\nDie automatische "
               "Synchronisation wurde für das Dokument eingeschaltet.\nWenn die mobile Bearbeitung des Dokuments "
               "dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in "
               "Ihrer Cloud freizugeben.\n\nStellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden "
               "Geräten bearbeitet wird, da sonst ein Konflikt auftritt.\n\nDokument zur Bearbeitung öffnen?")
                .arg(name, native(QFileInfo(target).absolutePath())),
            ovx::BoxButtons(ovx::BoxButton::Yes) | ovx::BoxButton::No)
        != ovx::BoxButton::Yes)
        return QString();
    return target;
}
