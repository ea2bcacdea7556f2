#include "kavdocumentshell.h"

KAVDocumentShell::~KAVDocumentShell() = default;

int KAVDocumentShell::defectPhotoEntryId() const
{
    return 0;
}
