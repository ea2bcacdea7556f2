#pragma once
// kavdesk's project logos: the shared logo dialog over a document's diary (its one row of table kav,
// pictures within the photo size), the file dialog starting in the logo folder it was given.
#include "kavprintingservice.h"
#include "ovxlogodialog.h"

class KAVDocument;

// The logo folder kept under the settings key "Logo/logo directory" (default the program
// folder), for a program without the print configuration.
class KAVSettingsLogoFolder : public KAVLogoFolder
{
public:
    QString folder() const override;
    void setFolder(const QString &folder) override;
};

using COvxProjectLogoPanel = OvxLogoPanel;

class COvxProjectLogoDialog : public OvxLogoDialog
{
    Q_OBJECT
public:
    // The logos of the document's diary, which must stay open while the dialog runs; the logo
    // file dialog starts in the folder and remembers the chosen one there (not owned).
    COvxProjectLogoDialog(KAVDocument &document, KAVLogoFolder &folder, QWidget *parent = nullptr);
};
