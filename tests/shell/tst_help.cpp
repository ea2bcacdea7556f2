// The help menu and the spell-checking commands of the main window: help pages by language and
// topic, the version of the information box, the update test against a local HTTP server, and
// checking and switching spell checking.
#include "kavhelp.h"
#include "actionnamed.h"
#include "kavhelpcommands.h"
#include "kavmainwindow.h"
#include "fakeservices.h"
#include "kavspellchecker.h"
#include "kavtipswidget.h"
#include "kavspellcheckertextedit.h"
#include "ovxstartup.h"
#include "ovxtest.h"
#include "platformfakes.h"
#include "recordedboxes.h"
#include "shellfakes.h"
#include "testhttpserver.h"
#include "fixtures.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QFileInfo>

using namespace shelltest;

namespace {
// Builds the real main window over a fake diary, so a test can trigger menu actions without a
// diary file. doc is declared before window and therefore exists before the constructor body hands
// it out. The struct does not delete it itself.
struct HelpWindow {
    FakeLifecycle *doc = new FakeLifecycle;
    std::unique_ptr<KAVMainWindow> window;

    HelpWindow()
    {
        // The lifecycle factory has to be set before the window is constructed, because the window
        // asks for its diary while it is being built. The lambda then returns the doc of this
        // struct, so a test can reach the same object the window works on.
        ovxtest::FakeDocuments documents;
        documents.onCreateLifecycle = [this](KAVDocument *) { return doc; };
        window = std::make_unique<KAVMainWindow>();
        // The window already holds its diary here, so a default set of services takes over for the
        // rest of the test.
        kavServices() = KAVServices();
        // Help pages are looked up in the folder Help beside the program folder. With bin under
        // the build folder, the pages come from the build's own Help folder, which is where
        // helpPage() expects them.
        window->setProgramFolder(ovxtest::buildDir() + QStringLiteral("/bin"));
    }
    // Looks an action up by its object name. The tests use the result at once, so the name has to
    // be one of the form's actions.
    QAction *action(const char *name) const { return ovxtest::actionNamed(window->form().actions(), name); }
};

// Puts the expected path together by hand instead of calling kavHelpPagePath(), so a mistake there
// cannot hide in the expected value. For "de" and "index.htm" it gives Help/de/index.htm under the
// build folder.
QString helpPage(const QString &language, const QString &page)
{
    return ovxtest::buildDir() + QStringLiteral("/Help/") + language + QLatin1Char('/') + page;
}
} // namespace

// Qt Test calls init() before and cleanup() after each test function, and for data-driven tests
// around each row. No row therefore sees settings, services or a locale left by the one before.
class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }
    // pagesByLanguage() changes the default locale of the whole process. Without the reset here,
    // later tests would look for help in the language of its last row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Tabs 1 and 8 are the ends of the range that has topics. 0 and 9 lie just outside it and have
    // to give a null string.
    void topicsOfTheReportTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("topic");
        QTest::newRow("1") << 1 << "/Tagesdaten.htm";
        QTest::newRow("3") << 3 << "/Astand.htm";
        QTest::newRow("5") << 5 << "/Ausfhrung.htm";
        QTest::newRow("8") << 8 << "/Maschinen.htm";
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("9") << 9 << QString();
    }
    void topicsOfTheReportTabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, topic);
        QCOMPARE(kavHelpTopic(tab), topic);
        // QString treats a null and an empty string as equal, so the comparison above would accept
        // "" for tabs 0 and 9. Comparing isNull() on both sides tells the two apart.
        QCOMPARE(kavHelpTopic(tab).isNull(), topic.isNull());
    }

    // The help of the user-interface language, at a topic or at its start page; every page
    // the program names is there in all three languages.
    void pagesByLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "es";
        QTest::newRow("British") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
        QTest::newRow("American") << QLocale(QLocale::English, QLocale::UnitedStates) << "en";
    }
    void pagesByLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        // Set before the window exists, so the locale is in force whether the language is read
        // during construction or when a page is opened.
        QLocale::setDefault(locale);
        HelpWindow w;
        ovxtest::UrlRecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        w.action("actionHelpShowHelp")->trigger();
        // The menu entry asks for the start page and this loop for the topic of tabs 1 to 8, which
        // makes the position of a tab's page in opener.urls equal to its tab number.
        for (int tab = 1; tab <= 8; ++tab)
            w.window->helpCommands()->openHelp(kavHelpTopic(tab));
        w.window->helpCommands()->openHelp(QStringLiteral("/Kurzlehrgang.htm"));
        // A page that is not on disk raises a box instead of reaching the opener. Checking the
        // boxes first puts their texts into the failure message, which says more than a wrong
        // count would.
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('\n')));
        // One start page, eight tab topics and the short course make 10. Index 0 is the start
        // page, and index 5 is the topic of tab 5, Ausfhrung.htm.
        QCOMPARE(opener.urls.size(), 10);
        QCOMPARE(opener.urls.first(), QUrl::fromLocalFile(helpPage(language, QStringLiteral("index.htm"))));
        QCOMPARE(opener.urls.at(5), QUrl::fromLocalFile(helpPage(language, QStringLiteral("Ausfhrung.htm"))));
        // A correct path does not prove that the right translation lies there, so the start page
        // itself is read and has to carry the language in its lang attribute.
        const QString index = QString::fromUtf8(ovxtest::readFile(helpPage(language, QStringLiteral("index.htm"))));
        QVERIFY(index.contains(QStringLiteral("lang=\"%1\"").arg(language)));
    }

    // A topic never leads out of the help folder.
    void topicsStayInTheHelpFolder()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        // Of a topic that climbs upwards, just the last name is kept: "/../../etc/passwd" becomes
        // "passwd" inside Help/de. A topic of "/.." leaves no usable name and falls back to
        // index.htm.
        QCOMPARE(kavHelpPagePath(QStringLiteral("/opt/ostrand/bin"), german, QStringLiteral("/../../etc/passwd")),
                 QStringLiteral("/opt/ostrand/Help/de/passwd"));
        QCOMPARE(kavHelpPagePath(QStringLiteral("/opt/ostrand/bin"), german, QStringLiteral("/..")),
                 QStringLiteral("/opt/ostrand/Help/de/index.htm"));
    }

    void missingPageIsTold()
    {
        HelpWindow w;
        // Moves the program folder to a fresh directory that has no Help folder beside bin, so the
        // start page cannot be found.
        w.window->setProgramFolder(ovxtest::freshDir() + QStringLiteral("/bin"));
        ovxtest::UrlRecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        w.action("actionHelpShowHelp")->trigger();
        // The page is looked for before the desktop is asked, so the opener must not have been
        // called at all.
        QVERIFY(opener.urls.isEmpty());
        QCOMPARE(recorded.titles(), QStringList{"Hilfe"});
    }

    // A page that no program of the desktop can show is told, from the menu and from the
    // welcome page's short course alike.
    void unopenablePageIsTold()
    {
        HelpWindow w;
        ovxtest::UrlRecordingOpener opener;
        // One refusal for each of the two openings below, the start page from the menu and the
        // short course from the welcome page.
        opener.results = {false, false};
        ovxtest::RecordedBoxes recorded;
        w.action("actionHelpShowHelp")->trigger();
        // The type alone does not identify the welcome page, so it is picked by its window title.
        // It has to be a child of the window from the start, since nothing here opens it first.
        KAVTipsWidget *welcome = nullptr;
        for (KAVTipsWidget *page : w.window->findChildren<KAVTipsWidget *>())
            if (page->windowTitle() == QStringLiteral("Starthilfe"))
                welcome = page;
        QVERIFY(welcome);
        // Calls the slot by name, as a click on the link would. Caller and receiver share a
        // thread, so the call is direct and its box is already recorded on return. If the slot
        // were renamed, nothing would run and the count of two URLs below would fail.
        QMetaObject::invokeMethod(welcome, "slot_anchorClicked", Q_ARG(QUrl, QUrl(QStringLiteral("startHelp"))));
        QCOMPARE(opener.urls.size(), 2);
        QCOMPARE(recorded.titles(), (QStringList{"Hilfe", "Hilfe"}));
        QVERIFY(recorded.asked.last().text.contains(QStringLiteral("Kurzlehrgang.htm")));
        QVERIFY(recorded.asked.last().text.contains(QStringLiteral("konnte nicht geöffnet werden")));
    }

    // The input has the form of the compiler's __DATE__, which pads a one-digit day with a blank:
    // "Aug  2 2021" has two blanks and becomes 2021-08-02. A month name that is not known gives
    // "unknown" instead of a partly built date.
    void versionFromTheBuildDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("version");
        QTest::newRow("day with a blank") << "Aug  2 2021" << "2021-08-02";
        QTest::newRow("two-digit day") << "Dec 31 1999" << "1999-12-31";
        QTest::newRow("January") << "Jan 15 2024" << "2024-01-15";
        QTest::newRow("no month") << "Foo  1 2020" << "unknown";
    }
    void versionFromTheBuildDate()
    {
        QFETCH(QString, date);
        QFETCH(QString, version);
        QCOMPARE(ovxVersionFromBuildDate(date), version);
    }

    void informationBoxNamesTheVersion()
    {
        HelpWindow w;
        ovxtest::RecordedBoxes recorded;
        w.action("actionHelpInfoDialog")->trigger();
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.first().title, QStringLiteral("Ostrand"));
        QVERIFY(recorded.asked.first().text.contains(QStringLiteral("Version ") + kavProgramVersion()));
        // The check above passes for whatever kavProgramVersion() returns as long as the box shows
        // it. The pattern demands a real date, so "unknown" would fail here.
        QVERIFY(kavProgramVersion().contains(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"))));
    }
};

// Drives the update command from the menu. Program folder, server address, message boxes and
// process launcher are all under the test's control, so a case can tell apart a refusal before the
// request, a bad answer and a start of vercheck.
class TestUpdateTest : public QObject
{
    Q_OBJECT

    QString m_folder;

    // A program folder with the files vercheck needs, less the ones named.
    QString programFolder(const QStringList &missing = QStringList())
    {
        const QString folder = ovxtest::freshDir();
        // The text "x" is enough for the tests that need the files to exist.
        // silentCheckNeedsARealServer() writes its own config.txt and vercheck over them.
        for (const QString &file : {QStringLiteral("vercheck"), QStringLiteral("config.txt"), QStringLiteral("versions.txt")})
            if (!missing.contains(file))
                ovxtest::writeFile(folder + QLatin1Char('/') + file, "x\n");
        return folder;
    }

private slots:
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }
    // The server address outlives the window of a test, so it is cleared here for the next one.
    void cleanup() { kavSetUpdateServer(QUrl()); }

    // The first two rows also lack versions.txt, which shows that the check stops at the earlier
    // file and does not report the last one or a list.
    void missingFiles_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("named");
        QTest::newRow("vercheck") << QStringList{"vercheck", "versions.txt"} << "vercheck";
        QTest::newRow("config.txt") << QStringList{"config.txt", "versions.txt"} << "config.txt";
        QTest::newRow("versions.txt") << QStringList{"versions.txt"} << "versions.txt";
    }
    // Only the first missing file is named; nothing is asked of the server.
    void missingFiles()
    {
        QFETCH(QStringList, missing);
        QFETCH(QString, named);
        HelpWindow w;
        const QString folder = programFolder(missing);
        w.window->setProgramFolder(folder);
        ovxtest::TestHttpServer server;
        QVERIFY(server.isRunning());
        // A running server is set as the update server so that the request count of 0 below means
        // something: a request sent by mistake would arrive and be counted.
        kavSetUpdateServer(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port())));
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingLauncher launcher;
        w.action("actionUpdateTest")->trigger();
        QCOMPARE(recorded.titles(), QStringList{"Update Test"});
        QCOMPARE(recorded.asked.first().text,
                 QStringLiteral("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei '%1' im "
                                "Ordner\n%2\nnicht vorhanden ist.")
                     .arg(named, folder));
        // A request would go out through the event loop, after trigger() has returned. The wait
        // gives it time to arrive; without it the count would be 0 in any case.
        QTest::qWait(200);
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(launcher.starts.isEmpty());
    }

    // The page of the stored language; on status 200 vercheck starts without arguments.
    void pageOfTheLanguage_data()
    {
        // The codes are those the language dialog stores, and a user variant shares the page of
        // its base language: 42 and 53 are German, 31, 51 and 55 English, 111 and 54 Spanish. An
        // invalid QVariant stands for no stored language and gets the German page.
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("German") << QVariant(42) << "/update.php";
        QTest::newRow("user German") << QVariant(53) << "/update.php";
        QTest::newRow("none") << QVariant() << "/update.php";
        QTest::newRow("British") << QVariant(31) << "/ostrel/update.php";
        QTest::newRow("American") << QVariant(51) << "/ostrel/update.php";
        QTest::newRow("user English") << QVariant(55) << "/ostrel/update.php";
        QTest::newRow("Spanish") << QVariant(111) << "/ostrano/update.php";
        QTest::newRow("user Spanish") << QVariant(54) << "/ostrano/update.php";
    }
    void pageOfTheLanguage()
    {
        QFETCH(QVariant, language);
        QFETCH(QString, page);
        // Written before the window is built, and left out for the invalid value so that the key
        // is really absent in that row.
        if (language.isValid())
            QSettings().setValue(QStringLiteral("language"), language);
        HelpWindow w;
        const QString folder = programFolder();
        w.window->setProgramFolder(folder);
        ovxtest::TestHttpServer server;
        QVERIFY(server.isRunning());
        server.setReply("HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\nanything");
        kavSetUpdateServer(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port())));
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingLauncher launcher;
        w.action("actionUpdateTest")->trigger();
        // The answer arrives asynchronously, so the start of vercheck is polled for, up to 20
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(launcher.starts.size(), 1, 20000);
        // A recorded start is the program followed by its arguments, so a list of one element
        // proves that there were none.
        QCOMPARE(launcher.starts.first(), QStringList{folder + QStringLiteral("/vercheck")});
        // Comparing up to the end of the request line also rules out a query string behind the
        // page name.
        QVERIFY(server.lastRequest().startsWith("GET " + page.toLatin1() + " HTTP/1.1\r\n"));
        QVERIFY(recorded.asked.isEmpty());
    }

    // The build's placeholder server is no server: the check says so and asks nobody.
    void placeholderServerIsNamed()
    {
        HelpWindow w;
        w.window->setProgramFolder(programFolder());
        kavSetUpdateServer(QUrl(QStringLiteral("https://update.tarvelo.example")));
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingLauncher launcher;
        w.action("actionUpdateTest")->trigger();
        // The box is there as soon as trigger() returns, with no waiting, because the refusal
        // comes before any network request.
        QCOMPARE(recorded.titles(), QStringList{"Update Test"});
        QCOMPARE(recorded.asked.first().text, QStringLiteral("Es ist kein Update-Server eingestellt.\nDie Prüfung auf "
                                                          "Updates ist deshalb nicht möglich."));
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Information);
        QVERIFY(launcher.starts.isEmpty());
    }

    // The check at a program's start runs vercheck only when its version list names a real
    // server; the placeholder would only tell at every start that the check failed.
    void silentCheckNeedsARealServer_data()
    {
        // The host is what counts, taken from the first line of config.txt. In the second row it
        // is followed by ":80", which must not make it pass as a different server.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("started");
        QTest::newRow("placeholder") << QByteArray("update.tarvelo.example/vercheck/versions.txt\n;\n;\n") << false;
        QTest::newRow("placeholder with port") << QByteArray("update.tarvelo.example:80/versions.txt\n") << false;
        QTest::newRow("real server") << QByteArray("127.0.0.1/vercheck/versions.txt\n;\n;\n") << true;
    }
    void silentCheckNeedsARealServer()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, started);
        const QString folder = programFolder();
        const QString marker = folder + QStringLiteral("/started");
        QVERIFY(ovxtest::writeFile(folder + QStringLiteral("/config.txt"), config));
        // A real script instead of the recording launcher: it writes its arguments to the file
        // "started" in its own folder, so the existence of that file shows that it ran.
        QVERIFY(ovxtest::writeFile(folder + QStringLiteral("/vercheck"),
                                   "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started\"\n"));
        // The script needs the execute bit to be started. setPermissions() replaces the whole set
        // and takes the write bit away, so it has to come after the files are written.
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("/vercheck"), QFile::ReadOwner | QFile::ExeOwner));
        {
            // The check lives for the inner block, so its destructor has run before the final
            // comparison.
            const OvxSilentUpdateCheck check(folder, {QStringLiteral("-s")});
            // A start can be polled for, but the absence of one cannot, so the other case waits a
            // fixed 300 ms and then looks.
            if (started)
                QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 10000);
            else
                QTest::qWait(300);
        }
        QCOMPARE(QFileInfo::exists(marker), started);
    }

    // Any answer but 200 starts nothing: an unreachable server or an error status asks for a
    // connection, a server that answers otherwise is not reachable for updates.
    void otherAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        const QString connection = QStringLiteral("Die Prüfung auf Updates ist eine Internetverbindung erforderlich.\n"
                                                  "Bitte stellen Sie die Verbindung her und versuchen Sie es "
                                                  "anschließend erneut.");
        const QString server = QStringLiteral("Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später "
                                              "erneut.");
        QTest::newRow("no server") << QByteArray() << connection;
        QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                                   << connection;
        QTest::newRow("server error")
            << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
            << connection;
        // The text expected here belongs to the 302 itself, so the redirect must not be followed;
        // otherwise the result would depend on the address in Location.
        QTest::newRow("redirect")
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/x\r\nContent-Length: 0\r\nConnection: "
                          "close\r\n\r\n")
            << server;
    }
    void otherAnswers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        HelpWindow w;
        w.window->setProgramFolder(programFolder());
        ovxtest::TestHttpServer server;
        QVERIFY(server.isRunning());
        server.setReply(reply);
        // An empty reply marks the row without a server: the request goes to a port on which
        // nobody listens, although the test server is running.
        const quint16 port = reply.isEmpty() ? ovxtest::closedPort() : server.port();
        kavSetUpdateServer(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingLauncher launcher;
        w.action("actionUpdateTest")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(recorded.asked.size(), 1, 20000);
        QCOMPARE(recorded.asked.first().title, QStringLiteral("Update Test"));
        QCOMPARE(recorded.asked.first().text, text);
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        QVERIFY(launcher.starts.isEmpty());
    }
};

// The checker is reached through the global pointer spellChecker, which a test fills before it
// builds its window. A test that leaves it null sees the program without a loaded spelling module.
class TestSpellCommands : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }
    void cleanup()
    {
        // The window is a local of the test function and is gone by now, so nothing uses the
        // checker any more. Resetting the pointer keeps the next test from meeting a deleted
        // object; deleting null is harmless.
        delete spellChecker;
        spellChecker = nullptr;
    }

    // Only the spell-checking fields can be checked; the check runs once per command.
    void checkTheFocusedField()
    {
        spellChecker = new KAVSpellChecker(ovxtest::freshDir() + QStringLiteral("/words.txt"));
        QVERIFY(spellChecker->init(ovxtest::buildDir() + QStringLiteral("/Dictionaries/kav_DE")));
        spellChecker->setActive(true);
        HelpWindow w;
        QWidget host;
        auto *line = new QLineEdit(&host);
        auto *field = new KAVSpellCheckerTextEdit(&host);
        field->setPlainText(QStringLiteral("Haus Wand"));
        field->move(0, 40);
        host.show();
        QApplication::setActiveWindow(&host);
        // Focus is tracked for the active window, so without this wait focusWidget() might not
        // name the fields below.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        ovxtest::RecordedBoxes recorded;

        line->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), line);
        // A plain line edit has no spell checking, so the command answers with a refusal.
        w.action("actionStartSpellCheckerDialog")->trigger();
        QCOMPARE(recorded.texts(), QStringList{"keine Rechtschreibprüfung für das aktive Eingabefeld möglich!"});

        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        w.action("actionStartSpellCheckerDialog")->trigger();
        w.action("actionStartSpellCheckerDialog")->trigger();
        QCOMPARE(recorded.texts().count(QStringLiteral("Die Rechtschreibprüfung konnte keinen Fehler finden.")), 2);
        // One refusal for the line edit and one result for each of the two runs on the text field
        // make 3, so no run reported twice.
        QCOMPARE(recorded.asked.size(), 3);
    }

    void switchingTwiceReturns()
    {
        spellChecker = new KAVSpellChecker(ovxtest::freshDir() + QStringLiteral("/words.txt"));
        QVERIFY(spellChecker->init(ovxtest::buildDir() + QStringLiteral("/Dictionaries/kav_DE")));
        spellChecker->setActive(true);
        HelpWindow w;
        QAction *action = w.action("actionStartSpellChecking");
        QCOMPARE(action->text(), QStringLiteral("Rechtschreibprüfung ein"));
        // Counts the requests to redraw the marked words. Each switch has to send exactly one,
        // which gives the 2 at the end.
        QSignalSpy redraws(w.window.get(), &KAVMainWindow::rehighlightAllSpellCheckerWidgets);
        action->trigger();
        QVERIFY(!spellChecker->isActive());
        // The entry names what the next click does, so it offers "ein" while checking is off and
        // "aus" once it is on again.
        QCOMPARE(action->text(), QStringLiteral("Rechtschreibprüfung ein"));
        QCOMPARE(QSettings().value(QStringLiteral("spellCheckerActive")).toBool(), false);
        action->trigger();
        QVERIFY(spellChecker->isActive());
        QCOMPARE(action->text(), QStringLiteral("Rechtschreibprüfung aus"));
        QCOMPARE(QSettings().value(QStringLiteral("spellCheckerActive")).toBool(), true);
        QCOMPARE(redraws.size(), 2);
    }

    void switchingWithoutDictionaries()
    {
        // Stored as true so that a refused switch which still wrote its new state would be noticed
        // below.
        QSettings().setValue(QStringLiteral("spellCheckerActive"), true);
        HelpWindow w;
        ovxtest::RecordedBoxes recorded;
        QSignalSpy redraws(w.window.get(), &KAVMainWindow::rehighlightAllSpellCheckerWidgets);
        w.action("actionStartSpellChecking")->trigger();
        w.action("actionStartSpellChecking")->trigger();
        QCOMPARE(recorded.texts(), (QStringList{"Das Modul Rechtschreibprüfung ist nicht geladen!", "Das Modul Rechtschreibprüfung ist nicht geladen!"}));
        QCOMPARE(w.action("actionStartSpellChecking")->text(), QStringLiteral("Rechtschreibprüfung ein"));
        // Both clicks were refused, so the stored wish, the text of the entry and the highlighting
        // all stay as they were.
        QCOMPARE(QSettings().value(QStringLiteral("spellCheckerActive")).toBool(), true);
        QCOMPARE(redraws.size(), 0);
    }
};

OVX_TEST_CLASS(TestHelp)
OVX_TEST_CLASS(TestUpdateTest)
OVX_TEST_CLASS(TestSpellCommands)
#include "tst_help.moc"
