#pragma once
// kavdesk's project logos: the shared logo dialog over a document's diary (its one row of table kav,
// pictures within the photo size), the file dialog starting in the print configuration's logo
// folder.
#include "ovxlogodialog.h"

#include <functional>

class KAVDocument;

using COvxProjectLogoPanel = OvxLogoPanel;

class COvxProjectLogoDialog : public OvxLogoDialog
{
    Q_OBJECT
public:
    // The logos of the document's diary, which must stay open while the dialog runs.
    explicit COvxProjectLogoDialog(KAVDocument &document, QWidget *parent = nullptr);

    // The folder the logo file dialog starts in and remembers: the print configuration's, which
    // the program installs; without it the settings key "Logo/logo directory" (default the
    // program folder).
    static std::function<QString()> logoFolder;
    static std::function<void(const QString &)> setLogoFolder;
};
