/*
 * Works out help page paths, the version text and the web addresses from their inputs and build
 * constants. The one state is the replaced update server, shared by kavUpdateServer and
 * kavSetUpdateServer.
 */
#include "kavhelp.h"

#include "kavsites.h"
#include "ovxlanguagecode.h"
#include "ovxstartup.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
QUrl &updateServerOverride()
{
    // Made on first use and returned by reference, so the setter can assign to it.
    static QUrl server;
    return server;
}
} // namespace

QString kavHelpLanguage(const QLocale &locale)
{
    // A locale name such as "de_AT" is cut at the underscore to "de".
    if (locale.language() == QLocale::German || locale.language() == QLocale::Spanish)
        return locale.name().section(QLatin1Char('_'), 0, 0);
    return QStringLiteral("en");
}

QString kavHelpTopic(int tab)
{
    static const char *const topics[] = {"/Tagesdaten.htm", "/Anwesende.htm", "/Astand.htm",     "/Aktionen.htm",
                                         "/Ausfhrung.htm",  "/Baustoffe.htm", "/Planlieferung.htm", "/Maschinen.htm"};
    // The bounds match the eight entries above; tab 3 reads index 2, "/Astand.htm".
    if (tab < 1 || tab > 8)
        return QString();
    return QString::fromLatin1(topics[tab - 1]);
}

QString kavHelpPagePath(const QString &programDir, const QLocale &locale, const QString &topic)
{
    // Only the page's own name counts: a topic never leads out of the help folder.
    QString page = QFileInfo(topic).fileName();
    // "/Astand.htm" has become "Astand.htm" here, but fileName() leaves "." and ".." as they are,
    // so they are caught by hand.
    if (page.isEmpty() || page == QLatin1String("..") || page == QLatin1String("."))
        page = QStringLiteral("index.htm");
    // For a program folder "/opt/app/bin" and a German locale this gives
    // "/opt/app/Help/de/index.htm".
    return QDir::cleanPath(programDir + QStringLiteral("/../Help/") + kavHelpLanguage(locale) + QLatin1Char('/') + page);
}

QString kavProgramVersion()
{
    // __DATE__ is the day this source file was compiled, so a build that does not recompile it
    // keeps the earlier version text.
    return ovxVersionFromBuildDate(QString::fromLatin1(__DATE__));
}

QString kavUpdatePagePath(int languageCode)
{
    if (ovx::isEnglish(languageCode))
        return QStringLiteral("/ostrel/update.php");
    if (ovx::isSpanish(languageCode))
        return QStringLiteral("/ostrano/update.php");
    return QStringLiteral("/update.php");
}

QUrl kavUpdateServer()
{
    const QUrl &server = updateServerOverride();
    return server.isEmpty() ? QUrl(QString::fromUtf8(KAV_UPDATE_SERVER)) : server;
}

void kavSetUpdateServer(const QUrl &server)
{
    updateServerOverride() = server;
}

QString kavMakerSite()
{
    return QString::fromUtf8(KAV_MAKER_SITE);
}

QString kavVideoCourseUrl()
{
    return QString::fromUtf8(KAV_VIDEO_COURSE_URL);
}

QString kavMobileAppUrl()
{
    return QString::fromUtf8(KAV_MOBILE_APP_URL);
}
