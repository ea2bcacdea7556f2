#include "pythonserver.h"

#include "ovxtest.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace ovxtest {

bool PythonServer::start(const QString &script, const QStringList &arguments)
{
    // Debian's own interpreter first: its modules (pyftpdlib) are installed for it, and a wrapper
    // earlier in PATH can take seconds to start.
    QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return false;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(python, QStringList{sourceDir() + QStringLiteral("/tests/support/") + script} + arguments);
    if (!m_process.waitForStarted(30000))
        return false;
    QByteArray line;
    while (!line.contains('\n') && m_process.waitForReadyRead(30000))
        line += m_process.readAllStandardOutput();
    if (line.startsWith("PORT "))
        m_port = static_cast<quint16>(line.mid(5).trimmed().toUInt());
    return m_port != 0;
}

PythonServer::~PythonServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

} // namespace ovxtest
