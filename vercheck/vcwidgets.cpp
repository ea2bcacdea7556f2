/*
 * Shows a check's outcome in one of three modal Qt dialogs and hands back the number the result
 * object returns for the way it was closed. The presenter picks the widget by the result's id; the
 * base class converts dialog units to pixels and builds the controls, and the subclasses supply
 * texts and positions. Buttons and the close box both ask the shared result object for a code and
 * pass it to done(), which ends exec(). The widgets hold that object by reference, so it must
 * outlive them.
 */
#include "vcwidgets.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace vercheck {

namespace {
QString display_text(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

ResultDialogWidget::ResultDialogWidget(ResultDialog &dialog, int width, int height)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_dialog(dialog)
{
    setWindowTitle(ResultDialog::title());
    // Dialog units from the font's average character width and height.
    const QFontMetrics fm(font());
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it: 338 pixels give 13, then 14 / 2 = 7. The minimum of 1 keeps sizes from collapsing
    // to zero.
    m_baseX = qMax(1, (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2);
    m_baseY = qMax(1, fm.height());
    setFixedSize(width * m_baseX / 4, height * m_baseY / 8);
}

void ResultDialogWidget::place(QWidget *widget, const QRect &units)
{
    // Multiplying before dividing keeps the fraction until the end: with a base width of 6, x = 7
    // gives 42 / 4 = 10, while 7 / 4 * 6 would give 6.
    widget->setGeometry(units.x() * m_baseX / 4, units.y() * m_baseY / 8, units.width() * m_baseX / 4,
                        units.height() * m_baseY / 8);
}

QPushButton *ResultDialogWidget::addButton(const QString &text, const QString &name, ResultDialog::Button button,
                                           bool isDefault, const QRect &units)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setDefault(isDefault);
    // Push buttons in a dialog are auto-default unless told otherwise, so without this Cancel
    // would take over Enter once it had the focus.
    b->setAutoDefault(isDefault);
    place(b, units);
    connect(b, &QPushButton::clicked, this, [this, button] { press(button); });
    if (button == ResultDialog::MainButton)
        b->setFocus();
    return b;
}

QTextEdit *ResultDialogWidget::addEdit(const QString &name, const QString &text, bool border, const QRect &units)
{
    auto *edit = new QTextEdit(this);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAcceptRichText(false);
    edit->setPlainText(display_text(text));
    if (!border) {
        // Borderless read-only fields sit on the dialog's own background.
        edit->setFrameShape(QFrame::NoFrame);
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Window));
        // palette() returned a copy, so the changed colour takes effect only when set back.
        edit->setPalette(pal);
    }
    place(edit, units);
    return edit;
}

void ResultDialogWidget::addCheckBox(const QRect &units)
{
    m_checkBox = new QCheckBox(m_dialog.checkBoxText(), this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setVisible(m_dialog.checkBoxVisible());
    place(m_checkBox, units);
}

void ResultDialogWidget::keyPressEvent(QKeyEvent *event)
{
    // Plain Esc stops here, because QDialog would answer it with reject() and so treat it as the
    // close box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        escapePressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ResultDialogWidget::press(ResultDialog::Button button)
{
    // Without a check box the result object is told false.
    done(m_dialog.press(button, m_checkBox && m_checkBox->isChecked()));
}

void ResultDialogWidget::reject()
{
    // QDialog's close event ends up here; done() replaces the base version so that exec() returns
    // the result object's code, not Rejected.
    done(m_dialog.closeBox());
}

UpdateDialog::UpdateDialog(ResultDialog &dialog) : ResultDialogWidget(dialog, 273, 170)
{
    addCheckBox(QRect(7, 125, 260, 16));
    auto *label = new QLabel(QStringLiteral("Updates:"), this);
    place(label, QRect(7, 7, 259, 16));
    QTextEdit *list = addEdit(QStringLiteral("updateList"), dialog.listText(), true, QRect(7, 29, 259, 90));
    // Long entries stay on one line and scroll sideways.
    list->setLineWrapMode(QTextEdit::NoWrap);
    addButton(QStringLiteral("&Update..."), QStringLiteral("updateButton"), ResultDialog::MainButton, true,
              QRect(7, 149, 225, 14));
    addButton(QStringLiteral("&Cancel"), QStringLiteral("cancelButton"), ResultDialog::CancelButton, false,
              QRect(235, 149, 30, 14));
}

void UpdateDialog::escapePressed()
{
    press(ResultDialog::CancelButton);
}

ErrorDialog::ErrorDialog(ResultDialog &dialog) : ResultDialogWidget(dialog, 285, 126)
{
    addEdit(QStringLiteral("errorLines"), dialog.listText(), false, QRect(7, 20, 271, 47));
    addEdit(QStringLiteral("heading"), dialog.headingText(), false, QRect(7, 7, 271, 12));
    addCheckBox(QRect(24, 73, 254, 16));
    addButton(QStringLiteral("OK"), QStringLiteral("okButton"), ResultDialog::MainButton, true, QRect(115, 98, 50, 14));
}

UpToDateDialog::UpToDateDialog(ResultDialog &dialog) : ResultDialogWidget(dialog, 268, 90)
{
    QTextEdit *message = addEdit(QStringLiteral("message"), dialog.headingText(), false, QRect(7, 24, 254, 12));
    QTextOption centred = message->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    // The option was read as a copy, so centring needs it written back to the document.
    message->document()->setDefaultTextOption(centred);
    addCheckBox(QRect(7, 46, 254, 16));
    addButton(QStringLiteral("OK"), QStringLiteral("okButton"), ResultDialog::MainButton, true, QRect(107, 69, 50, 14));
}

std::unique_ptr<ResultDialogWidget> create_dialog_widget(ResultDialog &dialog)
{
    switch (dialog.id()) {
    case ResultDialog::Updates:
        return std::make_unique<UpdateDialog>(dialog);
    case ResultDialog::Errors:
        return std::make_unique<ErrorDialog>(dialog);
    case ResultDialog::UpToDate:
        // Leaves the switch for the final return, so an id outside the three cases also gets a
        // widget and the result is never null.
        break;
    }
    return std::make_unique<UpToDateDialog>(dialog);
}

int WidgetPresenter::present(ResultDialog &dialog)
{
    // In front of the program that started the check, which may have come up meanwhile.
    std::unique_ptr<ResultDialogWidget> widget = create_dialog_widget(dialog);
    widget->show();
    widget->raise();
    widget->activateWindow();
    // Blocks until done() is called; the widget is destroyed on return, the result object stays
    // with the caller.
    return widget->exec();
}

} // namespace vercheck
