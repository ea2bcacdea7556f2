/*
 * Runs the replace-or-keep question on a designer form; both buttons note the "for all" box before
 * they close the dialog.
 */
#include "kavfileexistsdialog.h"

#include "ui_kavfileexistsdialog.h"

KAVFileExistsDialog::KAVFileExistsDialog(QWidget *parent, const QString &title, const QString &message)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(new Ui::KAVFileExistsDialogClass)
{
    ui->setupUi(this);
    connect(ui->pushButtonReplaceFile, &QPushButton::clicked, this, &KAVFileExistsDialog::replaceFile);
    connect(ui->pushButtonKeepFile, &QPushButton::clicked, this, &KAVFileExistsDialog::keepFile);
    if (!title.isEmpty())
        setWindowTitle(title);
    if (!message.isEmpty())
        ui->labelMessage->setText(message);
    // Comes after the texts are set, so that the size fits a replaced message.
    adjustSize();
}

KAVFileExistsDialog::~KAVFileExistsDialog()
{
    delete ui;
}

void KAVFileExistsDialog::replaceFile()
{
    m_applyToAll = ui->checkBoxForAll->isChecked();
    accept();
}

void KAVFileExistsDialog::keepFile()
{
    // Escape does not pass here, so applyToAll() then stays false even with the box ticked.
    m_applyToAll = ui->checkBoxForAll->isChecked();
    reject();
}
