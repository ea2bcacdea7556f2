// The SMTP conversation: blocking calls over one QSslSocket, each bounded by its time-out.
#include "ovxsmtp.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {

// An address goes into MAIL FROM / RCPT TO as it is: nothing that could end or bend the command.
bool isSafeAddress(const QString &address)
{
    if (address.isEmpty())
        return false;
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

} // namespace

SmtpClient::SmtpClient(const QString &host, int port, ConnectionType connectionType, QObject *parent)
    : QObject(parent), m_host(host), m_port(port), m_connectionType(connectionType)
{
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

SmtpClient::~SmtpClient() = default;

bool SmtpClient::fail(SmtpError error, const QString &text)
{
    m_errorString = text;
    emit smtpError(error);
    return false;
}

bool SmtpClient::encrypted() const
{
    return m_socket && m_socket->isEncrypted();
}

bool SmtpClient::connectToHost()
{
    m_socket.reset(new QSslSocket);
    m_buffer.clear();
    m_capabilities.clear();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    if (!m_caCertificates.isEmpty())
        config.setCaCertificates(config.caCertificates() + m_caCertificates);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(config);
    m_socket->setPeerVerifyName(m_host);

    if (m_port <= 0 || m_port > 65535)
        return fail(ConnectionTimeoutError, QStringLiteral("invalid port %1").arg(m_port));

    if (m_connectionType == SslConnection) {
        m_socket->connectToHostEncrypted(m_host, static_cast<quint16>(m_port));
        if (!m_socket->waitForEncrypted(m_connectionTimeout)) {
            QString text = m_socket->errorString();
            for (const QSslError &e : m_socket->sslHandshakeErrors())
                text += QStringLiteral("; ") + e.errorString();
            m_socket->abort();
            return fail(ConnectionTimeoutError, text);
        }
    } else {
        m_socket->connectToHost(m_host, static_cast<quint16>(m_port));
        if (!m_socket->waitForConnected(m_connectionTimeout)) {
            const QString text = m_socket->errorString();
            m_socket->abort();
            return fail(ConnectionTimeoutError, text);
        }
    }

    if (!readResponse())
        return false;
    if (m_responseCode != 220)
        return fail(ServerError, QStringLiteral("unexpected greeting: %1 %2").arg(m_responseCode).arg(m_responseText));
    if (!ehlo())
        return false;

    if (m_connectionType == TlsConnection) {
        if (!m_capabilities.contains(QStringLiteral("STARTTLS"))) {
            m_socket->abort();
            return fail(ConnectionTimeoutError, QStringLiteral("the server does not offer STARTTLS"));
        }
        if (!sendCommand("STARTTLS") || !readResponse())
            return false;
        if (m_responseCode != 220) {
            m_socket->abort();
            return fail(ConnectionTimeoutError, QStringLiteral("STARTTLS refused: %1 %2").arg(m_responseCode).arg(m_responseText));
        }
        m_buffer.clear();
        m_socket->startClientEncryption();
        if (!m_socket->waitForEncrypted(m_connectionTimeout)) {
            QString text = m_socket->errorString();
            for (const QSslError &e : m_socket->sslHandshakeErrors())
                text += QStringLiteral("; ") + e.errorString();
            m_socket->abort();
            return fail(ConnectionTimeoutError, text);
        }
        // What was offered before the upgrade counts no more.
        if (!ehlo())
            return false;
    }
    return true;
}

bool SmtpClient::ehlo()
{
    if (!sendCommand("EHLO " + m_name.toLatin1()) || !readResponse())
        return false;
    if (m_responseCode != 250)
        return fail(ServerError, QStringLiteral("EHLO refused: %1 %2").arg(m_responseCode).arg(m_responseText));
    m_capabilities.clear();
    const QStringList lines = m_responseText.split(QLatin1Char('\n'));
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
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return fail(ClientError, QStringLiteral("not connected"));
    if (!encrypted() && !m_allowUnencryptedLogin)
        return fail(ClientError, QStringLiteral("login over an unencrypted connection refused"));

    // The first AUTH line of the capabilities lists the mechanisms.
    QStringList mechanisms;
    for (const QString &cap : qAsConst(m_capabilities)) {
        if (cap.startsWith(QLatin1String("AUTH ")) || cap.startsWith(QLatin1String("AUTH=")))
            mechanisms += cap.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (!m_authMethodSet && method == AuthPlain && !mechanisms.contains(QStringLiteral("PLAIN"))
        && mechanisms.contains(QStringLiteral("LOGIN")))
        method = AuthLogin;

    if (method == AuthPlain) {
        const QByteArray token = ('\0' + user.toUtf8() + '\0' + password.toUtf8()).toBase64();
        if (!sendCommand("AUTH PLAIN " + token) || !readResponse())
            return false;
    } else {
        if (!sendCommand("AUTH LOGIN") || !readResponse())
            return false;
        if (m_responseCode == 334) {
            if (!sendCommand(user.toUtf8().toBase64()) || !readResponse())
                return false;
            if (m_responseCode == 334 && (!sendCommand(password.toUtf8().toBase64()) || !readResponse()))
                return false;
        }
    }
    if (m_responseCode != 235)
        return fail(AuthenticationFailedError, QStringLiteral("login: %1 %2").arg(m_responseCode).arg(m_responseText));
    return true;
}

bool SmtpClient::expect(int code, SmtpError otherwise)
{
    if (!readResponse())
        return false;
    if (m_responseCode == code)
        return true;
    const QString text = QStringLiteral("%1 %2").arg(m_responseCode).arg(m_responseText);
    if (m_responseCode >= 400 && m_responseCode < 500)
        return fail(ServerError, text);
    if (m_responseCode >= 500)
        return fail(ClientError, text);
    return fail(otherwise, text);
}

bool SmtpClient::sendMail(const MimeMessage &message)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return fail(ClientError, QStringLiteral("not connected"));
    for (const MimePart &part : message.parts()) {
        if (!part.isValid())
            return fail(ClientError, QStringLiteral("a part could not be read: %1").arg(part.errorString()));
    }
    QList<EmailAddress> recipients = message.recipients(MimeMessage::To);
    recipients += message.recipients(MimeMessage::Cc);
    recipients += message.recipients(MimeMessage::Bcc);
    if (recipients.isEmpty())
        return fail(ClientError, QStringLiteral("no recipients"));
    if (!isSafeAddress(message.sender().address()))
        return fail(ClientError, QStringLiteral("invalid sender address"));
    for (const EmailAddress &r : qAsConst(recipients)) {
        if (!isSafeAddress(r.address()))
            return fail(ClientError, QStringLiteral("invalid recipient address"));
    }

    if (!sendCommand("MAIL FROM:<" + message.sender().address().toUtf8() + '>') || !expect(250, ServerError))
        return false;
    for (const EmailAddress &r : qAsConst(recipients)) {
        if (!sendCommand("RCPT TO:<" + r.address().toUtf8() + '>'))
            return false;
        if (!readResponse())
            return false;
        if (m_responseCode != 250 && m_responseCode != 251) {
            const QString text = QStringLiteral("%1 %2").arg(m_responseCode).arg(m_responseText);
            return fail(m_responseCode >= 500 ? ClientError : ServerError, text);
        }
    }
    if (!sendCommand("DATA") || !expect(354, ServerError))
        return false;

    // Dot-stuffing, then the end mark.
    QByteArray data = message.toByteArray();
    if (data.startsWith('.'))
        data.prepend('.');
    data.replace("\r\n.", "\r\n..");
    if (!data.endsWith("\r\n"))
        data += "\r\n";
    data += ".\r\n";
    if (!writeAll(data, m_sendTimeout))
        return false;
    return expect(250, ServerError);
}

void SmtpClient::quit()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        // A failing QUIT is no reason to report anything: the mail is out or it is not.
        m_socket->write("QUIT\r\n");
        if (m_socket->waitForBytesWritten(m_responseTimeout))
            m_socket->waitForReadyRead(m_responseTimeout);
        m_socket->disconnectFromHost();
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            m_socket->waitForDisconnected(1000);
    }
    m_socket.reset();
}

bool SmtpClient::sendCommand(const QByteArray &command)
{
    return writeAll(command + "\r\n", m_responseTimeout);
}

bool SmtpClient::writeAll(const QByteArray &bytes, int timeout)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return fail(SendDataTimeoutError, QStringLiteral("connection closed"));
    m_socket->write(bytes);
    QDeadlineTimer deadline(timeout);
    while (m_socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_socket->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
            const QString text = m_socket->errorString();
            m_socket->abort();
            return fail(SendDataTimeoutError, text);
        }
    }
    return true;
}

bool SmtpClient::readResponse()
{
    QDeadlineTimer deadline(m_responseTimeout);
    QStringList lines;
    for (;;) {
        int eol;
        while ((eol = m_buffer.indexOf('\n')) < 0) {
            if (m_socket->bytesAvailable() > 0) {
                m_buffer += m_socket->readAll();
                continue;
            }
            if (deadline.hasExpired() || !m_socket->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                const QString text = m_socket->state() == QAbstractSocket::ConnectedState
                                         ? QStringLiteral("no answer from the server")
                                         : QStringLiteral("connection closed by the server");
                m_socket->abort();
                return fail(ResponseTimeoutError, text);
            }
            m_buffer += m_socket->readAll();
        }
        const QByteArray line = m_buffer.left(eol).trimmed();
        m_buffer.remove(0, eol + 1);
        bool ok = false;
        const int code = line.left(3).toInt(&ok);
        if (!ok || line.size() < 3) {
            m_socket->abort();
            return fail(ServerError, QStringLiteral("malformed reply"));
        }
        lines << QString::fromUtf8(line.mid(4));
        if (line.size() == 3 || line.at(3) != '-') {
            m_responseCode = code;
            m_responseText = lines.join(QLatin1Char('\n'));
            return true;
        }
    }
}
