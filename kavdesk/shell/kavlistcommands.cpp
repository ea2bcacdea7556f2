/*
 * Connects the print menu's list and export actions to two optional services and prepares what
 * these need. The constructor binds the actions once; each handler fetches its service anew and
 * returns quietly when it is null. The company list and the empty form first have the report
 * editor submit its input, then pass the window and the document on. commands() reports the
 * actions by object name, so that the main window can enable those whose service is there.
 */
#include "kavlistcommands.h"

#include "dialogrunner.h"
#include "kavdataexportservice.h"
#include "kavdocument.h"
#include "kavlistservice.h"
#include "kavmainwindow.h"
#include "kavoutputselectdialog.h"
#include "kavreporteditorport.h"
#include "kavservices.h"
#include "ovxoutputfile.h"

#include <QIcon>

namespace {
struct ListAction {
    // A pointer to member, so the table can exist before any window; form.*action picks the action
    // of the given form.
    QAction *KAVMainWindowForm::*action;
    KAVListKind kind;
};

const ListAction ListActions[] = {
    {&KAVMainWindowForm::actionMangelListe, KAVListKind::Defects},
    {&KAVMainWindowForm::actionObstructionList, KAVListKind::Obstructions},
    {&KAVMainWindowForm::actionDelayList, KAVListKind::Delays},
    {&KAVMainWindowForm::actionDirectiveList, KAVListKind::Directives},
    {&KAVMainWindowForm::actionAuxiliaryServiceList, KAVListKind::AuxiliaryServices},
    {&KAVMainWindowForm::actionMaterialList, KAVListKind::Materials},
    {&KAVMainWindowForm::actionMeasureList, KAVListKind::Measures},
    {&KAVMainWindowForm::actionDeliveryList, KAVListKind::Deliveries},
    {&KAVMainWindowForm::actionTimeRecording, KAVListKind::TimeRecording},
    {&KAVMainWindowForm::actionEquipment, KAVListKind::Equipment},
};
} // namespace

KAVListCommands::KAVListCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    // The form must be set up already, since its actions serve as senders here.
    KAVMainWindowForm &form = window->form();
    for (const ListAction &list : ListActions) {
        const KAVListKind kind = list.kind;
        connect(form.*list.action, &QAction::triggered, this, [this, kind] { runListDialog(kind); });
    }
    connect(form.actionFilePrintCompanyList, &QAction::triggered, this, &KAVListCommands::printCompanyList);
    // The tool bar has an action of its own for the company list, so both must be connected and
    // both named in commands().
    connect(form.actionToolbarPrintCompanyList, &QAction::triggered, this, &KAVListCommands::printCompanyList);
    connect(form.actionFilePrintEmptyEntry, &QAction::triggered, this, &KAVListCommands::printEmptyForm);
    connect(form.actionDataExport, &QAction::triggered, this, &KAVListCommands::exportData);
    connect(form.actionProjektdatenblatt, &QAction::triggered, this, &KAVListCommands::printProjectDataSheet);
    connect(form.actionEigene_Berichte, &QAction::triggered, this, &KAVListCommands::printOwnReport);
    connect(form.actionBerichte_bearbeiten, &QAction::triggered, this, &KAVListCommands::openReportDesigner);
}

QStringList KAVListCommands::commands() const
{
    QStringList names;
    const KAVServices &services = kavServices();
    if (services.lists) {
        // Names read from the actions themselves cannot drift from the table; the ones below are
        // spelled out and must match the object names exactly, or the action stays disabled.
        for (const ListAction &list : ListActions)
            names << (window()->form().*list.action)->objectName();
        names << QStringLiteral("actionFilePrintCompanyList") << QStringLiteral("actionToolbarPrintCompanyList")
              << QStringLiteral("actionFilePrintEmptyEntry");
    }
    if (services.dataExport)
        names << QStringLiteral("actionDataExport") << QStringLiteral("actionProjektdatenblatt")
              << QStringLiteral("actionEigene_Berichte") << QStringLiteral("actionBerichte_bearbeiten");
    return names;
}

void KAVListCommands::runListDialog(KAVListKind listKind)
{
    KAVListService *lists = kavServices().lists;
    if (!lists)
        return;
    // Asked for only once the service is known to be there. An id of -1 means no report to start
    // from, and no dialog appears.
    const int id = submittedCurrentReportId();
    if (id != -1)
        lists->runListPrintout(window(), document(), id, listKind, projectName());
}

void KAVListCommands::printCompanyList()
{
    KAVListService *lists = kavServices().lists;
    if (!lists)
        return;
    KAVOutputSelectDialog dialog(QIcon(QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/05-drucken-firmen.ico")),
                                 true, window());
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return;
    const bool separate = dialog.separateLists();
    // Tested after the dialog, whose event loop lets other things happen, so the answer holds for
    // the moment of printing.
    if (!documentIsOpen())
        return;
    // Input still in the editor has to reach the document before the list is read from it.
    if (reportEditor())
        reportEditor()->actionAskForSubmit();
    if (dialog.outputChoice == 0) {
        lists->printCompanyList(window(), document(), separate, false, QString(), QString());
        return;
    }
    // Any choice but 0 makes a PDF. The translated suffix carries the extension, so a translation
    // must keep ".pdf" and the leading blank.
    const QString name = ovx::projectOutputName(projectName(), tr(" Firmenliste.pdf"));
    lists->printCompanyList(window(), document(), separate, true, name, diaryFolder());
}

void KAVListCommands::printEmptyForm()
{
    KAVListService *lists = kavServices().lists;
    if (!lists || !documentIsOpen())
        return;
    if (reportEditor())
        reportEditor()->actionAskForSubmit();
    lists->printEmptyForm(window(), document());
}

void KAVListCommands::exportData()
{
    KAVDataExportService *dataExport = kavServices().dataExport;
    if (!dataExport)
        return;
    const int id = submittedCurrentReportId();
    if (id != -1)
        dataExport->runDataExport(window(), document(), id, projectName());
}

void KAVListCommands::printProjectDataSheet()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->printProjectDataSheet(window(), projectName(), diaryFolder());
}

// No action connected in the constructor leads here; callers use it directly. It passes neither
// project name nor folder, unlike the printing above.
void KAVListCommands::previewProjectDataSheet()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->previewProjectDataSheet(window());
}

void KAVListCommands::printOwnReport()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->printOwnReport(window());
}

void KAVListCommands::openReportDesigner()
{
    if (KAVDataExportService *dataExport = kavServices().dataExport)
        dataExport->openReportDesigner(window());
}
