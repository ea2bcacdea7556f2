/*
 * Runs the diary's lifecycle for the main window: new, open, save, close and the synchronisation
 * offered at the end. Replacing a diary follows a fixed order: the save question, then closing the
 * old diary, then creating or opening the next one, so that a refusal at the question loses
 * nothing. For a synchronised diary, the file is synchronised before it is opened, and the pending
 * exchange files are imported once it is open and then saved. The host supplies dialogs and window
 * updates, and has to be told through documentStateChanged whenever the open diary changes.
 */
#include "kavdocumentcontroller.h"

#include "ovxstorednumber.h"
#include "kavconstants.h"
#include "windowport.h"
#include "windowtitle.h"
#include "kavcloudfolders.h"
#include "kavcloudsync.h"
#include "kavdocumentlifecycle.h"
#include "ovxdocumentchanges.h"
#include "ovxfolderpurpose.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

KAVDocumentControllerHost::~KAVDocumentControllerHost() = default;

KAVDocumentController::KAVDocumentController(KAVDocumentControllerHost *host, KAVCloudSync *sync)
    : m_host(host)
    , m_sync(sync)
    // A file that is gone (it or its folder renamed, moved or deleted) is not write-protected:
    // the document's save then says what is gone.
    , m_isWritable([](const QString &path) {
        const QFileInfo file(path);
        return !file.exists() || file.isWritable();
    })
{
}

bool KAVDocumentController::hasOpenDocument() const
{
    return m_document && m_document->isValid();
}

bool KAVDocumentController::newDocument(bool hideSyncButton)
{
    if (!m_document)
        return false;
    // A cancelled and a failed save both end here, with the old diary still open.
    if (saveBeforeClose() != ovx::SaveResult::Saved)
        return false;
    // Closes without asking, because the save question has just been answered.
    if (hasOpenDocument() && !closeDocument(false))
        return false;
    if (!m_document->create(hideSyncButton)) {
        // The old diary is already closed at this point, so the window has to be updated although
        // no new one exists.
        m_host->documentStateChanged();
        ovx::critical(m_host->dialogParent(), tr("Fehler"),
                      tr("Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!"));
        return false;
    }
    m_host->setCloudSyncState(false);
    m_sync->syncCompleterTexts();
    m_host->documentStateChanged();
    return true;
}

ovx::OpenResult KAVDocumentController::openDocument(const QString &requested, bool fromFileList, bool skipSaveQuestion)
{
    if (!m_document)
        return ovx::OpenResult::Failed;
    if (!skipSaveQuestion) {
        const ovx::SaveResult answer = saveBeforeClose();
        // Cancelled is kept apart from Failed because openFromFileList may start a new diary after
        // a failure, but not after the user's cancel.
        if (answer != ovx::SaveResult::Saved)
            return answer == ovx::SaveResult::Cancelled ? ovx::OpenResult::Cancelled : ovx::OpenResult::Failed;
    }
    QString path = requested;
    // Only a null path brings up the file dialog. A path that is empty but not null counts as no
    // choice and ends below, as does a dismissed dialog.
    if (path.isNull())
        path = m_host->askOpenFileName(tr("Dokument öffnen"), tr("Ostrand (*.qk2)"), ovx::FolderPurpose::DiaryOpen);
    if (path.isEmpty()) {
        // No close follows on this path, so the flag that closeDocument would have used up is
        // cleared here. Left set, it would make a later, unrelated close keep its working copy.
        m_keepWorkingCopy = false;
        return ovx::OpenResult::Failed;
    }

    const QString quietCloud = m_sync->cloudFolder(true);
    // The folder must exist for the check to apply, so a configured cloud folder that is gone does
    // not block opening.
    if (!quietCloud.isEmpty() && QFileInfo(quietCloud).isDir() && KAVCloudFolders::isInsideFolder(path, quietCloud)) {
        ovx::critical(m_host->dialogParent(), tr("Datei öffnen"),
                      tr("Sie können kein Ostrand aus Ihrem Cloud-Ordner öffnen.\nUm die automatische "
                         "Synchronisation für die Datei %1 einzuschalten, klicken Sie:\n"
                         "Synchronisation->Automatisch->Erst-Import eines Ostrands von anderem Gerät per Cloud")
                          .arg(QDir::toNativeSeparators(path)));
        return ovx::OpenResult::Failed;
    }
    // Comes after the path has been chosen and accepted, so the failures above leave the old diary
    // open. The failures below leave none open, which is what openFromFileList tests.
    if (hasOpenDocument() && !closeDocument(false))
        return ovx::OpenResult::Failed;

    const bool synchronised = m_sync->isSyncFile(path);
    m_host->setCloudSyncState(synchronised);
    QString cloud;
    QStringList pending;
    if (synchronised) {
        cloud = m_sync->cloudFolder(false);
        if (cloud.isEmpty())
            return ovx::OpenResult::Failed;
        // Runs while no diary is open and before the document reads the file, so that the open
        // below sees the result of the synchronisation. Some results end the synchronisation of
        // this file, which then leaves the list.
        if (endsSynchronisation(m_sync->syncOneFile(path, cloud)))
            m_sync->removeSyncFile(path);
        // Collected now, but imported in finishOpen, when the diary is open to receive the
        // reports.
        pending = m_sync->pendingExchangeFiles(path, cloud);
    }

    bool errorToReport = true;
    const bool opened = m_document->open(path, &errorToReport);
    // Called before the result is looked at: after a failure, too, the window has to match the
    // document's state.
    m_host->documentStateChanged();
    if (!opened) {
        if (errorToReport)
            ovx::critical(m_host->dialogParent(), tr("Fehler"),
                          tr("Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"));
        return ovx::OpenResult::Failed;
    }
    return finishOpen(fromFileList, cloud, pending);
}

ovx::OpenResult KAVDocumentController::finishOpen(bool fromFileList, const QString &cloud, const QStringList &pending)
{
    m_sync->syncCompleterTexts();
    bool masterDataIn = false;
    if (!pending.isEmpty())
        importPendingExchangeFiles(cloud, pending, &masterDataIn);
    // A diary picked from the file list is not added to it again.
    if (!fromFileList)
        m_host->addRecentFile(m_document->filepath());
    showFileSizeNotice();
    if (!pending.isEmpty()) {
        // The mark has to be set before the save, which writes the imported reports and master
        // data into the diary file.
        if (masterDataIn)
            m_document->setMasterDataChanged(true);
        saveDocument(false, true);
    }
    return ovx::OpenResult::Opened;
}

void KAVDocumentController::importPendingExchangeFiles(const QString &cloud, const QStringList &files,
                                                       bool *masterDataIn)
{
    *masterDataIn = m_sync->importAllExchangeFiles(cloud, files);
    m_host->documentStateChanged();
    m_host->showFirstReport();
}

void KAVDocumentController::showFileSizeNotice()
{
    if (m_document->noFileSizeWarning() || m_document->isExportedCopy())
        return;
    const qint64 limit = ovx::storedNumber(KavKeys::FileSize, KavConst::FileSizeRange, KavConst::DefaultFileSize);
    const qint64 size = megabytes(QFileInfo(m_document->filepath()).size());
    // The limit itself is still allowed: with a limit of 50, a diary of 50 MB opens silently and
    // one of 51 MB brings the notice.
    if (size <= limit)
        return;
    const KAVFileSizeAnswer answer = m_host->showFileSizeNotice(
        tr("Diese Datei hat eine Größe von %1 MB.\nSie können eine Folgedatei anlegen, indem Sie die "
           "Stammdaten exportieren.")
            .arg(size));
    // The two answers are independent: the user can silence the notice and still export. The mark
    // belongs to the diary, so it is saved at once, before the export starts.
    if (answer.dontShowAgain) {
        m_document->setNoFileSizeWarning();
        saveDocument(false, true);
    }
    if (answer.ok)
        m_host->exportMasterData();
}

bool KAVDocumentController::closeDocument(bool askFirst)
{
    // With nothing open the close counts as done, so callers can go on.
    if (!hasOpenDocument())
        return true;
    if (askFirst && saveBeforeClose() != ovx::SaveResult::Saved)
        return false;
    // The flag applies to a single close. It is copied and cleared before the attempt, so a close
    // that fails does not pass it on to the next one.
    const bool keep = m_keepWorkingCopy;
    m_keepWorkingCopy = false;
    if (keep ? !m_document->closeKeepingWorkingCopy() : !m_document->close()) {
        ovx::critical(m_host->dialogParent(), tr("Fehler"),
                      tr("Beim Schließen des Dokuments ist ein Fehler aufgetreten!"));
        return false;
    }
    // Exchange files whose reports were not saved are imported again another time.
    m_sync->diaryClosed();
    m_host->documentStateChanged();
    return true;
}

// Closes the diary without a save question, keeping its working copy where possible. Input still
// pending in the window is submitted first, so that it is part of what is kept.
void KAVDocumentController::leaveUnsavedWorkForRecovery()
{
    if (!hasOpenDocument())
        return;
    const bool submitted = m_host->askForSubmit();
    // Nothing needs recovering when the input was taken over, no change is open and the last save
    // did not fail; the diary then stays open. If any of the three does not hold, the working copy
    // is kept.
    if (submitted && !m_document->changes().isChanged() && !m_document->saveFailed())
        return;
    // A new diary has no file to recover into: its work ends as on a discard.
    if (!m_document->closeKeepingWorkingCopy())
        m_document->close();
    m_sync->diaryClosed();
    m_host->documentStateChanged();
}

void KAVDocumentController::fileNew()
{
    newDocument(true);
}

void KAVDocumentController::fileOpen()
{
    // The null path makes openDocument ask for the file.
    openFromFileList(QString(), false);
}

void KAVDocumentController::openFromFileList(const QString &path, bool fromFileList)
{
    // A failure that kept the old diary open leaves it open; one that closed it starts a new one.
    if (openDocument(path, fromFileList, false) == ovx::OpenResult::Failed && !hasOpenDocument())
        newDocument(true);
}

void KAVDocumentController::fileSave()
{
    if (hasOpenDocument()) {
        const QString path = m_document->filepath();
        if (!path.isEmpty() && m_sync->isSyncFile(path)) {
            const QString cloud = m_sync->cloudFolder(false);
            if (!cloud.isEmpty()) {
                const QStringList pending = m_sync->pendingExchangeFiles(path, cloud);
                bool masterDataIn = false;
                // Imported before the save, so that the reports from the other devices go into the
                // same save as the user's own changes. Without a cloud folder this step is left
                // out and the diary is saved all the same.
                if (!pending.isEmpty())
                    importPendingExchangeFiles(cloud, pending, &masterDataIn);
                if (masterDataIn)
                    m_document->setMasterDataChanged(true);
            }
        }
    }
    saveDocument(false, true);
}

void KAVDocumentController::fileSaveAs()
{
    // The sample diary is refused before any file dialog can appear.
    if (hasOpenDocument() && m_document->isSampleDocument()) {
        ovx::warning(m_host->dialogParent(), tr("Speichern"), tr("Das Musterprojekt kann nicht gespeichert werden."));
        return;
    }
    saveDocument(true, true);
}

void KAVDocumentController::finishWindowClose()
{
    m_sync->syncCompleterTexts();
    const QStringList files = m_sync->filesNeedingSync();
    // With no newer versions waiting, the window closes without a question.
    if (files.isEmpty())
        return;
    QString text = tr("Für folgende Dateien liegen neue Versionen vor:\n\n");
    for (const QString &file : files)
        text += file + QLatin1Char('\n');
    text += tr("\nAutomatische Synchronisation jetzt starten?\n");
    ovx::Message request;
    request.icon = ovx::BoxIcon::Question;
    request.window = m_host->dialogParent();
    request.title = tr("Automatische Synchronisation");
    request.text = text;
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Automatische Synchronisation starten"), tr("Abbrechen")};
    // The roles belong to the custom buttons by position, and the standard buttons are switched
    // off, so these two are the whole choice.
    request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::No};
    // customButton is the index into customButtons: 0 is the start button, and any other answer
    // leaves the files as they are.
    if (m_host->userPort().ask(request).customButton == 0)
        m_sync->syncAllFiles();
}

QString KAVDocumentController::windowTitle(const KAVDocumentLifecycle *document)
{
    if (!document || !document->isValid())
        return tr("Ostrand");
    if (document->filepath().isEmpty())
        return tr("Neues Dokument - Ostrand");
    // dirName gives the last part of the path, so "C:/Bau/Haus.qk2" leads to "Haus.qk2 - Ostrand"
    // as the text handed to windowTitleText.
    return ovx::windowTitleText(tr("%0 - Ostrand").arg(QDir(document->filepath()).dirName()));
}

