#include "kavcloudsync.h"

#include "kavautosynchost.h"
#include "kavreportsynchronisation.h"
#include "userport.h"

KAVAutoSyncHost::~KAVAutoSyncHost() = default;
KAVCloudSync::~KAVCloudSync() = default;

void KAVCloudSync::diarySaved()
{
    const QStringList paths = m_awaitingSave;
    m_awaitingSave.clear();
    KAVReportSynchronisation::removeImportedFiles(paths, userPort());
}

ovx::UserPort &KAVCloudSync::userPort()
{
    return *ovx::UserPort::instance();
}

KAVCopyDownResult KAVNoCloudSync::copyCloudFileToLocal(const QString &, const QString &, QString *backupName)
{
    if (backupName)
        backupName->clear();
    return KAVCopyDownResult::NotReplaced;
}
