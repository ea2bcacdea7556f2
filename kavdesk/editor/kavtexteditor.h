#pragma once
// kavdesk's text dialog of the image editor's text items and symbols: the shared text dialog
// with kavdesk's bold, italic and underline icons (Spanish ones for the Spanish languages).
#include "ovxtexteditor.h"

class KAVTextEditor : public OvxTextEditor
{
    Q_OBJECT
public:
    KAVTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent = nullptr);
};
