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

void KAVDocument::leaveForRecovery()
{
    if (!m_lifecycle.isValid())
        return;
    m_lifecycle.leaveForRecovery();
    images().removeImageFolder();
}

void KAVDocument::afterClose()
{
    tempFiles().removeHanded();
    tempFiles().forgetHanded();
    // Documents whose commit at the last save failed are named by the saved diary: they are
    // committed now, and without that they are not reset.
    if (m_purgePending && KAVAttachedDocuments::purgeDocumentsDatabase(this) == 0)
        m_purgePending = false;
    if (!m_purgePending)
        attachments().resetDocumentsStatus(filepath());
    if (attachments().documentsChanged())
        attachments().offerDocumentsDatabaseCompaction(false);
}
