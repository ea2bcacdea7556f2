#include "kavphototransaction.h"

#include "kavdocument.h"

bool kavInDocumentTransaction(KAVDocument *document, const std::function<bool()> &work)
{
    const bool begun = document->beginTransaction();
    if (begun && work())
        return document->endTransaction();
    document->rollbackTransaction();
    return false;
}
