#include "testhttpserver.h"

#include "ovxtest.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>

namespace ovxtest {

TestHttpServer::TestHttpServer(const QStringList &extraArguments)
{
    m_dir = freshDir();
    setReply(QByteArray());
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return;
    const QString script = sourceDir() + QStringLiteral("/tests/support/httpserver.py");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(python, QStringList{script, QStringLiteral("--reply"), m_dir + QStringLiteral("/reply.bin"),
                                        QStringLiteral("--log"), m_dir} + extraArguments);
    if (!m_process.waitForStarted(30000))
        return;
    QByteArray line;
    while (!line.contains('\n') && m_process.waitForReadyRead(30000))
        line += m_process.readAllStandardOutput();
    if (line.startsWith("PORT "))
        m_port = static_cast<quint16>(line.mid(5).trimmed().toUInt());
}

TestHttpServer::~TestHttpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void TestHttpServer::setReply(const QByteArray &reply)
{
    QFile f(m_dir + QStringLiteral("/reply.bin"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reply);
}

int TestHttpServer::requestCount() const
{
    return QDir(m_dir).entryList({QStringLiteral("request-*.bin")}, QDir::Files).size();
}

QByteArray TestHttpServer::lastRequest() const
{
    const int n = requestCount();
    QFile f(m_dir + QStringLiteral("/request-%1.bin").arg(n));
    return n > 0 && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint16 closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 9;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace ovxtest
