#include "woxmasterdatawiring.h"

#include "dialogrunner.h"
#include "woxcompanyimportdbdialog.h"
#include "woxcompanyimportdialog.h"
#include "woxcompanyimportselectdialog.h"
#include "woxhelpers.h"
#include "woxlogodialog.h"
#include "woxmasterdatadialog.h"
#include "woxsettingsimagesizedialog.h"
#include "woxstatusdialog.h"
#include "woxtableview.h"
#include "woxwindowhooks.h"
#include "woxsizesettingsport.h"
#include "woxtexteditor.h"
#include "woxtexteditorport.h"
#include "woxwindowport.h"

void woxWireMasterData()
{
    loadCompanyOutputFormat();
    // Marker texts, the photo editor's texts and the size buttons of the plan and photo lists.
    setWoxTextEditorFactory([](const QColor &colour, int mode, QWidget *parent) -> std::unique_ptr<WOXTextEditorSession> {
        return std::make_unique<KAVTextEditorSessionOf<WOXTextEditor>>(colour, mode, parent);
    });
    const auto editImageSize = [](QWidget *parent, WOXProject *project, int mode) {
        WOXSettingsImageSizeDialog dialog(mode, project, parent);
        ovx::execDialog(&dialog);
    };
    setWoxSizeSettingsRunner([editImageSize](int mode, WOXProject *project, QWidget *parent) {
        editImageSize(parent, project, mode);
    });

    WOXWindowHooks &hooks = woxWindowHooks();
    hooks.runImageSizeDialog = editImageSize;
    hooks.runStatusDialog = [](QWidget *parent, WOXProject *project) {
        WOXStatusDialog dialog(project, parent);
        dialog.loadStatusTable();
        ovx::execDialog(&dialog);
        if (WOXWindowPort *window = woxWindowPort(parent))
            window->defectTable()->viewport()->update();
    };
    hooks.runMasterDataDialog = [](QWidget *parent, WOXProject *project, int tab) {
        WOXMasterDataDialog dialog(project, parent);
        dialog.loadData();
        dialog.setCurrentTab(tab);
        ovx::execDialog(&dialog);
    };
    hooks.runLogoDialog = [](QWidget *parent, WOXProject *project) {
        WOXLogoDialog dialog(project, parent);
        ovx::execDialog(&dialog);
    };
    hooks.runMarkerTextFormatDialog = [](QWidget *parent) {
        WOXTextEditor editor(QColor(), OvxTextEditor::MarkerTextDefaults, parent);
        ovx::execDialog(&editor);
    };
    hooks.runCompanyImportDatabase = [](QWidget *parent, WOXProject *project, int kind) {
        runDatabaseCompanyImport(project, kind == 1 ? WOXCompanyImportDBDialog::Diary
                                                    : WOXCompanyImportDBDialog::ProjectFile, parent);
    };
    hooks.runCompanyImportFile = [](QWidget *parent, WOXProject *project) {
        const QString path = askAddressFile(parent);
        if (path.isEmpty())
            return;
        WOXCompanyImportDialog dialog(project, path, parent);
        dialog.exec();
    };
}
