#pragma once
// For the second programs that lifecycle tests start: an asker that answers every box with its
// first button and prints it to standard error, and the line a child prints when it reaches a
// step.
#include "asker.h"

#include <cstdio>

namespace ovxtest {

using PrintingAsker = ovx::FirstButtonAsker;

inline void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace ovxtest
