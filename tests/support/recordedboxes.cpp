/*
 * Installs message-box ports process-wide for as long as a test object lives. Both classes follow
 * one cycle: the constructor puts the object in place and keeps the pointer it displaced, the
 * destructor hands that pointer back. RecordedBoxes answers from a queue or, failing that, picks a
 * button from the message itself, while its progress requests go to a desktop port held as a
 * member.
 */
#include "recordedboxes.h"

#include "windowport.h"

namespace ovxtest {

ovx::UserPort &installedPort()
{
    // A port over no window hands everything to the installed port.
    static ovx::WindowPort port;
    return port;
}

namespace {
// Installs the port as the process-wide one; answers the one it replaced.
ovx::UserPort *install(ovx::UserPort *port)
{
    ovx::UserPort *previous = ovx::UserPort::instance();
    ovx::UserPort::setInstance(port);
    return previous;
}

// Puts the replaced port back unless another was installed since.
void uninstall(ovx::UserPort *port, ovx::UserPort *previous)
{
    if (ovx::UserPort::instance() == port)
        ovx::UserPort::setInstance(previous);
}
} // namespace

DesktopBoxes::DesktopBoxes()
    : m_previous(install(this))
{
}

DesktopBoxes::~DesktopBoxes()
{
    uninstall(this, m_previous);
}

RecordedBoxes::RecordedBoxes()
    : m_previous(install(this))
{
}

RecordedBoxes::~RecordedBoxes()
{
    uninstall(this, m_previous);
}

ovx::Reply RecordedBoxes::ask(const ovx::Message &message)
{
    asked << message;
    if (!answers.isEmpty())
        return answers.takeFirst();
    ovx::Reply reply;
    // With only No and Ok offered and neither escape nor default set, the reply is No. With three
    // custom buttons and no standard match it is customButton 2, the last index.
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
    // The base class fills notices and counts the notice as open; the extra entry in asked makes
    // texts() and titles() list it in sequence with the boxes.
    asked << message;
    RecordingUserPort::showNotice(message);
}

std::unique_ptr<ovx::Progress> RecordedBoxes::startProgress(const ovx::ProgressRequest &request)
{
    return m_desktop.startProgress(request);
}

} // namespace ovxtest
