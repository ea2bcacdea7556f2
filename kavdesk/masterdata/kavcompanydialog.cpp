/*
 * Builds the small entry form in one of three shapes picked by the constructor's argument and
 * collects what was typed. The radio buttons steer only m_kind and the type label, while the texts
 * reach the members when OK is pressed, so the caller reads them after the dialog has run. A
 * rejected run leaves the texts empty.
 */
#include "kavcompanydialog.h"

#include "windowport.h"
#include "kavdocument.h"
#include "ui_kavcompanydialog.h"

namespace {
constexpr int CompactHeight = 125;
}

KAVCompanyDialog::KAVCompanyDialog(Choice choice, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::KAVCompanyDialogClass>())
{
    ui->setupUi(this);
    connect(ui->pBt_ok, &QPushButton::clicked, this, &KAVCompanyDialog::takeTexts);
    connect(ui->pBt_cancel, &QPushButton::clicked, this, &KAVCompanyDialog::cancel);
    connect(ui->rdBt_addPerson, &QRadioButton::toggled, this, &KAVCompanyDialog::choosePerson);
    connect(ui->rdBt_addCompany, &QRadioButton::toggled, this, &KAVCompanyDialog::chooseCompany);
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowContextHelpButtonHint);

    QString title;
    switch (choice) {
    case Choice::Person:
        m_kind = PersonKind;
        title = tr("Am Bau beteiligte Person anlegen");
        ui->lbl_type->setText(tr("Typ:"));
        break;
    case Choice::PersonOrCompany:
        title = tr("Am Bau beteiligte Person / Baufirma anlegen");
        // The slots are already connected, so toggling these buttons runs choosePerson and
        // chooseCompany. Were the company button already set in the form, no signal would come and
        // m_kind would keep its default, CompanyKind.
        ui->rdBt_addPerson->setChecked(false);
        ui->rdBt_addCompany->setChecked(true);
        break;
    case Choice::Company:
        title = tr("Gewerk / Baufirma anlegen");
        break;
    }
    setWindowTitle(title);
    setToolTip(title);
    if (choice != Choice::PersonOrCompany) {
        ui->gBx_changeType->hide();
        resize(width(), CompactHeight);
    }
    ui->le_company->setFocus(Qt::OtherFocusReason);
}

KAVCompanyDialog::~KAVCompanyDialog() = default;

void KAVCompanyDialog::takeTexts()
{
    m_companyText = ui->le_company->text();
    m_nameText = ui->le_name->text();
    m_typeText = ui->le_type->text();
    // The texts are tested untrimmed, so a single blank counts as an entry. With nothing typed, OK
    // ends like Cancel and no notice appears.
    if (m_companyText.isEmpty() && m_nameText.isEmpty() && m_typeText.isEmpty()) {
        reject();
        return;
    }
    ovx::WindowPort port(this);
    KAVDocument::showDataProtectionNotice(port);
    accept();
}

void KAVCompanyDialog::cancel()
{
    m_companyText.clear();
    m_nameText.clear();
    m_typeText.clear();
    reject();
}

void KAVCompanyDialog::choosePerson(bool checked)
{
    // A switch between the buttons signals both of them; the one going off is ignored, so the
    // order of the signals does not matter.
    if (!checked)
        return;
    ui->lbl_type->setText(tr("Typ:"));
    m_kind = PersonKind;
}

void KAVCompanyDialog::chooseCompany(bool checked)
{
    if (!checked)
        return;
    ui->lbl_type->setText(tr("Gewerk:"));
    m_kind = CompanyKind;
}
