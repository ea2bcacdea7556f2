/*
 * Holds both ends of a one-line exchange over a local socket. The constructor starts listening,
 * and answer() serves each connection from the event loop: it reads one line, raises the window,
 * replies and hangs up. requestRaise is the asking end and blocks its caller until the reply, a
 * failure or a time limit. Both ends build the socket's name with serverName, so they must use the
 * same prefix.
 */
#include "ovxraiseserver.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {
const QByteArray Request = QByteArrayLiteral("raise\n");
const QByteArray Reply = QByteArrayLiteral("ok\n");
} // namespace

OvxRaiseServer::OvxRaiseServer(QWidget *window, const QString &prefix, QObject *parent)
    : QObject(parent), m_window(window), m_server(new QLocalServer(this))
{
    // The option takes effect when listening starts, so it has to be set before listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(prefix, QCoreApplication::applicationPid());
    // A socket file left by a killed process of the same id would block the name.
    QLocalServer::removeServer(name);
    if (m_server->listen(name))
        connect(m_server, &QLocalServer::newConnection, this, &OvxRaiseServer::answer);
}

OvxRaiseServer::~OvxRaiseServer() = default;

bool OvxRaiseServer::isListening() const
{
    return m_server->isListening();
}

QString OvxRaiseServer::name() const
{
    return m_server->serverName();
}

QString OvxRaiseServer::serverName(const QString &prefix, qint64 processId)
{
    return prefix + QLatin1Char('-') + QString::number(processId);
}

void OvxRaiseServer::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request may arrive in pieces; the next readyRead looks again until the line end is
            // there.
            if (!socket->canReadLine())
                return;
            // Another text, or a window already destroyed (the QPointer is null then), gets no
            // reply, only the hang-up, and requestRaise returns false.
            if (socket->readLine(64) == Request && m_window) {
                if (m_window->isMinimized())
                    m_window->showNormal();
                m_window->raise();
                m_window->activateWindow();
                ++m_raised;
                socket->write(Reply);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool OvxRaiseServer::requestRaise(const QString &prefix, qint64 processId, int timeoutMs)
{
    if (processId <= 0)
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName(prefix, processId));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The limit counts for each wait alone: at 3000 ms, connecting, writing and one wait for the
    // reply may take 9 seconds together.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine(64) == Reply;
}
