// KAVAutoSync: the runs over all listed diaries, and moving their files into the folder of a
// newly chosen cloud.
#include "kavautosync.h"

#include "kavautosynchost.h"
#include "kavautosynchelpers.h"
#include "kavcloudfolders.h"
#include "kavcompletersync.h"
#include "ovxdocfiles.h"
#include "userport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using kavautosync::native;
using kavautosync::WaitCursor;

// ---- the runs

void KAVAutoSync::syncAllFiles()
{
    // Without entries or a host the run ends silently, so the host() calls below need no test of
    // their own.
    if (m_syncFileEntries.isEmpty() || !host())
        return;
    const QStringList paths = syncFiles();
    // Asked with quiet false: the host has already told the user about a missing folder when the
    // answer is empty, so no second message follows.
    QString folder = cloudFolder(false);
    if (folder.isEmpty())
        return;
    const QString title = QCoreApplication::translate("KAVAutoSync", "Automatische Synchronisation");
    QStringList missing;
    for (const QString &path : paths) {
        // The cloud copy lies directly in the folder under the diary's file name, whatever its
        // local directory: D:/Texte/Haus.qk2 is looked for as Haus.qk2.
        const QString name = QFileInfo(path).fileName();
        if (!QFileInfo::exists(folder + QLatin1Char('/') + name))
            missing << name;
    }
    if (!missing.isEmpty()) {
        KAVCloudFolders *clouds = host()->cloudFolders();
        const int active = clouds->activeCloud();
        const int other = active == 1 ? 2 : 1;
        const QString activeName = active == 1 ? QStringLiteral("Dropbox") : QStringLiteral("Google Drive");
        const QString otherName = active == 1 ? QStringLiteral("Google Drive") : QStringLiteral("Dropbox");
        QStringList found;
        // With another number as active cloud there is no counterpart to search; found stays empty
        // and the change of cloud below cannot happen.
        if (active == 1 || active == 2) {
            QString otherFolder;
            clouds->ensureAppFolder(other, otherFolder, false);
            if (!otherFolder.isEmpty())
                for (const QString &name : qAsConst(missing))
                    if (QFileInfo::exists(otherFolder + QLatin1Char('/') + name))
                        found << name;
        }
        const QString advice = QCoreApplication::translate(
            "KAVAutoSync",
            "Wenn die Cloud, über die die automatische Synchronisation durchgeführt wird, auf einem anderen Gerät "
            "gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.\nInstallieren Sie die Software "
            "für die neue Cloud und wählen Sie die Cloud aus, indem Sie im Hauptfenster-Menü auf "
            "'Synchronisation->Automatisch->Cloud auswählen' klicken.\n");
        const QString oneDiary =
            QCoreApplication::translate("KAVAutoSync",
                                        "Die automatische Synchronisation ist für 1 Ostrand eingeschaltet.\nDiese "
                                        "Ostrand-Datei existiert jedoch nicht in Ihrem %1 Ordner.\n")
                .arg(activeName)
            + advice;
        // The cloud is changed only when the whole list is absent here and present there. With 3
        // diaries listed, 3 missing and 3 found changes it; 3 missing and 2 found ends in the
        // message, 1 missing in the warning.
        if (missing.size() == paths.size() && found.size() == missing.size()) {
            clouds->storeActiveCloud(other, clouds->activeDriveAccountFolder(), clouds->activeDriveAccountEmail());
            ovx::information(port(), title,
                             QCoreApplication::translate("KAVAutoSync",
                                                         "Die Cloud für die automatische Synchronisation wurde von "
                                                         "%1 auf %2 geändert.")
                                 .arg(activeName, otherName));
        } else if (missing.size() == paths.size()) {
            ovx::information(port(), title,
                             paths.size() == 1
                                 ? oneDiary
                                 : QCoreApplication::translate("KAVAutoSync",
                                                               "Die automatische Synchronisation ist für %1 Rarovoriv "
                                                               "eingeschaltet.\nDiese Ostrand-Dateien existieren "
                                                               "jedoch nicht in Ihrem %2 Ordner.\n")
                                           .arg(paths.size())
                                           .arg(activeName)
                                       + advice);
            return;
        } else {
            ovx::warning(port(), title,
                         paths.size() == 1
                             ? oneDiary
                             : QCoreApplication::translate("KAVAutoSync",
                                                           "Die automatische Synchronisation ist für %1 Rarovoriv "
                                                           "eingeschaltet.\n%2 dieser Ostrand-Dateien existieren "
                                                           "nicht in Ihrem %3 Ordner.\n")
                                       .arg(paths.size())
                                       .arg(missing.size())
                                       .arg(activeName)
                                   + advice);
            // Stopping here protects the list: in the loop below a diary without its cloud copy
            // could answer CloudCopyMissing, which endsSynchronisation counts as a reason to take
            // it off.
            return;
        }
    }

    ovx::Message notice;
    notice.title = title;
    notice.text = QCoreApplication::translate("KAVAutoSync", "Automatische Synchronisation läuft.");
    notice.buttons = ovx::BoxButton::None;
    port().showNotice(notice);
    ovx::letWindowsDraw();
    // Asked again because the branch above may have stored the other cloud; the folder fetched at
    // the start would then be the old one.
    folder = cloudFolder(false);
    // Collected now and taken off the list after the loop, since removing an entry inside it would
    // shift the indexes and skip the next diary.
    QStringList switchedOff;
    if (!folder.isEmpty())
        for (int i = 0; i < m_syncFileEntries.size(); ++i) {
            // A copy of the path, so it stays valid whatever syncOneFile does to the entry.
            const QString path = m_syncFileEntries.at(i).filePath;
            if (endsSynchronisation(syncOneFile(path, folder)))
                switchedOff << path;
        }
    port().closeNotice();
    ovx::letWindowsDraw();
    if (switchedOff.isEmpty())
        return;
    QString text = QCoreApplication::translate("KAVAutoSync",
                                               "Für folgende Dokumente wurde die automatische Synchronisation "
                                               "ausgeschaltet:\n");
    for (const QString &path : qAsConst(switchedOff)) {
        removeSyncFile(path);
        text += native(path) + QLatin1Char('\n');
    }
    ovx::information(port(), title, text);
}

// Works in two passes: the files of the old folder are first sorted into moves and deletions, then
// the files are touched. Sorting first gives the total size, which decides about the notice before
// the copying starts. Files that belong to no listed diary stay where they are.
void KAVAutoSync::moveSyncFilesToCloud(const QString &oldFolder, const QString &newFolder)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString from = QDir::fromNativeSeparators(oldFolder);
    const QString to = QDir::fromNativeSeparators(newFolder);
    QStringList names;
    for (const QString &path : syncFiles()) {
        const QString name = QFileInfo(path).fileName();
        // Cuts a dot and three characters, so Haus.qk2 gives Haus. The names are compared with the
        // stems found below.
        names << name.left(name.size() - 4);
    }
    QStringList moves;
    QStringList deletions;
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        const QFileInfo target(to + QLatin1Char('/') + name);
        // Equal times do not count as newer: the file in the new folder then stays, and the old
        // one goes to the deletions.
        const bool newer = !target.exists() || OvxDocFiles::modifiedSeconds(target.filePath()) < OvxDocFiles::modifiedSeconds(file.filePath());
        // The shared word list belongs to no single diary, so it is matched by its own name. It is
        // copied when newer, and the one in the old folder stays.
        if (name == QFileInfo(KAVCompleterSync::cloudFilePath(from)).fileName()) {
            if (newer) {
                QString error;
                int number = 0;
                copyKeepingTime(file.filePath(), target.filePath(), nullptr, &error, &number);
            }
            continue;
        }
        const QString suffix = file.suffix();
        if (suffix != QLatin1String("qk2") && suffix != QLatin1String("qkm") && suffix != QLatin1String("qkz"))
            continue;
        QString stem = name.left(name.size() - suffix.size() - 1);
        // A qkz name carries one more part between diary name and suffix: Haus.3.qkz has the stem
        // Haus.3, cut at its last dot to Haus. Without that part it cannot be assigned and is left
        // alone.
        if (suffix == QLatin1String("qkz")) {
            const int dot = stem.lastIndexOf(QLatin1Char('.'));
            if (dot < 0)
                continue;
            stem = stem.left(dot);
        }
        if (!names.contains(stem))
            continue;
        (newer ? moves : deletions) << name;
    }
    qint64 megabytes = 0;
    // Whole megabytes per file, rounded down before adding: 900000 bytes count as 0, two files of
    // 150500000 bytes as 150 each, together 300 and enough for the notice.
    for (const QString &name : qAsConst(moves))
        megabytes += QFileInfo(from + QLatin1Char('/') + name).size() / 1000000;
    // Kept in a variable so that closeNotice runs exactly when a notice was shown.
    const bool notice = megabytes > 200;
    if (notice) {
        ovx::Message request;
        request.title = QCoreApplication::translate("KAVAutoSync", "Dateien verschieben");
        request.text = QCoreApplication::translate("KAVAutoSync",
                                                   "Die Dateien werden verschoben.\n\nUnterbrechen Sie diesen Vorgang "
                                                   "nicht und schalten Sie den Computer nicht aus.\n");
        request.buttons = ovx::BoxButton::None;
        port().showNotice(request);
        ovx::letWindowsDraw();
    }
    int failures = 0;
    // A move is a copy followed by the removal of the source. After a failed copy the source stays
    // in the old folder and is counted, which leads to the request to move it by hand.
    for (const QString &name : qAsConst(moves)) {
        QString error;
        int number = 0;
        // Copied over the new folder's file through a temporary one, so a failure leaves it.
        if (copyKeepingTime(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name, &port(), &error,
                            &number))
            QFile::remove(from + QLatin1Char('/') + name);
        else
            ++failures;
    }
    // These have a file of the same name in the new folder that is as new or newer, so nothing is
    // copied for them.
    for (const QString &name : qAsConst(deletions))
        QFile::remove(from + QLatin1Char('/') + name);
    if (notice)
        port().closeNotice();
    // Restored before the warning, so the user does not meet the message box under a wait cursor.
    QGuiApplication::restoreOverrideCursor();
    ovx::letWindowsDraw();
    if (failures > 0)
        ovx::warning(port(), QCoreApplication::translate("KAVAutoSync", "Cloud ändern"),
                     QCoreApplication::translate("KAVAutoSync",
                                                 "Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 "
                                                 "verschoben werden.\nVerschieben Sie diese Dateien manuell.")
                         .arg(native(from), native(to)));
}
