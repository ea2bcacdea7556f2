#pragma once
// The language choice "Sprachauswahl": stores the chosen code in "language" and, after a
// change, offers to restart kavdesk at once with the current diary reopened.
#include "ovxlanguagedialog.h"

class KAVMainWindow;

class KAVLanguageWidget : public OvxLanguageDialog
{
    Q_OBJECT
public:
    explicit KAVLanguageWidget(QWidget *parent = nullptr);

    // The window whose diary a restart closes and reopens; without one OK asks nothing.
    void setMainWindow(KAVMainWindow *mainWindow);

private:
    void setupUi();
};
