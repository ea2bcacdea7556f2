// The master-data commands of the main window: the project data dialog it keeps, shown on one
// of its pages, and the logo dialog.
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
    if (kavShellHooks().runProjectLogos)
        commands << QStringLiteral("actionSettingsProjectLogo");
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
