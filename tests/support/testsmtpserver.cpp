/*
 * Starts smtpserver.py in the mode and with the trouble a test asks for, then reads its logs and
 * stored mails from a fresh folder. The TLS servers share one certificate authority, made on first
 * use, and caCertificate() hands out that same one. Apart from the server, parse() runs the same
 * script once per message as a MIME parser.
 */
#include "testsmtpserver.h"

#include "ovxtest.h"
#include "testca.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace ovxtest {

namespace {

// One authority and server certificate for every TLS server of the run.
const TestCa &authority()
{
    // Made at the first call, so a run with only plain servers never starts openssl. A failed
    // creation also lasts for the whole run.
    static const TestCa ca;
    return ca;
}

} // namespace

TestSmtpServer::TestSmtpServer(Mode mode, const QString &user, const QString &password, Trouble trouble)
{
    m_dir = freshDir(QStringLiteral("smtp"));
    QStringList arguments{QStringLiteral("--dir"), m_dir, QStringLiteral("--user"), user,
                          QStringLiteral("--password"), password};
    if (mode == StartTls || mode == Ssl) {
        const TestCa &ca = authority();
        // Without a certificate the TLS modes start no server.
        if (!ca.isValid())
            return;
        arguments << (mode == Ssl ? QStringLiteral("--ssl") : QStringLiteral("--starttls")) << ca.serverCertificate()
                  << ca.serverKey();
    }
    if (mode == PlainWithAuth)
        arguments << QStringLiteral("--plain-auth");
    // The last branch stands for HoldData; a new Trouble value would also end up there unless it
    // gets its own case.
    if (trouble != NoTrouble)
        arguments << (trouble == RefuseData ? QStringLiteral("--refuse-data")
                      : trouble == DropData ? QStringLiteral("--drop-data")
                                            : QStringLiteral("--hold-data"));
    m_server.start(QStringLiteral("smtpserver.py"), arguments);
}

QList<QSslCertificate> TestSmtpServer::caCertificate()
{
    const TestCa &ca = authority();
    return ca.isValid() ? QSslCertificate::fromPath(ca.caCertificate()) : QList<QSslCertificate>();
}

QStringList TestSmtpServer::commands() const
{
    QFile f(m_dir + QStringLiteral("/commands.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int TestSmtpServer::connections() const
{
    QFile f(m_dir + QStringLiteral("/connections.log"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Each connection is one line, so line ends are counted; a line still without its end does not
    // count yet.
    return f.readAll().count('\n');
}

QList<TestSmtpServer::Mail> TestSmtpServer::mails() const
{
    QList<Mail> out;
    // Mails are numbered from 1 without gaps. The first number lacking its .eml or .env file ends
    // the list: with mails 1 and 2 there, the loop stops at 3.
    for (int n = 1;; ++n) {
        QFile eml(m_dir + QStringLiteral("/mail-%1.eml").arg(n));
        QFile env(m_dir + QStringLiteral("/mail-%1.env").arg(n));
        if (!eml.open(QIODevice::ReadOnly) || !env.open(QIODevice::ReadOnly))
            break;
        Mail mail;
        QStringList lines = QString::fromUtf8(env.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first line of the envelope is the sender, the others are recipients: three lines
        // give one sender and two recipients. value(0) yields an empty string if there are no
        // lines.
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
    // The script's errors go to the test's own standard error, which leaves standard output to the
    // JSON alone.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/python3"),
            {sourceDir() + QStringLiteral("/tests/support/smtpserver.py"), QStringLiteral("--parse")});
    if (!p.waitForStarted(30000))
        return {};
    p.write(message);
    // Closing the channel marks the end of the message on the script's standard input.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        return {};
    }
    // Output that is not a JSON object gives an empty object, the same result as a failed start or
    // a timeout.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace ovxtest
