// Numbers of kavdesk's settings file outside the range their dialog offers, or no numbers at
// all: each reader takes the default with one line and the value is gone from the settings.
// The real program saves promptly with a backup count far beyond the range, ended from outside
// as usual, its diary read back by Python's sqlite3.
#include "debuglines.h"
#include "diaryfixture.h"
#include "kavcloudfolders.h"
#include "kavconstants.h"
#include "kavhelpers.h"
#include "kavsettingsexchange.h"
#include "ovxdocfiles.h"
#include "ovxdocumentlifecycle.h"
#include "ovxprintsupport.h"
#include "ovxtest.h"
#include "programrun.h"
#include "recordinguserport.h"

#include <QFile>
#include <QSettings>
#include <QSpinBox>

#include <csignal>

namespace {
// What the reader named takes from the settings, as the program reads it.
int readBy(const QString &reader)
{
    if (reader == QLatin1String("save"))
        return OvxDocumentLifecycle::configuredBackups(KavKeys::NumberOfBackups, 5);
    if (reader == QLatin1String("sketch width"))
        return kavSketchSize().width();
    if (reader == QLatin1String("sketch height"))
        return kavSketchSize().height();
    if (reader == QLatin1String("logo height"))
        return ovx::storedLogoPrintHeight();
    if (reader == QLatin1String("cloud")) {
        ovxtest::RecordingUserPort port;
        KAVCloudFolders folders(port);
        folders.load();
        return folders.activeCloud();
    }
    return -99;
}

const QString Sxf = QStringLiteral("$KAV$");
} // namespace

class TestStoredNumberSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init() { ovxtest::clearSettings(); }

    void damagedNumber_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        struct Reader {
            const char *reader;
            const char *key;
            int expected;
        };
        const Reader readers[] = {
            {"save", "file/NumberOfBackups", 5},
            {"sketch width", "sketch/width", 800},
            {"sketch height", "sketch/height", 600},
            {"logo height", "Logo/LogoPrintHeight", 25},
            {"cloud", "syncCloud/activeCloud", 0},
        };
        for (const Reader &r : readers)
            for (const char *value : {"99999999999", "2147483647", "-7", "viele"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(r.reader), QLatin1String(value))))
                    << QString::fromLatin1(r.reader) << QString::fromLatin1(r.key) << r.expected;
    }
    void damagedNumber()
    {
        QFETCH(QString, reader);
        QFETCH(QString, key);
        QFETCH(int, expected);
        const QString value = QString::fromLatin1(QTest::currentDataTag()).section(QStringLiteral(", "), -1);
        QSettings().setValue(key, value);
        QSettings().sync();
        ovxtest::AllOutput output;
        QCOMPARE(readBy(reader), expected);
        QCOMPARE(output.lines().filter(key).size(), 1);
        QVERIFY(!QSettings().contains(key));
        output.lines().clear();
        QCOMPARE(readBy(reader), expected);
        QVERIFY(output.lines().filter(key).isEmpty());
    }

    // Every number the settings exchange file carries, damaged in the settings: the file
    // holds the defaults, and a file that holds a number outside its range is refused.
    void exchangeFileNumbers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("written");
        QTest::newRow("backups") << "file/NumberOfBackups" << "NumberOfBackups" << 1 << "4";
        QTest::newRow("file size") << "file/FileSize" << "FileSize4Warning" << 1 << "100";
        QTest::newRow("photo size") << "foto/imagesize" << "ImageSize" << 1 << "1000";
        QTest::newRow("sketch width") << "sketch/width" << "SketchSize" << 1 << "800";
        QTest::newRow("sketch height") << "sketch/height" << "SketchSize" << 2 << "600";
        QTest::newRow("last tip") << "tips/lastShownTip" << "TipSetting" << 2 << "-1";
        QTest::newRow("album layout") << "PhotoAlbumUploadDialog/Layout-Index" << "TOK_PhotoalbumUploadSettings" << 1 << "0";
        QTest::newRow("left margin") << "Printout/Left Margin" << "PrintSettings" << 5 << "15";
        QTest::newRow("right margin") << "Printout/Right Margin" << "PrintSettings" << 6 << "15";
        QTest::newRow("top margin") << "Printout/Top Margin" << "PrintSettings" << 7 << "10";
        QTest::newRow("bottom margin") << "Printout/Bottom Margin" << "PrintSettings" << 8 << "10";
    }
    void exchangeFileNumbers()
    {
        QFETCH(QString, key);
        QFETCH(QString, token);
        QFETCH(int, line);
        QFETCH(QString, written);
        const QString folder = ovxtest::freshDir();
        for (const char *damage : {"99999999999", "-3", "viele"}) {
            ovxtest::clearSettings();
            QSettings().setValue(QStringLiteral("language"), 42);
            QSettings().setValue(key, QString::fromLatin1(damage));
            QSettings().sync();
            const QString path = folder + QStringLiteral("/damaged.sxf");
            ovxtest::AllOutput output;
            QVERIFY(writeSettingsExchangeFile(path));
            QCOMPARE(output.lines().filter(key).size(), 1);
            QString text = QString::fromUtf8(ovxtest::readFile(path));
            QStringList lines = text.split(QLatin1Char('\n'));
            const int at = lines.indexOf(Sxf + token);
            QVERIFY(at >= 0);
            QCOMPARE(lines.at(at + line), written);

            // The file written loads; with the damaged number put back in it, it is refused
            // and the setting stays as it was.
            ovxtest::RecordingUserPort port;
            QVERIFY(loadSettingsExchangeFile(path, false, port));
            QCOMPARE(QSettings().value(key).toString(), written);
            lines[at + line] = QString::fromLatin1(damage);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(lines.join(QLatin1Char('\n')).toUtf8());
            file.close();
            QSettings().setValue(key, written.toInt());
            QSettings().sync();
            QVERIFY(!loadSettingsExchangeFile(path, false, port));
            QCOMPARE(QSettings().value(key).toInt(), written.toInt());
        }
    }

    // The company column widths travel in the exchange file: damaged ones are not written, and
    // a file with a width far beyond any screen is refused.
    void exchangeFileColumnWidths()
    {
        QSettings().setValue(QStringLiteral("language"), 42);
        QSettings().setValue(KavKeys::Company1ColumnWidths, QStringList{"100", "99999999999", "50"});
        QSettings().setValue(KavKeys::Company2ColumnWidths, QStringList{"80", "90"});
        QSettings().sync();
        const QString path = ovxtest::freshDir() + QStringLiteral("/widths.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        QString text = QString::fromUtf8(ovxtest::readFile(path));
        QVERIFY(!text.contains(QStringLiteral("TOK_Company1Columnwidths")));
        QVERIFY(text.contains(QStringLiteral("$KAV$TOK_Company2Columnwidths\n80 90 \n")));
        text.replace(QStringLiteral("80 90 "), QStringLiteral("80 99999999999 "));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        ovxtest::RecordingUserPort port;
        QVERIFY(!loadSettingsExchangeFile(path, false, port));
        QCOMPARE(QSettings().value(KavKeys::Company2ColumnWidths).toStringList(), QStringList({"80", "90"}));
    }

    // With a backup count far beyond the range, Save in the real program finishes as with the
    // default: the report is in the file, the previous file kept as the newest backup, one
    // line said about the setting, and the program ends at SIGTERM as usual.
    void saveWithBackupCountOutOfRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("eleven digits") << "99999999999";
        QTest::newRow("int's largest") << "2147483647";
        QTest::newRow("negative") << "-1";
    }
    void saveWithBackupCountOutOfRange()
    {
        QFETCH(QString, stored);
        QSettings().setValue(QStringLiteral("language"), 42);
        QSettings().setValue(KavKeys::NumberOfBackups, stored);
        QSettings().sync();
        ovxtest::DiaryFixture diary(QStringLiteral("backups"));
        QVERIFY(diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}}) > 0);
        diary.close();
        const int rows = ovxtest::sqliteRowCount(diary.path(), QStringLiteral("entry"));
        QVERIFY(rows >= 0);
        QString said;
        {
            ovxtest::ProgramRun run(QStringLiteral("kavdesk"), {diary.path()},
                                    {QStringLiteral("actionEntryNew"), QStringLiteral("actionFileSave")});
            QVERIFY2(run.waitUntilReady(), qPrintable(QStringLiteral("the save did not finish: ") + run.boxes()));
            QVERIFY2(run.endBy(SIGTERM), qPrintable(run.boxes()));
            said = run.boxes();
        }
        QCOMPARE(ovxtest::sqliteRowCount(diary.path(), QStringLiteral("entry")), rows + 1);
        QCOMPARE(ovxtest::sqliteRowCount(OvxDocFiles::backupPath(diary.path(), 0), QStringLiteral("entry")), rows);
        QVERIFY(!QFile::exists(OvxDocFiles::backupPath(diary.path(), 5)));
        QCOMPARE(said.count(KavKeys::NumberOfBackups), 1);
        QSettings settings;
        settings.sync();
        QVERIFY(!settings.contains(KavKeys::NumberOfBackups));
    }
};

OVX_TEST_CLASS(TestStoredNumberSettings)
#include "tst_storednumbers.moc"
