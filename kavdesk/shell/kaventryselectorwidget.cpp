/*
 * Puts up a choice of reports as five radio buttons plus two number fields, and closes as accepted
 * or rejected without acting on the choice. The caller sets text, mode and numbers, runs the
 * dialog and reads the same values back. The purpose given to the constructor decides which
 * buttons show: PDF and print, or OK alone. Mode and radio buttons are tied by position, so the
 * enumeration and the button list must keep the same order.
 */
#include "kaventryselectorwidget.h"

#include "ui_kaventryselectorwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

KAVEntrySelectorWidget::KAVEntrySelectorWidget(KAVReportChooserPurpose purpose, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ui(new Ui::KAVEntrySelectorWidgetClass)
{
    m_ui->setupUi(this);
    const bool printing = purpose == KAVReportChooserPurpose::Output;
    setWindowIcon(QIcon(printing ? QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/02-drucken-baubericht.ico")
                                 : QStringLiteral(":/KAVMainWindow/Resources/7 Ansicht/05-ansicht-fotoalbum.ico")));
    m_ui->pushButtonPDF->setVisible(printing);
    m_ui->pushButtonPrint->setVisible(printing);
    m_ui->pushButtonOk->setVisible(!printing);
    connect(m_ui->pushButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->pushButtonPrint, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that the flag already holds when the caller learns that the
        // dialog was accepted.
        pdfRequested = false;
        accept();
    });
    connect(m_ui->pushButtonPDF, &QPushButton::clicked, this, [this] {
        pdfRequested = true;
        accept();
    });
    // A number the user types chooses the range.
    for (QLineEdit *number : {m_ui->lineEditEntry5From, m_ui->lineEditEntry5To})
        connect(number, &QLineEdit::textEdited, this, [this] { setSelectionMode(KAVReportChoice::NumberRange); });
}

KAVEntrySelectorWidget::~KAVEntrySelectorWidget() = default;

void KAVEntrySelectorWidget::setInfoText(const QString &text)
{
    m_ui->label->setText(text);
}

// In the order of KAVReportChoice after None.
QList<QRadioButton *> KAVEntrySelectorWidget::choiceButtons() const
{
    return {m_ui->radioButtonEntry1, m_ui->radioButtonEntry2, m_ui->radioButtonEntry3, m_ui->radioButtonEntry4,
            m_ui->radioButtonEntry5};
}

void KAVEntrySelectorWidget::setSelectionMode(KAVReportChoice mode)
{
    const QList<QRadioButton *> buttons = choiceButtons();
    // Exclusive buttons cannot all be unchecked while they are exclusive.
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(false);
    // Button i stands for the enumeration value i + 1: NumberRange is 5 and checks index 4, while
    // None is 0, matches no button and leaves them all unchecked.
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setChecked(i + 1 == int(mode));
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(true);
}

KAVReportChoice KAVEntrySelectorWidget::selectionMode() const
{
    const QList<QRadioButton *> buttons = choiceButtons();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return KAVReportChoice(i + 1);
    return KAVReportChoice::None;
}

void KAVEntrySelectorWidget::setFromNumberText(const QString &text)
{
    // setText does not emit textEdited, so filling in a number from code leaves the chosen mode as
    // it is.
    m_ui->lineEditEntry5From->setText(text);
}

void KAVEntrySelectorWidget::setToNumberText(const QString &text)
{
    m_ui->lineEditEntry5To->setText(text);
}

QString KAVEntrySelectorWidget::fromNumberText() const
{
    return m_ui->lineEditEntry5From->text();
}

QString KAVEntrySelectorWidget::toNumberText() const
{
    return m_ui->lineEditEntry5To->text();
}
