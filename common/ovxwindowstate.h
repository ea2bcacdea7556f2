#pragma once
// The desktop's process-wide window values: the main window (parent of dialogs and message
// boxes) and the areas whose keys edit nothing of the open document.
class QWidget;

// The one main window, or nullptr before it exists (and after it was destroyed).
QWidget *ovxMainWindow();
void setOvxMainWindow(QWidget *window);

// An area whose keys edit nothing of the open document (a search field, a list to choose from,
// a mail form): the key watcher leaves the user-input-modified flag alone for keys typed in it
// or in its children. True for the widget when it or one of its ancestors is such an area.
void setNoDocumentInput(QWidget *area);
bool isNoDocumentInput(const QWidget *widget);
