/*
 * Shows a message with a "don't show again" box and OK and Cancel buttons. Each button's slot
 * copies its answer and the state of the box into members before it closes the dialog, and the
 * caller reads them through the getters after the run.
 */
#include "kavfilesizedialog.h"

#include "kavconfigdialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KAVFileSizeDialog::KAVFileSizeDialog(QWidget *parent, const QString &message)
    : QDialog(parent, kavSmallDialogFlags())
{
    setWindowTitle(tr("Datei-Information"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("labelMessage"));
    layout->addWidget(text);

    // The text beside the box is a label of its own, so clicking it does not tick the box.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 20, 4, 10);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBoxDontShowAgain"));
    row->addWidget(m_checkBox);
    row->addWidget(new QLabel(tr("für diese Datei nicht mehr anzeigen"), this));
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    QPushButton *ok = kavDialogButton(tr("OK"), QStringLiteral("icon-allgemein-ok.png"), QStringLiteral("pushButtonOk"), this);
    QPushButton *cancel = kavDialogButton(tr("Abbrechen"), QStringLiteral("icon-allgemein-cancel.png"),
                                          QStringLiteral("pushButtonCancel"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Both buttons go through slots of this class, since accept() and reject() alone would not
    // record the box. Escape calls reject() directly and leaves both members false, even when the
    // box is ticked.
    connect(ok, &QPushButton::clicked, this, &KAVFileSizeDialog::ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &KAVFileSizeDialog::cancel_clicked);
}

void KAVFileSizeDialog::ok_clicked()
{
    m_okClicked = true;
    m_dontShowAgain = m_checkBox->isChecked();
    accept();
}

void KAVFileSizeDialog::cancel_clicked()
{
    m_okClicked = false;
    // The box counts with Cancel too: the user can decline and still silence the notice for this
    // file.
    m_dontShowAgain = m_checkBox->isChecked();
    reject();
}
