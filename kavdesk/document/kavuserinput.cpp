/*
 * Holds one process-wide flag, false until a caller sets it.
 */
#include "kavuserinput.h"

namespace {
bool g_userInputModified = false;
}

bool userInputModified()
{
    return g_userInputModified;
}

void setUserInputModified(bool modified)
{
    g_userInputModified = modified;
}
