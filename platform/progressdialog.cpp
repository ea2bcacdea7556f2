#include "progressdialog.h"

#include "userport.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace ovx {

namespace {
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// While it lives, the user's input reaches only the box and its children. A window hands its
// input on to one of its widgets, where it is judged; a shortcut's action is no widget of the box.
class OnlyBoxInput : public QObject
{
public:
    explicit OnlyBoxInput(const QWidget *box)
        : m_box(box)
    {
        qApp->installEventFilter(this);
    }
    ~OnlyBoxInput() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isUserInput(event->type()) || watched->isWindowType())
            return false;
        const auto *widget = qobject_cast<const QWidget *>(watched);
        return !(widget && m_box && (widget == m_box || m_box->isAncestorOf(widget)));
    }

private:
    QPointer<const QWidget> m_box;
};
} // namespace

void withOnlyBoxInput(const QWidget *box, const std::function<void()> &step)
{
    const OnlyBoxInput only(box);
    step();
}

void letBoxAnswer(const QWidget *box)
{
    if (box && box->isVisible() && box->isModal())
        withOnlyBoxInput(box, [] { QCoreApplication::processEvents(); });
    else
        letWindowsDraw();
}

namespace {
// Not a window that the progress box must leave in front: any but a modal window of its own,
// other than a progress box (which steps aside in turn) and other than the box or its children.
bool coversNothing(const QWidget *window, const QWidget *progress)
{
    return !window || !window->isWindow() || window == progress || !window->isModal()
           || qobject_cast<const QProgressDialog *>(window) || progress->isAncestorOf(window);
}
} // namespace

ProgressDialog::ProgressDialog(QWidget *parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
{
    watchModalWindows();
}

ProgressDialog::ProgressDialog(const QString &labelText, const QString &cancelButtonText, int minimum, int maximum,
                               QWidget *parent, Qt::WindowFlags flags)
    : QProgressDialog(QString(), cancelButtonText, minimum, maximum, parent, flags)
{
    watchModalWindows();
    // After the label learnt to show text.
    setLabelText(labelText);
}

ProgressDialog::~ProgressDialog()
{
    qApp->removeEventFilter(this);
}

void ProgressDialog::watchModalWindows()
{
    // The label tells of names from data (a file, a plan): shown as text, never read as HTML.
    for (QLabel *label : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setTextFormat(Qt::PlainText);
    qApp->installEventFilter(this);
}

void ProgressDialog::setVisible(bool visible)
{
    if (!visible)
        m_wanted = false;
    if (visible && (m_aside || coveringWindowOpen())) {
        // Shown by its timer or its caller while a question is open: it waits for the question.
        m_aside = true;
        m_wanted = true;
        return;
    }
    QProgressDialog::setVisible(visible);
}

bool ProgressDialog::coveringWindowOpen()
{
    m_covering.erase(std::remove_if(m_covering.begin(), m_covering.end(),
                                    [](const QPointer<QWidget> &window) { return !window || !window->isVisible(); }),
                     m_covering.end());
    return !m_covering.isEmpty();
}

bool ProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        QWidget *window = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        if (!coversNothing(window, this)) {
            if (event->type() == QEvent::Show) {
                if (!m_covering.contains(window))
                    m_covering.append(window);
                stepAside();
            } else if (!coveringWindowOpen()) {
                comeBack();
            }
        }
    }
    return QProgressDialog::eventFilter(watched, event);
}

void ProgressDialog::stepAside()
{
    if (m_aside)
        return;
    m_aside = true;
    m_wanted = isVisible();
    if (m_wanted)
        QProgressDialog::setVisible(false);
}

void ProgressDialog::comeBack()
{
    if (!m_aside)
        return;
    m_aside = false;
    if (m_wanted)
        QProgressDialog::setVisible(true);
}

} // namespace ovx
