// Saving a diary: the rotating backups, the refusals, a failed save that leaves the previous
// diary in place, saving under a new name, the compaction offer, and a second program killed
// at random moments while it saves.
#include "documentresults.h"
#include "durablefile.h"
#include "fixtures.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavdocumentbackups.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "lifecycle.h"

#include <algorithm>
#include <cerrno>
#include <vector>
#include <cstring>
#include "oldlayouts.h"
#include "privatetemp.h"
#include "ovxdocfiles.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "recordedboxes.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>

using namespace lifecycle;

namespace {
QString backup(const QString &path, int index)
{
    return OvxDocFiles::backupPath(path, index);
}

// Marker files in the places of backups 0 .. count-1: "b0", "b1", ...
bool writeBackupMarkers(const QString &path, int count)
{
    for (int i = 0; i < count; ++i)
        if (!ovxtest::writeFile(backup(path, i), QByteArray("b") + QByteArray::number(i)))
            return false;
    return true;
}

// The file behind a name (0 for none): tells whether a name kept or took another file.
ino_t fileOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Pages of a file, and how many of them are in memory (mincore over a mapping of it).
qint64 pagesOf(const QString &path)
{
    return (QFileInfo(path).size() + 4095) / 4096;
}

qint64 pagesInMemory(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || size <= 0)
        return fd < 0 ? -1 : 0;
    void *mapped = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED)
        return -1;
    std::vector<unsigned char> resident(size_t(pagesOf(path)));
    const bool known = ::mincore(mapped, size_t(size), resident.data()) == 0;
    ::munmap(mapped, size_t(size));
    return known ? std::count_if(resident.begin(), resident.end(), [](unsigned char page) { return page & 1; }) : -1;
}

bool makeDocuments(const QString &documentsPath, const QStringList &rows)
{
    QList<DocumentRow> documents;
    int id = 0;
    for (const QString &row : rows) {
        ++id;
        documents << DocumentRow{id, 1, QStringLiteral("entry_constructionmaterial"), id,
                                 row.section(':', 1, 1).toInt(), row.section(':', 0, 0)};
    }
    return createDocuments(documentsPath) && addDocuments(documentsPath, documents);
}
} // namespace

class TestSaveDiary : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        KAVDocumentBackups::setSettingsFileWriter(nullptr);
    }
    void cleanup() { KAVDocumentBackups::setSettingsFileWriter(nullptr); }

    // With five backups the first save shifts all of them; a second touches only P.bak.
    void rotationWithFiveBackups()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "v0") && writeBackupMarkers(path, 5));
        const QByteArray original = ovxtest::readFile(path);
        Document d;
        QVERIFY(d.open(path));

        QVERIFY(setOpenContent(*d.doc, "v1"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(contentOf(path), QStringLiteral("v1"));
        QCOMPARE(ovxtest::readFile(backup(path, 0)), original);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(ovxtest::readFile(backup(path, i)), QByteArray("b") + QByteArray::number(i - 1));
        QCOMPARE(filesIn(dir), QStringList({"P.qk2", "P.qk2.01.bak", "P.qk2.02.bak", "P.qk2.03.bak", "P.qk2.04.bak",
                                            "P.qk2.bak", "P.qk2.workingcopy", "P.udf"}));

        const QByteArray first = ovxtest::readFile(path);
        QList<QByteArray> numbered;
        for (int i = 1; i <= 4; ++i)
            numbered << ovxtest::readFile(backup(path, i));
        QVERIFY(setOpenContent(*d.doc, "v2"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QCOMPARE(contentOf(path), QStringLiteral("v2"));
        QCOMPARE(ovxtest::readFile(backup(path, 0)), first);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(ovxtest::readFile(backup(path, i)), numbered.at(i - 1));
        QCOMPARE(filesIn(dir).size(), 8);
        QCOMPARE(quickCheck(path), QStringLiteral("ok"));
    }

    // A save writes the new diary into the file of the backup it drops, so that no file is
    // freed and another taken; never into one with a second name, which keeps what it held.
    void droppedBackupTakesTheNewDiary_data()
    {
        QTest::addColumn<bool>("secondName");
        QTest::newRow("only name") << false;
        QTest::newRow("second name") << true;
    }
    void droppedBackupTakesTheNewDiary()
    {
        QFETCH(bool, secondName);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "v0") && addBulk(path));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "v1"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        const QString kept = dir + QStringLiteral("/kept.qk2");
        if (secondName)
            QVERIFY(ovx::linkFile(backup(path, 0), kept));
        const QByteArray dropped = ovxtest::readFile(backup(path, 0));
        const ino_t droppedFile = fileOf(backup(path, 0));
        const ino_t previousFile = fileOf(path);

        QVERIFY(setOpenContent(*d.doc, "v2"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(contentOf(path), QStringLiteral("v2"));
        QCOMPARE(quickCheck(path), QStringLiteral("ok"));
        QCOMPARE(fileOf(backup(path, 0)), previousFile);
        QCOMPARE(contentOf(backup(path, 0)), QStringLiteral("v1"));
        QCOMPARE(fileOf(path) == droppedFile, !secondName);
        if (secondName)
            QCOMPARE(ovxtest::readFile(kept), dropped);
        // The old file's blocks are freed off the saving thread, under its temporary name.
        QTRY_COMPARE(filesIn(dir).filter(QStringLiteral(".tmp")), QStringList());
    }

    // The first save after opening writes the new diary into the file of the oldest backup,
    // whether that backup's pages are in memory or only on the disk: the pages that did not
    // change are read and compared, not written again. Opening reads that backup ahead. The
    // diary and every backup read back whole, each the version it was.
    void firstSaveOverBackupsOnTheDisk_data()
    {
        QTest::addColumn<bool>("droppedBeforeOpening");
        QTest::addColumn<bool>("droppedAfterOpening");
        QTest::newRow("backups in memory") << false << false;
        QTest::newRow("backups only on the disk when opening") << true << false;
        QTest::newRow("backups only on the disk when saving") << false << true;
    }
    void firstSaveOverBackupsOnTheDisk()
    {
        QFETCH(bool, droppedBeforeOpening);
        QFETCH(bool, droppedAfterOpening);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "v0") && addBulk(path, 400, 20000));
        // Opened and saved five times: each backup an older version of the diary.
        for (int version = 1; version <= 5; ++version) {
            Document d;
            QVERIFY(d.open(path));
            QVERIFY(setOpenContent(*d.doc, QStringLiteral("v%1").arg(version)));
            QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
            QVERIFY(d->close());
        }
        const QByteArray previous = ovxtest::readFile(path);
        QList<QByteArray> kept;
        for (int i = 0; i < 5; ++i)
            kept << ovxtest::readFile(backup(path, i));
        QCOMPARE(contentOf(backup(path, 4)), QStringLiteral("v0"));
        const ino_t oldest = fileOf(backup(path, 4));
        const auto dropBackups = [&path] {
            for (int i = 0; i < 5; ++i) {
                const int fd = ::open(QFile::encodeName(backup(path, i)).constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(fd >= 0);
                QCOMPARE(::fdatasync(fd), 0);
                QCOMPARE(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
                ::close(fd);
            }
        };
        if (droppedBeforeOpening)
            dropBackups();

        Document d;
        QVERIFY(d.open(path));
        if (droppedBeforeOpening)
            QTRY_COMPARE(pagesInMemory(backup(path, 4)), pagesOf(backup(path, 4)));
        if (droppedAfterOpening)
            dropBackups();
        QVERIFY(setOpenContent(*d.doc, QStringLiteral("v6")));
        const qint64 writtenBefore = ovxtest::bytesWritten();
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        const qint64 written = ovxtest::bytesWritten() - writtenBefore;
        QVERIFY(d->close());
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(ovxtest::sqliteRows(path, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        QCOMPARE(ovxtest::sqliteRows(path, QStringLiteral("SELECT value FROM meta WHERE key = 'content'")),
                 QStringList{"v6"});
        QCOMPARE(fileOf(path), oldest);
        QCOMPARE(ovxtest::readFile(backup(path, 0)), previous);
        for (int i = 1; i < 5; ++i)
            QCOMPARE(ovxtest::readFile(backup(path, i)), kept.at(i - 1));
        QVERIFY(!QFileInfo::exists(backup(path, 5)));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(ovxtest::sqliteRows(backup(path, i), QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        // The few pages that changed since the oldest backup, not the whole diary.
        if (writtenBefore >= 0)
            QVERIFY2(written < previous.size() / 4, qPrintable(QString::number(written)));
    }

    void backupCount_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("existing");
        QTest::addColumn<QStringList>("expected"); // per index after the save: "P" (the old file), "bN" or ""
        QTest::newRow("one") << 1 << 2 << QStringList{"P", "b1"};
        QTest::newRow("none") << 0 << 2 << QStringList{"b0", "b1"};
        QStringList eleven{"P"};
        for (int i = 0; i <= 9; ++i)
            eleven << QStringLiteral("b%1").arg(i);
        QTest::newRow("eleven") << 11 << 11 << eleven;
    }
    void backupCount()
    {
        QFETCH(int, setting);
        QFETCH(int, existing);
        QFETCH(QStringList, expected);
        QSettings().setValue(KavKeys::NumberOfBackups, setting);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "v0") && writeBackupMarkers(path, existing));
        const QByteArray original = ovxtest::readFile(path);
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "v1"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QCOMPARE(contentOf(path), QStringLiteral("v1"));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(ovxtest::readFile(backup(path, i)), expected.at(i) == QLatin1String("P") ? original : expected.at(i).toLatin1());
        QVERIFY(!QFileInfo::exists(backup(path, expected.size())));
    }

    void refusals()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path));
        Document d;
        QVERIFY(d.open(path));
        QSignalSpy closed(d.doc, &KAVDocument::documentClosed);
        {
            WritableScope readOnly([path](const QString &p) { return p != path; });
            QCOMPARE(d->save(QString()), ovx::SaveResult::Cancelled);
        }
        QCOMPARE(recorded.titles(), QStringList{"Speicher-Fehler"});
        QVERIFY(recorded.texts().at(0).startsWith(QStringLiteral("Sie können die Datei %1 nicht speichern").arg(path)));
        QCOMPARE(closed.count(), 0);
        QVERIFY(d->isValid());
        QCOMPARE(filesIn(dir), QStringList({"P.qk2", "P.qk2.workingcopy", "P.udf"}));
        QVERIFY(d->close());
        QCOMPARE(d->save(QString()), ovx::SaveResult::Failed);
    }

    // An upgraded file asks once before it is written in the current format; a cancelled save
    // leaves the working copy in the old one.
    void upgradedFileAsksBeforeSaving()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Alt.qk2");
        QVERIFY(oldlayouts::createFile(path, oldlayouts::firstLayout()));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '0.1')")}));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(d->upgrade().isUpgraded());
        const auto fileVersion = [&d] {
            QSqlQuery query(d.doc->connection());
            return query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'fileversion'")) && query.next()
                       ? query.value(0).toString()
                       : QStringLiteral("(none)");
        };
        const QString before = fileVersion();
        QCOMPARE(before, QStringLiteral("0.1"));
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::Cancel);
        QCOMPARE(d->save(QString()), ovx::SaveResult::Cancelled);
        QCOMPARE(recorded.titles(), QStringList{"Datei-Warnung"});
        QVERIFY(recorded.texts().at(0).endsWith(QLatin1String("\n\nVorgang fortsetzen?")));
        QCOMPARE(fileVersion(), before);
        recorded.answer(ovx::BoxButton::Ok);
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QVERIFY(!d->upgrade().isUpgraded());
        QVERIFY(fileVersion() != before);
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QCOMPARE(recorded.asked.size(), 2);
    }

    // A failed save says so and leaves the previous diary and its backups as they were.
    void failedSaveKeepsPreviousDiary_data()
    {
        QTest::addColumn<bool>("workingCopyLost");
        QTest::newRow("backup cannot take its name") << false;
        QTest::newRow("working copy cannot be read") << true;
    }
    void failedSaveKeepsPreviousDiary()
    {
        QFETCH(bool, workingCopyLost);
        QSettings().setValue(KavKeys::NumberOfBackups, 1);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "old"));
        // A folder in the backup's place takes no file.
        if (!workingCopyLost)
            QVERIFY(ovxtest::writeFile(backup(path, 0) + QStringLiteral("/keep"), "x"));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));
        if (workingCopyLost)
            QVERIFY(QFile::remove(d->filepathWorkingCopy()));
        const QByteArray before = ovxtest::readFile(path);

        QCOMPARE(d->save(QString()), ovx::SaveResult::Failed);
        QCOMPARE(ovxtest::readFile(path), before);
        QCOMPARE(contentOf(path), QStringLiteral("old"));
        if (workingCopyLost) {
            // With the system's reason after the message, and in the same box that the working
            // copy could not be opened again.
            QCOMPARE(recorded.texts().size(), 1);
            QVERIFY2(recorded.texts().at(0).startsWith(
                         QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(path + QStringLiteral(".workingcopy"))
                         + QStringLiteral("\n\n") + QString::fromLocal8Bit(std::strerror(ENOENT))
                         + QStringLiteral("\n\nDie Arbeitskopie konnte danach nicht wieder geöffnet werden: ")),
                     qPrintable(recorded.texts().at(0)));
            QVERIFY(!d->isValid());
            return;
        }
        // One box: what failed and why, and that the file is as it was and the work kept.
        QCOMPARE(recorded.texts(),
                 QStringList{QStringLiteral("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.\n\nAn ihrer Stelle steht "
                                            "keine gewöhnliche Datei, sondern ein Ordner, eine Verknüpfung oder ein "
                                            "Gerät. Entfernen Sie es dort oder geben Sie ihm einen anderen Namen, dann "
                                            "kann gespeichert werden.\n\nDie Datei\n%2\nist "
                                            "unverändert. Ihre Änderungen bleiben erhalten, sind aber noch nicht "
                                            "gespeichert.")
                                 .arg(backup(path, 0), path)});
        QVERIFY(QFileInfo(backup(path, 0)).isDir());
        // The document works on as before, on its unsaved working copy.
        QVERIFY(d->isValid());
        QCOMPARE(openContent(*d.doc), QStringLiteral("new"));
        QVERIFY(d->models().modelMeta());
        QCOMPARE(filesIn(dir), QStringList({"P.qk2", "P.qk2.workingcopy", "P.udf"}));
    }

    // The diary's folder (or the diary itself) renamed while the diary is open: the save says
    // that it is gone, not that the file is write-protected, and the work stays open.
    void saveAfterFolderOrFileMoved_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder") << true;
        QTest::newRow("file") << false;
    }
    void saveAfterFolderOrFileMoved()
    {
        QFETCH(bool, folder);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/vorher/M.qk2");
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/vorher")) && makeDiary(path, "old"));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));
        const QString from = folder ? dir + QStringLiteral("/vorher") : path;
        const QString to = folder ? dir + QStringLiteral("/nachher") : dir + QStringLiteral("/vorher/N.qk2");
        QVERIFY(QDir().rename(from, to));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Cancelled);
        const QString tail = QStringLiteral("\nIhre Änderungen bleiben erhalten. Wählen Sie im Menü 'Datei' den Menüpunkt "
                                            "'Speichern unter', um sie unter einem Namen zu speichern.");
        QCOMPARE(recorded.texts(),
                 QStringList{(folder ? QStringLiteral("Die Datei\n%1\nkann nicht gespeichert werden: ihren Ordner\n%2\n"
                                                      "gibt es nicht mehr (er wurde umbenannt, verschoben oder gelöscht).")
                                           .arg(path, dir + QStringLiteral("/vorher"))
                                     : QStringLiteral("Die Datei\n%1\nkann nicht gespeichert werden: es gibt sie in ihrem "
                                                      "Ordner nicht mehr (sie wurde umbenannt, verschoben oder gelöscht).")
                                           .arg(path))
                             + tail});
        QVERIFY(d->isValid());
        QCOMPARE(openContent(*d.doc), QStringLiteral("new"));
        QCOMPARE(contentOf(folder ? dir + QStringLiteral("/nachher/M.qk2") : to), QStringLiteral("old"));
        QVERIFY(QDir().rename(to, from));
    }

    void saveUnderNewName()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Alt.qk2");
        const QString target = dir + QStringLiteral("/Neu.qk2");
        QVERIFY(makeDiary(path, "old") && writeBackupMarkers(path, 2));
        QVERIFY(makeDocuments(dir + QStringLiteral("/Alt.qkb"), {"kept:0", "pending:1"}));
        QVERIFY(ovxtest::writeFile(target, "someone's old file"));
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/Neu.qkb"), "stale"));
        const QByteArray original = ovxtest::readFile(path);
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));

        QCOMPARE(d->save(target), ovx::SaveResult::Saved);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(d->filepath(), target);
        QCOMPARE(d->filepathWorkingCopy(), target + QStringLiteral(".workingcopy"));
        QCOMPARE(d->lockFilePath(), dir + QStringLiteral("/Neu.udf"));
        QVERIFY(d->isValid() && !d->isNew() && d->isSaved());
        QCOMPARE(contentOf(target), QStringLiteral("new"));
        QCOMPARE(ovxtest::readFile(path), original);
        QCOMPARE(filesIn(dir), QStringList({"Alt.qk2", "Alt.qk2.01.bak", "Alt.qk2.bak", "Alt.qkb", "Neu.qk2",
                                            "Neu.qk2.workingcopy", "Neu.qkb", "Neu.udf"}));
        QCOMPARE(ovxtest::readFile(backup(path, 0)), QByteArray("b0"));
        // The pending document went with the new file; the old file is back at its last save.
        QCOMPARE(documentNames(dir + QStringLiteral("/Neu.qkb")), QStringList({"kept:0", "pending:0"}));
        QCOMPARE(documentNames(dir + QStringLiteral("/Alt.qkb")), QStringList{"kept:0"});
    }

    void saveUnderNameInUseIsRefused_data()
    {
        QTest::addColumn<QString>("inUse");
        QTest::newRow("working copy") << "Neu.qk2.workingcopy";
        QTest::newRow("lock file") << "Neu.udf";
    }
    void saveUnderNameInUseIsRefused()
    {
        QFETCH(QString, inUse);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Alt.qk2");
        const QString target = dir + QStringLiteral("/Neu.qk2");
        QVERIFY(makeDiary(path, "old") && makeDiary(target, "theirs"));
        QVERIFY(ovxtest::writeFile(dir + QLatin1Char('/') + inUse, "x"));
        Document d;
        QVERIFY(d.open(path));
        QSignalSpy closed(d.doc, &KAVDocument::documentClosed);
        QCOMPARE(d->save(target), ovx::SaveResult::Cancelled);
        QCOMPARE(recorded.titles(), QStringList{"Datenbank in Bearbeitung"});
        QCOMPARE(contentOf(target), QStringLiteral("theirs"));
        QCOMPARE(d->filepath(), path);
        QCOMPARE(closed.count(), 0);
    }

    // The files of an edited diary are no target: nothing is written, the diary stays open.
    void saveUnderReservedNameIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("own working copy") << "Haus.qk2.workingcopy";
        QTest::newRow("own lock file") << "Haus.udf";
        QTest::newRow("own documents") << "Haus.qkb";
        QTest::newRow("a working copy") << "Other.qk2.workingcopy";
        QTest::newRow("a lock file") << "Other.UDF";
        QTest::newRow("a documents database") << "Other.qkb";
    }
    void saveUnderReservedNameIsRefused()
    {
        QFETCH(QString, target);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path, "old") && makeDocuments(dir + QStringLiteral("/Haus.qkb"), {"kept:0", "pending:1"}));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));
        const QStringList files = filesIn(dir);
        const QString full = dir + QLatin1Char('/') + target;
        QSignalSpy closed(d.doc, &KAVDocument::documentClosed);

        QCOMPARE(d->save(full), ovx::SaveResult::Cancelled);
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Datei\n%1\ngehört zur Bearbeitung eines "
                                                           "Bautagebuchs und kann nicht als Ziel zum Speichern "
                                                           "gewählt werden.")
                                                .arg(full)});
        QCOMPARE(closed.count(), 0);
        QCOMPARE(d->filepath(), path);
        QCOMPARE(openContent(*d.doc), QStringLiteral("new"));
        QCOMPARE(filesIn(dir), files);
        QCOMPARE(documentNames(dir + QStringLiteral("/Haus.qkb")), QStringList({"kept:0", "pending:1"}));
        // Closing without saving loses only the unsaved edit.
        QVERIFY(d->close());
        QCOMPARE(contentOf(path), QStringLiteral("old"));
    }

    // The attached documents that a save fails to commit are not thrown away by a later close.
    void failedDocumentsCommitFailsTheSave()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        const QString documents = dir + QStringLiteral("/P.qkb");
        QVERIFY(makeDiary(path, "old") && makeDocuments(documents, {"kept:0", "pending:1"}));
        QVERIFY(ovxtest::execSql(documents, {QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF status ON documents "
                                                            "WHEN OLD.status = 1 AND NEW.status = 0 BEGIN SELECT "
                                                            "RAISE(ABORT, 'commit refused'); END")}));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Failed);
        // Said through the one path of database errors: what was being done, then the reason.
        QCOMPARE(recorded.titles(), QStringList{"Datenbankfehler"});
        QVERIFY2(recorded.texts().at(0).startsWith(QStringLiteral("Die Dokumente-Datenbank konnte nicht geändert werden.\n\n")),
                 qPrintable(recorded.texts().at(0)));
        QVERIFY(recorded.texts().at(0).contains(QLatin1String("commit refused")));
        QVERIFY(d->isValid());
        QCOMPARE(contentOf(path), QStringLiteral("new"));
        QVERIFY(d->close());
        QCOMPARE(documentNames(documents), QStringList({"kept:0", "pending:1"}));
        // Once the commit goes through, the next close commits them.
        QVERIFY(ovxtest::execSql(documents, {QStringLiteral("DROP TRIGGER refuse")}));
        QVERIFY(d.open(path));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QCOMPARE(documentNames(documents), QStringList({"kept:0", "pending:0"}));
    }

    // A transaction left open that cannot be committed fails the save with SQLite's reason in a
    // box: the file stays as it was, and the document stays open.
    void failedCommitFailsTheSave()
    {
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "old"));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));
        QSqlQuery query(d.doc->connection());
        QVERIFY(query.exec("CREATE TABLE later (kav_id INTEGER REFERENCES kav(id) DEFERRABLE INITIALLY DEFERRED)"));
        QVERIFY(query.exec("PRAGMA foreign_keys = ON"));
        QVERIFY(d->transactions().begin());
        QVERIFY(query.exec("INSERT INTO later VALUES (999)"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Failed);
        QCOMPARE(boxes.titles, QStringList{"Dateifehler"});
        QVERIFY2(boxes.texts.value(0).startsWith(
                     QStringLiteral("Die letzten Änderungen konnten nicht in die Arbeitskopie geschrieben werden. Die "
                                    "Datei\n%1\nwurde nicht gespeichert.")
                         .arg(path)),
                 qPrintable(boxes.texts.value(0)));
        QVERIFY2(boxes.texts.value(0).contains("FOREIGN KEY constraint failed"), qPrintable(boxes.texts.value(0)));
        QCOMPARE(contentOf(path), QStringLiteral("old"));
        QVERIFY(d->isValid());
        QVERIFY(d->close());
    }

    // The own name chosen in "Speichern unter" is a plain save: backups rotate, the attached
    // documents stay.
    void saveUnderOwnNameIsPlainSave()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "old") && makeDocuments(dir + QStringLiteral("/P.qkb"), {"kept:0"}));
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));
        QCOMPARE(d->save(dir + QStringLiteral("/./P.qk2")), ovx::SaveResult::Saved);
        QCOMPARE(contentOf(path), QStringLiteral("new"));
        QCOMPARE(contentOf(backup(path, 0)), QStringLiteral("old"));
        QCOMPARE(documentNames(dir + QStringLiteral("/P.qkb")), QStringList{"kept:0"});
        QCOMPARE(d->filepath(), path);
    }

    // Saving closes the connection with no handle on it left over, which would leave queries on
    // that handle silently failing; Qt warns of such a handle.
    void saveLeavesNoHandleOnTheClosedConnection()
    {
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &message) {
                if (type == QtWarningMsg)
                    warnings << message;
            });
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "old"));
        {
            Document d;
            QVERIFY(d.open(path));
            QVERIFY(setOpenContent(*d.doc, "new"));
            QCOMPARE(d->save(path), ovx::SaveResult::Saved);
        }
        qInstallMessageHandler(previous);
        QCOMPARE(contentOf(path), QStringLiteral("new"));
        QCOMPARE(warnings.filter(QStringLiteral("still in use")), QStringList());
    }

    void newDiarySavedUnderName()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString target = dir + QStringLiteral("/Neu.qk2");
        Document d;
        QVERIFY(d->create());
        const QString temporary = d->filepathWorkingCopy();
        QCOMPARE(d->save(target), ovx::SaveResult::Saved);
        QVERIFY(!QFileInfo::exists(temporary));
        QCOMPARE(filesIn(dir), QStringList({"Neu.qk2", "Neu.qk2.workingcopy", "Neu.udf"}));
        QVERIFY(!d->isNew() && d->isSaved());
        QCOMPARE(ovxtest::queryColumn(target, "SELECT name FROM kav"), QStringList{"Neues Ostrand"});
        QVERIFY(d->close());
        QCOMPARE(filesIn(dir), QStringList{"Neu.qk2"});
    }

    void saveReopensTheWorkingCopyHeld()
    {
        ovxtest::RecordedBoxes recorded;
        int written = 0;
        KAVDocumentBackups::setSettingsFileWriter([&written](const QString &path) {
            ++written;
            return ovxtest::writeFile(path, "settings");
        });
        const QString path = ovxtest::freshDir() + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path));
        Document d;
        QVERIFY(d.open(path));
        QSignalSpy opened(d.doc, &KAVDocument::documentOpened);
        QSignalSpy closed(d.doc, &KAVDocument::documentClosed);
        d->changes().mark();
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!d->changes().isChanged());
        QVERIFY(d->models().modelMeta() && d->models().modelEntryAll());
        QCOMPARE(written, 1);
        QVERIFY(QFileInfo::exists(KAVDocumentBackups::settingsBackupPath(1)));
        QCOMPARE(QFile::permissions(KAVDocumentBackups::settingsBackupPath(1)),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        // Held again at once: a second connection cannot write the working copy.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(d->filepathWorkingCopy());
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(other.open());
        QVERIFY(!QSqlQuery(other).exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('x', 'y')")));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    // Five deleted pictures or three deleted dictations offer the main window's clean-up; without
    // one the counts wait until it can be offered.
    void compactionOffer_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("dictations");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("firstLine"); // empty: no offer
        QTest::newRow("4 and 2") << 4 << 2 << true << "";
        QTest::newRow("5 pictures") << 5 << 0 << true << "Es wurden mehrere Bilder gelöscht.";
        QTest::newRow("3 dictations") << 0 << 3 << true << "Es wurden mehrere Diktate gelöscht.";
        QTest::newRow("no clean-up in the window") << 5 << 3 << false << "";
    }
    void compactionOffer()
    {
        QFETCH(int, pictures);
        QFETCH(int, dictations);
        QFETCH(bool, available);
        QFETCH(QString, firstLine);
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path));
        Document d;
        d.shell.compaction = available;
        QVERIFY(d.open(path));
        for (int i = 1; i <= pictures; ++i)
            QVERIFY(d->images().deleteImage(i));
        for (int i = 1; i <= dictations; ++i)
            QVERIFY(d->images().deleteAudio(i));
        recorded.answerCustom(0, true);
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        // Without an offer the counts stay, also while the window has no clean-up to offer.
        QCOMPARE(d->images().deletedImageCount(), firstLine.isEmpty() ? pictures : 0);
        QCOMPARE(d->images().deletedAudioCount(), firstLine.isEmpty() ? dictations : 0);
        if (firstLine.isEmpty()) {
            QVERIFY(recorded.asked.isEmpty());
            QVERIFY(d.shell.compactions.isEmpty());
            return;
        }
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.at(0).title, QStringLiteral("Speichern"));
        QVERIFY(recorded.asked.at(0).text.startsWith(firstLine + QStringLiteral("\n\nDas Löschen von Daten")));
        QCOMPARE(recorded.asked.at(0).customButtons, QStringList({"Datenbank bereinigen", "Abbrechen"}));
        QCOMPARE(d.shell.compactions, QList<bool>{false});
        QVERIFY(QSettings().value(QStringLiteral("Messages/dontShowCompactDbMsg")).toBool());
    }
};

// A second program saving the diary is killed at random moments: the diary it leaves opens and
// passes the integrity test, with the old content or the new.
class TestSaveInterrupted : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void killedWhileSaving()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/K.qk2");
        QVERIFY(makeDiary(path, "0"));
        // Large enough that the copy and its flush take a while.
        QVERIFY(addBulk(path, 400, 20000));
        const QString child = ovxtest::buildDir() + QStringLiteral("/tests/diarychild");

        // One save that runs to its end tells how long a save takes.
        qint64 saveTime = 0;
        {
            QProcess saver;
            saver.start(child, {QStringLiteral("save"), path, QStringLiteral("1")});
            QVERIFY(saver.waitForStarted());
            QVERIFY(ovxtest::waitForLine(saver, "saving"));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(ovxtest::waitForLine(saver, "saved"));
            saveTime = qMax<qint64>(timer.elapsed(), 5);
            QVERIFY(saver.waitForFinished(30000));
            QCOMPARE(saver.exitCode(), 0);
        }
        QCOMPARE(contentOf(path), QStringLiteral("1"));

        int killedDuringSave = 0;
        for (int round = 2; round < 22; ++round) {
            const QString before = contentOf(path);
            QProcess saver;
            saver.start(child, {QStringLiteral("save"), path, QString::number(round)});
            QVERIFY(saver.waitForStarted());
            QVERIFY(ovxtest::waitForLine(saver, "saving"));
            QThread::msleep(QRandomGenerator::global()->bounded(int(saveTime * 12 / 10) + 1));
            ::kill(pid_t(saver.processId()), SIGKILL);
            saver.waitForFinished(30000);
            killedDuringSave += !saver.readAll().contains("saved");

            QCOMPARE(quickCheck(path), QStringLiteral("ok"));
            const QString after = contentOf(path);
            QVERIFY2(after == before || after == QString::number(round), qPrintable(after));
            const QString backupFile = OvxDocFiles::backupPath(path, 0);
            if (QFileInfo::exists(backupFile))
                QCOMPARE(quickCheck(backupFile), QStringLiteral("ok"));

            // Opened by the program: the file, or the killed run's working copy after the
            // recovery notice; either holds the old content or the new.
            {
                ovxtest::RecordedBoxes recorded;
                Document d;
                QVERIFY2(d.open(path), qPrintable(recorded.texts().join(QLatin1Char('|')) + filesIn(dir).join(',')));
                const QString opened = openContent(*d.doc);
                QVERIFY2(opened == before || opened == QString::number(round), qPrintable(opened));
                QVERIFY(d->close());
            }
            // What the killed run left of its fresh files beside the diary goes.
            for (const QString &name : filesIn(dir))
                if (name.endsWith(QLatin1String(".tmp")))
                    QFile::remove(dir + QLatin1Char('/') + name);
            QCOMPARE(filesIn(dir).filter(QStringLiteral("workingcopy")), QStringList());
        }
        qInfo("killed during the save in %d of 20 rounds (a save takes about %lld ms)", killedDuringSave, saveTime);
    }

    // A run killed while it held a diary leaves its private temporary folder; a start removes
    // it, and no folder of a run alive (this one, or a second program holding a diary) nor one
    // without a lock that changed within a day.
    void killedRunsLeavePrivateFoldersForTheNextStart()
    {
        const QString dir = ovxtest::freshDir();
        const auto hold = [&dir](QProcess &holder, const QString &name, QString *folder) {
            const QString path = dir + QLatin1Char('/') + name;
            QVERIFY(makeDiary(path));
            holder.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"), {QStringLiteral("hold"), path});
            QVERIFY(holder.waitForStarted());
            QVERIFY(ovxtest::waitForLine(holder, "open"));
            while (!holder.canReadLine())
                QVERIFY(holder.waitForReadyRead(30000));
            *folder = QString::fromLocal8Bit(holder.readLine().trimmed());
            QVERIFY(QFileInfo(*folder).isDir());
        };
        QProcess killed, alive;
        QString killedFolder, aliveFolder;
        hold(killed, QStringLiteral("A.qk2"), &killedFolder);
        hold(alive, QStringLiteral("B.qk2"), &aliveFolder);
        ::kill(pid_t(killed.processId()), SIGKILL);
        killed.waitForFinished(30000);
        QVERIFY(QFileInfo(killedFolder).isDir());
        // Folders without a lock, as runs before the lock left them.
        const QString lockless = QDir::tempPath() + QStringLiteral("/ovx-");
        QTemporaryDir oldLockless(lockless + QStringLiteral("XXXXXX")), newLockless(lockless + QStringLiteral("XXXXXX"));
        QVERIFY(oldLockless.isValid() && newLockless.isValid());
        QVERIFY(ovxtest::writeFile(oldLockless.path() + QStringLiteral("/ovx_temp.1.2"), "left"));
        // Nothing changed in any of them for a while (two days).
        const auto age = [](const QString &folder, qint64 seconds) {
            const QDateTime then = QDateTime::currentDateTime().addSecs(-seconds);
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            QStringList paths{folder};
            while (it.hasNext())
                paths << it.next();
            for (const QString &path : paths) {
                const struct timeval times[2] = {{then.toSecsSinceEpoch(), 0}, {then.toSecsSinceEpoch(), 0}};
                QCOMPARE(::lutimes(QFile::encodeName(path).constData(), times), 0);
            }
        };
        for (const QString &folder : {killedFolder, aliveFolder, ovx::privateTempDir(), oldLockless.path()})
            age(folder, 2 * 24 * 3600);
        age(newLockless.path(), 3600);

        QVERIFY(ovx::removeStalePrivateTempDirs() >= 2);
        QVERIFY(!QFileInfo::exists(killedFolder));
        QVERIFY(!QFileInfo::exists(oldLockless.path()));
        QVERIFY(QFileInfo(aliveFolder).isDir());
        QVERIFY(QFileInfo(ovx::privateTempDir()).isDir());
        QVERIFY(QFileInfo(newLockless.path()).isDir());
        alive.closeWriteChannel();
        QVERIFY(alive.waitForFinished(30000));
        QCOMPARE(alive.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(aliveFolder));
    }

    // Killed once the dropped backup has left its name, before the new diary is written into its
    // file: the diary is whole, the other backups are in place, and it opens. The next open
    // puts the dropped backup back in its place when it is whole; one that fails the check (a
    // backup damaged before) goes, as the save would have let it go.
    void killedWhileWritingIntoDroppedBackup_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole backups") << true;
        QTest::newRow("damaged backups") << false;
    }
    void killedWhileWritingIntoDroppedBackup()
    {
        QFETCH(bool, whole);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/K.qk2");
        QVERIFY(makeDiary(path, "0") && addBulk(path, 400, 20000));
        for (int i = 0; i < 5; ++i)
            QVERIFY(whole ? makeDiary(backup(path, i), QStringLiteral("b%1").arg(i))
                          : ovxtest::writeFile(backup(path, i), QByteArray("b") + QByteArray::number(i)));
        QList<QByteArray> backups;
        for (int i = 0; i < 5; ++i)
            backups << ovxtest::readFile(backup(path, i));
        const ino_t dropped = fileOf(backup(path, 4));
        QProcess saver;
        // The child stops at that moment and says so.
        saver.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                    {QStringLiteral("save"), path, QStringLiteral("1"), QStringLiteral("stop")});
        QVERIFY(saver.waitForStarted());
        QVERIFY(ovxtest::waitForLine(saver, "writing into backup"));
        QStringList taken;
        for (const QString &name : QDir(dir).entryList(QDir::Files)) {
            if (fileOf(dir + QLatin1Char('/') + name) == dropped)
                taken << name;
        }
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished(30000);
        QCOMPARE(taken.size(), 1);
        QVERIFY2(taken.first().startsWith(QStringLiteral("K.qk2.04.bak.")), qPrintable(taken.first()));

        QCOMPARE(quickCheck(path), QStringLiteral("ok"));
        // Killed before the new content was whole: the diary is the old one.
        QCOMPARE(contentOf(path), QStringLiteral("0"));
        QVERIFY(!QFileInfo::exists(backup(path, 4)));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ovxtest::readFile(backup(path, i)), backups.at(i));
        {
            ovxtest::RecordedBoxes recorded;
            Document d;
            QVERIFY2(d.open(path), qPrintable(recorded.texts().join('|')));
            QVERIFY(d->close());
        }
        QCOMPARE(filesIn(dir).filter(QStringLiteral(".tmp")), QStringList());
        QCOMPARE(filesIn(dir).filter(QStringLiteral(".dropped")), QStringList());
        QCOMPARE(QFileInfo::exists(backup(path, 4)), whole);
        if (whole) {
            QCOMPARE(fileOf(backup(path, 4)), dropped);
            QCOMPARE(ovxtest::readFile(backup(path, 4)), backups.at(4));
        }
    }

    // A gap in the chain of five backups, as a save killed in the middle of its rotation leaves
    // it: the next first save (in a second program) moves only the backups before the gap into
    // it; none is dropped while there is room, and those after the gap stay where they are.
    void gapInTheChainIsFilled_data()
    {
        QTest::addColumn<int>("gap");
        for (int gap = 0; gap <= 3; ++gap)
            QTest::newRow(qPrintable(QStringLiteral("backup %1 missing").arg(gap))) << gap;
    }
    void gapInTheChainIsFilled()
    {
        QFETCH(int, gap);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/G.qk2");
        QVERIFY(makeDiary(path, "v0") && writeBackupMarkers(path, 5));
        QVERIFY(QFile::remove(backup(path, gap)));
        const QByteArray original = ovxtest::readFile(path);
        QProcess saver;
        saver.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                    {QStringLiteral("save"), path, QStringLiteral("v1")});
        QVERIFY(saver.waitForStarted());
        if (!saver.waitForFinished(60000))
            saver.kill();
        saver.waitForFinished(30000);
        QCOMPARE(saver.exitCode(), 0);
        QCOMPARE(contentOf(path), QStringLiteral("v1"));
        QCOMPARE(ovxtest::readFile(backup(path, 0)), original);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(ovxtest::readFile(backup(path, i)), QByteArray("b") + QByteArray::number(i <= gap ? i - 1 : i));
    }

    // A folder at a backup's name: the save in a second program fails with one box that says
    // which name and why, the diary and every backup as they were.
    void folderAtABackupsName_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index <= 4; ++index)
            QTest::newRow(qPrintable(QStringLiteral("backup %1").arg(index))) << index;
    }
    void folderAtABackupsName()
    {
        QFETCH(int, index);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/F.qk2");
        QVERIFY(makeDiary(path, "v0") && writeBackupMarkers(path, 5));
        const QString folder = backup(path, index);
        QVERIFY(QFile::remove(folder) && ovxtest::writeFile(folder + QStringLiteral("/keep"), "x"));
        const QByteArray original = ovxtest::readFile(path);
        QProcess saver;
        saver.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                    {QStringLiteral("save"), path, QStringLiteral("v1")});
        QVERIFY(saver.waitForStarted());
        if (!saver.waitForFinished(60000))
            saver.kill();
        saver.waitForFinished(30000);
        QCOMPARE(saver.exitCode(), 2);
        const QString boxes = QString::fromLocal8Bit(saver.readAllStandardError());
        const QString box =
            QStringLiteral("Dateifehler: Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.\n\nAn ihrer Stelle steht "
                           "keine gewöhnliche Datei, sondern ein Ordner, eine Verknüpfung oder ein Gerät. Entfernen Sie "
                           "es dort oder geben Sie ihm einen anderen Namen, dann kann gespeichert werden.\n\nDie "
                           "Datei\n%2\nist unverändert. Ihre Änderungen bleiben erhalten, sind aber noch nicht "
                           "gespeichert.\n")
                .arg(folder, path);
        QVERIFY2(boxes.count(box) == 1, qPrintable(boxes));
        QVERIFY2(!QString(boxes).remove(box).contains(QStringLiteral("Datei")), qPrintable(boxes));
        QCOMPARE(ovxtest::readFile(path), original);
        for (int i = 0; i <= 4; ++i)
            if (i != index)
                QCOMPARE(ovxtest::readFile(backup(path, i)), QByteArray("b") + QByteArray::number(i));
        QCOMPARE(ovxtest::readFile(folder + QStringLiteral("/keep")), QByteArray("x"));
    }

    // A chain of saves each killed at that moment, each the second save of its run (the one
    // that replaces only backup 0): after every next start the backups are as many as before or
    // one more (the run's first save), up to the five the setting keeps, and backup 0 holds the
    // state before the last save that ended. Four backups at first.
    void chainOfKilledSavesKeepsEveryBackup()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/K.qk2");
        QVERIFY(makeDiary(path, "s0") && addBulk(path, 100, 4000));
        for (int version = 1; version <= 4; ++version) {
            ovxtest::RecordedBoxes recorded;
            Document d;
            QVERIFY(d.open(path));
            QVERIFY(setOpenContent(*d.doc, QStringLiteral("s%1").arg(version)));
            QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
            QVERIFY(d->close());
        }
        const auto backupsThere = [&path] {
            int count = 0;
            for (int i = 0; i < 8; ++i)
                count += QFileInfo::exists(backup(path, i)) ? 1 : 0;
            return count;
        };
        QCOMPARE(backupsThere(), 4);
        for (int round = 1; round <= 5; ++round) {
            const QString before = contentOf(path);
            const int count = backupsThere();
            const QString value = QStringLiteral("r%1").arg(round);
            QProcess saver;
            saver.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                        {QStringLiteral("resave"), path, value});
            QVERIFY(saver.waitForStarted());
            QVERIFY2(ovxtest::waitForLine(saver, "writing into backup"), qPrintable(QString::number(round)));
            ::kill(pid_t(saver.processId()), SIGKILL);
            saver.waitForFinished(30000);
            // The run's first save ended, its second did not.
            QCOMPARE(contentOf(path), value + QLatin1Char('a'));
            {
                ovxtest::RecordedBoxes recorded;
                Document d;
                QVERIFY2(d.open(path), qPrintable(recorded.texts().join('|')));
                QCOMPARE(openContent(*d.doc), value + QLatin1Char('b'));
                QVERIFY(d->close());
            }
            QCOMPARE(backupsThere(), qMin(5, count + 1));
            QCOMPARE(contentOf(backup(path, 0)), before);
            for (int i = 0; i < backupsThere(); ++i)
                QCOMPARE(quickCheck(backup(path, i)), QStringLiteral("ok"));
            QCOMPARE(filesIn(dir).filter(QStringLiteral(".tmp")), QStringList());
            QCOMPARE(filesIn(dir).filter(QStringLiteral(".dropped")), QStringList());
        }
    }

};

OVX_TEST_CLASS(TestSaveDiary)
OVX_TEST_CLASS(TestSaveInterrupted)
#include "tst_save.moc"
