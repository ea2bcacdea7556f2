#include "kavcloudsync.h"
#include "kavreportsynchronisation.h"
#include "kavdocumentlifecycle.h"
#include "kavreporteditorport.h"
#include "kavdataexportservice.h"
#include "kavdictationservice.h"
#include "kavdocumentservice.h"
#include "kavlistservice.h"
#include "kavmasterdataservice.h"
#include "kavphotomanagers.h"
#include "kavphotoservice.h"
#include "kavprintingservice.h"
#include "kavreporteditorservice.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "kavspellingservice.h"
#include "userport.h"

KAVDocumentLifecycle::~KAVDocumentLifecycle() = default;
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
KAVReportEditorPort::~KAVReportEditorPort() = default;

int KAVNoCloudSync::copyCloudFileToLocal(const QString &, const QString &, QString *backupName)
{
    if (backupName)
        backupName->clear();
    return 1;
}
KAVPhotoManagers::~KAVPhotoManagers() = default;
KAVDocumentService::~KAVDocumentService() = default;
KAVSpellingService::~KAVSpellingService() = default;
KAVReportEditorService::~KAVReportEditorService() = default;
KAVPrintingService::~KAVPrintingService() = default;
KAVListService::~KAVListService() = default;
KAVPhotoService::~KAVPhotoService() = default;
KAVMasterDataService::~KAVMasterDataService() = default;
KAVDataExportService::~KAVDataExportService() = default;
KAVScriptService::~KAVScriptService() = default;
KAVDictationService::~KAVDictationService() = default;

KAVServices &kavServices()
{
    static KAVServices services;
    return services;
}
