/*
 * Opens one modal dialog per command, built on the stack and gone when the call returns, so no
 * dialog state lasts from one command to the next. A single object answers both the main window's
 * commands and the size buttons of the plan and photo lists. woxWireMasterData registers that
 * object and a text editor factory, then returns the same object as the command service.
 */
#include "woxmasterdatawiring.h"

#include "dialogrunner.h"
#include "woxcompanyimportdbdialog.h"
#include "woxcompanyimportdialog.h"
#include "woxcompanyimportselectdialog.h"
#include "woxhelpers.h"
#include "woxlogodialog.h"
#include "woxmasterdataservice.h"
#include "woxmasterdatadialog.h"
#include "woxsettingsimagesizedialog.h"
#include "woxstatusdialog.h"
#include "woxtableview.h"
#include "woxsizesettingsport.h"
#include "woxtexteditor.h"
#include "woxtexteditorport.h"
#include "woxwindowport.h"

namespace {
// The dialogs of this library behind the main window's commands and the size buttons of the
// plan and photo lists.
class WOXMasterDataDialogs : public WOXMasterDataService, public WOXSizeSettings
{
public:
    void editSizes(WOXPictureKind kind, WOXProject *project, QWidget *parent) override
    {
        WOXSettingsImageSizeDialog dialog(kind, project, parent);
        ovx::execDialog(&dialog);
    }

    void runImageSizeDialog(QWidget *parent, WOXProject *project, WOXPictureKind kind) override
    {
        // Command and size buttons end in the same dialog; the two interfaces differ only in
        // argument order.
        editSizes(kind, project, parent);
    }

    void runStatusDialog(QWidget *parent, WOXProject *project) override
    {
        WOXStatusDialog dialog(project, parent);
        dialog.loadStatusTable();
        ovx::execDialog(&dialog);
        // Runs however the dialog was closed. Only a repaint is scheduled, the defect table is not
        // reloaded; a parent without a window port skips it.
        if (WOXWindowPort *window = woxWindowPort(parent))
            window->defectTable()->viewport()->update();
    }

    void runMasterDataDialog(QWidget *parent, WOXProject *project, WOXMasterDataTab tab) override
    {
        WOXMasterDataDialog dialog(project, parent);
        dialog.loadData();
        // The enum values are the tab indexes, so Companies passes 1. Inserting or moving a tab
        // means renumbering the enum.
        dialog.setCurrentTab(int(tab));
        ovx::execDialog(&dialog);
    }

    void runLogoDialog(QWidget *parent, WOXProject *project) override
    {
        WOXLogoDialog dialog(project, parent);
        ovx::execDialog(&dialog);
    }

    void runMarkerTextFormatDialog(QWidget *parent) override
    {
        WOXTextEditor editor(QColor(), OvxTextEditorPurpose::MarkerTextDefaults, parent);
        ovx::execDialog(&editor);
    }

    void runCompanyImportDatabase(QWidget *parent, WOXProject *project, WOXCompanySource source) override
    {
        // Every source other than Diary is read as a project file, so a new enum value needs its
        // own case here.
        runDatabaseCompanyImport(project, source == WOXCompanySource::Diary ? WOXCompanyImportDBDialog::Diary
                                                                            : WOXCompanyImportDBDialog::ProjectFile,
                                 parent);
    }

    void runCompanyImportFile(QWidget *parent, WOXProject *project) override
    {
        const QString path = askAddressFile(parent);
        // An empty path ends the command before an import dialog is built.
        if (path.isEmpty())
            return;
        WOXCompanyImportDialog dialog(project, path, parent);
        dialog.exec();
    }
};
} // namespace

WOXMasterDataService *woxWireMasterData()
{
    // Built on the first call and kept until the program ends, so the pointers handed out below
    // stay valid and a second call returns the same object.
    static WOXMasterDataDialogs dialogs;
    loadCompanyOutputFormat();
    // Marker texts, the photo editor's texts and the size buttons of the plan and photo lists.
    setWoxTextEditorFactory([](const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent) -> std::unique_ptr<WOXTextEditorSession> {
        // Each call makes a new session, owned by the caller through the unique_ptr.
        return std::make_unique<KAVTextEditorSessionOf<WOXTextEditor>>(colour, purpose, parent);
    });
    setWoxSizeSettings(&dialogs);
    return &dialogs;
}
