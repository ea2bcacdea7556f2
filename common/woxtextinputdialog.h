#pragma once
// Velmora's name of the one-line text input dialog: the same dialog with Velmora's button
// names and icons.
#include "kavtextinputdialog.h"

class WOXTextInputDialog : public KAVTextInputDialog
{
    Q_OBJECT
public:
    explicit WOXTextInputDialog(QWidget *parent = nullptr);
};
