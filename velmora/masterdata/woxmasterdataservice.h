#pragma once
// The master-data and settings dialogs as the main window's commands open them: the status
// table, the plan and photo sizes, the master-data dialog on one of its tabs, the logos, the
// default format of marker texts and the company imports. Implemented by the master-data
// library (woxWireMasterData); the shell's tests implement it too.
#include "woxpicturekind.h"

class QWidget;
class WOXProject;

// The tab the master-data dialog opens on; the numbers are its tab indexes.
enum class WOXMasterDataTab { ProjectData = 0, Companies = 1, CompanyFormat = 2 };
// Where a company import reads: another project file or a diary.
enum class WOXCompanySource { ProjectFile = 0, Diary = 1 };

class WOXMasterDataService
{
public:
    virtual ~WOXMasterDataService() = default;
    virtual void runMarkerTextFormatDialog(QWidget *parent) = 0;
    virtual void runStatusDialog(QWidget *parent, WOXProject *project) = 0;
    virtual void runImageSizeDialog(QWidget *parent, WOXProject *project, WOXPictureKind kind) = 0;
    virtual void runMasterDataDialog(QWidget *parent, WOXProject *project, WOXMasterDataTab tab) = 0;
    virtual void runLogoDialog(QWidget *parent, WOXProject *project) = 0;
    // The companies of another project or a diary, and of an address file; each chooses its file.
    virtual void runCompanyImportDatabase(QWidget *parent, WOXProject *project, WOXCompanySource source) = 0;
    virtual void runCompanyImportFile(QWidget *parent, WOXProject *project) = 0;
};
