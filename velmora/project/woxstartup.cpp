/*
 * Works out, before any window exists, which language the program speaks and which project it
 * opens. The language functions wrap the shared ovx ones and add the wox_ translation to the list
 * of translator files. For the project, a file name left in the settings is looked at first, and
 * only without one are the arguments parsed. The outcome is a plain WOXStartRequest for the caller
 * to act on; nothing is opened or created here.
 */
#include "woxstartup.h"

#include "woxkeys.h"
#include "ovxsqlerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
QString mainText(const char *text)
{
    return QCoreApplication::translate("Main", text);
}
} // namespace

int woxReadLanguageSetting()
{
    return ovxReadLanguageSetting(WoxKeys::Language);
}

QList<WOXTranslatorFile> woxTranslatorFiles(const WOXLanguage &language, const QString &programDir)
{
    // Velmora has no user-made translations of its own: 53 to 55 take the translation they
    // are made from.
    return ovxQtTranslatorFiles(language, programDir)
           << WOXTranslatorFile{QStringLiteral("wox_") + language.translation, ovxTranslationsFolder(programDir), true};
}

void woxApplyLanguage(const WOXLanguage &language, const QString &programDir)
{
    ovxApplyLanguage(language, woxTranslatorFiles(language, programDir));
    // Comes after the translators are applied, because mainText translates at the moment of the
    // call.
    ovx::setProgramName(mainText(QT_TRANSLATE_NOOP("Main", "Tarvelo Fendrix")));
}

WOXStartRequest woxStartRequestFromArguments(const QStringList &arguments)
{
    WOXStartRequest request;
    // A place past the end gives an empty string, so missing parameters reach the checks below as
    // empty values.
    const auto argument = [&arguments](int index) { return arguments.value(index); };
    // Connect mode: "-connectmode" N "-file" P "-ostrelfile" D in exactly these places.
    if (arguments.size() <= 7 && argument(1) == QLatin1String("-connectmode")) {
        bool ok = false;
        int mode = argument(2).toInt(&ok);
        // Text that is no number becomes 0, which the mode check below refuses like any other
        // unknown mode.
        if (!ok)
            mode = 0;
        const QString project = argument(3) == QLatin1String("-file") ? argument(4) : QString();
        const QString diary = argument(5) == QLatin1String("-ostrelfile") ? argument(6) : QString();
        QString errors;
        // The faults are collected, not returned one by one: mode 7 without a diary yields two
        // lines in the same message.
        if (mode != 101 && mode != 102 && mode != 103)
            errors += mainText(QT_TRANSLATE_NOOP("Main", "\nungültiger connect Mode: %1")).arg(mode);
        if (project.isEmpty())
            errors += mainText(QT_TRANSLATE_NOOP("Main", "\nParameter Fendrix-Datei fehlt."));
        else if (mode != 101 && !QFileInfo::exists(project))
            errors += mainText(QT_TRANSLATE_NOOP("Main", "\nDie Fendrix-Datei existiert nicht."));
        if (diary.isEmpty())
            errors += mainText(QT_TRANSLATE_NOOP("Main", "\nParameter Ostrand-Datei fehlt."));
        else if (!QFileInfo::exists(diary))
            errors += mainText(QT_TRANSLATE_NOOP("Main", "\nDie Ostrand-Datei %1 existiert nicht.")).arg(diary);
        request.path = project;
        request.diary = diary;
        if (!errors.isEmpty()) {
            request.kind = WOXStartRequest::BadParameters;
            request.errorText =
                mainText(QT_TRANSLATE_NOOP("Main", "Die vom Ostrand Programm übergebenen Parameter sind fehlerhaft:\n\n")) + errors;
        } else {
            request.kind = mode == 101   ? WOXStartRequest::CreateAndImport
                           : mode == 102 ? WOXStartRequest::OpenAndImport
                                         : WOXStartRequest::OpenLinked;
        }
        return request;
    }
    if (arguments.size() == 2) {
        request.kind = WOXStartRequest::Open;
        request.path = arguments.at(1);
        return request;
    }
    // Stops one before the last argument, so a trailing "-file" without a name is passed over and
    // the request stays Nothing.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-file")) {
            request.kind = WOXStartRequest::Open;
            request.path = arguments.at(i + 1);
            break;
        }
    }
    return request;
}

WOXStartRequest woxTakeStartRequest(const QStringList &arguments)
{
    QSettings settings;
    if (!settings.contains(WoxKeys::ReopenFilename))
        return woxStartRequestFromArguments(arguments);
    const QString path = settings.value(WoxKeys::ReopenFilename).toString();
    // Removed and written out before the request is returned, so the name serves one start only.
    settings.remove(WoxKeys::ReopenFilename);
    settings.sync();
    WOXStartRequest request;
    if (!path.isEmpty()) {
        request.kind = WOXStartRequest::Open;
        request.path = path;
    }
    return request;
}
