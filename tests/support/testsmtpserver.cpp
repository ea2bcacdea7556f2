#include "testsmtpserver.h"

#include "ovxtest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace ovxtest {

namespace {

bool openssl(const QStringList &arguments)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("openssl"), arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A certificate authority and a server certificate for 127.0.0.1 signed by it, made once a run.
struct Certificates {
    QString dir;
    bool ok = false;
    QString cert() const { return dir + QStringLiteral("/server.pem"); }
    QString key() const { return dir + QStringLiteral("/server.key"); }
    QString ca() const { return dir + QStringLiteral("/ca.pem"); }

    Certificates()
    {
        dir = freshDir(QStringLiteral("smtp-ca"));
        const QString ext = dir + QStringLiteral("/server.ext");
        QFile f(ext);
        if (!f.open(QIODevice::WriteOnly) || f.write("subjectAltName=IP:127.0.0.1\n") < 0)
            return;
        f.close();
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        ok = openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                     + QStringList{QStringLiteral("-keyout"), dir + QStringLiteral("/ca.key"), QStringLiteral("-out"), ca(),
                                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                   QStringLiteral("/CN=Ostrand Test CA"), QStringLiteral("-addext"),
                                   QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                   QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
             && openssl(QStringList{QStringLiteral("req")} + ec
                        + QStringList{QStringLiteral("-keyout"), key(), QStringLiteral("-out"),
                                      dir + QStringLiteral("/server.csr"), QStringLiteral("-subj"),
                                      QStringLiteral("/CN=127.0.0.1")})
             && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                         dir + QStringLiteral("/server.csr"), QStringLiteral("-CA"), ca(), QStringLiteral("-CAkey"),
                         dir + QStringLiteral("/ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                         cert(), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), ext});
    }
};

const Certificates &certificates()
{
    static const Certificates certs;
    return certs;
}

} // namespace

TestSmtpServer::TestSmtpServer(Mode mode, const QString &user, const QString &password)
{
    m_dir = freshDir(QStringLiteral("smtp"));
    QStringList arguments{QStringLiteral("--dir"), m_dir, QStringLiteral("--user"), user,
                          QStringLiteral("--password"), password};
    if (mode == StartTls || mode == Ssl) {
        const Certificates &certs = certificates();
        if (!certs.ok)
            return;
        arguments << (mode == Ssl ? QStringLiteral("--ssl") : QStringLiteral("--starttls")) << certs.cert()
                  << certs.key();
    }
    if (mode == PlainWithAuth)
        arguments << QStringLiteral("--plain-auth");
    m_server.start(QStringLiteral("smtpserver.py"), arguments);
}

QList<QSslCertificate> TestSmtpServer::caCertificate()
{
    const Certificates &certs = certificates();
    return certs.ok ? QSslCertificate::fromPath(certs.ca()) : QList<QSslCertificate>();
}

QStringList TestSmtpServer::commands() const
{
    QFile f(m_dir + QStringLiteral("/commands.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QList<TestSmtpServer::Mail> TestSmtpServer::mails() const
{
    QList<Mail> out;
    for (int n = 1;; ++n) {
        QFile eml(m_dir + QStringLiteral("/mail-%1.eml").arg(n));
        QFile env(m_dir + QStringLiteral("/mail-%1.env").arg(n));
        if (!eml.open(QIODevice::ReadOnly) || !env.open(QIODevice::ReadOnly))
            break;
        Mail mail;
        QStringList lines = QString::fromUtf8(env.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        mail.sender = lines.value(0);
        mail.recipients = lines.mid(1);
        mail.content = eml.readAll();
        out << mail;
    }
    return out;
}

QJsonObject TestSmtpServer::parse(const QByteArray &message)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/python3"),
            {sourceDir() + QStringLiteral("/tests/support/smtpserver.py"), QStringLiteral("--parse")});
    if (!p.waitForStarted(30000))
        return {};
    p.write(message);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace ovxtest
