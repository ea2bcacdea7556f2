#pragma once
// The steps of Velmora's start that need no window: the language table with its translators,
// and the project named by a language restart or by the command line through which the diary
// program hands over a project and a diary.
#include "ovxstartup.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// One row of the language table.
struct WOXLanguage {
    int code = 42;
    QLocale locale;
    QString translationSuffix; // the part after "wox_"
};

// The row of a language code (42 German, 31 British and 51 American English, 111 Spanish,
// 53 to 55 user-made translations; any other code its own language).
WOXLanguage woxLanguage(int code);
// "Language" from the settings, the system's language by default.
int woxReadLanguageSetting();

using WOXTranslatorFile = OvxTranslatorFile;
// "qt_" and "qtBase_" with the locale name, "wox_" with the translation suffix, all from the
// folder ../Translations beside the program folder.
QList<WOXTranslatorFile> woxTranslatorFiles(const WOXLanguage &language, const QString &programDir);
void woxInstallTranslators(const WOXLanguage &language, const QString &programDir);
// The language for the whole program: the default locale (dates, numbers, the calendar) and the
// translators.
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
