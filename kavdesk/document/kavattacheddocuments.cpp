// The attached-documents database of the diary, through the rules of kavdocumentsdb.h; boxes
// of the operations on the diary's own database go through the document's user port.
#include "kavattacheddocuments.h"

#include "kavdocument.h"

#include "kavdocumentsdb.h"


QString KAVAttachedDocuments::documentsPath(const QString &diaryPath)
{
    return KavDocuments::documentsPath(diaryPath);
}

// The path goes on unchanged, so it must already be that of the documents database;
// resetDocumentsStatus, by contrast, takes the diary's path and derives the other from it.
int KAVAttachedDocuments::openDocumentsDatabase(const QString &path)
{
    return KavDocuments::create(path, m_document.userPort());
}

// Works on the connection and the port the caller passes; no path is derived and no member is
// used, which is why it can be static.
bool KAVAttachedDocuments::removeDocumentOfRecord(QSqlDatabase db, const QString &tableName, int recordId,
                                                  ovx::UserPort &port)
{
    return KavDocuments::removeDocumentOfRecord(db, tableName, recordId, port);
}

int KAVAttachedDocuments::setDocumentStatus(QSqlDatabase db, const QString &tableName, int recordId, int status,
                                            ovx::UserPort &port)
{
    return KavDocuments::setDocumentStatus(db, tableName, recordId, status, port);
}

// The path comes from the document's file path at the moment of the call, so that must already
// name the diary meant.
int KAVAttachedDocuments::setDocumentsStatusOfEntry(KAVDocument *document, int entryId)
{
    return KavDocuments::setStatusOfEntry(documentsPath(document->filepath()), entryId, document->userPort());
}

// Only a result of 0 counts as Purged; every other code becomes Failed, and the caller does not
// learn which it was.
KAVPurgeResult KAVAttachedDocuments::purgeDocumentsDatabase(KAVDocument *document)
{
    return KavDocuments::purge(documentsPath(document->filepath()), document->userPort()) == 0 ? KAVPurgeResult::Purged
                                                                                               : KAVPurgeResult::Failed;
}

int KAVAttachedDocuments::resetDocumentsStatus(const QString &path)
{
    return KavDocuments::reset(documentsPath(path), m_document.userPort());
}
