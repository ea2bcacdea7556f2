// The master-data commands of the main window: the project data dialog it keeps, shown on one
// of its pages, the logo dialog, the address imports and the text export of the company lists,
// and the printout texts.
#include "kavmainwindow.h"

#include "kavdocument.h"
#include "kavshellhooks.h"

#include <QDialog>

QStringList KAVMainWindow::masterDataCommands() const
{
    QStringList commands;
    if (m_projectData)
        commands << QStringLiteral("actionSettingsProjectData") << QStringLiteral("actionSettingsCompanyList")
                 << QStringLiteral("actionFormatCompany");
    const KAVShellHooks &hooks = kavShellHooks();
    if (hooks.runProjectLogos)
        commands << QStringLiteral("actionSettingsProjectLogo");
    if (hooks.importCompaniesFromDiary)
        commands << QStringLiteral("actionEntryImportTextCompany");
    if (hooks.importAddressFile)
        commands << QStringLiteral("actionImportExternalCompanies");
    if (hooks.exportCompanyList)
        commands << QStringLiteral("actionEntryExportTextCompany");
    if (hooks.runPrintTexts)
        commands << QStringLiteral("actionDrucktexte");
    return commands;
}

void KAVMainWindow::showProjectData(int page)
{
    if (!m_projectData)
        return;
    QMetaObject::invokeMethod(m_projectData, "showTab", Q_ARG(int, page));
    m_projectData->exec();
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
    const auto &run = kavShellHooks().runProjectLogos;
    if (run && m_document && m_document->isValid())
        run(this);
}

void KAVMainWindow::on_actionEntryImportTextCompany_triggered()
{
    const auto &import = kavShellHooks().importCompaniesFromDiary;
    if (!import || !m_document)
        return;
    if (m_document->isValid())
        askForSubmit();
    if (import(this, m_document))
        m_document->setMasterDataChanged(true);
}

void KAVMainWindow::on_actionImportExternalCompanies_triggered()
{
    const auto &import = kavShellHooks().importAddressFile;
    if (import && m_document && import(this, m_document))
        m_document->setMasterDataChanged(true);
}

void KAVMainWindow::on_actionEntryExportTextCompany_triggered()
{
    const auto &exportList = kavShellHooks().exportCompanyList;
    if (!exportList || !m_document || !m_document->isValid())
        return;
    askForSubmit();
    exportList(m_document);
}

void KAVMainWindow::on_actionDrucktexte_triggered()
{
    if (const auto &run = kavShellHooks().runPrintTexts)
        run(this);
}
