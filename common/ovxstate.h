#pragma once
// Process-wide values that a program's main sets and every part reads: the main window (parent
// of dialogs and message boxes) and the user-input-modified flag (unsaved user changes).
class QWidget;

// The one main window, or nullptr before it exists (and after it was destroyed).
QWidget *ovxMainWindow();
void setOvxMainWindow(QWidget *window);

bool userInputModified();
void setUserInputModified(bool modified);
