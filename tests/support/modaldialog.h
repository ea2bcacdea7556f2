#pragma once
// Drives a dialog of our own that the program runs with exec() (not a message box: RealBoxes
// answers those): each time a modal dialog of type D comes up, the step runs on it, as a user
// acts on it. Kept while the object lives.
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace ovxtest {

template <typename D> class ModalDialog
{
public:
    explicit ModalDialog(std::function<void(D *)> step)
        : m_step(std::move(step))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            ++m_count;
            m_step(dialog);
        });
        m_timer.start(10);
    }
    ModalDialog(const ModalDialog &) = delete;
    ModalDialog &operator=(const ModalDialog &) = delete;

    // How often such a dialog came up (and the step ran on it).
    int count() const { return m_count; }

private:
    std::function<void(D *)> m_step;
    QTimer m_timer;
    QPointer<D> m_last;
    int m_count = 0;
};

} // namespace ovxtest
