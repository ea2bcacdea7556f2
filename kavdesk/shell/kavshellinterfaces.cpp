#include "kavcloudsync.h"
#include "kavdocumentlifecycle.h"
#include "kavreporteditorport.h"

KAVDocumentLifecycle::~KAVDocumentLifecycle() = default;
KAVCloudSync::~KAVCloudSync() = default;
KAVReportEditorPort::~KAVReportEditorPort() = default;

int KAVNoCloudSync::copyCloudFileToLocal(const QString &, const QString &, QString *backupName)
{
    if (backupName)
        backupName->clear();
    return 1;
}
