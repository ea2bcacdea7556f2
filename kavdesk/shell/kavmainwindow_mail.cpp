// The main window's mail commands: the current report or a report of the report list sent
// through the one mail dialog the window keeps.
#include "kavmainwindow.h"

#include "asker.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavreporteditorport.h"
#include "kavdataexportservice.h"
#include "kavreporteditorservice.h"
#include "kavservices.h"

#include <QDialog>

// Makes the one dialog that the mail commands share. Call it once, when m_document exists: a
// second call would replace the pointer and connect again. The report list must exist by then too,
// or its mail signal stays unconnected. Without the export service m_mailDialog is left as it was.
void KAVMainWindow::createMailDialog()
{
    KAVDataExportService *dataExport = kavServices().dataExport;
    if (!dataExport)
        return;
    m_mailDialog = dataExport->createMailDialog(this);
    // The dialog outlives single documents, so it has to hear of each opening and closing.
    connect(m_document, &KAVDocument::documentOpened, m_mailDialog, &KAVMailView::slotDocumentOpened);
    connect(m_document, &KAVDocument::documentClosed, m_mailDialog, &KAVMailView::slotDocumentClosed);
    if (m_entryList)
        connect(m_entryList, &KAVEntryListView::doEntryAllMail, this,
                &KAVMainWindow::slot_dockWidgetEntryList_doEntryAllMail);
}

// The command is offered only once createMailDialog has made the dialog.
QStringList KAVMainWindow::mailCommands() const
{
    return m_mailDialog ? QStringList{QStringLiteral("actionEntrySendAsEmail")} : QStringList();
}

// Callers have checked m_mailDialog. The id is set first because exec works on it.
void KAVMainWindow::runMailDialog(int entryId)
{
    m_mailDialog->setEntryId(entryId);
    // The dialog's own exec prepares its options for the report.
    m_mailDialog->exec();
}

void KAVMainWindow::on_actionEntrySendAsEmail_triggered()
{
    if (!m_mailDialog || !documentIsOpen() || !m_document->models().modelEntryAll())
        return;
    // Without an editor there is nothing to submit and mailing goes on; with one, a false answer
    // stops it.
    if (m_reportEditor && !m_reportEditor->actionAskForSubmit())
        return;
    const int row = currentReportRow();
    if (row == -1) {
        ovx::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    runMailDialog(m_document->models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt());
}

// Uses the row that the report list sends, which need not be the current report.
void KAVMainWindow::slot_dockWidgetEntryList_doEntryAllMail(int row)
{
    if (!m_mailDialog || !documentIsOpen() || !m_document->models().modelEntryAll())
        return;
    if (m_reportEditor && !m_reportEditor->actionAskForSubmit())
        return;
    runMailDialog(m_document->models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt());
}
