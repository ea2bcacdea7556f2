// The import and dialog commands of the main window: each opens another subsystem's dialog or
// import through its service; the update import asks first, the automatic-import switches store
// the project's mode, and the company imports choose their file.
#include "woxmainwindow.h"

#include "windowport.h"
#include "woxostreldataimport.h"
#include "woxproject.h"
#include "woximportservice.h"
#include "woxmasterdataservice.h"
#include "woxservices.h"

#include <QDir>
#include <QStandardPaths>

// Runs the window's dialogs and imports through two services, master data and imports, which are
// looked up again for each command. A command whose service pointer is null does nothing. The
// services work on the open project m_project with this window as parent. The update import has
// two entries, one for the command and one for an open, and the project's stored automatic-import
// mode steers the command. Switching that mode writes the project first and then refreshes the two
// menu actions.
void WOXMainWindow::editStatuses()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runStatusDialog(this, m_project);
}

// Shared path of the project data, companies and company format commands, which differ only in the
// tab. The title and the project label are refreshed after the dialog returns, whatever its
// outcome; without a service the method leaves before that.
void WOXMainWindow::runMasterData(WOXMasterDataTab tab)
{
    WOXMasterDataService *service = woxServices().masterData;
    if (!service)
        return;
    service->runMasterDataDialog(this, m_project, tab);
    // The project data may have changed.
    updateWindowTitle();
    updateProjectLabel();
}

void WOXMainWindow::editProjectData()
{
    runMasterData(WOXMasterDataTab::ProjectData);
}

void WOXMainWindow::editCompanies()
{
    runMasterData(WOXMasterDataTab::Companies);
}

void WOXMainWindow::editCompanyFormat()
{
    runMasterData(WOXMasterDataTab::CompanyFormat);
}

void WOXMainWindow::editLogos()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runLogoDialog(this, m_project);
}

// This dialog gets only the window and no project, unlike the other master data dialogs here.
void WOXMainWindow::editMarkerTextFormat()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runMarkerTextFormatDialog(this);
}

// Photos and plans share one size dialog; the picture kind tells it which of the two sizes is
// meant.
void WOXMainWindow::editPhotoSize()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runImageSizeDialog(this, m_project, WOXPictureKind::Photos);
}

void WOXMainWindow::editPlanSize()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runImageSizeDialog(this, m_project, WOXPictureKind::Plans);
}

void WOXMainWindow::importFromApp()
{
    if (WOXImportService *service = woxServices().imports)
        service->runImportFromAppDialog(this, m_project);
}

void WOXMainWindow::importInitialData()
{
    if (WOXImportService *service = woxServices().imports)
        service->runInitialImport(this, m_project);
}

// The stored mode decides how much is imported: NewRecords gives onlyNew = true and Updates gives
// false, both without a question. With Off the user is asked.
void WOXMainWindow::importDataUpdate()
{
    WOXImportService *service = woxServices().imports;
    if (!service)
        return;
    const WOXAutomaticImport automatic = m_project->meta().automaticImport();
    bool onlyNew = automatic == WOXAutomaticImport::NewRecords;
    // The && keeps the question away unless the mode is Off. onlyNew goes in as false and the
    // dialog can change it through the pointer; a false return ends the command before any import.
    if (automatic == WOXAutomaticImport::Off && !WOXOstrelDataImport::askUpdateImport(this, &onlyNew))
        return;
    service->runUpdateImport(this, m_project, onlyNew, true);
}

// Takes onlyNew from the caller and neither reads the mode nor asks. The last argument is false
// here and true for the menu command.
void WOXMainWindow::runAutomaticImport(bool onlyNew)
{
    if (WOXImportService *service = woxServices().imports)
        service->runUpdateImport(this, m_project, onlyNew, false);
}

void WOXMainWindow::switchAutomaticImport(WOXAutomaticImport automatic)
{
    // A changed setting is written to the project, which marks it.
    m_project->meta().setAutomaticImport(automatic);
    updateAutomaticImportActions();
}

// Toggles against the one stored mode: NewRecords becomes Off, while Off and Updates both become
// NewRecords. The two switches therefore exclude each other.
void WOXMainWindow::switchAutomaticNewRecordsImport()
{
    switchAutomaticImport(m_project->meta().automaticImport() == WOXAutomaticImport::NewRecords
                              ? WOXAutomaticImport::Off
                              : WOXAutomaticImport::NewRecords);
}

// The counterpart for updates: Updates becomes Off, Off and NewRecords become Updates.
void WOXMainWindow::switchAutomaticUpdateImport()
{
    switchAutomaticImport(m_project->meta().automaticImport() == WOXAutomaticImport::Updates ? WOXAutomaticImport::Off
                                                                                          : WOXAutomaticImport::Updates);
}

void WOXMainWindow::importVelmoraCompanies()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runCompanyImportDatabase(this, m_project, WOXCompanySource::ProjectFile);
}

void WOXMainWindow::importOstrelCompanies()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runCompanyImportDatabase(this, m_project, WOXCompanySource::Diary);
}

void WOXMainWindow::importCsvCompanies()
{
    if (WOXMasterDataService *service = woxServices().masterData)
        service->runCompanyImportFile(this, m_project);
}
