#include "kavdataexportwiring.h"

#include "dialogrunner.h"
#include "kavcsvexportdialog.h"
#include "kavshellhooks.h"

void kavWireDataExport()
{
    KAVShellHooks &hooks = kavShellHooks();
    hooks.runDataExport = [](QWidget *parent, KAVDocument *document, int entryId, const QString &projectName) {
        KAVCDataExportDialog dialog(parent, entryId, -1, document);
        dialog.projectName = projectName;
        ovx::execDialog(&dialog);
    };
}
