#pragma once
// Every message box of the process recorded and answered from a queue while the object lives:
// a recording port installed as the process-wide port, which every port over a window and the
// shorthands of windowport.h reach; the port before comes back at the end. Notices are
// recorded among the boxes as well; progress shows in the desktop's progress dialogs.
#include "messageboxport.h"
#include "recordinguserport.h"

namespace ovxtest {

class RecordedBoxes : public RecordingUserPort
{
public:
    RecordedBoxes();
    ~RecordedBoxes() override;
    RecordedBoxes(const RecordedBoxes &) = delete;
    RecordedBoxes &operator=(const RecordedBoxes &) = delete;

    // When the queue is empty a box gets its escape button, else its default button, else the
    // first of Cancel, No, Ok, else the last of its own buttons.
    ovx::Reply ask(const ovx::Message &message) override;
    void showNotice(const ovx::Message &message) override;
    std::unique_ptr<ovx::Progress> startProgress(const ovx::ProgressRequest &request) override;

private:
    ovx::UserPort *m_previous;
    ovx::MessageBoxPort m_desktop;
};

} // namespace ovxtest
