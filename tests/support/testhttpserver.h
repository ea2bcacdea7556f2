#pragma once
// A real HTTP server on 127.0.0.1 for the tests that talk to one (the update checker, the update
// test, the Dropbox authorisation over TLS): httpserver.py run by python3, answering every connection with bytes the test sets and
// keeping the requests it received.
#include <QByteArray>
#include <QStringList>

#include "pythonserver.h"

namespace ovxtest {

class TestHttpServer
{
public:
    // Extra arguments of httpserver.py (e.g. "--pause-at", "0", "--pause", "2").
    explicit TestHttpServer(const QStringList &extraArguments = QStringList());
    TestHttpServer(const TestHttpServer &) = delete;
    TestHttpServer &operator=(const TestHttpServer &) = delete;

    bool isRunning() const { return m_server.port() != 0; }
    quint16 port() const { return m_server.port(); }
    // The bytes sent to every following connection.
    void setReply(const QByteArray &reply);
    // The bytes sent to the n-th connection (from 1), ahead of setReply's.
    void setReply(int n, const QByteArray &reply);
    // The bytes of the n-th request (from 1).
    QByteArray request(int n) const;
    // The bytes of the last request received, empty when none came.
    QByteArray lastRequest() const;
    int requestCount() const;

private:
    QString m_dir;
    PythonServer m_server;
};

// A port on 127.0.0.1 where nobody listens.
quint16 closedPort();

} // namespace ovxtest
