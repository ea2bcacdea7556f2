/*
 * Builds three buttons, two of which run a print preview and then close the dialog as accepted,
 * while the third rejects it. Both print slots go through preview(), which hands the chosen layout
 * to a filter dialog that lives only for that call. The two layout buttons can be used only if a
 * defect host is present, which is checked once, at construction.
 */
#include "woxprintmodeselectdialog.h"

#include "woxdefecthost.h"
#include "woxfilterdialog.h"
#include "woxtooltips.h"

#include <QPushButton>
#include <QVBoxLayout>

WOXPrintModeSelectDialog::WOXPrintModeSelectDialog(WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
{
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("&Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("pbCancel"));
    m_short = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-liste-drucken.ico")),
                              tr("Mängelliste &kompakt"), this);
    m_short->setObjectName(QStringLiteral("pbPrintModeShort"));
    m_long = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-liste drucken lang.ico")),
                             tr("Mängelliste &detailliert"), this);
    m_long->setObjectName(QStringLiteral("pbPrintModeLong"));
    // A push button inside a QDialog is an auto-default button unless told otherwise, so without
    // this Enter could start a preview or cancel.
    for (QPushButton *button : {m_cancel, m_short, m_long}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_short->setStyleSheet(QStringLiteral("QPushButton {text-align: left;}"));
    m_long->setStyleSheet(QStringLiteral("QPushButton {text-align: left;}"));
    setMinimumWidth(180);
    setWindowTitle(tr("Druckformat wählen"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-druckvorschau.ico")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_short);
    layout->addWidget(m_long);
    layout->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_short, &QPushButton::clicked, this, &WOXPrintModeSelectDialog::pbPrintModeShort_clicked);
    connect(m_long, &QPushButton::clicked, this, &WOXPrintModeSelectDialog::pbPrintModeLong_clicked);
    // The preview needs the printout, a part of its own.
    const bool printout = woxDefectHost() != nullptr;
    m_short->setEnabled(printout);
    m_long->setEnabled(printout);
    updateHelpTooltips();
}

// An empty text removes a tooltip, so a repeated call after the help setting has changed both adds
// and clears them. Both layout buttons must exist by then.
void WOXPrintModeSelectDialog::updateHelpTooltips()
{
    const bool on = helpToolTipsActive();
    m_short->setToolTip(on ? WOXTooltips::instance()->text(242) : QString());
    m_long->setToolTip(on ? WOXTooltips::instance()->text(243) : QString());
}

void WOXPrintModeSelectDialog::preview(WOXDefectListLayout layout)
{
    {
        // The stored states have to be loaded before the records are filtered. The block ends the
        // filter dialog's life before accept() closes the dialog that is its parent.
        WOXFilterDialog filter(m_project, layout, this);
        filter.loadFilterStates();
        filter.filterDefectRecords(ovx::PrintOutput::Preview);
    }
    accept();
}

void WOXPrintModeSelectDialog::pbPrintModeShort_clicked()
{
    preview(WOXDefectListLayout::Compact);
}

void WOXPrintModeSelectDialog::pbPrintModeLong_clicked()
{
    preview(WOXDefectListLayout::Detailed);
}
