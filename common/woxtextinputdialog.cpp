/*
 * Renames the dialog and its buttons and swaps the icons, after the base constructor has set up
 * ui.
 */
#include "woxtextinputdialog.h"

#include "ui_kavtextinputdialog.h"

WOXTextInputDialog::WOXTextInputDialog(QWidget *parent)
    : KAVTextInputDialog(parent)
{
    // Style sheet selectors and findChild go by object names, so these must match their users.
    setObjectName(QStringLiteral("WOXTextInputDialogClass"));
    ui->pushButtonOK->setObjectName(QStringLiteral("pbOK"));
    ui->pushButtonCancel->setObjectName(QStringLiteral("pbCancel"));
    ui->pushButtonOK->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")));
    ui->pushButtonCancel->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")));
}
