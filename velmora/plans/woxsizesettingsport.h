#pragma once
// The image-size settings dialog (mode 0 plans, 1 photos) as the plan and photo lists open
// it. The master-data library registers its dialog; while none is registered the lists' size
// buttons are off.
class QWidget;
class WOXProject;

class WOXSizeSettings
{
public:
    virtual ~WOXSizeSettings() = default;
    virtual void editSizes(int mode, WOXProject *project, QWidget *parent) = 0;
};

// Not owned; null removes it.
void setWoxSizeSettings(WOXSizeSettings *settings);
bool hasWoxSizeSettings();
void runWoxSizeSettings(int mode, WOXProject *project, QWidget *parent);
