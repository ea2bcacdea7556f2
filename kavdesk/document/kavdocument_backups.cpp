// Backups of a diary: the integrity test, the search for the newest intact backup and the
// restore that puts a copy of it in the place of a damaged file.
#include "kavdocument.h"

#include "kavconstants.h"
#include "ovxdocstore.h"
#include "ovxhelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

QString KAVDocument::integrityCheck(QSqlDatabase db)
{
    return OvxDocStore::integrityCheck(db);
}

QString KAVDocument::findNewestIntactBackup(const QString &path, int *count)
{
    // The search looks at eight names at least, also after the setting was lowered.
    return OvxDocStore::findNewestIntactBackup(path, QSettings().value(KavKeys::NumberOfBackups, 8).toInt(), count);
}

int KAVDocument::restoreBackup(const QString &filePath, const QString &backupPath, QString &damagedFileNewName,
                               QString &errorText)
{
    damagedFileNewName.clear();
    errorText.clear();
    if (filePath.isEmpty())
        return 1;
    if (!QFile::exists(filePath))
        return 2;
    setWaitCursor();
    const OvxDocStore::RestoreResult result = OvxDocStore::restoreBackup(filePath, backupPath, &damagedFileNewName);
    if (result == OvxDocStore::MoveAsideFailed)
        errorText = tr("Die Datei %1 konnte nicht in %2 umbenannt werden.")
                        .arg(QFileInfo(filePath).fileName(), QFileInfo(damagedFileNewName).fileName());
    else if (result == OvxDocStore::CopyFailed)
        errorText = tr("Fehler beim Kopieren der Backup-Datei %1.").arg(QFileInfo(backupPath).fileName());
    restoreCursor();
    return result;
}
