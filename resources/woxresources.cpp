#include "woxresources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.

void woxInitResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(woxdatabase);
        Q_INIT_RESOURCE(woxicons);
        return true;
    }();
    Q_UNUSED(registered)
}
