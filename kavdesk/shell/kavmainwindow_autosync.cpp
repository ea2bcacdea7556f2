// Switching the automatic synchronisation of the open diary on and off, the list of the
// synchronised diaries, and the first import of a diary or an exchange file from the cloud.
#include "kavmainwindow.h"

#include "asker.h"
#include "dialogrunner.h"
#include "kavautosync.h"
#include "kavcloudfolders.h"
#include "kavdocumentlifecycle.h"
#include "ovxfiledialogs.h"
#include "kavreporteditorport.h"
#include "kavsynclistdialog.h"
#include "kavwindowsynchost.h"
#include "ovxdocfiles.h"
#include "ovxstate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const char *const AutoSyncIcon = ":/KAVMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";
const char *const FirstImportIcon = ":/KAVMainWindow/Resources/3 Synch/05-synchronisieren-erstimport.ico";

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString timeText(const QFileInfo &info)
{
    return OvxDocFiles::modifiedSeconds(info.filePath()).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

} // namespace

KAVAutoSyncHost *KAVMainWindow::syncHost() const
{
    return m_syncHost.get();
}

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
    setCloudSyncState(true);
    if (m_lifecycle->isStructureExtended())
        ovx::warning(this, tr("Automatische Synchronisation"),
                     tr("Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, "
                        "dessen Struktur erweitert wurde.\nUm eine fehlerfreie Synchronisation zu gewährleisten, "
                        "müssen Sie auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!\n"));
}

void KAVMainWindow::on_actionStopCloudSync_triggered()
{
    if (stopCloudSync(true))
        setCloudSyncState(false);
}

void KAVMainWindow::on_actionShowCloudSyncFiles_triggered()
{
    showSyncList();
}

bool KAVMainWindow::saveInCurrentFormat(const QString &title, const QString &text)
{
    if (!m_lifecycle->isEarlierVersion())
        return true;
    if (ovx::warning(this, title, text, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    // Cleared first, else the save would ask its own format question.
    m_lifecycle->setEarlierVersion(false);
    const ovx::SaveResult saved = m_lifecycle->save(QString());
    documentStateChanged();
    if (saved == ovx::SaveResult::Failed)
        ovx::critical(this, tr("Fehler"), tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
    if (saved != ovx::SaveResult::Saved) {
        m_lifecycle->setEarlierVersion(true);
        return false;
    }
    return true;
}

bool KAVMainWindow::startCloudSync(bool quiet)
{
    auto *sync = dynamic_cast<KAVAutoSync *>(m_sync.get());
    if (!sync || !m_lifecycle || !m_lifecycle->isValid())
        return false;
    const QString title = tr("Automatische Synchronisation");
    if (m_lifecycle->isSampleDocument()) {
        ovx::warning(this, title, tr("Die automatische Synchronisation ist für das Musterprojekt nicht möglich."));
        return false;
    }
    QString path = m_lifecycle->filepath();
    if (!m_lifecycle->isNew() && !QFileInfo(path).isWritable()) {
        ovx::warning(this, title,
                     tr("Die automatische Synchronisation kann für dieses Dokument nicht eingeschaltet werden,\nda "
                        "die Datei %1 schreibgeschützt ist.")
                         .arg(native(path)));
        return false;
    }
    if (!quiet) {
        ovx::AskRequest request;
        request.icon = QMessageBox::Information;
        request.parent = this;
        request.title = title;
        request.windowIcon = QString::fromLatin1(AutoSyncIcon);
        request.text = tr("Mit der Synchronisation über eine Cloud tauschen Sie das Ostrand über Ihren Cloud-Ordner "
                          "mit anderen Geräten aus.\nAuf Seiten des Computers erfolgt die Synchronisation automatisch. "
                          "Am Smartphone oder Tablet muss die Synchronisation mit der App stets manuell angestoßen "
                          "werden (Seitenmenü - Synchronisation).\nStellen Sie bitte sicher, dass das Dokument nie "
                          "gleichzeitig auf beiden Geräten verändert wird, da sonst Konflikte auftreten.\n\nVorgang "
                          "fortsetzen?");
        request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        request.escapeButton = QMessageBox::Cancel;
        if (ovx::Asker::instance()->ask(request).button != QMessageBox::Ok)
            return false;
    }
    if (!quiet && !saveInCurrentFormat(title, tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm "
                                                 "das Dokument synchronisieren zu können, muss es jetzt im aktuellen "
                                                 "Dateiformat gespeichert werden.\nSie können das Dokument dann nicht "
                                                 "mehr mit füheren Programmversionen bearbeiten.\n\nVorgang fortsetzen?")))
        return false;
    if (m_lifecycle->isNew()) {
        ovx::AskRequest request;
        request.icon = QMessageBox::Question;
        request.parent = this;
        request.title = tr("neues Dokument");
        request.text = tr("Das Dokument wurde noch nicht gespeichert.\nSie müssen das Dokument speichern, um es "
                          "zur Synchronisation freizugeben.");
        request.buttons = QMessageBox::Save | QMessageBox::Cancel;
        if (ovx::Asker::instance()->ask(request).button != QMessageBox::Save)
            return false;
        const QString chosen = askSaveFileName(tr("Datei speichern"), path, tr("Ostrand (*.qk2)"),
                                               ovx::FolderPurpose::DiarySave);
        if (chosen.isEmpty())
            return false;
        const ovx::SaveResult saved = m_lifecycle->save(chosen);
        documentStateChanged();
        if (saved == ovx::SaveResult::Failed)
            ovx::critical(this, tr("Fehler"), tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
        if (saved != ovx::SaveResult::Saved)
            return false;
        path = m_lifecycle->filepath();
        addRecentFile(path);
    }
    if (path.isEmpty()) {
        ovx::critical(this, tr("Fehler"), tr("Die Dokument-Datei wurde nicht gefunden!"));
        return false;
    }
    if (sync->isSyncFile(path)) {
        ovx::information(this, title, tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
        if (m_reportEditor)
            m_reportEditor->setSynchButtonVisible(true);
        return true;
    }
    const QString cloud = cloudFolder(false);
    if (cloud.isEmpty())
        return false;
    const QFileInfo local(path);
    const QString cloudPath = cloud + QLatin1Char('/') + local.fileName();
    bool reopened = false;
    if (QFileInfo::exists(cloudPath) && !settleExistingCloudCopy(path, cloud, quiet, &reopened))
        return false;

    if (!reopened && userInputModified()) {
        ovx::AskRequest request;
        request.icon = QMessageBox::Question;
        request.parent = this;
        request.title = tr("Dokument geändert");
        request.text = tr("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?");
        request.buttons = QMessageBox::Save | QMessageBox::Cancel;
        // Cancel stops the switching on: the changes stay unsaved and marked as such.
        if (ovx::Asker::instance()->ask(request).button != QMessageBox::Save)
            return false;
        {
            const bool large = KAVAutoSync::isLarge(local.size());
            if (large) {
                ovx::AskRequest notice;
                notice.parent = this;
                notice.title = title;
                notice.text = tr("Das Dokument wird gespeichert.");
                notice.buttons = QMessageBox::NoButton;
                ovx::Asker::instance()->showNotice(notice);
                QCoreApplication::processEvents();
            }
            const ovx::SaveResult saved = askForSubmit() ? m_lifecycle->save(QString()) : ovx::SaveResult::Cancelled;
            if (large) {
                ovx::Asker::instance()->closeNotice();
                QCoreApplication::processEvents();
            }
            if (saved != ovx::SaveResult::Saved) {
                if (saved == ovx::SaveResult::Failed)
                    ovx::critical(this, title,
                                  tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
                                     "Synchronisation konnte für das Dokument\n%1\nnicht eingeschaltet werden.\n")
                                      .arg(native(path)));
                // The changes are still unsaved: the flag stays.
                return false;
            }
            addRecentFile(path);
        }
        setUserInputModified(false);
    }
    if (!reopened) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString error;
        int number = 0;
        const bool copied = KAVAutoSync::copyKeepingTime(path, cloudPath, &m_syncHost->userPort(), &error, &number);
        QApplication::restoreOverrideCursor();
        if (!copied) {
            ovx::critical(this, tr("Dateifehler"),
                          tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n")
                                  .arg(local.fileName(), native(cloud))
                              + tr("Fehler %1\n%2").arg(number).arg(error));
            return false;
        }
    }
    sync->addSyncFile(path, OvxDocFiles::modifiedSeconds(path));
    if (!quiet) {
        const qint64 megabytes = QFileInfo(path).size() / 1000000;
        ovx::information(this, title,
                         megabytes > 200
                             ? tr("Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\nDieser "
                                  "Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)\nAnschließend steht das "
                                  "Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n")
                                   .arg(megabytes)
                             : tr("Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\n"
                                  "Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n"));
    }
    const QString masterData = cloud + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".qkm");
    if (QFileInfo::exists(masterData)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool removed = QFile::remove(masterData);
        QApplication::restoreOverrideCursor();
        if (!removed)
            ovx::critical(this, tr("Cloud Fehler"),
                          tr("Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei manuell löschen.")
                              .arg(native(masterData)));
    }
    importPendingAndSave(cloud);
    if (m_reportEditor)
        m_reportEditor->setSynchButtonVisible(true);
    return true;
}

bool KAVMainWindow::settleExistingCloudCopy(const QString &path, const QString &cloud, bool quiet, bool *reopened)
{
    auto *sync = static_cast<KAVAutoSync *>(m_sync.get());
    const QFileInfo local(path);
    const QFileInfo cloudCopy(cloud + QLatin1Char('/') + local.fileName());
    const QString other = sync->syncFileContaining(local.fileName());
    if (!other.isEmpty()) {
        ovx::critical(this, tr("Automatische Synchronisation"),
                      tr("Die automatische Synchronisation kann für das Dokument\n%1\nnicht eingeschaltet werden, da "
                         "sie bereits für ein anderes Dokument mit demselben Namen\n(%2)\neingeschaltet ist.\n"
                         "Schalten Sie die bestehende Synchronisation aus und versuchen Sie es erneut.")
                          .arg(native(path), native(other)));
        return false;
    }
    const QString cloudBackup = sync->cloudBackupName(local.absolutePath(), local.fileName());
    const QString localBackup = native(path + QStringLiteral(".bak"));
    ovx::AskRequest request;
    request.icon = QMessageBox::Critical;
    request.parent = this;
    request.title = tr("Cloud Fehler");
    request.windowIcon = QString::fromLatin1(AutoSyncIcon);
    request.text = tr("Es existiert bereits ein Dokument %1 im Cloud Ordner.\nSie haben folgende Möglichkeiten:\n\n1. "
                      "Das lokale Dokument (im Ordner %2) wird zur aktuellen Dokument-Version.\n  Letzte Änderung: %3\n"
                      "  Dateigröße: %4 KB\n  Die Cloud-Version wird dann unter \n  %5\n  gesichert.\n\n2. Die "
                      "Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.\n  Letzte Änderung: %6\n  "
                      "Dateigröße: %7 KB\n  Ihre Änderungen werden dann unter \n  %8\n  gesichert.\n")
                       .arg(local.fileName(), native(local.absolutePath()), timeText(local))
                       .arg(local.size() / 1024)
                       .arg(cloudBackup, timeText(cloudCopy))
                       .arg(cloudCopy.size() / 1024)
                       .arg(localBackup);
    request.buttons = QMessageBox::NoButton;
    request.customButtons = QStringList{tr("Lokales Dokument behalten"), tr("Cloud-Version behalten"), tr("Abbrechen")};
    request.customRoles = {QMessageBox::YesRole, QMessageBox::NoRole, QMessageBox::RejectRole};
    const int answer = ovx::Asker::instance()->ask(request).customButton;
    // The local document wins only once the cloud version is kept beside it.
    if (answer == 0)
        return KAVAutoSync::keepCloudBackup(cloudCopy.filePath(), cloudBackup, m_syncHost->userPort());
    if (answer != 1)
        return false;
    if (!closeDocument(false)) {
        ovx::critical(this, tr("Fehler Automatische Synchronisation"),
                      tr("Fehler beim Schließen des Dokuments.\nDie Cloud-Datei %1 konnte nicht in den Ordner\n%2\n"
                         "kopiert werden.")
                          .arg(local.fileName(), native(local.absolutePath())));
        return false;
    }
    if (sync->copyCloudFileToLocal(cloudCopy.filePath(), path, false) != KAVCopyDownResult::Copied)
        ovx::critical(this, tr("Fehler Automatische Synchronisation"),
                      tr("Die automatische Synchronisation ist fehlgeschlagen.\nDie Cloud-Datei %1 konnte nicht in den "
                         "Ordner\n%2\nkopiert werden.")
                          .arg(local.fileName(), native(local.absolutePath())));
    bool errorToReport = true;
    const bool opened = m_lifecycle->open(path, &errorToReport);
    documentStateChanged();
    if (!opened) {
        ovx::critical(this, tr("Dateifehler"), tr("Fehler beim Öffnen des Dokuments\n%1\n.\n").arg(native(path)));
        return false;
    }
    Q_UNUSED(quiet);
    *reopened = true;
    return true;
}

void KAVMainWindow::importPendingAndSave(const QString &cloud)
{
    const QString path = m_lifecycle->filepath();
    const QStringList pending = m_sync->pendingExchangeFiles(path, cloud);
    if (pending.isEmpty())
        return;
    const bool masterDataIn = m_sync->importAllExchangeFiles(cloud, pending);
    updateWindowTitle();
    showFirstReport();
    if (m_reportEditor)
        m_reportEditor->updateGui();
    if (masterDataIn)
        m_lifecycle->setMasterDataChanged(true);
    saveDocument(false, true);
}

bool KAVMainWindow::stopCloudSync(bool askUser)
{
    auto *sync = dynamic_cast<KAVAutoSync *>(m_sync.get());
    if (!sync || !m_lifecycle || !m_lifecycle->isValid())
        return false;
    const QString title = tr("Automatische Synchronisation");
    const QString offText = tr("Die automatische Synchronisation wurde ausgeschaltet.\nDas Dokument steht nicht mehr "
                               "zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.");
    if (askUser) {
        ovx::AskRequest request;
        request.icon = QMessageBox::Information;
        request.parent = this;
        request.title = title;
        request.windowIcon = QString::fromLatin1(AutoSyncIcon);
        request.text = tr("Mit dem Ausschalten der automatischen Synchronisation steht das Dokument nicht mehr zur "
                          "Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.\n\n"
                          "Vorgang fortsetzen?");
        request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        request.escapeButton = QMessageBox::Cancel;
        if (ovx::Asker::instance()->ask(request).button != QMessageBox::Ok)
            return false;
    }
    const QString path = m_lifecycle->filepath();
    const auto hideButton = [this] {
        if (m_reportEditor)
            m_reportEditor->setSynchButtonVisible(false);
    };
    if (!sync->isSyncFile(path)) {
        if (askUser)
            ovx::information(this, title, tr("Synchronisation ist für dieses Dokument nicht eingeschaltet."));
        hideButton();
        return true;
    }
    const QString cloud = cloudFolder(false);
    if (cloud.isEmpty())
        return false;
    const QFileInfo local(path);
    const QString cloudPath = cloud + QLatin1Char('/') + local.fileName();
    if (!QFileInfo::exists(cloudPath)) {
        if (askUser) {
            ovx::AskRequest request;
            request.icon = QMessageBox::Critical;
            request.parent = this;
            request.title = tr("Cloud Fehler");
            request.windowIcon = QString::fromLatin1(AutoSyncIcon);
            request.text = tr("Fehler im Cloud-Ordner:\nDie Datei %1 existiert nicht im Cloud-Ordner\n %2.\n\n"
                              "Synchronisation trotzdem ausschalten?")
                               .arg(local.fileName(), native(cloud));
            request.buttons = QMessageBox::NoButton;
            request.customButtons = QStringList{tr("Synchronisation ausschalten"), tr("Abbrechen")};
            request.customRoles = {QMessageBox::YesRole, QMessageBox::NoRole};
            if (ovx::Asker::instance()->ask(request).customButton != 0)
                return false;
        }
        sync->removeSyncFile(path);
        hideButton();
        if (askUser)
            ovx::information(this, title, offText);
        return true;
    }

    const QStringList pending = m_sync->pendingExchangeFiles(path, cloud);
    if (!pending.isEmpty()) {
        const bool one = pending.size() == 1;
        ovx::AskRequest request;
        request.icon = QMessageBox::Question;
        request.parent = this;
        request.title = title;
        request.windowIcon = QString::fromLatin1(AutoSyncIcon);
        request.text = one ? tr("Es steht noch eine Austauschdatei zum Import an.\nSie können die Austauschdatei\n- "
                                "jetzt importieren (empfohlen!)\n- aus dem Cloud-Ordner löschen.\n- für einen späteren "
                                "manuellen Import im Cloud-Ordner belassen.\n")
                           : tr("Es stehen noch %1 Austauschdateien zum Import an.\nSie können die Austauschdateien\n- "
                                "jetzt importieren (empfohlen!)\n- aus dem Cloud-Ordner löschen.\n- für einen "
                                "späteren manuellen Import im Cloud-Ordner belassen.\n")
                                 .arg(pending.size());
        request.buttons = QMessageBox::NoButton;
        request.customButtons = QStringList{one ? tr("Austauschdatei importieren") : tr("Austauschdateien importieren"),
                                 one ? tr("Austauschdatei löschen") : tr("Austauschdateien löschen"), tr("Abbrechen")};
        request.customRoles = {QMessageBox::YesRole, QMessageBox::NoRole, QMessageBox::NoRole};
        const int answer = ovx::Asker::instance()->ask(request).customButton;
        if (answer == 0) {
            importPendingAndSave(cloud);
        } else if (answer == 1
                   && ovx::question(this, title,
                                    one ? tr("Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?\n")
                                        : tr("Sollen die Austauschdateien wirklich aus dem Cloud-Ordner gelöscht "
                                             "werden?\n"))
                          == QMessageBox::Yes) {
            for (const QString &name : pending)
                QFile::remove(cloud + QLatin1Char('/') + name);
        }
    }

    // Each side counts as changed by its time against the last synchronisation, as at the start
    // and at a save; without a stored time the newer side counts as the changed one.
    const QDateTime localTime = OvxDocFiles::modifiedSeconds(path);
    const QDateTime cloudTime = OvxDocFiles::modifiedSeconds(cloudPath);
    const QDateTime lastSync = sync->lastSyncTime(path);
    const bool cloudChanged = lastSync.isValid() ? lastSync < cloudTime : localTime < cloudTime;
    const bool localChanged = userInputModified() || (lastSync.isValid() && localTime != lastSync);
    if (cloudChanged) {
        int choice = 0; // take the cloud version
        if (localChanged) {
            ovx::AskRequest request;
            request.icon = QMessageBox::Critical;
            request.parent = this;
            request.title = tr("Cloud Konflikt");
            request.windowIcon = QString::fromLatin1(AutoSyncIcon);
            request.text = tr("Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur "
                              "Synchronisation anstehen.\n\nVorgang fortsetzen?");
            request.buttons = QMessageBox::NoButton;
            request.customButtons = QStringList{tr("aktuelle Änderungen verwerfen"), tr("Änderungen des Mobilgeräts verwerfen"),
                                     tr("Abbrechen")};
            request.customRoles = {QMessageBox::YesRole, QMessageBox::NoRole, QMessageBox::RejectRole};
            choice = ovx::Asker::instance()->ask(request).customButton;
            if (choice != 0 && choice != 1)
                return false;
        }
        if (choice == 1) {
            // The mobile device's changes stay in a backup beside the diary.
            if (!KAVAutoSync::keepCloudBackup(cloudPath, sync->cloudBackupName(local.absolutePath(), local.fileName()),
                                              m_syncHost->userPort()))
                return false;
            ovx::AskRequest request;
            request.icon = QMessageBox::Question;
            request.parent = this;
            request.title = tr("Dokument geändert");
            request.text = tr("Möchten Sie die Änderungen jetzt speichern?");
            request.buttons = QMessageBox::NoButton;
            request.customButtons = QStringList{tr("Änderungen jetzt speichern"), tr("Änderungen später speichern")};
            request.customRoles = {QMessageBox::YesRole, QMessageBox::NoRole};
            // Changes saved before need no question.
            if (userInputModified() && ovx::Asker::instance()->ask(request).customButton == 0) {
                const ovx::SaveResult saved = askForSubmit() ? m_lifecycle->save(QString()) : ovx::SaveResult::Cancelled;
                documentStateChanged();
                if (saved == ovx::SaveResult::Failed)
                    ovx::critical(this, title,
                                  tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
                                     "Synchronisation konnte für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                      .arg(native(path)));
                if (saved != ovx::SaveResult::Saved)
                    return false;
            }
        } else {
            if (!closeDocument(false)) {
                ovx::critical(this, title,
                              tr("Fehler beim Schließen des Dokuments.\nDie automatische Synchronisation konnte für "
                                 "das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                  .arg(native(path)));
                return false;
            }
            if (sync->copyCloudFileToLocal(cloudPath, path, false) != KAVCopyDownResult::Copied)
                return false;
            bool errorToReport = true;
            const bool opened = m_lifecycle->open(path, &errorToReport);
            documentStateChanged();
            if (!opened) {
                ovx::critical(this, tr("Fehler"),
                              tr("Beim Öffnen des Dokuments ist ein Fehler aufgetreten!\nDie automatische "
                                 "Synchronisation konnte für das Dokument\n%1\nnicht ausgeschaltet werden.\n")
                                  .arg(native(path)));
                return false;
            }
        }
    }

    const QString masterData = cloud + QLatin1Char('/') + local.completeBaseName() + QStringLiteral(".qkm");
    for (const QString &file : {cloudPath, masterData}) {
        if (!QFileInfo::exists(file))
            continue;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool removed = QFile::remove(file);
        QApplication::restoreOverrideCursor();
        if (!removed)
            ovx::critical(this, tr("Cloud Fehler"),
                          tr("Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei manuell löschen.")
                              .arg(native(file)));
    }
    sync->removeSyncFile(path);
    hideButton();
    if (askUser)
        ovx::information(this, title, offText);
    return true;
}

void KAVMainWindow::showSyncList()
{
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
    if (file.absolutePath().toUpper() != QDir::fromNativeSeparators(cloud).toUpper()) {
        ovx::critical(this, tr("Cloud Fehler"),
                      tr("Sie müssen eine Datei aus dem Cloud-Ordner %1 wählen.\nDer Vorgang wird abgebrochen.")
                          .arg(native(cloud)));
        return;
    }
    if (file.suffix() == QLatin1String("qk2"))
        firstImportFromCloud(file.absoluteFilePath());
    else if (file.suffix() == QLatin1String("qkz"))
        importCloudExchangeFile(file.absoluteFilePath(), cloud);
}

void KAVMainWindow::firstImportFromCloud(const QString &cloudPath)
{
    auto *sync = dynamic_cast<KAVAutoSync *>(m_sync.get());
    if (!sync)
        return;
    const QString title = tr("Automatische Synchronisation");
    const auto box = [this, &title](QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons) {
        ovx::AskRequest request;
        request.icon = icon;
        request.parent = this;
        request.title = title;
        request.windowIcon = QString::fromLatin1(FirstImportIcon);
        request.text = text;
        request.buttons = buttons;
        return ovx::Asker::instance()->ask(request).button;
    };
    if (sync->isSyncFile(cloudPath)) {
        box(QMessageBox::Information, tr("Synchronisation ist für dieses Dokument bereits eingeschaltet."),
            QMessageBox::Ok);
        return;
    }
    if (box(QMessageBox::Information,
            tr("Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.\n"
               "Bearbeiten Sie immer die Datei in diesem Ordner und nie im Cloud-Ordner!\nStellen Sie sicher, dass "
               "das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.\n\n"
               "Vorgang fortsetzen?"),
            QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    box(QMessageBox::Information,
        tr("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.\n"),
        QMessageBox::Ok);
    const auto chooseFolder = [this, &title] {
        return ovx::chooseFolder(this, title, QString(), ovx::FolderPurpose::DiaryOpen);
    };
    QString folder;
    for (;;) {
        folder = chooseFolder();
        if (folder.isEmpty())
            return;
        const QString root = KAVCloudFolders::cloudRoot(cloudFolder(false));
        const auto inside = [](const QString &path, const QString &base) {
            return !base.isEmpty() && KAVDocumentController::isInsideFolder(path + QStringLiteral("/x"), base);
        };
        if (!inside(QDir::fromNativeSeparators(folder), root))
            break;
        if (box(QMessageBox::Information,
                tr("Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.\nWenn Sie das Ostrand mit "
                   "anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem "
                   "beteiligten PC aus."),
                QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    const QString name = QFileInfo(cloudPath).fileName();
    QString target = QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name;
    bool replace = false;
    while (!replace && QFileInfo::exists(target)) {
        ovx::AskRequest request;
        request.icon = QMessageBox::Warning;
        request.parent = this;
        request.title = title;
        request.windowIcon = QString::fromLatin1(FirstImportIcon);
        request.text = tr("%1 besteht bereits.\n").arg(native(target));
        request.buttons = QMessageBox::NoButton;
        request.customButtons = QStringList{tr("Datei ersetzen"), tr("Anderen Ordner wählen"), tr("Abbrechen")};
        request.customRoles = {QMessageBox::AcceptRole, QMessageBox::AcceptRole, QMessageBox::RejectRole};
        const int answer = ovx::Asker::instance()->ask(request).customButton;
        if (answer == 0) {
            replace = true;
        } else if (answer == 1) {
            folder = chooseFolder();
            if (folder.isEmpty())
                return;
            target = QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name;
        } else {
            return;
        }
    }
    const QString copyFailed = tr("Kopieren des Dokuments %1 in den Ordner\n %2\n fehlgeschlagen.\n\n")
                                   .arg(name, native(QFileInfo(target).absolutePath()));
    if (replace) {
        if (sync->isDiaryOpen(target)) {
            ovx::critical(this, tr("Fehler"), copyFailed + tr("Das Dokument ist momentan zur Bearbeitung geöffnet."));
            return;
        }
        // The replaced diary is kept as its newest backup first.
        QString backup;
        QString error;
        int number = 0;
        if (KAVAutoSync::keepAsBackup(target, &backup, &error, &number) != KAVBackupResult::Kept) {
            ovx::critical(this, tr("Dateifehler"), copyFailed + tr("Fehler %1\n%2").arg(number).arg(error));
            return;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    int number = 0;
    const bool copied = KAVAutoSync::copyKeepingTime(cloudPath, target, &m_syncHost->userPort(), &error, &number);
    QApplication::restoreOverrideCursor();
    if (!copied) {
        ovx::critical(this, tr("Dateifehler"),
                      copyFailed + tr("Fehler %1\n%2").arg(number).arg(error));
        return;
    }
    sync->addSyncFile(target, OvxDocFiles::modifiedSeconds(cloudPath));
    if (box(QMessageBox::Information,
            tr("Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.\nDie automatische "
               "Synchronisation wurde für das Dokument eingeschaltet.\nWenn die mobile Bearbeitung des Dokuments "
               "dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in "
               "Ihrer Cloud freizugeben.\n\nStellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden "
               "Geräten bearbeitet wird, da sonst ein Konflikt auftritt.\n\nDokument zur Bearbeitung öffnen?")
                .arg(name, native(QFileInfo(target).absolutePath())),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const ovx::OpenResult opened = openDocument(target, true, false);
    if (opened == ovx::OpenResult::Failed)
        newDocument(true);
    else if (opened == ovx::OpenResult::Opened)
        addRecentFile(target);
}
