#include "kavtextinputdialog.h"

#include "ui_kavtextinputdialog.h"

#include <QRegExpValidator>

KAVTextInputDialog::KAVTextInputDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::KAVTextInputDialogClass)
{
    ui->setupUi(this);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &KAVTextInputDialog::acceptValidText);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &KAVTextInputDialog::reject);
    connect(ui->leText, &QLineEdit::textChanged, this, &KAVTextInputDialog::updateOkButton);
}

KAVTextInputDialog::~KAVTextInputDialog()
{
    delete m_validator;
    delete ui;
}

void KAVTextInputDialog::setup(const QString &title, const QIcon &icon, const QString &header,
                               const QString &label, const QString &text, int minimumWidth,
                               int minimumHeight, const QRegExp &pattern)
{
    setWindowTitle(title);
    setWindowIcon(icon);
    ui->lblHeader->setText(header);
    ui->lblText->setText(label);
    ui->leText->setText(text);
    setMinimumSize(minimumWidth, minimumHeight);
    if (!pattern.isEmpty()) {
        delete m_validator;
        m_validator = new QRegExpValidator(pattern, ui->leText);
        ui->leText->setValidator(m_validator);
    }
    updateOkButton();
    // As high as the wrapped header needs at the dialog's width: the minimum size hint alone
    // counts the header as one line and cuts its last lines.
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    resize(least.width(), qMax(least.height(), ui->gridLayout->minimumHeightForWidth(least.width())));
}

QString KAVTextInputDialog::text() const
{
    return ui->leText->text();
}

void KAVTextInputDialog::acceptValidText()
{
    // The validator only blocks what can never match; a partial text is not an answer.
    if (ui->leText->hasAcceptableInput())
        accept();
}

void KAVTextInputDialog::updateOkButton()
{
    ui->pushButtonOK->setEnabled(ui->leText->hasAcceptableInput());
}
