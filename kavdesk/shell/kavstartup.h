#pragma once
// The steps of kavdesk's start that need no window: the language table and the translators it
// selects, the document named by a pending restart or the command line, the silent update check
// and the restart after a language change.
#include "ovxlanguage.h"
#include "ovxstartup.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QSplashScreen;

// The event loop's exit code that starts the program again.
constexpr int KavRestartExitCode = OvxRestartExitCode;

using KAVLanguage = OvxLanguage;

inline bool kavIsLanguageCode(int code)
{
    return ovxIsLanguageCode(code);
}
// The row of a code; a code outside the table gives British English's.
inline KAVLanguage kavLanguage(int code)
{
    return ovxLanguage(code);
}
// "language" from the settings (default: the system's language); a code outside the table is
// written back and returned as British English.
inline int kavReadLanguageSetting()
{
    return ovxReadLanguageSetting(QStringLiteral("language"));
}

using KAVTranslatorFile = OvxTranslatorFile;
// "qt_" and "qtBase_" with the locale name, "ncreport_" and "kav_" with the translation name.
QList<KAVTranslatorFile> kavTranslatorFiles(const KAVLanguage &language, const QString &programDir);
// Loads the translators as children of the application and installs them.
void kavInstallTranslators(const KAVLanguage &language, const QString &programDir);
// The program's language throughout: the default locale (dates, numbers, month names of the
// calendar) and the translators, Qt's own among them (buttons, file dialogs).
void kavApplyLanguage(const KAVLanguage &language, const QString &programDir);

// The document to open at start.
struct KAVStartDocument {
    enum Kind { None, Diary, ExchangeFile };
    Kind kind = None;
    QString path;
    // A restart or the command line named a document (also when opening it fails or the
    // restart left no name); then neither welcome page nor tip follows.
    bool named = false;
};
// From the arguments, the program's path first.
KAVStartDocument kavStartDocumentFromArguments(const QStringList &arguments);
// "file/reopenFilename" wins over the arguments and is removed from the settings.
KAVStartDocument kavTakeStartDocument(const QStringList &arguments);

// The splash picture with the product name, closed by itself after 4000 ms.
void kavShowSplash(QSplashScreen &splash);
// The steps both programs share, under their kavdesk names.
inline float kavComputeDisplayScale()
{
    return ovxComputeDisplayScale();
}
inline bool kavHasSqliteDriver()
{
    return ovxHasSqliteDriver();
}
// The silent update check "vercheck -s" beside the program.
class KAVSilentUpdateCheck : public OvxSilentUpdateCheck
{
public:
    explicit KAVSilentUpdateCheck(const QString &programDir)
        : OvxSilentUpdateCheck(programDir, {QStringLiteral("-s")})
    {
    }
};
inline bool kavRestartProgram(const QStringList &arguments)
{
    return ovxRestartProgram(arguments);
}
