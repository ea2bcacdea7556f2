/*
 * Fills the widget's window into messages and progress requests and passes them to
 * UserPort::instance(), looked up anew at each call, so a port installed later takes effect at
 * once. The shorthands build a WindowPort for a single call. A WindowPort must not itself be
 * installed with setInstance(), as its methods would then call themselves without end.
 */
#include "windowport.h"

#include <QWidget>

namespace ovx {

WindowPort::WindowPort(QWidget *window)
    : m_window(window)
{
}

void WindowPort::setWindow(QWidget *window)
{
    m_window = window;
}

QWidget *WindowPort::window() const
{
    return m_window;
}

namespace {
Message overWindow(const Message &message, QWidget *window)
{
    // withoutWindow beats any window, and a window the caller set beats the port's; so a message
    // sent through WithoutWindow over a WindowPort arrives with a null window.
    Message own = message;
    if (own.withoutWindow)
        own.window = nullptr;
    else if (!own.window)
        own.window = window;
    return own;
}
} // namespace

Reply WindowPort::ask(const Message &message)
{
    return UserPort::instance()->ask(overWindow(message, m_window));
}

void WindowPort::showNotice(const Message &message)
{
    UserPort::instance()->showNotice(overWindow(message, m_window));
}

void WindowPort::closeNotice()
{
    UserPort::instance()->closeNotice();
}

std::unique_ptr<Progress> WindowPort::startProgress(const ProgressRequest &request)
{
    ProgressRequest own = request;
    // m_window is null once the widget is destroyed, and the progress then stands on its own.
    if (!own.window)
        own.window = m_window.data();
    return UserPort::instance()->startProgress(own);
}

BoxButton critical(QWidget *window, const QString &title, const QString &text, BoxButtons buttons,
                   BoxButton defaultButton)
{
    WindowPort port(window);
    // The port argument selects the UserPort overload from userport.h, so this does not call
    // itself.
    return critical(port, title, text, buttons, defaultButton);
}

BoxButton warning(QWidget *window, const QString &title, const QString &text, BoxButtons buttons,
                  BoxButton defaultButton)
{
    WindowPort port(window);
    return warning(port, title, text, buttons, defaultButton);
}

BoxButton information(QWidget *window, const QString &title, const QString &text, BoxButtons buttons,
                      BoxButton defaultButton)
{
    WindowPort port(window);
    return information(port, title, text, buttons, defaultButton);
}

BoxButton question(QWidget *window, const QString &title, const QString &text, BoxButtons buttons,
                   BoxButton defaultButton)
{
    WindowPort port(window);
    return question(port, title, text, buttons, defaultButton);
}

Reply askWithButtons(BoxIcon icon, QWidget *window, const QString &title, const QString &text,
                     const QStringList &buttons, const QList<BoxRole> &roles, const QString &checkBoxText,
                     int defaultButton)
{
    WindowPort port(window);
    return askWithButtons(port, icon, title, text, buttons, roles, checkBoxText, defaultButton);
}

} // namespace ovx
