#include "woxstartup.h"

#include "woxkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
QString mainText(const char *text)
{
    return QCoreApplication::translate("Main", text);
}

QString localeSuffix(const QLocale &locale)
{
    const QString name = locale.name();
    return name == QLatin1String("en_US") ? QStringLiteral("en") : name;
}
} // namespace

WOXLanguage woxLanguage(int code)
{
    WOXLanguage row;
    row.code = code;
    switch (code) {
    case 51:
        row.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        row.translationSuffix = QStringLiteral("usa");
        return row;
    case 31:
        row.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        break;
    case 53:
        row.locale = QLocale(QLocale::Language(code), QLocale::AnyCountry);
        row.translationSuffix = QStringLiteral("de");
        return row;
    case 54:
        row.locale = QLocale(QLocale::Language(code), QLocale::AnyCountry);
        row.translationSuffix = QStringLiteral("es");
        return row;
    case 55:
        row.locale = QLocale(QLocale::Language(code), QLocale::AnyCountry);
        row.translationSuffix = QStringLiteral("en");
        return row;
    default:
        row.locale = QLocale(QLocale::Language(code), QLocale::AnyCountry);
        break;
    }
    row.translationSuffix = localeSuffix(row.locale);
    return row;
}

int woxReadLanguageSetting()
{
    return QSettings().value(WoxKeys::Language, int(QLocale::system().language())).toInt();
}

QList<WOXTranslatorFile> woxTranslatorFiles(const WOXLanguage &language, const QString &programDir)
{
    const QString folder = QDir::cleanPath(programDir + QStringLiteral("/../Translations"));
    const QString locale = language.locale.name();
    return {{QStringLiteral("qt_") + locale, folder, false},
            {QStringLiteral("qtBase_") + locale, folder, false},
            {QStringLiteral("wox_") + language.translationSuffix, folder, true}};
}

void woxInstallTranslators(const WOXLanguage &language, const QString &programDir)
{
    ovxInstallTranslators(woxTranslatorFiles(language, programDir));
}

void woxApplyLanguage(const WOXLanguage &language, const QString &programDir)
{
    QLocale::setDefault(language.locale);
    woxInstallTranslators(language, programDir);
}

WOXStartRequest woxStartRequestFromArguments(const QStringList &arguments)
{
    WOXStartRequest request;
    const auto argument = [&arguments](int index) { return arguments.value(index); };
    // Connect mode: "-connectmode" N "-file" P "-ostrelfile" D in exactly these places.
    if (arguments.size() <= 7 && argument(1) == QLatin1String("-connectmode")) {
        bool ok = false;
        int mode = argument(2).toInt(&ok);
        if (!ok)
            mode = 0;
        const QString project = argument(3) == QLatin1String("-file") ? argument(4) : QString();
        const QString diary = argument(5) == QLatin1String("-ostrelfile") ? argument(6) : QString();
        QString errors;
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
    settings.remove(WoxKeys::ReopenFilename);
    settings.sync();
    WOXStartRequest request;
    if (!path.isEmpty()) {
        request.kind = WOXStartRequest::Open;
        request.path = path;
    }
    return request;
}
