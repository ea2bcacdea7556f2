#pragma once
// The desktop's user port: messages and questions through the asker (message boxes, or the
// test's answers) over a window, progress in a progress dialog over it.
#include "userport.h"

#include <QPointer>

class QWidget;

namespace ovx {

class AskerUserPort : public UserPort
{
public:
    // The window the boxes belong to; null for none. It may go away before the port.
    explicit AskerUserPort(QWidget *window = nullptr);
    void setWindow(QWidget *window);
    QWidget *window() const;

    Reply ask(const Message &message) override;
    void showNotice(const Message &message) override;
    void closeNotice() override;
    std::unique_ptr<Progress> startProgress(const ProgressRequest &request) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace ovx
