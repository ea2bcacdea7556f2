#include "kavshellglobals.h"

#include "kavmainwindow.h"
#include "ovxwindowstate.h"

namespace {
float g_displayScale = 1.0f;
} // namespace

float kavDisplayScale()
{
    return g_displayScale;
}

void kavSetDisplayScale(float scale)
{
    g_displayScale = scale;
}

// The window is kept once, as the process-wide parent that both programs' shared code reads.
KAVMainWindow *kavMainWindow()
{
    return qobject_cast<KAVMainWindow *>(ovxMainWindow());
}

void kavSetMainWindow(KAVMainWindow *window)
{
    setOvxMainWindow(window);
}
