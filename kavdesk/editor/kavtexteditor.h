#pragma once
// kavdesk's text dialog of the image editor's text items and symbols: the shared text dialog
// with kavdesk's bold, italic and underline icons (Spanish ones for the Spanish languages).
#include "ovxtexteditor.h"

class KAVTextEditor : public OvxTextEditor
{
    Q_OBJECT
public:
    // Mode 1 new text ("Text eingeben"), 2 existing text ("Text bearbeiten"), 3 new symbol
    // ("Symbol erstellen").
    KAVTextEditor(const QColor &colour, int mode, QWidget *parent = nullptr);
};
