// The master-data commands of the main window: the project data dialog it keeps, shown on one
// of its pages, the logo dialog, the address imports and the text export of the company lists,
// and the printout texts.
#include "kavmainwindow.h"

#include "kavdocument.h"
#include "kavmasterdataservice.h"
#include "kavprintingservice.h"
#include "kavservices.h"

#include <QDialog>

// Collects the names by what is available: three with the project data dialog, four with the
// master-data service, one with the printing service, so eight at most and an empty list at least.
QStringList KAVMainWindow::masterDataCommands() const
{
    QStringList commands;
    if (m_projectData)
        commands << QStringLiteral("actionSettingsProjectData") << QStringLiteral("actionSettingsCompanyList")
                 << QStringLiteral("actionFormatCompany");
    const KAVServices &services = kavServices();
    if (services.masterData)
        commands << QStringLiteral("actionSettingsProjectLogo") << QStringLiteral("actionEntryImportTextCompany")
                 << QStringLiteral("actionImportExternalCompanies") << QStringLiteral("actionEntryExportTextCompany");
    if (services.printing)
        commands << QStringLiteral("actionDrucktexte");
    return commands;
}

// Shared by the three commands that pass page 0, 1 or 2. The page is chosen before exec, which
// returns only when the dialog closes.
void KAVMainWindow::showProjectData(int page)
{
    if (!m_projectData)
        return;
    m_projectData->showTab(page);
    m_projectData->exec();
    // Runs however the dialog was closed, so the title follows a changed project.
    updateWindowTitle();
}

void KAVMainWindow::on_actionSettingsProjectData_triggered()
{
    showProjectData(0);
}

void KAVMainWindow::on_actionSettingsCompanyList_triggered()
{
    showProjectData(1);
}

void KAVMainWindow::on_actionFormatCompany_triggered()
{
    showProjectData(2);
}

void KAVMainWindow::on_actionSettingsProjectLogo_triggered()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    if (masterData && m_document && m_document->isValid())
        masterData->runProjectLogos(this);
}

// Unlike the export, the import also runs on a document that is not valid; only the submit is left
// out then.
void KAVMainWindow::on_actionEntryImportTextCompany_triggered()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    if (!masterData || !m_document)
        return;
    if (m_document->isValid())
        askForSubmit();
    // The change mark is set only when the import returns true; a false result leaves an earlier
    // mark as it is.
    if (masterData->importCompaniesFromDiary(this, m_document))
        m_document->setMasterDataChanged(true);
}

void KAVMainWindow::on_actionImportExternalCompanies_triggered()
{
    // The import is the last operand, so it runs only when both pointers are set, and its result
    // decides about the change mark.
    KAVMasterDataService *masterData = kavServices().masterData;
    if (masterData && m_document && masterData->importAddressFile(this, m_document))
        m_document->setMasterDataChanged(true);
}

void KAVMainWindow::on_actionEntryExportTextCompany_triggered()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    if (!masterData || !m_document || !m_document->isValid())
        return;
    // Asks for the submit first, so that pending input can reach the document before the list is
    // written out.
    askForSubmit();
    masterData->exportCompanyList(m_document);
}

void KAVMainWindow::on_actionDrucktexte_triggered()
{
    if (KAVPrintingService *printing = kavServices().printing)
        printing->runPrintTexts(this);
}
