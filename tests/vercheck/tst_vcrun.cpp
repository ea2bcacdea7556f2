/*
 * Runs the whole update check, from arguments and settings through the files on disk and the HTTP
 * request to the dialog that would be shown. A test lays out a fresh program folder and local data
 * folder with install, sets the server's reply and calls run; a RecordingPresenter then tells
 * which dialogs appeared and with what text. In these tests dialog 101 lists updates, 102 lists
 * errors and 103 reports that nothing is new. Smaller tests call the option, language, folder and
 * comparison functions directly.
 */
#include "fixtures.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "vchttp.h"
#include "vcrun.h"
#include "vctestsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
// The first line is the host and path to fetch. Three breaks make four lines, enough for a valid
// file; the rows of errors_data with one break or none are refused as invalid.
const QByteArray configText = "127.0.0.1/vercheck/versions.txt\r\n; update server\r\n;\r\n";
// A usable reply needs both the "200 OK" and the blank line that ends the header; tests append the
// list of versions to it.
const QByteArray okHead = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";

// Builds filler entries that push a real one to a chosen place: 19 of them put the next line in
// 20th position, which is how the line limits are tested. Every entry ends in CR LF, so text can
// be appended directly.
QByteArray numbered(const char *prefix, int count, const char *version)
{
    QByteArray out;
    for (int i = 1; i <= count; ++i)
        out += prefix + QByteArray::number(i) + ":" + version + "\r\n";
    return out;
}

// Stores the diary program's language; 0 removes the key, so that the case without a setting can
// be tested.
void setDiaryLanguage(int language)
{
    QSettings diary(QSettings::NativeFormat, QSettings::UserScope, "Tarvelo - Software", "Ostrand");
    if (language)
        diary.setValue("language", language);
    else
        diary.remove("language");
    // Writes the change out now, so that the checker finds it when it opens the settings itself.
    diary.sync();
}

// Velmora's own language setting, as its language choice stores it.
void setVelmoraLanguage(int language)
{
    // Both the application name and the spelling of the key differ from the diary's, "Language"
    // here and "language" there. Keep them apart, or the tests could read one program's setting as
    // the other's.
    QSettings velmora(QSettings::NativeFormat, QSettings::UserScope, "Tarvelo - Software", "Tarvelo Velmora");
    if (language)
        velmora.setValue("Language", language);
    else
        velmora.remove("Language");
    velmora.sync();
}
} // namespace

class TestVcRun : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<vctest::TestHttpServer> m_server;
    // Program folder of the current installation, holding config.txt and versions.txt. Empty until
    // install is called.
    QString m_program;
    // Stands in for the user's local data folder; it is passed to the check as a parameter, so the
    // real one is not used.
    QString m_local;

    // Gives the path where a run is expected to keep its data. It must follow the same layout as
    // vercheck::data_folder, which dataFolder tests, since tests plant and read files here.
    QString dataDir(bool velmora) const
    {
        return m_local + (velmora ? "/Tarvelo - Software/Tarvelo Velmora/Update" : "/Tarvelo - Software/Update");
    }
    // A fresh installation with both data folders ready.
    void install(const QByteArray &versions, const QByteArray &config = configText)
    {
        m_program = ovxtest::freshDir();
        m_local = ovxtest::freshDir();
        // One call makes the maker's folder and Velmora's inside it. Velmora's has to exist
        // beforehand, or a "-vq" run falls back to the program folder. The Update folders are not
        // made here; silencedUpToDate relies on the run to create one.
        QVERIFY(QDir().mkpath(m_local + "/Tarvelo - Software/Tarvelo Velmora"));
        // A null array means that the file is left out, which is how the missing-file errors are
        // produced.
        if (!config.isNull())
            QVERIFY(ovxtest::writeFile(m_program + "/config.txt", config));
        if (!versions.isNull())
            QVERIFY(ovxtest::writeFile(m_program + "/versions.txt", versions));
    }
    // Port 0 selects the shared test server; tests pass a closed port to act as if nobody listens.
    // The presenter belongs to the caller, so with several runs its list of dialogs goes on
    // growing.
    int run(const QStringList &arguments, vctest::RecordingPresenter &presenter, quint16 port = 0)
    {
        vctest::ServerPort serverPort(port ? port : m_server->port());
        return vercheck::run_update_check(arguments, m_program, m_local, presenter);
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<vctest::TestHttpServer>();
        QVERIFY2(m_server->isRunning(), "the test HTTP server did not start");
    }
    void cleanupTestCase() { m_server.reset(); }
    // Runs before every data row too, so a language set by one row cannot reach the next and a
    // test that sets none gets German.
    void init() { ovxtest::clearSettings(); }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("velmora");
        QTest::newRow("none") << QStringList() << false << false;
        QTest::newRow("-s") << QStringList{"-s"} << true << false;
        QTest::newRow("-s -vq") << QStringList{"-s", "-vq"} << true << true;
        // The silent option counts just at the start of the arguments, while "-vq" is found in any
        // place. The order of the two therefore decides whether the run is silent.
        QTest::newRow("-vq -s is interactive") << QStringList{"-vq", "-s"} << false << true;
        QTest::newRow("line begins with -s") << QStringList{"-silent"} << true << false;
        QTest::newRow("-f has no effect") << QStringList{"-f"} << false << false;
        // "-vq" must match as a whole argument, unlike "-s", for which the beginning is enough.
        QTest::newRow("-vqx is no -vq") << QStringList{"-vqx"} << false << false;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, silent);
        QFETCH(bool, velmora);
        QCOMPARE(vercheck::is_silent(arguments), silent);
        QCOMPARE(vercheck::is_velmora_mode(arguments), velmora);
    }

    void language_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("velmora");
        QTest::addColumn<int>("language");
        // A setting of 0 makes the test remove the key, so this row checks the default.
        QTest::newRow("no setting") << 0 << false << int(vercheck::German);
        QTest::newRow("42 German") << 42 << false << int(vercheck::German);
        QTest::newRow("31 English") << 31 << false << int(vercheck::English);
        QTest::newRow("51 English") << 51 << false << int(vercheck::English);
        QTest::newRow("55 English") << 55 << false << int(vercheck::English);
        // 53 lies between values that give other languages, so the mapping cannot be reduced to a
        // range from 51 to 55.
        QTest::newRow("53 German") << 53 << false << int(vercheck::German);
        QTest::newRow("54 Spanish") << 54 << false << int(vercheck::Spanish);
        QTest::newRow("111 Spanish") << 111 << false << int(vercheck::Spanish);
    }
    void language()
    {
        QFETCH(int, setting);
        QFETCH(bool, velmora);
        QFETCH(int, language);
        setDiaryLanguage(setting);
        // The enumeration is compared as int because the data column holds int, which Qt Test can
        // store and print without further registration.
        QCOMPARE(int(vercheck::detect_language(velmora)), language);
    }

    // Started by Velmora ("-vq"), the checker speaks Velmora's language, whatever the diary
    // program's is (it always spoke German).
    void velmoraModeSpeaksVelmorasLanguage_data()
    {
        QTest::addColumn<int>("velmora");
        QTest::addColumn<int>("diary");
        QTest::addColumn<int>("language");
        // Without a setting of its own Velmora gets the default, German, and does not borrow the
        // diary's English.
        QTest::newRow("no setting") << 0 << 31 << int(vercheck::German);
        QTest::newRow("42 German, diary English") << 42 << 31 << int(vercheck::German);
        QTest::newRow("31 English, diary Spanish") << 31 << 111 << int(vercheck::English);
        QTest::newRow("51 English") << 51 << 42 << int(vercheck::English);
        QTest::newRow("111 Spanish, diary English") << 111 << 31 << int(vercheck::Spanish);
    }
    void velmoraModeSpeaksVelmorasLanguage()
    {
        QFETCH(int, velmora);
        QFETCH(int, diary);
        QFETCH(int, language);
        setDiaryLanguage(diary);
        setVelmoraLanguage(velmora);
        QCOMPARE(int(vercheck::detect_language(true)), language);
        // The diary program's check keeps the diary program's language.
        setVelmoraLanguage(111);
        // Velmora now has Spanish and the diary English, so reading the wrong one of the two
        // settings would show.
        setDiaryLanguage(31);
        QCOMPARE(int(vercheck::detect_language(false)), int(vercheck::English));
    }

    // An argument the checker does not know is refused with a word in the user's language, and
    // nothing is checked; the known ones still run.
    void unknownArgumentIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("velmora");
        QTest::addColumn<QString>("refused"); // empty: runs
        QTest::newRow("-x") << QStringList{"-x"} << 0 << "Unbekanntes Argument: -x";
        QTest::newRow("-vqx") << QStringList{"-vqx"} << 0 << "Unbekanntes Argument: -vqx";
        // The refusal appears even though "-s" comes first, so a silent run is not silent about a
        // wrong argument.
        QTest::newRow("-s -vq -q, Velmora English") << QStringList{"-s", "-vq", "-q"} << 31 << "Unknown argument: -q";
        QTest::newRow("-vq x, Velmora Spanish") << QStringList{"-vq", "x"} << 111 << "Argumento desconocido: x";
        QTest::newRow("-s -vq") << QStringList{"-s", "-vq"} << 31 << QString();
        QTest::newRow("-vq -s") << QStringList{"-vq", "-s"} << 31 << QString();
        QTest::newRow("-silent") << QStringList{"-silent"} << 0 << QString();
        QTest::newRow("-f") << QStringList{"-f"} << 0 << QString();
    }
    void unknownArgumentIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, velmora);
        QFETCH(QString, refused);
        setVelmoraLanguage(velmora);
        // The installed versions equal the server's for a name of either mode, so the accepted
        // rows find no update whichever program they check.
        install("Ostrand:1.0\r\nFendrix:1.0\r\n");
        m_server->setReply(okHead + "Ostrand:1.0\r\nFendrix:1.0\r\n");
        const int before = m_server->requestCount();
        // Has to exist before the run, since it records the message boxes the run asks for. The
        // refusal comes through such a box and not through the presenter.
        ovxtest::RecordedBoxes recorded;
        vctest::RecordingPresenter presenter;
        const int code = run(arguments, presenter);
        if (refused.isEmpty()) {
            QCOMPARE(code, 0);
            QVERIFY(recorded.asked.isEmpty());
            // One more request proves that an accepted argument led to a real check.
            QCOMPARE(m_server->requestCount(), before + 1);
            return;
        }
        QCOMPARE(code, vercheck::UnknownArgumentExit);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        // Compares the beginning only, as the box may say more after the argument.
        QVERIFY2(recorded.asked.first().text.startsWith(refused), qPrintable(recorded.asked.first().text));
        QVERIFY(presenter.shown.isEmpty());
        QCOMPARE(m_server->requestCount(), before);
    }

    void localDataFolderFollowsXdg()
    {
        // Test mode sends QStandardPaths to folders of its own, so it must be off for
        // XDG_DATA_HOME to take effect.
        QStandardPaths::setTestModeEnabled(false);
        const QString folder = vercheck::local_data_folder();
        // Must come before the comparison: a failing QCOMPARE leaves the function at once, and
        // later tests would then run without test mode.
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(folder, qEnvironmentVariable("XDG_DATA_HOME"));
    }

    void dataFolder_data()
    {
        // The column is a small instruction: "dir:" and a path makes that folder, "file:" and a
        // path puts a file there, and "none" clears the local data folder's path.
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<bool>("velmora");
        QTest::addColumn<QString>("expected");
        QTest::newRow("diary, created") << "" << false << "local/Tarvelo - Software/Update";
        QTest::newRow("velmora, its folder exists") << "dir:Tarvelo - Software/Tarvelo Velmora" << true
                                                    << "local/Tarvelo - Software/Tarvelo Velmora/Update";
        // Velmora's own folder is not created for it; if it is missing, the data goes to the
        // program folder.
        QTest::newRow("velmora, its folder missing") << "" << true << "program";
        // A file that holds the name of a needed folder also leads to the program folder, at the
        // maker's level here and at the last level in the next row.
        QTest::newRow("maker's folder is a file") << "file:Tarvelo - Software" << false << "program";
        QTest::newRow("update folder is a file") << "file:Tarvelo - Software/Update" << false << "program";
        QTest::newRow("no local data folder") << "none" << false << "program";
    }
    void dataFolder()
    {
        QFETCH(QString, prepare);
        QFETCH(bool, velmora);
        QFETCH(QString, expected);
        const QString base = ovxtest::freshDir();
        const QString program = base + "/program";
        QString local = base + "/local";
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(local));
        // The prefixes are cut off by length, 4 characters for "dir:" and 5 for "file:", and the
        // rest is taken relative to the local data folder.
        if (prepare.startsWith("dir:"))
            QVERIFY(QDir().mkpath(local + "/" + prepare.mid(4)));
        else if (prepare.startsWith("file:"))
            QVERIFY(ovxtest::writeFile(local + "/" + prepare.mid(5), "x"));
        else if (prepare == "none")
            local.clear();
        QCOMPARE(vercheck::data_folder(local, program, velmora), base + "/" + expected);
    }

    // The comparison of installed, known and server versions, through the whole run.
    void comparison_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<QByteArray>("body");
        // Contents of versions_known.txt; null means that the file does not exist.
        QTest::addColumn<QByteArray>("known");
        // The dialog expected, where 0 stands for none. The updates column is compared for dialog
        // 101 only.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QByteArray>("updates");

        const QByteArray both = "Ostrand:1.0\r\nVelmora:2.1\r\n";
        const QByteArray newer = "Ostrand:1.1\r\nVelmora:2.2\r\n";
        // Shows the form of a listed line: name, tab, installed version, tab, server version, CR
        // LF. Ostrand has an update too, but does not belong to this mode.
        QTest::newRow("Velmora mode lists Velmora") << QStringList{"-vq"} << both << newer << QByteArray() << 101
                                                    << QByteArray("Velmora\t 2.1\t Update: 2.2\r\n");
        QTest::newRow("diary mode ignores Velmora") << QStringList() << QByteArray("Velmora:2.1\r\n") << newer
                                                    << QByteArray() << 103 << QByteArray();
        QTest::newRow("diary mode lists the diary") << QStringList() << both << newer << QByteArray() << 101
                                                    << QByteArray("Ostrand\t 1.0\t Update: 1.1\r\n");
        // The lines come out in the order of the installed list, and LF alone in the input still
        // gives CR LF in the output.
        QTest::newRow("Fendrix and Velmoro are Velmora's")
            << QStringList{"-vq"} << QByteArray("Fendrix:1.0\nVelmoro:1.0\nOstrand:1.0\n")
            << QByteArray("Fendrix:1.1\nVelmoro:1.1\nOstrand:1.1\n") << QByteArray() << 101
            << QByteArray("Fendrix\t 1.0\t Update: 1.1\r\nVelmoro\t 1.0\t Update: 1.1\r\n");
        // The server's 2.2 is already known, so it is held back although 2.1 is installed. A
        // silent run then does not report that nothing is new either.
        QTest::newRow("silent, known 2.2: no dialog at all") << QStringList{"-s", "-vq"} << both << newer
                                                             << QByteArray("Velmora:2.2\r\n") << 0 << QByteArray();
        // The known 1.1 is not the server's 1.2, so the update is news. The line still shows the
        // installed 1.0 and not the known version.
        QTest::newRow("silent, known older than server") << QStringList{"-s"} << both << QByteArray("Ostrand:1.2\r\n")
                                                         << QByteArray("Ostrand:1.1\r\n") << 101
                                                         << QByteArray("Ostrand\t 1.0\t Update: 1.2\r\n");
        // The known list has no Ostrand entry, so nothing holds back the Ostrand update.
        QTest::newRow("silent, known of another name") << QStringList{"-s"} << both << newer
                                                       << QByteArray("Velmora:2.2\r\n") << 101
                                                       << QByteArray("Ostrand\t 1.0\t Update: 1.1\r\n");
        QTest::newRow("interactive ignores the known list") << QStringList() << both << newer
                                                            << QByteArray("Ostrand:1.1\r\n") << 101
                                                            << QByteArray("Ostrand\t 1.0\t Update: 1.1\r\n");
        // The known 0.9 differs from the server's version, but the installed one is equal, and
        // that decides. Both silent rows that expect no dialog have a known list; silencedUpToDate
        // has none and gets dialog 103.
        QTest::newRow("equal never listed, silent") << QStringList{"-s"} << QByteArray("Ostrand:1.0\r\n")
                                                    << QByteArray("Ostrand:1.0\r\n") << QByteArray("Ostrand:0.9\r\n")
                                                    << 0 << QByteArray();
        QTest::newRow("equal never listed, interactive") << QStringList() << QByteArray("Ostrand:1.0")
                                                         << QByteArray("Ostrand:1.0") << QByteArray() << 103
                                                         << QByteArray();
        // None of these lines may count: a comment sign, a blank or a tab in front, another name
        // that merely begins with Ostrand, an empty line and a name without a version. The server
        // offers 2.0 for them, so one that slipped through would be listed.
        QTest::newRow("ignored installed lines")
            << QStringList() << QByteArray(";Ostrand:1.0\n Ostrand:1.0\n\tOstrand:1.0\nOstrandMacOS:1.0\n\nOstrand\n")
            << QByteArray(";Ostrand:2.0\n Ostrand:2.0\n\tOstrand:2.0\nOstrandMacOS:2.0\nOstrand:2.0\n") << QByteArray()
            << 103 << QByteArray();
        // 19 filler lines put Ostrand at the 20th place, the last one compared; the next row has
        // 20 fillers and finds nothing.
        QTest::newRow("20th installed line compared") << QStringList() << numbered("P", 19, "1") + "Ostrand:1.0\r\n"
                                                      << QByteArray("Ostrand:2.0\r\n") << QByteArray() << 101
                                                      << QByteArray("Ostrand\t 1.0\t Update: 2.0\r\n");
        QTest::newRow("21st installed line not compared") << QStringList() << numbered("P", 20, "1") + "Ostrand:1.0\r\n"
                                                          << QByteArray("Ostrand:2.0\r\n") << QByteArray() << 103
                                                          << QByteArray();
        // The server list has a smaller limit than the installed one: 11 fillers and Ostrand make
        // 12 lines, and a 13th is not read.
        QTest::newRow("12th server line found") << QStringList() << QByteArray("Ostrand:1.0\r\n")
                                                << numbered("S", 11, "1") + "Ostrand:2.0\r\n" << QByteArray() << 101
                                                << QByteArray("Ostrand\t 1.0\t Update: 2.0\r\n");
        QTest::newRow("13th server line not read") << QStringList() << QByteArray("Ostrand:1.0\r\n")
                                                   << numbered("S", 12, "1") + "Ostrand:2.0\r\n" << QByteArray() << 103
                                                   << QByteArray();
        // Versions are compared as text. As numbers 1.10 and 1.1 could count as equal, but here
        // they differ.
        QTest::newRow("1.10 differs from 1.1") << QStringList() << QByteArray("Ostrand:1.1") << QByteArray("Ostrand:1.10")
                                               << QByteArray() << 101 << QByteArray("Ostrand\t 1.1\t Update: 1.10\r\n");
        // A difference is all that matters, not which version is higher, so an older one on the
        // server is listed as well.
        QTest::newRow("older server version listed") << QStringList() << QByteArray("Ostrand:2.0")
                                                     << QByteArray("Ostrand:1.9") << QByteArray() << 101
                                                     << QByteArray("Ostrand\t 2.0\t Update: 1.9\r\n");
        // The blank is kept as part of the version: "1.0 " differs from "1.0" and also appears in
        // the listed line, before the tab.
        QTest::newRow("trailing blank differs") << QStringList() << QByteArray("Ostrand:1.0 \r\n")
                                                << QByteArray("Ostrand:1.0\r\n") << QByteArray() << 101
                                                << QByteArray("Ostrand\t 1.0 \t Update: 1.0\r\n");
        QTest::newRow("names are case-sensitive") << QStringList() << QByteArray("ostrand:1.0")
                                                  << QByteArray("Ostrand:2.0") << QByteArray() << 103 << QByteArray();
        // The search stops at the bare "Ostrand" line, which has no version. The 2.0 on the line
        // after it is not consulted, so nothing is listed.
        QTest::newRow("first server line of the name counts")
            << QStringList() << QByteArray("Ostrand:1.0") << QByteArray("Ostrand\r\nOstrand:2.0\r\n") << QByteArray()
            << 103 << QByteArray();
    }
    void comparison()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, versions);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, known);
        QFETCH(int, dialog);
        QFETCH(QByteArray, updates);
        install(versions);
        if (!known.isNull())
            QVERIFY(ovxtest::writeFile(dataDir(arguments.contains("-vq")) + "/versions_known.txt", known));
        m_server->setReply(okHead + body);

        vctest::RecordingPresenter presenter;
        QCOMPARE(run(arguments, presenter), 0);
        // The request comes from the first line of configText, split at the first slash into host
        // and path.
        QCOMPARE(m_server->lastRequest(), QByteArray("GET /vercheck/versions.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
        QCOMPARE(presenter.ids(), dialog ? QList<int>{dialog} : QList<int>());
        if (dialog == 101)
            QCOMPARE(presenter.shown.first().listText, QString::fromLatin1(updates));
        // The box for not showing a dialog again is offered in silent runs only; an interactive
        // run was asked for by the user.
        if (dialog)
            QCOMPARE(presenter.shown.first().checkBoxVisible, vercheck::is_silent(arguments));
    }

    void updateLinesAreBounded()
    {
        const QByteArray longName(300, 'N');
        const vercheck::Lines installed{longName + ":1"};
        const vercheck::Lines server{longName + ":2"};
        const QByteArray one = vercheck::compare_versions(installed, nullptr, server, false);
        // The name alone has 300 bytes, so the cut at 259 takes away the versions and the line end
        // as well.
        QCOMPARE(one, (longName + "\t 1\t Update: 2\r\n").left(259));

        vercheck::Lines many, newer;
        for (int i = 0; i < 20; ++i) {
            const QByteArray name = "Program" + QByteArray::number(i) + QByteArray(60, 'x');
            // Each line takes 84 bytes, or 85 from Program10 on, so the 20 lines would make 1690
            // bytes.
            many << name + ":1";
            newer << name + ":2";
        }
        const QByteArray list = vercheck::compare_versions(many, nullptr, newer, false);
        // The cut goes by bytes and not by lines: the first 11 lines take 925 bytes, and the 12th
        // is broken off after 74.
        QCOMPARE(list.size(), 999);
        QVERIFY(list.startsWith("Program0"));
    }

    void errors_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("versions");
        QTest::addColumn<QByteArray>("reply"); // null: nobody listens
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("errors");

        const QByteArray versions = "Ostrand:1.0\r\n";
        const QByteArray ok = okHead + "Ostrand:1.1\r\n";
        const QString de = QString::fromUtf8("Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:");
        const QString en = "The check for updates failed due to the following errors:";
        const QString es = QString::fromUtf8("La prueba de actualizaciones falló por los siguientes errores:");
        const QString noNetDe = QString::fromUtf8("- Es wurde keine Internet-Verbindung gefunden.\r\n");
        // Both missing files are reported in one dialog, config.txt first; the check does not stop
        // at the first error.
        QTest::newRow("files missing, German")
            << 0 << QStringList() << QByteArray() << QByteArray() << ok << de
            << QString::fromUtf8("- Die Datei 'config.txt' fehlt im Programmordner.\r\n"
                                 "- Die Datei 'versions.txt' fehlt im Programmordner.\r\n");
        QTest::newRow("files missing, English")
            << 31 << QStringList() << QByteArray() << QByteArray() << ok << en
            << QString("- The file 'config.txt' does not exist in program folder.\r\n"
                       "- The file 'versions.txt' does not exist in program folder.\r\n");
        QTest::newRow("files missing, Spanish")
            << 111 << QStringList() << QByteArray() << QByteArray() << ok << es
            << QString::fromUtf8("- El archivo 'config.txt' no está en la carpeta del programa.\r\n"
                                 "- El archivo 'versions.txt' no está en la carpeta del programa.\r\n");
        // One break makes two lines, which is too short. The server offers 1.1 here, but the error
        // dialog takes the place of the update list.
        QTest::newRow("short config, still fetched")
            << 0 << QStringList() << QByteArray("127.0.0.1/vercheck/versions.txt\r\n") << versions << ok << de
            << QString::fromUtf8("- Die Datei 'config.txt' ist ungültig.\r\n");
        QTest::newRow("short config, English")
            << 51 << QStringList() << QByteArray("127.0.0.1/vercheck/versions.txt") << versions << ok << en
            << QString("- The file 'config.txt' is corrupted.\r\n");
        QTest::newRow("short config, Spanish")
            << 54 << QStringList() << QByteArray("127.0.0.1/vercheck/versions.txt") << versions << ok << es
            << QString::fromUtf8("- El archivo 'config.txt' no es válido.\r\n");
        QTest::newRow("no server, German") << 42 << QStringList() << configText << versions << QByteArray() << de << noNetDe;
        QTest::newRow("no server, English")
            << 55 << QStringList() << configText << versions << QByteArray() << en
            << QString("- No internet connection found.\r\n");
        QTest::newRow("no server, Spanish")
            << 111 << QStringList() << configText << versions << QByteArray() << es
            << QString::fromUtf8("- No hay acceso al internet.\r\n");
        // The 31 is the diary's setting, and Velmora has none, so the text is German.
        QTest::newRow("no server, Velmora mode follows Velmora, not the diary program")
            << 31 << QStringList{"-vq"} << configText << versions << QByteArray() << de << noNetDe;
        // The body holds a valid newer version, which must not be used when the status is wrong.
        QTest::newRow("reply without 200 OK")
            << 0 << QStringList() << configText << versions << QByteArray("HTTP/1.0 404 Not Found\r\n\r\nOstrand:1.1")
            << de << QString::fromUtf8("- Der Update-Server ist nicht erreichbar.\r\n");
        // The status is right, but without a blank line there is no telling where the list begins,
        // so this is a different error from the one above.
        QTest::newRow("reply without blank line")
            << 0 << QStringList() << configText << versions << QByteArray("HTTP/1.0 200 OK\r\nOstrand:1.1\r\n") << de
            << QString::fromUtf8("- Die Server-Datei ist ungültig.\r\n");
        // This array is empty but not null, so the server is there and sends nothing. The user
        // sees the same message as without a connection.
        QTest::newRow("empty reply") << 0 << QStringList() << configText << versions << QByteArray("") << de << noNetDe;
    }
    void errors()
    {
        QFETCH(int, setting);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, versions);
        QFETCH(QByteArray, reply);
        QFETCH(QString, heading);
        QFETCH(QString, errors);
        setDiaryLanguage(setting);
        install(versions, config);
        m_server->setReply(reply);
        vctest::RecordingPresenter presenter;
        // Shown errors still end the run with 0; other codes are kept for refused arguments and
        // silenced errors.
        QCOMPARE(run(arguments, presenter, reply.isNull() ? vctest::closedPort() : 0), 0);
        QCOMPARE(presenter.ids(), QList<int>{102});
        QCOMPARE(presenter.shown.first().headingText, heading);
        QCOMPARE(presenter.shown.first().listText, errors);
    }

    void missingConfigSendsNothing()
    {
        // Without config.txt there is no address to ask, so the server's request count must stay
        // the same.
        install("Ostrand:1.0\r\n", QByteArray());
        const int before = m_server->requestCount();
        vctest::RecordingPresenter presenter;
        QCOMPARE(run({}, presenter), 0);
        QCOMPARE(m_server->requestCount(), before);
    }

    // An error the user silenced ends a silent run with -1; a later run with updates lifts it.
    void silencedErrorsComeBackAfterUpdates()
    {
        install("Ostrand:1.0\r\n");
        const QString msg1 = dataDir(false) + "/msg1.txt";
        const QString msg2 = dataDir(false) + "/msg2.txt";
        // install leaves the Update folder to the run, so it has to be made before the marker
        // files are planted.
        QVERIFY(QDir().mkpath(dataDir(false)));
        // The text "no messages" in such a file is what silences a dialog. silencedUpToDate shows
        // that msg2.txt belongs to the one saying nothing is new.
        QVERIFY(ovxtest::writeFile(msg1, "no messages"));
        QVERIFY(ovxtest::writeFile(msg2, "no messages"));
        const quint16 nobody = vctest::closedPort();

        vctest::RecordingPresenter presenter;
        QCOMPARE(run({"-s"}, presenter, nobody), vercheck::SilencedErrorExit);
        QVERIFY(presenter.shown.isEmpty());
        QCOMPARE(run({}, presenter, nobody), 0); // interactive shows it anyway
        QCOMPARE(presenter.ids(), QList<int>{102});
        // An interactive run shows the error but must not lift the silencing, so the file is still
        // there.
        QVERIFY(QFile::exists(msg1));

        m_server->setReply(okHead + "Ostrand:1.1\r\n");
        QCOMPARE(run({"-s"}, presenter), 0);
        // The list includes the 102 of the interactive run before, as the same presenter is used
        // throughout.
        QCOMPARE(presenter.ids(), (QList<int>{102, 101}));
        // Finding updates removes both marker files, not just the one for errors.
        QVERIFY(!QFile::exists(msg1));
        QVERIFY(!QFile::exists(msg2));

        // The same silent run that ended with SilencedErrorExit above now shows the error and
        // returns 0.
        QCOMPARE(run({"-s"}, presenter, nobody), 0);
        QCOMPARE(presenter.ids(), (QList<int>{102, 101, 102}));
    }

    void silencedUpToDate()
    {
        install("Ostrand:1.0\r\n");
        m_server->setReply(okHead + "Ostrand:1.0\r\n");
        vctest::RecordingPresenter presenter;
        // Prepares the reply to the dialog: the main button, with the box ticked. The tick is what
        // makes the run write msg2.txt.
        presenter.answer(ResultDialogOk, true);
        QCOMPARE(run({"-s"}, presenter), 0);
        QCOMPARE(presenter.ids(), QList<int>{103});
        QCOMPARE(ovxtest::readFile(dataDir(false) + "/msg2.txt"), QByteArray("no messages"));
        QCOMPARE(run({"-s"}, presenter), 0);
        // Still a single 103: the second silent run found the marker and showed nothing.
        QCOMPARE(presenter.ids(), QList<int>{103});
        // An interactive run ignores the marker, so the user who asks gets an answer.
        QCOMPARE(run({}, presenter), 0);
        QCOMPARE(presenter.ids(), (QList<int>{103, 103}));
    }

    // "Don't show again" in the update dialog stores the server text, cut at 2000 bytes, and the
    // next silent run stays quiet about these versions.
    void knownVersionsAreRemembered()
    {
        install("Ostrand:1.0\r\nVelmora:2.1\r\n");
        // The text has 2516 bytes. The first 2000 hold the whole Ostrand line, so the entry still
        // matches after the cut; what is lost is part of the comment line.
        const QByteArray body = "Ostrand:1.1\r\n;" + QByteArray(2500, '=') + "\r\n";
        m_server->setReply(okHead + body);
        vctest::RecordingPresenter presenter;
        // The tick counts even when the dialog is left with the cancel button.
        presenter.answer(vercheck::ResultDialog::CancelButton, true);
        QCOMPARE(run({"-s"}, presenter), 0);
        QCOMPARE(ovxtest::readFile(dataDir(false) + "/versions_known.txt"), body.left(2000));
        QCOMPARE(run({"-s"}, presenter), 0);
        QCOMPARE(presenter.ids(), QList<int>{101});
        // The stored list knows 1.1 only, so 1.2 is news and the dialog comes back.
        m_server->setReply(okHead + "Ostrand:1.2\r\n");
        QCOMPARE(run({"-s"}, presenter), 0);
        QCOMPARE(presenter.ids(), (QList<int>{101, 101}));
    }

private:
    // Short name for the button value used in silencedUpToDate. It stands under "private:" and not
    // among the slots, since it is no test.
    static constexpr int ResultDialogOk = vercheck::ResultDialog::MainButton;
};

OVX_TEST_CLASS(TestVcRun)
#include "tst_vcrun.moc"
