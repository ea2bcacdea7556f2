#pragma once
// The user's clicks and keys as the window system hands them over: queued for asynchronous
// delivery, so that they wait, as a user's input waits, until a pass of the event loop takes the
// user's input (the main loop, a modal box's loop, or a call that lets every pending event run);
// a pass that holds the input back leaves them queued. A posted QMouseEvent would not show this:
// posted events run in every pass, the ones that hold the input back included.
// Each click and key press that reaches its window is noted with the phase the test was in then,
// so a test sees whether the input ran in the middle of the work or after it; input that a modal
// box refuses never reaches its window and is not noted.
//
// The offscreen platform is made to behave as a window system here in two ways: every pass that
// begins while input waits looks at it (the platform's dispatcher would look only after a
// wake-up), and input handed over while a new window is made outside any pass of the event loop
// (which the platform does at once) is taken back and queued again for the next pass.
//
// Use:
//   ovxtest::QueuedInput input;
//   input.click(button);
//   input.key(table, Qt::Key_Down);
//   input.setPhase("during");
//   action->trigger();
//   input.setPhase("after");
//   input.deliver();
//   QCOMPARE(input.seen(), QStringList({"click after", "key after"}));
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <functional>

class QWidget;

namespace ovxtest {

class QueuedInput : public QObject
{
public:
    QueuedInput();
    ~QueuedInput() override;
    QueuedInput(const QueuedInput &) = delete;
    QueuedInput &operator=(const QueuedInput &) = delete;

    // A left click (press and release) at the point of the widget, its middle by default. The
    // widget's window must be shown.
    void click(QWidget *widget, QPoint at = QPoint(-1, -1));
    // A key pressed and released while the widget has the focus; the focus is given to it now.
    void key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString &text = QString());

    // The phase noted with the input that reaches its window from now on.
    void setPhase(const QString &phase) { m_phase = phase; }
    // Hands every window-system event queued until now to its window, the user's input included,
    // as the main loop does.
    void deliver();
    // "click <phase>" and "key <phase>" for each press that reached its window, in order.
    QStringList seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One event handed to the window system's queue, and how to hand it over again.
    struct Input {
        QPointer<QWindow> window;
        int type = 0;
        int code = 0;
        std::function<void()> queue;
    };
    void add(const Input &input);
    // The start of a pass of the event loop: input taken back is queued again, and the pass
    // looks at the queue while input waits in it.
    void passBegins();
    // True while input reaches its window outside every pass of the event loop.
    bool outsideEventLoop() const;

    QString m_phase = QStringLiteral("before");
    QStringList m_seen;
    QList<Input> m_queued;
    QList<Input> m_takenBack;
    bool m_delivering = false;
    bool m_glib = false;
};

} // namespace ovxtest
