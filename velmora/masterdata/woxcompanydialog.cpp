/*
 * Builds the entry form for one company and keeps what the user typed for the caller to fetch. The
 * constructor wires OK to takeEntries, which copies the four fields into members and closes with
 * accept, and Cancel to discardEntries, which empties them and closes with reject. Between taking
 * the texts and accepting, a notice on personal data may appear, depending on the stored language
 * and a stored opt-out. The getters are meant for the time after the dialog has closed; until OK
 * is pressed they return empty strings.
 */
#include "woxcompanydialog.h"

#include "windowport.h"
#include "ovxlanguagecode.h"
#include "ovxwidgethelpers.h"
#include "woxkeys.h"
#include "woxtooltips.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>

namespace {
// Number of the help text in WOXTooltips; the constructor and event() have to name the same one.
constexpr int HelpText = 67;
const QString ConsentUrl = QStringLiteral("https://www.tarvelo.example/einwilligung");

// Looks a text up in the context "WOXCompanyDialogClass", while tr() in this class uses
// "WOXCompanyDialog". The callers wrap their literals in QT_TRANSLATE_NOOP because lupdate cannot
// see a text that arrives here as a variable.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXCompanyDialogClass", text);
}

// The two group boxes have separate grids, so the common minimum width of 60 lines up their edit
// columns as long as no label needs more.
QLabel *fieldLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    return label;
}

QLineEdit *fieldEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumHeight(20);
    return edit;
}

QPushButton *formButton(const QString &name, const QString &text, const QString &icon, QWidget *parent)
{
    auto *button = new QPushButton(QIcon(icon), text, parent);
    button->setObjectName(name);
    button->setFixedHeight(24);
    return button;
}
} // namespace

WOXCompanyDialog::WOXCompanyDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WOXCompanyDialogClass"));
    setWindowModality(Qt::ApplicationModal);
    resize(400, 210);
    setMinimumSize(400, 210);
    setMaximumSize(750, 300);
    setSizeGripEnabled(true);
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-create-company.png")));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    // setSpacing sets both directions, so the 12 between the rows has to come after it.
    grid->setVerticalSpacing(12);

    auto *upper = new QGroupBox(this);
    upper->setObjectName(QStringLiteral("groupBox_1"));
    upper->setMinimumHeight(70);
    auto *upperGrid = new QGridLayout(upper);
    upperGrid->setObjectName(QStringLiteral("gridLayout_3"));
    m_leCompany = fieldEdit(QStringLiteral("leCompany"), upper);
    m_leType = fieldEdit(QStringLiteral("leType"), upper);
    upperGrid->addWidget(fieldLabel(QStringLiteral("lblCompany"), formText(QT_TRANSLATE_NOOP("WOXCompanyDialogClass", "Firma:")), upper), 0, 0);
    upperGrid->addWidget(m_leCompany, 0, 1);
    upperGrid->addWidget(fieldLabel(QStringLiteral("lblType"), tr("Gewerk:"), upper), 1, 0);
    upperGrid->addWidget(m_leType, 1, 1);
    grid->addWidget(upper, 0, 0);

    auto *contact = new QGroupBox(formText(QT_TRANSLATE_NOOP("WOXCompanyDialogClass", "Ansprechpartner")), this);
    contact->setObjectName(QStringLiteral("groupBox_2"));
    auto *contactGrid = new QGridLayout(contact);
    contactGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_leFirstName = fieldEdit(QStringLiteral("leFirstName"), contact);
    m_leName = fieldEdit(QStringLiteral("leName"), contact);
    contactGrid->addWidget(fieldLabel(QStringLiteral("lblFirstName"), formText(QT_TRANSLATE_NOOP("WOXCompanyDialogClass", "Vorname:")), contact), 0, 0);
    contactGrid->addWidget(m_leFirstName, 0, 1);
    contactGrid->addWidget(fieldLabel(QStringLiteral("lblName"), formText(QT_TRANSLATE_NOOP("WOXCompanyDialogClass", "Nachname:")), contact), 1, 0);
    contactGrid->addWidget(m_leName, 1, 1);
    grid->addWidget(contact, 1, 0);

    // Made without a parent; addLayout below hands it to the grid, which then owns it.
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(6);
    auto *ok = formButton(QStringLiteral("pbOk"), formText(QT_TRANSLATE_NOOP("WOXCompanyDialogClass", "OK")),
                          QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png"), this);
    auto *cancel = formButton(QStringLiteral("pbCancel"), formText(QT_TRANSLATE_NOOP("WOXCompanyDialogClass", "Abbrechen")),
                              QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0);
    setTabOrder(ok, cancel);
    // Own slots instead of accept and reject directly, because the members must be settled before
    // the dialog closes. Esc and the title bar's close button bypass both slots and end in reject,
    // where the members are still empty.
    connect(ok, &QPushButton::clicked, this, &WOXCompanyDialog::takeEntries);
    connect(cancel, &QPushButton::clicked, this, &WOXCompanyDialog::discardEntries);

    setWindowTitle(tr("Gewerk / Baufirma anlegen"));
    setToolTip(tr("Gewerk / Baufirma anlegen"));
    resize(width(), 180);
    keepLayoutWhole(this);
    m_leCompany->setFocus(Qt::OtherFocusReason);
    setToolTip(helpToolTipsActive() ? WOXTooltips::instance()->text(HelpText) : QString());
}

// Copies first and decides afterwards, so the getters already hold the texts when accept ends the
// dialog. Nothing is trimmed.
void WOXCompanyDialog::takeEntries()
{
    m_company = m_leCompany->text();
    m_lastname = m_leName->text();
    m_firstname = m_leFirstName->text();
    m_type = m_leType->text();
    // One filled field is enough: a trade alone is accepted, and so is a single blank, since it is
    // not an empty string. With four empty texts OK acts like Cancel and the caller gets no
    // company.
    if (m_company.isEmpty() && m_lastname.isEmpty() && m_firstname.isEmpty() && m_type.isEmpty()) {
        reject();
        return;
    }
    // Before accept, so that the notice stands over the form while it is still open.
    showDataProtectionNotice();
    accept();
}

void WOXCompanyDialog::discardEntries()
{
    m_company.clear();
    m_lastname.clear();
    m_firstname.clear();
    m_type.clear();
    reject();
}

// Returns without a box unless the stored language counts as German and the user has not opted
// out; a missing opt-out key reads as false and lets the notice appear.
void WOXCompanyDialog::showDataProtectionNotice()
{
    QSettings settings;
    if (!ovx::isGerman(ovx::storedLanguageCode(settings, WoxKeys::Language)))
        return;
    if (settings.value(WoxKeys::DontShowDataProtectionMsg, false).toBool())
        return;
    // The single arg() call fills both %1 marks, so the address is the link's target as well as
    // its visible text.
    const QString link =
        QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; color:#0000ff;\">%1</span></a>")
            .arg(ConsentUrl);
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = this;
    request.title = tr("Erfassung personenbezogener Daten");
    request.richText = true;
    request.text = QStringLiteral("<p>")
                   + tr("Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) erfassen und Berichte mit diesen "
                        "Daten veröffentlichen, oder per Dropbox synchronisieren, müssen die betroffenen Personen "
                        "sich zuvor damit einverstanden erklärt haben. ")
                   + QStringLiteral("<br><br>") + tr("Muster-Einwilligungserklärung: ") + link
                   + QStringLiteral("<br><br>")
                   + tr("Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe der Daten in "
                        "generalisierter Form, z.B.: &quot;Architekt&quot;, &quot;Bauherr&quot;, oder über "
                        "Initialen, z.B. &quot;Firma Müller Mitarbeiter AB&quot;. ")
                   + QStringLiteral("<br></p>");
    request.buttons = ovx::BoxButton::Ok;
    request.defaultButton = ovx::BoxButton::Ok;
    request.checkBoxText = tr("Diese Meldung nicht mehr anzeigen");
    // The key is written only when the box was ticked; otherwise nothing is stored and the notice
    // returns with the next accepted entry.
    if (ovx::WindowPort(this).ask(request).checkBoxChecked)
        settings.setValue(WoxKeys::DontShowDataProtectionMsg, true);
}

// A true result from the help tip ends the handling, and QDialog does not see that event; the
// others take their usual way.
bool WOXCompanyDialog::event(QEvent *event)
{
    return showHelpToolTipOnce(event, HelpText, m_helpToolTipShown) || QDialog::event(event);
}
