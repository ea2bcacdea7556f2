#include "kavdataexportwiring.h"

#include "dialogrunner.h"
#include "kavcsvexportdialog.h"
#include "kavmaildialog.h"
#include "kavmainwindow.h"
#include "kavreporttemplates.h"
#include "kavshellhooks.h"

#include <QCoreApplication>

void kavWireDataExport()
{
    KAVShellHooks &hooks = kavShellHooks();
    hooks.runDataExport = [](QWidget *parent, KAVDocument *document, int entryId, const QString &projectName) {
        KAVCDataExportDialog dialog(parent, entryId, -1, document);
        dialog.projectName = projectName;
        ovx::execDialog(&dialog);
    };
    hooks.createMailDialog = [](KAVMainWindow *window) -> QDialog * { return new KAVMailDialog(window); };
    hooks.printProjectDataSheet = [](QWidget *window, const QString &projectName, const QString &diaryFolder) {
        KAVReportTemplates::printProjectDataSheet(window, QCoreApplication::applicationDirPath(), projectName,
                                                  diaryFolder);
    };
    hooks.previewProjectDataSheet = [](QWidget *window) {
        KAVReportTemplates::previewProjectDataSheet(window, QCoreApplication::applicationDirPath());
    };
    hooks.printOwnReport = [](QWidget *window) {
        KAVReportTemplates::printOwnTemplate(window, QCoreApplication::applicationDirPath());
    };
    hooks.openReportDesigner = [](QWidget *window) {
        KAVReportTemplates::openDesigner(window, QCoreApplication::applicationDirPath());
    };
}
