#pragma once
// The language codes kept under the language setting of both programs (and read by the update
// checker): Qt's language number where one language fits, numbers of our own for American
// English and the user-made translations. Header-only, so that the update checker needs no more
// of common/.
#include <QList>
#include <QLocale>
#include <QSettings>
#include <QString>

namespace ovx {
namespace LanguageCode {
enum : int {
    BritishEnglish = QLocale::English, // 31
    German = QLocale::German,          // 42
    AmericanEnglish = 51,
    AmericanEnglishUser = 52,
    GermanUser = 53,
    SpanishUser = 54,
    BritishEnglishUser = 55,
    Spanish = QLocale::Spanish, // 111
};
} // namespace LanguageCode

// The codes the programs run in, in the order of their numbers.
inline const QList<int> &programLanguages()
{
    static const QList<int> codes{LanguageCode::BritishEnglish, LanguageCode::German,
                                  LanguageCode::AmericanEnglish, LanguageCode::GermanUser,
                                  LanguageCode::SpanishUser,    LanguageCode::BritishEnglishUser,
                                  LanguageCode::Spanish};
    return codes;
}

inline bool isProgramLanguage(int code)
{
    return programLanguages().contains(code);
}

// German and the user-made German translation: what either program shows German users only
// (the personal-data notice) asks this.
constexpr bool isGerman(int code)
{
    return code == LanguageCode::German || code == LanguageCode::GermanUser;
}

constexpr bool isSpanish(int code)
{
    return code == LanguageCode::Spanish || code == LanguageCode::SpanishUser;
}

// British and American English and the user-made British translation.
constexpr bool isEnglish(int code)
{
    return code == LanguageCode::BritishEnglish || code == LanguageCode::AmericanEnglish ||
           code == LanguageCode::BritishEnglishUser;
}

// The code stored under the key, the given one where none is stored (by default the system's
// language); unlike ovxReadLanguageSetting it neither checks nor writes the value.
inline int storedLanguageCode(const QSettings &settings, const QString &key,
                              int fallback = int(QLocale::system().language()))
{
    return settings.value(key, fallback).toInt();
}
} // namespace ovx
