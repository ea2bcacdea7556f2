// Backups of a diary: the integrity test, the search for the newest intact backup and the
// restore that puts a copy of it in the place of a damaged file.
#include "kavdocument.h"

#include "durablefile.h"
#include "kavconstants.h"
#include "ovxdocfiles.h"
#include "ovxhelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>

namespace {
const QString BackupTestConnection = QStringLiteral("BCKTEST");
const QString NoResult = QStringLiteral("NoResult");
// The search looks at this many names at least, also after the setting was lowered.
constexpr int MinimumSearched = 8;
} // namespace

QString KAVDocument::integrityCheck(QSqlDatabase db)
{
    QString result;
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA quick_check;"))) {
            if (query.size() == 0) {
                qDebug("integrity check returns nothing");
                return QString();
            }
            while (query.next()) {
                const QVariant value = query.value(0);
                if (value.canConvert<QString>())
                    result += value.toString();
                else
                    qDebug("integrity check : [UnknownDataType]");
            }
        }
    }
    if (!result.isEmpty())
        return result;
    qDebug("integrity check : [NoResult]");
    // Nothing came back: whether the file takes a write decides.
    QSqlQuery write(db);
    if (!write.exec(QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');")))
        return write.lastError().text().isEmpty() ? NoResult : write.lastError().text();
    write.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';"));
    return write.lastError().text();
}

QString KAVDocument::findNewestIntactBackup(const QString &path, int *count)
{
    int found = 0;
    QString intact;
    const int limit = qMax(QSettings().value(KavKeys::NumberOfBackups, MinimumSearched).toInt(), MinimumSearched);
    for (int index = 0; index < limit && intact.isEmpty(); ++index) {
        const QString name = OvxDocFiles::backupPath(path, index);
        if (!QFileInfo::exists(name))
            continue;
        ++found;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), BackupTestConnection);
            db.setDatabaseName(name);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            // Anything but a regular file counts as damaged; SQLite would wait on a FIFO.
            if (QFileInfo(name).isFile() && db.open() && integrityCheck(db) == QLatin1String("ok"))
                intact = name;
            db.close();
        }
        QSqlDatabase::removeDatabase(BackupTestConnection);
    }
    if (count)
        *count = found;
    return intact;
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
    const QString copyFailed = tr("Fehler beim Kopieren der Backup-Datei %1.").arg(QFileInfo(backupPath).fileName());

    // The copy of the backup is complete beside the file before the damaged file leaves.
    const QString copy = ovx::createFileBeside(filePath);
    if (copy.isEmpty() || !ovx::copyFileContent(backupPath, copy, true)) {
        if (!copy.isEmpty())
            QFile::remove(copy);
        errorText = copyFailed;
        restoreCursor();
        return 4;
    }
    damagedFileNewName = OvxDocFiles::freeDamagedName(filePath);
    // With a second name the damaged file keeps its place until the copy takes it.
    const bool linked = ovx::linkFile(filePath, damagedFileNewName);
    if (!linked && !QFile::rename(filePath, damagedFileNewName)) {
        QFile::remove(copy);
        errorText = tr("Die Datei %1 konnte nicht in %2 umbenannt werden.")
                        .arg(QFileInfo(filePath).fileName(), QFileInfo(damagedFileNewName).fileName());
        restoreCursor();
        return 3;
    }
    // What SQLite kept beside the damaged file must not be applied to the restored one.
    if (!OvxDocFiles::moveSideFilesAside(filePath) || !ovx::replaceFile(copy, filePath)) {
        QFile::remove(copy);
        if (linked ? QFile::remove(damagedFileNewName) : QFile::rename(damagedFileNewName, filePath))
            damagedFileNewName.clear();
        errorText = copyFailed;
        restoreCursor();
        return 4;
    }
    restoreCursor();
    return 0;
}
