#pragma once
// The help pages, the program's version and the update test's page: where the HTML help of the
// user-interface language lies and which page a report tab opens, the version text made from
// the build date, and the update page of a language code on the update server.
#include <QLocale>
#include <QString>
#include <QUrl>

// "de" or "es" for a German or Spanish locale, else "en": the folder under Help/.
QString kavHelpLanguage(const QLocale &locale);
// The page of a report editor tab (1 to 8), such as "/Tagesdaten.htm"; a null text for any
// other tab (the help's start page).
QString kavHelpTopic(int tab);
// The page file: <programDir>/../Help/<language>/ followed by the topic, or "index.htm" for a
// null or empty topic; cleaned. Topic names are taken as a file name only.
QString kavHelpPagePath(const QString &programDir, const QLocale &locale, const QString &topic);

// The version text of this build (ovxVersionFromBuildDate of the build date).
QString kavProgramVersion();

// The page on the update server by the stored language code: English "/ostrel/update.php",
// Spanish "/ostrano/update.php", anything else "/update.php".
QString kavUpdatePagePath(int languageCode);
// The update server (scheme and host, no path): the build's, unless replaced.
QUrl kavUpdateServer();
// Replaces the update server for this process; an empty URL restores the build's.
void kavSetUpdateServer(const QUrl &server);
// The web addresses of this build: the maker's site, the video course (German), the mobile
// app's store page.
QString kavMakerSite();
QString kavVideoCourseUrl();
QString kavMobileAppUrl();
