#include "woxsizesettingsport.h"

namespace {
WOXSizeSettingsRunner &registeredRunner()
{
    static WOXSizeSettingsRunner runner;
    return runner;
}
} // namespace

void setWoxSizeSettingsRunner(WOXSizeSettingsRunner runner)
{
    registeredRunner() = std::move(runner);
}

bool hasWoxSizeSettings()
{
    return bool(registeredRunner());
}

void runWoxSizeSettings(int mode, WOXProject *project, QWidget *parent)
{
    if (registeredRunner())
        registeredRunner()(mode, project, parent);
}
