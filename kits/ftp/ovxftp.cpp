/*
 * Runs FTP commands one after another without blocking. Each public command is queued and returns
 * its id; startNext() takes the first, startCommand() sends its opening line, and the server's
 * replies drive onReply() from step to step until finishCommand() or fail() reports the end and
 * starts the next. A listing or upload also opens a data connection, and ends well only when both
 * the final reply and the end of the data are in. The first command must be a connect; an error
 * empties the queue.
 */
#include "ovxftp.h"

#include <QHostAddress>
#include <QIODevice>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {
constexpr qint64 ChunkSize = 64 * 1024;
constexpr qint64 MaxBuffered = 1024 * 1024;

// A name or path goes on the control connection as one line: no line breaks.
bool isSafeArgument(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

// 1 to 12, or 0 for an unknown name, since indexOf() gives -1: "Mar" is at index 2 and becomes 3,
// "Mai" becomes 0. The caller then leaves the date unset.
int monthNumber(const QString &name)
{
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    return months.indexOf(name.toLower()) + 1;
}
} // namespace

OvxFtp::OvxFtp(QObject *parent)
    : QObject(parent)
{
    // Lets a listing entry travel through queued signal connections.
    qRegisterMetaType<OvxFtpEntry>();
    m_timer.setSingleShot(true);
    // touch() restarts this timer at each sign of life, so it measures the server's silence and
    // not the length of a command: a long upload may run on as long as bytes move.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_running)
            fail(UnknownError, tr("Der FTP-Server antwortet nicht."));
    });
}

OvxFtp::~OvxFtp()
{
    // Both detach the sockets' signals before aborting them, so no slot runs in an object being
    // destroyed. A command still running gets no finish signal.
    closeData();
    dropControl();
}

int OvxFtp::enqueue(Pending pending)
{
    pending.id = m_nextId++;
    m_queue.append(pending);
    // The start waits for the event loop, so the caller has the id before commandStarted comes.
    // With more in the queue a start is already due, and while a command runs, finishCommand()
    // starts the next.
    if (!m_running && m_queue.size() == 1)
        QTimer::singleShot(0, this, &OvxFtp::startNext);
    return pending.id;
}

int OvxFtp::connectToHost(const QString &host, quint16 port)
{
    Pending p;
    p.command = ConnectToHost;
    p.arg1 = host;
    p.port = port;
    return enqueue(p);
}

int OvxFtp::login(const QString &user, const QString &password)
{
    Pending p;
    p.command = Login;
    p.arg1 = user.isEmpty() ? QStringLiteral("anonymous") : user;
    p.arg2 = password;
    return enqueue(p);
}

int OvxFtp::close()
{
    Pending p;
    p.command = Close;
    return enqueue(p);
}

int OvxFtp::list(const QString &folder)
{
    Pending p;
    p.command = List;
    p.arg1 = folder;
    return enqueue(p);
}

int OvxFtp::cd(const QString &folder)
{
    Pending p;
    p.command = Cd;
    p.arg1 = folder;
    return enqueue(p);
}

int OvxFtp::put(QIODevice *device, const QString &file, TransferType type)
{
    // A device not yet open is opened when the server is ready for the data, and closed again at
    // the end. One the caller opened is read from its current position and left open.
    Pending p;
    p.command = Put;
    p.arg1 = file;
    p.device = device;
    p.type = type;
    return enqueue(p);
}

int OvxFtp::remove(const QString &file)
{
    Pending p;
    p.command = Remove;
    p.arg1 = file;
    return enqueue(p);
}

int OvxFtp::mkdir(const QString &folder)
{
    Pending p;
    p.command = Mkdir;
    p.arg1 = folder;
    return enqueue(p);
}

OvxFtp::Command OvxFtp::currentCommand() const
{
    // Still names the command while its commandFinished is being reported; None comes only after
    // that.
    return m_running ? m_current.command : None;
}

int OvxFtp::currentId() const
{
    return m_running ? m_current.id : 0;
}

bool OvxFtp::hasPendingCommands() const
{
    // Counts waiting commands only, not the one running.
    return !m_queue.isEmpty();
}

void OvxFtp::startNext()
{
    if (m_running || m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    m_running = true;
    m_error = NoError;
    m_errorString.clear();
    emit commandStarted(m_current.id);
    // A slot on commandStarted may have called abort(), which leaves no current command to start.
    if (m_running)
        startCommand();
}

void OvxFtp::startCommand()
{
    touch();
    const Pending &c = m_current;
    // Only connecting and closing make sense without a control connection; closing then simply
    // succeeds.
    if (c.command != ConnectToHost && c.command != Close && !m_control) {
        fail(NotConnected, tr("Keine Verbindung zum FTP-Server."));
        return;
    }
    // A line break in a name would end the command early and make the server read the rest as
    // another command.
    if (!isSafeArgument(c.arg1) || !isSafeArgument(c.arg2)) {
        fail(UnknownError, tr("Ungültiger Name: %1").arg(c.arg1));
        return;
    }
    switch (c.command) {
    case ConnectToHost:
        // Connecting again replaces an existing session, including its half-read replies and its
        // TLS state.
        closeData();
        dropControl();
        m_host = c.arg1;
        m_tls = false;
        m_control = newSocket();
        // A TCP connection alone does not finish the command: the server's greeting must follow,
        // and with TLS also the AUTH exchange and the handshake.
        connect(m_control, &QAbstractSocket::connected, this, [this] {
            touch();
            m_step = Greeting;
        });
        connect(m_control, &QIODevice::readyRead, this, &OvxFtp::onControlReadyRead);
        // This is the end of a TLS connect. m_tls is set only here, and login and data connections
        // go by it.
        connect(m_control, &QSslSocket::encrypted, this, [this] {
            if (m_step == Handshake) {
                m_tls = true;
                finishCommand(false);
            }
        });
        // Only collects the texts. Nothing tells the socket to ignore the errors, so the handshake
        // fails, and the error handler below reports these texts in place of the socket's general
        // one.
        connect(m_control, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
                [this](const QList<QSslError> &errors) {
                    QStringList texts;
                    for (const QSslError &e : errors)
                        texts << e.errorString();
                    m_errorString = texts.join(QLatin1Char('\n'));
                });
        connect(m_control, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            // After QUIT the server may hang up, which is no error.
            if (!m_running || m_step == Quitting)
                return;
            Error code = UnknownError;
            // Host and refusal errors get their own code only while connecting; later breaks of
            // the connection are reported as UnknownError with the socket's text.
            if (m_step == Connecting)
                code = e == QAbstractSocket::HostNotFoundError ? HostNotFound
                       : e == QAbstractSocket::ConnectionRefusedError ? ConnectionRefused : UnknownError;
            QString text = m_control ? m_control->errorString() : QString();
            if (e == QAbstractSocket::SslHandshakeFailedError && !m_errorString.isEmpty())
                text = m_errorString;
            fail(code, text);
        });
        m_step = Connecting;
        m_control->connectToHost(c.arg1, c.port);
        return;
    case Login:
        m_step = User;
        send("USER " + c.arg1.toUtf8());
        return;
    case Close:
        if (!m_control) {
            finishCommand(false);
            return;
        }
        m_step = Quitting;
        send("QUIT");
        return;
    case Cd:
        m_step = SimpleCommand;
        send("CWD " + c.arg1.toUtf8());
        return;
    case Mkdir:
        m_step = SimpleCommand;
        send("MKD " + c.arg1.toUtf8());
        return;
    case Remove:
        m_step = SimpleCommand;
        send("DELE " + c.arg1.toUtf8());
        return;
    case List:
        // A listing is text, hence type A. The same steps follow as for an upload: type, passive
        // mode, data connection, then the command itself.
        m_step = TypeForTransfer;
        send("TYPE A");
        return;
    case Put:
        if (!c.device) {
            fail(UnknownError, tr("Keine Quelldatei."));
            return;
        }
        m_step = TypeForTransfer;
        send(c.type == Binary ? "TYPE I" : "TYPE A");
        return;
    case None:
        finishCommand(false);
        return;
    }
}

QSslSocket *OvxFtp::newSocket()
{
    auto *socket = new QSslSocket(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Extra certificates add to the system's and do not replace them.
    if (!m_caCertificates.isEmpty())
        config.setCaCertificates(config.caCertificates() + m_caCertificates);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(config);
    // Data connections are checked against the same host name as the control connection, so m_host
    // must be set before a socket is made.
    socket->setPeerVerifyName(m_host);
    return socket;
}

void OvxFtp::send(const QByteArray &line)
{
    touch();
    if (m_control)
        m_control->write(line + "\r\n");
}

void OvxFtp::touch()
{
    m_timer.start(m_timeoutMs);
}

void OvxFtp::onControlReadyRead()
{
    if (!m_control)
        return;
    touch();
    m_controlBuffer += m_control->readAll();
    int end;
    // One read may bring several replies or part of a line; the part stays in the buffer for the
    // next read. m_control is tested each time round, because handling a reply can drop the
    // connection.
    while (m_control && (end = m_controlBuffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_controlBuffer.left(end)).trimmed();
        m_controlBuffer.remove(0, end + 1);
        const bool hasCode = line.size() >= 3 && line.at(0).isDigit() && line.at(1).isDigit() && line.at(2).isDigit();
        const int code = hasCode ? line.left(3).toInt() : 0;
        // A reply opened by "230-" runs until a line with the same code and a space.
        // "230-Welcome", "Hello", "230 Logged in" thus gives one call of onReply() with 230 and
        // all three lines; other lines between, even with another code, are just text.
        if (m_multiCode) {
            m_replyLines += QLatin1Char('\n') + line;
            if (code == m_multiCode && line.size() >= 4 && line.at(3) == QLatin1Char(' ')) {
                const int done = m_multiCode;
                m_multiCode = 0;
                onReply(done, m_replyLines);
            }
            continue;
        }
        if (!hasCode)
            continue;
        m_replyLines = line;
        if (line.size() >= 4 && line.at(3) == QLatin1Char('-')) {
            m_multiCode = code;
            continue;
        }
        onReply(code, line);
    }
}

void OvxFtp::onReply(int code, const QString &text)
{
    if (!m_running)
        return; // a late answer (e.g. to an abort) or a notice of the server's
    // The first digit decides: 150 gives 1 (more to come), 226 gives 2 (done), and 550 gives 5
    // (refused).
    const int kind = code / 100;
    const bool ok = kind == 2;
    switch (m_step) {
    case Greeting:
        // A 120 only announces a delay; the real greeting comes later.
        if (kind == 1)
            return;
        if (!ok) {
            fail(UnknownError, text);
            return;
        }
        if (m_security == Plain) {
            finishCommand(false);
            return;
        }
        m_step = AuthTls;
        send("AUTH TLS");
        return;
    case AuthTls:
        // Without the server's consent the connect fails. It never falls back to an unencrypted
        // login.
        if (code != 234) {
            fail(UnknownError, tr("Der FTP-Server bietet keine verschlüsselte Verbindung an.\n%1").arg(text));
            return;
        }
        m_step = Handshake;
        m_control->startClientEncryption();
        return;
    case User:
        // 331 asks for the password. 230 means the user is logged in without one, and leaves the
        // switch for the steps below it.
        if (code == 331) {
            m_step = Pass;
            send("PASS " + m_current.arg2.toUtf8());
            return;
        }
        if (code == 230)
            break;
        fail(UnknownError, text);
        return;
    case Pass:
        if (code == 230 || code == 202)
            break;
        fail(UnknownError, text);
        return;
    case Pbsz:
        if (!ok) {
            fail(UnknownError, text);
            return;
        }
        m_step = Prot;
        send("PROT P");
        return;
    case Prot:
        if (!ok) {
            fail(UnknownError, text);
            return;
        }
        m_step = TypeAfterLogin;
        send("TYPE I");
        return;
    case TypeAfterLogin:
        if (!ok)
            fail(UnknownError, text);
        else
            finishCommand(false);
        return;
    case SimpleCommand:
        if (kind == 1)
            return;
        if (!ok)
            fail(UnknownError, text);
        else
            finishCommand(false);
        return;
    case Quitting:
        dropControl();
        finishCommand(false);
        return;
    case TypeForTransfer:
        if (!ok) {
            fail(UnknownError, text);
            return;
        }
        m_step = Passive;
        // The PASV answer has room for an IPv4 address only, so an IPv6 connection needs EPSV.
        send(m_control->peerAddress().protocol() == QAbstractSocket::IPv6Protocol ? "EPSV" : "PASV");
        return;
    case Passive:
        if (code != 227 && code != 229) {
            fail(UnknownError, text);
            return;
        }
        openDataConnection(text);
        return;
    case TransferCommand:
    case Transferring:
        if (kind == 1) {
            // The server is ready for the data. An upload starts now and not when the data
            // connection opens; a listing just waits for its data to arrive.
            m_step = Transferring;
            if (m_current.command == Put)
                sendMoreData();
            return;
        }
        // The final reply may come before or after the end of the data, so it is noted here, and
        // maybeEndTransfer() acts on whichever comes second. A refusal ends the command at once.
        m_transferReplied = true;
        m_transferReplyOk = ok;
        m_transferReplyText = text;
        if (!ok) {
            fail(UnknownError, text);
            return;
        }
        maybeEndTransfer();
        return;
    default:
        return;
    }
    // Logged in: protect the data connections of a TLS session, then binary transfers.
    if (m_tls) {
        m_step = Pbsz;
        send("PBSZ 0");
    } else {
        m_step = TypeAfterLogin;
        send("TYPE I");
    }
}

void OvxFtp::openDataConnection(const QString &text)
{
    // The data connection goes to the control connection's server, whatever address the
    // answer names: only the port is taken from it.
    quint16 port = 0;
    // PASV gives the port as two bytes at the end of six numbers: 195,80 means 195 * 256 + 80 =
    // 50000. EPSV gives it plainly, as in (|||50000|). If neither form is found, the port stays 0
    // and the command fails.
    const QRegularExpressionMatch pasv =
        QRegularExpression(QStringLiteral("(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(text);
    const QRegularExpressionMatch epsv = QRegularExpression(QStringLiteral("\\(\\|\\|\\|(\\d+)\\|\\)")).match(text);
    if (pasv.hasMatch())
        port = quint16(pasv.captured(5).toInt() * 256 + pasv.captured(6).toInt());
    else if (epsv.hasMatch())
        port = quint16(epsv.captured(1).toInt());
    if (port == 0) {
        fail(UnknownError, text);
        return;
    }
    closeData();
    // Clears what the last transfer left, before the new socket can send signals.
    m_listBuffer.clear();
    m_transferReplied = false;
    m_transferReplyOk = false;
    m_dataDone = false;
    m_sent = 0;
    m_total = 0;
    m_sentAll = false;
    m_deviceOpenedHere = false;
    m_data = newSocket();
    m_step = DataConnecting;
    connect(m_data, &QAbstractSocket::connected, this, &OvxFtp::onDataConnected);
    connect(m_data, &QIODevice::readyRead, this, &OvxFtp::onDataReadyRead);
    connect(m_data, &QAbstractSocket::disconnected, this, &OvxFtp::onDataClosed);
    // An empty file under TLS writes no bytes, so the end of the handshake is the signal that lets
    // its upload close.
    connect(m_data, &QSslSocket::encrypted, this, &OvxFtp::onDataBytesWritten);
    connect(m_data, &QSslSocket::encryptedBytesWritten, this, [this](qint64) {
        touch();
        onDataBytesWritten();
    });
    connect(m_data, &QIODevice::bytesWritten, this, [this](qint64 n) {
        touch();
        m_sent += n;
        if (m_current.command == Put)
            emit dataTransferProgress(qMin(m_sent, m_total), m_total);
        onDataBytesWritten();
    });
    // The server closing the connection is the normal end of a listing. The disconnected signal
    // may report the same end again; onDataClosed() counts it once.
    connect(m_data, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError) {
            onDataClosed();
            return;
        }
        if (m_running && m_data)
            fail(UnknownError, m_data->errorString());
    });
    const QHostAddress server = m_control->peerAddress();
    if (m_tls)
        m_data->connectToHostEncrypted(m_host, port);
    else
        m_data->connectToHost(server, port);
}

void OvxFtp::onDataConnected()
{
    touch();
    // The transfer command goes out on the bare TCP connection, before any TLS handshake on it,
    // since a server may start its side only after it has the command.
    if (m_step != DataConnecting)
        return;
    m_step = TransferCommand;
    if (m_current.command == List)
        send(m_current.arg1.isEmpty() ? QByteArray("LIST") : "LIST " + m_current.arg1.toUtf8());
    else
        send("STOR " + m_current.arg1.toUtf8());
}

void OvxFtp::onDataReadyRead()
{
    touch();
    if (m_data)
        m_listBuffer += m_data->readAll();
}

void OvxFtp::sendMoreData()
{
    QIODevice *device = m_current.device;
    if (!m_data || !device || m_sentAll || m_step != Transferring)
        return;
    if (!device->isOpen()) {
        if (!device->open(QIODevice::ReadOnly)) {
            fail(UnknownError, device->errorString());
            return;
        }
        m_deviceOpenedHere = true;
    }
    // The size is read once the device is open; it is the total for the progress signals.
    if (m_total == 0)
        m_total = device->size();
    // Fills the socket only up to MaxBuffered, so a big file is not read into memory whole: 16
    // chunks of 64 KiB make 1 MiB, then sending waits until written bytes call this again.
    while (m_data->bytesToWrite() < MaxBuffered) {
        const QByteArray chunk = device->read(ChunkSize);
        if (chunk.isEmpty())
            break;
        m_data->write(chunk);
    }
    if (device->atEnd()) {
        m_sentAll = true;
        // An empty file writes nothing that could report progress, so it is reported here.
        if (m_total == 0)
            emit dataTransferProgress(0, 0);
    }
    closeUploadWhenWritten();
}

void OvxFtp::closeUploadWhenWritten()
{
    // The data connection's end marks the file's end: only once every byte has gone out (and,
    // under TLS, the session stands).
    if (!m_data || !m_sentAll || m_data->bytesToWrite() > 0 || m_data->encryptedBytesToWrite() > 0)
        return;
    if (m_tls && !m_data->isEncrypted())
        return;
    // The command is not finished yet: the socket's disconnected signal marks the data as done,
    // and the server's final reply must still confirm the file.
    m_data->disconnectFromHost();
}

void OvxFtp::onDataBytesWritten()
{
    if (m_current.command != Put)
        return;
    if (m_sentAll)
        closeUploadWhenWritten();
    else
        sendMoreData();
}

void OvxFtp::onDataClosed()
{
    if (!m_running || m_dataDone || !m_data)
        return;
    if (m_current.command == Put && !m_sentAll)
        return; // the server closed early; its answer tells why
    // Takes in what arrived but was not yet read, or the listing could lose its last lines.
    m_listBuffer += m_data->readAll();
    m_dataDone = true;
    maybeEndTransfer();
}

void OvxFtp::maybeEndTransfer()
{
    if (!m_dataDone || !m_transferReplied)
        return;
    if (m_current.command == List) {
        const QStringList lines = QString::fromUtf8(m_listBuffer).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            OvxFtpEntry entry;
            // Lines that are no entry, such as a leading "total 12", are skipped without an error.
            if (parseListLine(line, &entry)) {
                emit listInfo(entry);
                // A slot on listInfo may abort; the command is then already over and must not be
                // finished again.
                if (!m_running)
                    return;
            }
        }
    }
    if (m_deviceOpenedHere && m_current.device)
        m_current.device->close();
    closeData();
    finishCommand(!m_transferReplyOk, m_transferReplyText);
}

void OvxFtp::closeData()
{
    if (!m_data)
        return;
    QSslSocket *data = m_data;
    // The member is cleared and the signals cut before abort(), so closing on purpose does not
    // come back as the end of a transfer. deleteLater() is needed because this can run inside one
    // of the socket's own signals.
    m_data = nullptr;
    data->disconnect(this);
    data->abort();
    data->deleteLater();
}

void OvxFtp::dropControl()
{
    if (!m_control)
        return;
    QSslSocket *control = m_control;
    m_control = nullptr;
    control->disconnect(this);
    control->abort();
    control->deleteLater();
    // Remains of the old session must not be read as the start of the next one's replies.
    m_controlBuffer.clear();
    m_multiCode = 0;
    m_tls = false;
}

void OvxFtp::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorString = text;
    // Closes the device only if sendMoreData() opened it.
    if (m_deviceOpenedHere && m_current.device)
        m_current.device->close();
    closeData();
    // A failed connection or login leaves no session to go on with.
    if (m_current.command == ConnectToHost || m_current.command == Login || error != UnknownError || !m_control
        || m_control->state() != QAbstractSocket::ConnectedState)
        dropControl();
    finishCommand(true, text);
}

void OvxFtp::finishCommand(bool error, const QString &text)
{
    // While commandFinished is being reported, a second end of the same command is ignored.
    if (!m_running || m_finishing)
        return;
    m_timer.stop();
    if (error) {
        // Later commands relied on this one, such as an upload after a change of folder. The queue
        // is emptied before the signal, so commands a slot adds in answer to the error still run.
        m_queue.clear();
        if (m_errorString.isEmpty())
            m_errorString = text;
    }
    m_step = Idle;
    // The command stays current while its end is reported; what is queued meanwhile runs next.
    m_finishing = true;
    // A slot may delete this object; the guard stops any use of members after that.
    QPointer<OvxFtp> self(this);
    emit commandFinished(m_current.id, error);
    if (!self)
        return;
    m_finishing = false;
    m_running = false;
    m_current = Pending();
    // done marks the end of the whole queue, and so comes only when no command is left, including
    // those queued by the slot just called.
    if (m_queue.isEmpty())
        emit done(error);
    else
        startNext();
}

void OvxFtp::abort()
{
    // Also drops the connection, so the next command must connect again, even when nothing was
    // running.
    m_queue.clear();
    closeData();
    dropControl();
    // If called from a commandFinished slot, finishCommand() is still at work and sends the
    // closing signals itself.
    if (!m_running || m_finishing)
        return;
    if (m_deviceOpenedHere && m_current.device)
        m_current.device->close();
    const int id = m_current.id;
    m_timer.stop();
    m_running = false;
    m_step = Idle;
    m_current = Pending();
    m_error = UnknownError;
    m_errorString = tr("Abgebrochen");
    QPointer<OvxFtp> self(this);
    // The signals come from the event loop, after abort() has returned. The id is kept for them
    // because m_current is already empty.
    QTimer::singleShot(0, this, [self, id] {
        if (!self)
            return;
        emit self->commandFinished(id, true);
        if (self)
            emit self->done(true);
    });
}

bool OvxFtp::parseListLine(const QString &rawLine, OvxFtpEntry *entry)
{
    // Splitting at "\n" leaves a "\r" at the end of each line, which would otherwise become part
    // of the name.
    const QString line = rawLine.trimmed();
    // Type and rights, link count, owner, a group that may be missing, size, month, day, time or
    // year, and the name, which may contain spaces.
    static const QRegularExpression unixForm(QStringLiteral(
        "^([\\-dlbcps])\\S{9}\\S*\\s+\\d+\\s+(?:\\S+\\s+)?\\S+\\s+(\\d+)\\s+([A-Za-z]{3})\\s+(\\d{1,2})\\s+"
        "(\\d{1,2}:\\d{2}|\\d{4})\\s+(.+)$"));
    static const QRegularExpression dosForm(QStringLiteral(
        "^(\\d{2})-(\\d{2})-(\\d{2,4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.+)$"));
    QRegularExpressionMatch m = unixForm.match(line);
    if (m.hasMatch()) {
        OvxFtpEntry e;
        const QChar type = m.captured(1).at(0);
        e.isDir = type == QLatin1Char('d');
        e.isSymLink = type == QLatin1Char('l');
        e.isFile = type == QLatin1Char('-');
        e.size = m.captured(2).toLongLong();
        e.name = m.captured(6);
        if (e.isSymLink) {
            // A link is listed as "current -> release"; only "current" is its name.
            const int arrow = e.name.indexOf(QStringLiteral(" -> "));
            if (arrow > 0)
                e.name = e.name.left(arrow);
        }
        const int month = monthNumber(m.captured(3));
        const int day = m.captured(4).toInt();
        const QString timeOrYear = m.captured(5);
        if (month > 0) {
            if (timeOrYear.contains(QLatin1Char(':'))) {
                const QDate today = QDate::currentDate();
                QDate date(today.year(), month, day);
                // A line with a time has no year. A date more than a day ahead must be last
                // year's: on 10 January, "Dec 31" is taken as the December just past. The one day
                // allows for a server whose clock is ahead.
                if (date > today.addDays(1))
                    date = date.addYears(-1);
                e.lastModified = QDateTime(date, QTime::fromString(timeOrYear, QStringLiteral("h:mm")));
            } else {
                e.lastModified = QDateTime(QDate(timeOrYear.toInt(), month, day), QTime(0, 0));
            }
        }
        // The folder itself and its parent are no entries; the caller's entry stays untouched.
        if (e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            return false;
        *entry = e;
        return true;
    }
    m = dosForm.match(line);
    if (m.hasMatch()) {
        OvxFtpEntry e;
        e.isDir = m.captured(7) == QLatin1String("<DIR>");
        e.isFile = !e.isDir;
        e.size = e.isDir ? 0 : m.captured(7).toLongLong();
        e.name = m.captured(8);
        int year = m.captured(3).toInt();
        // Two-digit years split at 70: 24 becomes 2024, 69 becomes 2069 and 70 becomes 1970.
        if (year < 100)
            year += year < 70 ? 2000 : 1900;
        int hour = m.captured(4).toInt();
        const QString ampm = m.captured(6).toUpper();
        // 01:15PM becomes 13:15, 12:15PM stays, and 12:15AM becomes 0:15. Without AM or PM the
        // hour is taken as it stands.
        if (ampm == QLatin1String("PM") && hour < 12)
            hour += 12;
        if (ampm == QLatin1String("AM") && hour == 12)
            hour = 0;
        // This form puts the month first, then the day and the year.
        e.lastModified = QDateTime(QDate(year, m.captured(1).toInt(), m.captured(2).toInt()),
                                   QTime(hour, m.captured(5).toInt()));
        *entry = e;
        return true;
    }
    return false;
}
