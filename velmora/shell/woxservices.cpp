/*
 * Holds the process's one registry, built on the first call.
 */
#include "woxservices.h"

WOXServices &woxServices()
{
    static WOXServices services;
    return services;
}
