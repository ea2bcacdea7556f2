/*
 * Holds one program-wide pointer to the registered settings dialog and forwards size editing to
 * it; without a registered dialog the call does nothing.
 */
#include "woxsizesettingsport.h"

namespace {
WOXSizeSettings *&registeredSettings()
{
    static WOXSizeSettings *settings = nullptr;
    return settings;
}
} // namespace

void setWoxSizeSettings(WOXSizeSettings *settings)
{
    registeredSettings() = settings;
}

bool hasWoxSizeSettings()
{
    return registeredSettings() != nullptr;
}

void runWoxSizeSettings(WOXPictureKind kind, WOXProject *project, QWidget *parent)
{
    if (WOXSizeSettings *settings = registeredSettings())
        settings->editSizes(kind, project, parent);
}
