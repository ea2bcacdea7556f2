#pragma once
// The desktop's process-wide window value: the main window (parent of dialogs and message boxes).
class QWidget;

// The one main window, or nullptr before it exists (and after it was destroyed).
QWidget *ovxMainWindow();
void setOvxMainWindow(QWidget *window);
