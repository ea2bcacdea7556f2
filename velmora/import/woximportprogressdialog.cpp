/*
 * Adds a cancel button to the progress dialog and turns button and Escape into a flag. Nothing is
 * stopped here: cancel() only sets m_cancelled, and the running import has to poll it.
 */
#include "woximportprogressdialog.h"

#include <QBoxLayout>
#include <QPushButton>

WOXImportProgressDialog::WOXImportProgressDialog(QWidget *parent, const QString &description,
                                                 const QString &stepText, int minimum, int maximum, int value)
    : WOXProgressDialog(parent, description, stepText, minimum, maximum, value)
{
    setObjectName(QStringLiteral("WOXImportProgressDialog"));
    setWindowModality(Qt::ApplicationModal);
    m_cancel = new QPushButton(tr("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("pbCancelImport"));
    m_cancel->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")));
    // Keeps Enter from cancelling a running import.
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &WOXImportProgressDialog::cancel);
    // The row can only be appended if the base class uses a box layout.
    if (auto *box = qobject_cast<QBoxLayout *>(layout())) {
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(m_cancel);
        box->addLayout(row);
    }
    adjustSize();
}

// Escape cancels like the button; the window stays until the import closes it.
void WOXImportProgressDialog::reject()
{
    cancel();
}

void WOXImportProgressDialog::cancel()
{
    m_cancelled = true;
    // One request is enough, and the grey button shows that it was taken.
    m_cancel->setEnabled(false);
}
