// The save decision: the question, the target, the cloud check before saving, the save itself
// and the cloud steps after it.
#include "kavdocumentcontroller.h"

#include "windowport.h"
#include "kavautosync.h"
#include "kavcloudsync.h"
#include "kavdocumentlifecycle.h"
#include "ovxfolderpurpose.h"
#include "ovxdocumentchanges.h"
#include "ovxdocfiles.h"
#include "ovxdocumentlifecycle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {
// Connection name used by writeMasterDataFile alone; it is added and removed within one call, so
// the next call finds the name free.
const QString MasterDataConnection = QStringLiteral("MD_EXCHANGE_DB");
}

// Notes for one pass through saveDocument. saveDocument and checkCloudBeforeSave fill it before
// the diary is written, and runCloudSteps acts on it afterwards, when the old path and the state
// of the cloud copy could no longer be read from the document.
struct KAVDocumentController::SavePlan {
    QString oldPath;
    QString target;          // empty: the current file
    bool dialogShown = false;
    // Set when no cloud folder is available or the new target is not synchronised; it suppresses
    // every cloud step of this save, while the local save goes on.
    bool cloudSkipped = false;
    bool syncSwitchedOff = false;
    QString cloud;
    // Stays empty when the name dialog was shown, because the conflict check is then left out.
    QString cloudCopy;
    QString cloudBackup;     // the free name offered for the cloud copy in a conflict
    CloudChoice choice = NoConflict;
};

// The name to save the diary under: proposed from the diary's name in the folder of its file (a
// new diary's in the folder last used), with the extension appended when the name chosen has
// none, so that the open dialog shows the file and the lock file is named right.
QString KAVDocumentController::askDiarySaveName(const QString &oldPath)
{
    const QString proposal =
        OvxDocumentLifecycle::saveNameProposal(m_document->diaryName(), oldPath, QString(), QStringLiteral("qk2"));
    // An empty name is the sign for a cancelled dialog: saveDocument gives up on it, so it must
    // still be empty after the extension step.
    const QString chosen = m_host->askSaveFileName(tr("Datei speichern"), proposal, tr("Ostrand (*.qk2)"),
                                                   ovx::FolderPurpose::DiarySave);
    return OvxDocumentLifecycle::withExtension(chosen, QStringLiteral("qk2"));
}

// Answers Save, Discard or Cancel, never Keep. For a write-protected file Save means "under a new
// name": saveDocument remembers readOnly and opens the name dialog later.
KAVDocumentController::Answer KAVDocumentController::askSaveQuestion(bool readOnly, const QString &path)
{
    QWidget *parent = m_host->dialogParent();
    if (readOnly) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.window = parent;
        request.title = tr("Dokument geändert");
        request.text = tr("Das Dokument wurde geändert.\nDie Datei \n%1\nist jedoch schreibgeschützt.\n\nMöchten "
                          "Sie die Änderungen in einer neuen Datei speichern?")
                           .arg(QDir::toNativeSeparators(path));
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Speichern unter"), tr("Verwerfen"), tr("Abbrechen")};
        request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::No, ovx::BoxRole::Reject};
        // customButton is the position in customButtons, so the labels, the roles and these cases
        // must stay in the same order. Any other answer counts as Cancel and leaves the diary as
        // it is.
        switch (m_host->userPort().ask(request).customButton) {
        case 0:
            return Save;
        case 1:
            return Discard;
        default:
            return Cancel;
        }
    }
    switch (ovx::question(parent, tr("Dokument geändert"),
                          tr("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"),
                          ovx::BoxButton::Save | ovx::BoxButton::Discard | ovx::BoxButton::Cancel, ovx::BoxButton::None)) {
    case ovx::BoxButton::Save:
        return Save;
    case ovx::BoxButton::Discard:
        return Discard;
    default:
        return Cancel;
    }
}

KAVDocumentController::Answer KAVDocumentController::askKeepQuestion(bool reportWritten)
{
    // A new diary has no file to which a kept working copy could belong, and a sample document is
    // treated alike: both hand an empty path to the shared question.
    const bool recoverable = !m_document->isNew() && !m_document->isSampleDocument();
    ovx::WindowPort port(m_host->dialogParent());
    // After a failed save the shared question's own text; else the report that was not written.
    const QString failure =
        reportWritten ? QString() : tr("Die Änderungen des angezeigten Berichts konnten nicht gespeichert werden.");
    const QString note = reportWritten ? QString()
                                       : tr("Die Eingaben im angezeigten Bericht, die nicht geschrieben werden "
                                            "konnten, sind darin nicht enthalten.");
    switch (OvxDocumentLifecycle::askToKeepWork(port, tr("Dokument geändert"),
                                                recoverable ? m_document->filepath() : QString(), failure, note)) {
    case OvxDocumentLifecycle::KeepChoice::Keep:
        return Keep;
    case OvxDocumentLifecycle::KeepChoice::Discard:
        return Discard;
    case OvxDocumentLifecycle::KeepChoice::Cancel:
        break;
    }
    return Cancel;
}

ovx::SaveResult KAVDocumentController::saveBeforeClose()
{
    // Reset first, so that a Keep chosen for an earlier close that did not come about cannot
    // decide this one.
    m_keepWorkingCopy = false;
    if (!hasOpenDocument())
        return saveDocument(false, false);
    // Work that a failed save left in the working copy only is kept or discarded, not saved
    // again on the way out.
    const bool submitted = m_host->askForSubmit();
    // The ordinary way out: an implicit save, which asks only if the diary has changed. It submits
    // the report once more, which is why the result here is only used to choose the way.
    if (submitted && !m_document->saveFailed())
        return saveDocument(false, false);
    switch (askKeepQuestion(submitted)) {
    case Keep:
        // Nothing is saved or closed here. The flag tells the close that follows to leave the
        // working copy, and Saved merely lets that close go on.
        m_keepWorkingCopy = true;
        return ovx::SaveResult::Saved;
    case Discard:
        // Both marks go, so that the work just given up does not count as unsaved or as master
        // data to export.
        m_document->setMasterDataChanged(false);
        m_document->changes().clear();
        return ovx::SaveResult::Saved;
    case Save:
    case Cancel:
        break;
    }
    return ovx::SaveResult::Cancelled;
}

// Only asks. After a true answer saveDocument goes on with readOnly set, and that leads to the
// name dialog instead of writing to the protected file.
bool KAVDocumentController::askSaveReadOnly(const QString &path)
{
    ovx::Message request;
    request.icon = ovx::BoxIcon::Question;
    request.window = m_host->dialogParent();
    request.title = tr("Dokument speichern");
    request.text = tr("Das Dokument kann nicht gespeichert werden, da die Datei\n%1\nschreibgeschützt ist.\n\n"
                      "Möchten Sie die Änderungen in einer neuen Datei speichern?")
                       .arg(QDir::toNativeSeparators(path));
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Speichern unter"), tr("Abbrechen")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    return m_host->userPort().ask(request).customButton != 1;
}

// An explicit save always writes unless it fails or is cancelled; an implicit one (before closing)
// writes only after the user chose Save. The order is fixed: submit the report, settle question
// and target, check the cloud, write, then copy to the cloud. Up to the write each early return
// leaves the diary file untouched.
ovx::SaveResult KAVDocumentController::saveDocument(bool saveAs, bool explicitSave)
{
    if (!hasOpenDocument())
        return ovx::SaveResult::Saved;
    // A report that cannot be written fails the save; its edits stay in the form. Closing may
    // still discard them.
    const bool submitted = m_host->askForSubmit();
    if (!submitted && explicitSave)
        return ovx::SaveResult::Failed;

    SavePlan plan;
    plan.oldPath = m_document->filepath();
    // Save As and a new diary get their target from the dialog anyway, so write protection matters
    // only for saving in place.
    const bool readOnly = !saveAs && !plan.oldPath.isEmpty() && !m_isWritable(plan.oldPath);
    // The implicit save does not ask here, since askSaveQuestion words the write protection into
    // its own question; otherwise the user would be asked twice.
    if (readOnly && explicitSave && !askSaveReadOnly(plan.oldPath))
        return ovx::SaveResult::Cancelled;

    // Only an explicit save or a changed diary make anything to save.
    if (!explicitSave && submitted && !m_document->changes().isChanged()) {
        // Closed reports or a changed company order may still await export although the diary
        // itself has nothing to save.
        askMasterDataQuestion();
        return ovx::SaveResult::Saved;
    }
    // Has to come before the question, since Discard too ends in refreshAfterDecision, which
    // restores the stored view.
    m_host->storeReportView();
    if (!explicitSave) {
        switch (askSaveQuestion(readOnly, plan.oldPath)) {
        case Keep:
        case Cancel:
            return ovx::SaveResult::Cancelled;
        case Discard:
            // Cleared before askMasterDataQuestion, so that discarded master data is not offered
            // for export; closed reports and a changed company order still are.
            m_document->setMasterDataChanged(false);
            refreshAfterDecision(false);
            askMasterDataQuestion();
            return ovx::SaveResult::Saved;
        case Save:
            // The report shown is not in the working copy, so a save now would leave out its edits
            // without a word. Only Discard and Cancel work in this state.
            if (!submitted)
                return ovx::SaveResult::Failed;
            break;
        }
    }

    // Judged by the old path before saving, because after Save As the document reports the new
    // one.
    const bool oldSynchronised = !plan.oldPath.isEmpty() && m_sync->isSyncFile(plan.oldPath);
    if (saveAs || readOnly || m_document->isNew()) {
        plan.target = askDiarySaveName(plan.oldPath);
        if (plan.target.isEmpty())
            return ovx::SaveResult::Cancelled;
        plan.dialogShown = true;
        // If the new name is synchronised too, no warning comes and the cloud steps run for the
        // new name.
        if (oldSynchronised && !m_sync->isSyncFile(plan.target)) {
            ovx::warning(m_host->dialogParent(), tr("Automatische Synchronisation"),
                         tr("Sie speichern eine Datei, für die die automatische Synchronisation eingeschaltet ist "
                            "unter einem anderen Namen / Ordner.\nFür diese neue Datei ist automatische "
                            "Synchronisation ausgeschaltet."));
            plan.cloudSkipped = true;
            // Only noted here; refreshAfterDecision switches the cloud commands once the save has
            // succeeded, so a failed save leaves them as they were.
            plan.syncSwitchedOff = true;
        }
    }
    if (oldSynchronised && !plan.cloudSkipped && !plan.dialogShown)
        checkCloudBeforeSave(plan);

    // A failure has been told by the document, with what became of the file and the work; the
    // diary open again shows the report it showed.
    const ovx::SaveResult result = m_document->save(plan.target);
    if (result != ovx::SaveResult::Saved) {
        // A failed save may also have left no diary open, and then there is no view to restore.
        if (result == ovx::SaveResult::Failed && hasOpenDocument())
            m_host->restoreReportView();
        return result;
    }
    // The exchange files whose reports the diary now holds are no longer needed; a failed
    // deletion is told on its own, not over the window.
    ovx::WithoutWindow port(m_host->userPort());
    m_sync->diarySaved(port);
    // A save under a new name renames the window.
    m_host->documentStateChanged();
    m_sync->syncCompleterTexts();
    // False comes only from keepCloudCopy, when the diary could not be opened again. A failed copy
    // into the cloud is told to the user and still counts as saved.
    if (oldSynchronised && !plan.cloudSkipped && !runCloudSteps(plan))
        return ovx::SaveResult::Failed;
    if (hasOpenDocument())
        m_host->addRecentFile(m_document->filepath());
    // Runs before the export question; it clears the change record but not the master-data marks
    // that the question reads.
    refreshAfterDecision(plan.syncSwitchedOff);
    askMasterDataQuestion();
    return ovx::SaveResult::Saved;
}

// Only looks and asks; no file is replaced here. The choice is carried out by runCloudSteps after
// the save succeeded, so a failed save leaves the cloud copy alone.
void KAVDocumentController::checkCloudBeforeSave(SavePlan &plan)
{
    if (m_document->isStructureExtended())
        ovx::warning(m_host->dialogParent(), tr("Automatische Synchronisation"),
                     tr("Sie speichern ein Dokument, dessen Struktur erweitert wurde.\nFür dieses Dokument ist die "
                        "Synchronisation mit einem mobilen Endgerät eingeschaltet.\nUm eine fehlerfreie "
                        "Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version "
                        "der Ostrand-App installieren!\n"));
    plan.cloud = m_sync->cloudFolder(false);
    if (plan.cloud.isEmpty()) {
        plan.cloudSkipped = true;
        return;
    }
    const QFileInfo local(plan.oldPath);
    plan.cloudCopy = QDir::toNativeSeparators(plan.cloud + QLatin1Char('/') + local.fileName());
    const QFileInfo cloudCopy(plan.cloudCopy);
    if (!cloudCopy.exists())
        return;
    const QDateTime lastSync = m_sync->lastSyncTime(plan.oldPath);
    // Any difference counts, not only a newer file. With a last synchronisation at 10:00:00, a
    // cloud copy of 10:00:00 is no conflict, while one of 10:05:12 or of 09:58:00 is. Without a
    // known time nothing can be compared and no question is asked.
    if (!lastSync.isValid() || lastSync == OvxDocFiles::modifiedSeconds(plan.cloudCopy))
        return;

    plan.cloudBackup = m_sync->cloudBackupName(local.absolutePath(), local.fileName());
    ovx::Message request;
    request.icon = ovx::BoxIcon::Warning;
    request.window = m_host->dialogParent();
    request.title = tr("Automatische Synchronisation");
    // arg belongs to the second text only, which holds both placeholders. Passing both paths in
    // one call keeps a "%1" inside a path from being replaced in turn.
    request.text =
        tr("Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen Datei geändert.\n") +
        tr("Dadurch ist ein Konflikt entstanden.Sie haben folgende Möglichkeiten, den Konflikt zu beheben:\n\n1. Das "
           "von Ihnen geänderte Dokument wird zur aktuellen Dokument-Version.\n  Die Cloud-Version wird dann unter \n"
           "  %1\n  gesichert.\n\n2. Die Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.\n  Ihre "
           "Änderungen werden dann unter \n  %2\n  gesichert.\n")
            .arg(plan.cloudBackup, QDir::toNativeSeparators(plan.oldPath + QStringLiteral(".bak")));
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Aktuelle Änderungen behalten"), tr("Cloud-Version behalten")};
    request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::No};
    switch (m_host->userPort().ask(request).customButton) {
    case 0:
        plan.choice = KeepLocal;
        break;
    case 1:
        plan.choice = KeepCloud;
        break;
    default:
        plan.choice = NoConflict;
        break;
    }
}

// Returns false only when no diary is open afterwards; other failures are told and leave the local
// save valid.
bool KAVDocumentController::runCloudSteps(SavePlan &plan)
{
    const QString local = m_document->filepath();
    if (plan.cloud.isEmpty()) {
        // Saved under another name that is synchronised as well: the copy goes by the new name.
        plan.cloud = m_sync->cloudFolder(false);
        if (plan.cloud.isEmpty())
            return true;
    }
    // Keeping the cloud version skips the upload and the master-data file, as both would carry the
    // local state into the cloud.
    if (plan.choice == KeepCloud)
        return keepCloudCopy(local, plan.cloudCopy);
    // The cloud copy is replaced only once it is kept as a backup: its changes are then still
    // somewhere.
    if (plan.choice == KeepLocal) {
        ovx::WindowPort port(m_host->dialogParent());
        // Without the backup the upload is left out, so the cloud copy keeps its changes.
        if (!KAVAutoSync::keepCloudBackup(plan.cloudCopy, plan.cloudBackup, port))
            return true;
    }
    const QString name = QFileInfo(local).fileName();
    if (m_sync->copyLocalFileToCloud(local, QDir::toNativeSeparators(plan.cloud + QLatin1Char('/') + name))
        != KAVCopyUpResult::Copied)
        ovx::critical(m_host->dialogParent(), tr("Fehler Cloud Synchronisation"),
                      tr("Die automatische Synchronisation ist fehlgeschlagen.\nDas Dokument %1 konnte nicht in den "
                         "Cloud Ordner\n%2\nkopiert werden.")
                          .arg(name, QDir::toNativeSeparators(plan.cloud)));
    if (m_document->masterDataChanged() || m_document->companyOrderChanged() || m_document->reportsClosed())
        writeMasterDataFile();
    return true;
}

// Closes the diary, puts the cloud copy in place of its file and opens it again. The local changes
// were saved just before, so they are in the file being replaced.
bool KAVDocumentController::keepCloudCopy(const QString &local, const QString &cloudCopy)
{
    const QFileInfo info(local);
    if (!m_document->close()) {
        ovx::critical(m_host->dialogParent(), tr("Fehler Cloud Synchronisation"),
                      tr("Fehler beim Schließen des Dokuments.\nDie Cloud-Datei %1 konnte nicht in den Ordner\n%2\n"
                         "kopiert werden.")
                          .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())));
        return true;
    }
    // Called here for the closed diary and again after opening, so the window does not show a
    // diary as open while its file is exchanged.
    m_host->documentStateChanged();
    QString backup;
    if (m_sync->copyCloudFileToLocal(cloudCopy, local, &backup) != KAVCopyDownResult::Copied)
        ovx::critical(m_host->dialogParent(), tr("Fehler Cloud Synchronisation"),
                      tr("Die automatische Synchronisation ist fehlgeschlagen.\nDie Cloud-Datei %1 konnte nicht in "
                         "den Ordner\n%2\nkopiert werden.")
                          .arg(info.fileName(), QDir::toNativeSeparators(local)));
    else if (!backup.isEmpty())
        // Told only now that the backup exists, under the name it really got.
        ovx::information(m_host->dialogParent(), tr("Datei Backup"),
                         tr("Von der Datei\n%1\n wurde eine Sicherungskopie erstellt unter\n%2.")
                             .arg(info.fileName(), QFileInfo(backup).fileName()));
    bool errorToReport = true;
    // Also tried after a failed copy, so that the user gets the diary back if its file is still
    // usable.
    const bool opened = m_document->open(local, &errorToReport);
    m_host->documentStateChanged();
    if (!opened) {
        ovx::critical(m_host->dialogParent(), tr("Dateifehler"),
                      tr("Fehler beim Öffnen des Dokuments\n%1\n.\n").arg(QDir::toNativeSeparators(local)));
        return false;
    }
    return true;
}

bool KAVDocumentController::writeMasterDataFile()
{
    // Without a cloud folder the user has been told by cloudFolder; the save itself stands.
    const QString cloud = m_sync->cloudFolder(false);
    if (cloud.isEmpty())
        return false;
    // completeBaseName cuts only the last extension: "Nord.2.qk2" gives "Nord.2.qkm", and the
    // backup is "Nord.2.qkm.bck".
    const QString file = QDir::toNativeSeparators(cloud + QLatin1Char('/') +
                                                  QFileInfo(m_document->filepath()).completeBaseName() +
                                                  QStringLiteral(".qkm"));
    const QString backup = file + QStringLiteral(".bck");
    bool movedAside = false;
    if (QFile::exists(file)) {
        // QFile::rename does not overwrite, so a leftover backup would make moving the file aside
        // fail.
        QFile::remove(backup);
        movedAside = QFile::rename(file, backup);
        if (!movedAside) {
            ovx::critical(m_host->dialogParent(), tr("Dateifehler"),
                          tr("Die Datei\n%1\nkonnte nicht ersetzt werden.").arg(file));
            return false;
        }
    }
    bool built = false;
    {
        // The handle lives in a block of its own, because removeDatabase expects that no
        // QSqlDatabase object still uses the connection.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), MasterDataConnection);
        database.setDatabaseName(file);
        built = m_sync->buildMasterDataFile(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(MasterDataConnection);
    if (built) {
        // Cleared only on success; after a failure the mark stays, and the next synchronised save
        // builds the file again.
        m_document->setMasterDataChanged(false);
    } else {
        // The incomplete file must go first, or the rename could not bring the previous one back.
        QFile::remove(file);
        if (movedAside)
            QFile::rename(backup, file);
    }
    QFile::remove(backup);
    return built;
}

void KAVDocumentController::refreshAfterDecision(bool syncSwitchedOff)
{
    if (hasOpenDocument()) {
        m_document->refreshReportNumbers();
        m_host->restoreReportView();
        m_document->refreshReportNumbers();
    }
    // Comes after the reloads and the restored view, so nothing they may record as a change
    // survives. For a discard this is what drops the question; the contents are not reverted here.
    if (m_document)
        m_document->changes().clear();
    if (syncSwitchedOff)
        m_host->setCloudSyncState(false);
}

void KAVDocumentController::askMasterDataQuestion()
{
    if (!hasOpenDocument())
        return;
    const QString path = m_document->filepath();
    if (path.isEmpty() || !m_sync->isManualSyncFile(path))
        return;
    const bool masterData = m_document->masterDataChanged();
    // One question at most, with changed master data first, then closed reports, then company
    // order. Closed reports and a new order without master data give (false, true); with master
    // data as well it is (false, false).
    if (m_document->reportsClosed() && !masterData)
        m_host->askMasterDataExport(false, true);
    else if (m_document->companyOrderChanged() && !masterData)
        m_host->askMasterDataExport(true, false);
    else if (masterData)
        m_host->askMasterDataExport(false, false);
}
