// Starting Velmora from the report form: the program found through the registry stand-in, the
// link of the diary to a project, the project and lock checks, the command line, and the real
// Velmora started for a diary.
#include "entryfixture.h"
#include "filechooser.h"
#include "fixtures.h"
#include "identity.h"
#include "kavdocument.h"
#include "kavdocumentmeta.h"
#include "kavvelmorastart.h"
#include "launcher.h"
#include "kavmainwindow.h"
#include "kaventrywidget.h"
#include "ovxinstall.h"
#include "ovxtest.h"
#include "processgroup.h"
#include "recordedboxes.h"
#include "windowdiary.h"
#include "winregkey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTranslator>

Q_DECLARE_METATYPE(KavVelmoraStart::ConnectMode)

using namespace editortest;

namespace {
// One recorded start, with the arguments still apart, so that a path with spaces can be seen to
// arrive as one argument.
struct Launch {
    QString program;
    QStringList arguments;
};

// Records the starts instead of starting anything.
struct RecordedLaunches : ovx::Launcher {
    // Is the launcher for as long as it lives. The destructor sets null instead of an earlier
    // launcher, so two of these must not overlap.
    RecordedLaunches() { ovx::Launcher::setInstance(this); }
    ~RecordedLaunches() override { ovx::Launcher::setInstance(nullptr); }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        launches << Launch{program, arguments};
        // Reports success, so the calling code goes on as after a real start.
        return true;
    }
    QList<Launch> launches;
};

// Answers the file dialogs with the path.
struct ChosenFile {
    // The installed function holds this object's address and its own copy of the path, so the
    // object must stay in place until its destructor takes the function out again. An empty path
    // plays a dialog that was cancelled.
    explicit ChosenFile(const QString &path)
    {
        ovx::setFileChooser([this, path](const ovx::FileChoice &choice) {
            captions << choice.caption;
            starts << choice.start;
            filters << choice.filter;
            return path;
        });
    }
    ~ChosenFile() { ovx::setFileChooser({}); }
    QStringList captions;
    QStringList starts;
    QStringList filters;
};

// Velmora as the build has it, named in the registry stand-in of the test's settings.
QString registerBuildsVelmora()
{
    // The build's Velmora with the hooks through which the test steers it.
    const QString folder = ovxtest::buildDir() + QStringLiteral("/testbin");
    WinRegKey key;
    key.create(HKEY_CURRENT_USER, OvxInstall::makerKey());
    key.setString(OvxInstall::velmoraFolderValue(), folder);
    // Returned so that a test can compare it with the program of a recorded launch.
    return OvxInstall::velmoraProgram(folder);
}

// A project file as Velmora keeps it, with the diary it imports from (none for an empty text).
QString projectFile(const QString &name, const QString &diary)
{
    const QString path = ovxtest::freshDir() + QLatin1Char('/') + name;
    // These two tables are enough for the project checks; projectCheckFails shows that a database
    // without them is refused.
    QStringList statements{"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                           "CREATE TABLE defect (id INTEGER PRIMARY KEY, description TEXT)"};
    // Without this row the project belongs to no diary, which checkProjectFile accepts like a link
    // to the same diary. The path goes into the SQL text as it is, so it must not contain a single
    // quote.
    if (!diary.isEmpty())
        statements << QStringLiteral("INSERT INTO meta VALUES ('ostrelDatabasePath', '%1')").arg(diary);
    // An empty path tells the caller that the file could not be made.
    return ovxtest::createSqliteFile(path, statements) ? path : QString();
}

// One unlocked report with two entries of type 4. realVelmora expects exactly these two
// descriptions, in this order, as the defects of the new project, so a change here has to be made
// there too.
void oneReportWithDefects(ovxtest::DiaryFixture &diary)
{
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", "ab"},
                           {"inspection_date", "2024-03-04"}});
    diary.insert("entry_progress", {{"id", 1}, {"entry_id", 1}, {"type", 4}, {"description", "Riss"}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 2}, {"entry_id", 1}, {"type", 4}, {"description", "Fleck"}, {"pos", 2}});
}

// Looks the button up by its object name. If the name changes in the form, this gives null and the
// callers would click a null pointer.
QPushButton *startButton(const WindowDiary &d)
{
    return d.form->findChild<QPushButton *>(QStringLiteral("pbStartVelmora"));
}
} // namespace

// QTest runs the private slots in the order they are declared; a slot ending in _data fills the
// table for the test of the same name, which then runs once per row.
class TestStartVelmora : public EntryTestCase
{
    Q_OBJECT
private slots:
    void arguments_data()
    {
        QTest::addColumn<KavVelmoraStart::ConnectMode>("connect");
        QTest::addColumn<int>("number");
        // The numbers are written out because they are what Velmora gets on its command line.
        // Renumbering the enum must fail here instead of passing unnoticed.
        QTest::newRow("create") << KavVelmoraStart::ConnectMode::CreateAndImport << 101;
        QTest::newRow("open and import") << KavVelmoraStart::ConnectMode::OpenAndImport << 102;
        QTest::newRow("open") << KavVelmoraStart::ConnectMode::OpenOnly << 103;
    }

    void arguments()
    {
        QFETCH(KavVelmoraStart::ConnectMode, connect);
        QFETCH(int, number);
        // Both paths contain a space and must stay one list entry each, without added quotes.
        QCOMPARE(KavVelmoraStart::arguments(connect, "/ein Ordner/Bau Projekt.fxp", "/ein Ordner/Bau.qk2"),
                 QStringList({"-connectmode", QString::number(number), "-file", "/ein Ordner/Bau Projekt.fxp",
                              "-ostrelfile", "/ein Ordner/Bau.qk2"}));
    }

    // Two ways to have no installation: the registry value is missing, or it names a folder
    // without the program.
    void missingInstallation_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no value") << QString();
        QTest::newRow("no program in the folder") << ovxtest::freshDir();
    }

    void missingInstallation()
    {
        QFETCH(QString, folder);
        // In the row with the empty folder nothing is written, so the value is missing, not merely
        // empty.
        if (!folder.isEmpty()) {
            WinRegKey key;
            QCOMPARE(key.create(HKEY_CURRENT_USER, OvxInstall::makerKey()), long(ERROR_SUCCESS));
            QCOMPARE(key.setString(OvxInstall::velmoraFolderValue(), folder), long(ERROR_SUCCESS));
        }
        WindowDiary d(oneReportWithDefects);
        QVERIFY(d.isValid());
        // The button is enabled even without an installation; the user learns of it only on the
        // click.
        QVERIFY(startButton(d)->isEnabled());
        ovxtest::RecordedBoxes recorded;
        RecordedLaunches launches;
        startButton(d)->click();
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().startsWith("<p>Es wurde keine Installation der Tarvelo Fendrix Software "
                                                 "gefunden.</p>"));
        QCOMPARE(recorded.titles().first(), QString("Tarvelo Fendrix"));
        // Its download link: laid out as HTML.
        QVERIFY(recorded.asked.first().richText);
        QVERIFY(launches.launches.isEmpty());
    }

    // No InstallPathFX value (a user other than the one who installed): Velmora beside this
    // program is taken without a message.
    void velmoraBesideTheProgram()
    {
        // Plays the folder the diary program runs from, holding a link to the test build's
        // Velmora.
        const QString folder = ovxtest::freshDir();
        QVERIFY(QFile::link(ovxtest::buildDir() + QStringLiteral("/testbin/velmora"), folder + QStringLiteral("/velmora")));
        WinRegKey key;
        QCOMPARE(key.create(HKEY_CURRENT_USER, OvxInstall::makerKey()), long(ERROR_SUCCESS));
        // The value exists but is empty, which counts as not registered: the lookup falls back to
        // the folder passed in.
        QCOMPARE(key.setString(OvxInstall::velmoraFolderValue(), QString()), long(ERROR_SUCCESS));
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(KavVelmoraStart::programPath(nullptr, folder), folder + QStringLiteral("/velmora"));
        QVERIFY(recorded.asked.isEmpty());
        // A registered folder wins; without a program in it the user is told.
        const QString registered = ovxtest::freshDir();
        QCOMPARE(key.setString(OvxInstall::velmoraFolderValue(), registered), long(ERROR_SUCCESS));
        // The link in the other folder is still there, so the empty result shows that a registered
        // folder rules out the fallback.
        QVERIFY(KavVelmoraStart::programPath(nullptr, folder).isEmpty());
        QCOMPARE(recorded.asked.size(), 1);
    }

    // Velmora starts in the diary program's language, whatever it had before.
    void velmoraTakesTheDiaryLanguage()
    {
        registerBuildsVelmora();
        // The two programs start with different values, 111 and 42, so a 111 on Velmora's side at
        // the end can only have come from the diary's setting.
        QSettings().setValue(QStringLiteral("language"), 111);
        QSettings velmora(QCoreApplication::organizationName(), OvxInstall::velmoraApplicationName());
        velmora.setValue(QStringLiteral("Language"), 42);
        // Written out before the click, so that 42 is in place when the language is handed over.
        velmora.sync();
        WindowDiary d(oneReportWithDefects);
        QVERIFY(d.isValid());
        // A project that exists and names this diary lets the click go straight to the launch.
        d.doc->meta().setVelmoraDatabasePath(projectFile("p.fxp", d.doc->filepath()));
        ovxtest::RecordedBoxes recorded;
        RecordedLaunches launches;
        startButton(d)->click();
        QCOMPARE(launches.launches.size(), 1);
        // Takes in what was written outside this object before the value is read.
        velmora.sync();
        QCOMPARE(velmora.value(QStringLiteral("Language")).toInt(), 111);
    }

    void projectCheck_data()
    {
        QTest::addColumn<QString>("linkedTo"); // "<diary>" for the diary itself
        // 0 means the project may be used, because it names this diary or none; 1 means it belongs
        // to another diary. The result -1, for a file that is no project, is covered by
        // projectCheckFails.
        QTest::addColumn<int>("result");
        QTest::newRow("this diary") << "<diary>" << 0;
        QTest::newRow("another diary") << "/anderswo/alt.qk2" << 1;
        QTest::newRow("no link") << QString() << 0;
    }

    void projectCheck()
    {
        QFETCH(QString, linkedTo);
        QFETCH(int, result);
        // The test creates no diary at this path: the result rests on comparing it with the path
        // stored in the project.
        const QString diary = "/bau/haus.qk2";
        const QString project = projectFile("p.fxp", linkedTo == "<diary>" ? diary : linkedTo);
        // Kept to show below that the check leaves the project unchanged byte for byte.
        const QByteArray before = ovxtest::readFile(project);
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(KavVelmoraStart::checkProjectFile(nullptr, project, diary), result);
        // Not even the result 1 brings a message here. linkNewAndExisting shows the one the user
        // gets when the check is reached through the button.
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(ovxtest::readFile(project), before);
    }

    // A name that is no project is refused and no file is made.
    void projectCheckFails()
    {
        ovxtest::RecordedBoxes recorded;
        const QString missing = ovxtest::freshDir() + "/neu.fxp";
        QCOMPARE(KavVelmoraStart::checkProjectFile(nullptr, missing, "/bau/haus.qk2"), -1);
        // SQLite creates a missing file when it opens it for writing, so a careless check would
        // leave an empty file under the mistyped name.
        QVERIFY(!QFile::exists(missing));
        const QString foreign = ovxtest::freshDir() + "/fremd.fxp";
        // A valid database that opens without trouble but has no project tables, so being readable
        // is not enough.
        QVERIFY(ovxtest::createSqliteFile(foreign, {"CREATE TABLE notes (text TEXT)"}));
        QCOMPARE(KavVelmoraStart::checkProjectFile(nullptr, foreign, "/bau/haus.qk2"), -1);
        // One message for each refusal; the second, at index 1, belongs to the foreign database.
        QCOMPARE(recorded.asked.size(), 2);
        QVERIFY(recorded.texts().at(1).startsWith("Das Fendrix Projekt konnte nicht geöffnet werden.\n"));
    }

    void lockFile_data()
    {
        QTest::addColumn<QStringList>("lines"); // "<user>", "<computer>" for this user and computer
        QTest::addColumn<int>("answer");        // at the stale-lock question, -1 none asked
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("message");
        const QString held = "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                             "%1\nComputer: %2\nseit dem 04.03.24 10:15 Uhr.";
        QTest::newRow("no lock") << QStringList() << -1 << true << QString();
        // The lines of a lock are user, computer, date, time and, where present, the process id. A
        // process id means nothing on another computer, so this lock refuses the start without a
        // question although the user is the same.
        QTest::newRow("another computer") << QStringList({"<user>", "PC-7", "04.03.24", "10:15", "1"}) << -1 << false
                                          << held.arg("<user>", "PC-7");
        // The computer matches but the user does not: the question about a stale lock needs both
        // to match.
        QTest::newRow("another user") << QStringList({"anna", "<computer>", "04.03.24", "10:15"}) << -1 << false
                                      << held.arg("anna", "<computer>");
        // Without a fifth line there is no process to look for, so the user decides. Answer 0
        // overrides the lock and the start is allowed.
        QTest::newRow("own, four lines, override")
            << QStringList({"<user>", "<computer>", "04.03.24", "10:15"}) << 0 << true << held.arg("<user>", "<computer>");
        // The process id is chosen so that no such process runs, which makes the lock look left
        // over. Answer 1 keeps it and the start is refused.
        QTest::newRow("own, process gone, keep")
            << QStringList({"<user>", "<computer>", "04.03.24", "10:15", "999999999"}) << 1 << false
            << held.arg("<user>", "<computer>");
    }

    void lockFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, answer);
        QFETCH(bool, allowed);
        QFETCH(QString, message);
        // Puts in the real names at run time, so the table fits any machine. It serves the lock's
        // lines and the expected message alike, and takes its text by value because replace
        // changes it in place.
        const auto own = [](QString text) {
            return text.replace("<user>", ovx::userName()).replace("<computer>", ovx::computerName());
        };
        const QString project = projectFile("p.fxp", QString());
        // The lock lies beside the project, with the ending added to the whole name: p.fxp gives
        // p.fxp.udf. The row without lines writes no file.
        if (!lines.isEmpty())
            QVERIFY(ovxtest::writeFile(project + ".udf", (own(lines.join('\n')) + '\n').toUtf8()));
        ovxtest::RecordedBoxes recorded;
        if (answer >= 0)
            recorded.answerCustom(answer);
        QCOMPARE(KavVelmoraStart::lockAllowsStart(nullptr, project), allowed);
        if (message.isEmpty()) {
            QVERIFY(recorded.asked.isEmpty());
            return;
        }
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.titles().first(), QString("Datenbank in Bearbeitung"));
        // Refusal and question open with the same text, so only the start is compared; the buttons
        // tell the two apart.
        QVERIFY2(recorded.texts().first().startsWith(own(message)), qPrintable(recorded.texts().first()));
        // Custom buttons appear exactly in the rows with an answer: a refusal is a plain message,
        // a lock that may be stale is a question.
        QCOMPARE(recorded.asked.first().customButtons.isEmpty(), answer < 0);
    }

    // No project linked: a new one is created in the diary's folder under the diary's name and
    // Velmora starts in mode 101; an existing one of this diary in mode 102, one of another
    // diary is refused.
    void linkNewAndExisting()
    {
        const QString program = registerBuildsVelmora();
        WindowDiary d(oneReportWithDefects);
        QVERIFY(d.isValid());
        const QString diary = d.doc->filepath();
        {
            ovxtest::RecordedBoxes recorded;
            // At the question for an unlinked diary, answer 0 creates a new project and answer 1
            // picks an existing one.
            recorded.answerCustom(0);
            RecordedLaunches launches;
            // Differs from the proposed diary.fxp, so the checks can tell the user's choice from
            // the proposal.
            const QString project = QFileInfo(diary).dir().filePath("neu.fxp");
            ChosenFile file(project);
            startButton(d)->click();
            QCOMPARE(file.captions, QStringList({"Dateinamen der neuen Fendrix-Projektdatei wählen"}));
            QCOMPARE(file.starts, QStringList({QFileInfo(diary).dir().filePath("diary.fxp")}));
            // The recorded launch created no file, yet the link is already set: it does not wait
            // for Velmora to make the project. The diary counts as changed from then on.
            QCOMPARE(d.doc->meta().velmoraDatabasePath(), project);
            QVERIFY(d.doc->changes().isChanged());
            QCOMPARE(launches.launches.size(), 1);
            QCOMPARE(launches.launches.first().program, program);
            QCOMPARE(launches.launches.first().arguments, KavVelmoraStart::arguments(KavVelmoraStart::ConnectMode::CreateAndImport, project, diary));
        }
        // With the link still set, the next click would deal with the linked project instead of
        // asking for a new or existing one.
        d.doc->meta().clearVelmoraDatabasePath();
        {
            const QString other = projectFile("fremd.fxp", "/anderswo/alt.qk2");
            ovxtest::RecordedBoxes recorded;
            recorded.answerCustom(1);
            RecordedLaunches launches;
            ChosenFile file(other);
            startButton(d)->click();
            // The first box is the question, the second the refusal.
            QCOMPARE(recorded.asked.size(), 2);
            QVERIFY(recorded.texts().last().startsWith("Sie können das aktuelle Dokument nicht mit dem ausgewählten "
                                                    "Fendrix Projekt verbinden"));
            QVERIFY(launches.launches.isEmpty());
            QVERIFY(d.doc->meta().velmoraDatabasePath().isEmpty());
        }
        {
            const QString mine = projectFile("meins.fxp", diary);
            ovxtest::RecordedBoxes recorded;
            recorded.answerCustom(1);
            RecordedLaunches launches;
            ChosenFile file(mine);
            startButton(d)->click();
            QCOMPARE(launches.launches.size(), 1);
            QCOMPARE(launches.launches.first().arguments, KavVelmoraStart::arguments(KavVelmoraStart::ConnectMode::OpenAndImport, mine, diary));
            // Linked and present: mode 103 without a question.
            recorded.asked.clear();
            startButton(d)->click();
            QVERIFY(recorded.asked.isEmpty());
            // The launches of both clicks are in the list, so the second is the last one; the
            // boxes were cleared and show this click alone.
            QCOMPARE(launches.launches.last().arguments, KavVelmoraStart::arguments(KavVelmoraStart::ConnectMode::OpenOnly, mine, diary));
        }
    }

    // The linked project is gone: the link can be removed, or another project linked.
    // The project file filter comes in the user's language.
    void projectFilterTranslated()
    {
        registerBuildsVelmora();
        WindowDiary d(oneReportWithDefects);
        QVERIFY(d.isValid());
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("kav_en"), ovxtest::buildDir() + QStringLiteral("/Translations")));
        // Must be in place before the click, because the filter text is translated while the click
        // is handled.
        QCoreApplication::installTranslator(&english);
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        RecordedLaunches launches;
        // The dialog is cancelled: its filter is still recorded, but nothing is linked or started.
        ChosenFile file{QString()};
        startButton(d)->click();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(file.filters, QStringList{"Fendrix project (*.fxp)"});
        QVERIFY(launches.launches.isEmpty());
    }

    void linkedProjectMissing()
    {
        registerBuildsVelmora();
        WindowDiary d(oneReportWithDefects);
        QVERIFY(d.isValid());
        const QString gone = ovxtest::freshDir() + "/weg.fxp";
        d.doc->meta().setVelmoraDatabasePath(gone);
        ovxtest::RecordedBoxes recorded;
        RecordedLaunches launches;
        // At the question about a missing project, answer 0 removes the link and answer 1 lets the
        // user link another file.
        recorded.answerCustom(0);
        startButton(d)->click();
        QVERIFY(recorded.texts().first().startsWith(QString("Die dem Ostrand zugeordnete Fendrix-Projektdatei %1 wurde "
                                                         "gelöscht")
                                                     .arg(QDir::toNativeSeparators(gone))));
        QVERIFY(d.doc->meta().velmoraDatabasePath().isEmpty());
        QVERIFY(launches.launches.isEmpty());

        // The first answer removed the link, so it is set again to reach the same question a
        // second time.
        d.doc->meta().setVelmoraDatabasePath(gone);
        const QString moved = projectFile("verschoben.fxp", d.doc->filepath());
        ChosenFile file(moved);
        recorded.answerCustom(1);
        startButton(d)->click();
        QCOMPARE(d.doc->meta().velmoraDatabasePath(), moved);
        QCOMPARE(launches.launches.size(), 1);
        // Mode 103, not 102: replacing a lost project only opens the new one, whereas a first link
        // to an existing project, in linkNewAndExisting, also imports.
        QCOMPARE(launches.launches.first().arguments, KavVelmoraStart::arguments(KavVelmoraStart::ConnectMode::OpenOnly, moved, d.doc->filepath()));
    }

    // The real program: a new project made by the diary's command holds the diary's defects;
    // started again for that project while it is open, Velmora comes to the front instead.
    void realVelmora()
    {
        const QString program = registerBuildsVelmora();
        // Fails at once and names the path, instead of after a minute of waiting for a project
        // that cannot appear.
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        WindowDiary d(oneReportWithDefects);
        QVERIFY(d.isValid());
        // The space in the name goes through a real command line here.
        const QString project = QFileInfo(d.doc->filepath()).dir().filePath("Bau Projekt.fxp");
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        ChosenFile file(project);
        // A child process gets the environment as it is at its start, so the variables are set
        // only around the click. The Velmora started further down runs without them.
        qputenv("OVX_TEST_ANSWER_ALL", "1");
        qputenv("OVX_TEST_EXIT_CODES", "0");
        // No launch recorder exists yet, so this click really starts the program.
        startButton(d)->click();
        qunsetenv("OVX_TEST_ANSWER_ALL");
        qunsetenv("OVX_TEST_EXIT_CODES");
        QCOMPARE(recorded.asked.size(), 1);
        QStringList defects;
        QElapsedTimer waited;
        waited.start();
        // The import runs in another process and shows only in the project file, so this looks
        // every 200 ms for up to 60 seconds. On a timeout the comparison below fails with whatever
        // was found.
        while (defects.size() < 2 && waited.elapsed() < 60000) {
            QTest::qWait(200);
            if (QFile::exists(project))
                defects = ovxtest::queryColumn(project, "SELECT description FROM defect ORDER BY id");
        }
        QCOMPARE(defects, QStringList({"Riss", "Fleck"}));
        // Velmora itself must have stored the diary's path; a different one would make
        // checkProjectFile treat the project as another diary's.
        QCOMPARE(ovxtest::queryColumn(project, "SELECT value FROM meta WHERE key = 'ostrelDatabasePath'"),
                 QStringList({d.doc->filepath()}));

        // Velmora with the project open: the diary's command brings it to the front.
        QFile::remove(project + ".workingcopy");
        // A lock left by the first run would end the loop below at once and supply the wrong
        // process id.
        QFile::remove(project + ".udf");
        ovxtest::GroupProcess velmora;
        velmora.setProgram(program);
        velmora.setArguments({project});
        velmora.start();
        QVERIFY(velmora.waitForStarted());
        velmora.noteGroup();
        QStringList lock;
        waited.restart();
        while (waited.elapsed() < 60000) {
            QTest::qWait(200);
            lock = QString::fromUtf8(ovxtest::readFile(project + ".udf")).split('\n', Qt::SkipEmptyParts);
            // Fewer than five lines mean that the lock is not there yet or only partly written;
            // the fifth holds the process id.
            if (lock.size() >= 5)
                break;
        }
        // value(4) gives an empty string if the lock never became complete, so the test fails here
        // instead of reading past the end of the list.
        QCOMPARE(lock.value(4), QString::number(velmora.processId()));
        // From here on a start would be recorded, so an empty list shows that no second Velmora
        // was asked for.
        RecordedLaunches launches;
        recorded.asked.clear();
        QTest::qWait(500);
        startButton(d)->click();
        QVERIFY(launches.launches.isEmpty());
        // The lock is this user's own, on this computer, but its process is running, so no
        // question about a stale lock appears, unlike in the lockFile rows.
        QVERIFY(recorded.asked.isEmpty());
        // The same when the diary has lost its link and the user links the open project again:
        // the running Velmora comes to the front, no second one fails on the lock.
        d.doc->meta().clearVelmoraDatabasePath();
        recorded.answerCustom(1);
        startButton(d)->click();
        QCOMPARE(d.doc->meta().velmoraDatabasePath(), project);
        QVERIFY(launches.launches.isEmpty());
        // Only the question about linking was asked; the lock brought no second box.
        QCOMPARE(recorded.asked.size(), 1);
        // Velmora ends with every process it started.
        QVERIFY(velmora.endGroup());
    }
};

OVX_TEST_CLASS(TestStartVelmora)
#include "tst_velmorastart.moc"
