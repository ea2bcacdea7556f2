// A name in the diary that leads to something other than a regular file: the real program
// opens the diary, refuses the file in one box that says what stands there, and runs; before,
// a FIFO at the name of a report's loose document held the open for good.
#include "diaryfixture.h"
#include "fixtures.h"
#include "ovxtest.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>

class TestDataNamedFiles : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void looseDocument_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("said");
        QTest::newRow("FIFO") << "FIFO" << "ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).";
        QTest::newRow("device") << "device" << "ist keine gewöhnliche Datei, sondern ein Gerät.";
        QTest::newRow("folder") << "folder" << "ist keine Datei, sondern ein Ordner.";
    }
    void looseDocument()
    {
        QFETCH(QString, what);
        QFETCH(QString, said);
        QSettings().setValue(QStringLiteral("language"), 42);
        QSettings().sync();
        ovxtest::DiaryFixture diary(QStringLiteral("loose"));
        QVERIFY(diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}}) > 0);
        diary.close();
        QVERIFY(ovxtest::execSql(
            diary.path(),
            {QStringLiteral("DELETE FROM meta WHERE key = 'documentImport'"),
             QStringLiteral("INSERT INTO entry_constructionmaterial (id, entry_id, material, process, "
                            "material_temperature, conditions, workflow, note, document, pos) VALUES "
                            "(1, 1, '', '', 0, '', '', '', 'x_00004.pdf', 1), "
                            "(2, 1, '', '', 0, '', '', '', 'y_00005.pdf', 2)")}));
        const QString files = diary.dir() + QStringLiteral("/diary_files");
        QVERIFY(QDir().mkpath(files));
        const QString odd = files + QStringLiteral("/x_00004.pdf");
        const QByteArray name = QFile::encodeName(odd);
        if (what == QLatin1String("FIFO"))
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        else if (what == QLatin1String("device") && ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("no device node can be made here");
        else if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(odd));
        QVERIFY(ovxtest::writeFile(files + QStringLiteral("/y_00005.pdf"), "%PDF-1.4 Lieferschein"));

        QString boxes;
        {
            ovxtest::ProgramRun run(QStringLiteral("kavdesk"), {diary.path()});
            QVERIFY2(run.waitUntilReady(), qPrintable(QStringLiteral("the open did not finish: ") + run.boxes()));
            QVERIFY2(run.endBy(SIGTERM), qPrintable(run.boxes()));
            boxes = run.boxes();
        }
        // One box names the file and what stands there; the regular file next to it is not named.
        QCOMPARE(boxes.count(QStringLiteral("Folgende externe Dokumente wurden nicht importiert")), 1);
        QVERIFY2(boxes.contains(odd + QLatin1Char(' ') + said), qPrintable(boxes));
        QVERIFY2(!boxes.contains(QStringLiteral("y_00005.pdf")), qPrintable(boxes));
        QVERIFY(QFileInfo(odd).exists());
    }
};

OVX_TEST_CLASS(TestDataNamedFiles)
#include "tst_datanamedfiles.moc"
