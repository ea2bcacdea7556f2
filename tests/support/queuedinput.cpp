#include <glib.h>

#include "queuedinput.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <utility>

namespace ovxtest {

namespace {
int codeOf(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return int(static_cast<const QMouseEvent *>(event)->button());
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return static_cast<const QKeyEvent *>(event)->key();
    default:
        return -1;
    }
}
} // namespace

QueuedInput::QueuedInput()
{
    qApp->installEventFilter(this);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    m_glib = dispatcher->inherits("QEventDispatcherGlib");
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &QueuedInput::passBegins);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &QueuedInput::passBegins);
}

QueuedInput::~QueuedInput()
{
    qApp->removeEventFilter(this);
}

void QueuedInput::add(const Input &input)
{
    input.queue();
    m_queued << input;
}

void QueuedInput::click(QWidget *widget, QPoint at)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    const QPointF local = widget->mapTo(top, at);
    const QPointF global = widget->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        add({window, type, int(Qt::LeftButton), [window, local, global, held, type] {
                 QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                     window, local, global, held, Qt::LeftButton, type);
             }});
    }
}

void QueuedInput::key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    widget->setFocus(Qt::OtherFocusReason);
    QWindow *window = widget->window()->windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Without trying the shortcuts now: the window system's input meets them when delivered.
        add({window, type, key, [window, type, key, modifiers, text] {
                 QWindowSystemInterface::handleExtendedKeyEvent(window, type, key, modifiers, 0, 0, 0, text, false, 1,
                                                                false);
             }});
    }
}

void QueuedInput::passBegins()
{
    const QList<Input> again = std::exchange(m_takenBack, {});
    for (const Input &input : again)
        add(input);
    // The offscreen platform's dispatcher looks at its queue only after a wake-up, and a pass
    // that holds the user's input back uses that wake-up up; a window system's dispatcher sees
    // input waiting at every pass.
    if (QWindowSystemInterface::windowSystemEventsQueued() > 0)
        QAbstractEventDispatcher::instance()->wakeUp();
}

bool QueuedInput::outsideEventLoop() const
{
    // Every pass of the glib dispatcher hands events over from within g_main_context_dispatch.
    return m_glib && !m_delivering && g_main_depth() == 0;
}

void QueuedInput::deliver()
{
    m_delivering = true;
    const QList<Input> again = std::exchange(m_takenBack, {});
    for (const Input &input : again)
        add(input);
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
    m_delivering = false;
}

bool QueuedInput::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWindowType() || !event->spontaneous())
        return false;
    // The window system hands its queue over in order: what came before was delivered or
    // refused by a modal box.
    int index = 0;
    while (index < m_queued.size()
           && (m_queued.at(index).window != watched || m_queued.at(index).type != event->type()
               || m_queued.at(index).code != codeOf(event)))
        ++index;
    if (index == m_queued.size())
        return false;
    const Input input = m_queued.at(index);
    m_queued.erase(m_queued.begin(), m_queued.begin() + index + 1);
    if (outsideEventLoop()) {
        // The platform hands its queue over while a window is made: a window system would keep
        // the input until the next pass.
        m_takenBack << input;
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress)
        m_seen << QStringLiteral("click ") + m_phase;
    else if (event->type() == QEvent::KeyPress)
        m_seen << QStringLiteral("key ") + m_phase;
    return false;
}

} // namespace ovxtest
