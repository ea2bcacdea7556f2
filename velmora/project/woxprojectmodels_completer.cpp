// The factory word lists of the text completion, written into the settings the first time a
// project's models are made in a language.
#include "woxprojectmodels.h"

#include "woxproject.h"

#include "ovxlanguagecode.h"
#include "woxkeys.h"

#include <QLocale>
#include <QSettings>

namespace {
// The tables hold untranslated source words; QT_TRANSLATE_NOOP only marks them for extraction
// under the context WOXProject, and translated() looks them up on each call, so the result follows
// the translator installed at that time. Each field in m_completerFields names its table by a
// number, and initDefaultCompleterLists() writes that table's words under the field's key, so the
// fields must be filled before it runs.
const char *const Rooms[] = {QT_TRANSLATE_NOOP("WOXProject", "Büro"), QT_TRANSLATE_NOOP("WOXProject", "Küche"),
                             QT_TRANSLATE_NOOP("WOXProject", "WC"), QT_TRANSLATE_NOOP("WOXProject", "Flur"),
                             QT_TRANSLATE_NOOP("WOXProject", "Treppenhaus"),
                             QT_TRANSLATE_NOOP("WOXProject", "Zimmer")};
const char *const RoomBookNumbers[] = {QT_TRANSLATE_NOOP("WOXProject", "UG-001"),
                                       QT_TRANSLATE_NOOP("WOXProject", "EG-001"),
                                       QT_TRANSLATE_NOOP("WOXProject", "OG-001"),
                                       QT_TRANSLATE_NOOP("WOXProject", "DG-001")};
const char *const DefectTypes[] = {QT_TRANSLATE_NOOP("WOXProject", "Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)"),
                                   QT_TRANSLATE_NOOP("WOXProject", "Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)"),
                                   QT_TRANSLATE_NOOP("WOXProject", "Mangelfolgeschaden"),
                                   QT_TRANSLATE_NOOP("WOXProject", "Mangel im Bestand")};
const char *const Priorities[] = {QT_TRANSLATE_NOOP("WOXProject", "Hoch"), QT_TRANSLATE_NOOP("WOXProject", "Normal"),
                                  QT_TRANSLATE_NOOP("WOXProject", "Niedrig")};

// N is deduced from the array, so a table can change its length without a count to keep. The
// context of tr() must match the one in the marks.
template <size_t N> QStringList translated(const char *const (&words)[N])
{
    QStringList list;
    for (const char *word : words)
        list << WOXProject::tr(word);
    return list;
}
} // namespace

QStringList WOXProjectModels::defaultCompleterWords(int list)
{
    switch (list) {
    case 1:
        return translated(Rooms);
    case 2:
        return translated(RoomBookNumbers);
    case 3:
        return translated(DefectTypes);
    case 4:
        return translated(Priorities);
    default:
        return QStringList();
    }
}

void WOXProjectModels::initDefaultCompleterLists()
{
    // The check further down calls first(), which needs at least one field.
    if (m_completerFields.isEmpty())
        return;
    QSettings settings;
    const int language = ovx::storedLanguageCode(settings, WoxKeys::Language);
    const QString group = QStringLiteral("Completer_%1").arg(language);
    // The first field stands for the whole group: once its Enabled key exists for this language,
    // nothing is written, so lists changed since then keep their contents.
    if (settings.contains(group + QLatin1Char('/') + m_completerFields.first().second + QStringLiteral("/Enabled")))
        return;
    settings.beginGroup(group);
    for (const auto &field : qAsConst(m_completerFields)) {
        // The key has a slash in it and so opens two levels, which a single endGroup() closes
        // together.
        settings.beginGroup(field.second);
        settings.setValue(QStringLiteral("Enabled"), QStringLiteral("true"));
        const QStringList words = defaultCompleterWords(field.first);
        settings.beginWriteArray(QStringLiteral("Values"), words.size());
        for (int i = 0; i < words.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("Centry"), words.at(i));
        }
        settings.endArray();
        settings.endGroup();
    }
    settings.endGroup();
}
