#pragma once
// The image-size settings dialog (mode 0 plans, 1 photos) as the plan and photo lists open
// it. The dialog registers itself; while none is registered the lists' size buttons are off.
#include <functional>

class QWidget;
class WOXProject;

using WOXSizeSettingsRunner = std::function<void(int mode, WOXProject *project, QWidget *parent)>;

void setWoxSizeSettingsRunner(WOXSizeSettingsRunner runner);
bool hasWoxSizeSettings();
void runWoxSizeSettings(int mode, WOXProject *project, QWidget *parent);
