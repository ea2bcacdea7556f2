// Opening a project: a working copy left by an earlier run (reopened, set aside or refused),
// the version and integrity check of the file with the offer of the newest intact backup, the
// working copy under an exclusive lock with the lock file, then the models.
#include "woxproject.h"

#include "asker.h"
#include "durablefile.h"
#include "identity.h"
#include "ovxdocfiles.h"
#include "ovxdocstore.h"
#include "ovxhelpers.h"
#include "ovxstate.h"
#include "ovxworkingcopy.h"
#include "woxkeys.h"
#include "woxprojectshell.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString VersionTestConnection = QStringLiteral("VERSIONTEST");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A short-lived connection; no waiting for a lock another program holds.
QSqlDatabase addTestConnection(const QString &name, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    return db;
}

void dropTestConnection(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

bool WOXProject::openProject(const QString &requestedPath, bool &reportError)
{
    reportError = true;
    if (m_valid)
        return false;
    QWidget *window = mainWindow();
    if (!QFile::exists(requestedPath)) {
        ovx::critical(window, tr("Dateifehler"), tr("Die Datei\n%1\nexistiert nicht.").arg(native(requestedPath)));
        if (m_shell)
            m_shell->removeRecentFile(requestedPath);
        reportError = false;
        return false;
    }
    // SQLite would wait for ever on a FIFO or fail on a folder: only a regular file is a project.
    if (!QFileInfo(requestedPath).isFile()) {
        ovx::critical(window, tr("Dateifehler"),
                      tr("Die Datei\n%1\nist keine gewöhnliche Datei und kann nicht geöffnet werden.")
                          .arg(native(requestedPath)));
        reportError = false;
        return false;
    }
    // A link leads to the real file: its working copy, lock file, backups and the saved file
    // live beside it, whatever name it was opened by.
    const QString path = OvxWorkingCopy::resolvedPath(requestedPath);
    m_lockFilePath = lockFilePathOf(path);
    setWaitCursor();
    QString workingCopy = OvxDocFiles::workingCopyPath(path);
    // Every failure below lets go of the project file again.
    auto releaseOnFailure = qScopeGuard([this] {
        if (!m_valid)
            m_projectLock.release();
    });

    // The lock on the file itself catches a program that holds it under another name.
    const ovx::FileLock::Result lock = m_projectLock.lock(path);
    if (lock == ovx::FileLock::Result::HeldElsewhere) {
        reportHeldProject(workingCopy);
        reportError = false;
        m_lockFilePath.clear();
        return false;
    }
    if ((QFile::exists(workingCopy) || QFileInfo(workingCopy).isSymLink())
        && checkLeftoverWorkingCopy(path, workingCopy, reportError) == Leftover::Failed)
        return false;
    const bool recovered = QFile::exists(workingCopy);
    // What a killed save or open left beside the file goes, while no one else can be at work.
    if (lock == ovx::FileLock::Result::Locked)
        removeLeftoverTemporaryFiles(path);

    if (recovered) {
        restoreCursor();
        ovx::information(window, tr("Datei öffnen"),
                         tr("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.\nDer "
                            "letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand "
                            "behalten wollen."));
        setWaitCursor();
    } else {
        // The checks read the fresh copy: it holds the project together with what SQLite keeps
        // beside it, so a file with a journal or log is read as SQLite would read it.
        const QString fresh = OvxWorkingCopy::makeFreshCopy(path, workingCopy);
        if (fresh.isEmpty()) {
            restoreCursor();
            ovx::critical(window, tr("Dateifehler"), tr("Die Working Copy Datei konnte nicht erstellt werden."));
            m_lockFilePath.clear();
            return false;
        }
        const auto dropFresh = [&fresh] {
            QFile::remove(fresh);
            OvxDocFiles::removeSideFiles(fresh);
        };
        switch (checkFile(fresh)) {
        case FileCheck::Failed:
            dropFresh();
            m_lockFilePath.clear();
            return false;
        case FileCheck::Newer:
            dropFresh();
            restoreCursor();
            ovx::critical(window, tr("Datei öffnen"),
                          tr("Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion "
                             "erstellt wurde."));
            reportError = false;
            m_lockFilePath.clear();
            return false;
        case FileCheck::Damaged: {
            restoreCursor();
            bool restored = false;
            if (!askAboutDamagedFile(path, reportError, restored)) {
                dropFresh();
                m_lockFilePath.clear();
                return false;
            }
            if (restored) {
                dropFresh();
                m_projectLock.release();
                return openProject(path, reportError);
            }
            setWaitCursor();
            break;
        }
        case FileCheck::Intact:
            break;
        }
        // The copy is complete on the disk before it takes the working copy's name, so that a
        // program killed meanwhile leaves no partial working copy.
        if (!OvxWorkingCopy::nameFreshCopy(fresh, workingCopy)) {
            dropFresh();
            restoreCursor();
            ovx::critical(window, tr("Dateifehler"), tr("Die Working Copy Datei konnte nicht erstellt werden."));
            m_lockFilePath.clear();
            return false;
        }
    }

    if (!QFileInfo(workingCopy).isWritable())
        QFile::setPermissions(workingCopy,
                              QFile::permissions(workingCopy) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!QFileInfo(path).isWritable()) {
        restoreCursor();
        ovx::warning(window, tr("Datei-Warnung"),
                     tr("Sie haben keine Schreibrechte für die Datei %1.\nWenn Sie die Datei speichern wollen, "
                        "können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.\nWählen Sie "
                        "hierzu im Menü 'Datei' den Menüpunkt 'Speichern unter'.")
                         .arg(native(path)));
        setWaitCursor();
    }

    if (!openConnection(workingCopy)) {
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), projectDatabase().lastError().text());
        abandonOpen(workingCopy, !recovered);
        return false;
    }
    QSqlError error;
    if (OvxDocStore::probeWrite(projectDatabase(), &error) != OvxDocStore::ProbeResult::Written) {
        restoreCursor();
        ovx::warning(nullptr, QStringLiteral("SQL Error"), error.text());
        abandonOpen(workingCopy, !recovered);
        return false;
    }
    OvxDocFiles::writeLockFile(m_lockFilePath, true);

    if (!readTableDefinitions().contains(QStringLiteral("wox"))) {
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), tr("Tabelle WOX fehlt"));
        abandonOpen(workingCopy, !recovered);
        return false;
    }

    createTableModels();
    m_valid = true;
    m_newProject = false;
    m_saved = false;
    m_filepath = path;
    m_filepathWorkingCopy = workingCopy;
    readFileVersion();
    setUserInputModified(false);
    restoreCursor();
    emit projectOpened();
    if (m_shell) {
        m_shell->updateProjectLabel();
        m_shell->updateAutomaticImportActions();
    }
    const int mode = automaticImportMode();
    if ((mode == 1 || mode == 2) && m_shell)
        m_shell->runAutomaticImport(mode == 1);
    restoreCursor();
    return true;
}

WOXProject::Leftover WOXProject::checkLeftoverWorkingCopy(const QString &path, const QString &workingCopy,
                                                         bool &reportError)
{
    const OvxWorkingCopy::LeftoverCheck check = OvxWorkingCopy::checkLeftover(workingCopy, m_lockFilePath);
    switch (check.kind) {
    case OvxWorkingCopy::Leftover::Failed:
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), check.failure);
        m_lockFilePath.clear();
        return Leftover::Failed;
    case OvxWorkingCopy::Leftover::Held:
        reportHeldProject(workingCopy);
        reportError = false;
        m_lockFilePath.clear();
        return Leftover::Failed;
    case OvxWorkingCopy::Leftover::Damaged: {
        // Kept under another name, not deleted: the file opens in its saved state.
        const QString aside = setAside(path, workingCopy, QStringLiteral("WORKINGCOPY-ERROR"));
        if (aside.isEmpty())
            return Leftover::Failed;
        tell(tr("Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in\n%1\nDie Datei "
                "wird im zuletzt gespeicherten Stand geöffnet.")
                 .arg(native(aside)));
        return Leftover::OpenFresh;
    }
    case OvxWorkingCopy::Leftover::Reopen:
        return Leftover::Reopen;
    case OvxWorkingCopy::Leftover::Unowned:
        if (!removeOrWarn(workingCopy))
            return Leftover::Failed;
        OvxDocFiles::removeSideFiles(workingCopy);
        return Leftover::OpenFresh;
    case OvxWorkingCopy::Leftover::Foreign:
        break;
    }
    // Another user's unsaved work is kept under a name of its own, not deleted.
    const QString aside = setAside(path, workingCopy, QStringLiteral("RECOVERED"));
    if (aside.isEmpty())
        return Leftover::Failed;
    tell(tr("Die nicht abgeschlossene Bearbeitung der Mängel-Datei von\nUser: %1\nComputer: %2\nwurde "
            "unter\n%3\ngesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.")
             .arg(check.holder.value(0), check.holder.value(1), native(aside)));
    return Leftover::OpenFresh;
}

void WOXProject::tell(const QString &text)
{
    restoreCursor();
    ovx::information(mainWindow(), tr("Datei öffnen"), text);
    setWaitCursor();
}

void WOXProject::reportHeldProject(const QString &workingCopy)
{
    restoreCursor();
    OvxWorkingCopy::reportHeld(mainWindow(), workingCopy, m_lockFilePath);
}

// A leftover working copy (with its side files) under the project's first free name with the
// marker, its lock file removed; that name, or empty (told) on a failure.
QString WOXProject::setAside(const QString &path, const QString &workingCopy, const QString &marker)
{
    const QString aside = OvxWorkingCopy::moveAside(path, workingCopy, marker);
    if (aside.isEmpty()) {
        restoreCursor();
        ovx::warning(mainWindow(), tr("Dateifehler"),
                     tr("Umbenennen der Datei\n%1\n fehlgeschlagen.").arg(native(workingCopy)));
        m_lockFilePath.clear();
        return QString();
    }
    return removeOrWarn(m_lockFilePath) ? aside : QString();
}

void WOXProject::removeLeftoverTemporaryFiles(const QString &path)
{
    for (const QString &file : OvxDocFiles::leftoverTemporaryFiles(path, QString()))
        QFile::remove(file);
}

// Deletes a stale file; false (and the message) when it stays.
bool WOXProject::removeOrWarn(const QString &path)
{
    if (QFile::remove(path) || !QFile::exists(path))
        return true;
    restoreCursor();
    ovx::warning(mainWindow(), tr("Dateifehler"), tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(native(path)));
    m_lockFilePath.clear();
    return false;
}

WOXProject::FileCheck WOXProject::checkFile(const QString &path)
{
    QSqlDatabase db = addTestConnection(VersionTestConnection, path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open()) {
        restoreCursor();
        ovx::warning(nullptr, tr("Datenbankfehler"), db.lastError().text());
        db = QSqlDatabase();
        dropTestConnection(VersionTestConnection);
        return FileCheck::Failed;
    }
    FileCheck state = FileCheck::Intact;
    {
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :fileversion"));
        query.bindValue(QStringLiteral(":fileversion"), QStringLiteral("fileversion"));
        if (query.exec() && query.next() && isNewerVersion(query.value(0).toString()))
            state = FileCheck::Newer;
    }
    if (state != FileCheck::Newer && checkIntegrity(db) != QLatin1String("ok"))
        state = FileCheck::Damaged;
    db = QSqlDatabase();
    dropTestConnection(VersionTestConnection);
    return state;
}

// The damaged-file dialog: false when the open stops; restored tells that a backup took the
// file's place.
bool WOXProject::askAboutDamagedFile(const QString &path, bool &reportError, bool &restored)
{
    restored = false;
    int count = 0;
    const QString backup = findNewestIntactBackup(path, count);
    const QString damaged = tr("Die interne Struktur der Mängel-Datenbank ist beschädigt.\nWenn Sie mit dieser "
                               "Datenbank weiterarbeiten, drohen Datenverluste!\n");
    const QString title = tr("Beschädigte Datenbank-Datei");
    const QString openDamaged = tr("Beschädigte Datei öffnen");
    if (backup.isEmpty()) {
        const QString text =
            damaged + (count == 0 ? tr("Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser "
                                       "Datei verfügen, stellen Sie diese wieder her.\n")
                                  : tr("Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über "
                                       "Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.\n"));
        // Escape and closing the box cancel: the damaged file is opened only when chosen.
        if (ovx::askWithButtons(QMessageBox::Critical, mainWindow(), title, text, {tr("Abbrechen"), openDamaged},
                                {QMessageBox::AcceptRole, QMessageBox::RejectRole})
                .customButton == 1)
            return true;
        reportError = false;
        return false;
    }
    const QString text = damaged + tr("Das neueste unbeschädigte Backup stammt vom %1.\nSoll dieses Backup "
                                      "wiederhergestellt werden (empfohlen)?")
                                       .arg(QLocale().toString(QFileInfo(backup).lastModified().date(),
                                                               QLocale::ShortFormat));
    const int choice = ovx::askWithButtons(QMessageBox::Critical, mainWindow(), title, text,
                                           {tr("Backup wiederherstellen"), openDamaged, tr("Abbrechen")},
                                           {QMessageBox::AcceptRole, QMessageBox::DestructiveRole,
                                            QMessageBox::RejectRole})
                           .customButton;
    if (choice == 1)
        return true;
    if (choice != 0) {
        reportError = false;
        return false;
    }
    QString movedAsideTo;
    QString errorText;
    if (restoreBackup(path, backup, movedAsideTo, errorText) != 0) {
        ovx::information(mainWindow(), tr("Backup wiederherstellen"),
                         tr("Die Datei konnte nicht wiederhegestellt werden.\n") + errorText);
        return false;
    }
    ovx::information(mainWindow(), tr("Backup wiederherstellen"),
                     tr("Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.\nDie beschädigte "
                        "Datei wurde umbenannt in %2.")
                         .arg(native(movedAsideTo)));
    restored = true;
    return true;
}

QString WOXProject::findNewestIntactBackup(const QString &path, int &backupCount)
{
    const int configured = QSettings().value(WoxKeys::NumberOfBackups, 8).toInt();
    return OvxDocStore::findNewestIntactBackup(path, configured, &backupCount);
}

int WOXProject::restoreBackup(const QString &path, const QString &backup, QString &movedAsideTo,
                              QString &errorText)
{
    errorText.clear();
    movedAsideTo.clear();
    if (path.isEmpty())
        return 1;
    if (!QFile::exists(path))
        return 2;
    setWaitCursor();
    const int result = OvxDocStore::restoreBackup(path, backup, &movedAsideTo);
    if (result == OvxDocStore::MoveAsideFailed)
        errorText = tr("Die Datei %1 konnte nicht in %2 umbenannt werden.")
                        .arg(QFileInfo(path).fileName(), QFileInfo(movedAsideTo).fileName());
    else if (result == OvxDocStore::CopyFailed)
        errorText = tr("Fehler beim Kopieren der Backup-Datei %1.").arg(QFileInfo(backup).fileName());
    if (result != OvxDocStore::Restored)
        movedAsideTo.clear();
    restoreCursor();
    return result;
}

// After a failure past the working copy: nothing of this open stays in the way of the next. A
// working copy left by a lost run keeps its unsaved work and its lock file.
void WOXProject::abandonOpen(const QString &workingCopy, bool madeByThisOpen)
{
    deleteTableModels();
    if (QSqlDatabase::contains(ConnectionName))
        closeConnection();
    if (madeByThisOpen) {
        QFile::remove(workingCopy);
        OvxDocFiles::removeSideFiles(workingCopy);
        QFile::remove(m_lockFilePath);
    }
    m_lockFilePath.clear();
    m_projectLock.release();
}
