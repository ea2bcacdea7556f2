#pragma once
// A user port over a window: what it is asked goes to the process-wide port
// (UserPort::instance()) with the window filled in, so that a box comes up over it. The
// shorthands below do the same for widget code that asks once.
#include "userport.h"

#include <QPointer>
#include <QWidget>

namespace ovx {

class WindowPort : public UserPort
{
public:
    // The window the boxes belong to; null for none. It may go away before the port.
    explicit WindowPort(QWidget *window = nullptr);
    void setWindow(QWidget *window);
    QWidget *window() const;

    Reply ask(const Message &message) override;
    void showNotice(const Message &message) override;
    void closeNotice() override;
    std::unique_ptr<Progress> startProgress(const ProgressRequest &request) override;

private:
    QPointer<QWidget> m_window;
};

// The shorthands of userport.h over a window (null: on their own).
BoxButton critical(QWidget *window, const QString &title, const QString &text, BoxButtons buttons = BoxButton::Ok,
                   BoxButton defaultButton = BoxButton::None);
BoxButton warning(QWidget *window, const QString &title, const QString &text, BoxButtons buttons = BoxButton::Ok,
                  BoxButton defaultButton = BoxButton::None);
BoxButton information(QWidget *window, const QString &title, const QString &text,
                      BoxButtons buttons = BoxButton::Ok, BoxButton defaultButton = BoxButton::None);
BoxButton question(QWidget *window, const QString &title, const QString &text,
                   BoxButtons buttons = BoxButtons(BoxButton::Yes) | BoxButton::No,
                   BoxButton defaultButton = BoxButton::None);
Reply askWithButtons(BoxIcon icon, QWidget *window, const QString &title, const QString &text,
                     const QStringList &buttons, const QList<BoxRole> &roles,
                     const QString &checkBoxText = QString(), int defaultButton = -1);

} // namespace ovx
