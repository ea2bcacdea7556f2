// Questions and messages of opening a project as the user meets them: the damaged-file question
// in a real message box closed without a choice, and files that are no project at all.
#include "debuglines.h"
#include "fixtures.h"
#include "ovxtest.h"
#include "projectfixture.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "writefailure.h"

#include <QDir>
#include <QFile>

using namespace woxtest;

class TestProjectQuestions : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Escape or the close box on the damaged-file question is Cancel: nothing is opened, with a
    // backup or without one, and the caller adds no message of its own.
    void damagedFileQuestionClosedWithoutChoice_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("backup");
        QTest::newRow("Escape, no backup") << int(ovxtest::RealBoxes::Escape) << false;
        QTest::newRow("close box, no backup") << int(ovxtest::RealBoxes::CloseBox) << false;
        QTest::newRow("Escape, backup") << int(ovxtest::RealBoxes::Escape) << true;
        QTest::newRow("close box, backup") << int(ovxtest::RealBoxes::CloseBox) << true;
    }
    void damagedFileQuestionClosedWithoutChoice()
    {
        QFETCH(int, action);
        QFETCH(bool, backup);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "damaged"));
        QVERIFY(addBulk(path));
        QVERIFY(damage(path));
        if (backup)
            QVERIFY(makeProject(path + ".bak", "backup"));
        const QByteArray before = ovxtest::readFile(path);
        QWidget window;
        window.show();
        {
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Action(action), QString()}});
            Project p;
            p.host.shownOver = &window;
            QVERIFY(!p.open(path));
            QVERIFY(!p.reportError);
            QVERIFY(!p->isValid());
            QCOMPARE(boxes.titles, QStringList{"Beschädigte Datenbank-Datei"});
        }
        QCOMPARE(ovxtest::readFile(path), before);
        QStringList files{"P.fxp"};
        if (backup)
            files << "P.fxp.bak";
        QCOMPARE(ovxtest::filesIn(dir), files);
    }

    // Mend: a project whose table definitions are overwritten (pages 2 to 39) is still a damaged
    // project, not "no project": the damaged-file question comes, with the backup offer when a
    // backup lies beside it, also when the file's first page is gone as well. Nothing is written
    // to the program's output meanwhile.
    void badlyDamagedProjectIsOneStill_data()
    {
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<bool>("backup");
        QTest::newRow("pages 2-39, no backup") << 2 << false;
        QTest::newRow("pages 2-39, backup") << 2 << true;
        QTest::newRow("pages 1-39, backup") << 1 << true;
    }
    void badlyDamagedProjectIsOneStill()
    {
        QFETCH(int, firstPage);
        QFETCH(bool, backup);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "damaged"));
        QVERIFY(addBulk(path, 80, 4000));
        if (backup)
            QVERIFY(makeProject(path + ".bak", "backup"));
        {
            QFile file(path);
            QVERIFY(file.size() > 40 * 4096);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek((firstPage - 1) * 4096));
            QVERIFY(file.write(QByteArray((40 - firstPage) * 4096, '\x5a')) > 0);
        }
        const QByteArray before = ovxtest::readFile(path);
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        ovxtest::DebugLines debug;
        Project p;
        QCOMPARE(p.open(path), backup);
        QCOMPARE(recorded.titles().value(0), QStringLiteral("Beschädigte Datenbank-Datei"));
        QVERIFY2(recorded.texts().value(0).startsWith(QStringLiteral("Die interne Struktur der Mängel-Datenbank ist "
                                                                  "beschädigt.")),
                 qPrintable(recorded.texts().value(0)));
        if (backup) {
            // "Backup wiederherstellen": the backup is opened, the damaged file kept aside.
            QCOMPARE(openContent(), QStringLiteral("backup"));
            QCOMPARE(ovxtest::readFile(dir + "/P.ERROR.fxp"), before);
        } else {
            QVERIFY(recorded.texts().value(0).contains(QStringLiteral("Es existieren keine Backup-Dateien.")));
            QVERIFY(!p.reportError);
            QCOMPARE(ovxtest::readFile(path), before);
            QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
        }
        QVERIFY2(debug.lines().filter(QStringLiteral("integrity")).isEmpty(), qPrintable(debug.lines().join('\n')));
    }

    // Files that are no project say so, and nothing is made beside them.
    void noProjectSaysSo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty file") << "empty";
        QTest::newRow("diary") << "diary";
        QTest::newRow("text") << "text";
    }
    void noProjectSaysSo()
    {
        QFETCH(QString, kind);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/Bau.fxp";
        if (kind == "empty")
            QVERIFY(ovxtest::writeFile(path, QByteArray()));
        else if (kind == "text")
            QVERIFY(ovxtest::writeFile(path, QByteArray("Name;Firma\n").repeated(300)));
        else // a diary of the diary program, format 0.4, under the project's extension
            QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT)",
                                                     "INSERT INTO meta VALUES ('fileversion', '0.4')",
                                                     "CREATE TABLE kav (id INTEGER PRIMARY KEY, name TEXT)"}));
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(!p.open(path));
        QVERIFY(!p.reportError);
        QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Datei\n%1\nist kein Fendrix-Projekt und kann nicht "
                                                           "geöffnet werden.")
                                                .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"Bau.fxp"});
    }
};

// Writes that fail for want of room (a second program whose file size is limited, as on a full
// disk): the working copy of an open, a save and a save under a new name each leave the project
// as it was, tell the system's reason, and the program goes on working once there is room.
class TestProjectWriteFailures : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void failedWriteKeepsTheProject_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("filesMeanwhile");
        QTest::newRow("working copy") << "open" << "Die Arbeitskopie konnte nicht erstellt werden."
                                      << QStringList{"W.fxp"};
        QTest::newRow("save") << "save" << "Kopieren der Datei"
                              << QStringList{"W.fxp", "W.fxp.udf", "W.fxp.workingcopy"};
        QTest::newRow("save as") << "saveas" << "Fehler beim Kopieren der Arbeitskopie."
                                 << QStringList{"W.fxp", "W.fxp.udf", "W.fxp.workingcopy"};
    }
    void failedWriteKeepsTheProject()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        QFETCH(QStringList, filesMeanwhile);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/W.fxp";
        QVERIFY(makeProject(path) && addBulk(path, 80, 4000));
        ovxtest::checkWriteFailure(ovxtest::buildDir() + "/tests/projectchild", what, path, dir + "/Ziel.fxp", message,
                                   filesMeanwhile, contentOf);
    }
};

OVX_TEST_CLASS(TestProjectQuestions)
OVX_TEST_CLASS(TestProjectWriteFailures)
#include "tst_projectquestions.moc"
