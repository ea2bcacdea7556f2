#pragma once
// The language choice "Sprachauswahl": stores the code of the chosen language in "Language"
// (it takes effect at the next start) and, after a change, offers to restart the program at
// once with the open project reopened.
#include "ovxlanguagedialog.h"

class WOXMainWindow;
class WOXProject;

class WOXLanguageDialog : public OvxLanguageDialog
{
    Q_OBJECT
public:
    // The parent is the main window, whose project a restart closes.
    explicit WOXLanguageDialog(WOXMainWindow *parent);

    // The open project; set by the main window before it runs the dialog. Without one OK asks
    // nothing.
    void setProject(WOXProject *project);

private:
    void setupUi();

    WOXMainWindow *m_mainWindow;
};
