// Writes that fail for want of room (a second program whose file size is limited, as on a full
// disk): the working copy of an open, a save and a save under a new name each leave the diary
// as it was, tell the system's reason, and the program goes on working once there is room.
#include "fixtures.h"
#include "lifecycle.h"
#include "ovxtest.h"

#include <QProcess>

#include <cerrno>
#include <cstring>

using namespace lifecycle;

class TestWriteFailures : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void failedWriteKeepsTheDiary_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("filesMeanwhile");
        QTest::newRow("working copy") << "open" << "Die Working Copy Datei konnte nicht erstellt werden."
                                      << QStringList{"W.qk2"};
        QTest::newRow("save") << "save" << "Kopieren der Datei"
                              << QStringList{"W.qk2", "W.qk2.workingcopy", "W.udf"};
        QTest::newRow("save as") << "saveas" << "Fehler beim Kopieren der Working Copy Datei."
                                 << QStringList{"W.qk2", "W.qk2.workingcopy", "W.udf"};
    }
    void failedWriteKeepsTheDiary()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        QFETCH(QStringList, filesMeanwhile);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/W.qk2");
        const QString target = dir + QStringLiteral("/Ziel.qk2");
        QVERIFY(makeDiary(path) && addBulk(path, 80, 4000));
        const QByteArray before = ovxtest::readFile(path);
        QVERIFY(before.size() > 4 * 65536);

        QProcess child;
        child.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                    {QStringLiteral("limit"), QStringLiteral("65536"), what, path, target});
        QVERIFY(child.waitForStarted());
        QVERIFY(ovxtest::waitForLine(child, "failed"));
        // Nothing of the failed write is left, and the diary is as it was.
        QCOMPARE(ovxtest::readFile(path), before);
        QCOMPARE(filesIn(dir), filesMeanwhile);
        const QString told = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(told.contains(message), qPrintable(told));
        QVERIFY2(told.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(told));

        child.write("\n");
        QVERIFY(ovxtest::waitForLine(child, "again"));
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        if (what == QLatin1String("save"))
            QCOMPARE(contentOf(path), QStringLiteral("round 1"));
        else
            QCOMPARE(ovxtest::readFile(path), before);
        if (what == QLatin1String("saveas"))
            QCOMPARE(contentOf(target), QStringLiteral("round 1"));
        QCOMPARE(quickCheck(path), QStringLiteral("ok"));
    }
};

OVX_TEST_CLASS(TestWriteFailures)
#include "tst_writefailures.moc"
