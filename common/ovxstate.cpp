/*
 * Keeps one process-wide flag, false at start, for all callers.
 */
#include "ovxstate.h"

namespace {
bool g_userInputModified = false;
} // namespace

bool userInputModified()
{
    return g_userInputModified;
}

void setUserInputModified(bool modified)
{
    g_userInputModified = modified;
}
