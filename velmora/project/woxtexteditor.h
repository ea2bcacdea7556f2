#pragma once
// Velmora's text dialog: the shared text dialog for the photo editor's texts and symbols, the
// marker texts of plans and the default format of marker texts; Cancel asks only when
// editing an existing text or the defaults, and deleting a marker text's whole text asks first.
#include "ovxtexteditor.h"

class WOXTextEditor : public OvxTextEditor
{
    Q_OBJECT
public:
    WOXTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent = nullptr);
};
