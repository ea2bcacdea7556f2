#pragma once
// The services the shell reaches in the subsystems built on top of it. Each subsystem implements
// its interface in its own library and registers it here (its kavWire... function, called by
// main before the main window is built). The window and the report form ask the registry when
// they need a service; a missing service (null) keeps the commands that need it disabled.
class KAVDataExportService;
class KAVDictationService;
class KAVDocumentService;
class KAVListService;
class KAVMasterDataService;
class KAVPhotoService;
class KAVPrintingService;
class KAVReportEditorService;
class KAVScriptService;
class KAVSpellingService;

struct KAVServices {
    KAVDocumentService *documents = nullptr;
    KAVSpellingService *spelling = nullptr;
    KAVReportEditorService *reportEditor = nullptr;
    KAVPrintingService *printing = nullptr;
    KAVListService *lists = nullptr;
    KAVPhotoService *photos = nullptr;
    KAVMasterDataService *masterData = nullptr;
    KAVDataExportService *dataExport = nullptr;
    KAVScriptService *scripts = nullptr;
    KAVDictationService *dictation = nullptr;
};

// The process's registry (not owning: the implementations live as long as the program).
KAVServices &kavServices();
