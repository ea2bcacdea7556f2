#pragma once
// The steps of Velmora's start that need no window: the language with its translators, and the
// project named by a language restart or by the command line through which the diary program
// hands over a project and a diary.
#include "ovxlanguage.h"
#include "ovxstartup.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The language table is the diary program's: a code outside it is written back as British English.
using WOXLanguage = OvxLanguage;
inline WOXLanguage woxLanguage(int code)
{
    return ovxLanguage(code);
}
// "Language" from the settings, the system's language by default.
int woxReadLanguageSetting();

using WOXTranslatorFile = OvxTranslatorFile;
// "qt_" and "qtBase_" with the locale name, "wox_" with the translation name, all from the
// folder ../Translations beside the program folder.
QList<WOXTranslatorFile> woxTranslatorFiles(const WOXLanguage &language, const QString &programDir);
// The language for the whole program: the default locale (dates, numbers, the calendar) and the
// translators, Qt's own among them (buttons, file dialogs).
void woxApplyLanguage(const WOXLanguage &language, const QString &programDir);

// What the start opens.
struct WOXStartRequest {
    enum Kind {
        Nothing,        // a new untitled project
        Open,           // open the project file `path`
        CreateAndImport, // connect mode 101: a new project saved as `path`, then the diary imported
        OpenAndImport,  // connect mode 102: open `path`, then import the diary
        OpenLinked,     // connect mode 103: open `path`
        BadParameters   // connect mode with faulty parameters: `errorText` is told, nothing opened
    };
    Kind kind = Nothing;
    QString path;
    QString diary;
    QString errorText;
};
// From the arguments (the program's path first).
WOXStartRequest woxStartRequestFromArguments(const QStringList &arguments);
// "File/ReopenFilename" wins over the arguments (an empty name opens nothing) and is removed.
WOXStartRequest woxTakeStartRequest(const QStringList &arguments);
