// The real program ended from outside, as at logout (SIGTERM) or when its session goes
// (SIGHUP), with a diary open: with nothing unsaved it closes as on File > Exit and the next
// open says nothing of a lost run; a new report not yet saved stays in the working copy
// without a question and comes back at the next open.
#include "diaryfixture.h"
#include "ovxtest.h"
#include "programrun.h"

#include <QSettings>

#include <csignal>

class TestEndRequest : public QObject
{
    Q_OBJECT
private slots:
    void endedFromOutside_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("SIGTERM, nothing unsaved") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP, nothing unsaved") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM, a new report") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP, a new report") << int(SIGHUP) << true;
    }
    void endedFromOutside()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, unsaved);
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("language"), 42);
        QSettings().sync();
        ovxtest::DiaryFixture diary(QStringLiteral("ended"));
        QVERIFY(diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}}) > 0);
        diary.close();
        const QString failure = ovxtest::checkEndRequest(
            {QStringLiteral("kavdesk"), diary.path(), QStringLiteral("actionEntryNew"), QStringLiteral("actionFileSave"),
             QStringLiteral("entry"), QStringLiteral("Das Dokument wurde geändert."),
             QStringLiteral("Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.")},
            signalNumber, unsaved);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A new report left in the working copy by a run ended from outside comes back at the next
    // start though the lock file is gone or marked pending: saved, it is in the diary; not
    // saved, it still waits in the working copy.
    void workBesideAMissingOrPendingLockFile_data()
    {
        QTest::addColumn<QString>("lockFile");
        QTest::addColumn<bool>("save");
        for (const QString lockFile : {"missing", "pending"}) {
            QTest::newRow(qPrintable(lockFile + ", saved")) << lockFile << true;
            QTest::newRow(qPrintable(lockFile + ", not saved")) << lockFile << false;
        }
    }
    void workBesideAMissingOrPendingLockFile()
    {
        QFETCH(QString, lockFile);
        QFETCH(bool, save);
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("language"), 42);
        QSettings().sync();
        ovxtest::DiaryFixture diary(QStringLiteral("beside"));
        QVERIFY(diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}}) > 0);
        diary.close();
        const QString failure = ovxtest::checkWorkBesideLockFile(
            {QStringLiteral("kavdesk"), diary.path(), QStringLiteral("actionEntryNew"), QStringLiteral("actionFileSave"),
             QStringLiteral("entry"), QStringLiteral("Das Dokument wurde geändert."),
             QStringLiteral("Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.")},
            lockFile, save);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

OVX_TEST_CLASS(TestEndRequest)
#include "tst_endrequest.moc"
