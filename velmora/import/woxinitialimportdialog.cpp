/*
 * Shows a modifiable choice of automatic import under a given text and turns the two check boxes
 * into one WOXAutomaticImport value. The constructor builds the layout, fits the window to the
 * screen and connects the signals. The second box depends on the first: the state slot shows,
 * hides and clears it, and chosenImport() relies on that. Nothing is stored here, so the caller
 * reads the choice from the dialog.
 */
#include "woxinitialimportdialog.h"

#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

WOXInitialImportDialog::WOXInitialImportDialog(const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WOXInitialImportDialog"));
    setWindowTitle(tr("Datenimport aus Ostrand"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-datenimport-initial-import.ico")));
    setStyleSheet(QStringLiteral("background-color:white"));

    // The text names the chosen diary: shown as text.
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(text);
    m_automatic = new QCheckBox(tr("Automatischer Import neuer Mängel und Firmen beim Öffnen des Projekts"), this);
    m_automatic->setObjectName(QStringLiteral("cbAutomaticImport"));
    m_updates = new QCheckBox(tr("Zusätzlich auch bereits importierte Daten aktualisieren"), this);
    m_updates->setObjectName(QStringLiteral("cbUpdateImport"));
    // Hidden explicitly, so showing the dialog does not reveal it; only ticking the first box
    // does.
    m_updates->hide();
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("Abbrechen"), this);
    m_ok = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    m_ok->setDefault(true);

    auto *content = new QVBoxLayout;
    content->addWidget(m_label);
    content->addStretch();
    content->addWidget(m_automatic);
    content->addWidget(m_updates);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    outer->addLayout(content);
    outer->addSpacing(10);
    outer->addLayout(buttons);

    // The text's own lines where they fit the screen; a long diary name wraps at its width.
    const QSize natural = sizeHint();
    // Wrapping goes on only after sizeHint() was taken, because a wrapping label would no longer
    // report the full width of its lines.
    m_label->setWordWrap(true);
    const int width = qMin(natural.width(), availableScreenSize().width());
    // A natural width of 1500 on a 1280 wide screen gives 1280, and the height grows if the
    // wrapped text needs more.
    resizeWithinScreen(this, width, qMax(natural.height(), heightForWidth(width)));

    connect(m_automatic, &QCheckBox::stateChanged, this, &WOXInitialImportDialog::slotAutomaticImportStateChanged);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void WOXInitialImportDialog::slotAutomaticImportStateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    m_updates->setVisible(state == Qt::Checked);
    // Cleared on both changes, so a hidden box is never left ticked.
    m_updates->setCheckState(Qt::Unchecked);
}

WOXAutomaticImport WOXInitialImportDialog::chosenImport() const
{
    // Tested first because both boxes are ticked in this case; the first box alone gives
    // NewRecords.
    if (m_updates->isChecked())
        return WOXAutomaticImport::Updates;
    if (m_automatic->isChecked())
        return WOXAutomaticImport::NewRecords;
    return WOXAutomaticImport::Off;
}
