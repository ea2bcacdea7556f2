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

} // namespace ovx
