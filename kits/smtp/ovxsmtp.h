#pragma once
// A small SMTP client with MIME messages for sending mail straight to an outgoing server.
//
// Use: build a MimeMessage (sender, To/BCC recipients, subject, a MimeText and MimeAttachments),
// then on one SmtpClient call connectToHost(), login(), sendMail(message) and quit(); each call
// returns only when finished and gives false on failure, after emitting smtpError with the code.
//   SmtpClient client(host, port, SmtpClient::TlsConnection);
//   client.setUser(user); client.setPassword(password);
//   connect(&client, &SmtpClient::smtpError, receiver, &Receiver::onSmtpError);
//   if (client.connectToHost() && client.login() && client.sendMail(message)) client.quit();
// TLS always verifies the server's certificate; STARTTLS fails when the server does not offer
// it; login over an unencrypted connection is refused unless setAllowUnencryptedLogin(true).
// Parts and addresses are held by value; nothing has to outlive the message.
// The calls may run on a thread of their own (SmtpSending does so); cancel() from any thread
// stops the call under way.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

class QFile;
class QSslSocket;

// An e-mail address with an optional display name.
class EmailAddress
{
public:
    EmailAddress() = default;
    EmailAddress(const QString &address, const QString &name = QString())
        : m_address(address), m_name(name)
    {
    }
    QString address() const { return m_address; }
    QString name() const { return m_name; }
    // The header form: the name encoded where it needs to be, then "<address>".
    QByteArray toHeader() const;

private:
    QString m_address;
    QString m_name;
};

// One part of a multipart message: its headers and its already encoded body.
class MimePart
{
public:
    virtual ~MimePart() = default;
    // Headers and body, lines ended by CR LF.
    QByteArray toByteArray() const;
    // False when the part's content could not be read (an attachment whose file failed).
    bool isValid() const { return m_valid; }
    QString errorString() const { return m_errorString; }

protected:
    QByteArray m_headers;
    QByteArray m_body;
    bool m_valid = true;
    QString m_errorString;
};

// A plain-text part in UTF-8.
class MimeText : public MimePart
{
public:
    explicit MimeText(const QString &text = QString());
};

// An attachment, base64-encoded, with its content type guessed from the name.
class MimeAttachment : public MimePart
{
public:
    // From bytes in memory, under the given file name.
    MimeAttachment(const QByteArray &bytes, const QString &fileName);
    // From a file, read whole now, named after the file's own name on disk; isValid() is false
    // when the file cannot be read, and sending a message holding it fails.
    explicit MimeAttachment(QFile *file);

    QString fileName() const { return m_fileName; }

private:
    void build(const QByteArray &bytes, const QString &fileName);
    QString m_fileName;
};

// A message with a sender, recipients, a subject and multipart/mixed content. BCC recipients
// are given to the server only; no Bcc header is ever written.
class MimeMessage
{
public:
    enum RecipientType { To = 0, Cc = 1, Bcc = 2 };

    void setSender(const EmailAddress &sender) { m_sender = sender; }
    void addRecipient(const EmailAddress &recipient, RecipientType type = To);
    void setSubject(const QString &subject) { m_subject = subject; }
    // Parts are copied; the caller's objects may go away.
    void addPart(const MimePart &part) { m_parts << part; }

    EmailAddress sender() const { return m_sender; }
    QList<EmailAddress> recipients(RecipientType type) const;
    QString subject() const { return m_subject; }
    const QList<MimePart> &parts() const { return m_parts; }

    // The whole message as sent after DATA (before dot-stuffing), lines ended by CR LF.
    QByteArray toByteArray() const;

private:
    EmailAddress m_sender;
    QList<EmailAddress> m_to;
    QList<EmailAddress> m_cc;
    QList<EmailAddress> m_bcc;
    QString m_subject;
    QList<MimePart> m_parts;
};

class SmtpClient : public QObject
{
    Q_OBJECT
public:
    // 0 plain, 1 encrypted from the start (SSL/TLS), 2 plain upgraded with STARTTLS.
    enum ConnectionType { TcpConnection = 0, SslConnection = 1, TlsConnection = 2 };
    enum AuthMethod { AuthPlain, AuthLogin };
    enum SmtpError {
        ConnectionTimeoutError = 0, // no connection, or encryption not established
        ResponseTimeoutError = 1,   // no answer from the server in time
        SendDataTimeoutError = 2,   // a command was not written in time
        AuthenticationFailedError = 3,
        ServerError = 4, // a 4xx reply, or an unexpected reply to the greeting or EHLO
        ClientError = 5  // a 5xx reply, or a request the client refuses to make
    };
    Q_ENUM(SmtpError)
    // What failed, finer than the signal's code: the class of failure the user is told first,
    // the reason (errorString) following it.
    enum class Failure {
        None,
        NoConnection,         // the server could not be reached
        Encryption,           // TLS did not come about: certificate, handshake, no STARTTLS
        NoAnswer,             // the server did not answer in time
        WriteTimeout,         // a command or the message could not be written in time
        ConnectionLost,       // the server closed the connection, or it broke off
        UnexpectedReply,      // a reply that is no refusal and not the one expected
        Refused,              // a 4xx/5xx reply to the greeting or EHLO
        LoginRefused,         // the server refused user name or password
        MailRefused,          // a 4xx/5xx reply to the sender, a recipient or the message
        UnencryptedLogin,     // login over a plain connection that was not allowed
        InvalidMessage,       // no recipient, or an address the client will not send
        UnreadableAttachment, // a file attached could not be read
        Cancelled
    };
    Q_ENUM(Failure)

    explicit SmtpClient(const QString &host = QStringLiteral("localhost"), int port = 25,
                        ConnectionType connectionType = TcpConnection, QObject *parent = nullptr);
    ~SmtpClient() override;

    void setUser(const QString &user) { m_user = user; }
    void setPassword(const QString &password) { m_password = password; }
    // PLAIN by default, LOGIN when the server offers only that.
    void setAuthMethod(AuthMethod method) { m_authMethod = method; m_authMethodSet = true; }
    // The name sent with EHLO.
    void setName(const QString &name) { m_name = name; }
    // Login over a connection that is not encrypted, for a caller whose user confirmed it.
    void setAllowUnencryptedLogin(bool allow) { m_allowUnencryptedLogin = allow; }
    // Certificates trusted besides the system's (a server with its own certificate authority).
    void addCaCertificates(const QList<QSslCertificate> &certificates) { m_caCertificates += certificates; }
    // Milliseconds.
    void setConnectionTimeout(int ms) { m_connectionTimeout = ms; }
    void setResponseTimeout(int ms) { m_responseTimeout = ms; }
    void setSendMessageTimeout(int ms) { m_sendTimeout = ms; }

    QString host() const { return m_host; }
    int port() const { return m_port; }
    ConnectionType connectionType() const { return m_connectionType; }
    // The reply code and text of the server's last answer.
    int responseCode() const { return m_responseCode; }
    QString responseText() const { return m_responseText; }
    // Why the last call failed, in the user's language: the server's reply line, the
    // certificate problem, the file that could not be read... (never holds the password).
    QString errorString() const { return m_errorString; }
    // The class of the last failure (None before any); thread-safe.
    Failure failure() const { return m_failure.load(); }

    // Whether the message can be sent at all, without a word to the server: every part read
    // (an attachment's file), at least one recipient, every address usable. Fails like the
    // other calls (smtpError, errorString, failure). sendMail checks the same first.
    bool checkMessage(const MimeMessage &message);

    // Greeting, EHLO and, for TlsConnection, STARTTLS and EHLO again.
    bool connectToHost();
    bool login();
    bool login(const QString &user, const QString &password, AuthMethod method = AuthPlain);
    // MAIL FROM, RCPT TO for every To, Cc and BCC recipient, DATA.
    bool sendMail(const MimeMessage &message);
    // QUIT and close.
    void quit();
    // Closes the connection without a word to the server (after a failure).
    void close();

    // Stops the call under way from any thread: its connection is shut down and it returns
    // false without smtpError; every later call fails at once. Thread-safe.
    void cancel();
    bool wasCancelled() const { return m_cancelled.load(); }

signals:
    void smtpError(SmtpClient::SmtpError error);

private:
    bool fail(SmtpError error, Failure failure, const QString &text);
    bool sendCommand(const QByteArray &command);
    bool writeAll(const QByteArray &bytes, int timeout);
    bool readResponse();
    bool expect(int code, SmtpError otherwise);
    bool ehlo();
    bool encrypted() const;
    // The socket's descriptor made known to cancel(), or taken back (-1) before it closes.
    void publishDescriptor(qintptr descriptor);
    void abortSocket();
    QString sslFailure() const;
    // The last reply as the user reads it: "Antwort des Mailservers: " and its code and text.
    QString serverReply() const;
    // Why a wait ended without what it waited for (expired: its time ran out), and its class:
    // the time-out given or a connection that ended.
    QString lostConnection(bool expired) const;
    Failure lostConnectionKind(bool expired, Failure timeout) const;

    QString m_host;
    int m_port;
    ConnectionType m_connectionType;
    QString m_user;
    QString m_password;
    QString m_name;
    AuthMethod m_authMethod = AuthPlain;
    bool m_authMethodSet = false;
    bool m_allowUnencryptedLogin = false;
    QList<QSslCertificate> m_caCertificates;
    int m_connectionTimeout = 15000;
    int m_responseTimeout = 30000;
    int m_sendTimeout = 60000;
    std::unique_ptr<QSslSocket> m_socket;
    QByteArray m_buffer;
    QStringList m_capabilities;
    int m_responseCode = 0;
    QString m_responseText;
    QString m_errorString;
    std::atomic<Failure> m_failure{Failure::None};
    std::atomic<bool> m_cancelled{false};
    std::mutex m_descriptorMutex;
    qintptr m_descriptor = -1;
};
