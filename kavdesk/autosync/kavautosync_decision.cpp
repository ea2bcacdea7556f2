// KAVAutoSync: the decision for one diary by its file times against the stored time of the last
// synchronisation, and the diaries that wait for one.
#include "kavautosync.h"

#include "kavautosynchelpers.h"
#include "ovxdocfiles.h"
#include "userport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using kavautosync::native;

// ---- the decision

KAVSyncResult KAVAutoSync::checkSyncFileExists(const QString &path, const QString &cloudFolder)
{
    // An empty path counts as nothing to do, here as in syncFile and syncOneFile, so callers need
    // no check of their own.
    if (path.isEmpty())
        return KAVSyncResult::InSync;
    // The cloud copy is found by the diary's file name alone, directly in the cloud folder,
    // wherever the diary itself lies.
    const QString cloudPath = cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName();
    const bool local = QFileInfo::exists(path);
    const bool cloud = QFileInfo::exists(cloudPath);
    const QString title = QCoreApplication::translate("KAVAutoSync", "Automatische Synchronisation");
    // InSync only means here that both files exist; their times are not looked at until syncFile
    // compares them.
    if (local && cloud)
        return KAVSyncResult::InSync;
    if (local) {
        ovx::critical(port(), title,
                 QCoreApplication::translate("KAVAutoSync",
                                             "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\n"
                                             "Da die Cloud-Datei nicht existiert, wird die automatische "
                                             "Synchronisation für diese Datei ausgeschaltet.")
                     .arg(native(path)));
        // Comes after the message box, so the user has read the reason before the state changes.
        syncStateChanged(false);
        return KAVSyncResult::CloudCopyMissing;
    }
    if (cloud) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Warning;
        request.title = title;
        request.text = QCoreApplication::translate(
                           "KAVAutoSync",
                           "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\nDa die Datei nicht "
                           "existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.\n\nSoll "
                           "die zugehörige Cloud-Datei gelöscht werden?")
                           .arg(native(path));
        // No standard buttons: the two custom ones below carry the answer, and their roles stand
        // in the same order as their texts.
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{QCoreApplication::translate("KAVAutoSync", "Cloud-Datei löschen"),
                                 QCoreApplication::translate("KAVAutoSync", "Cloud-Datei behalten")};
        request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::No};
        // 0 is the position of the delete button in customButtons, so reordering that list would
        // turn the answer round. Any other answer keeps the cloud file. The result is
        // LocalFileMissing whether or not the file was deleted.
        if (port().ask(request).customButton == 0 && !QFile::remove(cloudPath))
            ovx::critical(port(), QCoreApplication::translate("KAVAutoSync", "Cloud Fehler"),
                     QCoreApplication::translate(
                         "KAVAutoSync", "Die Datei\n%1\nkonnte nicht gelöscht werden.\nSie müssen die Datei manuell löschen.")
                         .arg(native(cloudPath)));
        return KAVSyncResult::LocalFileMissing;
    }
    ovx::critical(port(), title,
             QCoreApplication::translate("KAVAutoSync",
                                         "Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\nDa "
                                         "die Datei nicht existiert, wird die automatische Synchronisation für diese "
                                         "Datei ausgeschaltet.")
                 .arg(native(path)));
    return KAVSyncResult::BothMissing;
}

// Settles whatever a plain comparison of the two files cannot: a missing file, a missing time of
// the last synchronisation, or a conflict, in which the local file wins once the cloud file has
// been backed up. InSync means that nothing of this kind was found, not that the files are equal;
// syncOneFile still has to compare them.
KAVSyncResult KAVAutoSync::syncFile(const QString &path, const QString &cloudFolder)
{
    if (path.isEmpty())
        return KAVSyncResult::InSync;
    if (const KAVSyncResult presence = checkSyncFileExists(path, cloudFolder); presence != KAVSyncResult::InSync)
        return presence;
    const QString cloudPath = native(cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName());
    const QDateTime local = OvxDocFiles::modifiedSeconds(path);
    const QDateTime cloud = OvxDocFiles::modifiedSeconds(cloudPath);
    const QDateTime last = lastSyncTime(path);
    const QString errorTitle = QCoreApplication::translate("KAVAutoSync", "Fehler Cloud Synchronisation");
    // Without this time nothing tells which side has changed since, so neither file is touched.
    if (!last.isValid()) {
        ovx::critical(port(), errorTitle,
                 QCoreApplication::translate("KAVAutoSync",
                                             "Die Datei\n%1\nkonnte nicht synchronisiert werden, da kein Datum der "
                                             "letzten Synchronisation existiert.\nDie Cloud-Synchronisation wird für "
                                             "diese Datei ausgeschaltet.")
                     .arg(native(path)));
        return KAVSyncResult::NoSyncTime;
    }
    QString reason;
    // The order of the tests matters: past the first two, neither file is older than the last
    // synchronisation, so the third finds the case where both have moved on. With last 10:00,
    // local 10:05 and cloud 10:07 is a conflict, while local 10:05 and cloud 10:00 is an ordinary
    // change on one side and returns InSync.
    if (local < last)
        reason = QCoreApplication::translate("KAVAutoSync",
                                             "Das Datum der Datei\n%1\nist älter als bei der letzten Synchronisation.\n"
                                             "(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)\n")
                     .arg(native(path));
    else if (cloud < last)
        reason = QCoreApplication::translate("KAVAutoSync",
                                             "Das Datum der Cloud-Datei\n%1\nist älter als bei der letzten "
                                             "Synchronisation.\n(Es wurde eine alte Dateiversion hochgeladen.)\n")
                     .arg(cloudPath);
    else if (last < local && last < cloud)
        reason = QCoreApplication::translate("KAVAutoSync",
                                             "Sowohl die lokale Datei\n%1\nals auch die Cloud-Datei\n%2\nwurden seit "
                                             "der letzten Synchronisation geändert.\n")
                     .arg(native(path), cloudPath);
    else
        return KAVSyncResult::InSync;

    const QFileInfo info(path);
    // Chosen before the message because the message names it; the backup itself is written only
    // after the box is closed.
    const QString backup = cloudBackupName(info.absolutePath(), info.fileName());
    ovx::critical(port(), errorTitle,
             QCoreApplication::translate("KAVAutoSync", "Es ist ein Datei-Konflikt entstanden:\n\n") + reason
                 + QCoreApplication::translate("KAVAutoSync",
                                               "\nDie Cloud-Datei wird durch die lokale Datei ersetzt.\nEin Backup der "
                                               "Cloud-Datei finden Sie unter\n%1")
                       .arg(backup));
    QString error;
    int number = 0;
    // The backup has to succeed before the upload, since copyLocalFileToCloud replaces the cloud
    // file without keeping one. On failure both files stay as they were. No port is passed, so
    // this copy shows no progress and cannot be cancelled.
    if (!copyKeepingTime(cloudPath, backup, nullptr, &error, &number)) {
        ovx::critical(port(), errorTitle,
                 QCoreApplication::translate("KAVAutoSync", "Dateifehler!\nBackup der Cloud-Datei ist "
                                                            "fehlgeschlagen.\nDie Cloud Synchronisation wurde "
                                                            "abgebrochen."));
        return KAVSyncResult::ConflictFailed;
    }
    // Not silent: copyLocalFileToCloud reports its own errors and records the synchronisation when
    // it succeeds, so only the result is translated here.
    return copyLocalFileToCloud(path, cloudPath, false) == KAVCopyUpResult::Copied ? KAVSyncResult::CopiedUp : KAVSyncResult::ConflictFailed;
}

KAVSyncResult KAVAutoSync::syncOneFile(const QString &path, const QString &cloudFolder)
{
    if (path.isEmpty())
        return KAVSyncResult::InSync;
    // What copies of killed runs left of this diary goes first.
    removeLeftoverCopies(path, cloudFolder);
    // Any result but InSync ends the run, including CopiedUp, where the conflict has already been
    // settled by a copy.
    if (const KAVSyncResult settled = syncFile(path, cloudFolder); settled != KAVSyncResult::InSync)
        return settled;
    const QString cloudPath = native(cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName());
    // Here neither file is older than the last synchronisation and at least one still has its
    // time, so the newer file is the only one changed. With last and local at 10:00 and cloud at
    // 10:07, the cloud file is copied down.
    const QDateTime local = OvxDocFiles::modifiedSeconds(path);
    const QDateTime cloud = OvxDocFiles::modifiedSeconds(cloudPath);
    if (local == cloud)
        return KAVSyncResult::InSync;
    if (cloud < local)
        return copyLocalFileToCloud(path, cloudPath, false) == KAVCopyUpResult::Copied ? KAVSyncResult::CopiedUp : KAVSyncResult::CopyUpFailed;
    // The copy down keeps a backup of the diary as configured, and refuses while the diary is open
    // or has an unfinished run. Those refusals also come back as CopyDownFailed.
    if (local < cloud)
        return copyCloudFileToLocal(cloudPath, path, false) == KAVCopyDownResult::Copied ? KAVSyncResult::CopiedDown
                                                                 : KAVSyncResult::CopyDownFailed;
    return KAVSyncResult::InSync;
}

// Only looks, without messages or changes. A missing file or a missing time of the last
// synchronisation gives false; syncFile is what tells the user about those.
bool KAVAutoSync::needsSync(const QString &path, const QString &cloudFolder) const
{
    if (path.isEmpty() || !isSyncFile(path) || !QFileInfo::exists(path) || cloudFolder.isEmpty())
        return false;
    const QString cloudPath = cloudFolder + QLatin1Char('/') + QFileInfo(path).fileName();
    if (!QFileInfo::exists(cloudPath))
        return false;
    const QDateTime last = lastSyncTime(path);
    if (!last.isValid())
        return false;
    // Tests for a difference rather than for newer, so a restored older file is reported too and
    // reaches the conflict handling in syncFile.
    return OvxDocFiles::modifiedSeconds(path) != last || OvxDocFiles::modifiedSeconds(cloudPath) != last;
}

QStringList KAVAutoSync::filesNeedingSync()
{
    // With no entries the cloud folder is not even asked for.
    if (m_syncFileEntries.isEmpty())
        return {};
    const QString folder = cloudFolder(true);
    if (folder.isEmpty())
        return {};
    QStringList files;
    for (const QString &path : syncFiles())
        if (needsSync(path, folder))
            files << path;
    return files;
}

// Only finds a free name and creates nothing. The search matters because copyKeepingTime renames
// over an existing target, which would destroy an earlier backup.
QString KAVAutoSync::cloudBackupName(const QString &folder, const QString &fileName)
{
    QString base = fileName;
    // Takes out every occurrence of the extension, not just the last, and is case-sensitive.
    base.remove(QStringLiteral(".qk2"));
    base += QStringLiteral(".cloud_backup");
    const QString suffix = QStringLiteral(".qk2");
    QString candidate = folder + QLatin1Char('/') + base + suffix;
    // For a.qk2 the names tried are a.cloud_backup.qk2, a.cloud_backup.01.qk2 and so on to .09,
    // then .10; the zero keeps the first 99 numbers in order when sorted by name.
    for (int number = 1; QFileInfo::exists(candidate); ++number)
        candidate = folder + QLatin1Char('/')
                    + (number < 10 ? QStringLiteral("%1.0%2%3") : QStringLiteral("%1.%2%3")).arg(base).arg(number).arg(suffix);
    return native(candidate);
}
