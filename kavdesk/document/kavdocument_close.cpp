// Closing a diary without saving: listeners let go, the models and the connection go, then the
// working copy, and only after it the lock file; the attached-documents database returns to
// the state of the last save.
#include "kavdocument.h"

#include "asker.h"
#include "ovxdocfiles.h"

#include <QDir>
#include <QFile>

bool KAVDocument::close()
{
    if (!m_valid)
        return false;
    emit documentClosed(this);
    m_valid = false;
    removeImageFolder();
    releaseModels();
    closeDocumentConnection();
    m_workingCopyFlush.finish();

    const QString workingCopy = m_filepathWorkingCopy;
    if (!QFile::remove(workingCopy) && QFile::exists(workingCopy)) {
        // The lock file stays with it, so the next open takes it for a leftover of this user.
        ovx::warning(mainWindow(), tr("Dateifehler"),
                     tr("Löschen der Datei\n%1\n fehlgeschlagen.").arg(QDir::toNativeSeparators(workingCopy)));
        return false;
    }
    OvxDocFiles::removeSideFiles(workingCopy);
    if (!m_lockFilePath.isEmpty())
        QFile::remove(m_lockFilePath);
    m_diaryLock.release();
    m_lockFilePath = QStringLiteral("");
    for (const QString &path : qAsConst(m_filesToDelete))
        QFile::remove(path);
    m_filesToDelete.clear();
    // Documents whose commit at the last save failed are named by the saved diary: they are
    // committed now, and without that they are not reset.
    if (m_purgePending && purgeDocumentsDatabase(this) == 0)
        m_purgePending = false;
    if (!m_purgePending)
        resetDocumentsStatus(m_filepath);
    if (documentsChanged)
        offerDocumentsDatabaseCompaction(false);
    return true;
}
