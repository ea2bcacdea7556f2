// Backups of a diary: the integrity test, the search for the newest intact backup and the
// restore that puts a copy of it in the place of a damaged file.
#include "kavdocument.h"

#include "kavconstants.h"
#include "ovxdocstore.h"

#include <QSettings>

QString KAVDocument::integrityCheck(QSqlDatabase db)
{
    return OvxDocStore::integrityCheck(db);
}

QString KAVDocument::findNewestIntactBackup(const QString &path, int *count)
{
    // The search looks at eight names at least, also after the setting was lowered.
    return OvxDocumentLifecycle::findNewestIntactBackup(path, QSettings().value(KavKeys::NumberOfBackups, 8).toInt(),
                                                        count);
}

ovx::RestoreResult KAVDocument::restoreBackup(const QString &filePath, const QString &backupPath,
                                              QString &damagedFileNewName, QString &errorText)
{
    return OvxDocumentLifecycle::restoreBackup(filePath, backupPath, damagedFileNewName, errorText);
}
