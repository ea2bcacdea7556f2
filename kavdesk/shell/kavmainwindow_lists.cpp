// The list printouts of the main window's print menu: the list dialog of each report
// category, the company list after the output choice, and the empty report form.
#include "kavmainwindow.h"

#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavoutputselectdialog.h"
#include "kavreporteditorport.h"
#include "kavlistservice.h"
#include "kavservices.h"
#include "keypresseater.h"

#include <QIcon>

// Object names of the ten actions that end in runListDialog. They must match the names in the
// form's action table letter for letter. The company list and the empty form have handlers here
// too but are not in this set.
QStringList KAVMainWindow::listCommands()
{
    return {QStringLiteral("actionMangelListe"),         QStringLiteral("actionObstructionList"),
            QStringLiteral("actionDelayList"),           QStringLiteral("actionDirectiveList"),
            QStringLiteral("actionAuxiliaryServiceList"), QStringLiteral("actionMaterialList"),
            QStringLiteral("actionMeasureList"),         QStringLiteral("actionDeliveryList"),
            QStringLiteral("actionTimeRecording"),       QStringLiteral("actionEquipment")};
}

// Gives the database id of the current report after the editor has been asked to submit, or -1
// when no document is open, the report model is missing or no row is current.
int KAVMainWindow::submittedCurrentReportId()
{
    // The open test stands first because the second test already dereferences m_document.
    if (!documentIsOpen() || !m_document->models().modelEntryAll())
        return -1;
    if (m_reportEditor)
        m_reportEditor->actionAskForSubmit();
    // The row is read after the submit, so it is the row that is current once the editor has
    // finished.
    const int row = currentReportRow();
    if (row == -1)
        return -1;
    // Callers need the stored id, not the table position: row 0 may well hold id 12.
    return m_document->models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt();
}

// Shared path of the ten list handlers, which differ only in the kind they pass. Without the list
// service it returns before the editor is asked to submit; with id -1 it ends without a message.
void KAVMainWindow::runListDialog(KAVListKind listKind)
{
    KAVListService *lists = kavServices().lists;
    if (!lists)
        return;
    const int id = submittedCurrentReportId();
    // A named local lives until the function returns and so spans the dialog; an unnamed temporary
    // would be gone at the semicolon.
    const KAVKeyInputIgnored keys;
    if (id != -1)
        lists->runListPrintout(this, m_document, id, listKind, projectName());
}

void KAVMainWindow::on_actionMangelListe_triggered()
{
    runListDialog(KAVListKind::Defects);
}

void KAVMainWindow::on_actionObstructionList_triggered()
{
    runListDialog(KAVListKind::Obstructions);
}

void KAVMainWindow::on_actionDelayList_triggered()
{
    runListDialog(KAVListKind::Delays);
}

void KAVMainWindow::on_actionDirectiveList_triggered()
{
    runListDialog(KAVListKind::Directives);
}

void KAVMainWindow::on_actionAuxiliaryServiceList_triggered()
{
    runListDialog(KAVListKind::AuxiliaryServices);
}

void KAVMainWindow::on_actionMaterialList_triggered()
{
    runListDialog(KAVListKind::Materials);
}

void KAVMainWindow::on_actionMeasureList_triggered()
{
    runListDialog(KAVListKind::Measures);
}

void KAVMainWindow::on_actionDeliveryList_triggered()
{
    runListDialog(KAVListKind::Deliveries);
}

void KAVMainWindow::on_actionTimeRecording_triggered()
{
    runListDialog(KAVListKind::TimeRecording);
}

void KAVMainWindow::on_actionEquipment_triggered()
{
    runListDialog(KAVListKind::Equipment);
}

void KAVMainWindow::on_actionFilePrintCompanyList_triggered()
{
    KAVListService *lists = kavServices().lists;
    if (!lists)
        return;
    const KAVKeyInputIgnored keys;
    KAVOutputSelectDialog dialog(QIcon(QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/05-drucken-firmen.ico")),
                                 true, this);
    // Anything but Accepted ends here, before the editor is asked to submit.
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return;
    const bool separate = dialog.separateLists();
    // This test comes after the dialog, so the dialog can appear without a document; from here on
    // one is needed, since diaryFolder dereferences it.
    if (!documentIsOpen())
        return;
    if (m_reportEditor)
        m_reportEditor->actionAskForSubmit();
    // Choice 0 prints without a file name or folder; every other choice passes a PDF name and the
    // diary's folder.
    if (dialog.outputChoice == 0) {
        lists->printCompanyList(this, separate, false, QString(), QString());
        return;
    }
    const QString name = projectName() + QStringLiteral(" - ") + tr(" Firmenliste.pdf");
    lists->printCompanyList(this, separate, true, name, diaryFolder());
}

// The tool bar has an action of its own for this command, and forwarding keeps both on one path.
void KAVMainWindow::on_actionToolbarPrintCompanyList_triggered()
{
    on_actionFilePrintCompanyList_triggered();
}

// Needs an open document but no current report, so no row or id is looked up.
void KAVMainWindow::on_actionFilePrintEmptyEntry_triggered()
{
    KAVListService *lists = kavServices().lists;
    if (!lists || !documentIsOpen())
        return;
    if (m_reportEditor)
        m_reportEditor->actionAskForSubmit();
    const KAVKeyInputIgnored keys;
    lists->printEmptyForm(this);
}
