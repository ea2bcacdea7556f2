// What the project adds to opening (OvxDocumentLifecycle holds the sequence): the names and
// texts of a project file, and once the working copy holds its lock the table check, the
// models and the automatic import from the linked diary.
#include "woxproject.h"

#include "ovxdocstore.h"
#include "ovxhelpers.h"
#include "userport.h"
#include "woxkeys.h"
#include "woxprojectmeta.h"
#include "woxprojectmodels.h"
#include "woxprojectshell.h"

#include <QSettings>

bool WOXProject::openProject(const QString &path, bool &reportError)
{
    return m_lifecycle.open(path, reportError);
}

void WOXProject::reopenWorkingCopy()
{
    m_lifecycle.reopen(true);
}

QString WOXProject::fileExtension()
{
    return QStringLiteral("fxp");
}

QString WOXProject::extension() const
{
    return fileExtension();
}

QString WOXProject::formatVersion() const
{
    return FileVersion;
}

QString WOXProject::lockFilePath(const QString &path) const
{
    return lockFilePathOf(path);
}

QString WOXProject::backupsKey() const
{
    return WoxKeys::NumberOfBackups;
}

// A project has its project row; a database without the meta table, or a diary of the diary
// program, is none.
bool WOXProject::isOwnKind(const QStringList &tables) const
{
    return tables.contains(QStringLiteral("meta")) && !tables.contains(QStringLiteral("kav"));
}

QString WOXProject::text(Text which) const
{
    switch (which) {
    case Text::Recovered:
        return tr("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.\nDer letzte "
                  "Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.");
    case Text::NotOwnKind:
        return tr("Die Datei\n%1\nist kein Fendrix-Projekt und kann nicht geöffnet werden.");
    case Text::Damaged:
        return tr("Die interne Struktur der Mängel-Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                  "weiterarbeiten, drohen Datenverluste!\n");
    case Text::NoBackup:
        return tr("Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen "
                  "Sie diese wieder her.\n");
    case Text::BackupsDamaged:
        return tr("Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei "
                  "verfügen, stellen Sie diese wieder her.\n");
    case Text::ReservedTarget:
        return tr("Die Datei\n%1\ngehört zur Bearbeitung eines Fendrix-Projekts und kann nicht als Ziel zum "
                  "Speichern gewählt werden.");
    case Text::ForeignWorkKept:
        return tr("Die nicht abgeschlossene Bearbeitung der Mängel-Datei von\nUser: %1\nComputer: %2\nwurde "
                  "unter\n%3\ngesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.");
    }
    return QString();
}

QSqlDatabase WOXProject::connection() const
{
    if (!QSqlDatabase::contains(ConnectionName))
        return QSqlDatabase();
    return QSqlDatabase::database(ConnectionName, false);
}

void WOXProject::fileMissing(const QString &path)
{
    if (m_shell)
        m_shell->removeRecentFile(path);
}

bool WOXProject::setUp(const QString &path, bool recovered)
{
    if (!m_models->readTableDefinitions().contains(QStringLiteral("wox"))) {
        restoreCursor();
        ovx::WithoutWindow alone(userPort());
        ovx::warning(alone, tr("Datenbankfehler"), tr("Tabelle WOX fehlt"));
        return false;
    }
    m_models->createTableModels();
    m_lifecycle.markOpened(path, m_lifecycle.workingCopy());
    readFileVersion();
    // Recovered work is unsaved work: closing asks to save it.
    changes().set(recovered);
    return true;
}

void WOXProject::announceOpened(bool recovered)
{
    emit projectOpened();
    // Recovered work is unsaved work, whatever the listeners did with the flag.
    if (recovered)
        changes().mark();
    if (m_shell) {
        m_shell->updateProjectLabel();
        m_shell->updateAutomaticImportActions();
    }
    const int mode = m_meta->automaticImportMode();
    if ((mode == 1 || mode == 2) && m_shell)
        m_shell->runAutomaticImport(mode == 1);
    restoreCursor();
}

void WOXProject::tearDown(bool announce)
{
    if (announce)
        emit projectClosed();
    deleteTableModels();
}

QString WOXProject::findNewestIntactBackup(const QString &path, int &backupCount)
{
    const int configured = QSettings().value(WoxKeys::NumberOfBackups, 8).toInt();
    return OvxDocumentLifecycle::findNewestIntactBackup(path, configured, &backupCount);
}

ovx::RestoreResult WOXProject::restoreBackup(const QString &path, const QString &backup, QString &movedAsideTo,
                                             QString &errorText)
{
    const ovx::RestoreResult result = OvxDocumentLifecycle::restoreBackup(path, backup, movedAsideTo, errorText);
    if (result != ovx::RestoreResult::Restored)
        movedAsideTo.clear();
    return result;
}
