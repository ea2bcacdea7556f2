// Report output of the main window: PDF, preview and print of the current report and of a
// report of the report list, and the two dialogs of the print configuration.
#include "kavmainwindow.h"

#include "asker.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreporteditorport.h"
#include "kavshellhooks.h"
#include "kavsqltablemodel.h"

#include <QFileInfo>

namespace {
enum { ViewerMode = 0, PdfMode = 1, PreviewMode = 2 };
}

QStringList KAVMainWindow::printoutCommands()
{
    return {QStringLiteral("actionFilePDFCurEntry"), QStringLiteral("actionFilePreviewEntry"),
            QStringLiteral("actionFilePrintCurEntry"), QStringLiteral("actionSchriftarten"),
            QStringLiteral("actionPrintoutSettings")};
}

bool KAVMainWindow::printoutCommandReady(const QString &name) const
{
    const KAVShellHooks &hooks = kavShellHooks();
    if (name == QLatin1String("actionSchriftarten"))
        return bool(hooks.runPrintFontsDialog);
    if (name == QLatin1String("actionPrintoutSettings"))
        return bool(hooks.runPrintMarginsDialog);
    if (listCommands().contains(name))
        return bool(hooks.runListPrintout);
    if (name == QLatin1String("actionFilePrintCompanyList") || name == QLatin1String("actionToolbarPrintCompanyList"))
        return bool(hooks.printCompanyList);
    if (name == QLatin1String("actionFilePrintEmptyEntry"))
        return bool(hooks.printEmptyForm);
    return hooks.printReports && printoutCommands().contains(name);
}

void KAVMainWindow::printReportRow(int row, int mode)
{
    KAVAllEntryTableModel *reports = m_document->modelEntryAll();
    if (!reports || row < 0 || !kavShellHooks().printReports)
        return;
    const int id = reports->valueAt(row, QStringLiteral("id")).toInt();
    QString fileName;
    QString folder;
    if (mode == PdfMode) {
        QString project;
        if (KAVSqlTableModel *kav = m_document->modelKav())
            project = kav->valueById(1, QStringLiteral("name")).toString();
        fileName = tr("%1 - Bericht %2.pdf").arg(project, m_document->entryNumberWithUserId(row));
        if (!m_document->filepath().isEmpty())
            folder = QFileInfo(m_document->filepath()).absolutePath();
    }
    kavShellHooks().printReports(this, {id}, mode, fileName, folder);
}

void KAVMainWindow::printCurrentReport(int mode)
{
    // A report that could not be written is not printed from the file's older state.
    if (!documentIsOpen() || !m_document->modelEntryAll() || !m_reportEditor || !m_reportEditor->actionAskForSubmit())
        return;
    const int row = currentReportRow();
    if (row == -1) {
        ovx::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    printReportRow(row, mode);
}

void KAVMainWindow::on_actionFilePDFCurEntry_triggered()
{
    printCurrentReport(PdfMode);
}

void KAVMainWindow::on_actionFilePreviewEntry_triggered()
{
    printCurrentReport(PreviewMode);
}

void KAVMainWindow::on_actionFilePrintCurEntry_triggered()
{
    printCurrentReport(ViewerMode);
}

void KAVMainWindow::slot_dockWidgetEntryList_doEntryAllPdf(int row)
{
    if (!m_reportEditor || !m_reportEditor->actionAskForSubmit())
        return;
    if (!documentIsOpen() || !m_document->modelEntryAll() || row < 0)
        return;
    printReportRow(row, PdfMode);
}

void KAVMainWindow::slot_dockWidgetEntryList_doEntryAllPrint(int row)
{
    if (!m_reportEditor || !m_reportEditor->actionAskForSubmit())
        return;
    if (row < 0)
        return;
    printReportRow(row, ViewerMode);
}

void KAVMainWindow::on_actionSchriftarten_triggered()
{
    if (const auto &run = kavShellHooks().runPrintFontsDialog)
        run(this);
}

void KAVMainWindow::on_actionPrintoutSettings_triggered()
{
    if (const auto &run = kavShellHooks().runPrintMarginsDialog)
        run(this);
}
