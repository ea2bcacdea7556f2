// The main window's commands of the data export and the report templates: the CSV export of the
// report categories, the project data sheet and the template editor.
#include "kavmainwindow.h"

#include "kavdataexportservice.h"
#include "kavservices.h"

// Every command here looks up the data export service anew through kavServices and hands the work
// to it, together with the window and whatever document, project name or folder it needs. Without
// the service the command list is empty and the slots do nothing.
QStringList KAVMainWindow::dataExportCommands() const
{
    if (!kavServices().dataExport)
        return {};
    return {QStringLiteral("actionDataExport"), QStringLiteral("actionProjektdatenblatt"),
            QStringLiteral("actionEigene_Berichte"), QStringLiteral("actionBerichte_bearbeiten")};
}

void KAVMainWindow::on_actionDataExport_triggered()
{
    KAVDataExportService *dataExport = kavServices().dataExport;
    // Tested before submittedCurrentReportId is called, so that without a service the current
    // report is not touched.
    if (!dataExport)
        return;
    const int id = submittedCurrentReportId();
    // An id of -1 means there is no report to export from, and the command ends without a message
    // of its own.
    if (id != -1)
        dataExport->runDataExport(this, m_document, id, projectName());
}

void KAVMainWindow::on_actionProjektdatenblatt_triggered()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->printProjectDataSheet(this, projectName(), diaryFolder());
}

void KAVMainWindow::sl_ProjectdataPreview()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->previewProjectDataSheet(this);
}

void KAVMainWindow::on_actionEigene_Berichte_triggered()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->printOwnReport(this);
}

void KAVMainWindow::on_actionBerichte_bearbeiten_triggered()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->openReportDesigner(this);
}
