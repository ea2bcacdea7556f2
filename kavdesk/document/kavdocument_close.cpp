// What the diary adds to closing (OvxDocumentLifecycle holds the sequence): the image folder
// goes, the document's files to delete too, and the attached-documents database returns to the
// state of the last save.
#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kavdocumentimages.h"
#include "kavattacheddocuments.h"


bool KAVDocument::close()
{
    if (!m_lifecycle.isValid())
        return false;
    const bool closed = m_lifecycle.close();
    images().removeImageFolder();
    return closed;
}

bool KAVDocument::closeForRecovery()
{
    if (!m_lifecycle.isValid() || m_lifecycle.isNew() || m_lifecycle.isSample())
        return false;
    // What was changed beside the diary (attached documents) stays with the work, as after a
    // lost run.
    const bool closed = m_lifecycle.closeForRecovery();
    images().removeImageFolder();
    return closed;
}

void KAVDocument::afterClose()
{
    tempFiles().removeHanded();
    tempFiles().forgetHanded();
    // Documents whose commit at the last save failed are named by the saved diary: they are
    // committed now, and without that they are not reset.
    if (m_purgePending && KAVAttachedDocuments::purgeDocumentsDatabase(this) == KAVPurgeResult::Purged)
        m_purgePending = false;
    if (!m_purgePending)
        attachments().resetDocumentsStatus(filepath());
    if (attachments().documentsChanged())
        attachments().offerDocumentsDatabaseCompaction(false);
}
