#pragma once
// The image-size settings dialog of plans or photos as the plan and photo lists open
// it. The master-data library registers its dialog; while none is registered the lists' size
// buttons are off.
#include "woxpicturekind.h"

class QWidget;
class WOXProject;

class WOXSizeSettings
{
public:
    virtual ~WOXSizeSettings() = default;
    virtual void editSizes(WOXPictureKind kind, WOXProject *project, QWidget *parent) = 0;
};

// Not owned; null removes it.
void setWoxSizeSettings(WOXSizeSettings *settings);
bool hasWoxSizeSettings();
void runWoxSizeSettings(WOXPictureKind kind, WOXProject *project, QWidget *parent);
