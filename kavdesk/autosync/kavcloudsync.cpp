/*
 * Deletes imported exchange files after the diary's save and supplies KAVNoCloudSync's copy-down
 * answer.
 */
#include "kavcloudsync.h"

#include "kavautosynchost.h"
#include "kavreportsynchronisation.h"
#include "userport.h"

KAVAutoSyncHost::~KAVAutoSyncHost() = default;
KAVCloudSync::~KAVCloudSync() = default;

void KAVCloudSync::diarySaved(ovx::UserPort &port)
{
    const QStringList paths = m_awaitingSave;
    // Emptied before the deletion, so the next save does not hand over the same files again.
    m_awaitingSave.clear();
    KAVReportSynchronisation::removeImportedFiles(paths, port);
}

KAVCopyDownResult KAVNoCloudSync::copyCloudFileToLocal(const QString &, const QString &, QString *backupName)
{
    if (backupName)
        backupName->clear();
    return KAVCopyDownResult::NotReplaced;
}
