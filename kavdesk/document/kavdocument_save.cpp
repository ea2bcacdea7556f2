// What the diary adds to saving (OvxDocumentLifecycle holds the sequence): the sample diary is
// refused, a compaction offered after many deletions, the format version written and the warning
// before an older file takes the current format; saved under a new name, the attached-documents
// database goes along; after the write the attached documents are committed, the settings
// backed up and the document's temporary files deleted.
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavdocumentbackups.h"
#include "kavtempfiles.h"
#include "kavdocumentmeta.h"
#include "kavdocumentimages.h"
#include "kavattacheddocuments.h"

#include "durablefile.h"
#include "kavdocumentsdb.h"
#include "kavdocumentshell.h"
#include "ovxdocfiles.h"
#include "userport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString FormatVersion = QStringLiteral("0.4");
const QString DontShowCompactKey = QStringLiteral("Messages/dontShowCompactDbMsg");
constexpr int DeletedPicturesForOffer = 5;
constexpr int DeletedDictationsForOffer = 3;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

ovx::SaveResult KAVDocument::save(const QString &newPath)
{
    return m_lifecycle.save(newPath);
}

ovx::SaveResult KAVDocument::checkSave()
{
    if (m_lifecycle.isSample()) {
        ovx::warning(userPort(), tr("Speichern"), tr("Das Musterprojekt kann nicht gespeichert werden."));
        return ovx::SaveResult::Cancelled;
    }
    offerDatabaseCompaction();
    return ovx::SaveResult::Saved;
}

ovx::SaveResult KAVDocument::confirmSave()
{
    if (upgrade().isUpgraded() &&
        ovx::warning(userPort(), tr("Datei-Warnung"),
                     tr("Das Dokument wurde mit einer früheren Programmversion erstellt.\nWenn Sie das Dokument "
                        "jetzt speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das Dokument "
                        "dann nicht mehr mit früheren Programmversionen bearbeiten.\n\nVorgang fortsetzen?"),
                     ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel) != ovx::BoxButton::Ok)
        return ovx::SaveResult::Cancelled;
    // The file takes the current format only with a save that goes ahead.
    meta().setFileVersion(FormatVersion);
    return ovx::SaveResult::Saved;
}

void KAVDocument::offerDatabaseCompaction()
{
    if (images().deletedImageCount() < DeletedPicturesForOffer && images().deletedAudioCount() < DeletedDictationsForOffer)
        return;
    // Without the main window's clean-up there is nothing to offer yet: the counts wait for it.
    if (!m_shell || !m_shell->canCompactDatabase())
        return;
    const bool pictures = images().deletedImageCount() >= DeletedPicturesForOffer;
    images().clearDeletionCounts();
    QSettings settings;
    if (settings.value(DontShowCompactKey, false).toBool())
        return;
    const QString text =
        (pictures ? tr("Es wurden mehrere Bilder gelöscht.") : tr("Es wurden mehrere Diktate gelöscht.")) +
        tr("\n\nDas Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.\nDurch das Bereinigen der "
           "Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu "
           "organisiert.\nDieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.\n");
    const ovx::Reply answer = ovx::askWithButtons(
        userPort(), ovx::BoxIcon::Information, tr("Speichern"), text, {tr("Datenbank bereinigen"), tr("Abbrechen")},
        {ovx::BoxRole::Accept, ovx::BoxRole::Reject}, tr("Diese Meldung nicht mehr anzeigen"));
    if (answer.checkBoxChecked)
        settings.setValue(DontShowCompactKey, true);
    if (answer.customButton == 0)
        m_shell->compactDatabase(false);
}

// The attached documents of the old diary, complete beside the new diary's before anything there
// is replaced; without any, the new name keeps no attached documents of another diary.
bool KAVDocument::stageCompanion(const QString &oldPath, const QString &target, QString *staged)
{
    const QString oldDocuments = KAVAttachedDocuments::documentsPath(oldPath);
    const QString newDocuments = KAVAttachedDocuments::documentsPath(target);
    if (!oldPath.isEmpty() && QFileInfo::exists(oldDocuments)) {
        QString reason;
        *staged = ovx::createFileBeside(newDocuments, &reason);
        if (staged->isEmpty() || !ovx::copyFileContent(oldDocuments, *staged, true, &reason)) {
            if (!staged->isEmpty())
                QFile::remove(*staged);
            staged->clear();
            ovx::critical(userPort(), tr("Dateifehler"),
                          tr("Fehler beim Kopieren der Dokumente Datenbank.") + QStringLiteral("\n\n") + reason);
            return false;
        }
        return true;
    }
    if (QFileInfo::exists(newDocuments) && !QFile::remove(newDocuments)) {
        ovx::critical(userPort(), tr("Dateifehler"),
                      tr("Die Datei\n%1\nkonnte nicht gelöscht werden.").arg(native(newDocuments)));
        return false;
    }
    return true;
}

// The old file's pending document changes now live in the copy; an earlier commit that failed is
// made first, since the old diary names those documents.
void KAVDocument::leftOldFile(const QString &oldPath)
{
    if (m_purgePending && KavDocuments::purge(KAVAttachedDocuments::documentsPath(oldPath), userPort()) == 0)
        m_purgePending = false;
    if (!m_purgePending)
        attachments().resetDocumentsStatus(oldPath);
}

ovx::SaveResult KAVDocument::afterWrite()
{
    // Documents added since the last save are named by the saved diary now: until they are
    // committed nothing may reset them (close tries again first). The save has failed then.
    m_purgePending = KAVAttachedDocuments::purgeDocumentsDatabase(this) != KAVPurgeResult::Purged;
    backups().backupSettings();
    tempFiles().removeHanded();
    return m_purgePending ? ovx::SaveResult::Failed : ovx::SaveResult::Saved;
}

ovx::SaveResult KAVDocument::afterSave(ovx::SaveResult result)
{
    upgrade().setUpgraded(false);
    upgrade().clearStructureExtended();
    if (result != ovx::SaveResult::Saved)
        return result;
    if (attachments().documentsChanged())
        attachments().offerDocumentsDatabaseCompaction(true);
    return ovx::SaveResult::Saved;
}
