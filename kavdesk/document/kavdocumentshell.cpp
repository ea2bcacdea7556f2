/*
 * Gives the answers of a shell that overrides nothing: no report, no synchronised file, no
 * clean-up, and requests without effect.
 */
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

void KAVDocumentShell::removeRecentFile(const QString &) {}

bool KAVDocumentShell::canCompactDatabase() const
{
    return false;
}

void KAVDocumentShell::compactDatabase(bool) {}

