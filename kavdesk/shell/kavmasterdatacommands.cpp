#include "kavmasterdatacommands.h"

#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavmainwindow.h"
#include "kavmasterdataservice.h"
#include "kavprintingservice.h"
#include "kavservices.h"
#include "keypresseater.h"

#include <QDialog>

KAVMasterDataCommands::KAVMasterDataCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    if (KAVMasterDataService *masterData = kavServices().masterData)
        m_projectData = masterData->createProjectData(window);
    connect(window->form().action(QStringLiteral("actionSettingsProjectData")), &QAction::triggered, this,
            [this] { showProjectData(0); });
    connect(window->form().action(QStringLiteral("actionSettingsCompanyList")), &QAction::triggered, this,
            [this] { showProjectData(1); });
    connect(window->form().action(QStringLiteral("actionFormatCompany")), &QAction::triggered, this,
            [this] { showProjectData(2); });
    connectAction("actionSettingsProjectLogo", &KAVMasterDataCommands::runProjectLogos);
    connectAction("actionEntryImportTextCompany", &KAVMasterDataCommands::importCompaniesFromDiary);
    connectAction("actionImportExternalCompanies", &KAVMasterDataCommands::importAddressFile);
    connectAction("actionEntryExportTextCompany", &KAVMasterDataCommands::exportCompanyList);
    connectAction("actionDrucktexte", &KAVMasterDataCommands::runPrintTexts);
}

QStringList KAVMasterDataCommands::commands() const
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

void KAVMasterDataCommands::showProjectData(int page)
{
    if (!m_projectData)
        return;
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
    if (document()->isValid())
        askForSubmit();
    if (masterData->importCompaniesFromDiary(window(), document()))
        document()->marks().setMasterDataChanged(true);
}

void KAVMasterDataCommands::importAddressFile()
{
    KAVMasterDataService *masterData = kavServices().masterData;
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
    const KAVKeyInputIgnored keys;
    masterData->exportCompanyList(document());
}

void KAVMasterDataCommands::runPrintTexts()
{
    if (KAVPrintingService *printing = kavServices().printing)
        printing->runPrintTexts(window());
}
