/*
 * Sets up a folder, starts ftpserver.py on it and reads back the commands it logs. All the setup
 * happens in the constructor; in Tls mode the certificate has to exist before the script starts,
 * as its path goes in the arguments. The log is read afresh at each query.
 */
#include "testftpserver.h"

#include "ovxtest.h"

#include <QDir>
#include <QFile>

namespace ovxtest {

TestFtpServer::TestFtpServer(Mode mode, const QString &user, const QString &password)
{
    m_dir = freshDir(QStringLiteral("ftp"));
    // The served folder lies below m_dir, which keeps the log, certificate and key out of the
    // user's "/".
    m_root = m_dir + QStringLiteral("/root");
    QDir().mkpath(m_root);
    QStringList arguments{QStringLiteral("--root"), m_root,
                          QStringLiteral("--user"), user,
                          QStringLiteral("--password"), password,
                          QStringLiteral("--log"), m_dir + QStringLiteral("/commands.log")};
    if (mode == Tls) {
        const QString cert = m_dir + QStringLiteral("/cert.pem");
        const QString key = m_dir + QStringLiteral("/key.pem");
        QProcess openssl;
        // With -x509 the certificate signs itself, so it is also the one a client has to trust.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        // Without a certificate the server is not started at all, rather than started plain.
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return;
        m_certificate = QSslCertificate::fromPath(cert);
        arguments << QStringLiteral("--tls") << cert << key;
    }
    m_server.start(QStringLiteral("ftpserver.py"), arguments);
}

QString TestFtpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.port());
}

QStringList TestFtpServer::commands() const
{
    QFile f(m_dir + QStringLiteral("/commands.log"));
    // A log that cannot be opened reads as no commands.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace ovxtest
