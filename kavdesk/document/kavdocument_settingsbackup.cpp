// The automatic settings backup written with every save: twelve rotating settings exchange
// files in the program's data folder, written through the exchange subsystem's writer.
#include "kavdocument.h"

#include "privatetemp.h"
#include "userport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
constexpr int SettingsBackups = 12;

KAVDocument::SettingsFileWriter &settingsFileWriter()
{
    static KAVDocument::SettingsFileWriter writer;
    return writer;
}

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
} // namespace

void KAVDocument::setSettingsFileWriter(SettingsFileWriter writer)
{
    settingsFileWriter() = std::move(writer);
}

QString KAVDocument::settingsBackupPath(int index)
{
    const QString base = QDir(settingsFolder()).absoluteFilePath(QStringLiteral("OVX-Settings"));
    return QString::fromLatin1(index < 10 ? "%1.0%2.sxf" : "%1.%2.sxf").arg(base, QString::number(index));
}

bool KAVDocument::backupSettings()
{
    const SettingsFileWriter &write = settingsFileWriter();
    if (!write)
        return false;
    const QString folder = settingsFolder();
    if (!QDir().mkpath(folder)) {
        ovx::WithoutWindow port(userPort());
        ovx::critical(port, tr("Fehler"),
                      tr("Ordner %1 \nzum Speichern der Einstellungen konnte nicht angelegt werden!").arg(folder));
        return false;
    }
    QFile::remove(settingsBackupPath(SettingsBackups));
    for (int index = SettingsBackups - 1; index >= 1; --index)
        QFile::rename(settingsBackupPath(index), settingsBackupPath(index + 1));
    // The settings are the user's own: the backup is private before anything is written.
    const QString newest = settingsBackupPath(1);
    ovx::makePrivateFile(newest);
    const bool written = write(newest);
    ovx::makePrivateFile(newest);
    return written;
}
