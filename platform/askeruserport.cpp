/*
 * Adapts the toolkit-neutral messages of the user port to the asker and to Qt's progress dialog. A
 * Message becomes an AskRequest, goes to the asker installed at that moment, and its answer is
 * converted back into a Reply. Progress doesn't pass through the asker: startProgress hands out an
 * object that owns a dialog and forwards calls to it.
 */
#include "askeruserport.h"

#include "asker.h"

#include <QIcon>
#include "progressdialog.h"
#include <QWidget>

namespace ovx {

namespace {
// Icons, buttons and roles are converted by number, so the values in Message must equal those of
// QMessageBox: OK, for example, has to be 0x400 on both sides. A value changed on one side would
// show a different button or misread the answer.
AskRequest toRequest(const Message &m, QWidget *parent)
{
    AskRequest r;
    r.icon = QMessageBox::Icon(int(m.icon));
    // withoutWindow comes first, then the message's own window, then the port's. A window that is
    // not a QWidget gives no parent; it does not fall back to the port's.
    r.parent = m.withoutWindow ? nullptr : m.window ? qobject_cast<QWidget *>(m.window) : parent;
    r.title = m.title;
    r.text = m.text;
    r.informativeText = m.informativeText;
    r.detailedText = m.detailedText;
    r.buttons = QMessageBox::StandardButtons(int(m.buttons));
    r.defaultButton = QMessageBox::StandardButton(unsigned(m.defaultButton));
    r.escapeButton = QMessageBox::StandardButton(unsigned(m.escapeButton));
    r.customButtons = m.customButtons;
    for (BoxRole role : m.customRoles)
        r.customRoles << QMessageBox::ButtonRole(int(role));
    r.defaultCustomButton = m.defaultCustomButton;
    r.checkBoxText = m.checkBoxText;
    r.checkBoxChecked = m.checkBoxChecked;
    r.windowIcon = m.windowIcon;
    r.minimumWidth = m.minimumWidth;
    return r;
}

// Each call checks the pointer first, because the parent window may have deleted the dialog while
// the work still holds this object.
class DialogProgress : public Progress
{
public:
    DialogProgress(const ProgressRequest &request, QWidget *parent)
        : m_dialog(new ProgressDialog(request.label, request.cancelText, request.minimum, request.maximum, parent))
    {
        if (!request.title.isEmpty())
            m_dialog->setWindowTitle(request.title);
        if (!request.windowIcon.isEmpty())
            m_dialog->setWindowIcon(QIcon(request.windowIcon));
        // Changing window flags hides a visible window, so this is done before setValue, which may
        // show the dialog.
        if (!request.closeButton)
            m_dialog->setWindowFlags(m_dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint
                                     & ~Qt::WindowCloseButtonHint);
        if (request.cancelText.isEmpty())
            m_dialog->setCancelButton(nullptr);
        m_dialog->setWindowModality(request.applicationModal ? Qt::ApplicationModal : Qt::WindowModal);
        m_dialog->setMinimumDuration(request.minimumDuration);
        m_dialog->setAutoClose(request.autoClose);
        m_dialog->setAutoReset(request.autoReset);
        // Without a value the dialog would show only after the first one.
        m_dialog->setValue(request.minimum);
    }
    ~DialogProgress() override
    {
        if (m_dialog) {
            m_dialog->hide();
            delete m_dialog.data();
        }
    }
    void setRange(int minimum, int maximum) override
    {
        if (m_dialog)
            m_dialog->setRange(minimum, maximum);
    }
    void setValue(int value) override
    {
        if (m_dialog)
            m_dialog->setValue(value);
    }
    int value() const override { return m_dialog ? m_dialog->value() : 0; }
    void setLabelText(const QString &text) override
    {
        if (m_dialog)
            m_dialog->setLabelText(text);
    }
    // A dialog that is gone counts as cancelled, so work that polls this stops when its window is
    // closed and deleted.
    bool wasCanceled() const override { return !m_dialog || m_dialog->wasCanceled(); }
    void setCanceledHandler(std::function<void()> handler) override
    {
        // The dialog is also the context of the connection, so the handler is dropped with it. A
        // further call adds a handler beside the earlier ones.
        if (m_dialog)
            QObject::connect(m_dialog.data(), &QProgressDialog::canceled, m_dialog.data(), std::move(handler));
    }
    void show() override
    {
        if (m_dialog)
            m_dialog->show();
    }

private:
    // The window may delete it with itself first.
    QPointer<QProgressDialog> m_dialog;
};
} // namespace

AskerUserPort::AskerUserPort(QWidget *window)
    : m_window(window)
{
}

void AskerUserPort::setWindow(QWidget *window)
{
    // Applies to later requests; a dialog already open keeps its parent.
    m_window = window;
}

QWidget *AskerUserPort::window() const
{
    return m_window;
}

Reply AskerUserPort::ask(const Message &message)
{
    // If the window has been destroyed, m_window is null and the box opens without a parent.
    const AskAnswer answer = Asker::instance()->ask(toRequest(message, m_window));
    Reply reply;
    reply.button = BoxButton(unsigned(answer.button));
    reply.customButton = answer.customButton;
    reply.checkBoxChecked = answer.checkBoxChecked;
    return reply;
}

void AskerUserPort::showNotice(const Message &message)
{
    Asker::instance()->showNotice(toRequest(message, m_window));
}

void AskerUserPort::closeNotice()
{
    Asker::instance()->closeNotice();
}

std::unique_ptr<Progress> AskerUserPort::startProgress(const ProgressRequest &request)
{
    // The caller owns the result, and destroying it takes the dialog off the screen.
    return std::make_unique<DialogProgress>(request, request.window ? qobject_cast<QWidget *>(request.window) : m_window.data());
}

} // namespace ovx
