#pragma once
// A real SMTP server on 127.0.0.1 for the mail tests: smtpserver.py (Debian's aiosmtpd) taking
// mail from one user, plain, with STARTTLS or with TLS from the start, under a server
// certificate signed by a certificate authority made for the test run.
// Use: TestSmtpServer server(TestSmtpServer::StartTls); client.addCaCertificates(server.caCertificate());
// connect to server.port() on 127.0.0.1, send, then read server.commands() and server.mails().
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include "pythonserver.h"

namespace ovxtest {

class TestSmtpServer
{
public:
    // Plain offers no STARTTLS and no AUTH; PlainWithAuth offers AUTH in the clear.
    enum Mode { Plain, PlainWithAuth, StartTls, Ssl };
    // What goes wrong with a message: nothing; a 552 reply to it; the connection closed at
    // DATA; the message taken but never answered ("HOLD" in the commands once it is there).
    enum Trouble { NoTrouble, RefuseData, DropData, HoldData };
    explicit TestSmtpServer(Mode mode = StartTls, const QString &user = QStringLiteral("bauleiter"),
                            const QString &password = QStringLiteral("geheim"), Trouble trouble = NoTrouble);
    TestSmtpServer(const TestSmtpServer &) = delete;
    TestSmtpServer &operator=(const TestSmtpServer &) = delete;

    bool isRunning() const { return m_server.port() != 0; }
    quint16 port() const { return m_server.port(); }
    static QString host() { return QStringLiteral("127.0.0.1"); }
    // The authority that signed the server's certificate; trust it for the TLS modes.
    static QList<QSslCertificate> caCertificate();

    // The commands received so far, one a line (see smtpserver.py), no credentials.
    QStringList commands() const;
    // The number of connections the server took so far (a TLS one from the start once its
    // handshake is done).
    int connections() const;
    struct Mail {
        QString sender;
        QStringList recipients; // the envelope, in RCPT TO order
        QByteArray content;     // the message as received after DATA
    };
    // The mails received so far, in order.
    QList<Mail> mails() const;

    // A message read by Python's MIME parser: {"headers": [[name, decoded value]...],
    // "defects": n, "parts": [{"type", "encoding", "filename", "payload" (base64)}...]}.
    static QJsonObject parse(const QByteArray &message);

private:
    QString m_dir;
    PythonServer m_server;
};

} // namespace ovxtest

Q_DECLARE_METATYPE(ovxtest::TestSmtpServer::Mode)
Q_DECLARE_METATYPE(ovxtest::TestSmtpServer::Trouble)
