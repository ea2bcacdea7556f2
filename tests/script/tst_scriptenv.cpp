// The script environment: the files each runner loads and in which order, the globals it
// installs, error reports with file and line, tr, and the runners' refusals.
#include "diaryfixture.h"
#include "filechooser.h"
#include "kavdocument.h"
#include "kavscriptenv.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "scriptfolder.h"

#include <QScriptEngine>
#include <QSignalSpy>

namespace {
// One emission of scriptErrorOccurred with its three arguments unpacked from QVariant, so that the
// tests can compare file, line and message by name.
struct ErrorReport {
    QString file;
    int line;
    QString message;
};

// Collects the error reports of an environment.
QList<ErrorReport> errorsOf(const QSignalSpy &spy)
{
    QList<ErrorReport> errors;
    // The spy holds one argument list for each emission. The braces fill ErrorReport in member
    // order, and file and message are both strings, so swapping these two members would still
    // compile and mix up the reports.
    for (const QList<QVariant> &args : spy)
        errors.append({args.at(0).toString(), args.at(1).toInt(), args.at(2).toString()});
    return errors;
}

// The names the reporting scripts told, in order.
QStringList ranScripts(const ovxtest::RecordedBoxes &recorded)
{
    QStringList names;
    // The recorder also holds boxes that are no run reports, such as the question before a foreign
    // layout. The title "ran" picks out the reporting scripts, and the order of the boxes is the
    // order in which the files ran.
    for (const ovx::Message &request : recorded.asked)
        if (request.title == QLatin1String("ran"))
            names << request.text;
    return names;
}
} // namespace

// Runs KAVScriptEnv against a scripts folder that each test fills itself, mostly with stub scripts
// that tell their own name in a message box. What happened is then read from up to three places:
// the recorded boxes give the files that ran and their order, a signal spy gives the error
// reports, and the return value gives the runner's verdict. Folder, recorder and spy therefore
// have to be in place before the runner is called. The tests of tr need none of this and evaluate
// single calls in a bare QScriptEngine.
class TestScriptEnv : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so settings
    // stored by one row cannot change the next.
    void init() { ovxtest::clearSettings(); }

    void exchangeRunnerLoadsCommonFilesThenTheOperation_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("ran");
        // Both shared files come first in the expected order; the file of the operation, if there
        // is one, is appended behind them.
        const QStringList common{"common.js", "importexport-common.js"};
        QTest::newRow("import") << 1 << 0 << (common + QStringList{"import-pocketpc-entry.js"});
        QTest::newRow("export report") << 1 << 2 << (common + QStringList{"export-pocketpc-entry.js"});
        QTest::newRow("export companies") << 1 << 3 << (common + QStringList{"export-pocketpc-companylist.js"});
        // The last two rows have no third file. Device 0 is paired with operation 2, which does
        // load a third file for device 1, so the difference comes from the device alone.
        QTest::newRow("operation 1") << 1 << 1 << common;
        QTest::newRow("device 0") << 0 << 2 << common;
    }
    void exchangeRunnerLoadsCommonFilesThenTheOperation()
    {
        QFETCH(int, device);
        QFETCH(int, operation);
        QFETCH(QStringList, ran);
        ScriptFolder scripts;
        // All five files exist for each row. A wrongly chosen operation file would therefore run
        // and show up in the list instead of passing as a missing file.
        for (const char *name : {"common.js", "importexport-common.js", "import-pocketpc-entry.js",
                                 "export-pocketpc-entry.js", "export-pocketpc-companylist.js"})
            QVERIFY(scripts.writeReporting(QString::fromLatin1(name)));
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        // A spy sees only what is emitted after it is built, so it has to come before the run.
        QSignalSpy errors(&env, &KAVScriptEnv::scriptErrorOccurred);
        // A run without a document still has to succeed, also for the rows that load no operation
        // file.
        QVERIFY(env.runImportExportScript(device, operation, nullptr, 7));
        QCOMPARE(ranScripts(recorded), ran);
        QCOMPARE(errors.count(), 0);
    }

    // A missing common.js is reported with line 0 and the run goes on with the next files.
    void missingFileIsReportedWithLineZeroAndTheRunGoesOn()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.writeReporting("importexport-common.js"));
        QVERIFY(scripts.writeReporting("export-pocketpc-entry.js"));
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        QSignalSpy spy(&env, &KAVScriptEnv::scriptErrorOccurred);
        // Device 1 with operation 2 ends in export-pocketpc-entry.js, so the two files written
        // above are what remains of the three the run asks for. The result stays true despite the
        // report.
        QVERIFY(env.runImportExportScript(1, 2, nullptr, 3));
        const QList<ErrorReport> errors = errorsOf(spy);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).file, scripts.path("common.js"));
        QCOMPARE(errors.at(0).line, 0);
        QCOMPARE(errors.at(0).message, QString("Die Script-Datei %1 wurde nicht gefunden!").arg(scripts.path("common.js")));
        QCOMPARE(ranScripts(recorded), (QStringList{"importexport-common.js", "export-pocketpc-entry.js"}));
    }

    // An uncaught exception names the file and the line it was thrown on; functions of an
    // earlier file of the run are visible to the later ones.
    void exceptionIsReportedWithItsLine()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.write("common.js", "function helper() { return 'ok'; }\n"));
        QVERIFY(scripts.write("importexport-common.js", "var a = helper();\n\nthrow new Error('kaputt ' + a);\n"));
        QVERIFY(scripts.writeReporting("import-pocketpc-entry.js"));
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        QSignalSpy spy(&env, &KAVScriptEnv::scriptErrorOccurred);
        env.runImportExportScript(1, 0, nullptr, -1);
        const QList<ErrorReport> errors = errorsOf(spy);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).file, scripts.path("importexport-common.js"));
        QCOMPARE(errors.at(0).line, 3);
        // Only the beginning is fixed: the error text and the blank line after it. What follows in
        // the message is left open.
        QVERIFY2(errors.at(0).message.startsWith("Error: kaputt ok\n\n"), qPrintable(errors.at(0).message));
        // The file after the failing one still runs. The first two files do not report themselves,
        // so a single name is expected.
        QCOMPARE(ranScripts(recorded), QStringList{"import-pocketpc-entry.js"});
    }

    // The globals of the exchange run, and what a run leaves behind: nothing.
    void exchangeGlobalsAndNothingCarriesOver()
    {
        ScriptFolder scripts;
        // typeof gives "undefined" for an undeclared name instead of throwing, so leftOver can be
        // probed before it is set. If a second run shared the globals of the first, the repeated
        // var would keep the value 1 and the probe would say "number". print.manager is different:
        // print itself must exist, or reading its member would throw.
        QVERIFY(scripts.write("common.js",
                              "gui.api.information('globals', [typeof tr, typeof document, typeof io.api, "
                              "typeof gui.api, task.entry_id, task.entry_ids.length, typeof print.manager, "
                              "typeof leftOver].join(' '), gui.flags.Ok);\nvar leftOver = 1;\n"));
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        env.runImportExportScript(1, 1, doc, 12);
        // The same call again; only this second run can show something left over from the first.
        env.runImportExportScript(1, 1, doc, 12);
        // In order: tr is a function; document, io.api and gui.api are objects; the entry id is
        // the 12 passed in; entry_ids is empty; print has no manager; leftOver is unset. Both runs
        // must give the same text.
        QCOMPARE(recorded.texts(), (QStringList{"function object object object 12 0 undefined undefined",
                                             "function object object object 12 0 undefined undefined"}));
    }

    void trChecksItsArguments_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        // The number in brackets is the count of arguments passed: 0 for tr(), 3 for the next row.
        QTest::newRow("none") << "tr()" << "Error: Ein oder zwei Parameter erwartet (0)";
        QTest::newRow("three") << "tr('a', 'b', 'c')" << "Error: Ein oder zwei Parameter erwartet (3)";
        // Numbers are refused and not turned into text, in either position.
        QTest::newRow("number first") << "tr(5)" << "Error: Der erste Parameter muss ein String sein";
        QTest::newRow("number second") << "tr('a', 5)" << "Error: Der zweite Parameter muss ein String sein";
    }
    void trChecksItsArguments()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        QScriptEngine engine;
        KAVScriptEnv::installTr(&engine);
        const QScriptValue result = engine.evaluate(call);
        // A refusal is a script exception, not a special return value. evaluate() then returns the
        // Error object, and its toString() puts "Error: " before the message.
        QVERIFY(engine.hasUncaughtException());
        QCOMPARE(result.toString(), error);
    }

    // Texts outside ASCII come back as they were; an edited printout caption replaces the text.
    void trPassesUtf8AndTheUsersWording()
    {
        QScriptEngine engine;
        KAVScriptEnv::installTr(&engine);
        QCOMPARE(engine.evaluate("tr('Mängel: Maßnahme')").toString(), QString("Mängel: Maßnahme"));
        // The result is the first argument; the second one does not appear in it.
        QCOMPARE(engine.evaluate("tr('Prüfung', 'Überschrift')").toString(), QString("Prüfung"));
    }

    // The named runner checks both files first and runs nothing when one is missing.
    void namedRunnerReturnsTheMissingPath()
    {
        ScriptFolder scripts;
        const QString other = ovxtest::freshDir("layouts");
        QVERIFY(scripts.writeReporting("common.js"));
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        QSignalSpy spy(&env, &KAVScriptEnv::scriptErrorOccurred);
        // The path that comes back is built from the folder passed in, not from the scripts
        // folder.
        QCOMPARE(env.runNamedScript(nullptr, "album.upload.js", other), other + "/album.upload.js");
        QVERIFY(QFile::remove(scripts.path("common.js")));
        QVERIFY(scripts.writeReporting("photoalbum.upload.js"));
        // Now the script is there and common.js is missing. The null folder stands for the scripts
        // folder, and the shared file's path is returned.
        QCOMPARE(env.runNamedScript(nullptr, "photoalbum.upload.js", QString()), scripts.dir() + "/common.js");
        // Unlike the exchange runner, this one tells a missing file through its return value
        // alone, without a signal.
        QCOMPARE(spy.count(), 0);
        QVERIFY(recorded.asked.isEmpty());
    }

    // A file of the scripts folder runs at once; one from elsewhere only after the user agrees.
    void namedRunnerAsksBeforeAForeignFile()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.writeReporting("common.js"));
        QVERIFY(scripts.writeReporting("photoalbum.upload.js"));
        const QString other = ovxtest::freshDir("layouts");
        // The copy keeps the content of the original, so when it runs it still tells the name
        // photoalbum.upload.js and not mine.js.
        QVERIFY(QFile::copy(scripts.path("photoalbum.upload.js"), other + "/mine.js"));
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        // A null string means that the script was run; otherwise a path comes back.
        QVERIFY(env.runNamedScript(nullptr, "photoalbum.upload.js", QString()).isNull());
        QCOMPARE(ranScripts(recorded), (QStringList{"common.js", "photoalbum.upload.js"}));

        // The recorder is used for all three runs, so the boxes of the previous run are dropped
        // before the next one is judged.
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::No);
        // A refusal by the user returns the path of the file, in the same form as a missing file
        // does.
        QCOMPARE(env.runNamedScript(nullptr, "mine.js", other), other + "/mine.js");
        // The question is the only box, so common.js did not run either.
        QCOMPARE(recorded.titles(), QStringList{"Layout-Datei ausführen"});

        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::Yes);
        QVERIFY(env.runNamedScript(nullptr, "mine.js", other).isNull());
        QCOMPARE(ranScripts(recorded), (QStringList{"common.js", "photoalbum.upload.js"}));
    }

    void photoAlbumRunnerLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("table") << 0 << true << QStringList{"common.js", "photoalbum-tab.js"};
        QTest::newRow("column") << 1 << true << QStringList{"common.js", "photoalbum.js"};
        QTest::newRow("comments") << 2 << true << QStringList{"common.js", "photoalbum-ot.js"};
        // Number 3 is not in the table because it opens a file dialog and has its own test. All
        // files exist here too, so the empty list comes from the layout number.
        QTest::newRow("outside") << 4 << false << QStringList{};
    }
    void photoAlbumRunnerLayouts()
    {
        QFETCH(int, layout);
        QFETCH(bool, result);
        QFETCH(QStringList, ran);
        ScriptFolder scripts;
        for (const char *name : {"common.js", "photoalbum-tab.js", "photoalbum.js", "photoalbum-ot.js"})
            QVERIFY(scripts.writeReporting(QString::fromLatin1(name)));
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        QCOMPARE(env.runPhotoAlbumScript(nullptr, layout), result);
        QCOMPARE(ranScripts(recorded), ran);
    }

    // Layout 3: the file dialog starts in the scripts folder; a cancelled pick runs nothing.
    void ownLayoutIsPickedInTheScriptsFolder()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.writeReporting("common.js"));
        QVERIFY(scripts.writeReporting("eigenes.js"));
        // Captured by reference below, so a later assignment changes what the dialog returns.
        // While it is still null it stands for a cancelled pick.
        QString answer;
        ovx::FileChoice seen;
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            seen = choice;
            return answer;
        });
        ovxtest::RecordedBoxes recorded;
        KAVScriptEnv env;
        QSignalSpy spy(&env, &KAVScriptEnv::scriptErrorOccurred);
        QVERIFY(!env.runPhotoAlbumScript(nullptr, 3));
        QCOMPARE(seen.caption, QString("Layout-Datei auswählen"));
        QCOMPARE(seen.start, scripts.dir());
        QCOMPARE(seen.filter, QString("Fotoalbum Layout Dateien (*.js)"));
        // Not even common.js may run before a layout has been picked.
        QVERIFY(recorded.asked.isEmpty());
        answer = scripts.path("eigenes.js");
        QVERIFY(env.runPhotoAlbumScript(nullptr, 3));
        QCOMPARE(ranScripts(recorded), (QStringList{"common.js", "eigenes.js"}));

        // A layout from another folder runs only after the user agrees.
        const QString other = ovxtest::freshDir("layouts");
        QVERIFY(QFile::copy(scripts.path("eigenes.js"), other + "/fremd.js"));
        answer = other + "/fremd.js";
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::No);
        // No gives false, just as a cancelled dialog does.
        QVERIFY(!env.runPhotoAlbumScript(nullptr, 3));
        QCOMPARE(recorded.titles(), QStringList{"Layout-Datei ausführen"});
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::Yes);
        QVERIFY(env.runPhotoAlbumScript(nullptr, 3));
        // Takes the chooser away again, since it refers to local variables that end with this
        // function.
        ovx::setFileChooser({});
        // fremd.js is a copy of eigenes.js and reports under that name.
        QCOMPARE(ranScripts(recorded), (QStringList{"common.js", "eigenes.js"}));
        QCOMPARE(spy.count(), 0);
    }
};
OVX_TEST_CLASS(TestScriptEnv)

#include "tst_scriptenv.moc"
