/*
 * Gives the shell's interfaces their out-of-line destructors, so that their headers need only
 * declare them, and holds the process-wide service registry.
 */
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
KAVReportEditorPort::~KAVReportEditorPort() = default;
KAVPhotoManagers::~KAVPhotoManagers() = default;
KAVDocumentService::~KAVDocumentService() = default;
KAVSpellingService::~KAVSpellingService() = default;
KAVReportEditorService::~KAVReportEditorService() = default;
KAVLogoFolder::~KAVLogoFolder() = default;
KAVPrintingService::~KAVPrintingService() = default;
KAVListService::~KAVListService() = default;
KAVPhotoService::~KAVPhotoService() = default;
KAVMasterDataService::~KAVMasterDataService() = default;
KAVDataExportService::~KAVDataExportService() = default;
KAVScriptService::~KAVScriptService() = default;
KAVDictationService::~KAVDictationService() = default;

// The static is created on the first call, with every pointer null. Callers get a reference to
// this one object, so a service registered through it is seen by all later calls; nothing here
// deletes the registered services.
KAVServices &kavServices()
{
    static KAVServices services;
    return services;
}
