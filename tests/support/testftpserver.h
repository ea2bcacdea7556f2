#pragma once
// A real FTP server on 127.0.0.1 for the upload tests: ftpserver.py (Debian's pyftpdlib) serving
// a fresh folder to one user, plain or with explicit TLS under a certificate made for the test.
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include "pythonserver.h"

namespace ovxtest {

class TestFtpServer
{
public:
    enum Mode { Plain, Tls };
    explicit TestFtpServer(Mode mode = Plain, const QString &user = QStringLiteral("album"),
                           const QString &password = QStringLiteral("geheim"));
    TestFtpServer(const TestFtpServer &) = delete;
    TestFtpServer &operator=(const TestFtpServer &) = delete;

    bool isRunning() const { return m_server.port() != 0; }
    quint16 port() const { return m_server.port(); }
    // "127.0.0.1:<port>", as a user would type a host with its port.
    QString host() const;
    // The folder the user sees as "/".
    QString root() const { return m_root; }
    // The certificate the server presents (TLS mode).
    QList<QSslCertificate> certificate() const { return m_certificate; }
    // The commands received so far, one a line, the password left out.
    QStringList commands() const;

private:
    QString m_dir;
    QString m_root;
    QList<QSslCertificate> m_certificate;
    PythonServer m_server;
};

} // namespace ovxtest
