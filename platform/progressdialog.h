#pragma once
// The progress box of long work. It never covers a question or an error: while a modal window
// opened after it (a message box, a file dialog, a question of the work) is open, the progress
// box steps aside, and it comes back, with its value and its Cancel state, once that window is
// closed. A progress box that would have shown in the meantime (its minimum duration passed)
// shows then.
#include <QList>
#include <QPointer>
#include <QProgressDialog>

namespace ovx {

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
