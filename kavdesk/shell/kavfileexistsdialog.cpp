#include "kavfileexistsdialog.h"

#include "ui_kavfileexistsdialog.h"

KAVFileExistsDialog::KAVFileExistsDialog(QWidget *parent, const QString &title, const QString &message)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(new Ui::KAVFileExistsDialogClass)
{
    ui->setupUi(this);
    if (!title.isEmpty())
        setWindowTitle(title);
    if (!message.isEmpty())
        ui->labelMessage->setText(message);
    adjustSize();
}

KAVFileExistsDialog::~KAVFileExistsDialog()
{
    delete ui;
}

void KAVFileExistsDialog::on_pushButtonReplaceFile_clicked()
{
    m_applyToAll = ui->checkBoxForAll->isChecked();
    accept();
}

void KAVFileExistsDialog::on_pushButtonKeepFile_clicked()
{
    m_applyToAll = ui->checkBoxForAll->isChecked();
    reject();
}
