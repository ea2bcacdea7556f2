// The diary's folder renamed while the real program opens the diary: one box says so and where
// the folder is now, the open leaves nothing of its own there (a lost run's work stays for the
// next open there), and nothing later speaks of the database.
#include "diaryfixture.h"
#include "ovxtest.h"
#include "programrun.h"

#include <QSettings>

class TestFolderMovedWhileOpening : public QObject
{
    Q_OBJECT
private slots:
    void folderMoved_data() { ovxtest::addFolderMovedRows(); }
    void folderMoved()
    {
        QFETCH(QString, step);
        QFETCH(bool, recovered);
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("language"), 42);
        QSettings().sync();
        ovxtest::DiaryFixture diary(QStringLiteral("moving"));
        QVERIFY(diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}}) > 0);
        diary.close();
        const QString failure = ovxtest::checkFolderMovedWhileOpening(
            {QStringLiteral("kavdesk"), diary.path(), QStringLiteral("actionEntryNew"), QStringLiteral("actionFileSave"),
             QStringLiteral("entry"), QStringLiteral("Das Dokument wurde geändert."),
             QStringLiteral("Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.")},
            step, recovered);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

OVX_TEST_CLASS(TestFolderMovedWhileOpening)
#include "tst_movedfolder.moc"
