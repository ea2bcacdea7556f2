/*
 * Gives code without widgets a process-wide port for messages, questions and progress, with
 * fallbacks that answer when no user is there. The shorthands fill a Message and pass it to the
 * given port's ask(); instance() yields the installed port or, until one is set, a printing one.
 * WithoutWindow marks messages and forwards them to the port it wraps. Notices are shown without
 * waiting, so the pause functions run the event loop to get them painted before blocking work
 * starts.
 */
#include "userport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace ovx {

namespace {
// Not owned: whoever installs a port must call setInstance(nullptr) before destroying it, else
// instance() returns a dangling pointer.
UserPort *g_port = nullptr;

// Keeps the value; nobody can cancel it.
class SilentProgress : public Progress
{
public:
    void setRange(int, int) override {}
    void setValue(int value) override { m_value = value; }
    int value() const override { return m_value; }
    void setLabelText(const QString &) override {}
    void reset() override { m_value = 0; }
    bool wasCanceled() const override { return false; }
    bool isVisible() const override { return false; }
    void setCanceledHandler(std::function<void()>) override {}
    void show() override {}

private:
    int m_value = 0;
};

BoxButton simple(UserPort &port, BoxIcon icon, const QString &title, const QString &text, BoxButtons buttons,
                 BoxButton defaultButton)
{
    Message m;
    m.icon = icon;
    m.title = title;
    m.text = text;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return port.ask(m).button;
}
} // namespace

Progress::~Progress() = default;

void Progress::letCancelThrough()
{
    letWindowsDraw();
}

UserPort::~UserPort() = default;

void UserPort::showNotice(const Message &) {}

void UserPort::closeNotice() {}

std::unique_ptr<Progress> UserPort::startProgress(const ProgressRequest &)
{
    return std::make_unique<SilentProgress>();
}

UserPort *UserPort::instance()
{
    static PrintingUserPort fallback;
    return g_port ? g_port : &fallback;
}

void UserPort::setInstance(UserPort *port)
{
    g_port = port;
}

Reply WithoutWindow::ask(const Message &message)
{
    Message own = message;
    own.withoutWindow = true;
    return m_port.ask(own);
}

void WithoutWindow::showNotice(const Message &message)
{
    Message own = message;
    own.withoutWindow = true;
    m_port.showNotice(own);
}

void WithoutWindow::closeNotice()
{
    m_port.closeNotice();
}

std::unique_ptr<Progress> WithoutWindow::startProgress(const ProgressRequest &request)
{
    return m_port.startProgress(request);
}

Reply PrintingUserPort::ask(const Message &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(message.title), qPrintable(message.text));
    Reply reply;
    // The first usable choice wins. A defaultCustomButton of 2 with two customButtons is out of
    // range and falls through to the escape button.
    if (message.defaultButton != BoxButton::None) {
        reply.button = message.defaultButton;
    } else if (message.defaultCustomButton >= 0 && message.defaultCustomButton < message.customButtons.size()) {
        reply.customButton = message.defaultCustomButton;
    } else if (message.escapeButton != BoxButton::None) {
        reply.button = message.escapeButton;
    } else if (message.buttons.testFlag(BoxButton::Ok)) {
        reply.button = BoxButton::Ok;
    } else {
        // Scans the standard buttons upward from Ok's bit and takes the lowest one offered:
        // question() with its default arguments reaches this loop with Yes | No (0x4000 and
        // 0x10000) and is answered Yes. A box with custom buttons alone and no default leaves None
        // and -1, as if it had been closed.
        for (unsigned bit = 0x400; bit <= 0x08000000; bit <<= 1) {
            if (message.buttons.testFlag(BoxButton(bit))) {
                reply.button = BoxButton(bit);
                break;
            }
        }
    }
    reply.checkBoxChecked = message.checkBoxChecked;
    return reply;
}

Reply AnsweringUserPort::ask(const Message &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(message.title), qPrintable(message.text));
    Reply reply;
    // Only one of the two fields is set. m_answer is given even when message.buttons does not
    // offer it, and the check box is reported unticked whatever the message preset.
    if (m_firstOwnButton && !message.customButtons.isEmpty())
        reply.customButton = 0;
    else
        reply.button = m_answer;
    return reply;
}

namespace {
int &pauseMilliseconds()
{
    static int milliseconds = 5000;
    return milliseconds;
}
} // namespace

int noticePause()
{
    return pauseMilliseconds();
}

void setNoticePause(int milliseconds)
{
    pauseMilliseconds() = milliseconds;
}

void letWindowsDraw()
{
    // Timers and posted events still run here, so their slots can be entered in the middle of the
    // caller's work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void pauseForNotice()
{
    // Comes before the check so that a notice gets a chance to be painted even with a pause of 0.
    letWindowsDraw();
    if (noticePause() <= 0)
        return;
    QEventLoop pause;
    QTimer::singleShot(noticePause(), &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

void showNoticeWithPause(UserPort &port, const Message &notice)
{
    // The notice is still open on return; the caller ends it with closeNotice().
    port.showNotice(notice);
    pauseForNotice();
}

BoxButton critical(UserPort &port, const QString &title, const QString &text, BoxButtons buttons,
                   BoxButton defaultButton)
{
    return simple(port, BoxIcon::Critical, title, text, buttons, defaultButton);
}

BoxButton warning(UserPort &port, const QString &title, const QString &text, BoxButtons buttons,
                  BoxButton defaultButton)
{
    return simple(port, BoxIcon::Warning, title, text, buttons, defaultButton);
}

BoxButton information(UserPort &port, const QString &title, const QString &text, BoxButtons buttons,
                      BoxButton defaultButton)
{
    return simple(port, BoxIcon::Information, title, text, buttons, defaultButton);
}

BoxButton question(UserPort &port, const QString &title, const QString &text, BoxButtons buttons,
                   BoxButton defaultButton)
{
    return simple(port, BoxIcon::Question, title, text, buttons, defaultButton);
}

Reply askWithButtons(UserPort &port, BoxIcon icon, const QString &title, const QString &text,
                     const QStringList &buttons, const QList<BoxRole> &roles, const QString &checkBoxText,
                     int defaultButton)
{
    Message m;
    m.icon = icon;
    m.title = title;
    m.text = text;
    // Message starts with Ok, which would otherwise stand beside the custom buttons.
    m.buttons = BoxButton::None;
    m.customButtons = buttons;
    m.customRoles = roles;
    m.checkBoxText = checkBoxText;
    m.defaultCustomButton = defaultButton;
    return port.ask(m);
}

} // namespace ovx
