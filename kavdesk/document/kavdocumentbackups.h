#pragma once
// A diary's backups (the integrity test, the search for the newest intact one and the restore)
// and the twelve rotating settings backups written with every save.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "ovxdocumentlifecycle.h"

class KAVDocument;

class KAVDocumentBackups
{
    Q_DECLARE_TR_FUNCTIONS(KAVDocumentBackups)

public:
    explicit KAVDocumentBackups(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVDocumentBackups(const KAVDocumentBackups &) = delete;
    KAVDocumentBackups &operator=(const KAVDocumentBackups &) = delete;

    // "ok" for an intact database (PRAGMA quick_check), any other text, an empty one included,
    // for a damaged one.
    static QString integrityCheck(QSqlDatabase db);
    // The newest backup of path (index 0 first) that opens and passes the integrity test, or
    // empty; *count receives the backups found up to where the search stopped. The search
    // looks at the first max("file/NumberOfBackups", 8) names.
    static QString findNewestIntactBackup(const QString &path, int *count);
    // Puts a copy of the backup in the place of the damaged file, which keeps a name with
    // "ERROR": the copy is made complete beside the file first, so a failed copy changes
    // nothing (the damaged file is in its place then).
    static ovx::RestoreResult restoreBackup(const QString &filePath, const QString &backupPath,
                                            QString &damagedFileNewName, QString &errorText);

    // The settings backups in the program's data folder, newest first:
    // "OVX-Settings.01.sxf" ... "OVX-Settings.12.sxf".
    static QString settingsBackupPath(int index);
    // Rotates the backups and writes the newest through the installed writer; false when the
    // folder cannot be made (message shown), no writer is installed or the writer failed.
    bool backupSettings();
    // The writer of a settings exchange file (path; false when not written), installed once by
    // the program; until then no settings backup is written and none is rotated.
    using SettingsFileWriter = std::function<bool(const QString &path)>;
    static void setSettingsFileWriter(SettingsFileWriter writer);

private:
    KAVDocument &m_document;
};
