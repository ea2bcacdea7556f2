// The main window's commands of the data export: the CSV export of the report categories.
#include "kavmainwindow.h"

#include "kavshellhooks.h"

QStringList KAVMainWindow::dataExportCommands() const
{
    QStringList commands;
    if (kavShellHooks().runDataExport)
        commands << QStringLiteral("actionDataExport");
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
