#include "woxmasterdatawiring.h"

#include "dialogrunner.h"
#include "woxcommands.h"
#include "woxcompanyimportdbdialog.h"
#include "woxcompanyimportdialog.h"
#include "woxcompanyimportselectdialog.h"
#include "woxhelpers.h"
#include "woxlogodialog.h"
#include "woxmainwindow.h"
#include "woxmasterdatadialog.h"
#include "woxsettingsimagesizedialog.h"
#include "woxstatusdialog.h"
#include "woxtableview.h"
#include "woxsizesettingsport.h"
#include "woxtexteditor.h"
#include "woxtexteditorport.h"

namespace {
void editStatusTable(WOXMainWindow *window)
{
    WOXStatusDialog dialog(window->project(), window);
    dialog.loadStatusTable();
    ovx::execDialog(&dialog);
    window->defectTable()->viewport()->update();
}

// The master data dialog on one of its tabs; the window title follows what changed.
void editMasterData(WOXMainWindow *window, int tab)
{
    WOXMasterDataDialog dialog(window->project(), window);
    dialog.loadData();
    dialog.setCurrentTab(tab);
    ovx::execDialog(&dialog);
    window->updateWindowTitle();
}

void importAddressFile(WOXMainWindow *window)
{
    const QString path = askAddressFile(window);
    if (path.isEmpty())
        return;
    WOXCompanyImportDialog dialog(window->project(), path, window);
    ovx::execDialog(&dialog);
}

void editImageSize(WOXMainWindow *window, int mode)
{
    WOXSettingsImageSizeDialog dialog(mode, window->project(), window);
    ovx::execDialog(&dialog);
}
} // namespace

void woxWireMasterData()
{
    loadCompanyOutputFormat();
    // Marker texts, the photo editor's texts and the size buttons of the plan and photo lists.
    setWoxTextEditorFactory([](const QColor &colour, int mode, QWidget *parent) -> std::unique_ptr<WOXTextEditorSession> {
        return std::make_unique<KAVTextEditorSessionOf<WOXTextEditor>>(colour, mode, parent);
    });
    setWoxSizeSettingsRunner([](int mode, WOXProject *project, QWidget *parent) {
        WOXSettingsImageSizeDialog dialog(mode, project, parent);
        ovx::execDialog(&dialog);
    });
    woxSetCommand(QStringLiteral("actionEditStatusTable"), editStatusTable);
    woxSetCommand(QStringLiteral("actionSettingsPlanSize"),
                  [](WOXMainWindow *window) { editImageSize(window, WOXSettingsImageSizeDialog::Plans); });
    woxSetCommand(QStringLiteral("actionSettingsImageSize"),
                  [](WOXMainWindow *window) { editImageSize(window, WOXSettingsImageSizeDialog::Photos); });
    woxSetCommand(QStringLiteral("actionEditProjectData"), [](WOXMainWindow *window) { editMasterData(window, 0); });
    woxSetCommand(QStringLiteral("actionEditCompanyTable"), [](WOXMainWindow *window) { editMasterData(window, 1); });
    woxSetCommand(QStringLiteral("actionEditCompanyFormat"), [](WOXMainWindow *window) { editMasterData(window, 2); });
    woxSetCommand(QStringLiteral("actionImportVelmoraCompanies"), [](WOXMainWindow *window) {
        runDatabaseCompanyImport(window->project(), WOXCompanyImportDBDialog::ProjectFile, window);
    });
    woxSetCommand(QStringLiteral("actionImportOstrelCompanies"), [](WOXMainWindow *window) {
        runDatabaseCompanyImport(window->project(), WOXCompanyImportDBDialog::Diary, window);
    });
    woxSetCommand(QStringLiteral("actionImportCSVCompanies"), importAddressFile);
    woxSetCommand(QStringLiteral("actionStandardMarkerText"), [](WOXMainWindow *window) {
        WOXTextEditor editor(QColor(), OvxTextEditor::MarkerTextDefaults, window);
        ovx::execDialog(&editor);
    });
    woxSetCommand(QStringLiteral("actionEditLogos"), [](WOXMainWindow *window) {
        WOXLogoDialog dialog(window->project(), window);
        ovx::execDialog(&dialog);
    });
}
