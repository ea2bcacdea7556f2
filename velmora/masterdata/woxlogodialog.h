#pragma once
// Velmora's project logos: the shared logo dialog over the open project (its one row of table
// wox, pictures within the photo size), the file dialog in the folder remembered for logos, and
// Velmora's help texts.
#include "ovxlogodialog.h"

class WOXProject;

using WOXLogoPanel = OvxLogoPanel;

class WOXLogoDialog : public OvxLogoDialog
{
    Q_OBJECT
public:
    WOXLogoDialog(WOXProject *project, QWidget *parent = nullptr);
};
