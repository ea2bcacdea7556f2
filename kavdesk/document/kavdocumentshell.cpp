#include "kavdocumentshell.h"

KAVDocumentShell::~KAVDocumentShell() = default;

int KAVDocumentShell::defectPhotoEntryId() const
{
    return 0;
}

bool KAVDocumentShell::isSyncFile(const QString &) const
{
    return false;
}
