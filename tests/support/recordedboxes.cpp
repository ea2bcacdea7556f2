#include "recordedboxes.h"

#include "windowport.h"

namespace ovxtest {

ovx::UserPort &installedPort()
{
    // A port over no window hands everything to the installed port.
    static ovx::WindowPort port;
    return port;
}

DesktopBoxes::DesktopBoxes()
    : m_previous(ovx::UserPort::instance())
{
    ovx::UserPort::setInstance(this);
}

DesktopBoxes::~DesktopBoxes()
{
    if (ovx::UserPort::instance() == this)
        ovx::UserPort::setInstance(m_previous);
}

RecordedBoxes::RecordedBoxes()
    : m_previous(ovx::UserPort::instance())
{
    ovx::UserPort::setInstance(this);
}

RecordedBoxes::~RecordedBoxes()
{
    if (ovx::UserPort::instance() == this)
        ovx::UserPort::setInstance(m_previous);
}

ovx::Reply RecordedBoxes::ask(const ovx::Message &message)
{
    asked << message;
    if (!answers.isEmpty())
        return answers.takeFirst();
    ovx::Reply reply;
    if (message.escapeButton != ovx::BoxButton::None)
        reply.button = message.escapeButton;
    else if (message.defaultButton != ovx::BoxButton::None)
        reply.button = message.defaultButton;
    else if (message.buttons.testFlag(ovx::BoxButton::Cancel))
        reply.button = ovx::BoxButton::Cancel;
    else if (message.buttons.testFlag(ovx::BoxButton::No))
        reply.button = ovx::BoxButton::No;
    else if (message.buttons.testFlag(ovx::BoxButton::Ok))
        reply.button = ovx::BoxButton::Ok;
    else if (!message.customButtons.isEmpty())
        reply.customButton = message.customButtons.size() - 1;
    return reply;
}

void RecordedBoxes::showNotice(const ovx::Message &message)
{
    asked << message;
    RecordingUserPort::showNotice(message);
}

std::unique_ptr<ovx::Progress> RecordedBoxes::startProgress(const ovx::ProgressRequest &request)
{
    return m_desktop.startProgress(request);
}

} // namespace ovxtest
