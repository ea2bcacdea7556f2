#include "kaventryselectorwidget.h"

#include "ui_kaventryselectorwidget.h"

#include <QRadioButton>

KAVEntrySelectorWidget::KAVEntrySelectorWidget(int purpose, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ui(new Ui::KAVEntrySelectorWidgetClass)
{
    m_ui->setupUi(this);
    const bool printing = purpose == 0;
    if (purpose == 0)
        setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/02-drucken-baubericht.ico")));
    else if (purpose == 1)
        setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/7 Ansicht/05-ansicht-fotoalbum.ico")));
    m_ui->pushButtonPDF->setVisible(printing);
    m_ui->pushButtonPrint->setVisible(printing);
    m_ui->pushButtonOk->setVisible(!printing);
    connect(m_ui->lineEditEntry5From, &QLineEdit::textEdited, this, &KAVEntrySelectorWidget::slot_entryNumberEdited);
    connect(m_ui->lineEditEntry5To, &QLineEdit::textEdited, this, &KAVEntrySelectorWidget::slot_entryNumberEdited);
}

KAVEntrySelectorWidget::~KAVEntrySelectorWidget() = default;

void KAVEntrySelectorWidget::setInfoText(const QString &text)
{
    m_ui->label->setText(text);
}

void KAVEntrySelectorWidget::setSelectionMode(int mode)
{
    const QList<QRadioButton *> buttons{m_ui->radioButtonEntry1, m_ui->radioButtonEntry2, m_ui->radioButtonEntry3,
                                        m_ui->radioButtonEntry4, m_ui->radioButtonEntry5};
    // Exclusive buttons cannot all be unchecked while they are exclusive.
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(false);
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setChecked(i + 1 == mode);
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(true);
}

int KAVEntrySelectorWidget::selectionMode() const
{
    const QList<QRadioButton *> buttons{m_ui->radioButtonEntry1, m_ui->radioButtonEntry2, m_ui->radioButtonEntry3,
                                        m_ui->radioButtonEntry4, m_ui->radioButtonEntry5};
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return i + 1;
    return 0;
}

void KAVEntrySelectorWidget::setFromNumberText(const QString &text)
{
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

void KAVEntrySelectorWidget::on_pushButtonOk_clicked()
{
    accept();
}

void KAVEntrySelectorWidget::on_pushButtonCancel_clicked()
{
    reject();
}

void KAVEntrySelectorWidget::on_pushButtonPrint_clicked()
{
    pdfRequested = false;
    accept();
}

void KAVEntrySelectorWidget::on_pushButtonPDF_clicked()
{
    pdfRequested = true;
    accept();
}

void KAVEntrySelectorWidget::slot_entryNumberEdited()
{
    setSelectionMode(5);
}
