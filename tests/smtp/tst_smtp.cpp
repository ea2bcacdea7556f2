// The SMTP kit against a real SMTP server on 127.0.0.1: the conversation for every connection
// type, the envelope for To and BCC recipients, attachments read back by an independent MIME
// parser, and the error code of every failure.
#include "ovxsmtp.h"
#include "ovxsmtpsending.h"
#include "ovxtest.h"
#include "testsmtpserver.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>

using ovxtest::TestSmtpServer;

// Runs the SMTP client against a local test server and compares both ends: what the client
// reports, and which commands and mails the server recorded. A shared helper builds most messages;
// a test then calls connect, login, send and quit in that order, or gives client and message to a
// sending object that works on its own thread. Received bytes go through a parser, so the checks
// see decoded headers and parts. The last class parses messages in the same way but writes them
// without any connection.
Q_DECLARE_METATYPE(SmtpClient::ConnectionType)

namespace {

// Every byte value, with line ends and dots where dot-stuffing would bite.
QByteArray binaryBytes()
{
    // Since 7 and 256 share no factor, the product modulo 256 visits all 256 values before it
    // repeats: 0, 7, 14 up to 252, then 3, 10 and so on. 3000 steps make 11 full rounds and 184
    // further bytes.
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>((i * 7) % 256);
    // In SMTP a line holding a single dot ends the mail data. The tail therefore has such a line,
    // a line that starts with two dots, a bare line feed and a last dot without a line end. Its 10
    // bytes bring the total to 3010.
    bytes += "\r\n.\r\n.. \n.";
    return bytes;
}

MimeMessage sampleMessage(const QString &attachmentPath)
{
    MimeMessage message;
    message.setSender(EmailAddress(QStringLiteral("bauleitung@example.org"), QStringLiteral("Bauleitung Nord")));
    // The comma makes quoting necessary, as an unquoted name would read as two addresses, and the
    // umlauts need encoding. The recipient type is left to its default here and given as To in the
    // next line; the tests expect both in the To header.
    message.addRecipient(EmailAddress(QStringLiteral("mueller@example.org"), QStringLiteral("Müller, Jörg")));
    message.addRecipient(EmailAddress(QStringLiteral("statik@example.org")), MimeMessage::To);
    message.addRecipient(EmailAddress(QStringLiteral("archiv@example.org"), QStringLiteral("Archiv")), MimeMessage::Bcc);
    message.setSubject(QStringLiteral("Bautagebuch Halle 3 – Bericht 12 vom 05.03.2019 mit Fotos und Anlagen für die Übergabe"));
    message.addPart(MimeText(QStringLiteral("Guten Tag,\r\n.\r\nanbei der Bericht.\r\nGrüße")));
    message.addPart(MimeAttachment(binaryBytes(), QStringLiteral("Halle3 - 12.pdf")));
    // The file object ends with this function while the message lives on, so sending must not
    // depend on it. A path whose file has been removed is accepted here too: the tests expect that
    // failure later, from the client.
    QFile file(attachmentPath);
    message.addPart(MimeAttachment(&file));
    return message;
}

// Looks a header up in the parser's list of name and value pairs, ignoring case. The first match
// wins, so a repeated header shows its first value. Without a match the result is an empty string,
// which is how the tests check that there is no Bcc.
QString header(const QJsonObject &parsed, const QString &name)
{
    for (const QJsonValue &h : parsed.value(QStringLiteral("headers")).toArray()) {
        if (h.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
            return h.toArray().at(1).toString();
    }
    return QString();
}

// Gives the full path, or an empty string when the file cannot be opened or is written short. The
// file closes as the function returns, so its bytes are on disk before the caller uses the path.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = ovxtest::freshDir(QStringLiteral("attach")) + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class TestSmtpClient : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Each connection type against its server: the commands in order, one RCPT per To and BCC
    // recipient, and a message whose parts arrive intact and which carries no Bcc header.
    void sendsOverEveryConnectionType_data()
    {
        QTest::addColumn<TestSmtpServer::Mode>("mode");
        // QFETCH takes the value out of a QVariant by its type, which is why the connection type
        // is declared as a metatype near the top.
        QTest::addColumn<SmtpClient::ConnectionType>("type");
        QTest::addColumn<QStringList>("opening");
        // The opening is what the server must record before MAIL FROM. STARTTLS needs two EHLO
        // commands, because the session starts afresh once encryption is on; with SSL the
        // connection is encrypted from the beginning and one is enough.
        QTest::newRow("starttls") << TestSmtpServer::StartTls << SmtpClient::TlsConnection
                                  << QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS"),
                                                 QStringLiteral("EHLO tls"), QStringLiteral("AUTH PLAIN ok")};
        QTest::newRow("ssl") << TestSmtpServer::Ssl << SmtpClient::SslConnection
                             << QStringList{QStringLiteral("EHLO tls"), QStringLiteral("AUTH PLAIN ok")};
        QTest::newRow("plain, login allowed") << TestSmtpServer::PlainWithAuth << SmtpClient::TcpConnection
                                              << QStringList{QStringLiteral("EHLO"), QStringLiteral("AUTH PLAIN ok")};
    }
    void sendsOverEveryConnectionType()
    {
        QFETCH(TestSmtpServer::Mode, mode);
        QFETCH(SmtpClient::ConnectionType, type);
        QFETCH(QStringList, opening);
        TestSmtpServer server(mode);
        QVERIFY(server.isRunning());
        // The prefix makes this file differ from the attachment built in memory, so swapped parts
        // would show in the payload comparisons.
        const QByteArray planBytes = QByteArray("%PDF-1.4\n") + binaryBytes();
        const QString planPath = writeFile(QStringLiteral("Plan_12.pdf"), planBytes);
        QVERIFY(!planPath.isEmpty());

        SmtpClient client(server.host(), server.port(), type);
        // Without this certificate the client refuses the encrypted connections, as the untrusted
        // rows of the failure test show.
        client.addCaCertificates(TestSmtpServer::caCertificate());
        client.setUser(QStringLiteral("bauleiter"));
        client.setPassword(QStringLiteral("geheim"));
        // True for the unencrypted row alone, so the two encrypted rows also show that login there
        // needs no such permission.
        client.setAllowUnencryptedLogin(type == SmtpClient::TcpConnection);
        // The spy has to exist before the first call, or an error raised while connecting would go
        // uncounted.
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        QVERIFY2(client.connectToHost(), qPrintable(client.errorString()));
        QVERIFY2(client.login(), qPrintable(client.errorString()));
        QVERIFY2(client.sendMail(sampleMessage(planPath)), qPrintable(client.errorString()));
        client.quit();
        QCOMPARE(errors.count(), 0);

        QStringList commands = server.commands();
        // The name after EHLO is not fixed by the test, so it is cut out in place: "EHLO somehost
        // tls" becomes "EHLO tls" and "EHLO somehost" becomes "EHLO". The ending stays because it
        // tells the encrypted greeting from the open one.
        for (QString &c : commands) {
            if (c.startsWith(QLatin1String("EHLO ")))
                c = c.endsWith(QLatin1String(" tls")) ? QStringLiteral("EHLO tls") : QStringLiteral("EHLO");
        }
        // Recipients are expected in the order they were added. The BCC recipient gets its RCPT
        // like the others, since the envelope alone decides who receives the mail.
        const QStringList expected = opening + QStringList{QStringLiteral("MAIL FROM:<bauleitung@example.org>"),
                                                           QStringLiteral("RCPT TO:<mueller@example.org>"),
                                                           QStringLiteral("RCPT TO:<statik@example.org>"),
                                                           QStringLiteral("RCPT TO:<archiv@example.org>"),
                                                           QStringLiteral("DATA"), QStringLiteral("QUIT")};
        QCOMPARE(commands, expected);

        const QList<TestSmtpServer::Mail> mails = server.mails();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails.at(0).recipients, (QStringList{QStringLiteral("mueller@example.org"),
                                                      QStringLiteral("statik@example.org"),
                                                      QStringLiteral("archiv@example.org")}));
        // No header line may name the BCC recipient.
        const QByteArray content = mails.at(0).content;
        // The first empty line ends the headers. Cutting there keeps the bodies out of the
        // searches below.
        const QByteArray head = content.left(content.indexOf("\r\n\r\n"));
        // (A header line, not the random MIME boundary, whose hex digits may spell "bcc".)
        QVERIFY(!QString::fromLatin1(head).contains(
            QRegularExpression(QStringLiteral("(^|\r\n)bcc\\s*:"), QRegularExpression::CaseInsensitiveOption)));
        // Catches the BCC address under any other header name as well.
        QVERIFY(!head.contains("archiv"));

        const QJsonObject parsed = TestSmtpServer::parse(content);
        // The default of -1 makes a parser result without this entry fail instead of passing as
        // zero defects.
        QCOMPARE(parsed.value(QStringLiteral("defects")).toInt(-1), 0);
        QCOMPARE(header(parsed, QStringLiteral("From")), QStringLiteral("Bauleitung Nord <bauleitung@example.org>"));
        QCOMPARE(header(parsed, QStringLiteral("To")),
                 QStringLiteral("\"Müller, Jörg\" <mueller@example.org>, statik@example.org"));
        QCOMPARE(header(parsed, QStringLiteral("Subject")),
                 QStringLiteral("Bautagebuch Halle 3 – Bericht 12 vom 05.03.2019 mit Fotos und Anlagen für die Übergabe"));
        QVERIFY(header(parsed, QStringLiteral("Bcc")).isEmpty());
        const QJsonArray parts = parsed.value(QStringLiteral("parts")).toArray();
        // The parts keep the order of the addPart calls: 0 is the text, 1 the attachment from
        // memory, 2 the one from the file.
        QCOMPARE(parts.size(), 3);
        // The parser's JSON carries each payload as base64, because a JSON string cannot hold
        // arbitrary bytes. This is separate from the transfer encoding checked below.
        auto payload = [&](int i) {
            return QByteArray::fromBase64(parts.at(i).toObject().value(QStringLiteral("payload")).toString().toLatin1());
        };
        QCOMPARE(parts.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("text/plain"));
        // The line with the single dot must come back as one dot: the client doubles it for the
        // transfer and the receiver removes the extra one.
        QCOMPARE(QString::fromUtf8(payload(0)), QStringLiteral("Guten Tag,\r\n.\r\nanbei der Bericht.\r\nGrüße"));
        QCOMPARE(parts.at(1).toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("Halle3 - 12.pdf"));
        QCOMPARE(parts.at(1).toObject().value(QStringLiteral("encoding")).toString(), QStringLiteral("base64"));
        // The content starts with the bytes 0, 7, 14 and not with a PDF signature, so the type has
        // to come from the file name.
        QCOMPARE(parts.at(1).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("application/pdf"));
        QCOMPARE(payload(1), binaryBytes());
        QCOMPARE(parts.at(2).toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("Plan_12.pdf"));
        QCOMPARE(parts.at(2).toObject().value(QStringLiteral("encoding")).toString(), QStringLiteral("base64"));
        QCOMPARE(payload(2), planBytes);
    }

    // One client sends several mails in one conversation.
    void sendsTwiceInOneConversation()
    {
        TestSmtpServer server(TestSmtpServer::Ssl);
        QVERIFY(server.isRunning());
        SmtpClient client(server.host(), server.port(), SmtpClient::SslConnection);
        client.addCaCertificates(TestSmtpServer::caCertificate());
        QVERIFY(client.connectToHost());
        // Here the credentials and the method are passed with the call, which covers AUTH LOGIN;
        // the test above stores them first and ends up with AUTH PLAIN.
        QVERIFY(client.login(QStringLiteral("bauleiter"), QStringLiteral("geheim"), SmtpClient::AuthLogin));
        MimeMessage message;
        message.setSender(EmailAddress(QStringLiteral("a@example.org")));
        message.addRecipient(EmailAddress(QStringLiteral("b@example.org")));
        message.setSubject(QStringLiteral("Eins"));
        message.addPart(MimeText(QString()));
        QVERIFY(client.sendMail(message));
        // The same message object is sent again, so the new subject must replace the old one. If
        // it were added as a second header, the lookup at the end would find "Eins" first and
        // fail.
        message.setSubject(QStringLiteral("Zwei"));
        QVERIFY(client.sendMail(message));
        client.quit();
        QVERIFY(server.commands().contains(QStringLiteral("AUTH LOGIN ok")));
        const auto mails = server.mails();
        QCOMPARE(mails.size(), 2);
        QCOMPARE(header(TestSmtpServer::parse(mails.at(1).content), QStringLiteral("Subject")), QStringLiteral("Zwei"));
    }

    // Every failure gives false and exactly one smtpError with its code, and the class of
    // failure its reason shows; no credentials or mail reach a server that failed a safety
    // check.
    void failuresGiveTheirCode_data()
    {
        using F = SmtpClient::Failure;
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("code");
        // The error code is coarser than the failure: four rows share ConnectionTimeoutError, and
        // this column separates the unreachable server from the three encryption failures. The
        // three ClientError rows are told apart in the same way.
        QTest::addColumn<SmtpClient::Failure>("failure");
        QTest::newRow("no server") << QStringLiteral("no server") << int(SmtpClient::ConnectionTimeoutError) << F::NoConnection;
        QTest::newRow("no greeting") << QStringLiteral("no greeting") << int(SmtpClient::ResponseTimeoutError) << F::NoAnswer;
        QTest::newRow("starttls not offered") << QStringLiteral("starttls not offered") << int(SmtpClient::ConnectionTimeoutError)
                                              << F::Encryption;
        QTest::newRow("untrusted starttls") << QStringLiteral("untrusted starttls") << int(SmtpClient::ConnectionTimeoutError)
                                            << F::Encryption;
        QTest::newRow("untrusted ssl") << QStringLiteral("untrusted ssl") << int(SmtpClient::ConnectionTimeoutError)
                                       << F::Encryption;
        QTest::newRow("wrong password") << QStringLiteral("wrong password") << int(SmtpClient::AuthenticationFailedError)
                                        << F::LoginRefused;
        QTest::newRow("login in the clear") << QStringLiteral("login in the clear") << int(SmtpClient::ClientError)
                                            << F::UnencryptedLogin;
        QTest::newRow("unreadable attachment") << QStringLiteral("unreadable attachment") << int(SmtpClient::ClientError)
                                               << F::UnreadableAttachment;
        QTest::newRow("line break in address") << QStringLiteral("line break in address") << int(SmtpClient::ClientError)
                                               << F::InvalidMessage;
    }
    void failuresGiveTheirCode()
    {
        QFETCH(QString, situation);
        QFETCH(int, code);
        QFETCH(SmtpClient::Failure, failure);
        // Rows that need no other server keep this STARTTLS pair, which would work if nothing else
        // were changed below.
        TestSmtpServer::Mode mode = TestSmtpServer::StartTls;
        SmtpClient::ConnectionType type = SmtpClient::TlsConnection;
        // The client still asks for encryption while the server runs in its plain mode, so the
        // connection must fail instead of going on in the clear.
        if (situation == QLatin1String("starttls not offered"))
            mode = TestSmtpServer::Plain;
        // This server would accept the login. The refusal has to come from the client, which is
        // never given permission for an unencrypted login in this test.
        if (situation == QLatin1String("login in the clear")) {
            mode = TestSmtpServer::PlainWithAuth;
            type = SmtpClient::TcpConnection;
        }
        if (situation == QLatin1String("untrusted ssl")) {
            mode = TestSmtpServer::Ssl;
            type = SmtpClient::SslConnection;
        }
        TestSmtpServer server(mode);
        QVERIFY(server.isRunning());
        quint16 port = server.port();
        // Declared at function level so that it goes on listening while the client waits for the
        // greeting.
        QTcpServer silent; // accepts, never greets
        if (situation == QLatin1String("no server")) {
            // The probe obtains a free port from the system and stops listening at the end of this
            // block, which leaves a port number where nobody answers.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        } else if (situation == QLatin1String("no greeting")) {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            port = silent.serverPort();
        }

        SmtpClient client(server.host(), port, type);
        // Keeps the row without a greeting short, as it has to wait until this limit runs out.
        client.setResponseTimeout(1500);
        // The missing certificate is all that sets the untrusted rows apart from a working
        // connection.
        if (!situation.startsWith(QLatin1String("untrusted")))
            client.addCaCertificates(TestSmtpServer::caCertificate());
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        const QString password = situation == QLatin1String("wrong password") ? QStringLiteral("falsch")
                                                                               : QStringLiteral("geheim");
        const QString planPath = writeFile(QStringLiteral("Plan.pdf"), "%PDF");
        // The removal comes before the message is built, so the attachment is given a path with no
        // file behind it.
        if (situation == QLatin1String("unreadable attachment"))
            QVERIFY(QFile::remove(planPath));
        MimeMessage message = sampleMessage(planPath);
        if (situation == QLatin1String("line break in address"))
            message.addRecipient(EmailAddress(QStringLiteral("x@example.org>\r\nRCPT TO:<y@example.org")));

        // The chain stops at the first step that fails, so later steps cannot add errors of their
        // own. The spy is read after quit, which means quitting after a failure must not report
        // one either.
        const bool sent = client.connectToHost() && client.login(QStringLiteral("bauleiter"), password)
                          && client.sendMail(message);
        client.quit();
        QVERIFY(!sent);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<SmtpClient::SmtpError>(), SmtpClient::SmtpError(code));
        QCOMPARE(client.failure(), failure);
        QVERIFY(!client.errorString().isEmpty());
        QVERIFY(!client.errorString().contains(password));

        const QStringList commands = server.commands();
        // In these four rows the client must stop before the login, so neither credentials nor an
        // envelope may appear among the commands.
        if (situation == QLatin1String("starttls not offered") || situation.startsWith(QLatin1String("untrusted"))
            || situation == QLatin1String("login in the clear")) {
            for (const QString &c : commands)
                QVERIFY2(!c.startsWith(QLatin1String("AUTH")) && !c.startsWith(QLatin1String("MAIL")), qPrintable(c));
        }
        if (situation == QLatin1String("wrong password"))
            QVERIFY(commands.contains(QStringLiteral("AUTH PLAIN failed")));
        // Both faults lie in the message itself. They must be found before MAIL FROM, so that no
        // half-finished mail is left in the session.
        if (situation.endsWith(QLatin1String("attachment")) || situation.endsWith(QLatin1String("address")))
            QVERIFY(!commands.join(QLatin1Char('\n')).contains(QLatin1String("MAIL")));
        QVERIFY(server.mails().isEmpty());
    }

    // A sending on its own thread: the message arrives as from the blocking calls; a cancel
    // while the server says nothing ends the wait at once, with no smtpError and nothing sent.
    void sendingOnItsOwnThread()
    {
        TestSmtpServer server(TestSmtpServer::StartTls);
        QVERIFY(server.isRunning());
        SmtpClient client(server.host(), server.port(), SmtpClient::TlsConnection);
        client.addCaCertificates(TestSmtpServer::caCertificate());
        client.setUser(QStringLiteral("bauleiter"));
        client.setPassword(QStringLiteral("geheim"));
        // Declared after the client and therefore destroyed before it, so the pointer it was given
        // stays valid for its whole life.
        SmtpSending sending(&client, sampleMessage(writeFile(QStringLiteral("Plan.pdf"), "%PDF")));
        QSignalSpy steps(&sending, &SmtpSending::stepStarted);
        QSignalSpy finished(&sending, &SmtpSending::finished);
        sending.start();
        QVERIFY(finished.wait(30000));
        QVERIFY2(sending.sent(), qPrintable(client.errorString()));
        QVERIFY(sending.loginAccepted());
        QCOMPARE(steps.size(), 4);
        // Checking the message is the first of the four steps, ahead of any connection; the next
        // test relies on that order.
        QCOMPARE(steps.first().first().value<SmtpSending::Step>(), SmtpSending::Checking);
        QCOMPARE(server.mails().size(), 1);
        // The test makes no quit call itself, so the sending must have closed the conversation.
        QVERIFY(server.commands().endsWith(QStringLiteral("QUIT")));
    }
    // A message that cannot be sent fails before any connection is made.
    void unsendableMessageMakesNoConnection()
    {
        TestSmtpServer server(TestSmtpServer::StartTls);
        QVERIFY(server.isRunning());
        SmtpClient client(server.host(), server.port(), SmtpClient::TlsConnection);
        client.addCaCertificates(TestSmtpServer::caCertificate());
        const QString planPath = writeFile(QStringLiteral("Plan.pdf"), "%PDF");
        QVERIFY(QFile::remove(planPath));
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        SmtpSending sending(&client, sampleMessage(planPath));
        QSignalSpy finished(&sending, &SmtpSending::finished);
        sending.start();
        QVERIFY(finished.wait(30000));
        QVERIFY(!sending.sent());
        QCOMPARE(sending.failedStep(), SmtpSending::Checking);
        QCOMPARE(client.failure(), SmtpClient::Failure::UnreadableAttachment);
        QCOMPARE(errors.count(), 1);
        // Stronger than an empty command list: the server must not even have seen a connection.
        QCOMPARE(server.connections(), 0);
    }
    void cancelEndsTheWait()
    {
        QTcpServer silent; // accepts, never greets
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        SmtpClient client(QStringLiteral("127.0.0.1"), silent.serverPort(), SmtpClient::TcpConnection);
        // Ten times the longest wait below, so a finish within that wait comes from the cancel and
        // not from the timeout.
        client.setResponseTimeout(600000);
        QSignalSpy errors(&client, &SmtpClient::smtpError);
        SmtpSending sending(&client, sampleMessage(writeFile(QStringLiteral("Plan.pdf"), "%PDF")));
        QSignalSpy finished(&sending, &SmtpSending::finished);
        sending.start();
        // Cancelling only once the connection has arrived makes sure that the sending is already
        // under way and not still at its first check.
        QTRY_VERIFY(silent.hasPendingConnections());
        QVERIFY(finished.isEmpty());
        sending.cancel();
        QVERIFY(finished.wait(60000));
        QVERIFY(sending.wasCancelled());
        QVERIFY(!sending.sent());
        QVERIFY(!sending.loginAccepted());
        QCOMPARE(errors.count(), 0);
        // The cancel stays in force on the client: a new connection is refused although the port
        // still listens, and again without an error signal.
        QVERIFY(!client.connectToHost());
        QCOMPARE(errors.count(), 0);
    }
};
OVX_TEST_CLASS(TestSmtpClient)

// The message as written, without a server.
class TestMimeMessage : public QObject
{
    Q_OBJECT
private slots:
    // Names and subjects with line breaks cannot add header lines.
    void headerTextsCannotInjectLines()
    {
        MimeMessage message;
        message.setSender(EmailAddress(QStringLiteral("a@example.org"), QStringLiteral("A\r\nBcc: c@example.org")));
        message.addRecipient(EmailAddress(QStringLiteral("b@example.org"), QStringLiteral("B\nX-Evil: 1")));
        message.setSubject(QStringLiteral("Betreff\r\nBcc: d@example.org"));
        message.addPart(MimeAttachment(QByteArray("x"), QStringLiteral("a\r\nX-Evil: 2.pdf")));
        const QByteArray bytes = message.toByteArray();
        // Only the start of a line matters, since a header name counts nowhere else. The injected
        // words may remain inside a line as part of a name.
        for (const QByteArray &line : bytes.split('\n')) {
            QVERIFY2(!line.startsWith("Bcc") && !line.startsWith("X-Evil"), line.constData());
        }
        // The subject keeps its text, line break and all, as one header.
        MimeMessage plain;
        plain.setSender(EmailAddress(QStringLiteral("a@example.org")));
        // Taken from the first message, so this also shows that the setter keeps the line break
        // and that encoding happens when the message is written.
        plain.setSubject(message.subject());
        const QJsonObject parsed = TestSmtpServer::parse(plain.toByteArray());
        QCOMPARE(header(parsed, QStringLiteral("Subject")), QStringLiteral("Betreff\r\nBcc: d@example.org"));
        QVERIFY(header(parsed, QStringLiteral("Bcc")).isEmpty());
    }

    // No line is longer than 78 characters: base64 bodies come in lines of 76.
    void base64LinesAreShort()
    {
        MimeMessage message;
        // 100000 bytes give 133336 base64 characters, which is 1754 full lines of 76 and a last
        // one of 32. The file name adds a non-ASCII header text that has to respect the limit too.
        message.addPart(MimeAttachment(QByteArray(100000, 'x'), QStringLiteral("Groß.bin")));
        const QByteArray bytes = message.toByteArray();
        for (const QByteArray &line : bytes.split('\n'))
            QVERIFY2(line.size() <= 78 + 1, line.constData()); // with its CR
        const QJsonObject parsed = TestSmtpServer::parse(bytes);
        const QJsonObject part = parsed.value(QStringLiteral("parts")).toArray().at(0).toObject();
        QCOMPARE(part.value(QStringLiteral("filename")).toString(), QStringLiteral("Groß.bin"));
        // Comparing the decoded bytes shows that the line breaks put into the base64 text neither
        // lose nor add data.
        QCOMPARE(QByteArray::fromBase64(part.value(QStringLiteral("payload")).toString().toLatin1()), QByteArray(100000, 'x'));
    }
};
OVX_TEST_CLASS(TestMimeMessage)

#include "tst_smtp.moc"
