#include "woxmasterdatawiring.h"

#include "dialogrunner.h"
#include "woxcommands.h"
#include "woxmainwindow.h"
#include "woxsettingsimagesizedialog.h"
#include "woxstatusdialog.h"
#include "woxtableview.h"

namespace {
void editStatusTable(WOXMainWindow *window)
{
    WOXStatusDialog dialog(window->project(), window);
    dialog.loadStatusTable();
    ovx::execDialog(&dialog);
    window->defectTable()->viewport()->update();
}

void editImageSize(WOXMainWindow *window, int mode)
{
    WOXSettingsImageSizeDialog dialog(mode, window->project(), window);
    ovx::execDialog(&dialog);
}
} // namespace

void woxWireMasterData()
{
    woxSetCommand(QStringLiteral("actionEditStatusTable"), editStatusTable);
    woxSetCommand(QStringLiteral("actionSettingsPlanSize"),
                  [](WOXMainWindow *window) { editImageSize(window, WOXSettingsImageSizeDialog::Plans); });
    woxSetCommand(QStringLiteral("actionSettingsImageSize"),
                  [](WOXMainWindow *window) { editImageSize(window, WOXSettingsImageSizeDialog::Photos); });
}
