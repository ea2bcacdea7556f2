/*
 * Connects the menu actions for whole reports to the report editor and carries out the same
 * commands for a row of the report list. A menu command checks that an editor and a diary are
 * there, lets the editor submit pending edits where needed, and then calls the editor's action. A
 * list command goes through gotoListRow() first, because the editor's actions take no row and work
 * on the report shown. Mailing runs apart from this through m_mailDialog, which stays null until
 * createMailDialog() finds a data export service.
 */
#include "kavreportcommands.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavdataexportservice.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavmainwindow.h"
#include "kavreporteditorport.h"
#include "kavreporteditorservice.h"
#include "kavservices.h"

#include <QDialog>

KAVReportCommands::KAVReportCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    KAVMainWindowForm &form = window->form();
    connect(form.actionEntryNew, &QAction::triggered, this, &KAVReportCommands::newReport);
    connect(form.actionEntryInsert, &QAction::triggered, this, &KAVReportCommands::insertReport);
    connect(form.actionEntryCopy, &QAction::triggered, this, &KAVReportCommands::copyReport);
    connect(form.actionEntryDelete, &QAction::triggered, this, &KAVReportCommands::deleteReport);
    connect(form.actionEntryAlterNumber, &QAction::triggered, this, &KAVReportCommands::alterNumber);
    connect(form.actionEntryChangeUID, &QAction::triggered, this, &KAVReportCommands::changeAuthor);
    connect(form.actionSettingsChangeUID, &QAction::triggered, this, &KAVReportCommands::changeOwnAuthor);
    connect(form.actionEntrySendAsEmail, &QAction::triggered, this, &KAVReportCommands::sendReport);
}

// Must match actions() index for index, so a new command goes into both lists at the same place.
// The mail action is left out because it depends on the mail dialog and is named by
// mailCommands().
QStringList KAVReportCommands::names()
{
    return {QStringLiteral("actionEntryNew"),    QStringLiteral("actionEntryInsert"),
            QStringLiteral("actionEntryCopy"),   QStringLiteral("actionEntryDelete"),
            QStringLiteral("actionEntryAlterNumber"), QStringLiteral("actionEntryChangeUID"),
            QStringLiteral("actionSettingsChangeUID")};
}

QList<QAction *> KAVReportCommands::actions(const KAVMainWindowForm &form)
{
    return {form.actionEntryNew,         form.actionEntryInsert,    form.actionEntryCopy,
            form.actionEntryDelete,      form.actionEntryAlterNumber, form.actionEntryChangeUID,
            form.actionSettingsChangeUID};
}

bool KAVReportCommands::isDraftOnly(const KAVMainWindowForm &form, const QAction *action)
{
    return action == form.actionEntryDelete || action == form.actionEntryAlterNumber;
}

bool KAVReportCommands::hasReportCommands() const
{
    // The editor pointer can be null, so it is tested before it is asked.
    return reportEditor() && reportEditor()->hasReportCommands();
}

bool KAVReportCommands::isReady() const
{
    return hasReportCommands() && documentIsOpen();
}

void KAVReportCommands::newReport()
{
    if (!isReady())
        return;
    // False means that the report shown could not be written and that the user has been told, so
    // the command ends without a message of its own.
    if (!reportEditor()->actionAskForSubmit())
        return;
    reportEditor()->actionNew();
}

void KAVReportCommands::insertReport()
{
    if (!isReady())
        return;
    if (!reportEditor()->actionAskForSubmit())
        return;
    reportEditor()->actionInsert();
}

void KAVReportCommands::copyReport()
{
    if (!isReady())
        return;
    if (!reportEditor()->actionAskForSubmit())
        return;
    reportEditor()->actionCopy();
}

void KAVReportCommands::deleteReport()
{
    if (!isReady())
        return;
    if (!reportEditor()->actionAskForSubmit())
        return;
    reportEditor()->actionDelete();
}

void KAVReportCommands::alterNumber()
{
    if (!isReady())
        return;
    // No submit here, as the editor settles the report itself. The action returns nothing that
    // tells whether the number changed, so the title is refreshed in any case.
    reportEditor()->actionAlterNumber();
    window()->updateWindowTitle();
}

void KAVReportCommands::changeAuthor()
{
    if (!isReady())
        return;
    reportEditor()->actionEntryChangeUID();
    window()->updateWindowTitle();
}

void KAVReportCommands::changeOwnAuthor()
{
    if (!isReady())
        return;
    reportEditor()->actionSettingsChangeUID();
    window()->updateWindowTitle();
}

// Makes the given row the report shown, so that the caller's command hits it; on false the caller
// must not run its command. If row 2 is shown with edits that cannot be written and the user picks
// row 5, the list goes back to 2 and the result is false.
bool KAVReportCommands::gotoListRow(int row)
{
    if (!reportEditor())
        return false;
    if (!reportEditor()->actionAskForSubmit()) {
        // The report that could not be written stays shown, and the list selects it again.
        reportEditor()->selectRowInLists(reportEditor()->currentRow());
        return false;
    }
    // The -1 keeps the tab the user is on.
    reportEditor()->actionGoto(row, -1);
    reportEditor()->selectRowInLists(row);
    return true;
}

// Submits on its own instead of through gotoListRow(), since there is no row to go to.
void KAVReportCommands::alterListReportNumber(int)
{
    // The pie menu's row is the current report: no navigation.
    if (!reportEditor() || !reportEditor()->actionAskForSubmit())
        return;
    reportEditor()->actionAlterNumber();
    window()->updateWindowTitle();
}

void KAVReportCommands::copyListReport(int row)
{
    if (gotoListRow(row))
        reportEditor()->actionCopy();
}

void KAVReportCommands::deleteListReport(int row)
{
    if (gotoListRow(row))
        reportEditor()->actionDelete();
}

void KAVReportCommands::changeListReportAuthor(int row)
{
    if (gotoListRow(row))
        reportEditor()->actionEntryChangeUID();
}

// Call it once, with the document already there: a second call would build another dialog and
// connect the list again, so that one mail command would run twice. Without a list only the menu
// command can mail.
void KAVReportCommands::createMailDialog(KAVEntryListView *list)
{
    KAVDataExportService *dataExport = kavServices().dataExport;
    if (!dataExport)
        return;
    m_mailDialog = dataExport->createMailDialog(window());
    connect(document(), &KAVDocument::documentOpened, m_mailDialog, &KAVMailView::slotDocumentOpened);
    connect(document(), &KAVDocument::documentClosed, m_mailDialog, &KAVMailView::slotDocumentClosed);
    if (list)
        connect(list, &KAVEntryListView::doEntryAllMail, this, &KAVReportCommands::mailListReport);
}

QStringList KAVReportCommands::mailCommands() const
{
    return m_mailDialog ? QStringList{QStringLiteral("actionEntrySendAsEmail")} : QStringList();
}

void KAVReportCommands::runMailDialog(int entryId)
{
    // The id has to be set before exec(), which prepares the dialog for that report. Callers have
    // checked that m_mailDialog is not null.
    m_mailDialog->setEntryId(entryId);
    // The dialog's own exec prepares its options for the report.
    m_mailDialog->exec();
}

void KAVReportCommands::sendReport()
{
    if (!m_mailDialog || !documentIsOpen() || !document()->models().modelEntryAll())
        return;
    // A missing editor does not prevent mailing, but an editor that cannot write its edits does.
    // The submit comes before the row and the id are read.
    if (reportEditor() && !reportEditor()->actionAskForSubmit())
        return;
    const int row = currentReportRow();
    if (row == -1) {
        ovx::warning(window(), tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    runMailDialog(document()->models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt());
}

// Takes the id straight from the row given and does not navigate, so the report shown stays the
// same even when another one is mailed.
void KAVReportCommands::mailListReport(int row)
{
    if (!m_mailDialog || !documentIsOpen() || !document()->models().modelEntryAll())
        return;
    if (reportEditor() && !reportEditor()->actionAskForSubmit())
        return;
    runMailDialog(document()->models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt());
}
