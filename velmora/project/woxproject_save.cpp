// Saving: the working copy's connection is closed, the working copy is written to a fresh file
// beside the project file and flushed, the previous file keeps its own name and gets the
// newest backup's name too, and the fresh file is renamed over it; a failure leaves the previous
// file in place and reopens the working copy. Closing removes the working copy and the lock file.
#include "woxproject.h"

#include "asker.h"
#include "ovxdocfiles.h"
#include "ovxdocstore.h"
#include "ovxhelpers.h"
#include "ovxstate.h"
#include "woxkeys.h"
#include "woxprojectshell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>

namespace {
constexpr int DefaultBackups = 5;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

using OvxDocFiles::isSameFile;
} // namespace

int WOXProject::saveProject(const QString &requestedPath)
{
    if (!m_valid)
        return 2;
    QWidget *window = mainWindow();
    // The own file under a "new" name is a plain save.
    const QString newPath = isSameFile(requestedPath, m_filepath) ? QString() : requestedPath;
    if (newPath.isEmpty() && m_filepath.isEmpty()) {
        ovx::critical(window, tr("interner Fehler"), tr("Dateiname fehlt."));
        return 2;
    }
    if (newPath.isEmpty() && !QFileInfo(m_filepath).isWritable()) {
        ovx::warning(window, tr("Speicher-Fehler"),
                     tr("Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.\nWählen Sie "
                        "im Menü 'Datei' den Menüpunkt 'Speichern unter',\num die Datei unter einem anderen Namen oder "
                        "in einen anderen Ordner zu speichern.\n")
                         .arg(native(m_filepath)));
        return 1;
    }
    // A project open elsewhere keeps its file: the other program saves its working copy over it.
    if (!newPath.isEmpty() && targetInUse(newPath)) {
        ovx::critical(window, tr("Datenbank in Bearbeitung"),
                      tr("Die Datei\n%1\nkann nicht überschrieben werden, da sie in Bearbeitung ist.")
                          .arg(native(newPath)));
        return 1;
    }
    if (m_shell)
        m_shell->storeSelectedRows();
    setFileVersion(FileVersion);

    m_valid = false;
    emit projectClosed();
    deleteTableModels();
    if (m_transactionDepth > 0)
        projectDatabase().commit();
    closeConnection();

    const int written = newPath.isEmpty() ? saveToOwnFile() : saveUnderNewName(newPath);
    if (written != 0)
        return written;

    if (!attachWorkingCopy()) {
        // The file is saved; the working copy and the lock file stay for the next open.
        ovx::critical(window, tr("Datenbankfehler"), projectDatabase().lastError().text());
        closeConnection();
        return 2;
    }
    if (m_lockFilePath.isEmpty()) {
        m_lockFilePath = lockFilePathOf(m_filepath);
        OvxDocFiles::writeLockFile(m_lockFilePath);
    }
    m_valid = true;
    m_newProject = false;
    m_saved = true;
    createTableModels();
    emit projectOpened();
    if (m_shell)
        m_shell->restoreSelectedRows();
    setUserInputModified(false);
    return 0;
}

bool WOXProject::targetInUse(const QString &path) const
{
    return QFile::exists(OvxDocFiles::workingCopyPath(path)) || QFile::exists(lockFilePathOf(path))
           || ovx::FileLock::isHeldElsewhere(path);
}

int WOXProject::saveToOwnFile()
{
    setWaitCursor();
    if (m_projectLock.isLocked())
        removeLeftoverTemporaryFiles(m_filepath);
    QWidget *window = mainWindow();
    const int backups = QSettings().value(WoxKeys::NumberOfBackups, DefaultBackups).toInt();
    const auto warn = [window](OvxDocStore::BackupStep step, const QString &path) {
        const QString text = step == OvxDocStore::BackupStep::RemoveOldest
                                 ? tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen.")
                                 : tr("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.");
        ovx::warning(window, tr("Dateifehler"), text.arg(native(path)));
    };
    switch (OvxDocStore::writeOver(m_filepathWorkingCopy, m_filepath, backups, !m_saved, warn)) {
    case OvxDocStore::WriteResult::Written:
        // The lock follows the project to its new file.
        m_projectLock.lock(m_filepath);
        restoreCursor();
        return 0;
    case OvxDocStore::WriteResult::BackupFailed:
        return failSave(QString(), QString(), false);
    case OvxDocStore::WriteResult::CopyFailed:
        break;
    }
    return failSave(tr("Dateifehler"),
                    tr("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(native(m_filepathWorkingCopy)), false);
}

int WOXProject::saveUnderNewName(const QString &target)
{
    const QString copyFailed = tr("Fehler beim Kopieren der Working Copy Datei.");
    // Save as makes no backups; the target is the old file or the complete copy at every moment.
    if (OvxDocStore::writeOver(m_filepathWorkingCopy, target, 0, false, {}) != OvxDocStore::WriteResult::Written)
        return failSave(tr("Dateifehler"), copyFailed, true);
    m_filepath = target;
    m_projectLock.lock(target);
    const QString workingCopy = OvxDocFiles::workingCopyPath(target);
    if (!QFile::rename(m_filepathWorkingCopy, workingCopy))
        return failSave(tr("Dateifehler"), copyFailed, true);
    m_filepathWorkingCopy = workingCopy;
    if (!m_lockFilePath.isEmpty()) {
        const QString lockFile = lockFilePathOf(target);
        if (!QFile::rename(m_lockFilePath, lockFile))
            return failSave(tr("Dateifehler"), tr("Fehler beim Kopieren der User Data Datei."), true);
        m_lockFilePath = lockFile;
    }
    return 0;
}

// After a failed write: the message, the working copy reopened as it was, result 2.
int WOXProject::failSave(const QString &title, const QString &message, bool critical)
{
    if (!critical)
        restoreCursor();
    if (!message.isEmpty()) {
        if (critical)
            ovx::critical(mainWindow(), title, message);
        else
            ovx::warning(mainWindow(), title, message);
    }
    reopenWorkingCopy();
    return 2;
}

// The connection on the working copy, which takes the file's exclusive lock at once.
bool WOXProject::attachWorkingCopy()
{
    return openConnection(m_filepathWorkingCopy)
           && OvxDocStore::probeWrite(projectDatabase(), nullptr) == OvxDocStore::ProbeResult::Written;
}

void WOXProject::reopenWorkingCopy()
{
    if (!attachWorkingCopy()) {
        ovx::critical(mainWindow(), tr("Datenbankfehler"), projectDatabase().lastError().text());
        closeConnection();
        return;
    }
    m_valid = true;
    m_newProject = false;
    createTableModels();
    emit projectOpened();
}

bool WOXProject::closeProject()
{
    if (!m_valid)
        return false;
    m_valid = false;
    emit projectClosed();
    deleteTableModels();
    closeConnection();
    m_projectLock.release();
    if (!QFile::remove(m_filepathWorkingCopy) && QFile::exists(m_filepathWorkingCopy)) {
        ovx::warning(mainWindow(), tr("Dateifehler"),
                     tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(native(m_filepathWorkingCopy)));
        return false;
    }
    if (!m_lockFilePath.isEmpty())
        QFile::remove(m_lockFilePath);
    m_lockFilePath.clear();
    return true;
}
