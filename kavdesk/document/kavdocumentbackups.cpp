// Backups of a diary: the integrity test, the search for the newest intact backup and the
// restore that puts a copy of it in the place of a damaged file. The automatic settings backup
// written with every save: twelve rotating settings exchange files in the program's data
// folder, written through the exchange subsystem's writer.
#include "kavdocumentbackups.h"

#include "kavdocument.h"

#include "kavconstants.h"
#include "ovxdocstore.h"
#include "privatetemp.h"
#include "userport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr int SettingsBackups = 12;

KAVDocumentBackups::SettingsFileWriter &settingsFileWriter()
{
    static KAVDocumentBackups::SettingsFileWriter writer;
    return writer;
}

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
} // namespace

QString KAVDocumentBackups::integrityCheck(QSqlDatabase db)
{
    return OvxDocStore::integrityCheck(db);
}

QString KAVDocumentBackups::findNewestIntactBackup(const QString &path, int *count)
{
    // The search looks at eight names at least, also after the setting was lowered.
    return OvxDocumentLifecycle::findNewestIntactBackup(path, OvxDocumentLifecycle::configuredBackups(KavKeys::NumberOfBackups, 8),
                                                        count);
}

ovx::RestoreResult KAVDocumentBackups::restoreBackup(const QString &filePath, const QString &backupPath,
                                                     QString &damagedFileNewName, QString &errorText)
{
    return OvxDocumentLifecycle::restoreBackup(filePath, backupPath, damagedFileNewName, errorText);
}

void KAVDocumentBackups::setSettingsFileWriter(SettingsFileWriter writer)
{
    settingsFileWriter() = std::move(writer);
}

QString KAVDocumentBackups::settingsBackupPath(int index)
{
    const QString base = QDir(settingsFolder()).absoluteFilePath(QStringLiteral("OVX-Settings"));
    return QString::fromLatin1(index < 10 ? "%1.0%2.sxf" : "%1.%2.sxf").arg(base, QString::number(index));
}

bool KAVDocumentBackups::backupSettings()
{
    const SettingsFileWriter &write = settingsFileWriter();
    if (!write)
        return false;
    const QString folder = settingsFolder();
    if (!QDir().mkpath(folder)) {
        ovx::WithoutWindow port(m_document.userPort());
        ovx::critical(port, tr("Fehler"),
                      tr("Ordner %1 \nzum Speichern der Einstellungen konnte nicht angelegt werden!").arg(folder));
        return false;
    }
    // A folder standing at a backup's name is left where it is and its place passed over: the
    // others rotate around it, the oldest of them dropped, so that a save never overwrites the
    // newest backup for want of a free name.
    QList<int> places;
    for (int index = 1; index <= SettingsBackups; ++index) {
        const QFileInfo info(settingsBackupPath(index));
        if (!info.isDir() || info.isSymLink())
            places << index;
    }
    if (!places.isEmpty()) {
        QFile::remove(settingsBackupPath(places.last()));
        for (int at = places.size() - 1; at >= 1; --at)
            QFile::rename(settingsBackupPath(places.at(at - 1)), settingsBackupPath(places.at(at)));
    }
    // The settings are the user's own: the backup is private before anything is written.
    const QString newest = settingsBackupPath(1);
    ovx::makePrivateFile(newest);
    const bool written = write(newest);
    ovx::makePrivateFile(newest);
    return written;
}
