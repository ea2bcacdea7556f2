#pragma once
// For the second programs that lifecycle tests start: an asker that answers every box with its
// first button and prints it to standard error, and the line a child prints when it reaches a
// step.
#include "asker.h"

#include <cstdio>

namespace ovxtest {

class PrintingAsker : public ovx::Asker
{
public:
    ovx::AskAnswer ask(const ovx::AskRequest &request) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
        ovx::AskAnswer answer;
        if (!request.customButtons.isEmpty())
            answer.customButton = 0;
        else
            answer.button = QMessageBox::Ok;
        return answer;
    }
};

inline void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace ovxtest
