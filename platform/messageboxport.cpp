#include "messageboxport.h"

#include "progressdialog.h"
#include "windowtitle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ovx {

namespace {
QPointer<QMessageBox> g_notice;

// The widget a message or progress is shown over; the enums have QMessageBox's values.
QWidget *parentOf(QObject *window)
{
    return qobject_cast<QWidget *>(window);
}

QMessageBox::StandardButton standard(BoxButton button)
{
    return QMessageBox::StandardButton(unsigned(button));
}

// The message's texts in a box made without them, each shown as text unless the caller wrote
// HTML. The formats are set before the texts, so that a text from data is never read as HTML,
// not even once.
void setTexts(QMessageBox &box, const Message &m)
{
    const Qt::TextFormat format = m.richText ? Qt::RichText : Qt::PlainText;
    box.setTextFormat(format);
    box.setText(m.text);
    if (!m.informativeText.isEmpty()) {
        // Its label is made by the first text and keeps Qt's automatic format of its own.
        box.setInformativeText(QStringLiteral(" "));
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(format);
        box.setInformativeText(m.informativeText);
    }
}

class DialogProgress : public Progress
{
public:
    explicit DialogProgress(const ProgressRequest &request)
        : m_dialog(new ProgressDialog(request.label, request.cancelText, request.minimum, request.maximum,
                                      parentOf(request.window),
                                      request.toolWindow ? Qt::Tool | Qt::WindowTitleHint : Qt::WindowFlags()))
    {
        if (!request.name.isEmpty())
            m_dialog->setObjectName(request.name);
        if (!request.title.isEmpty())
            m_dialog->setWindowTitle(windowTitleText(request.title));
        if (!request.windowIcon.isEmpty())
            m_dialog->setWindowIcon(QIcon(request.windowIcon));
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
    // A value set while the box is on screen runs every pending event: only the box's own
    // input is taken then.
    void setValue(int value) override
    {
        if (m_dialog && m_dialog->isVisible())
            withOnlyBoxInput(m_dialog, [this, value] { m_dialog->setValue(value); });
        else if (m_dialog)
            m_dialog->setValue(value);
    }
    int value() const override { return m_dialog ? m_dialog->value() : 0; }
    void setLabelText(const QString &text) override
    {
        if (m_dialog)
            m_dialog->setLabelText(text);
    }
    void reset() override
    {
        if (m_dialog)
            m_dialog->reset();
    }
    bool wasCanceled() const override { return !m_dialog || m_dialog->wasCanceled(); }
    bool isVisible() const override { return m_dialog && m_dialog->isVisible(); }
    void setCanceledHandler(std::function<void()> handler) override
    {
        if (m_dialog)
            QObject::connect(m_dialog.data(), &QProgressDialog::canceled, m_dialog.data(), std::move(handler));
    }
    void show() override
    {
        if (m_dialog)
            m_dialog->show();
    }
    void letCancelThrough() override { letBoxAnswer(m_dialog); }

private:
    // The window may delete it with itself first.
    QPointer<QProgressDialog> m_dialog;
};
} // namespace

Reply MessageBoxPort::ask(const Message &m)
{
    QMessageBox box(QMessageBox::Icon(int(m.icon)), windowTitleText(m.title), QString(),
                    QMessageBox::StandardButtons(int(m.buttons)), m.withoutWindow ? nullptr : parentOf(m.window));
    setTexts(box, m);
    if (!m.detailedText.isEmpty())
        box.setDetailedText(m.detailedText);
    if (!m.windowIcon.isEmpty())
        box.setWindowIcon(QIcon(m.windowIcon));
    QList<QAbstractButton *> custom;
    for (int i = 0; i < m.customButtons.size(); ++i) {
        const QMessageBox::ButtonRole role =
            i < m.customRoles.size() ? QMessageBox::ButtonRole(int(m.customRoles.at(i))) : QMessageBox::ActionRole;
        custom << box.addButton(m.customButtons.at(i), role);
    }
    if (m.defaultButton != BoxButton::None)
        box.setDefaultButton(standard(m.defaultButton));
    else if (m.defaultCustomButton >= 0 && m.defaultCustomButton < custom.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(custom.at(m.defaultCustomButton)));
    if (m.escapeButton != BoxButton::None)
        box.setEscapeButton(standard(m.escapeButton));
    QCheckBox *check = nullptr;
    if (!m.checkBoxText.isEmpty()) {
        check = new QCheckBox(m.checkBoxText);
        check->setChecked(m.checkBoxChecked);
        box.setCheckBox(check);
    }
    if (m.minimumWidth > 0) {
        // A spacer in a new last row of the box's layout.
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
            grid->addItem(new QSpacerItem(m.minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                          grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();

    Reply reply;
    QAbstractButton *clicked = box.clickedButton();
    const int index = custom.indexOf(clicked);
    if (index >= 0)
        reply.customButton = index;
    else if (clicked)
        reply.button = BoxButton(unsigned(box.standardButton(clicked)));
    else
        reply.button = m.escapeButton;
    reply.checkBoxChecked = check && check->isChecked();
    return reply;
}

void MessageBoxPort::showNotice(const Message &m)
{
    closeNotice();
    g_notice = new QMessageBox(QMessageBox::Icon(int(m.icon)), windowTitleText(m.title), QString(), QMessageBox::NoButton,
                               m.withoutWindow ? nullptr : parentOf(m.window));
    setTexts(*g_notice, m);
    // Explicitly, so that the box adds no OK button of its own.
    g_notice->setStandardButtons(QMessageBox::NoButton);
    g_notice->setAttribute(Qt::WA_DeleteOnClose);
    g_notice->setModal(false);
    g_notice->show();
    // Drawn now; the user's clicks and keys wait until the work the notice is about is done.
    letWindowsDraw();
}

void MessageBoxPort::closeNotice()
{
    // close() would be refused: a box without an escape button ignores every close event.
    if (g_notice) {
        g_notice->hide();
        g_notice->deleteLater();
    }
    g_notice = nullptr;
}

std::unique_ptr<Progress> MessageBoxPort::startProgress(const ProgressRequest &request)
{
    return std::make_unique<DialogProgress>(request);
}

} // namespace ovx
