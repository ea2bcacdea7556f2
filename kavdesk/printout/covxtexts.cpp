/*
 * Holds the German source wording of the numbered printout texts and serves them by number. The
 * constructor translates the whole table once into m_defaults and hands that list to the
 * KAVPrintTextModel, and text() then asks only the model. A number is nothing but a position in
 * the table, so an entry inserted or removed in the middle would shift every later caption.
 * Markers such as %1 or ${page.cur} are not filled in here: the default wording of text 8 comes
 * back as "%1 Personen". Translators must be installed before the first call of instance(), since
 * the defaults are not translated again later.
 */
#include "covxtexts.h"

#include "kavprinttextmodel.h"

#include <QCoreApplication>

namespace {
// The German source texts by caption number; an index never changes its meaning.
const char *const DefaultTexts[COvxTexts::TextCount] = {
    QT_TRANSLATE_NOOP("QObject", "Wetter:"),
    QT_TRANSLATE_NOOP("QObject", "Temperatur: %1°C"),
    QT_TRANSLATE_NOOP("QObject", "Luftfeuchtigkeit: %1%"),
    QT_TRANSLATE_NOOP("QObject", " um %1 Uhr"),
    QT_TRANSLATE_NOOP("QObject", "Uhr"),
    QT_TRANSLATE_NOOP("QObject", "Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr"),
    QT_TRANSLATE_NOOP("QObject", "Anwesende:"),
    QT_TRANSLATE_NOOP("QObject", "Bau-Besetzung:"),
    QT_TRANSLATE_NOOP("QObject", "%1 Personen"),
    QT_TRANSLATE_NOOP("QObject", "Leistungsstand:"),
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),
    QT_TRANSLATE_NOOP("QObject", "Verzüge:"),
    QT_TRANSLATE_NOOP("QObject", "Behinderungen:"),
    QT_TRANSLATE_NOOP("QObject", "Abnahmen:"),
    QT_TRANSLATE_NOOP("QObject", "Mängelliste"),
    QT_TRANSLATE_NOOP("QObject", "Mängel:"),
    QT_TRANSLATE_NOOP("QObject", "Mängel ohne Firmenzuordnung:"),
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),
    QT_TRANSLATE_NOOP("QObject", "Weisungen:"),
    QT_TRANSLATE_NOOP("QObject", "Zusatzleistungen:"),
    QT_TRANSLATE_NOOP("QObject", "Zusatzleistungen:"),
    QT_TRANSLATE_NOOP("QObject", "Wichtige Baumaßnahmen:"),
    QT_TRANSLATE_NOOP("QObject", "Prüfungen / Messungen:"),
    QT_TRANSLATE_NOOP("QObject", "Eingriffe in Tragwerke:"),
    QT_TRANSLATE_NOOP("QObject", "Besondere Vorkommnisse:"),
    QT_TRANSLATE_NOOP("QObject", "Baustoffe:"),
    QT_TRANSLATE_NOOP("QObject", "von Firma: %1"),
    QT_TRANSLATE_NOOP("QObject", "Baustofftemperatur: %1°C"),
    QT_TRANSLATE_NOOP("QObject", "Verarbeitungsbedingungen: %1"),
    QT_TRANSLATE_NOOP("QObject", "Arbeitsabläufe: %1"),
    QT_TRANSLATE_NOOP("QObject", "Probekörper:"),
    QT_TRANSLATE_NOOP("QObject", "Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll."),
    QT_TRANSLATE_NOOP("QObject", "Pläne und Dokumente:"),
    QT_TRANSLATE_NOOP("QObject", "Übergeben an: %1"),
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Leistungsstand"),
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Mängel"),
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Behinderungen"),
    QT_TRANSLATE_NOOP("QObject", "Datum: %1"),
    QT_TRANSLATE_NOOP("QObject", "Erstellt mit Ostrand - Bautagebuch"),
    QT_TRANSLATE_NOOP("QObject", "Baubericht-Nr.: %1 %2"),
    QT_TRANSLATE_NOOP("QObject", "Seite ${page.cur}/${page.count}"),
    QT_TRANSLATE_NOOP("QObject", "Seite ${page.cur}/${page.count} "),
    QT_TRANSLATE_NOOP("QObject", "Baubericht-Nr.:"),
    QT_TRANSLATE_NOOP("QObject", "Baubegehung vom %1"),
    QT_TRANSLATE_NOOP("QObject", "Baubegehung vom:"),
    QT_TRANSLATE_NOOP("QObject", "Ort        Datum        Unterschrift Bauleitung"),
    QT_TRANSLATE_NOOP("QObject", "Dokument: %1"),
    QT_TRANSLATE_NOOP("QObject", "Sonstige Notizen:"),
    QT_TRANSLATE_NOOP("QObject", "Telefonnotizen:"),
    QT_TRANSLATE_NOOP("QObject", "Bedenkenanmeldungen:"),
    QT_TRANSLATE_NOOP("QObject", "%1 Mannstunden"),
    QT_TRANSLATE_NOOP("QObject", "Baubesetzung und Stundenlisten:"),
    QT_TRANSLATE_NOOP("QObject", "Baustellenbesetzung am %1:"),
    QT_TRANSLATE_NOOP("QObject", "Gesamtstunden nach Firmen:"),
    QT_TRANSLATE_NOOP("QObject", "am %2"),
    QT_TRANSLATE_NOOP("QObject", "vom %2 bis %3"),
    QT_TRANSLATE_NOOP("QObject", "%1 Mannstunden"),
    QT_TRANSLATE_NOOP("QObject", "- ohne Firmenzuordnung -"),
    QT_TRANSLATE_NOOP("QObject", "keine Stunden erfasst"),
    QT_TRANSLATE_NOOP("QObject", "Geräte und Maschinen:"),
    QT_TRANSLATE_NOOP("QObject", "Zugang: %1 Uhr"),
    QT_TRANSLATE_NOOP("QObject", "Abgang: %1 Uhr"),
    QT_TRANSLATE_NOOP("QObject", "Stillstand: "),
    QT_TRANSLATE_NOOP("QObject", "Einsatzzeit: "),
    QT_TRANSLATE_NOOP("QObject", "Stillstandsgründe: %1"),
    QT_TRANSLATE_NOOP("QObject", "Einsatzzeiten:\n"),
    QT_TRANSLATE_NOOP("QObject", "Stillstandszeiten:\n"),
    QT_TRANSLATE_NOOP("QObject", "Leistungszeit: "),
    QT_TRANSLATE_NOOP("QObject", "Notiz: "),
    QT_TRANSLATE_NOOP("QObject", "Summen:"),
    QT_TRANSLATE_NOOP("QObject", "Geräteeinsatz Zusammenfassung"),
    QT_TRANSLATE_NOOP("QObject", "Geräteeinsatz nach Firmen"),
    "",
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Wichtige Baumaßnahmen"),
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Baustoffe"),
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),
    QT_TRANSLATE_NOOP("QObject", "Bilder zum Leistungsstand"),
    QT_TRANSLATE_NOOP("QObject", "Bilder zur Mängelerfassung"),
    QT_TRANSLATE_NOOP("QObject", "Bilder zu Behinderungen"),
    QT_TRANSLATE_NOOP("QObject", "Bilder zu Wichtige Baumaßnahmen"),
    QT_TRANSLATE_NOOP("QObject", "Bilder zu Baustoffen"),
    QT_TRANSLATE_NOOP("QObject", "1 Bild im Anhang"),
    QT_TRANSLATE_NOOP("QObject", "%1 Bilder im Anhang"),
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 zu Mangel:"),
    QT_TRANSLATE_NOOP("QObject", "Bilder mit Mangelzuordnung"),
    QT_TRANSLATE_NOOP("QObject", "Bilder ohne Mangelzuordnung"),
    QT_TRANSLATE_NOOP("QObject", "(siehe Foto)"),
    QT_TRANSLATE_NOOP("QObject", "(siehe %1 Fotos)"),
    QT_TRANSLATE_NOOP("QObject", "Firma: "),
    QT_TRANSLATE_NOOP("QObject", "Fototitel: "),
};
} // namespace

// The first caller fixes the language of the defaults, because the constructor runs inside this
// call.
COvxTexts *COvxTexts::instance()
{
    // A local static is initialised once, even when several threads arrive together. As only the
    // pointer is static, no destructor runs at program exit, when the application object may
    // already be gone.
    static COvxTexts *texts = new COvxTexts;
    return texts;
}

COvxTexts::COvxTexts(QObject *parent)
    : QObject(parent)
{
    // The context "QObject" has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup
    // misses and the German source comes back. An empty source skips the translator but is still
    // appended, so the numbers after it stay in step with the table. Each slot needs a string: a
    // table shorter than TextCount would compile, but its last slots would be null pointers and
    // *text would read through them.
    for (const char *text : DefaultTexts)
        m_defaults.append(*text ? QCoreApplication::translate("QObject", text) : QString());
    // Has to follow the loop, because the model is given the list as it stands at this point.
    m_model = new KAVPrintTextModel(m_defaults, this);
}

QString COvxTexts::text(int index) const
{
    // The number goes to the model unchecked, so the handling of numbers outside the table lies
    // there.
    return m_model->printText(index);
}

void COvxTexts::reset_to_defaults()
{
    // m_defaults is filled only in the constructor, so this brings back the wording of the
    // language that was active then, not of one chosen later.
    m_model->setDefaults(m_defaults);
}
