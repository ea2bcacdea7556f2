#include "kavshellhooks.h"

KAVShellHooks &kavShellHooks()
{
    static KAVShellHooks hooks;
    return hooks;
}
