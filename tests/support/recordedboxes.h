#pragma once
// Every message box of the process recorded and answered from a queue while the object lives:
// a recording port installed as the process-wide port, which every port over a window and the
// shorthands of windowport.h reach; the port before comes back at the end. Notices are
// recorded among the boxes as well; progress shows in the desktop's progress dialogs.
#include "messageboxport.h"
#include "recordinguserport.h"

namespace ovxtest {

// The port of objects a test builds before it knows its recording port (fixtures): what they tell
// and ask goes to the port installed process-wide at that moment (a RecordedBoxes, a RealBoxes,
// or none), as the boxes of the widgets do.
ovx::UserPort &installedPort();

// The desktop's port installed process-wide while the object lives: real boxes and progress
// dialogs for widgets, which ask through the installed port; the port before comes back.
class DesktopBoxes : public ovx::MessageBoxPort
{
public:
    DesktopBoxes();
    ~DesktopBoxes() override;
    DesktopBoxes(const DesktopBoxes &) = delete;
    DesktopBoxes &operator=(const DesktopBoxes &) = delete;

private:
    ovx::UserPort *m_previous;
};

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
