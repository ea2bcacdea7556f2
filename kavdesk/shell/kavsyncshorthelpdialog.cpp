/*
 * Shows the text given to setText in a read-only field, with an OK button that closes the dialog
 * as accepted.
 */
#include "kavsyncshorthelpdialog.h"

#include "kavconfigdialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

KAVSyncShortHelpDialog::KAVSyncShortHelpDialog(QWidget *parent)
    : QDialog(parent, kavSmallDialogFlags())
{
    setObjectName(QStringLiteral("KAVSyncShortHelpDialog"));
    auto *layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("plainTextEdit"));
    m_text->setReadOnly(true);
    layout->addWidget(m_text);
    auto *buttons = new QHBoxLayout;
    QPushButton *ok = kavDialogButton(tr("OK"), QStringLiteral("icon-allgemein-ok.png"), QStringLiteral("pushButtonOk"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 520);
}

void KAVSyncShortHelpDialog::setText(const QString &text)
{
    // Replaces the former text. It is taken literally: markup in it appears as characters and is
    // not rendered.
    m_text->setPlainText(text);
}

QString KAVSyncShortHelpDialog::text() const
{
    // Read back from the field, not from a stored copy, so line breaks come as "\n" even if
    // setText was given "\r\n".
    return m_text->toPlainText();
}
