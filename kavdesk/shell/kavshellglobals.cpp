#include "kavshellglobals.h"

namespace {
float g_displayScale = 1.0f;
KAVMainWindow *g_mainWindow = nullptr;
} // namespace

float kavDisplayScale()
{
    return g_displayScale;
}

void kavSetDisplayScale(float scale)
{
    g_displayScale = scale;
}

KAVMainWindow *kavMainWindow()
{
    return g_mainWindow;
}

void kavSetMainWindow(KAVMainWindow *window)
{
    g_mainWindow = window;
}
