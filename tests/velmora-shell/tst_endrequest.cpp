// Velmora ended from outside, as at logout (SIGTERM) or when its session goes (SIGHUP), with a
// project open: with nothing unsaved it closes as on File > Exit and the next open says nothing
// of a lost run; a new defect not yet saved stays in the working copy without a question and
// comes back at the next open.
#include "ovxinstall.h"
#include "ovxtest.h"
#include "programrun.h"
#include "windowfixture.h"

#include <QSettings>

#include <csignal>

class TestVelmoraEndRequest : public QObject
{
    Q_OBJECT
private slots:
    void endedFromOutside_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("SIGTERM, nothing unsaved") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP, nothing unsaved") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM, a new defect") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP, a new defect") << int(SIGHUP) << true;
    }
    void endedFromOutside()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, unsaved);
        ovxtest::clearSettings();
        QSettings settings(QStringLiteral("Tarvelo - Software"), OvxInstall::velmoraApplicationName());
        settings.setValue(QStringLiteral("Language"), 42);
        settings.sync();
        const QString project = savedProject(QStringLiteral("haus.fxp"));
        QVERIFY(!project.isEmpty());
        const QString failure = ovxtest::checkEndRequest(
            {QStringLiteral("velmora"), project, QStringLiteral("actionAddDefect"), QStringLiteral("actionSaveFile"),
             QStringLiteral("defect"), QStringLiteral("Das Projekt wurde geändert."),
             QStringLiteral("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.")},
            signalNumber, unsaved);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A new defect left in the working copy by a run ended from outside comes back at the next
    // start though the lock file is gone or marked pending: saved, it is in the project; not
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
        QSettings settings(QStringLiteral("Tarvelo - Software"), OvxInstall::velmoraApplicationName());
        settings.setValue(QStringLiteral("Language"), 42);
        settings.sync();
        const QString project = savedProject(QStringLiteral("haus.fxp"));
        QVERIFY(!project.isEmpty());
        const QString failure = ovxtest::checkWorkBesideLockFile(
            {QStringLiteral("velmora"), project, QStringLiteral("actionAddDefect"), QStringLiteral("actionSaveFile"),
             QStringLiteral("defect"), QStringLiteral("Das Projekt wurde geändert."),
             QStringLiteral("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.")},
            lockFile, save);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

OVX_TEST_CLASS(TestVelmoraEndRequest)
#include "tst_endrequest.moc"
