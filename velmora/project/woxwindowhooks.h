#pragma once
// Where Velmora's main window meets the dialogs of master data and the diary import: each of
// those libraries fills its hooks, which the program's main has them do before it builds the
// window; an empty hook means the subsystem is not there, and the commands that need it stay
// disabled.
#include <functional>

class QWidget;
class WOXProject;

struct WOXWindowHooks {
    // The default format of marker texts.
    std::function<void(QWidget *parent)> runMarkerTextFormatDialog;

    // Master data: the status editor, the photo (kind 1) and plan (kind 0) size dialog, the
    // master-data dialog on a tab (0 project data, 1 companies, 2 company output format) and
    // the logos.
    std::function<void(QWidget *parent, WOXProject *project)> runStatusDialog;
    std::function<void(QWidget *parent, WOXProject *project, int kind)> runImageSizeDialog;
    std::function<void(QWidget *parent, WOXProject *project, int tab)> runMasterDataDialog;
    std::function<void(QWidget *parent, WOXProject *project)> runLogoDialog;

    // Import: the first import from a diary the user chooses; the update import from the
    // linked diary (fromMenu false when an open runs it in automatic mode); the import from the
    // mobile app; the companies of a project (kind 0) or diary file (kind 1) and of an address
    // file, each choosing its file.
    std::function<void(QWidget *parent, WOXProject *project)> runInitialImport;
    std::function<void(QWidget *parent, WOXProject *project, bool onlyNew, bool fromMenu)> runUpdateImport;
    std::function<void(QWidget *parent, WOXProject *project)> runImportFromAppDialog;
    std::function<void(QWidget *parent, WOXProject *project, int kind)> runCompanyImportDatabase;
    std::function<void(QWidget *parent, WOXProject *project)> runCompanyImportFile;
};

WOXWindowHooks &woxWindowHooks();
