#pragma once
// Velmora's text format dialog as the marker texts (editing a text) and the photo editor (new texts and
// symbols) open it: the photo editor's text editor session under Velmora's names. The dialog
// registers itself; while none is registered, texts cannot be edited or written.
#include "kavimageeditorport.h"

using WOXTextEditorSession = KAVTextEditorSession;
using WOXTextEditorFactory = KAVTextEditorFactory;

void setWoxTextEditorFactory(WOXTextEditorFactory factory);
bool hasWoxTextEditor();
// A run of the dialog for that purpose; null while no dialog is registered.
std::unique_ptr<WOXTextEditorSession> createWoxTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent);
