// The upload's FTP handler against a real FTP server on 127.0.0.1: one signal per command kind,
// the texts the user is shown, the connection ended after fatal failures, uploaded local pages
// deleted and photos kept.
#include "fixtures.h"
#include "kavftphandler.h"
#include "ovxtest.h"
#include "testftpserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {
// The handler's signals as lines, in the order they came.
struct HandlerRecorder {
    QStringList events;
    // Kept apart from events, where an error is just the word "error", so the order can be
    // compared without the wording.
    QStringList errors;
    // The lambdas capture this, so the recorder must stay at its address while signals can arrive.
    // The flag of a finished command is an error flag and is written as a number: "login finished
    // 1" is a failed login.
    explicit HandlerRecorder(KAVFtpHandler *h)
    {
        QObject::connect(h, &KAVFtpHandler::ftpConnectStarted, [this](int) { events << "connect started"; });
        QObject::connect(h, &KAVFtpHandler::ftpLoginStarted, [this](int) { events << "login started"; });
        QObject::connect(h, &KAVFtpHandler::ftpListStarted, [this](int) { events << "list started"; });
        QObject::connect(h, &KAVFtpHandler::ftpPutStarted, [this](int) { events << "put started"; });
        QObject::connect(h, &KAVFtpHandler::ftpConnectFinished,
                         [this](bool e) { events << QString("connect finished %1").arg(e); });
        QObject::connect(h, &KAVFtpHandler::ftpLoginFinished,
                         [this](bool e) { events << QString("login finished %1").arg(e); });
        QObject::connect(h, &KAVFtpHandler::ftpListFinished, [this](bool e, const QList<OvxFtpEntry> &entries) {
            // Two numbers: the error flag, then the count of entries, so "list finished 0 1" is a
            // good listing with one entry.
            events << QString("list finished %1 %2").arg(e).arg(entries.size());
        });
        QObject::connect(h, &KAVFtpHandler::ftpChangeDirFinished,
                         [this](bool e) { events << QString("cd finished %1").arg(e); });
        QObject::connect(h, &KAVFtpHandler::ftpMakeDirFinished,
                         [this](bool e) { events << QString("mkdir finished %1").arg(e); });
        QObject::connect(h, &KAVFtpHandler::ftpPutFinished, [this](bool e) { events << QString("put finished %1").arg(e); });
        QObject::connect(h, &KAVFtpHandler::ftpError, [this](const QString &text) {
            events << "error";
            errors << text;
        });
        QObject::connect(h, &KAVFtpHandler::ftpDone, [this](bool e) { events << QString("done %1").arg(e); });
    }
};

bool waitDone(KAVFtpHandler *handler)
{
    // The spy sees only signals sent after it was made. Commands may be queued before this call,
    // but the event loop must not have run to their end, or the wait would miss ftpDone and return
    // false after 30 seconds.
    QSignalSpy spy(handler, &KAVFtpHandler::ftpDone);
    return spy.wait(30000);
}
} // namespace

class TestFtpHandler : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // A full address connects to its server; the login follows in the same queue. Of two
    // uploaded files the local page goes, the photo stays.
    void uploadsDeleteThePageOnly()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        const QString dir = ovxtest::freshDir("album");
        QVERIFY(ovxtest::writeFile(dir + "/seite.html", "<html></html>"));
        QVERIFY(ovxtest::writeFile(dir + "/image-1.jpg", "JPEG"));
        KAVFtpHandler handler(nullptr);
        // Here the host carries the scheme; the other tests pass the bare host name.
        handler.host = "ftp://" + server.host();
        handler.user = "album";
        handler.password = "geheim";
        handler.security = OvxFtp::Plain;
        HandlerRecorder rec(&handler);
        handler.connectToServer();
        // Queued while the connection is still being made: true means that the file was accepted,
        // not that it was sent. The name on the server differs from the local one, so the content
        // is looked up as fotos.html further down.
        QVERIFY(handler.putFile(dir + "/seite.html", "fotos.html"));
        QVERIFY(handler.putFile(dir + "/image-1.jpg", "image-1.jpg"));
        QVERIFY(waitDone(&handler));
        // The whole queue gives a single "done", after the second upload, not one for each file.
        QCOMPARE(rec.events, (QStringList{"connect started", "connect finished 0", "login started", "login finished 0",
                                          "put started", "put finished 0", "put started", "put finished 0",
                                          "done 0"}));
        QVERIFY(!QFile::exists(dir + "/seite.html"));
        QVERIFY(QFile::exists(dir + "/image-1.jpg"));
        QCOMPARE(ovxtest::readFile(server.root() + "/fotos.html"), QByteArray("<html></html>"));
        // The end of the queue also ends the connection, without a call from the test.
        QVERIFY(!handler.isConnected());
    }

    void putChecksItsNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty source") << "" << "fotos.html"
                                      << "Quelldatei ist leer.\nFotoalbum konnte nicht erstellt werden.";
        // The message about the name is expected whether or not /tmp/x.html exists.
        QTest::newRow("empty target") << "/tmp/x.html" << ""
                                      << "Ziel-Dateiname ist leer.\nFotoalbum konnte nicht erstellt werden.";
        QTest::newRow("missing file") << "/fehlt/x.html" << "x.html"
                                      << "Temporäre HTML-Datei konnte nicht geöffnet werden.\nFotoalbum konnte nicht "
                                         "erstellt werden.";
    }
    void putChecksItsNames()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, text);
        ovxtest::TestFtpServer server;
        KAVFtpHandler handler(nullptr);
        handler.host = server.host();
        handler.security = OvxFtp::Plain;
        HandlerRecorder rec(&handler);
        handler.connectToServer();
        // No event loop runs in this test, so the refusal has to come from the call itself: it
        // returns false, and the message is already recorded when the next line compares it.
        QVERIFY(!handler.putFile(source, target));
        QCOMPARE(rec.errors, QStringList{text});
        QVERIFY(!handler.isConnected());
    }

    // A failed login: the message, the login's end with error, the connection gone, and the
    // client's done still reaching ftpDone.
    void failedLogin()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        KAVFtpHandler handler(nullptr);
        handler.host = server.host();
        handler.user = "album";
        handler.password = "falsch";
        handler.security = OvxFtp::Plain;
        HandlerRecorder rec(&handler);
        handler.connectToServer();
        // Queued behind the login that will fail. The expected events have no "list started", so
        // the failure must drop what is still waiting.
        handler.listDir(QString());
        QVERIFY(waitDone(&handler));
        // The error text comes before the end of the login, and the last "done" carries the error
        // flag as well.
        QCOMPARE(rec.events, (QStringList{"connect started", "connect finished 0", "login started", "error",
                                          "login finished 1", "done 1"}));
        // Compares the beginning only, up to the FTP reply code 530 (not logged in), since the
        // server's own words follow it.
        QVERIFY(rec.errors.first().startsWith("Login bei dem FTP server:\n 127.0.0.1\nfehlgeschlagen.\nFTP-Fehler:\n530"));
        QVERIFY(!handler.isConnected());
    }

    // A failed CWD is reported alone; the MKD queued in answer runs on the same connection.
    void failedChangeDirThenMakeDir()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        KAVFtpHandler handler(nullptr);
        handler.host = server.host();
        handler.user = "album";
        handler.password = "geheim";
        handler.security = OvxFtp::Plain;
        HandlerRecorder rec(&handler);
        // Runs while the failure is being reported, before the queue is done. The new command
        // therefore joins the same run, and one ftpDone covers both.
        connect(&handler, &KAVFtpHandler::ftpChangeDirFinished, &handler, [&](bool error) {
            if (error)
                handler.makeDir("fotos_images");
        });
        handler.connectToServer();
        handler.changeDir("fotos_images");
        QVERIFY(waitDone(&handler));
        // Skips the four events of connect and login. The failed change of folder does not stick:
        // "done 0" reports success because the folder was then made.
        QCOMPARE(rec.events.mid(4), (QStringList{"cd finished 1", "mkdir finished 0", "done 0"}));
        // A missing folder is an expected answer here, so it must not reach the user as an error
        // message.
        QVERIFY(rec.errors.isEmpty());
        QVERIFY(QFileInfo(server.root() + "/fotos_images").isDir());
    }

    // A listing begins empty and gives the folder's entries.
    void listingStartsEmpty()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        QVERIFY(ovxtest::writeFile(server.root() + "/fotos.html", "x"));
        KAVFtpHandler handler(nullptr);
        handler.host = server.host();
        handler.user = "album";
        handler.password = "geheim";
        handler.security = OvxFtp::Plain;
        HandlerRecorder rec(&handler);
        QList<OvxFtpEntry> seen;
        // Replaces the list at each signal, so seen holds the latest listing and not a sum of
        // several.
        connect(&handler, &KAVFtpHandler::ftpListFinished, &handler,
                [&](bool, const QList<OvxFtpEntry> &entries) { seen = entries; });
        // There is no connectToServer() before it: the call has to bring up the connection and
        // login itself.
        handler.listForName("fotos.html", true);
        QVERIFY(waitDone(&handler));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().name, QString("fotos.html"));
        QCOMPARE(handler.nameToCheck, QString("fotos.html"));
        // The second listing runs on the same handler, after the first has ended. The old entry
        // must be gone as soon as the call returns, before any answer from the server.
        handler.listForName("fotos.html", true);
        QVERIFY(handler.entries().isEmpty());
        QVERIFY(waitDone(&handler));
        // Still 1 and not 2: the entries of the first listing were not carried into the second.
        QCOMPARE(seen.size(), 1);
    }
};
OVX_TEST_CLASS(TestFtpHandler)

#include "tst_ftphandler.moc"
