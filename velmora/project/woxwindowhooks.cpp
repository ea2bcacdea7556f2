/*
 * Holds the program's one set of hooks, built empty on first use.
 */
#include "woxwindowhooks.h"

WOXWindowHooks &woxWindowHooks()
{
    static WOXWindowHooks hooks;
    return hooks;
}
