// The project's folder renamed while the real Velmora opens the project: one box says so and
// where the folder is now, the open leaves nothing of its own there (a lost run's work stays for
// the next open there), and adding a defect afterwards speaks of no database.
#include "ovxinstall.h"
#include "ovxtest.h"
#include "programrun.h"
#include "windowfixture.h"

#include <QSettings>

class TestVelmoraFolderMovedWhileOpening : public QObject
{
    Q_OBJECT
private slots:
    void folderMoved_data() { ovxtest::addFolderMovedRows(); }
    void folderMoved()
    {
        QFETCH(QString, step);
        QFETCH(bool, recovered);
        ovxtest::clearSettings();
        QSettings settings(QStringLiteral("Tarvelo - Software"), OvxInstall::velmoraApplicationName());
        settings.setValue(QStringLiteral("Language"), 42);
        settings.sync();
        const QString project = savedProject(QStringLiteral("haus.fxp"));
        QVERIFY(!project.isEmpty());
        const QString failure = ovxtest::checkFolderMovedWhileOpening(
            {QStringLiteral("velmora"), project, QStringLiteral("actionAddDefect"), QStringLiteral("actionSaveFile"),
             QStringLiteral("defect"), QStringLiteral("Das Projekt wurde geändert."),
             QStringLiteral("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen.")},
            step, recovered);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

OVX_TEST_CLASS(TestVelmoraFolderMovedWhileOpening)
#include "tst_movedfolder.moc"
