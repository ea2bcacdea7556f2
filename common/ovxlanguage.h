#pragma once
// The program language of both Qt programs: the language codes kept in the settings, the
// locale each makes the default (dates, numbers, month and day names) and the translators of
// Qt's own texts (buttons, file dialogs), written once for kavdesk and Velmora.
#include "ovxlanguagecode.h"
#include "ovxstartup.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// One row of the language table.
struct OvxLanguage {
    int code = ovx::LanguageCode::BritishEnglish;
    QLocale::Language language = QLocale::English;
    QLocale::Country country = QLocale::UnitedKingdom;
    QString translation;     // "en", "de", "usa", "es"
    QString suffix;          // empty, or "_user" for a user-made translation
    QString dictionaryBase;  // relative to the program folder, without extension
    QString userWordList;    // file name inside the word-list folder

    QLocale locale() const { return QLocale(language, country); }
};

// British English, German, American English, Spanish and the user-made translations of German,
// Spanish and British English (ovx::LanguageCode).
bool ovxIsLanguageCode(int code);
// The row of a code; a code outside the table gives British English's.
OvxLanguage ovxLanguage(int code);
// The language code under the settings key (default: the system's language); a code outside
// the table is written back and returned as British English.
int ovxReadLanguageSetting(const QString &key);

// The folder "../Translations" beside the program folder.
QString ovxTranslationsFolder(const QString &programDir);
// Qt's own translations: "qt_" and "qtBase_" with the locale name, installed when they load.
QList<OvxTranslatorFile> ovxQtTranslatorFiles(const OvxLanguage &language, const QString &programDir);
// The language for the whole program: the default locale and the translators.
void ovxApplyLanguage(const OvxLanguage &language, const QList<OvxTranslatorFile> &translators);

// A text in every language the program knows, for reading back what another language stored:
// the source, its translation now, and its translation in each catalogue
// "<catalogue>_<translation><suffix>" of the language table found in the translations folder
// beside programDir; each text once, in that order.
QStringList ovxTextInEveryLanguage(const QString &catalogue, const char *context, const char *source,
                                   const QString &programDir);
