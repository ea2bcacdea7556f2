/*
 * Exchanges data with httpserver.py through files in one fresh folder: replies are written there
 * for the script, and the requests it kept are read back by number.
 */
#include "testhttpserver.h"

#include "ovxtest.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

namespace ovxtest {

TestHttpServer::TestHttpServer(const QStringList &extraArguments)
{
    m_dir = freshDir();
    // Puts an empty reply.bin in place before the script is started with its path.
    setReply(QByteArray());
    m_server.start(QStringLiteral("httpserver.py"),
                   QStringList{QStringLiteral("--reply"), m_dir + QStringLiteral("/reply.bin"),
                               QStringLiteral("--log"), m_dir} + extraArguments);
}

void TestHttpServer::setReply(const QByteArray &reply)
{
    QFile f(m_dir + QStringLiteral("/reply.bin"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reply);
}

void TestHttpServer::setReply(int n, const QByteArray &reply)
{
    // For n = 2 this is reply.bin-2, beside the general reply.bin.
    QFile f(m_dir + QStringLiteral("/reply.bin-%1").arg(n));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reply);
}

QByteArray TestHttpServer::request(int n) const
{
    QFile f(m_dir + QStringLiteral("/request-%1.bin").arg(n));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int TestHttpServer::requestCount() const
{
    return QDir(m_dir).entryList({QStringLiteral("request-*.bin")}, QDir::Files).size();
}

QByteArray TestHttpServer::lastRequest() const
{
    // Requests are numbered from 1, so the count is also the last number: with three files,
    // request-3.bin is read.
    const int n = requestCount();
    QFile f(m_dir + QStringLiteral("/request-%1.bin").arg(n));
    return n > 0 && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint16 closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port, which is released again before it is returned.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 9;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace ovxtest
