// The cloud folders and the Dropbox authorisation with no window at all: they tell, ask and show
// progress through a recording port, the code of the authorise page comes from a fake
// authorizer, and the token request goes to the local HTTPS server. No widget is created.
#include "cloudfixture.h"
#include "dialogrunner.h"
#include "kavcloudfolders.h"
#include "kavdropboxauthorization.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "recordinguserport.h"
#include "testca.h"
#include "testhttpserver.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QUrlQuery>

using namespace cloudtest;

namespace {
// Compared below with the recorded message's windowIcon as a plain resource path, so no image has
// to be loaded for the check.
const QString DropboxIcon = QStringLiteral(":/KAVMainWindow/Resources/3 Synch/03-synchronisieren-dropbox-ein.ico");

// Answers the code from a list (none left: the user cancelled) and notes what the browser had
// been given and how many widgets existed at that moment.
class FakeAuthorizer : public KAVDropboxAuthorizer
{
public:
    // The authorizer keeps a reference to the opener, so the opener has to outlive it.
    explicit FakeAuthorizer(const ovxtest::RecordingOpener &opener)
        : m_opener(opener)
    {
    }
    QString askCode() override
    {
        // Both counts are noted before an answer is picked, so a cancelled attempt is recorded
        // too. The length of linksWhenAsked is therefore also the number of times a code was asked
        // for.
        linksWhenAsked << m_opener.urls.size();
        widgetsWhenAsked << QApplication::allWidgets().size();
        // takeFirst() uses the code up: with one code in the list the first call gets it and a
        // second call gets the empty string.
        return codes.isEmpty() ? QString() : codes.takeFirst();
    }
    QStringList codes;
    QList<int> linksWhenAsked;
    QList<int> widgetsWhenAsked;

private:
    const ovxtest::RecordingOpener &m_opener;
};

// Dropbox as the active cloud, its client's configuration without the app folder, and the cloud
// folders speaking through the recording port and the fake authorizer.
struct Cloud {
    explicit Cloud(const ovxtest::TestHttpServer &server)
    {
        // The Dropbox root goes into the client's host.db in Base64, built from the UTF-8 bytes of
        // the path.
        writeHostDb(dropbox.roaming, dropbox.root.toUtf8().toBase64());
        QSettings settings;
        // The token request has to reach the local server, while the web host needs no server
        // behind it: its address is handed to the recording opener, which notes it for the test to
        // compare.
        settings.setValue("syncCloud/dropboxApiHost", host(server));
        settings.setValue("syncCloud/dropboxWebHost", "web.example");
        // 1 selects Dropbox here; missingClientAskedAbout() uses 2 for Google Drive. All three
        // settings are written before load() runs, so that it can find them.
        settings.setValue("syncCloud/activeCloud", 1);
        folders.load();
        folders.setAuthorizer(&authorizer);
    }
    // Only composes the path. The folder is not created here, because the tests start from its
    // absence; authorisationAskedAndAnswered() creates it from a timer.
    QString appFolder() const { return dropbox.root + "/Apps/Tarvelo"; }
    QStringList titles() const
    {
        QStringList result;
        for (const ovx::Message &m : port.asked)
            result << m.title;
        return result;
    }

    // The order of these members matters. C++ initialises them from top to bottom, so opener
    // exists when authorizer binds to it and port exists when folders takes it. Destruction runs
    // the other way, so folders goes while the port and the authorizer it was given are still
    // alive.
    DropboxFixture dropbox;
    ovxtest::RecordingOpener opener;
    ovxtest::RecordingUserPort port;
    FakeAuthorizer authorizer{opener};
    KAVCloudFolders folders{port};
};
} // namespace

// Each test drives the cloud folders through cloudFolder() and then reads the recorders, while
// init() and cleanup() frame it with a count of dialogs that has to stay at zero.
class TestCloudWithoutWindow : public QObject
{
    Q_OBJECT
private slots:
    // The test servers take their arguments from this authority, so it is trusted once, before the
    // first test connects over HTTPS.
    void initTestCase()
    {
        QVERIFY(m_ca.isValid());
        m_ca.trust();
    }
    void init()
    {
        // Stored settings outlast a single test; a leftover active cloud or host would steer the
        // next one.
        ovxtest::clearSettings();
        m_dialogs = 0;
        // A dialog that reaches the runner is counted and answered as rejected at once, so it
        // cannot block the run. The comma operator raises the count first and then returns the
        // result.
        ovx::setDialogRunner([this](QDialog *) { return ++m_dialogs, int(QDialog::Rejected); });
    }
    void cleanup()
    {
        // The runner goes before the checks, because a failing QCOMPARE returns from this function
        // at once and would leave the lambda with its captured this installed.
        ovx::setDialogRunner({});
        // Nothing went past the port and the authorizer: no dialog, no widget. A box through
        // the process's recorded boxes would have failed the test already.
        QCOMPARE(m_dialogs, 0);
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // The missing app folder is asked about; the user connects again, the browser gets the
    // authorise page, the code goes to the token endpoint, and the folder the client brings
    // during the wait is the cloud folder.
    void authorisationAskedAndAnswered()
    {
        ovxtest::TestHttpServer server(m_ca.serverArguments());
        QVERIFY(server.isRunning());
        server.setReply(reply("200 OK", "{\"access_token\": \"sl.geheim\", \"token_type\": \"bearer\"}"));
        Cloud cloud(server);
        // The first number comes back below as the maximum of the second progress. At 1000 polls
        // the wait does not run out before the timer has had its chance to create the folder.
        cloud.folders.setAppFolderPolls(1000, 20);
        cloud.port.answerCustom(0); // "Neu verbinden"
        cloud.authorizer.codes << "abc+def";
        // The client brings the folder once the wait for it has begun.
        QTimer client;
        // The condition waits for the second progress to have received a value, so the folder
        // appears in the middle of the polling and not before it. Later ticks do no harm: mkpath()
        // also succeeds when the folder is already there.
        QObject::connect(&client, &QTimer::timeout, [&] {
            if (cloud.port.progresses.size() == 2 && !cloud.port.progresses.at(1).values.isEmpty())
                QDir().mkpath(cloud.appFolder());
        });
        client.start(10);
        // The whole course runs inside this one call: question, authorise page, code, token
        // request and wait for the folder. The timer can fire only because events are handled
        // meanwhile. The argument false allows questions; true is the silent way.
        QCOMPARE(cloud.folders.cloudFolder(false), cloud.appFolder());
        client.stop();

        QCOMPARE(cloud.titles(), QStringList{"Automatische Synchronisation"});
        const ovx::Message question = cloud.port.asked.first();
        QCOMPARE(question.icon, ovx::BoxIcon::Question);
        // Only the beginning of the text is fixed, up to the first line break, with the path in
        // the separators of the platform.
        QVERIFY2(question.text.startsWith(QString("Der Cloud-Ordner %1 fehlt: neu verbinden?\n")
                                              .arg(QDir::toNativeSeparators(cloud.appFolder()))),
                 qPrintable(question.text));
        QCOMPARE(question.customButtons, QStringList({"Neu verbinden", "Abbrechen"}));
        // Roles and buttons correspond by position, so answerCustom(0) above pressed the button
        // with the Accept role.
        QCOMPARE(question.customRoles, QList<ovx::BoxRole>({ovx::BoxRole::Accept, ovx::BoxRole::Reject}));
        QCOMPARE(question.windowIcon, DropboxIcon);

        // The browser had the authorise page before the code was asked.
        QCOMPARE(cloud.authorizer.linksWhenAsked, QList<int>{1});
        // The code is asked for while not a single widget exists, not even a progress box that is
        // about to be hidden.
        QCOMPARE(cloud.authorizer.widgetsWhenAsked, QList<int>{0});
        QCOMPARE(cloud.opener.urls.first().host(), QString("web.example"));
        QCOMPARE(server.requestCount(), 1);
        const QByteArray request = server.lastRequest();
        // The body starts after the blank line that ends the HTTP headers. The separator is four
        // bytes long, so if it is found at 200 the body begins at 204.
        const QUrlQuery body(QString::fromUtf8(request.mid(request.indexOf("\r\n\r\n") + 4)));
        // Compared fully decoded, because the plus sign may travel as %2B in the body.
        QCOMPARE(body.queryItemValue("code", QUrl::FullyDecoded), QString("abc+def"));

        // One progress covers the wait for the token answer, the next the polling for the folder,
        // in this order.
        QCOMPARE(cloud.port.progresses.size(), 2);
        const ovx::ProgressRequest wait = cloud.port.progresses.at(0).request;
        QCOMPARE(wait.title, QString("Dropbox Autorisierung"));
        QCOMPARE(wait.label, QString("Warte auf die Antwort von Dropbox ..."));
        QCOMPARE(wait.cancelText, QString("Abbrechen"));
        // A maximum of 0 is Qt's form for a progress of unknown length; the polling below has a
        // known number of steps and gives it.
        QCOMPARE(wait.maximum, 0);
        QVERIFY(wait.applicationModal);
        // An application-modal progress that was not ended would go on blocking the program.
        QVERIFY(cloud.port.progresses.at(0).ended);
        const ovx::ProgressRequest poll = cloud.port.progresses.at(1).request;
        QCOMPARE(poll.title, QString("Dropbox Autorisierung"));
        QCOMPARE(poll.label, QString("Warte auf den Dropbox-Unterordner ..."));
        QCOMPARE(poll.maximum, 1000);
        QVERIFY(poll.applicationModal);
        QVERIFY(cloud.port.progresses.at(1).ended);

        // The token went nowhere on disk.
        QSettings settings;
        for (const QString &key : settings.allKeys())
            QVERIFY2(!settings.value(key).toString().contains("sl.geheim"), qPrintable(key));
    }

    // The ways the authorisation ends without a cloud folder, each told through the port.
    void authorisationRefused_data()
    {
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("lastText");
        // Doubles as the expected number of opened pages, since the authorise page is opened once
        // for each code asked.
        QTest::addColumn<int>("codesAsked");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("progresses");
        const QString question = "Der Cloud-Ordner ";
        // A code lies ready, but the question is declined, so it is not fetched: no code asked, no
        // request, no progress.
        QTest::newRow("not connected again") << false << QStringList{"abc"} << QByteArray("200 OK") << QStringList{
            "Automatische Synchronisation"} << question << 0 << 0 << 0;
        // The page is opened and the code asked for once, but without a code nothing is sent to
        // the server. The question stays the last message.
        QTest::newRow("code dialog cancelled") << true << QStringList() << QByteArray("200 OK") << QStringList{
            "Automatische Synchronisation"} << question << 1 << 0 << 0;
        // 401 stands for a code that was turned down and has its own text; the 403 of the next row
        // leads to the text with an error number.
        QTest::newRow("code refused") << true << QStringList{"falsch"} << QByteArray("401 Unauthorized")
                                      << QStringList{"Automatische Synchronisation", "Dropbox Autorisierungsfehler"}
                                      << "Die Dropbox-Autorisierung der Tarvelo-Software wurde nicht durchgeführt.\n"
                                         "Der Vorgang wird abgebrochen."
                                      << 1 << 1 << 1;
        QTest::newRow("request failed") << true << QStringList{"abc"} << QByteArray("403 Forbidden")
                                        << QStringList{"Automatische Synchronisation", "Dropbox Autorisierungsfehler"}
                                        << "Die Dropbox-Autorisierung der Tarvelo-Software wurde mit folgendem Fehler "
                                           "abgebrochen: \n\nFehler: 8 - "
                                        << 1 << 1 << 1;
        // The server accepts the code, but no timer creates the folder here. Both progresses run,
        // the polls are used up, and a warning closes the attempt.
        QTest::newRow("app folder never comes")
            << true << QStringList{"abc"} << QByteArray("200 OK")
            << QStringList{"Automatische Synchronisation", "Dropbox Autorisierung"}
            << "Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,\nda der Dropbox-Unterordner"
            << 1 << 1 << 2;
    }
    void authorisationRefused()
    {
        QFETCH(bool, reconnect);
        QFETCH(QStringList, codes);
        QFETCH(QByteArray, status);
        QFETCH(QStringList, titles);
        QFETCH(QString, lastText);
        QFETCH(int, codesAsked);
        QFETCH(int, requests);
        QFETCH(int, progresses);
        ovxtest::TestHttpServer server(m_ca.serverArguments());
        QVERIFY(server.isRunning());
        server.setReply(reply(status, "{\"access_token\": \"t\"}"));
        Cloud cloud(server);
        // Three polls keep the row in which the folder stays away short.
        cloud.folders.setAppFolderPolls(3, 10);
        cloud.port.answerCustom(reconnect ? 0 : 1);
        cloud.authorizer.codes = codes;
        QVERIFY(cloud.folders.cloudFolder(false).isEmpty());
        QCOMPARE(cloud.titles(), titles);
        QVERIFY2(cloud.port.asked.last().text.startsWith(lastText), qPrintable(cloud.port.asked.last().text));
        // With a single title the last message is the question itself, whose icon the test above
        // checks. Otherwise the title tells the missing folder, a warning, from the failed
        // authorisation, which is critical.
        if (titles.size() > 1)
            QCOMPARE(cloud.port.asked.last().icon,
                     titles.last() == "Dropbox Autorisierung" ? ovx::BoxIcon::Warning : ovx::BoxIcon::Critical);
        QCOMPARE(cloud.authorizer.linksWhenAsked.size(), codesAsked);
        QCOMPARE(cloud.opener.urls.size(), codesAsked);
        QCOMPARE(server.requestCount(), requests);
        QCOMPARE(cloud.port.progresses.size(), progresses);
        for (const ovxtest::RecordingUserPort::ProgressRecord &record : cloud.port.progresses)
            QVERIFY(record.ended);
        // Silent work never asks nor connects.
        cloud.port.asked.clear();
        // The folder is still missing, so the same object meets the same situation again, this
        // time silently. The unchanged count shows that no further code was asked for.
        QVERIFY(cloud.folders.cloudFolder(true).isEmpty());
        QVERIFY(cloud.port.asked.isEmpty());
        QCOMPARE(cloud.authorizer.linksWhenAsked.size(), codesAsked);
    }

    // A cloud client that is not there is asked about; the download page opens on request.
    void missingClientAskedAbout_data()
    {
        QTest::addColumn<int>("cloud");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        // The roles travel as int and the recorded ones are converted in the same way before the
        // comparison. Dropbox uses Accept and Reject, Google Drive Yes and No.
        QTest::addColumn<QList<int>>("roles");
        QTest::addColumn<QString>("page");
        QTest::newRow("Dropbox") << 1 << "Dropbox Fehler"
                                 << "Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!\nUm über Dropbox "
                                    "synchronisieren zu können, müssen Sie sich auf www.dropbox.com registrieren und "
                                    "die Dropbox-Software installieren.\n"
                                 << QStringList{"Dropbox Software herunterladen", "Abbrechen"}
                                 << QList<int>{int(ovx::BoxRole::Accept), int(ovx::BoxRole::Reject)}
                                 << "https://www.dropbox.com";
        QTest::newRow("Google Drive") << 2 << "Google Drive Fehler"
                                      << "Der Google Drive Ordner auf Ihrem System konnte nicht ermittelt werden.\n"
                                         "Um über Google Drive synchronisieren zu können, müssen Sie sich ein Google "
                                         "Drive Konto erstellen und die Google Drive Software 'Backup and Sync' auf "
                                         "Ihrem Computer installieren."
                                      << QStringList{"Google Drive Software herunterladen", "Abbrechen"}
                                      << QList<int>{int(ovx::BoxRole::Yes), int(ovx::BoxRole::No)}
                                      << "https://www.google.com/drive/download/";
    }
    void missingClientAskedAbout()
    {
        QFETCH(int, cloud);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(QList<int>, roles);
        QFETCH(QString, page);
        // Unlike Cloud, this test does not call writeHostDb(), so no Dropbox root is recorded for
        // the client.
        DropboxFixture dropbox;
        QSettings settings;
        settings.setValue("syncCloud/activeCloud", cloud);
        settings.setValue("syncCloud/activeDriveAccountFolder", dropbox.base + "/user_1");
        ovxtest::RecordingOpener opener;
        ovxtest::RecordingUserPort port;
        FakeAuthorizer authorizer(opener);
        KAVCloudFolders folders(port);
        folders.setAuthorizer(&authorizer);
        // Three calls in a fixed order: silent, declined, accepted. The silent one must leave no
        // question, which is why exactly two are counted at the end.
        QVERIFY(folders.cloudFolder(true).isEmpty());
        QVERIFY(port.asked.isEmpty());
        port.answerCustom(1);
        QVERIFY(folders.cloudFolder(false).isEmpty());
        // Checked between the two answers, so the one address found at the end must come from the
        // accepted question.
        QVERIFY(opener.urls.isEmpty());
        port.answerCustom(0);
        QVERIFY(folders.cloudFolder(false).isEmpty());
        QCOMPARE(port.asked.size(), 2);
        const ovx::Message message = port.asked.last();
        QCOMPARE(message.icon, ovx::BoxIcon::Warning);
        QCOMPARE(message.title, title);
        QCOMPARE(message.text, text);
        QCOMPARE(message.customButtons, buttons);
        QList<int> shownRoles;
        for (ovx::BoxRole role : message.customRoles)
            shownRoles << int(role);
        QCOMPARE(shownRoles, roles);
        QCOMPARE(opener.urls, QList<QUrl>{QUrl(page)});
        // A missing client ends the matter before any authorisation starts.
        QVERIFY(authorizer.linksWhenAsked.isEmpty());
    }

private:
    ovxtest::TestCa m_ca;
    int m_dialogs = 0;
};

OVX_TEST_CLASS(TestCloudWithoutWindow)
#include "tst_cloudwithoutwindow.moc"
