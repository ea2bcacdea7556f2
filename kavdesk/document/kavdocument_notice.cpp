// The personal-data notice that the project-data dialog shows to German-language users.
#include "kavdocument.h"

#include "ovxlanguagecode.h"
#include "userport.h"

#include <QLocale>
#include <QSettings>

namespace {
// Shows one information box through the user port, provided the stored language is German and the
// user has not switched the notice off. Both conditions and the user's choice live in QSettings,
// so the choice applies to the application and not to a single diary.
const QString DontShowKey = QStringLiteral("Messages/dontShowDataProtectionMsg");
const QString ConsentUrl = QStringLiteral("https://www.tarvelo.de/datenschutz/muster-einwilligungserklaerung.html");

QString noticeText()
{
    // arg() replaces both %1 marks with the same address, once as the link target and once as the
    // visible text.
    const QString link = QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; color:#0000ff;\">%1</span></a>")
                             .arg(ConsentUrl);
    return QStringLiteral("<p>")
           + QString::fromUtf8("Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) erfassen und Berichte mit diesen "
                               "Daten veröffentlichen, oder per Cloud synchronisieren, müssen die betroffenen Personen sich "
                               "zuvor damit einverstanden erklärt haben. ")
           + QStringLiteral("<br><br>") + QString::fromUtf8("Muster-Einwilligungserklärung: ") + link
           + QStringLiteral("<br><br>")
           + QString::fromUtf8("Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe der Daten in "
                               "generalisierter Form, z.B.: &quot;Architekt&quot;, &quot;Bauherr&quot;, oder über "
                               "Initialen, z.B. &quot;Firma Müller Mitarbeiter AB&quot;. ")
           + QStringLiteral("<br></p>");
}
} // namespace

void KAVDocument::showDataProtectionNotice()
{
    showDataProtectionNotice(userPort());
}

// Takes the port as a parameter, so the notice can be put through a port other than the document's
// own.
void KAVDocument::showDataProtectionNotice(ovx::UserPort &port)
{
    QSettings settings;
    if (!ovx::isGerman(ovx::storedLanguageCode(settings, QStringLiteral("language"))))
        return;
    // A key never written counts as false, so the notice appears until the user opts out.
    if (settings.value(DontShowKey, false).toBool())
        return;

    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.title = QString::fromUtf8("Erfassung personenbezogener Daten");
    request.text = noticeText();
    // The text holds HTML tags and &quot; entities, which would appear literally in a plain text
    // box.
    request.richText = true;
    request.buttons = ovx::BoxButton::Ok;
    request.checkBoxText = QString::fromUtf8("Diese Meldung nicht mehr anzeigen");
    request.checkBoxChecked = false;
    const ovx::Reply answer = port.ask(request);
    // Only a ticked box is stored; otherwise the notice comes again at the next call.
    if (answer.checkBoxChecked)
        settings.setValue(DontShowKey, true);
}
