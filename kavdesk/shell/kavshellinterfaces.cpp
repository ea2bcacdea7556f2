#include "kavcloudsync.h"
#include "kavdocumentlifecycle.h"

KAVDocumentLifecycle::~KAVDocumentLifecycle() = default;
KAVCloudSync::~KAVCloudSync() = default;

int KAVNoCloudSync::copyCloudFileToLocal(const QString &, const QString &, QString *backupName)
{
    if (backupName)
        backupName->clear();
    return 1;
}
