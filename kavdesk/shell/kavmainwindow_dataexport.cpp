// The main window's commands of the data export and the report templates: the CSV export of the
// report categories, the project data sheet and the template editor.
#include "kavmainwindow.h"

#include "kavshellhooks.h"

QStringList KAVMainWindow::dataExportCommands() const
{
    const KAVShellHooks &hooks = kavShellHooks();
    QStringList commands;
    if (hooks.runDataExport)
        commands << QStringLiteral("actionDataExport");
    if (hooks.printProjectDataSheet)
        commands << QStringLiteral("actionProjektdatenblatt");
    if (hooks.printOwnReport)
        commands << QStringLiteral("actionEigene_Berichte");
    if (hooks.openReportDesigner)
        commands << QStringLiteral("actionBerichte_bearbeiten");
    return commands;
}

void KAVMainWindow::on_actionDataExport_triggered()
{
    const auto &run = kavShellHooks().runDataExport;
    if (!run)
        return;
    const int id = submittedCurrentReportId();
    if (id != -1)
        run(this, m_document, id, projectName());
}

void KAVMainWindow::on_actionProjektdatenblatt_triggered()
{
    if (const auto &print = kavShellHooks().printProjectDataSheet)
        print(this, projectName(), diaryFolder());
}

void KAVMainWindow::sl_ProjectdataPreview()
{
    if (const auto &preview = kavShellHooks().previewProjectDataSheet)
        preview(this);
}

void KAVMainWindow::on_actionEigene_Berichte_triggered()
{
    if (const auto &print = kavShellHooks().printOwnReport)
        print(this);
}

void KAVMainWindow::on_actionBerichte_bearbeiten_triggered()
{
    if (const auto &open = kavShellHooks().openReportDesigner)
        open(this);
}
