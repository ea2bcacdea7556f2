/*
 * Keeps the word lists in QSettings, under one group per language, then table, then column, with
 * the words as an array. The read and write functions work inside a group the caller has opened,
 * while the functions that create default lists open their own. Default texts are translated at
 * the moment they are written, so both group names and words follow the interface language. A
 * process-wide flag records that stored texts have changed, and the report tab titles are held
 * here for labels.
 */
#include "completerstore.h"
#include "ovxstorednumber.h"

#include "ovxlanguagecode.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

namespace {

// Writers of lists set this to true; it stays set until setCompleterTextsChanged(false) is called.
bool g_textsChanged = false;

// A local static is built on first use, so the order in which other static objects start up does
// not matter.
QStringList &tabTitles()
{
    static QStringList titles;
    return titles;
}

// Holds untranslated source texts; initDefaultCompleterLists translates them when it writes the
// list. The pointers refer to string literals and need no freeing.
struct FactoryList {
    int regIdx;
    const char *table;
    // Null for a list that belongs to the table as a whole; it is then stored under the "simple"
    // group.
    const char *column;
    QVector<const char *> words;
};

// Stored words and names are those of the user-interface language (context CompleterEditor).
const QVector<FactoryList> &factoryLists()
{
    // QT_TRANSLATE_NOOP merely marks a text for translation and yields it unchanged, so this
    // table, built once, stays independent of the language. Rows with the same table name become
    // column groups of one table group.
    static const QVector<FactoryList> lists = {
        {0, QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Bewölkung"), nullptr,
         {QT_TRANSLATE_NOOP("CompleterEditor", "wolkenlos"), QT_TRANSLATE_NOOP("CompleterEditor", "heiter"),
          QT_TRANSLATE_NOOP("CompleterEditor", "wolkig"), QT_TRANSLATE_NOOP("CompleterEditor", "stark bewölkt"),
          QT_TRANSLATE_NOOP("CompleterEditor", "bedeckt")}},
        {0, QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Niederschlag"), nullptr,
         {QT_TRANSLATE_NOOP("CompleterEditor", "trocken"), QT_TRANSLATE_NOOP("CompleterEditor", "Niesel"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Regen"), QT_TRANSLATE_NOOP("CompleterEditor", "Schauer"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Hagel"), QT_TRANSLATE_NOOP("CompleterEditor", "Schnee"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Gewitter"), QT_TRANSLATE_NOOP("CompleterEditor", "Nebel")}},
        {0, QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Wind"), nullptr,
         {QT_TRANSLATE_NOOP("CompleterEditor", "windstill"), QT_TRANSLATE_NOOP("CompleterEditor", "windig"),
          QT_TRANSLATE_NOOP("CompleterEditor", "böig"), QT_TRANSLATE_NOOP("CompleterEditor", "stürmisch")}},
        {5, QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"), QT_TRANSLATE_NOOP("CompleterEditor", "Baustoff"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Beispiel \"Beton\":"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Zement, Zuschläge, Zusatzmittel, Zusatzstoffe"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Betonfertigteile..., Bauteil..., Bauabschnitt..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Betonstahl..., Sorte...")}},
        {5, QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"), QT_TRANSLATE_NOOP("CompleterEditor", "Vorgang"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "geliefert"), QT_TRANSLATE_NOOP("CompleterEditor", "gelagert"),
          QT_TRANSLATE_NOOP("CompleterEditor", "eingebaut")}},
        {5, QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"), QT_TRANSLATE_NOOP("CompleterEditor", "Memo"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Lieferschein-Nr.:"), QT_TRANSLATE_NOOP("CompleterEditor", "Chargen-Nr.:"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Lagerplatz:"), QT_TRANSLATE_NOOP("CompleterEditor", "Einbauort:")}},
        {5, QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"), QT_TRANSLATE_NOOP("CompleterEditor", "Einheit"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "m"), QT_TRANSLATE_NOOP("CompleterEditor", "m²"),
          QT_TRANSLATE_NOOP("CompleterEditor", "m³"), QT_TRANSLATE_NOOP("CompleterEditor", "kg"),
          QT_TRANSLATE_NOOP("CompleterEditor", "t")}},
        {3, QT_TRANSLATE_NOOP("CompleterEditor", "Baumaßnahmen"), QT_TRANSLATE_NOOP("CompleterEditor", "Beschreibung"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Beispiel \"Beton\":"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Beton einbringen, Betontemp., LuftTemp., Witterung..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Ausschal-Arbeiten..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Nachbehandlung, Methode, Dauer..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Frischbetonuntersuchung..., "),
          QT_TRANSLATE_NOOP("CompleterEditor", "Tragwerk-Eingriffe")}},
        {1, QT_TRANSLATE_NOOP("CompleterEditor", "Zeiterfassung"), QT_TRANSLATE_NOOP("CompleterEditor", "Personen"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Personen"), QT_TRANSLATE_NOOP("CompleterEditor", "Bauleiter"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Polier/e"), QT_TRANSLATE_NOOP("CompleterEditor", "Vorarbeiter"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Facharbeiter"), QT_TRANSLATE_NOOP("CompleterEditor", "Helfer")}},
        {2, QT_TRANSLATE_NOOP("CompleterEditor", "Mängel"), QT_TRANSLATE_NOOP("CompleterEditor", "Raumname"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Büro"), QT_TRANSLATE_NOOP("CompleterEditor", "Küche"),
          QT_TRANSLATE_NOOP("CompleterEditor", "WC"), QT_TRANSLATE_NOOP("CompleterEditor", "Flur"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Treppenhaus"), QT_TRANSLATE_NOOP("CompleterEditor", "Zimmer")}},
        {2, QT_TRANSLATE_NOOP("CompleterEditor", "Mängel"), QT_TRANSLATE_NOOP("CompleterEditor", "Raumbuch-Nr."),
         {QT_TRANSLATE_NOOP("CompleterEditor", "UG-001"), QT_TRANSLATE_NOOP("CompleterEditor", "EG-001"),
          QT_TRANSLATE_NOOP("CompleterEditor", "OG-001"), QT_TRANSLATE_NOOP("CompleterEditor", "DG-001")}},
    };
    return lists;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks of the factory lists, or the
// lookup finds no translation and returns the source text.
QString trEditor(const char *text)
{
    return QCoreApplication::translate("CompleterEditor", text);
}

QString trMain(const char *text)
{
    return QCoreApplication::translate("Main", text);
}

} // namespace

const CompleterKeys &CompleterKeys::kavdesk()
{
    static const CompleterKeys keys = [] {
        CompleterKeys p;
        p.languageKey = QStringLiteral("language");
        p.groupPattern = QStringLiteral("completer_%1");
        p.enabledKey = QStringLiteral("enabled");
        p.valuesKey = QStringLiteral("values");
        p.entryKey = QStringLiteral("centry");
        p.tableIdKey = QStringLiteral("tableID");
        p.columnIdKey = QStringLiteral("columnID");
        // writeDefaultCompleterList spells this name out as a literal, so the two must stay equal
        // for the editor to recognise a simple list.
        p.simpleGroup = QStringLiteral("simple");
        p.hintOffKey = QStringLiteral("Messages/dontShowCompleterMsg");
        p.buttonIcon = QStringLiteral(":/KAVMainWindow/Resources/icon-completerbutton.png");
        p.registrationIndex = true;
        p.stampUpdateTime = true;
        p.editorGeometryGroup = QStringLiteral("Geometries/CompleterEditor");
        // Raising this makes the editor ignore a layout stored under another version.
        p.editorGeometryVersion = 3;
        return p;
    }();
    return keys;
}

CompleterProfile::~CompleterProfile() = default;

// Reads the settings on every call, so a newly stored language takes effect with the next group
// name built.
int completerLanguage(const CompleterKeys &keys)
{
    return ovx::storedLanguageCode(QSettings(), keys.languageKey);
}

// Puts the language number into the pattern: code 1 with "completer_%1" gives "completer_1".
QString completerLanguageGroup(const CompleterKeys &keys)
{
    return keys.groupPattern.arg(completerLanguage(keys));
}

bool completerTextsChanged()
{
    return g_textsChanged;
}

void setCompleterTextsChanged(bool changed)
{
    g_textsChanged = changed;
}

// Makes a one-line form for display; the result cannot be turned back into the entry, so it must
// not be stored in its place.
QString completerDisplayText(const QString &entry)
{
    QString text = entry;
    // Done before simplified(), which would turn line breaks into plain spaces: "Zement\nKies"
    // becomes "Zement | Kies".
    text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    text = text.simplified();
    // Cuts without an ellipsis: 75 characters become the first 60, and exactly 60 stay as they
    // are.
    if (text.size() >= 60)
        text.truncate(60);
    return text;
}

// Expects the list's group to be open and leaves it open. A missing array gives an empty result
// when its size is read as 0.
QStringList readCompleterValues(QSettings &settings, const CompleterKeys &keys)
{
    QStringList values;
    const int size = ovx::beginReadStoredArray(settings, keys.valuesKey);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const QString text = settings.value(keys.entryKey).toString();
        // Tests a simplified copy but keeps the text as stored, so inner line breaks and spaces
        // survive. Of "a", " " and "b", two values remain.
        if (!text.simplified().isEmpty())
            values << text;
    }
    settings.endArray();
    return values;
}

// Replaces the whole array in the group the caller has opened. Blank entries are written as given
// and drop out at the next read.
void writeCompleterValues(QSettings &settings, const QStringList &values, const CompleterKeys &keys)
{
    // Without this, shortening a list from 8 words to 5 would leave the entries 6 to 8 in the
    // settings.
    settings.remove(keys.valuesKey);
    settings.beginWriteArray(keys.valuesKey, values.size());
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(keys.entryKey, values.at(i));
    }
    settings.endArray();
}

// Writes no enabled key, so a new list counts as switched on when the editor loads it. The groups
// are not closed, because the settings object ends with the function.
void writeDefaultCompleterList(int regIdx, const QString &tableGroup, const QString &columnGroup,
                               const QStringList &values)
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup());
    settings.beginGroup(tableGroup);
    settings.beginGroup(columnGroup.isEmpty() ? QStringLiteral("simple") : columnGroup);
    settings.setValue(QStringLiteral("regIdx"), regIdx);
    writeCompleterValues(settings, values);
    setCompleterTextsChanged(true);
}

// Without onlyIfMissing, the whole group of the current language is removed first, including words
// the user entered. With it, an existing group, however incomplete, stops the function.
void initDefaultCompleterLists(bool onlyIfMissing)
{
    const QString group = completerLanguageGroup();
    {
        QSettings settings;
        if (onlyIfMissing && settings.childGroups().contains(group, Qt::CaseSensitive))
            return;
        settings.remove(group);
        settings.setValue(QStringLiteral("init"), 1);
    }
    for (const FactoryList &list : factoryLists()) {
        QStringList words;
        for (const char *w : list.words)
            words << trEditor(w);
        // A null column becomes an empty name, which the callee stores as "simple".
        writeDefaultCompleterList(list.regIdx, trEditor(list.table),
                                  list.column ? trEditor(list.column) : QString(), words);
    }
}

// Makes sure the persons list exists under its new table name: it moves the words from the old
// table if there are any, or else writes six default words. Once the new list has words, further
// calls change nothing.
void ensureTimeRecordingPersonsList()
{
    const QString language = completerLanguageGroup();
    // Built from translated names, so the path depends on the interface language; the slashes make
    // nested groups.
    const QString newGroup = language + QLatin1Char('/') + trMain(QT_TRANSLATE_NOOP("Main", "Zeiterfassung")) + QLatin1Char('/') + trMain(QT_TRANSLATE_NOOP("Main", "Personen"));
    const QString oldTable = language + QLatin1Char('/') + trMain(QT_TRANSLATE_NOOP("Main", "Bau-Besetzung"));
    const QString oldGroup = oldTable + QLatin1Char('/') + trMain(QT_TRANSLATE_NOOP("Main", "Personen"));
    QSettings settings;
    settings.beginGroup(newGroup);
    // Opened just for its size. An array of size 0 counts as absent, so the list is filled again.
    const int present = ovx::beginReadStoredArray(settings, QStringLiteral("values"));
    settings.endArray();
    settings.endGroup();
    if (present > 0)
        return;

    settings.beginGroup(oldGroup);
    const QStringList oldWords = readCompleterValues(settings);
    const bool enabled = settings.value(QStringLiteral("enabled"), true).toBool();
    // -1 marks a missing index; below, it is then not written to the new group.
    const int regIdx = settings.value(QStringLiteral("regIdx"), -1).toInt();
    settings.endGroup();

    settings.beginGroup(newGroup);
    // Tests the words that were read, so an old list of blank entries also leads to the defaults,
    // and its group is then not removed.
    if (oldWords.isEmpty()) {
        settings.setValue(QStringLiteral("enabled"), 1);
        settings.setValue(QStringLiteral("regIdx"), 1);
        writeCompleterValues(settings, {trMain(QT_TRANSLATE_NOOP("Main", "Personen")), trMain(QT_TRANSLATE_NOOP("Main", "Bauleiter")), trMain(QT_TRANSLATE_NOOP("Main", "Polier/e")),
                                        trMain(QT_TRANSLATE_NOOP("Main", "Vorarbeiter")), trMain(QT_TRANSLATE_NOOP("Main", "Facharbeiter")), trMain(QT_TRANSLATE_NOOP("Main", "Helfer"))});
    } else {
        settings.setValue(QStringLiteral("enabled"), enabled ? 1 : 0);
        if (regIdx >= 0)
            settings.setValue(QStringLiteral("regIdx"), regIdx);
        writeCompleterValues(settings, oldWords);
    }
    settings.endGroup();
    // Comes after the copy is written and after endGroup, since remove() takes its path relative
    // to the open group.
    if (!oldWords.isEmpty())
        settings.remove(oldGroup);
    setCompleterTextsChanged(true);
}

// Replaces all titles at once; a title's position in the list is the registration index it stands
// for in the editor's labels.
void setReportTabTitles(const QStringList &titles)
{
    tabTitles() = titles;
}

QString reportTabTitle(int index)
{
    // value() returns an empty string for an index outside the list, so titles that are not set
    // yet do no harm.
    return tabTitles().value(index);
}
