// The import and dialog commands of the main window: each opens another subsystem's dialog or
// import through its hook; the update import asks first, the automatic-import switches store
// the project's mode, and the company imports choose their file.
#include "woxmainwindow.h"

#include "windowport.h"
#include "ovxstate.h"
#include "woxostreldataimport.h"
#include "woxproject.h"
#include "woxwindowhooks.h"

#include <QDir>
#include <QStandardPaths>

void WOXMainWindow::on_actionEditStatusTable_triggered()
{
    if (woxWindowHooks().runStatusDialog)
        woxWindowHooks().runStatusDialog(this, m_project);
}

void WOXMainWindow::runMasterData(int tab)
{
    if (!woxWindowHooks().runMasterDataDialog)
        return;
    woxWindowHooks().runMasterDataDialog(this, m_project, tab);
    // The project data may have changed.
    updateWindowTitle();
    updateProjectLabel();
}

void WOXMainWindow::on_actionEditProjectData_triggered()
{
    runMasterData(0);
}

void WOXMainWindow::on_actionEditCompanyTable_triggered()
{
    runMasterData(1);
}

void WOXMainWindow::on_actionEditCompanyFormat_triggered()
{
    runMasterData(2);
}

void WOXMainWindow::on_actionEditLogos_triggered()
{
    if (woxWindowHooks().runLogoDialog)
        woxWindowHooks().runLogoDialog(this, m_project);
}

void WOXMainWindow::on_actionStandardMarkerText_triggered()
{
    if (woxWindowHooks().runMarkerTextFormatDialog)
        woxWindowHooks().runMarkerTextFormatDialog(this);
}

void WOXMainWindow::on_actionSettingsImageSize_triggered()
{
    if (woxWindowHooks().runImageSizeDialog)
        woxWindowHooks().runImageSizeDialog(this, m_project, 1);
}

void WOXMainWindow::on_actionSettingsPlanSize_triggered()
{
    if (woxWindowHooks().runImageSizeDialog)
        woxWindowHooks().runImageSizeDialog(this, m_project, 0);
}

void WOXMainWindow::on_actionImportFromApp_triggered()
{
    if (woxWindowHooks().runImportFromAppDialog)
        woxWindowHooks().runImportFromAppDialog(this, m_project);
}

void WOXMainWindow::on_actionInitialDataImport_triggered()
{
    if (woxWindowHooks().runInitialImport)
        woxWindowHooks().runInitialImport(this, m_project);
}

void WOXMainWindow::on_actionUpdateDataImport_triggered()
{
    if (!woxWindowHooks().runUpdateImport)
        return;
    const int mode = m_project->automaticImportMode();
    bool onlyNew = mode == 1;
    if (mode != 1 && mode != 2 && !WOXOstrelDataImport::askUpdateImport(this, &onlyNew))
        return;
    woxWindowHooks().runUpdateImport(this, m_project, onlyNew, true);
}

void WOXMainWindow::runAutomaticImport(bool onlyNew)
{
    if (woxWindowHooks().runUpdateImport)
        woxWindowHooks().runUpdateImport(this, m_project, onlyNew, false);
}

void WOXMainWindow::switchAutomaticImport(int mode)
{
    m_project->setAutomaticImportMode(mode);
    setUserInputModified(true);
    updateAutomaticImportActions();
}

void WOXMainWindow::on_actionAutomaticNewRecordsImport_triggered()
{
    switchAutomaticImport(m_project->automaticImportMode() == 1 ? 0 : 1);
}

void WOXMainWindow::on_actionAutomaticUpdateImport_triggered()
{
    switchAutomaticImport(m_project->automaticImportMode() == 2 ? 0 : 2);
}

void WOXMainWindow::on_actionImportVelmoraCompanies_triggered()
{
    if (woxWindowHooks().runCompanyImportDatabase)
        woxWindowHooks().runCompanyImportDatabase(this, m_project, 0);
}

void WOXMainWindow::on_actionImportOstrelCompanies_triggered()
{
    if (woxWindowHooks().runCompanyImportDatabase)
        woxWindowHooks().runCompanyImportDatabase(this, m_project, 1);
}

void WOXMainWindow::on_actionImportCSVCompanies_triggered()
{
    if (woxWindowHooks().runCompanyImportFile)
        woxWindowHooks().runCompanyImportFile(this, m_project);
}
