/*
 * Connects the master-data actions of the main window to the dialogs and file operations that the
 * master-data and printing services carry out. The project data dialog is the only state kept
 * here: the constructor creates it once, and three actions show it again on different pages. The
 * other handlers look their service up at each call and do nothing without it. An import that
 * reports success sets the master-data mark on the document, while the export and the logo dialog
 * set none here.
 */
#include "kavmasterdatacommands.h"

#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavmainwindow.h"
#include "kavmasterdataservice.h"
#include "kavprintingservice.h"
#include "kavservices.h"

#include <QDialog>

KAVMasterDataCommands::KAVMasterDataCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    // Without the service the pointer stays null, a state that commands() and showProjectData()
    // both test for.
    if (KAVMasterDataService *masterData = kavServices().masterData)
        m_projectData = masterData->createProjectData(window);
    KAVMainWindowForm &form = window->form();
    // The lambdas supply the page number; connected directly, the checked flag carried by
    // triggered would be converted into the page.
    connect(form.actionSettingsProjectData, &QAction::triggered, this, [this] { showProjectData(0); });
    connect(form.actionSettingsCompanyList, &QAction::triggered, this, [this] { showProjectData(1); });
    connect(form.actionFormatCompany, &QAction::triggered, this, [this] { showProjectData(2); });
    connect(form.actionSettingsProjectLogo, &QAction::triggered, this, &KAVMasterDataCommands::runProjectLogos);
    connect(form.actionEntryImportTextCompany, &QAction::triggered, this, &KAVMasterDataCommands::importCompaniesFromDiary);
    connect(form.actionImportExternalCompanies, &QAction::triggered, this, &KAVMasterDataCommands::importAddressFile);
    connect(form.actionEntryExportTextCompany, &QAction::triggered, this, &KAVMasterDataCommands::exportCompanyList);
    connect(form.actionDrucktexte, &QAction::triggered, this, &KAVMasterDataCommands::runPrintTexts);
}

QStringList KAVMasterDataCommands::commands() const
{
    QStringList commands;
    // Tests the dialog and not the service, because showProjectData() can do nothing without the
    // dialog.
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

void KAVMasterDataCommands::showProjectData(int page)
{
    if (!m_projectData)
        return;
    // The page has to be set before exec, which blocks until the dialog is closed; the title is
    // then refreshed however the dialog ended.
    m_projectData->showTab(page);
    m_projectData->exec();
    window()->updateWindowTitle();
}

void KAVMasterDataCommands::runProjectLogos()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    if (masterData && document() && document()->isValid())
        masterData->runProjectLogos(window(), document());
}

void KAVMasterDataCommands::importCompaniesFromDiary()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    if (!masterData || !document())
        return;
    // Only a valid document leads to the submit request, but the import is called either way.
    if (document()->isValid())
        askForSubmit();
    if (masterData->importCompaniesFromDiary(window(), document()))
        document()->marks().setMasterDataChanged(true);
}

void KAVMasterDataCommands::importAddressFile()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    // The import stands last in the condition, so it runs only with a service and a document, and
    // a false result leaves the mark as it was.
    if (masterData && document() && masterData->importAddressFile(window(), document()))
        document()->marks().setMasterDataChanged(true);
}

void KAVMasterDataCommands::exportCompanyList()
{
    KAVMasterDataService *masterData = kavServices().masterData;
    if (!masterData || !document() || !document()->isValid())
        return;
    askForSubmit();
    // The export only reads the diary.
    masterData->exportCompanyList(document());
}

void KAVMasterDataCommands::runPrintTexts()
{
    if (KAVPrintingService *printing = kavServices().printing)
        printing->runPrintTexts(window());
}
