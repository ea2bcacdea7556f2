// Velmora's start: the command line, the language table with its translators, and the restart
// of the real program after a language change.
#include "fixtures.h"
#include "ovxtest.h"
#include "woxstartup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>

// Checks how a start is decided, from the arguments or a stored reopen path to a request, from a
// language code to its locale and translator files, and from exit code 1000 to a second start. The
// first two parts call the functions directly, while the last runs the built program as a separate
// process. The request and language parts share the process's settings, so these are cleared where
// a test depends on them. The reopen path has to be taken before the command line is looked at, as
// it wins once and is then removed.
class TestStartRequest : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void commandLine_data()
    {
        // The parser checks whether files exist, so the project and the diary are really written,
        // while fehlt.fxp is named but never created.
        const QString dir = ovxtest::freshDir();
        const QString project = dir + "/P.fxp";
        const QString diary = dir + "/D.qk2";
        ovxtest::writeFile(project, "x");
        ovxtest::writeFile(diary, "x");
        const QString missing = dir + "/fehlt.fxp";
        // The common heading of the error texts. Each problem found is added as a line of its own,
        // which is why the expected additions begin with a line break.
        const QString bad = QStringLiteral("Die vom Ostrand Programm übergebenen Parameter sind fehlerhaft:\n\n");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QStringList{"velmora"} << int(WOXStartRequest::Nothing) << QString() << QString();
        QTest::newRow("one path") << QStringList{"velmora", project} << int(WOXStartRequest::Open) << project
                                  << QString();
        QTest::newRow("-file behind others") << QStringList{"velmora", "-x", "y", "-file", project}
                                             << int(WOXStartRequest::Open) << project << QString();
        // With no value behind it, -file opens nothing and is not reported as an error.
        QTest::newRow("-file last") << QStringList{"velmora", "-x", "y", "-file"} << int(WOXStartRequest::Nothing)
                                    << QString() << QString();
        // Only here may the project file be missing, because mode 101 creates it. In the row with
        // the unreadable mode the same missing path is reported.
        QTest::newRow("101 new file") << QStringList{"velmora", "-connectmode", "101", "-file", missing, "-ostrelfile",
                                                     diary}
                                      << int(WOXStartRequest::CreateAndImport) << missing << QString();
        QTest::newRow("102") << QStringList{"velmora", "-connectmode", "102", "-file", project, "-ostrelfile", diary}
                             << int(WOXStartRequest::OpenAndImport) << project << QString();
        QTest::newRow("103") << QStringList{"velmora", "-connectmode", "103", "-file", project, "-ostrelfile", diary}
                             << int(WOXStartRequest::OpenLinked) << project << QString();
        // The path is filled in even when the parameters are bad.
        QTest::newRow("103 without diary")
            << QStringList{"velmora", "-connectmode", "103", "-file", project} << int(WOXStartRequest::BadParameters)
            << project << bad + "\nParameter Ostrand-Datei fehlt.";
        // "abc" is no number and turns up as mode 0. The check does not stop at the first problem:
        // mode, missing project and missing diary all end up in one text, in this order.
        QTest::newRow("word as mode")
            << QStringList{"velmora", "-connectmode", "abc", "-file", missing, "-ostrelfile", diary + "x"}
            << int(WOXStartRequest::BadParameters) << missing
            << bad + "\nungültiger connect Mode: 0\nDie Fendrix-Datei existiert nicht.\nDie Ostrand-Datei " + diary
                   + "x existiert nicht.";
        // The complete connect call has seven entries including the program name. With an eighth
        // it no longer counts as one, and only -file is used, so the project is opened without an
        // import.
        QTest::newRow("too many arguments")
            << QStringList{"velmora", "-connectmode", "102", "-file", project, "-ostrelfile", diary, "extra"}
            << int(WOXStartRequest::Open) << project << QString();
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QString, error);
        const WOXStartRequest request = woxStartRequestFromArguments(arguments);
        QCOMPARE(int(request.kind), kind);
        QCOMPARE(request.path, path);
        QCOMPARE(request.errorText, error);
    }

    void reopenSettingWins()
    {
        // Neither path exists, which shows that the reopen path is passed on without a look at the
        // disk.
        QSettings().setValue("File/ReopenFilename", "/nowhere/P.fxp");
        const WOXStartRequest request = woxTakeStartRequest({"velmora", "-file", "/other.fxp"});
        QCOMPARE(int(request.kind), int(WOXStartRequest::Open));
        QCOMPARE(request.path, QStringLiteral("/nowhere/P.fxp"));
        QVERIFY(!QSettings().contains("File/ReopenFilename"));
        // The setting is used up by the first call, so the same arguments now lead to their own
        // file. Otherwise each later start would open the old project again.
        QCOMPARE(woxTakeStartRequest({"velmora", "-file", "/other.fxp"}).path, QStringLiteral("/other.fxp"));
    }
};

class TestVelmoraLanguages : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("wox");
        // Several codes may share a language: 42 and 53 both give de_DE with wox_de, 111 and 54
        // both es_ES with wox_es.
        QTest::newRow("German") << 42 << "de_DE" << "wox_de";
        QTest::newRow("British") << 31 << "en_GB" << "wox_en";
        QTest::newRow("American") << 51 << "en_US" << "wox_usa";
        QTest::newRow("Spanish") << 111 << "es_ES" << "wox_es";
        QTest::newRow("user-made Spanish") << 54 << "es_ES" << "wox_es";
        QTest::newRow("user-made German") << 53 << "de_DE" << "wox_de";
    }
    void table()
    {
        QFETCH(int, code);
        QFETCH(QString, locale);
        QFETCH(QString, wox);
        const WOXLanguage language = woxLanguage(code);
        QCOMPARE(language.locale().name(), locale);
        // The order of the three files is part of the result. Code 42 gives qt_de_DE, qtBase_de_DE
        // and wox_de, the last from the Translations folder beside the program's bin folder.
        const QList<WOXTranslatorFile> files = woxTranslatorFiles(language, "/opt/v/bin");
        QCOMPARE(files.size(), 3);
        QCOMPARE(files.at(0).fileName, "qt_" + locale);
        QCOMPARE(files.at(1).fileName, "qtBase_" + locale);
        QCOMPARE(files.at(2).fileName, wox);
        QCOMPARE(files.at(2).folder, QStringLiteral("/opt/v/Translations"));
        QVERIFY(files.at(2).installAlways && !files.at(0).installAlways);
    }

    // As in the diary program: a code of no language of the table becomes British English and
    // is written back.
    void codeOutsideTheTable()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("Language"), 7);
        QCOMPARE(woxReadLanguageSetting(), 31);
        QCOMPARE(QSettings().value(QStringLiteral("Language")).toInt(), 31);
        // The lookup falls back by itself too, so a caller passing 7 directly gets British English
        // without the setting being read.
        QCOMPARE(woxLanguage(7).locale().name(), QStringLiteral("en_GB"));
    }
};

class TestVelmoraRestart : public QObject
{
    Q_OBJECT
private slots:
    void exitCode1000StartsAgainWithTheSameArguments()
    {
        const QString dir = ovxtest::freshDir();
        const QString log = dir + "/starts.log";
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("OVX_TEST_START_LOG", log);
        // One code for each of two starts: the first ends with 1000 and asks for the restart, the
        // second with 0, which ends the chain.
        environment.insert("OVX_TEST_EXIT_CODES", "1000,0");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Home, configuration and data all point into the fresh folder, so the program neither
        // reads nor changes the settings of the user running the tests.
        environment.insert("HOME", dir);
        environment.insert("XDG_CONFIG_HOME", dir + "/config");
        environment.insert("XDG_DATA_HOME", dir + "/data");
        program.setProcessEnvironment(environment);
        // By the rule checked above, -file without a value opens nothing, yet it has to reach the
        // second start unchanged.
        program.start(ovxtest::buildDir() + "/testbin/velmora", {"-x", "-file"});
        QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
        // The system keeps the low byte of an exit code.
        QCOMPARE(program.exitCode(), 1000 & 0xff);
        // The restarted program appends its own line when it starts.
        QStringList lines;
        // The second start is no child of this QProcess and cannot be waited for, so the log is
        // read up to 100 times at 100 ms, about ten seconds. Skipping empty parts keeps the line
        // break at the end from counting as a second line.
        for (int wait = 0; wait < 100 && lines.size() < 2; ++wait) {
            QTest::qWait(100);
            lines = QString::fromUtf8(ovxtest::readFile(log)).split('\n', Qt::SkipEmptyParts);
        }
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), lines.at(1));
        // Comparing the two lines shows only that they are equal, so the content is checked as
        // well: both starts got exactly these arguments in this order.
        QCOMPARE(QJsonDocument::fromJson(lines.at(0).toUtf8()).array().toVariantList(),
                 QVariantList({"-x", "-file"}));
    }
};

OVX_TEST_CLASS(TestStartRequest)
OVX_TEST_CLASS(TestVelmoraLanguages)
OVX_TEST_CLASS(TestVelmoraRestart)
#include "tst_startup.moc"
