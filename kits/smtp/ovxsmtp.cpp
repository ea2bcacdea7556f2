// The SMTP conversation: blocking calls over one QSslSocket, each bounded by its time-out; a
// cancel shuts the socket down, which ends any wait on it at once.
#include "ovxsmtp.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QSslConfiguration>
#include <QSslSocket>

#include <sys/socket.h>

namespace {

// An address goes into MAIL FROM / RCPT TO as it is: nothing that could end or bend the command.
bool isSafeAddress(const QString &address)
{
    if (address.isEmpty())
        return false;
    for (const QChar c : address) {
        // Space, CR, LF and NUL are all at or below 0x20. A CR LF in an address would start a
        // second command, and a '>' would close the path early.
        if (c.unicode() <= 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

} // namespace

SmtpClient::SmtpClient(const QString &host, int port, ConnectionType connectionType, QObject *parent)
    : QObject(parent), m_host(host), m_port(port), m_connectionType(connectionType)
{
    // Lets smtpError be delivered through a queued connection, as happens when the receiver lives
    // in another thread than the one making the calls.
    qRegisterMetaType<SmtpClient::SmtpError>("SmtpClient::SmtpError");
    QString local = QHostInfo::localHostName();
    // EHLO wants a domain or an address literal; fall back to a neutral literal.
    for (const QChar c : local) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-') && c != QLatin1Char('.')) {
            local.clear();
            break;
        }
    }
    m_name = local.isEmpty() ? QStringLiteral("[127.0.0.1]") : local;
}

// Defined here, where QSslSocket is a complete type; the header merely declares it, and the
// unique_ptr needs the full class to delete it.
SmtpClient::~SmtpClient() = default;

// Returns false in every case, so callers can write "return fail(...)". A cancel outranks whatever
// error it caused: the wait it broke off looks like a lost connection, but is recorded as
// Cancelled, with its own text and without smtpError.
bool SmtpClient::fail(SmtpError error, Failure failure, const QString &text)
{
    if (m_cancelled.load()) {
        m_errorString = tr("Abgebrochen.");
        m_failure.store(Failure::Cancelled);
        return false;
    }
    m_errorString = text;
    m_failure.store(failure);
    emit smtpError(error);
    return false;
}

// Works with cancel() in either order: cancel() sets the flag before it takes the mutex, so
// whichever of the two locks second sees what the other did. A cancel that came before the
// descriptor was known is thus carried out here.
void SmtpClient::publishDescriptor(qintptr descriptor)
{
    std::lock_guard<std::mutex> lock(m_descriptorMutex);
    m_descriptor = descriptor;
    if (m_descriptor >= 0 && m_cancelled.load())
        ::shutdown(int(m_descriptor), SHUT_RDWR);
}

void SmtpClient::abortSocket()
{
    // Taken back before the socket closes: the system may give the same number to another
    // connection, which a late cancel() would then shut down.
    publishDescriptor(-1);
    if (m_socket)
        m_socket->abort();
}

void SmtpClient::cancel()
{
    // Set before the lock is taken, so that a publishDescriptor() running next finds it. The
    // socket object itself is not touched here, as it belongs to the thread making the calls;
    // shutdown() on the descriptor wakes that thread's wait.
    m_cancelled.store(true);
    std::lock_guard<std::mutex> lock(m_descriptorMutex);
    if (m_descriptor >= 0)
        ::shutdown(int(m_descriptor), SHUT_RDWR);
}

void SmtpClient::close()
{
    abortSocket();
    m_socket.reset();
}

// The socket's own text and, for a refused certificate, what was wrong with it.
QString SmtpClient::sslFailure() const
{
    // Reads the live socket, so it has to be called before abortSocket().
    QStringList certificate;
    for (const QSslError &e : m_socket->sslHandshakeErrors())
        certificate << e.errorString();
    if (certificate.isEmpty())
        return tr("Die verschlüsselte Verbindung kam nicht zustande: %1").arg(m_socket->errorString());
    return tr("Das Zertifikat des Mailservers wird nicht anerkannt: %1").arg(certificate.join(QStringLiteral("; ")));
}

bool SmtpClient::encrypted() const
{
    return m_socket && m_socket->isEncrypted();
}

bool SmtpClient::connectToHost()
{
    // The empty text is not shown to anyone: with the flag set, fail() puts in its own.
    if (m_cancelled.load())
        return fail(ConnectionTimeoutError, Failure::Cancelled, QString());
    m_failure.store(Failure::None);
    abortSocket();
    m_socket.reset(new QSslSocket);
    m_buffer.clear();
    m_capabilities.clear();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // setCaCertificates() replaces the list, so the existing certificates are passed along with
    // the added ones.
    if (!m_caCertificates.isEmpty())
        config.setCaCertificates(config.caCertificates() + m_caCertificates);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(config);
    // Set for both ways to TLS: the certificate has to match the host the caller named.
    m_socket->setPeerVerifyName(m_host);

    // Checked before the cast to quint16, which would wrap: 65561 would quietly become port 25.
    if (m_port <= 0 || m_port > 65535)
        return fail(ConnectionTimeoutError, Failure::NoConnection, tr("Die Portnummer %1 ist ungültig.").arg(m_port));

    // A server given by its address has its socket at once; one given by name, once found.
    if (m_connectionType == SslConnection) {
        m_socket->connectToHostEncrypted(m_host, static_cast<quint16>(m_port));
        // While the name is still being looked up this is -1, which cancel() leaves alone; the
        // call after the connection is made hands over the real descriptor.
        publishDescriptor(m_socket->socketDescriptor());
        if (!m_socket->waitForEncrypted(m_connectionTimeout)) {
            // Tells a server that was reached but failed in TLS from one that was not reached. A
            // refused certificate gives Encryption, a refused connection NoConnection. Both the
            // kind and the text are taken before abortSocket() resets the socket.
            const bool tls = !m_socket->sslHandshakeErrors().isEmpty()
                             || m_socket->error() == QAbstractSocket::SslHandshakeFailedError;
            const QString text = tls ? sslFailure() : tr("Keine Verbindung zu %1: %2").arg(m_host, m_socket->errorString());
            abortSocket();
            return fail(ConnectionTimeoutError, tls ? Failure::Encryption : Failure::NoConnection, text);
        }
    } else {
        m_socket->connectToHost(m_host, static_cast<quint16>(m_port));
        publishDescriptor(m_socket->socketDescriptor());
        if (!m_socket->waitForConnected(m_connectionTimeout)) {
            const QString text = tr("Keine Verbindung zu %1: %2").arg(m_host, m_socket->errorString());
            abortSocket();
            return fail(ConnectionTimeoutError, Failure::NoConnection, text);
        }
    }
    // Now the descriptor is known in either case. If a cancel came during the lookup, this shuts
    // the connection down and the read below fails as Cancelled.
    publishDescriptor(m_socket->socketDescriptor());

    if (!readResponse())
        return false;
    // A greeting of 554 counts as Refused, one of 250 as UnexpectedReply. The socket stays open
    // here; close() ends it.
    if (m_responseCode != 220)
        return fail(ServerError, m_responseCode >= 400 ? Failure::Refused : Failure::UnexpectedReply,
                    tr("Unerwartete Begrüßung des Servers: %1 %2").arg(m_responseCode).arg(m_responseText));
    if (!ehlo())
        return false;

    if (m_connectionType == TlsConnection) {
        // Without the offer the connection is dropped rather than used in the clear, since the
        // caller asked for TlsConnection. A refused STARTTLS below is treated the same way.
        if (!m_capabilities.contains(QStringLiteral("STARTTLS"))) {
            abortSocket();
            return fail(ConnectionTimeoutError, Failure::Encryption,
                        tr("Der Mailserver bietet keine Verschlüsselung mit STARTTLS an."));
        }
        if (!sendCommand("STARTTLS") || !readResponse())
            return false;
        if (m_responseCode != 220) {
            abortSocket();
            return fail(ConnectionTimeoutError, Failure::Encryption,
                        tr("Der Mailserver lehnt STARTTLS ab: %1 %2").arg(m_responseCode).arg(m_responseText));
        }
        // Nothing the server sent in the clear after its go-ahead may count as an answer later.
        m_buffer.clear();
        m_socket->readAll();
        m_socket->startClientEncryption();
        if (!m_socket->waitForEncrypted(m_connectionTimeout)) {
            const QString text = sslFailure();
            abortSocket();
            return fail(ConnectionTimeoutError, Failure::Encryption, text);
        }
        // What was offered before the upgrade counts no more.
        if (!ehlo())
            return false;
    }
    return true;
}

// Needed once per connection state: after the greeting and again after STARTTLS. Each success
// replaces m_capabilities, on which the STARTTLS check and login() rely.
bool SmtpClient::ehlo()
{
    if (!sendCommand("EHLO " + m_name.toLatin1()) || !readResponse())
        return false;
    if (m_responseCode != 250)
        return fail(ServerError, m_responseCode >= 400 ? Failure::Refused : Failure::UnexpectedReply,
                    tr("Der Mailserver lehnt EHLO ab: %1 %2").arg(m_responseCode).arg(m_responseText));
    m_capabilities.clear();
    const QStringList lines = m_responseText.split(QLatin1Char('\n'));
    // readResponse() has already removed codes and separators, so "250-host", "250-STARTTLS", "250
    // auth plain login" yields "STARTTLS" and "AUTH PLAIN LOGIN". Upper case lets the later
    // comparisons be exact.
    for (int i = 1; i < lines.size(); ++i) // the first line is the server's name
        m_capabilities << lines.at(i).trimmed().toUpper();
    return true;
}

bool SmtpClient::login()
{
    return login(m_user, m_password, m_authMethod);
}

bool SmtpClient::login(const QString &user, const QString &password, AuthMethod method)
{
    if (m_cancelled.load())
        return fail(ClientError, Failure::Cancelled, QString());
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return fail(ClientError, Failure::ConnectionLost, tr("Keine Verbindung zum Mailserver."));
    // Stands before any AUTH command, so neither user name nor password has left the machine when
    // this fails.
    if (!encrypted() && !m_allowUnencryptedLogin)
        return fail(ClientError, Failure::UnencryptedLogin,
                    tr("Die Anmeldung über eine unverschlüsselte Verbindung wird nicht vorgenommen."));

    // The first AUTH line of the capabilities lists the mechanisms.
    QStringList mechanisms;
    // Each matching line adds to the list. Both prefixes are five characters long, so mid(5)
    // serves either: "AUTH PLAIN LOGIN" and "AUTH=PLAIN LOGIN" both give PLAIN and LOGIN.
    for (const QString &cap : qAsConst(m_capabilities)) {
        if (cap.startsWith(QLatin1String("AUTH ")) || cap.startsWith(QLatin1String("AUTH=")))
            mechanisms += cap.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Switches to LOGIN when PLAIN is missing, LOGIN is listed and setAuthMethod() was not called.
    // If the server lists no mechanisms, PLAIN is tried and its reply decides.
    if (!m_authMethodSet && method == AuthPlain && !mechanisms.contains(QStringLiteral("PLAIN"))
        && mechanisms.contains(QStringLiteral("LOGIN")))
        method = AuthLogin;

    if (method == AuthPlain) {
        // An empty authorization identity, then user and password, each after a NUL. User "a" with
        // password "b" gives the bytes 00 61 00 62, sent as "AGEAYg==".
        const QByteArray token = ('\0' + user.toUtf8() + '\0' + password.toUtf8()).toBase64();
        if (!sendCommand("AUTH PLAIN " + token) || !readResponse())
            return false;
    } else {
        if (!sendCommand("AUTH LOGIN") || !readResponse())
            return false;
        // 334 asks for the next item: first the user name, then the password. Any other code skips
        // the rest and is judged by the check for 235 below, so a server refusing AUTH LOGIN is
        // not sent the name.
        if (m_responseCode == 334) {
            if (!sendCommand(user.toUtf8().toBase64()) || !readResponse())
                return false;
            if (m_responseCode == 334 && (!sendCommand(password.toUtf8().toBase64()) || !readResponse()))
                return false;
        }
    }
    if (m_responseCode != 235)
        return fail(AuthenticationFailedError, Failure::LoginRefused, serverReply());
    return true;
}

bool SmtpClient::expect(int code, SmtpError otherwise)
{
    // readResponse() has reported the failure itself; reporting again would emit smtpError twice.
    if (!readResponse())
        return false;
    if (m_responseCode == code)
        return true;
    // expect() waits for the replies to the mail: a 4xx or 5xx is the mail refused.
    const QString text = serverReply();
    // 450 gives ServerError and 550 ClientError, both as MailRefused. A code below 400, such as
    // 250 where 354 was due, gives the caller's "otherwise" and UnexpectedReply.
    if (m_responseCode >= 400 && m_responseCode < 500)
        return fail(ServerError, Failure::MailRefused, text);
    if (m_responseCode >= 500)
        return fail(ClientError, Failure::MailRefused, text);
    return fail(otherwise, Failure::UnexpectedReply, text);
}

bool SmtpClient::checkMessage(const MimeMessage &message)
{
    // The message holds its parts as plain MimePart copies; the valid flag and error text lie in
    // that base class, so an attachment's read failure survives the copying.
    for (const MimePart &part : message.parts()) {
        if (!part.isValid())
            return fail(ClientError, Failure::UnreadableAttachment, part.errorString());
    }
    QList<EmailAddress> recipients = message.recipients(MimeMessage::To);
    recipients += message.recipients(MimeMessage::Cc);
    recipients += message.recipients(MimeMessage::Bcc);
    if (recipients.isEmpty())
        return fail(ClientError, Failure::InvalidMessage, tr("Die Mail hat keinen Empfänger."));
    if (!isSafeAddress(message.sender().address()))
        return fail(ClientError, Failure::InvalidMessage, tr("Die Absenderadresse ist ungültig."));
    for (const EmailAddress &r : qAsConst(recipients)) {
        if (!isSafeAddress(r.address()))
            return fail(ClientError, Failure::InvalidMessage, tr("Eine Empfängeradresse ist ungültig."));
    }
    return true;
}

bool SmtpClient::sendMail(const MimeMessage &message)
{
    if (m_cancelled.load())
        return fail(ClientError, Failure::Cancelled, QString());
    // Comes before the look at the socket, so a faulty message is reported as such even without a
    // connection.
    if (!checkMessage(message))
        return false;
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return fail(ClientError, Failure::ConnectionLost, tr("Keine Verbindung zum Mailserver."));
    QList<EmailAddress> recipients = message.recipients(MimeMessage::To);
    recipients += message.recipients(MimeMessage::Cc);
    recipients += message.recipients(MimeMessage::Bcc);

    if (!sendCommand("MAIL FROM:<" + message.sender().address().toUtf8() + '>') || !expect(250, ServerError))
        return false;
    // One refused recipient fails the whole mail. As DATA has not been sent yet, none of the
    // others receives it either.
    for (const EmailAddress &r : qAsConst(recipients)) {
        if (!sendCommand("RCPT TO:<" + r.address().toUtf8() + '>'))
            return false;
        if (!readResponse())
            return false;
        // 251 also accepts the recipient, the server forwarding the mail; expect() knows a single
        // good code, so the reply is judged here.
        if (m_responseCode != 250 && m_responseCode != 251)
            return fail(m_responseCode >= 500 ? ClientError : ServerError,
                        m_responseCode >= 400 ? Failure::MailRefused : Failure::UnexpectedReply, serverReply());
    }
    if (!sendCommand("DATA") || !expect(354, ServerError))
        return false;

    // Dot-stuffing, then the end mark.
    QByteArray data = message.toByteArray();
    // The first line has no CR LF before it, so the replace below would miss its dot. A line "."
    // goes out as ".." and the server takes the extra dot off again.
    if (data.startsWith('.'))
        data.prepend('.');
    data.replace("\r\n.", "\r\n..");
    // The end mark is a dot on its own line. It is added after the stuffing, which would otherwise
    // double its dot and leave the server waiting for the end.
    if (!data.endsWith("\r\n"))
        data += "\r\n";
    data += ".\r\n";
    // The send time-out covers handing over the whole message; the wait for the final 250 then has
    // the response time-out.
    if (!writeAll(data, m_sendTimeout))
        return false;
    return expect(250, ServerError);
}

void SmtpClient::quit()
{
    publishDescriptor(-1);
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState && !m_cancelled.load()) {
        // A failing QUIT is no reason to report anything: the mail is out or it is not.
        m_socket->write("QUIT\r\n");
        if (m_socket->waitForBytesWritten(m_responseTimeout))
            m_socket->waitForReadyRead(m_responseTimeout);
        m_socket->disconnectFromHost();
        // The disconnect may already be complete, and then there is nothing to wait for.
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(1000);
    }
    m_socket.reset();
}

// Why a wait on the socket ended without what was waited for.
QString SmtpClient::lostConnection(bool expired) const
{
    // Comes first because the socket's own error need not be a time-out when the caller's deadline
    // has run out.
    if (expired)
        return tr("Der Mailserver hat nicht rechtzeitig geantwortet.");
    switch (m_socket->error()) {
    case QAbstractSocket::SocketTimeoutError:
        return tr("Der Mailserver hat nicht rechtzeitig geantwortet.");
    case QAbstractSocket::RemoteHostClosedError:
        return tr("Der Mailserver hat die Verbindung beendet.");
    default:
        return m_socket->state() == QAbstractSocket::ConnectedState
                   ? tr("Die Verbindung zum Mailserver ist abgebrochen: %1").arg(m_socket->errorString())
                   : tr("Der Mailserver hat die Verbindung beendet.");
    }
}

SmtpClient::Failure SmtpClient::lostConnectionKind(bool expired, Failure timeout) const
{
    // The caller names its kind of time-out: writeAll() passes WriteTimeout, readResponse()
    // NoAnswer.
    return expired || m_socket->error() == QAbstractSocket::SocketTimeoutError ? timeout : Failure::ConnectionLost;
}

QString SmtpClient::serverReply() const
{
    return tr("Antwort des Mailservers: %1 %2").arg(m_responseCode).arg(m_responseText);
}

bool SmtpClient::sendCommand(const QByteArray &command)
{
    return writeAll(command + "\r\n", m_responseTimeout);
}

bool SmtpClient::writeAll(const QByteArray &bytes, int timeout)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return fail(SendDataTimeoutError, Failure::ConnectionLost, tr("Der Mailserver hat die Verbindung beendet."));
    m_socket->write(bytes);
    // One deadline for all the bytes, not one per wait: with 60000 ms and 45000 used up, the next
    // wait gets 15000.
    QDeadlineTimer deadline(timeout);
    while (m_socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_socket->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
            // Text and kind are read from the socket before abortSocket() changes its state.
            const QString text = lostConnection(deadline.hasExpired());
            const Failure kind = lostConnectionKind(deadline.hasExpired(), Failure::WriteTimeout);
            abortSocket();
            return fail(SendDataTimeoutError, kind, text);
        }
    }
    return true;
}

// Reads one whole reply, of one line or several, under a single deadline. Needs an existing
// socket, which connectToHost() or the writeAll() before it has made sure of. Bytes after the
// reply stay in m_buffer for the next call.
bool SmtpClient::readResponse()
{
    QDeadlineTimer deadline(m_responseTimeout);
    QStringList lines;
    for (;;) {
        int eol;
        while ((eol = m_buffer.indexOf('\n')) < 0) {
            // Bytes that have already arrived are taken first, as waitForReadyRead() waits for new
            // ones and could time out with the answer at hand.
            if (m_socket->bytesAvailable() > 0) {
                m_buffer += m_socket->readAll();
                continue;
            }
            if (deadline.hasExpired() || !m_socket->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                const QString text = lostConnection(deadline.hasExpired());
                const Failure kind = lostConnectionKind(deadline.hasExpired(), Failure::NoAnswer);
                abortSocket();
                return fail(ResponseTimeoutError, kind, text);
            }
            m_buffer += m_socket->readAll();
        }
        const QByteArray line = m_buffer.left(eol).trimmed();
        m_buffer.remove(0, eol + 1);
        bool ok = false;
        const int code = line.left(3).toInt(&ok);
        // "25" parses as a number but is too short to be a code. The connection is dropped, since
        // later replies could no longer be matched to their commands.
        if (!ok || line.size() < 3) {
            abortSocket();
            return fail(ServerError, Failure::UnexpectedReply, tr("Der Mailserver hat eine unverständliche Antwort gesendet."));
        }
        lines << QString::fromUtf8(line.mid(4));
        // "250-SIZE" announces more lines, "250 OK" ends the reply, and so does a bare "250";
        // testing the size first keeps at(3) within the line. Code and text are set at this point
        // alone, so after a failed read they still hold the previous reply.
        if (line.size() == 3 || line.at(3) != '-') {
            m_responseCode = code;
            m_responseText = lines.join(QLatin1Char('\n'));
            return true;
        }
    }
}
