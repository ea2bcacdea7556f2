#pragma once
// A small FTP client with a command queue: connect, login, cd, mkdir, remove, list and put, run
// one after the other in passive mode. Explicit TLS (AUTH TLS, protected data connections) with
// the certificate checked is the default; plain FTP only when asked for.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QTimer>

#include <memory>

class QIODevice;
class QSslSocket;
class QTcpSocket;

// One entry of a folder listing.
struct OvxFtpEntry {
    QString name;
    bool isDir = false;
    bool isFile = false;
    bool isSymLink = false;
    qint64 size = 0;
    QDateTime lastModified;
};

class OvxFtp : public QObject
{
    Q_OBJECT
public:
    enum Command { None, ConnectToHost, Login, Close, List, Cd, Put, Remove, Mkdir };
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected };
    enum TransferType { Binary, Ascii };
    // RequireTls refuses a server that does not offer TLS; Plain sends everything in the clear.
    enum Security { RequireTls, Plain };

    explicit OvxFtp(QObject *parent = nullptr);
    ~OvxFtp() override;

    void setSecurity(Security security) { m_security = security; }
    Security security() const { return m_security; }
    // Certificates trusted besides the system's (a server with its own certificate authority).
    void addCaCertificates(const QList<QSslCertificate> &certificates) { m_caCertificates += certificates; }
    // Seconds without an answer after which the running command fails.
    void setTimeout(int seconds) { m_timeoutMs = seconds * 1000; }

    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user, const QString &password);
    int close();
    int list(const QString &folder = QString());
    int cd(const QString &folder);
    // Stores the device's bytes under the name; the device is opened for reading when the
    // transfer starts (unless it is open) and must live until the put has finished.
    int put(QIODevice *device, const QString &file, TransferType type = Binary);
    int remove(const QString &file);
    int mkdir(const QString &folder);

    Command currentCommand() const;
    int currentId() const;
    bool hasPendingCommands() const;
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    // Drops the pending commands, ends the running one with an error and closes the connection.
    void abort();

    // Parses one line of a LIST answer (Unix or DOS form); false for lines that are no entry.
    static bool parseListLine(const QString &line, OvxFtpEntry *entry);

signals:
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);
    void listInfo(const OvxFtpEntry &entry);
    void dataTransferProgress(qint64 done, qint64 total);

private:
    struct Pending {
        int id = 0;
        Command command = None;
        QString arg1;
        QString arg2;
        quint16 port = 0;
        QPointer<QIODevice> device;
        TransferType type = Binary;
    };
    enum Step {
        Idle,
        Connecting, Greeting, AuthTls, Handshake,
        User, Pass, Pbsz, Prot, TypeAfterLogin,
        SimpleCommand,
        TypeForTransfer, Passive, DataConnecting, TransferCommand, Transferring,
        Quitting
    };

    int enqueue(Pending pending);
    void startNext();
    void startCommand();
    void finishCommand(bool error, const QString &text = QString());
    void fail(Error error, const QString &text);
    void send(const QByteArray &line);
    void onControlReadyRead();
    void onReply(int code, const QString &text);
    void onDataConnected();
    void onDataReadyRead();
    void onDataClosed();
    void onDataBytesWritten();
    void sendMoreData();
    void closeUploadWhenWritten();
    void maybeEndTransfer();
    void openDataConnection(const QString &text);
    void closeData();
    void dropControl();
    void touch();
    QSslSocket *newSocket();

    Security m_security = RequireTls;
    QList<QSslCertificate> m_caCertificates;
    int m_timeoutMs = 30000;
    QTimer m_timer;

    QList<Pending> m_queue;
    Pending m_current;
    bool m_running = false;
    bool m_finishing = false;
    int m_nextId = 1;
    Step m_step = Idle;
    Error m_error = NoError;
    QString m_errorString;

    QSslSocket *m_control = nullptr;
    QSslSocket *m_data = nullptr;
    QString m_host;
    bool m_tls = false;
    QByteArray m_controlBuffer;
    QString m_replyLines;
    int m_multiCode = 0;

    QByteArray m_listBuffer;
    bool m_transferReplied = false;
    bool m_transferReplyOk = false;
    QString m_transferReplyText;
    bool m_dataDone = false;
    bool m_deviceOpenedHere = false;
    qint64 m_sent = 0;
    qint64 m_total = 0;
    bool m_sentAll = false;
};

Q_DECLARE_METATYPE(OvxFtpEntry)
