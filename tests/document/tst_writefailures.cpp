// Writes that fail for want of room (a second program whose file size is limited, as on a full
// disk): the working copy of an open, a save and a save under a new name each leave the diary
// as it was, tell the system's reason, and the program goes on working once there is room.
#include "fixtures.h"
#include "lifecycle.h"
#include "ovxtest.h"
#include "writefailure.h"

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
        QTest::newRow("working copy") << "open" << "Die Arbeitskopie konnte nicht erstellt werden."
                                      << QStringList{"W.qk2"};
        QTest::newRow("save") << "save" << "Kopieren der Datei"
                              << QStringList{"W.qk2", "W.qk2.workingcopy", "W.udf"};
        QTest::newRow("save as") << "saveas" << "Fehler beim Kopieren der Arbeitskopie."
                                 << QStringList{"W.qk2", "W.qk2.workingcopy", "W.udf"};
    }
    void failedWriteKeepsTheDiary()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        QFETCH(QStringList, filesMeanwhile);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/W.qk2");
        QVERIFY(makeDiary(path) && addBulk(path, 80, 4000));
        ovxtest::checkWriteFailure(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"), what, path,
                                   dir + QStringLiteral("/Ziel.qk2"), message, filesMeanwhile, contentOf);
        if (!QTest::currentTestFailed())
            QCOMPARE(quickCheck(path), QStringLiteral("ok"));
    }
};

OVX_TEST_CLASS(TestWriteFailures)
#include "tst_writefailures.moc"
