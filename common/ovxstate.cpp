#include "ovxstate.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> g_mainWindow;
bool g_userInputModified = false;
} // namespace

QWidget *ovxMainWindow()
{
    return g_mainWindow.data();
}

void setOvxMainWindow(QWidget *window)
{
    g_mainWindow = window;
}

bool userInputModified()
{
    return g_userInputModified;
}

void setUserInputModified(bool modified)
{
    g_userInputModified = modified;
}
