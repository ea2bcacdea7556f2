// Saving: the working copy's connection is closed, the working copy is written to a fresh file
// beside the target and flushed to the disk, the previous diary gets its backup name while it
// keeps its own, and the fresh file is renamed over the diary. At no moment is there neither a
// complete diary nor a complete backup; a failure leaves the previous diary in place. Then the
// attached documents are committed, the settings backed up and the working copy reopened.
#include "kavdocument.h"

#include "asker.h"
#include "durablefile.h"
#include "kavconstants.h"
#include "kavdocumentshell.h"
#include "kavdocumentsdb.h"
#include "kavuserinput.h"
#include "ovxdocfiles.h"
#include "ovxdocstore.h"
#include "ovxhelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString FormatVersion = QStringLiteral("0.4");
const QString DontShowCompactKey = QStringLiteral("Messages/dontShowCompactDbMsg");
constexpr int DefaultBackups = 5;
constexpr int DeletedPicturesForOffer = 5;
constexpr int DeletedDictationsForOffer = 3;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

using OvxDocFiles::isSameFile;
// Journal, log or shared-memory files of SQLite beside a file about to be replaced belong to
// the old file: SQLite would apply them to the new one. They are moved aside first.
bool moveStaleSideFiles(const QString &path)
{
    return OvxDocFiles::moveSideFilesAside(path);
}
} // namespace

// The files that stand beside a diary while it is edited are never a diary themselves: the
// own working copy, lock file and attached-documents database, and any name of a working copy,
// lock file or attached-documents database (whose own documents name would be itself).
bool KAVDocument::isReservedTarget(const QString &path) const
{
    for (const QString &own : {m_filepathWorkingCopy, m_lockFilePath,
                               m_filepath.isEmpty() ? QString() : documentsPath(m_filepath)})
        if (isSameFile(path, own))
            return true;
    const QString name = QFileInfo(path).fileName();
    for (const char *suffix : {".workingcopy", ".udf", ".qkb"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

int KAVDocument::save(const QString &requestedPath)
{
    if (!m_valid)
        return 2;
    QWidget *window = mainWindow();
    if (m_sample) {
        ovx::warning(window, tr("Speichern"), tr("Das Musterprojekt kann nicht gespeichert werden."));
        return 1;
    }
    offerDatabaseCompaction();
    setFileVersion(FormatVersion);

    // The own file under a "new" name is a plain save; its attached documents stay in place.
    // A link as the target leads to its file, which is replaced in its own folder.
    const QString target = QFileInfo(requestedPath).isSymLink() && QFileInfo::exists(requestedPath)
                               ? QFileInfo(requestedPath).canonicalFilePath()
                               : requestedPath;
    const QString newPath = isSameFile(target, m_filepath) ? QString() : target;
    if (newPath.isEmpty() && m_filepath.isEmpty()) {
        ovx::critical(window, tr("interner Fehler"), tr("Dateiname fehlt."));
        return 2;
    }
    if (newPath.isEmpty() && !isWritable(m_filepath)) {
        ovx::warning(window, tr("Speicher-Fehler"),
                     tr("Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.\nWählen Sie "
                        "im Menü 'Datei' den Menüpunkt 'Speichern unter',\num die Datei unter einem anderen Namen oder "
                        "in einen anderen Ordner zu speichern.\n")
                         .arg(native(m_filepath)));
        return 1;
    }
    if (!newPath.isEmpty() && isReservedTarget(newPath)) {
        ovx::critical(window, tr("Speichern unter"),
                      tr("Die Datei\n%1\ngehört zur Bearbeitung eines Bautagebuchs und kann nicht als Ziel zum "
                         "Speichern gewählt werden.")
                          .arg(native(newPath)));
        return 1;
    }
    // A diary open elsewhere keeps its file: the other program saves its working copy over it.
    if (!newPath.isEmpty() &&
        (QFile::exists(OvxDocFiles::workingCopyPath(newPath)) || QFile::exists(OvxDocFiles::lockFilePath(newPath)) ||
         ovx::FileLock::isHeldElsewhere(newPath))) {
        ovx::critical(window, tr("Datenbank in Bearbeitung"),
                      tr("Die Datei\n%1\nkann nicht überschrieben werden, da sie in Bearbeitung ist.")
                          .arg(native(newPath)));
        return 1;
    }
    if (m_upgraded &&
        ovx::warning(window, tr("Datei-Warnung"),
                     tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nWenn Sie das Dokument "
                        "jetzt speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das Dokument "
                        "dann nicht mehr mit früheren Programmversionen bearbeiten.\n\nVorgang fortsetzen?"),
                     QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return 1;

    emit documentClosed(this);
    m_valid = false;
    releaseModels();
    database().commit();
    closeDocumentConnection();
    // The open's flush of the working copy is done before saving moves its lock file.
    m_workingCopyFlush.finish();

    const int written = newPath.isEmpty() ? saveToOwnFile() : saveUnderNewName(newPath);
    return written == 0 ? finishSave() : written;
}

void KAVDocument::offerDatabaseCompaction()
{
    if (m_deletedImages < DeletedPicturesForOffer && m_deletedAudios < DeletedDictationsForOffer)
        return;
    // Without the main window's clean-up there is nothing to offer yet: the counts wait for it.
    if (!m_shell || !m_shell->canCompactDatabase())
        return;
    const bool pictures = m_deletedImages >= DeletedPicturesForOffer;
    clearDeletionCounts();
    QSettings settings;
    if (settings.value(DontShowCompactKey, false).toBool())
        return;
    const QString text =
        (pictures ? tr("Es wurden mehrere Bilder gelöscht.") : tr("Es wurden mehrere Diktate gelöscht.")) +
        tr("\n\nDas Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.\nDurch das Bereinigen der "
           "Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu "
           "organisiert.\nDieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.\n");
    const ovx::AskAnswer answer = ovx::askWithButtons(
        QMessageBox::Information, mainWindow(), tr("Speichern"), text, {tr("Datenbank bereinigen"), tr("Abbrechen")},
        {QMessageBox::AcceptRole, QMessageBox::RejectRole}, tr("Diese Meldung nicht mehr anzeigen"));
    if (answer.checkBoxChecked)
        settings.setValue(DontShowCompactKey, true);
    if (answer.customButton == 0)
        m_shell->compactDatabase(false);
}

int KAVDocument::saveToOwnFile()
{
    const QString filePath = m_filepath;
    const QString workingCopy = m_filepathWorkingCopy;
    setWaitCursor();
    if (m_diaryLock.isLocked())
        removeLeftoverTemporaryFiles(filePath);
    // The first save since opening or creating shifts every backup by one; later saves replace
    // only the newest. The previous diary keeps its own name until the new one takes it.
    QWidget *window = mainWindow();
    const int backups = QSettings().value(KavKeys::NumberOfBackups, DefaultBackups).toInt();
    const auto warn = [window](OvxDocStore::BackupStep step, const QString &path) {
        const QString text = step == OvxDocStore::BackupStep::RemoveOldest
                                 ? tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen.")
                                 : tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.");
        ovx::warning(window, tr("Dateifehler"), text.arg(native(path)));
    };
    switch (OvxDocStore::writeOver(workingCopy, filePath, backups, !m_saved, warn)) {
    case OvxDocStore::WriteResult::Written:
        break;
    case OvxDocStore::WriteResult::BackupFailed:
        return failSave(QString(), false);
    case OvxDocStore::WriteResult::CopyFailed:
        return failSave(tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)), false);
    }
    // The lock follows the diary to its new file.
    m_diaryLock.lock(filePath);
    restoreCursor();
    return 0;
}

int KAVDocument::saveUnderNewName(const QString &target)
{
    const QString oldPath = m_filepath;
    const QString oldDocuments = documentsPath(oldPath);
    const QString newDocuments = documentsPath(target);
    const QString workingCopyFailed = tr("Fehler beim Kopieren der Working Copy Datei.");

    // The new diary and its attached documents are complete beside their names before either
    // replaces anything there.
    const QString freshDiary = ovx::createFileBeside(target);
    if (freshDiary.isEmpty() || !ovx::copyFileContent(m_filepathWorkingCopy, freshDiary, true)) {
        if (!freshDiary.isEmpty())
            QFile::remove(freshDiary);
        return failSave(workingCopyFailed, true);
    }
    QString freshDocuments;
    if (!oldPath.isEmpty() && QFileInfo::exists(oldDocuments)) {
        freshDocuments = ovx::createFileBeside(newDocuments);
        if (freshDocuments.isEmpty() || !ovx::copyFileContent(oldDocuments, freshDocuments, true)) {
            QFile::remove(freshDiary);
            if (!freshDocuments.isEmpty())
                QFile::remove(freshDocuments);
            return failSave(tr("Fehler beim Kopieren der Dokumente Datenbank."), true);
        }
    } else if (QFileInfo::exists(newDocuments) && !QFile::remove(newDocuments)) {
        QFile::remove(freshDiary);
        return failSave(tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(newDocuments)), true);
    }
    if (!moveStaleSideFiles(target) || !ovx::replaceFile(freshDiary, target)) {
        QFile::remove(freshDiary);
        if (!freshDocuments.isEmpty())
            QFile::remove(freshDocuments);
        return failSave(workingCopyFailed, true);
    }
    if (!freshDocuments.isEmpty() && (!moveStaleSideFiles(newDocuments) || !ovx::replaceFile(freshDocuments, newDocuments))) {
        QFile::remove(freshDocuments);
        m_filepath = target;
        return failSave(tr("Fehler beim Kopieren der Dokumente Datenbank."), true);
    }
    m_filepath = target;
    m_diaryLock.lock(target);
    // The old file's pending document changes now live in the copy; an earlier commit that
    // failed is made first, since the old diary names those documents.
    if (m_purgePending && KavDocuments::purge(documentsPath(oldPath), mainWindow()) == 0)
        m_purgePending = false;
    if (!m_purgePending)
        resetDocumentsStatus(oldPath);

    const QString workingCopy = OvxDocFiles::workingCopyPath(target);
    if (!QFile::rename(m_filepathWorkingCopy, workingCopy))
        return failSave(workingCopyFailed, true);
    m_filepathWorkingCopy = workingCopy;
    if (!m_lockFilePath.isEmpty()) {
        const QString lockFile = OvxDocFiles::lockFilePath(target);
        if (!QFile::rename(m_lockFilePath, lockFile))
            return failSave(tr("Fehler beim Kopieren der User Data Datei."), true);
        m_lockFilePath = lockFile;
    }
    return 0;
}

// After a failed write: the message, the working copy reopened as it was, result 2.
int KAVDocument::failSave(const QString &message, bool critical)
{
    if (!message.isEmpty()) {
        if (critical)
            ovx::critical(mainWindow(), tr("Dateifehler"), message);
        else
            ovx::warning(mainWindow(), tr("Dateifehler"), message);
    }
    reattach(false);
    if (!critical)
        restoreCursor();
    return 2;
}

int KAVDocument::finishSave()
{
    // Documents added since the last save are named by the saved diary now: until they are
    // committed nothing may reset them (close tries again first). The save has failed then.
    m_purgePending = purgeDocumentsDatabase(this) != 0;
    backupSettings();
    for (const QString &path : qAsConst(m_filesToDelete))
        QFile::remove(path);

    QSqlError error;
    if (attachWorkingCopy(m_filepathWorkingCopy, error) != Attach::Ok) {
        // The file is saved; the working copy and the lock file stay for the next open.
        ovx::critical(mainWindow(), tr("Datenbankfehler"), error.text());
        return 2;
    }
    if (m_lockFilePath.isEmpty()) {
        m_lockFilePath = OvxDocFiles::lockFilePath(m_filepath);
        OvxDocFiles::writeLockFile(m_lockFilePath);
    }
    m_valid = true;
    m_new = false;
    m_saved = true;
    setupMasterModels();
    emit documentOpened(this);
    m_upgraded = false;
    m_structureExtended = false;
    setUserInputModified(false);
    if (m_purgePending)
        return 2;
    if (documentsChanged)
        offerDocumentsDatabaseCompaction(true);
    return 0;
}
