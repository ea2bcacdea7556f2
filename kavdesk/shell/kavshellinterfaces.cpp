#include "kavcloudsync.h"
#include "kavreportsynchronisation.h"
#include "kavdocumentlifecycle.h"
#include "kavreporteditorport.h"

KAVDocumentLifecycle::~KAVDocumentLifecycle() = default;
KAVCloudSync::~KAVCloudSync() = default;

void KAVCloudSync::diarySaved()
{
    const QStringList paths = m_awaitingSave;
    m_awaitingSave.clear();
    KAVReportSynchronisation::removeImportedFiles(paths);
}
KAVReportEditorPort::~KAVReportEditorPort() = default;

int KAVNoCloudSync::copyCloudFileToLocal(const QString &, const QString &, QString *backupName)
{
    if (backupName)
        backupName->clear();
    return 1;
}
