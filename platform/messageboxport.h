#pragma once
// The desktop's user port: messages and questions in real message boxes, notices in a box
// without buttons, progress in a progress dialog, each over the window the message names.
// The programs install it as the process-wide port at their start.
#include "userport.h"

namespace ovx {

class MessageBoxPort : public UserPort
{
public:
    Reply ask(const Message &message) override;
    void showNotice(const Message &message) override;
    void closeNotice() override;
    std::unique_ptr<Progress> startProgress(const ProgressRequest &request) override;
};

// The desktop port of a program run without a user (a program a test starts, a benchmark):
// messages are printed and answered as AnsweringUserPort answers them, notices are not shown,
// progress shows as on the desktop.
class UnattendedPort : public MessageBoxPort
{
public:
    explicit UnattendedPort(BoxButton answer = BoxButton::Ok, bool firstOwnButton = false)
        : m_answers(answer, firstOwnButton)
    {
    }
    Reply ask(const Message &message) override { return m_answers.ask(message); }
    void showNotice(const Message &) override {}
    void closeNotice() override {}

private:
    AnsweringUserPort m_answers;
};

} // namespace ovx
