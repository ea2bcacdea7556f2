// The FTP client against a real FTP server on 127.0.0.1: the command queue and its signals,
// passive binary uploads and listings, failures that drop the queue, explicit TLS with the
// certificate checked, abort, and the two listing forms.
#include "ovxftp.h"
#include "fixtures.h"
#include "ovxtest.h"
#include "testftpserver.h"
#include "testhttpserver.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {
// The client's signals as lines, in the order they came.
struct Recorder {
    // A line holds the command's id, its kind as a number and, at the end, the error flag as 0 or
    // 1: "finished 3 5 1" says that the third command, of kind 5, failed.
    QStringList events;
    QList<OvxFtpEntry> entries;
    // Starts at -1 so that a progress report of 0 bytes can be told from no report at all.
    qint64 lastDone = -1;
    qint64 lastTotal = -1;
    // The lambdas hold this object's address, so a recorder must stay where it was built; a copy
    // would receive nothing.
    explicit Recorder(OvxFtp *ftp)
    {
        QObject::connect(ftp, &OvxFtp::commandStarted, [this, ftp](int id) {
            // The kind is read while the signal is being delivered, so the line shows what the
            // client calls current at that moment.
            events << QStringLiteral("started %1 %2").arg(id).arg(ftp->currentCommand());
        });
        QObject::connect(ftp, &OvxFtp::commandFinished, [this, ftp](int id, bool error) {
            events << QStringLiteral("finished %1 %2 %3").arg(id).arg(ftp->currentCommand()).arg(error);
        });
        QObject::connect(ftp, &OvxFtp::done, [this](bool error) { events << QStringLiteral("done %1").arg(error); });
        QObject::connect(ftp, &OvxFtp::listInfo, [this](const OvxFtpEntry &entry) { entries << entry; });
        QObject::connect(ftp, &OvxFtp::dataTransferProgress, [this](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
        });
    }
};

bool waitDone(OvxFtp *ftp)
{
    // The spy sees signals from here on, so the commands are queued first and waitDone() follows
    // before the event loop runs. After 30 seconds without done it returns false.
    QSignalSpy spy(ftp, &OvxFtp::done);
    return spy.wait(30000);
}
} // namespace

// The tests that need a server start their own with a new client, so ids count from 1 and no
// folder is left over from another test.
class TestFtpClient : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Commands run in the order queued, each started and finished while it is current.
    void queueRunsInOrder()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        OvxFtp ftp;
        // The client asks for TLS by default, as the tls test relies on, so plain FTP has to be
        // chosen before connecting.
        ftp.setSecurity(OvxFtp::Plain);
        Recorder rec(&ftp);
        QByteArray bytes(300000, '\0');
        // Since 7 is odd, the low byte runs through all 256 values before it repeats. The data
        // thus holds zeros and both line end characters, and a transfer in text mode or one that
        // stops at a zero would show.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        // Handed over unopened: the client opens it for the upload, and the check further down
        // expects it closed again.
        QBuffer page(&bytes);
        ftp.connectToHost("127.0.0.1", server.port());
        ftp.login("album", "geheim");
        ftp.mkdir("fotos_images");
        ftp.cd("fotos_images");
        ftp.put(&page, "bild.jpg");
        const int list = ftp.list();
        QVERIFY(waitDone(&ftp));
        // Ids follow the order of the calls, so the kinds can be read off: connect 1, login 2,
        // mkdir 8, cd 5, put 6, list 4. A single done closes the whole queue.
        QCOMPARE(rec.events, (QStringList{"started 1 1", "finished 1 1 0", "started 2 2", "finished 2 2 0",
                                          "started 3 8", "finished 3 8 0", "started 4 5", "finished 4 5 0",
                                          "started 5 6", "finished 5 6 0", "started 6 4", "finished 6 4 0",
                                          "done 0"}));
        QCOMPARE(list, 6);
        QCOMPARE(ovxtest::readFile(server.root() + "/fotos_images/bild.jpg"), bytes);
        QVERIFY(!page.isOpen());
        QCOMPARE(rec.lastDone, qint64(bytes.size()));
        QCOMPARE(rec.lastTotal, qint64(bytes.size()));
        QCOMPARE(rec.entries.size(), 1);
        QCOMPARE(rec.entries.first().name, QString("bild.jpg"));
        QVERIFY(rec.entries.first().isFile);
        QCOMPARE(rec.entries.first().size, qint64(bytes.size()));
        const QStringList commands = server.commands();
        QVERIFY(commands.contains("TYPE I"));
        QVERIFY(commands.contains("PASV"));
        QVERIFY(commands.contains("STOR bild.jpg"));
        QVERIFY(!commands.contains("AUTH TLS"));
    }

    // A failed command drops what was queued behind it; a command queued while its failure is
    // reported still runs on the same connection.
    void failureDropsTheQueue()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        OvxFtp ftp;
        ftp.setSecurity(OvxFtp::Plain);
        Recorder rec(&ftp);
        ftp.connectToHost("127.0.0.1", server.port());
        ftp.login("album", "geheim");
        const int cd = ftp.cd("fehlt");
        ftp.list();
        // Runs while the failure is being reported, after the recorder's slot because that was
        // connected first. The dropped list had already taken id 4, so this mkdir becomes 5.
        connect(&ftp, &OvxFtp::commandFinished, &ftp, [&](int id, bool error) {
            if (id == cd && error)
                ftp.mkdir("fehlt");
        });
        QVERIFY(waitDone(&ftp));
        // The first four lines belong to connect and login. The closing done reports 0 although cd
        // failed, because the mkdir queued in reply succeeded.
        QCOMPARE(rec.events.mid(4), (QStringList{"started 3 5", "finished 3 5 1", "started 5 8", "finished 5 8 0",
                                                 "done 0"}));
        QVERIFY(QFileInfo(server.root() + "/fehlt").isDir());
        QVERIFY(!server.commands().contains("LIST"));
    }

    void wrongPassword()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        OvxFtp ftp;
        ftp.setSecurity(OvxFtp::Plain);
        Recorder rec(&ftp);
        ftp.connectToHost("127.0.0.1", server.port());
        ftp.login("album", "falsch");
        ftp.list();
        QVERIFY(waitDone(&ftp));
        QCOMPARE(rec.events, (QStringList{"started 1 1", "finished 1 1 0", "started 2 2", "finished 2 2 1", "done 1"}));
        // The message begins with the server's own reply code; 530 is FTP's answer for a login
        // that was not accepted.
        QVERIFY2(ftp.errorString().startsWith("530"), qPrintable(ftp.errorString()));
    }

    void refusedConnection()
    {
        OvxFtp ftp;
        Recorder rec(&ftp);
        // Nothing listens on this port, so connecting fails before the security setting can
        // matter, and the queued login is dropped.
        ftp.connectToHost("127.0.0.1", ovxtest::closedPort());
        ftp.login("album", "geheim");
        QVERIFY(waitDone(&ftp));
        QCOMPARE(rec.events, (QStringList{"started 1 1", "finished 1 1 1", "done 1"}));
        QCOMPARE(ftp.error(), OvxFtp::ConnectionRefused);
    }

    // Explicit TLS: the control and data connections are encrypted and the certificate is
    // checked; a server without TLS, or with a certificate nobody vouches for, is refused.
    void tls_data()
    {
        QTest::addColumn<bool>("tlsServer");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("works");
        QTest::newRow("trusted certificate") << true << true << true;
        QTest::newRow("unknown certificate") << true << false << false;
        // Trust is granted here so that the missing TLS is the sole reason for the refusal.
        QTest::newRow("server without TLS") << false << true << false;
    }
    void tls()
    {
        QFETCH(bool, tlsServer);
        QFETCH(bool, trusted);
        QFETCH(bool, works);
        ovxtest::TestFtpServer server(tlsServer ? ovxtest::TestFtpServer::Tls : ovxtest::TestFtpServer::Plain);
        QVERIFY(server.isRunning());
        // The security is left at its default on purpose: this is the mode the rows examine.
        OvxFtp ftp;
        if (trusted)
            ftp.addCaCertificates(server.certificate());
        Recorder rec(&ftp);
        QByteArray bytes("<html>Fotoalbum</html>");
        QBuffer page(&bytes);
        ftp.connectToHost("127.0.0.1", server.port());
        ftp.login("album", "geheim");
        ftp.put(&page, "fotos.html");
        ftp.list();
        QVERIFY(waitDone(&ftp));
        QCOMPARE(rec.events.last(), QString(works ? "done 0" : "done 1"));
        QCOMPARE(QFile::exists(server.root() + "/fotos.html"), works);
        if (works) {
            QCOMPARE(ovxtest::readFile(server.root() + "/fotos.html"), bytes);
            QCOMPARE(rec.entries.size(), 1);
            // PROT P asks for encryption of the data connection as well; without it just the
            // commands would be protected.
            QVERIFY(server.commands().contains("PROT P"));
        } else {
            // The refusal belongs to connect, id 1. The login waits behind it in the queue and is
            // dropped, so the password is not sent.
            QCOMPARE(rec.events.at(1), QString("finished 1 1 1"));
            QVERIFY(!server.commands().contains("PASS"));
        }
    }

    // Abort ends the running command with an error and done; nothing queued runs.
    void abortDuringTheQueue()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        OvxFtp ftp;
        ftp.setSecurity(OvxFtp::Plain);
        Recorder rec(&ftp);
        ftp.connectToHost("127.0.0.1", server.port());
        const int login = ftp.login("album", "geheim");
        ftp.mkdir("nie");
        // Aborts from within the login's own started signal, when connect is finished and mkdir
        // still waits.
        connect(&ftp, &OvxFtp::commandStarted, &ftp, [&](int id) {
            if (id == login)
                ftp.abort();
        });
        QVERIFY(waitDone(&ftp));
        // The aborted login is reported with kind 0 instead of 2: the client has no current
        // command any more when it announces the end.
        QCOMPARE(rec.events, (QStringList{"started 1 1", "finished 1 1 0", "started 2 2", "finished 2 0 1", "done 1"}));
        // Gives a mkdir that was sent in spite of the abort time to reach the server before the
        // folder is looked for.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(server.root() + "/nie"));
    }

    void listLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDir");
        QTest::addColumn<qint64>("size");
        QTest::newRow("unix file") << "-rw-r--r--   1 album    album      123456 Mar 05  2024 fotos.html" << true
                                   << "fotos.html" << false << qint64(123456);
        // Unix listings give a time in place of the year for recent files, so the parser has to
        // accept both forms of date.
        QTest::newRow("unix folder") << "drwxr-xr-x 2 album album 4096 Dec 14 10:00 fotos_images" << true
                                     << "fotos_images" << true << qint64(4096);
        // The name is everything after the date; taking a single word would give "mein".
        QTest::newRow("name with blanks") << "-rw-r--r-- 1 0 0 5 Jan 1 2020 mein album.html" << true
                                          << "mein album.html" << false << qint64(5);
        // For a link the name ends before the arrow, and the target is dropped.
        QTest::newRow("link") << "lrwxrwxrwx 1 a a 7 Jan 1 2020 neu -> alt" << true << "neu" << false << qint64(7);
        QTest::newRow("dos file") << "03-05-24  09:15AM            123456 fotos.html" << true << "fotos.html" << false
                                  << qint64(123456);
        // The DOS form puts the month first and a folder mark in place of the size, hence the
        // expected 0.
        QTest::newRow("dos folder") << "12-14-26  10:00PM       <DIR>          fotos_images" << true << "fotos_images"
                                    << true << qint64(0);
        // Lines that are no entries: the name, folder and size columns are fillers the test does
        // not compare.
        QTest::newRow("total") << "total 12" << false << "" << false << qint64(0);
        QTest::newRow("dot") << "drwxr-xr-x 2 a a 4096 Dec 14 10:00 ." << false << "" << false << qint64(0);
    }
    void listLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, entry);
        QFETCH(QString, name);
        QFETCH(bool, isDir);
        QFETCH(qint64, size);
        OvxFtpEntry parsed;
        QCOMPARE(OvxFtp::parseListLine(line, &parsed), entry);
        if (!entry)
            return;
        QCOMPARE(parsed.name, name);
        QCOMPARE(parsed.isDir, isDir);
        QCOMPARE(parsed.size, size);
        // The date is checked for validity alone, as a line without a year leaves the year to be
        // worked out from the day of the run.
        QVERIFY(parsed.lastModified.isValid());
    }
};
OVX_TEST_CLASS(TestFtpClient)

#include "tst_ftp.moc"
