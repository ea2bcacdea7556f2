/*
 * Keeps the main window without owning it; the QPointer clears itself on destruction.
 */
#include "ovxwindowstate.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> g_mainWindow;
} // namespace

QWidget *ovxMainWindow()
{
    return g_mainWindow.data();
}

void setOvxMainWindow(QWidget *window)
{
    g_mainWindow = window;
}
