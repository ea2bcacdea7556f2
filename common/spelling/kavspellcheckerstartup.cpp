/*
 * Chooses a dictionary by language, replaces the global spellChecker and records how that went.
 * setupSpellChecker does the work and returns a SpellCheckerStartup; passing that to
 * reportSpellCheckerStartup later turns its outcome into a message. The profile supplies the
 * settings keys and the language mapping. QSettings and the data location depend on the
 * application's names, so these must be set beforehand.
 */
#include "kavspellcheckerstartup.h"

#include "windowport.h"
#include "kavspellchecker.h"
#include "ovxlanguagecode.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <new>

namespace {
// The literals passed in are lookup keys, so a reworded message loses its translation until the
// catalogue follows. QT_TRANSLATE_NOOP at the callers lets the extraction tool find them.
QString trMain(const char *text)
{
    return QCoreApplication::translate("Main", text);
}
} // namespace

SpellCheckerProfile SpellCheckerProfile::kavdesk()
{
    SpellCheckerProfile p;
    p.languageKey = QStringLiteral("language");
    p.activeKey = QStringLiteral("spellCheckerActive");
    p.dialogXKey = QStringLiteral("spellCheckerDialogX");
    p.dialogYKey = QStringLiteral("spellCheckerDialogY");
    p.userWordListPrefix = QStringLiteral("kav_userDict_");
    return p;
}

SpellCheckerProfile SpellCheckerProfile::velmora()
{
    SpellCheckerProfile p;
    p.languageKey = QStringLiteral("Language");
    p.activeKey = QStringLiteral("SpellCheckerActive");
    p.dialogXKey = QStringLiteral("SpellCheckerDialogX");
    p.dialogYKey = QStringLiteral("SpellCheckerDialogY");
    p.userWordListPrefix = QStringLiteral("wox_userDict_");
    p.forVelmora = true;
    return p;
}

QString SpellCheckerProfile::dictionaryLanguage(int code) const
{
    switch (code) {
    case ovx::LanguageCode::German:
        return QStringLiteral("DE");
    case ovx::LanguageCode::Spanish:
        return QStringLiteral("ES");
    case ovx::LanguageCode::AmericanEnglish:
        return QStringLiteral("USA");
    // The three user codes depend on the program: GermanUser gives "DE" in kavdesk but "EN" in
    // Velmora.
    case ovx::LanguageCode::GermanUser:
        return forVelmora ? QStringLiteral("EN") : QStringLiteral("DE");
    case ovx::LanguageCode::SpanishUser:
        return forVelmora ? QStringLiteral("EN") : QStringLiteral("ES");
    case ovx::LanguageCode::AmericanEnglishUser:
        return forVelmora ? QStringLiteral("EN") : QStringLiteral("USA");
    default:
        return QStringLiteral("EN");
    }
}

QString SpellCheckerStartup::warningText() const
{
    switch (outcome) {
    case DicMissing:
    case AffMissing:
        return trMain(QT_TRANSLATE_NOOP("Main", "Wörterbuch-Datei %1 exisitert nicht.")).arg(missingFile);
    case AllocationFailed:
        return trMain(QT_TRANSLATE_NOOP("Main", "Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte kontaktieren "
                      "Sie den Softwarehersteller."));
    case InitFailed:
        return trMain(QT_TRANSLATE_NOOP("Main", "Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte kontaktieren "
                      "Sie den Softwarehersteller."));
    case Ready:
        break;
    }
    return QString();
}

SpellCheckerStartup setupSpellChecker(const SpellCheckerProfile &profile, const QString &programDir)
{
    SpellCheckerStartup result;
    QSettings settings;

    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.isEmpty()) {
        folder += QStringLiteral("/Dictionaries");
        // A failure here is reported at once but does not stop the start-up: the word list path is
        // still set and the outcome is unaffected.
        if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
            ovx::critical(nullptr, trMain(QT_TRANSLATE_NOOP("Main", "Fehler")),
                          trMain(QT_TRANSLATE_NOOP("Main", "Ordner %1 \nzum Speichern der Wörterbücher konnte nicht angelegt werden!"))
                              .arg(folder));
        }
    }

    const int language = ovx::storedLanguageCode(settings, profile.languageKey);
    const QString lang = profile.dictionaryLanguage(language);
    const QString dir = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    // From "/opt/app/bin" and "DE" this yields "/opt/app/Dictionaries/kav_DE". Both programs use
    // the "kav_" prefix here; only the user word lists have separate ones.
    result.dictionaryBase = QDir::cleanPath(dir + QStringLiteral("/../Dictionaries/kav_") + lang);
    if (!folder.isEmpty())
        result.userWordListPath = folder + QLatin1Char('/') + profile.userWordListPrefix + lang + QStringLiteral(".txt");

    // Pointers taken from an earlier engine dangle after this, including the one a
    // KAVSpellCheckerDialog holds, so no such dialog may be in use during a repeated set-up.
    // Clearing the variable makes the paths that create no engine end with nullptr, which
    // highlightBlock tests for.
    delete spellChecker;
    spellChecker = nullptr;
    const bool dicFound = !KAVSpellChecker::findDictionaryFile(result.dictionaryBase, QStringLiteral("DIC")).isEmpty();
    const bool affFound = !KAVSpellChecker::findDictionaryFile(result.dictionaryBase, QStringLiteral("AFF")).isEmpty();
    // When both files are missing, only the DIC file is named. The message shows the upper-case
    // extension although the search accepts either case.
    if (!dicFound) {
        result.outcome = SpellCheckerStartup::DicMissing;
        result.missingFile = result.dictionaryBase + QStringLiteral(".DIC");
    } else if (!affFound) {
        result.outcome = SpellCheckerStartup::AffMissing;
        result.missingFile = result.dictionaryBase + QStringLiteral(".AFF");
    } else {
        // The nothrow form returns null when memory runs out, which the next test needs. An engine
        // whose init fails is kept, so a non-null spellChecker alone does not mean a usable
        // dictionary.
        spellChecker = new (std::nothrow) KAVSpellChecker(result.userWordListPath);
        if (!spellChecker)
            result.outcome = SpellCheckerStartup::AllocationFailed;
        else if (!spellChecker->init(result.dictionaryBase))
            result.outcome = SpellCheckerStartup::InitFailed;
    }
    // An engine whose set-up failed stays off.
    if (spellChecker)
        spellChecker->setActive(result.outcome == SpellCheckerStartup::Ready
                                && settings.value(profile.activeKey, true).toBool());

    // Done whatever the outcome, so a dialog position saved by checkWord lasts only until the next
    // start.
    settings.setValue(profile.dialogXKey, 200);
    settings.setValue(profile.dialogYKey, 0);
    return result;
}

void reportSpellCheckerStartup(const SpellCheckerStartup &startup)
{
    // Ready gives an empty text, so the call needs no check of the outcome beforehand.
    const QString text = startup.warningText();
    if (!text.isEmpty())
        ovx::warning(nullptr, trMain(QT_TRANSLATE_NOOP("Main", "Fehler")), text, ovx::BoxButton::Ok);
}
