#pragma once
// Velmora's text format dialog as the marker texts (mode 2) and the photo editor (modes 1 and
// 3) open it: the photo editor's text editor session under Velmora's names. The dialog
// registers itself; while none is registered, texts cannot be edited or written.
#include "kavimageeditorport.h"

using WOXTextEditorSession = KAVTextEditorSession;
using WOXTextEditorFactory = KAVTextEditorFactory;

void setWoxTextEditorFactory(WOXTextEditorFactory factory);
bool hasWoxTextEditor();
// A run of the dialog in that mode; null while no dialog is registered.
std::unique_ptr<WOXTextEditorSession> createWoxTextEditor(const QColor &colour, int mode, QWidget *parent);
