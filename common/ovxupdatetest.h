#pragma once
// The update check both programs start from their Hilfe menu: vercheck, config.txt and
// versions.txt must stand in the program folder (a box names the first one missing), then the
// maker's update page is asked for, never from a cache; when it is there (status 200) vercheck
// starts detached, else a box says why not. The main window connects the reply to its slot.
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace OvxUpdateTest {

// No host, or one under the reserved top-level domain "example": the build's stand-in for the
// maker's update server, which no check can reach.
bool isPlaceholderServer(const QString &host);
// The host of vercheck's version list (line 1 of config.txt in the program folder, "host/path");
// null when the file cannot be read.
QString versionListHost(const QString &programFolder);

// Sends the request when the three files are there and returns its manager, a child of the
// window, whose finished signal the caller connects to finish; nullptr (after the box) when a
// file is missing or no update server is set.
QNetworkAccessManager *start(QWidget *window, const QString &programFolder, const QUrl &page);

// The reply's end: an error (also an HTTP error status) means no connection, another status
// than 200 an unreachable server; status 200 starts the folder's vercheck with the arguments
// through the launcher. The reply and its manager are released.
void finish(QWidget *window, QNetworkReply *reply, const QString &programFolder, const QStringList &arguments);

} // namespace OvxUpdateTest
