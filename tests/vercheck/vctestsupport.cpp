#include "vctestsupport.h"

#include "ovxtest.h"
#include "vchttp.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>

namespace vctest {

TestHttpServer::TestHttpServer(const QStringList &extraArguments)
{
    m_dir = ovxtest::freshDir();
    setReply(QByteArray());
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return;
    const QString script = ovxtest::sourceDir() + QStringLiteral("/tests/vercheck/httpserver.py");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(python, QStringList{script, QStringLiteral("--reply"), m_dir + QStringLiteral("/reply.bin"),
                                        QStringLiteral("--log"), m_dir} + extraArguments);
    if (!m_process.waitForStarted(10000))
        return;
    QByteArray line;
    while (!line.contains('\n') && m_process.waitForReadyRead(10000))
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

ServerPort::ServerPort(quint16 port) : m_previous(vercheck::set_server_port(port)) {}

ServerPort::~ServerPort()
{
    vercheck::set_server_port(m_previous);
}

int RecordingPresenter::present(vercheck::ResultDialog &dialog)
{
    ShownDialog s;
    s.id = dialog.id();
    s.listText = dialog.listText();
    s.headingText = dialog.headingText();
    s.checkBoxVisible = dialog.checkBoxVisible();
    shown << s;
    if (m_answers.isEmpty())
        return dialog.closeBox();
    const QPair<int, bool> a = m_answers.takeFirst();
    if (a.first == 0)
        return dialog.closeBox();
    return dialog.press(static_cast<vercheck::ResultDialog::Button>(a.first), a.second);
}

QList<int> RecordingPresenter::ids() const
{
    QList<int> out;
    for (const ShownDialog &s : shown)
        out << s.id;
    return out;
}

RecordingOpener::RecordingOpener()
{
    ovx::Opener::setInstance(this);
}

RecordingOpener::~RecordingOpener()
{
    ovx::Opener::setInstance(nullptr);
}

bool RecordingOpener::openFile(const QString &path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

bool RecordingOpener::openUrl(const QUrl &url)
{
    urls << url;
    return results.isEmpty() ? true : results.takeFirst();
}

bool RecordingOpener::showInFolder(const QString &path)
{
    return openFile(path);
}

} // namespace vctest
