/*
 * Finds the port by a run-time cast, which gives nullptr for a null window too.
 */
#include "woxwindowport.h"

#include "ovxwindowstate.h"

#include <QWidget>

WOXWindowPort::~WOXWindowPort() = default;

WOXWindowPort *woxWindowPort(QWidget *window)
{
    return dynamic_cast<WOXWindowPort *>(window);
}

WOXWindowPort *woxWindowPort()
{
    return woxWindowPort(ovxMainWindow());
}
