/*
 * Ties each program language code to its locale, translation names and dictionary files, and
 * applies the choice to the running program. A caller reads the code with ovxReadLanguageSetting,
 * fetches its row with ovxLanguage, and passes that row on to build the translator list and to
 * ovxApplyLanguage. ovxTextInEveryLanguage walks the same table but loads catalogues of its own,
 * so the language in use is not disturbed.
 */
#include "ovxlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {
const QList<OvxLanguage> &languageTable()
{
    // British English must stay the first row, because ovxLanguage falls back to it. The codes
    // here must match ovx::programLanguages, which ovxIsLanguageCode asks: a code accepted there
    // without a row here would silently get the British row. The row order also decides the order
    // of the texts in ovxTextInEveryLanguage.
    static const QList<OvxLanguage> table = {
        {ovx::LanguageCode::BritishEnglish, QLocale::English, QLocale::UnitedKingdom, QStringLiteral("en"), QString(),
         QStringLiteral("../Dictionaries/kav_EN"), QStringLiteral("kav_userDict_EN.txt")},
        {ovx::LanguageCode::German, QLocale::German, QLocale::Germany, QStringLiteral("de"), QString(),
         QStringLiteral("../Dictionaries/kav_DE"), QStringLiteral("kav_userDict_DE.txt")},
        {ovx::LanguageCode::AmericanEnglish, QLocale::English, QLocale::UnitedStates, QStringLiteral("usa"), QString(),
         QStringLiteral("../Dictionaries/kav_USA"), QStringLiteral("kav_userDict_USA.txt")},
        {ovx::LanguageCode::GermanUser, QLocale::German, QLocale::Germany, QStringLiteral("de"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_DE"), QStringLiteral("kav_userDict_DE.txt")},
        {ovx::LanguageCode::SpanishUser, QLocale::Spanish, QLocale::Spain, QStringLiteral("es"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_ES"), QStringLiteral("kav_userDict_ES.txt")},
        {ovx::LanguageCode::BritishEnglishUser, QLocale::English, QLocale::UnitedKingdom, QStringLiteral("en"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_EN"), QStringLiteral("kav_userDict_EN.txt")},
        {ovx::LanguageCode::Spanish, QLocale::Spanish, QLocale::Spain, QStringLiteral("es"), QString(),
         QStringLiteral("../Dictionaries/kav_ES"), QStringLiteral("kav_userDict_ES.txt")},
    };
    return table;
}
} // namespace

bool ovxIsLanguageCode(int code)
{
    return ovx::isProgramLanguage(code);
}

OvxLanguage ovxLanguage(int code)
{
    for (const OvxLanguage &row : languageTable())
        if (row.code == code)
            return row;
    return languageTable().first();
}

int ovxReadLanguageSetting(const QString &key)
{
    QSettings settings;
    // With nothing stored, the system's language decides: a German system gives 42, which is
    // returned without being written. A French system gives a code outside the list, so 31 is
    // stored and returned.
    const int code = ovx::storedLanguageCode(settings, key);
    if (ovxIsLanguageCode(code))
        return code;
    settings.setValue(key, int(ovx::LanguageCode::BritishEnglish));
    return ovx::LanguageCode::BritishEnglish;
}

QString ovxTranslationsFolder(const QString &programDir)
{
    // cleanPath resolves the ".." in the text alone: "/opt/app/bin" gives "/opt/app/Translations".
    return QDir::cleanPath(programDir + QStringLiteral("/../Translations"));
}

QList<OvxTranslatorFile> ovxQtTranslatorFiles(const OvxLanguage &language, const QString &programDir)
{
    const QString folder = ovxTranslationsFolder(programDir);
    // The name holds language and country, such as "de_DE", which makes the file names "qt_de_DE"
    // and "qtBase_de_DE".
    const QString locale = language.locale().name();
    return {{QStringLiteral("qt_") + locale, folder, false}, {QStringLiteral("qtBase_") + locale, folder, false}};
}

void ovxApplyLanguage(const OvxLanguage &language, const QList<OvxTranslatorFile> &translators)
{
    // Reaches QLocale objects default-constructed from here on; those made earlier keep the locale
    // they had.
    QLocale::setDefault(language.locale());
    ovxInstallTranslators(translators);
}

QStringList ovxTextInEveryLanguage(const QString &catalogue, const char *context, const char *source,
                                   const QString &programDir)
{
    // Each catalogue is read once, and only for this; the installed translators stay as they are.
    static QHash<QString, std::shared_ptr<QTranslator>> catalogues;
    QStringList texts{QString::fromUtf8(source), QCoreApplication::translate(context, source)};
    const QString folder = ovxTranslationsFolder(programDir);
    for (const OvxLanguage &row : languageTable()) {
        const QString name = catalogue + QLatin1Char('_') + row.translation + row.suffix;
        // The folder is part of the key, so equal catalogue names under different program folders
        // stay apart.
        const QString key = folder + QLatin1Char('/') + name;
        auto found = catalogues.find(key);
        if (found == catalogues.end()) {
            auto translator = std::make_shared<QTranslator>();
            // QTranslator::load also tries shorter names cut at "_", so a missing "x_de_user" can
            // end up loading "x_de"; the repeated text is dropped at the end. When nothing loads,
            // a null pointer is cached, so the disk is not searched again on later calls.
            if (!translator->load(name, folder))
                translator.reset();
            found = catalogues.insert(key, translator);
        }
        if (found.value()) {
            const QString text = found.value()->translate(context, source);
            // A catalogue without this source text gives an empty string, which must not enter the
            // list as a translation.
            if (!text.isEmpty())
                texts << text;
        }
    }
    // Keeps the first of equal texts, so the source and the current translation stay in front.
    texts.removeDuplicates();
    return texts;
}
