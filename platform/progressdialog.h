#pragma once
// The progress box of long work. It never covers a question or an error: while a modal window
// opened after it (a message box, a file dialog, a question of the work) is open, the progress
// box steps aside, and it comes back, with its value and its Cancel state, once that window is
// closed. A progress box that would have shown in the meantime (its minimum duration passed)
// shows then.
#include <QList>
#include <QPointer>
#include <QProgressDialog>

#include <functional>

namespace ovx {

// Lets the windows draw and, while the box is on screen and modal, its own buttons answer (its
// Cancel): the box refuses the user's clicks and keys for every other window, as a modal box
// does for the windows it covers. While the box is not on screen (before its minimum duration,
// aside for a question, or none at all) the user's input waits for the end of the work, as with
// letWindowsDraw() (userport.h).
void letBoxAnswer(const QWidget *box);
// Runs the step (such as a value set on a shown modal QProgressDialog, which runs every pending
// event) while the user's input for any window but the box is refused.
void withOnlyBoxInput(const QWidget *box, const std::function<void()> &step);

class ProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ProgressDialog(const QString &labelText, const QString &cancelButtonText, int minimum, int maximum,
                   QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ProgressDialog() override;

    void setVisible(bool visible) override;
    // True while another modal window is open and this box stands aside for it.
    bool isAside() const { return m_aside; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchModalWindows();
    // Forgets the modal windows that have closed; true while one is still open.
    bool coveringWindowOpen();
    void stepAside();
    void comeBack();

    QList<QPointer<QWidget>> m_covering;

    bool m_aside = false;
    // Shown, or due to show, when the modal window closes.
    bool m_wanted = false;
};

} // namespace ovx
