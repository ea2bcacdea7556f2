/*
 * Builds a small modal choice between printing and saving as PDF and hands the answer back through
 * outputChoice. The constructor lays out the buttons in one of two forms, with the page-break
 * check box or with a cancel button. Both output slots end in choose(), which records the answer
 * before it accepts the dialog, so a caller reads the results only after an accepted run.
 */
#include "kavoutputselectdialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
const QString StateKey = QStringLiteral("OutputSelectDialog/checkboxState");
}

KAVOutputSelectDialog::KAVOutputSelectDialog(const QIcon &windowIcon, bool showCheckBox, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Ausgabe wählen"));
    setWindowIcon(windowIcon);
    setMinimumWidth(160);
    // Owned by the dialog also when the layout leaves one of them out.
    cancelButton = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("&Abbrechen"), this);
    printButton = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-datei-drucken-firmenliste.png")),
                                  tr("&Drucken"), this);
    pdfButton = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-datei-pdf.png")),
                                tr("&PDF speichern"), this);
    checkBox = new QCheckBox(tr("&Listen mit Seitenumbruch trennen"), this);
    // Push buttons in a QDialog are auto-default, so Enter would press one of them; with both
    // flags off an output is chosen only on purpose.
    for (QPushButton *button : {cancelButton, printButton, pdfButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pdfButton);
    layout->addWidget(printButton);
    if (showCheckBox) {
        checkBox->setChecked(QSettings().value(StateKey, false).toBool());
        layout->addSpacing(10);
        layout->addWidget(checkBox);
        layout->addSpacing(10);
        // The button is a child of the dialog but in no layout here, so it would show at the top
        // left corner if not hidden. Escape and the window's close button still reject.
        cancelButton->hide();
    } else {
        layout->addWidget(cancelButton);
        checkBox->hide();
    }
    connect(printButton, &QPushButton::clicked, this, &KAVOutputSelectDialog::btnPrint_clicked);
    connect(pdfButton, &QPushButton::clicked, this, &KAVOutputSelectDialog::btnPdfOutput_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool KAVOutputSelectDialog::separateLists() const
{
    // Without the check box shown this is false, since the hidden box is never checked by the
    // constructor.
    return checkBox->isChecked();
}

void KAVOutputSelectDialog::btnPrint_clicked()
{
    choose(0);
}

void KAVOutputSelectDialog::btnPdfOutput_clicked()
{
    choose(1);
}

void KAVOutputSelectDialog::choose(int choice)
{
    outputChoice = choice;
    QSettings().setValue(StateKey, checkBox->isChecked());
    accept();
}
