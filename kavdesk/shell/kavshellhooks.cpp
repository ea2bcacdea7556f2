/*
 * Holds the process's one set of hooks, created empty on first use.
 */
#include "kavshellhooks.h"

#include "kavphotomanagers.h"

KAVPhotoManagers::~KAVPhotoManagers() = default;

KAVShellHooks &kavShellHooks()
{
    static KAVShellHooks hooks;
    return hooks;
}
