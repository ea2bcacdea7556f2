/*
 * Runs the HTTP client of vercheck against a local test server and checks both directions: the
 * exact request the server received and the bytes and return value the caller gets. A reply comes
 * back whole, with its header, and the return value is its length, while a failure gives a code
 * and leaves the caller's buffer alone. One server is shared by the tests, so each fetch is
 * preceded by setting the reply; tests that need a stalling server start their own.
 */
#include "ovxtest.h"
#include "vchttp.h"
#include "vctestsupport.h"

class TestVcHttp : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<vctest::TestHttpServer> m_server;

    // Runs http_get_url against a server with its own options.
    static int fetchFrom(vctest::TestHttpServer &server, const QByteArray &reply, QByteArray *received)
    {
        server.setReply(reply);
        // The address names no port, so this object is what points the request at the test server;
        // as a named local it outlives the call.
        vctest::ServerPort port(server.port());
        return vercheck::http_get_url("127.0.0.1/list.txt", received);
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<vctest::TestHttpServer>();
        QVERIFY2(m_server->isRunning(), "the test HTTP server did not start");
    }
    void cleanupTestCase() { m_server.reset(); }
    // Runs before every test and data row. The timeout outlives a test, and two tests below lower
    // it to 300 without putting it back.
    void init() { vercheck::set_receive_timeout(10000); }

    void requestText_data()
    {
        QTest::addColumn<QByteArray>("hostAndPath");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("host and path") << QByteArray("127.0.0.1/vercheck/versions.txt")
                                       << QByteArray("GET /vercheck/versions.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        QTest::newRow("no slash requests /") << QByteArray("127.0.0.1")
                                             << QByteArray("GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        QTest::newRow("split at the first slash") << QByteArray("127.0.0.1/a/b.txt?x=1")
                                                  << QByteArray("GET /a/b.txt?x=1 HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        // The Host line must carry the name as it was given, not the address it resolves to.
        QTest::newRow("name is resolved") << QByteArray("localhost/list.txt")
                                          << QByteArray("GET /list.txt HTTP/1.0\r\nHost: localhost\r\n\r\n");
    }
    void requestText()
    {
        QFETCH(QByteArray, hostAndPath);
        QFETCH(QByteArray, request);
        const QByteArray sent = "HTTP/1.0 200 OK\r\n\r\nOstrand:1.0\r\n";
        m_server->setReply(sent);
        vctest::ServerPort port(m_server->port());
        QByteArray reply;
        // The server counts requests across all tests, so the check uses the difference and not
        // the total.
        const int before = m_server->requestCount();
        QCOMPARE(vercheck::http_get_url(hostAndPath, &reply), sent.size());
        QCOMPARE(reply, sent);
        QCOMPARE(m_server->requestCount(), before + 1);
        QCOMPARE(m_server->lastRequest(), request);
    }

    void longAddressesAreCut()
    {
        const QByteArray host(3000, 'h');
        // The host is cut to 1023 bytes by itself; the request stays well under the total limit
        // tested next.
        QByteArray text = vercheck::request_text(host, "/x");
        QVERIFY(text.contains("Host: " + QByteArray(1023, 'h') + "\r\n"));
        text = vercheck::request_text("h", "/" + QByteArray(3000, 'p'));
        // The limit applies to the request as a whole: a path of 3001 bytes still gives a text of
        // 1999 bytes.
        QCOMPARE(text.size(), 1999);
        QVERIFY(text.startsWith("GET /ppp"));
    }

    void replyIsReadWhole_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("one byte") << 1 << 1;
        QTest::newRow("4095 bytes") << 4095 << 4095;
        QTest::newRow("4096 bytes") << 4096 << 4096;
        QTest::newRow("several buffers") << 20001 << 20001;
        QTest::newRow("at the limit") << vercheck::ReplyLimit << vercheck::ReplyLimit;
        QTest::newRow("beyond the limit is cut") << 300000 << vercheck::ReplyLimit;
    }
    void replyIsReadWhole()
    {
        QFETCH(int, size);
        QFETCH(int, expected);
        QByteArray sent(size, 'x');
        // The letter changes every 97 bytes. 4096 is no multiple of 97, so a block of that size
        // lost or read twice shifts the pattern and the comparison fails.
        for (int i = 0; i < size; i += 97)
            sent[i] = char('a' + (i / 97) % 26);
        QByteArray reply;
        QCOMPARE(fetchFrom(*m_server, sent, &reply), expected);
        // What is kept of a reply that is too long is its beginning.
        QCOMPARE(reply, sent.left(expected));
    }

    void nothingSentGivesNullReply()
    {
        // The old text shows that an empty reply overwrites the buffer with null, unlike the
        // failures tested below.
        QByteArray reply = "unchanged";
        QCOMPARE(fetchFrom(*m_server, QByteArray(), &reply), 0);
        QVERIFY(reply.isNull());
    }

    void silentServerTimesOut()
    {
        vctest::TestHttpServer slow({"--pause-at", "0", "--pause", "3"});
        QVERIFY(slow.isRunning());
        // The timeout has to run out during the server's pause, before a single byte arrives; the
        // result is the same as for an empty reply.
        vercheck::set_receive_timeout(300);
        QByteArray reply = "unchanged";
        QCOMPARE(fetchFrom(slow, "HTTP/1.0 200 OK\r\n\r\n", &reply), 0);
        QVERIFY(reply.isNull());
    }

    void stallAfterDataKeepsWhatCame()
    {
        // The pause comes after 8 bytes, which is exactly the length of "HTTP/1.0", so the client
        // returns that part and not an error.
        vctest::TestHttpServer stalling({"--pause-at", "8", "--pause", "3"});
        QVERIFY(stalling.isRunning());
        vercheck::set_receive_timeout(300);
        QByteArray reply;
        QCOMPARE(fetchFrom(stalling, "HTTP/1.0 200 OK\r\n\r\n", &reply), 8);
        QCOMPARE(reply, QByteArray("HTTP/1.0"));
    }

    void failuresLeaveTheReply_data()
    {
        QTest::addColumn<QByteArray>("hostAndPath");
        QTest::addColumn<int>("code");
        // A leading digit means a dotted address: never looked up, so it fails to connect.
        QTest::newRow("digit host is not resolved") << QByteArray("1nosuchhost/list.txt") << int(vercheck::HttpNoConnection);
        QTest::newRow("nobody listens") << QByteArray("127.0.0.1/list.txt") << int(vercheck::HttpNoConnection);
        // Without a host there is no address at all, which has its own code, distinct from a
        // failed connection.
        QTest::newRow("empty host") << QByteArray("/list.txt") << int(vercheck::HttpNoAddress);
    }
    void failuresLeaveTheReply()
    {
        QFETCH(QByteArray, hostAndPath);
        QFETCH(int, code);
        vctest::ServerPort port(vctest::closedPort());
        QByteArray reply = "unchanged";
        QCOMPARE(vercheck::http_get_url(hostAndPath, &reply), code);
        QCOMPARE(reply, QByteArray("unchanged"));
    }

    void timeoutSetterReturnsPrevious()
    {
        vercheck::set_receive_timeout(1234);
        QCOMPARE(vercheck::set_receive_timeout(10000), 1234);
    }
};

OVX_TEST_CLASS(TestVcHttp)
#include "tst_vchttp.moc"
