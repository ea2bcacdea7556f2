#pragma once
// A real HTTP server on 127.0.0.1 for the tests that talk to one (the update checker, the update
// test): httpserver.py run by python3, answering every connection with bytes the test sets and
// keeping the requests it received.
#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace ovxtest {

class TestHttpServer
{
public:
    // Extra arguments of httpserver.py (e.g. "--pause-at", "0", "--pause", "2").
    explicit TestHttpServer(const QStringList &extraArguments = QStringList());
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer &) = delete;
    TestHttpServer &operator=(const TestHttpServer &) = delete;

    bool isRunning() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // The bytes sent to every following connection.
    void setReply(const QByteArray &reply);
    // The bytes of the last request received, empty when none came.
    QByteArray lastRequest() const;
    int requestCount() const;

private:
    QProcess m_process;
    QString m_dir;
    quint16 m_port = 0;
};

// A port on 127.0.0.1 where nobody listens.
quint16 closedPort();

} // namespace ovxtest
