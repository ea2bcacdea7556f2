/*
 * Connects the shell's data-export service to the code that does the work. kavWireDataExport
 * registers the one provider, and each of its methods passes its call on: to the export dialog,
 * the mail dialog or the report templates. The template calls add the program's folder, which
 * callers need not know. Nothing is kept between calls.
 */
#include "kavdataexportwiring.h"

#include "dialogrunner.h"
#include "kavcsvexportdialog.h"
#include "kavmaildialog.h"
#include "kavmainwindow.h"
#include "kavreporttemplates.h"
#include "kavservices.h"

#include <QCoreApplication>

void KAVDataExportProvider::runDataExport(QWidget *parent, KAVDocument *document, int entryId,
                                          const QString &projectName)
{
    KAVCDataExportDialog dialog(parent, entryId, -1, document);
    dialog.projectName = projectName;
    ovx::execDialog(&dialog);
}

KAVMailView *KAVDataExportProvider::createMailDialog(KAVMainWindow *window)
{
    return new KAVMailDialog(window);
}

void KAVDataExportProvider::printProjectDataSheet(QWidget *window, const QString &projectName,
                                                  const QString &diaryFolder)
{
    KAVReportTemplates::printProjectDataSheet(window, QCoreApplication::applicationDirPath(), projectName, diaryFolder);
}

void KAVDataExportProvider::previewProjectDataSheet(QWidget *window)
{
    KAVReportTemplates::previewProjectDataSheet(window, QCoreApplication::applicationDirPath());
}

void KAVDataExportProvider::printOwnReport(QWidget *window)
{
    KAVReportTemplates::printOwnTemplate(window, QCoreApplication::applicationDirPath());
}

void KAVDataExportProvider::openReportDesigner(QWidget *window)
{
    KAVReportTemplates::openDesigner(window, QCoreApplication::applicationDirPath());
}

void kavWireDataExport()
{
    // The service table keeps only the address, so the provider is static: a local object would
    // leave a dangling pointer once this function returned.
    static KAVDataExportProvider provider;
    kavServices().dataExport = &provider;
}
