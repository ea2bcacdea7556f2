// Numbers of Velmora's settings file outside the range their dialog offers, or no numbers at
// all: each reader takes the default with one line and the value is gone from the settings.
// The real program saves promptly with a backup count far beyond the range.
#include "debuglines.h"
#include "ovxdocfiles.h"
#include "ovxdocumentlifecycle.h"
#include "ovxinstall.h"
#include "ovxprintsupport.h"
#include "ovxtest.h"
#include "ovxtexteditor.h"
#include "programrun.h"
#include "windowfixture.h"
#include "woxconfig.h"
#include "woxkeys.h"
#include "woxprojectrecords.h"

#include <QFile>
#include <QSettings>

#include <csignal>

namespace {
// Turns a row's reader name into a call of the program's own reader, so one test body serves all
// seven. An unknown name gives -99, which no row expects, so a misspelt name fails the comparison
// instead of passing by chance.
int readBy(const QString &reader)
{
    if (reader == QLatin1String("save"))
        return OvxDocumentLifecycle::configuredBackups(WoxKeys::NumberOfBackups, 5);
    if (reader == QLatin1String("photo size"))
        return WOXConfig::storedImageSize();
    if (reader == QLatin1String("plan size"))
        return WOXConfig::storedPlanSize();
    if (reader == QLatin1String("marker kind")) {
        // The project is neither created nor opened, so this reader has to manage without a
        // project database.
        WOXProject project;
        return project.records().standardMarkerType();
    }
    if (reader == QLatin1String("marker text size"))
        return OvxTextEditor::storedMarkerTextSize();
    if (reader == QLatin1String("marker text properties"))
        return OvxTextEditor::storedMarkerTextProperties();
    if (reader == QLatin1String("logo height"))
        return ovx::storedLogoPrintHeight();
    return -99;
}
} // namespace

class TestVelmoraStoredNumbers : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void damagedNumber_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        const struct {
            const char *reader;
            const char *key;
            int expected;
        } readers[] = {
            {"save", "File/NumberOfBackups", 5},
            {"photo size", "Foto/Imagesize", 1000},
            {"plan size", "Plans/Plansize", 5000},
            {"marker kind", "Marker/StandardMarkerType", 1},
            {"marker text size", "MarkerText/StandardMarkerTextFontSize", 8},
            {"marker text properties", "MarkerText/StandardMarkerTextProperties", 0},
            {"logo height", "Logo/LogoPrintHeight", 25},
        };
        // Seven readers times four values make 28 rows. 99999999999 does not fit into a 32-bit
        // int, 2147483647 just fits, -7 is negative and "viele" is no number. The value is handed
        // to the test only through the row name, so the ", " before it is part of the data.
        for (const auto &r : readers)
            for (const char *value : {"99999999999", "2147483647", "-7", "viele"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(r.reader), QLatin1String(value))))
                    << QString::fromLatin1(r.reader) << QString::fromLatin1(r.key) << r.expected;
    }
    void damagedNumber()
    {
        QFETCH(QString, reader);
        QFETCH(QString, key);
        QFETCH(int, expected);
        // section() with -1 takes the piece after the last ", ": "photo size, -7" gives "-7".
        const QString value = QString::fromLatin1(QTest::currentDataTag()).section(QStringLiteral(", "), -1);
        QSettings().setValue(key, value);
        QSettings().sync();
        // Capturing starts after the value is written, so only the lines of the read are counted.
        ovxtest::AllOutput output;
        QCOMPARE(readBy(reader), expected);
        QCOMPARE(output.lines().filter(key).size(), 1);
        QVERIFY(!QSettings().contains(key));
        // The first read removed the key, so the second must find nothing to complain about and
        // return the same default silently.
        output.lines().clear();
        QCOMPARE(readBy(reader), expected);
        QVERIFY(output.lines().filter(key).isEmpty());
    }

    // With a backup count far beyond the range, Save in the real program finishes: the defect
    // is in the file, the previous file kept as the newest backup, one line said about it.
    void saveWithBackupCountOutOfRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("eleven digits") << "99999999999";
        QTest::newRow("int's largest") << "2147483647";
    }
    void saveWithBackupCountOutOfRange()
    {
        QFETCH(QString, stored);
        // Names organization and application outright, because the program runs as a process of
        // its own and the test's default QSettings need not be the ones it reads.
        QSettings settings(QStringLiteral("Tarvelo - Software"), OvxInstall::velmoraApplicationName());
        settings.setValue(QStringLiteral("Language"), 42);
        settings.setValue(WoxKeys::NumberOfBackups, stored);
        settings.sync();
        const QString project = savedProject(QStringLiteral("haus.fxp"));
        QVERIFY(!project.isEmpty());
        const int rows = ovxtest::sqliteRowCount(project, QStringLiteral("defect"));
        QVERIFY(rows >= 0);
        // Declared outside the block because run ends with the block, while the text is still
        // needed after it.
        QString said;
        {
            // The defect is added before the save, so the saved file and its backup must differ by
            // one row.
            ovxtest::ProgramRun run(QStringLiteral("velmora"), {project},
                                    {QStringLiteral("actionAddDefect"), QStringLiteral("actionSaveFile")});
            QVERIFY2(run.waitUntilReady(), qPrintable(QStringLiteral("the save did not finish: ") + run.boxes()));
            QVERIFY2(run.endBy(SIGTERM), qPrintable(run.boxes()));
            said = run.boxes();
        }
        QCOMPARE(ovxtest::sqliteRowCount(project, QStringLiteral("defect")), rows + 1);
        QCOMPARE(ovxtest::sqliteRowCount(OvxDocFiles::backupPath(project, 0), QStringLiteral("defect")), rows);
        QCOMPARE(said.count(WoxKeys::NumberOfBackups), 1);
        // Picks up what the other process changed; without it this object could still answer from
        // its own earlier setValue().
        settings.sync();
        QVERIFY(!settings.contains(WoxKeys::NumberOfBackups));
    }
};

OVX_TEST_CLASS(TestVelmoraStoredNumbers)
#include "tst_storednumbers.moc"
