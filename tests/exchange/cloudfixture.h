#pragma once
// The Dropbox client's configuration in a test folder, and the replies of the local HTTPS
// server that stands in for Dropbox's token endpoint.
#include "ovxtest.h"
#include "testhttpserver.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

namespace cloudtest {

// host.db of the Dropbox client: a first line, then the root in Base64.
inline void writeHostDb(const QString &folder, const QByteArray &secondLine)
{
    QDir().mkpath(folder);
    QFile file(folder + "/host.db");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("4f6a2c8e0d\n" + secondLine + "\n");
}

// The Dropbox client's configuration in two folders (roaming and local in its Windows form).
struct DropboxFixture {
    QString base = ovxtest::freshDir("dropbox");
    QString roaming = base + "/roaming";
    QString local = base + "/local";
    QString root = base + "/Meine Dropbox";
    DropboxFixture()
    {
        QDir().mkpath(root);
        QSettings().setValue("syncCloud/dropboxConfigFolders", QStringList{roaming, local});
    }
};

inline QByteArray reply(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

inline QString host(const ovxtest::TestHttpServer &server)
{
    return QString("127.0.0.1:%1").arg(server.port());
}

} // namespace cloudtest
