// Opening's schema step: the upgrade of kavschemaupgrade.h on the working copy, its marks on
// the document and its messages.
#include "kavdocument.h"

#include "asker.h"
#include "kavdocumentshell.h"
#include "kavschemaupgrade.h"
#include "ovxhelpers.h"

// Reads through the document's own connection; the result has the type that upgradeSchema takes as
// its schemas.
QHash<QString, QHash<QString, QString>> KAVDocument::tableSchemas()
{
    return KavSchemaUpgrade::tableSchemas(database());
}

QHash<QString, QString> KAVDocument::tableColumns(const QString &createStatement)
{
    return KavSchemaUpgrade::tableColumns(createStatement);
}

// Sets the state of a document read from an existing file: valid, not new and not yet saved. Both
// paths are kept, the diary's own and that of the working copy.
void KAVDocument::markOpened(const QString &filePath, const QString &workingCopyPath)
{
    m_valid = true;
    m_new = false;
    m_saved = false;
    m_filepath = filePath;
    m_filepathWorkingCopy = workingCopyPath;
}

// Runs the upgrade on the document's database and takes over its marks. True means that opening
// can go on, whether or not anything was extended; false follows an open transaction, a missing
// table or a failed step, and only the failed step shows a message here.
bool KAVDocument::upgradeSchema(const QString &filePath, const QHash<QString, QHash<QString, QString>> &schemas)
{
    // Cleared before the first return, so that a refused or failed run leaves no marks of an
    // earlier one.
    m_upgraded = false;
    m_defectLinkAdded = false;
    m_structureMessageShown = false;
    if (m_transactionDepth != 0) {
        qDebug("KAVDocument::upgradeSchema inside a transaction");
        return false;
    }
    KavSchemaUpgrade upgrade(database());
    const KavSchemaUpgrade::Result result = upgrade.run(schemas);
    if (result == KavSchemaUpgrade::Result::TableMissing) {
        restoreCursor();
        return false;
    }
    if (result == KavSchemaUpgrade::Result::StepFailed) {
        restoreCursor();
        ovx::warning(nullptr, QStringLiteral("SQL Error"), upgrade.error().text());
        return false;
    }
    // Taken over only after a successful run; repairData links the defect photos when
    // m_defectLinkAdded is set.
    m_upgraded = upgrade.upgraded();
    m_defectLinkAdded = upgrade.defectLinkAdded();
    if (!upgrade.structureExtended())
        return true;

    // The message below waits for the user, so the wait cursor is taken away for it and set again
    // afterwards, as opening is still going on.
    restoreCursor();
    m_structureExtended = true;
    // Without a shell the file counts as not synchronised and gets the second text.
    const bool synchronised = m_shell && m_shell->isSyncFile(filePath);
    const QString text =
        synchronised
            ? tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie Struktur des "
                 "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen "
                 "Dateiformat gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
                 "bearbeiten.\n\nFür dieses Dokument ist die Synchronisation mit einem mobilen Endgerät "
                 "eingeschaltet.\nUm eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen "
                 "Endgerät die neueste Version der Ostrand-App installieren!\n")
            : tr("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nDie Struktur des "
                 "Dokuments wird jetzt erweitert.\n\nWenn Sie das Dokument speichern, wird es im aktuellen "
                 "Dateiformat gespeichert.\nSie können das Dokument dann nicht mehr mit früheren Programmversionen "
                 "bearbeiten.\n\nWenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie "
                 "auf dem mobilen Endgerät die neueste Version der Ostrand-App installieren!\n");
    ovx::warning(mainWindow(), tr("Datei-Warnung"), text);
    m_structureMessageShown = true;
    setWaitCursor();
    return true;
}
