#pragma once
// A test server written in Python on 127.0.0.1: the script, started with Debian's python3, prints
// "PORT <n>" once it listens; the process is killed with the object.
#include <QProcess>
#include <QStringList>

namespace ovxtest {

class PythonServer
{
public:
    PythonServer() = default;
    ~PythonServer();
    PythonServer(const PythonServer &) = delete;
    PythonServer &operator=(const PythonServer &) = delete;

    // Starts tests/support/<script> with the arguments and waits for its port; false when it
    // did not start.
    bool start(const QString &script, const QStringList &arguments);
    quint16 port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace ovxtest
