#pragma once
// The services the main window reaches in the libraries below it. Each library implements its
// interface and main registers it here before the window is built; a missing service (null)
// keeps the commands that need it disabled.
class WOXImportService;
class WOXMasterDataService;

struct WOXServices {
    WOXMasterDataService *masterData = nullptr;
    WOXImportService *imports = nullptr;
};

// The process's registry (not owning: the implementations live as long as the program).
WOXServices &woxServices();
