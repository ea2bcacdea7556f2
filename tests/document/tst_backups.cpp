// The files around a diary: names of the working copy, lock file, backups and moved-aside damaged
// files; the integrity test, the search for the newest intact backup and the restore.
#include "fixtures.h"
#include "identity.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentbackups.h"
#include "lifecycle.h"
#include "ovxdocfiles.h"
#include "ovxdates.h"
#include "ovxtest.h"

#include <QDate>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>

using namespace lifecycle;

// Makes the enum storable in a QVariant, which QTest::addColumn<ovx::RestoreResult> and QFETCH in
// restoreRefusals need. The macro has to stand at global scope and ahead of that use.
Q_DECLARE_METATYPE(ovx::RestoreResult)

class TestBackupFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each data row. A number of backups
    // stored by one row of searchRange would otherwise widen the search of the next row.
    void init() { ovxtest::clearSettings(); }

    void names_data()
    {
        // The paths are already computed while the table is built, so names() only compares two
        // strings. None of the diary files named here has to exist.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("working copy") << OvxDocFiles::workingCopyPath("D:/bau/haus.qk2") << "D:/bau/haus.qk2.workingcopy";
        QTest::newRow("lock file") << OvxDocFiles::lockFilePath("D:/bau/haus.qk2") << "D:/bau/haus.udf";
        QTest::newRow("lock file, other suffix") << OvxDocFiles::lockFilePath("/b/haus.diary") << "/b/haus.udf";
        // The dot in the folder name b.x must not be taken for the start of a suffix; only the
        // file name is looked at.
        QTest::newRow("lock file, no suffix") << OvxDocFiles::lockFilePath("/b.x/haus") << "/b.x/hausudf";
        QTest::newRow("backup 0") << OvxDocFiles::backupPath("D:/Bau/Projekt.qk2", 0) << "D:/Bau/Projekt.qk2.bak";
        // Index 0 carries no number. From 1 on the index is inserted before .bak, padded to two
        // digits: 3 gives .03.bak and 12 gives .12.bak.
        QTest::newRow("backup 3") << OvxDocFiles::backupPath("D:/Bau/Projekt.qk2", 3) << "D:/Bau/Projekt.qk2.03.bak";
        QTest::newRow("backup 12") << OvxDocFiles::backupPath("D:/Bau/Projekt.qk2", 12) << "D:/Bau/Projekt.qk2.12.bak";
        // The folder contains %2, which QString::arg would take for a placeholder if the path
        // became part of a format string. The path has to come back unchanged.
        QTest::newRow("backup of a path with %") << OvxDocFiles::backupPath("/a%2b/P.qk2", 4) << "/a%2b/P.qk2.04.bak";
        // Only the file name is compared, because the folder of the settings backups is not fixed
        // by this test.
        QTest::newRow("settings backup 1") << QFileInfo(KAVDocumentBackups::settingsBackupPath(1)).fileName()
                                           << "OVX-Settings.01.sxf";
        QTest::newRow("settings backup 10") << QFileInfo(KAVDocumentBackups::settingsBackupPath(10)).fileName()
                                            << "OVX-Settings.10.sxf";
    }
    void names()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void damagedNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "Bau" << QStringList() << "Bau/Projekt.ERROR.qk2";
        QTest::newRow("two taken") << "Bau" << QStringList{"Projekt.ERROR.qk2", "Projekt.ERROR.01.qk2"}
                                   << "Bau/Projekt.ERROR.02.qk2";
        // Ten names are taken in the end: the one without a number and 01 to 09. The next free
        // number is therefore 10, which must appear without a leading zero.
        QStringList nine{"Projekt.ERROR.qk2"};
        for (int k = 1; k <= 9; ++k)
            nine << QStringLiteral("Projekt.ERROR.0%1.qk2").arg(k);
        QTest::newRow("tenth") << "Bau" << nine << "Bau/Projekt.ERROR.10.qk2";
        // The folder itself is called qk2, like the suffix. ERROR must go into the file name and
        // leave the folder as it is, so a plain text replacement over the whole path would fail
        // here.
        QTest::newRow("suffix text in the folder") << "qk2" << QStringList() << "qk2/Projekt.ERROR.qk2";
    }
    void damagedNames()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        const QString base = ovxtest::freshDir();
        const QString dir = base + QLatin1Char('/') + folder;
        QDir().mkpath(dir);
        // The taken names only have to exist, their content plays no part. With Projekt.ERROR.qk2
        // and Projekt.ERROR.01.qk2 present, the first free one is 02.
        for (const QString &name : existing)
            QVERIFY(ovxtest::writeFile(dir + QLatin1Char('/') + name, "x"));
        QCOMPARE(OvxDocFiles::freeDamagedName(dir + QStringLiteral("/Projekt.qk2")), base + QLatin1Char('/') + expected);
    }

    void lockFileLines()
    {
        const QString lock = ovxtest::freshDir() + QStringLiteral("/haus.udf");
        QVERIFY(OvxDocFiles::writeLockFile(lock));
        QStringList lines;
        QVERIFY(OvxDocFiles::readLockFile(lock, &lines));
        // The order of the lines is part of the format: user, computer, date, time. Code that
        // reads a lock file by position depends on it.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), ovx::userName());
        QCOMPARE(lines.at(1), ovx::computerName());
        QCOMPARE(lines.at(2), ovx::shortDateText(QDate::currentDate()));
        // Only the form is checked, two digits, a colon and two digits, since the minute may
        // change between writing and comparing.
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d$").match(lines.at(3)).hasMatch());
        QVERIFY(ovxtest::readFile(lock).endsWith('\n'));
        // No file of the name haus.udfx was written, so reading must report failure through its
        // return value.
        QVERIFY(!OvxDocFiles::readLockFile(lock + QStringLiteral("x"), &lines));
    }

    void integrity()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(addBulk(path));
        // Shows that the file is intact before damage() touches it. Without this step a bad result
        // further down could come from the way the diary was built.
        QCOMPARE(integrityOf(path), QStringLiteral("ok"));
        QVERIFY(damage(path));
        const QString result = integrityOf(path);
        QVERIFY(result != QLatin1String("ok"));
        // integrityOf leaves its result empty when the database cannot be opened. A text that is
        // neither empty nor "ok" shows that the check itself ran and found something.
        QVERIFY(!result.isEmpty());
    }

    // Which names the search looks at, by the setting: at least the first eight.
    void searchRange_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("found");
        // Each row places a single backup at one index. The limit is the larger of 8 and the
        // setting, and the index must be below it: with nothing stored 7 is found and 8 is not,
        // with 12 stored 11 is found and 12 is not, and a setting of 3 still reaches index 7.
        QTest::newRow("missing, index 7") << QVariant() << 7 << true;
        QTest::newRow("missing, index 8") << QVariant() << 8 << false;
        QTest::newRow("12, index 11") << QVariant(12) << 11 << true;
        QTest::newRow("12, index 12") << QVariant(12) << 12 << false;
        QTest::newRow("3, index 7") << QVariant(3) << 7 << true;
    }
    void searchRange()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, index);
        QFETCH(bool, found);
        // An invalid QVariant stands for a setting that was never stored, so the key is left out
        // instead of being written with an empty value.
        if (setting.isValid())
            QSettings().setValue(KavKeys::NumberOfBackups, setting);
        const QString path = ovxtest::freshDir() + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(OvxDocFiles::backupPath(path, index)));
        // Starts at -1, a value the search does not return, so that the expected 0 can only come
        // from the search having written it.
        int count = -1;
        QCOMPARE(KAVDocumentBackups::findNewestIntactBackup(path, &count),
                 found ? OvxDocFiles::backupPath(path, index) : QString());
        // A backup beyond the limit is not counted either, so the count is 0 there although the
        // file exists.
        QCOMPARE(count, found ? 1 : 0);
    }

    void searchSkipsDamagedBackups_data()
    {
        QTest::addColumn<QStringList>("backups"); // per index: "ok", "damaged" or "" (none)
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<int>("expectedCount");
        // The count covers the backups examined up to the hit. Index 0 is damaged and counts 1,
        // the gap at index 1 counts nothing, index 2 is intact and makes it 2. The intact one at
        // index 3 is older and no longer looked at.
        QTest::newRow("damaged, missing, intact") << QStringList{"damaged", "", "ok", "ok"} << 2 << 2;
        QTest::newRow("none") << QStringList() << -1 << 0;
        // Without a hit the count still tells how many backups were there, which separates "none
        // exist" (0) from "all are damaged" (2 here).
        QTest::newRow("only damaged ones") << QStringList{"damaged", "", "damaged"} << -1 << 2;
        QTest::newRow("not a database") << QStringList{"text", "ok"} << 1 << 2;
    }
    void searchSkipsDamagedBackups()
    {
        QFETCH(QStringList, backups);
        QFETCH(int, expectedIndex);
        QFETCH(int, expectedCount);
        const QString path = ovxtest::freshDir() + QStringLiteral("/P.qk2");
        for (int i = 0; i < backups.size(); ++i) {
            const QString name = OvxDocFiles::backupPath(path, i);
            if (backups.at(i) == QLatin1String("text")) {
                // Text of 5000 bytes has no SQLite header. It must be treated like a damaged
                // backup, counted and passed over, and must not end the search.
                QVERIFY(ovxtest::writeFile(name, QByteArray(5000, 'x')));
            } else if (!backups.at(i).isEmpty()) {
                QVERIFY(makeDiary(name) && addBulk(name));
                if (backups.at(i) == QLatin1String("damaged"))
                    QVERIFY(damage(name));
            }
        }
        int count = -1;
        QCOMPARE(KAVDocumentBackups::findNewestIntactBackup(path, &count),
                 expectedIndex < 0 ? QString() : OvxDocFiles::backupPath(path, expectedIndex));
        QCOMPARE(count, expectedCount);
        // The search must not leave its named connection registered with Qt, neither after a hit
        // nor after a search without result.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("BCKTEST")));
    }

    void restore()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Projekt.qk2");
        const QString backup = OvxDocFiles::backupPath(path, 2);
        // The two diaries carry different content, so that the checks below can tell which one
        // ended up under which name.
        QVERIFY(makeDiary(path, "damaged") && makeDiary(backup, "backup"));
        // Takes the first name for damaged files, so the restore has to move on to
        // Projekt.ERROR.01.qk2 and must not overwrite the older file.
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/Projekt.ERROR.qk2"), "older"));
        const QByteArray damagedBytes = ovxtest::readFile(path);

        // Both output values start with a text of their own: the restore has to replace the first
        // and clear the second, not merely leave them alone.
        QString damagedName = "x";
        QString errorText = "x";
        QCOMPARE(KAVDocumentBackups::restoreBackup(path, backup, damagedName, errorText), ovx::RestoreResult::Restored);
        QCOMPARE(damagedName, dir + QStringLiteral("/Projekt.ERROR.01.qk2"));
        QVERIFY(errorText.isEmpty());
        // The damaged file is kept byte for byte under its new name, which is why its bytes were
        // read before the restore.
        QCOMPARE(ovxtest::readFile(damagedName), damagedBytes);
        QCOMPARE(contentOf(path), QStringLiteral("backup"));
        // The backup is copied, not moved, and remains available for another restore.
        QCOMPARE(contentOf(backup), QStringLiteral("backup"));
        QCOMPARE(ovxtest::readFile(dir + QStringLiteral("/Projekt.ERROR.qk2")), QByteArray("older"));
        // The complete listing shows that no temporary or additional file stays behind.
        QCOMPARE(filesIn(dir), QStringList({"Projekt.ERROR.01.qk2", "Projekt.ERROR.qk2", "Projekt.qk2",
                                            "Projekt.qk2.02.bak"}));
    }

    void restoreRefusals_data()
    {
        QTest::addColumn<bool>("emptyPath");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<ovx::RestoreResult>("expected");
        QTest::newRow("empty path") << true << false << ovx::RestoreResult::EmptyPath;
        QTest::newRow("no damaged file") << false << false << ovx::RestoreResult::MissingFile;
        // The diary exists, but missing.bak is never created, so the restore gets past the checks
        // of the path and fails at the copy.
        QTest::newRow("backup unreadable") << false << true << ovx::RestoreResult::CopyFailed;
    }
    void restoreRefusals()
    {
        QFETCH(bool, emptyPath);
        QFETCH(bool, fileExists);
        QFETCH(ovx::RestoreResult, expected);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        if (fileExists)
            QVERIFY(makeDiary(path, "damaged"));
        QString damagedName;
        QString errorText;
        QCOMPARE(KAVDocumentBackups::restoreBackup(emptyPath ? QString() : path, dir + QStringLiteral("/missing.bak"),
                                            damagedName, errorText),
                 expected);
        // A backup that cannot be copied changes nothing: the damaged file stays where it is.
        // With the system's reason after the message.
        QCOMPARE(errorText, expected == ovx::RestoreResult::CopyFailed ? QStringLiteral("Fehler beim Kopieren der Backup-Datei missing.bak.\n\n")
                                                + QString::fromLocal8Bit(std::strerror(ENOENT))
                                          : QString());
        QVERIFY(damagedName.isEmpty());
        // No Projekt-style ERROR file may appear: for a failed copy the folder holds just P.qk2,
        // otherwise nothing.
        QCOMPARE(filesIn(dir), fileExists ? QStringList{"P.qk2"} : QStringList());
        if (fileExists)
            QCOMPARE(contentOf(path), QStringLiteral("damaged"));
    }

private:
    static QString integrityOf(const QString &path)
    {
        QString result;
        {
            // The handle lives in a block of its own because QSqlDatabase::removeDatabase expects
            // that no QSqlDatabase object uses the connection any more; otherwise Qt warns and
            // queries on it stop working.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
            db.setDatabaseName(path);
            if (db.open())
                result = KAVDocumentBackups::integrityCheck(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
        return result;
    }
};

OVX_TEST_CLASS(TestBackupFiles)
#include "tst_backups.moc"
