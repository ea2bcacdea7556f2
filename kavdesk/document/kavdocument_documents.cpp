// The attached-documents database of the diary, through the rules of kavdocumentsdb.h; boxes
// of the operations on the diary's own database go through the document's user port.
#include "kavdocument.h"

#include "kavdocumentsdb.h"


QString KAVDocument::documentsPath(const QString &diaryPath)
{
    return KavDocuments::documentsPath(diaryPath);
}

int KAVDocument::openDocumentsDatabase(const QString &path)
{
    return KavDocuments::create(path, userPort());
}

bool KAVDocument::removeDocumentOfRecord(QSqlDatabase db, const QString &tableName, int recordId)
{
    return KavDocuments::removeDocumentOfRecord(db, tableName, recordId);
}

int KAVDocument::setDocumentStatus(QSqlDatabase db, const QString &tableName, int recordId, int status)
{
    return KavDocuments::setDocumentStatus(db, tableName, recordId, status);
}

int KAVDocument::setDocumentsStatusOfEntry(KAVDocument *document, int entryId)
{
    return KavDocuments::setStatusOfEntry(documentsPath(document->filepath()), entryId, document->userPort());
}

int KAVDocument::purgeDocumentsDatabase(KAVDocument *document)
{
    return KavDocuments::purge(documentsPath(document->filepath()), document->userPort());
}

int KAVDocument::resetDocumentsStatus(const QString &path)
{
    return KavDocuments::reset(documentsPath(path), userPort());
}
