// The automatic synchronisation of diaries with their cloud copies: the decision by file times,
// the copies with their backups, the lists in the settings, and the commands of the main window.
#include "diaryfixture.h"
#include "kavexchangecommands.h"
#include "documentresults.h"
#include "exchangefixture.h"
#include "fakereporteditor.h"
#include "filechooser.h"
#include "kavsynclistdialog.h"
#include "kavautosync.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kaveditorwiring.h"
#include "kavresources.h"
#include "kavtableview.h"
#include "modaldialog.h"
#include "ovxdocfiles.h"
#include "ovxtest.h"
#include "filelock.h"
#include "fixtures.h"
#include "processgroup.h"
#include "queuedinput.h"
#include "smallfolder.h"
#include "dialogrunner.h"
#include "realboxes.h"
#include "realwindow.h"
#include "recordingopener.h"
#include "recordedboxes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QProgressDialog>
#include <QTimer>
#include <QMenu>
#include <QSettings>

#include <cerrno>
#include <cstring>

using exchangetest::ExchangeFile;
using shelltest::RealWindow;

// The data tables below have a column of this type, and QTest carries columns in a QVariant, which
// takes an own type only once it is declared to Qt's meta-type system. The macro has to stand
// outside the unnamed namespace and before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(KAVSyncResult)

namespace {

// A file with content and a modification time set by the test.
void writeFile(const QString &path, const QByteArray &content, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    // The content goes to the disk before the time is set; bytes still in the buffer would be
    // written later, on closing, and would move the modification time to now. A failed check
    // leaves this helper only, but QTest still counts the running test as failed.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QByteArray readFile(const QString &path)
{
    // A missing or unreadable file reads as empty, so a comparison with expected content fails
    // instead of stopping the test. To tell a missing file from an empty one, the tests ask
    // QFileInfo::exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime modified(const QString &path)
{
    // Keeps the milliseconds the file system has. The stored time of the last synchronisation is
    // in whole seconds, so tests that compare the two first cut this one through toSecsSinceEpoch,
    // while two files are compared with each other unrounded.
    return QFileInfo(path).lastModified();
}

// The Dropbox client with its app folder as the active cloud; returns the app folder.
QString activeDropbox(const QString &appFolder = "Apps/Tarvelo")
{
    // The active cloud is found through two things: the setting that names the client's
    // configuration folder, and host.db there, whose second line is the Dropbox root in Base64.
    // With the default argument the result is <base>/Dropbox/Apps/Tarvelo. Call it after the
    // settings were cleared and before a RealWindow is built, as the window already runs a
    // synchronisation while it is constructed.
    const QString base = ovxtest::freshDir("dropbox");
    const QString root = base + "/Dropbox";
    QDir().mkpath(root + "/" + appFolder);
    QDir().mkpath(base + "/config");
    QFile hostDb(base + "/config/host.db");
    if (hostDb.open(QIODevice::WriteOnly))
        hostDb.write("4f6a2c8e0d\n" + root.toUtf8().toBase64() + "\n");
    QSettings settings;
    settings.setValue("syncCloud/dropboxConfigFolders", QStringList{base + "/config"});
    settings.setValue("syncCloud/activeCloud", 1);
    return root + "/" + appFolder;
}

// The base of the file times in these tests. It lies on a whole second, so it equals its own value
// in the settings, and offsets such as S.addSecs(60) are exact; tests about milliseconds add them
// explicitly.
const QDateTime S = QDateTime(QDate(2024, 5, 6), QTime(10, 0, 0));

// Sets a file's modification time.
void setModified(const QString &path, const QDateTime &time)
{
    // ReadWrite without Truncate: the content has to survive, as callers change nothing but the
    // time of a real diary or of its cloud copy.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The cloud copy as the mobile device changed it: a diary of its own content.
void writeMobileCopy(const QString &cloudCopy)
{
    // The extra meta row makes the bytes differ from those of a plain fixture, so a later
    // comparison shows whose version a file holds. QFile::copy does not overwrite, so the cloud
    // copy must not exist yet.
    ovxtest::DiaryFixture mobile("mobile");
    QVERIFY(mobile.exec("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)", {"content", "mobile"}));
    QVERIFY(QFile::copy(mobile.path(), cloudCopy));
}

// A file of size bytes without blocks on the disk (it reads as zeros), with the given time.
void writeSparseFile(const QString &path, qint64 size, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Growing an empty file by resize writes no data, so files of many megabytes are made quickly
    // and take hardly any room where the file system supports holes.
    QVERIFY(file.resize(size));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The files of a folder whose names end in ".tmp".
QStringList temporaryFiles(const QString &folder)
{
    // Hidden is part of the filter because a name that starts with a dot would otherwise be left
    // out of the list on Unix.
    return QDir(folder).entryList({"*.tmp"}, QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Calls KAVAutoSync directly on two plain folders, without a main window. The files hold a letter
// or a few bytes instead of a diary, as what counts here is their times, their names and which
// content ends up where. A local file and its cloud copy have the same name in the two folders,
// and the stored time is given through addSyncFile.
class TestSyncDecision : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QTest runs init before each test function and again before each data row. The lists of
        // synchronised files live in the settings, so without this a row would find the entries of
        // the one before it.
        ovxtest::clearSettings();
        m_local = ovxtest::freshDir("local");
        m_cloud = ovxtest::freshDir("cloud");
    }

    // Times are offsets in seconds from the stored time of the last synchronisation.
    void decisionTable_data()
    {
        QTest::addColumn<int>("localOffset");
        QTest::addColumn<int>("cloudOffset");
        QTest::addColumn<KAVSyncResult>("code");
        QTest::addColumn<QByteArray>("localAfter");
        QTest::addColumn<QByteArray>("cloudAfter");
        QTest::addColumn<bool>("cloudBackedUp");
        // L and C are the contents of the local file and the cloud copy at the start, so the two
        // content columns show who won. With both offsets 0 neither file differs from the stored
        // time, and each keeps its own content although the two are different: the decision is
        // made by time and does not compare bytes.
        QTest::newRow("both unchanged") << 0 << 0 << KAVSyncResult::InSync << QByteArray("L") << QByteArray("C") << false;
        // Local at 10:01:00, cloud and stored time at 10:00:00: one side changed, so its file is
        // copied. The replaced cloud copy is the state of the last synchronisation, and no backup
        // is made of it.
        QTest::newRow("local changed") << 60 << 0 << KAVSyncResult::CopiedUp << QByteArray("L") << QByteArray("L") << false;
        QTest::newRow("cloud changed") << 0 << 60 << KAVSyncResult::CopiedDown << QByteArray("C") << QByteArray("C") << false;
        // A local file older than the stored time has changed too, for example by putting back a
        // backup. Here it is at 09:59:00 and the cloud copy at 10:01:00, so both sides differ from
        // 10:00:00; the local file wins although it is the older one, and the cloud copy is saved
        // first.
        QTest::newRow("local restored") << -60 << 60 << KAVSyncResult::CopiedUp << QByteArray("L") << QByteArray("L") << true;
        // The cloud copy went back to 09:59:00 while the local file stayed as it was. A cloud copy
        // is taken down only if it is newer than the stored time; an older one is replaced by the
        // local file, after a backup.
        QTest::newRow("old cloud version") << 0 << -60 << KAVSyncResult::CopiedUp << QByteArray("L") << QByteArray("L") << true;
        QTest::newRow("both changed") << 30 << 60 << KAVSyncResult::CopiedUp << QByteArray("L") << QByteArray("L") << true;
        // Both files are at 10:01:00. Equal times do not mean equal content, so this counts as a
        // conflict like the row above and not as being in sync.
        QTest::newRow("both changed alike") << 60 << 60 << KAVSyncResult::CopiedUp << QByteArray("L") << QByteArray("L") << true;
    }
    void decisionTable()
    {
        QFETCH(int, localOffset);
        QFETCH(int, cloudOffset);
        QFETCH(KAVSyncResult, code);
        QFETCH(QByteArray, localAfter);
        QFETCH(QByteArray, cloudAfter);
        QFETCH(bool, cloudBackedUp);
        const QString local = m_local + "/Bau.qk2";
        const QString cloud = m_cloud + "/Bau.qk2";
        writeFile(local, "L", S.addSecs(localOffset));
        writeFile(cloud, "C", S.addSecs(cloudOffset));
        ovxtest::RecordedBoxes recorded;
        KAVAutoSync sync(recorded);
        // Enters the file with S as the time of its last synchronisation; syncOneFile then
        // measures both files against it. The file times were set before, relative to the same S.
        sync.addSyncFile(local, S);
        QCOMPARE(sync.syncOneFile(local, m_cloud), code);
        QCOMPARE(readFile(local), localAfter);
        QCOMPARE(readFile(cloud), cloudAfter);
        QCOMPARE(QFileInfo::exists(m_local + "/Bau.cloud_backup.qk2"), cloudBackedUp);
        if (cloudBackedUp) {
            // The backup holds the cloud's content from before the copy and lies in the local
            // folder, not in the cloud folder. The conflict is reported in exactly one box; the
            // rows without a backup show no box.
            QCOMPARE(readFile(m_local + "/Bau.cloud_backup.qk2"), QByteArray("C"));
            QCOMPARE(recorded.titles(), QStringList{"Fehler Cloud Synchronisation"});
        } else {
            QVERIFY(recorded.asked.isEmpty());
        }
        // After any copy both files and the stored time agree, so the next run does nothing.
        if (code != KAVSyncResult::InSync) {
            QCOMPARE(modified(local), modified(cloud));
            // The file keeps its full time, the list whole seconds. A second run right after the
            // first must find nothing to do, or the same files would be copied again and again.
            QCOMPARE(sync.lastSyncTime(local), QDateTime::fromSecsSinceEpoch(modified(local).toSecsSinceEpoch()));
            QCOMPARE(sync.syncOneFile(local, m_cloud), KAVSyncResult::InSync);
        }
        // A copy down keeps the replaced local file as its newest backup.
        QCOMPARE(QFileInfo::exists(local + ".bak"), code == KAVSyncResult::CopiedDown);
    }

    void millisecondsDoNotCount()
    {
        // Stored time 10:00:00.000, local file .200 and cloud copy .900: the three lie in the same
        // second and count as equal. File systems differ in how finely they keep times, so a finer
        // comparison could see a change where there is none.
        const QString local = m_local + "/Bau.qk2";
        writeFile(local, "L", S.addMSecs(200));
        writeFile(m_cloud + "/Bau.qk2", "C", S.addMSecs(900));
        ovxtest::RecordedBoxes recorded;
        KAVAutoSync sync(recorded);
        sync.addSyncFile(local, S);
        QCOMPARE(sync.syncOneFile(local, m_cloud), KAVSyncResult::InSync);
        QVERIFY(!sync.needsSync(local, m_cloud));
        QVERIFY(recorded.asked.isEmpty());
    }

    void missingFilesAndTimes_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<KAVSyncResult>("code");
        // Each row removes one thing the decision needs. The three rows with a missing file have a
        // stored time, and the row without a stored time has both files, so each result has one
        // cause.
        QTest::newRow("cloud copy missing") << true << false << true << KAVSyncResult::CloudCopyMissing;
        QTest::newRow("local file missing") << false << true << true << KAVSyncResult::LocalFileMissing;
        QTest::newRow("both missing") << false << false << true << KAVSyncResult::BothMissing;
        QTest::newRow("no stored time") << true << true << false << KAVSyncResult::NoSyncTime;
    }
    void missingFilesAndTimes()
    {
        QFETCH(bool, local);
        QFETCH(bool, cloud);
        QFETCH(bool, stored);
        QFETCH(KAVSyncResult, code);
        const QString path = m_local + "/Bau.qk2";
        if (local)
            writeFile(path, "L", S);
        if (cloud)
            writeFile(m_cloud + "/Bau.qk2", "C", S);
        ovxtest::RecordedBoxes recorded;
        // Used by the row where only the cloud copy exists, whose box offers own buttons; the
        // answer is the index of the button. Keeping the file is what lets the last check hold for
        // all rows: the cloud copy is there afterwards exactly if it was there before.
        recorded.answerCustom(1); // "Cloud-Datei behalten"
        KAVAutoSync sync(recorded);
        // An invalid QDateTime stands for a listed file whose last synchronisation is unknown. The
        // file is on the list all the same, so the run reaches it and reports the lacking time.
        sync.addSyncFile(path, stored ? S : QDateTime());
        QCOMPARE(sync.syncOneFile(path, m_cloud), code);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(QFileInfo::exists(m_cloud + "/Bau.qk2"), cloud);
    }

    void cloudCopyDeletedOnRequest()
    {
        writeFile(m_cloud + "/Bau.qk2", "C", S);
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0); // "Cloud-Datei löschen"
        KAVAutoSync sync(recorded);
        sync.addSyncFile(m_local + "/Bau.qk2", S);
        // The result names the state that was found, not what the user chose: it is the same as
        // when the cloud file is kept.
        QCOMPARE(sync.syncOneFile(m_local + "/Bau.qk2", m_cloud), KAVSyncResult::LocalFileMissing);
        QVERIFY(!QFileInfo::exists(m_cloud + "/Bau.qk2"));
    }

    void failedCloudBackupReplacesNothing()
    {
        const QString local = m_local + "/Bau.qk2";
        // Local file, cloud copy and stored time all differ: the local file is at 10:01:00, the
        // stored time at 09:59:00, and the folder made below has the current time. This is a
        // conflict, which needs a backup of the cloud copy before anything is replaced.
        writeFile(local, "L", S.addSecs(60));
        // A cloud "copy" that cannot be read: its backup fails.
        QVERIFY(QDir().mkpath(m_cloud + "/Bau.qk2"));
        ovxtest::RecordedBoxes recorded;
        KAVAutoSync sync(recorded);
        sync.addSyncFile(local, S.addSecs(-60));
        // Tried at both levels, one after the other. The second call meets the same state as the
        // first, which shows that a failed attempt has changed nothing.
        QCOMPARE(sync.syncFile(local, m_cloud), KAVSyncResult::ConflictFailed);
        QCOMPARE(sync.syncOneFile(local, m_cloud), KAVSyncResult::ConflictFailed);
        QVERIFY(QFileInfo(m_cloud + "/Bau.qk2").isDir());
        QCOMPARE(readFile(local), QByteArray("L"));
        QVERIFY(recorded.texts().last().startsWith("Dateifehler!\nBackup der Cloud-Datei ist fehlgeschlagen."));
        // The stored time stays at the old value. Were it moved on, the next run would take the
        // two files for synchronised and the conflict would be lost.
        QCOMPARE(sync.lastSyncTime(local), S.addSecs(-60));
    }

    void cloudBackupNames()
    {
        KAVAutoSync sync(ovxtest::installedPort());
        QStringList names;
        for (int i = 0; i < 11; ++i) {
            // The name returned is the first free one, so each round has to create the file before
            // it asks again. Round 0 gives the name without a number, round 1 gives .01, round 9
            // gives .09 and round 10 gives .10; eleven rounds are the fewest that reach two digits
            // without a leading zero.
            const QString name = sync.cloudBackupName(m_local, "Bau.qk2");
            names << QFileInfo(name).fileName();
            writeFile(name, "B", S);
        }
        QCOMPARE(names.first(), QString("Bau.cloud_backup.qk2"));
        QCOMPARE(names.at(1), QString("Bau.cloud_backup.01.qk2"));
        QCOMPARE(names.at(9), QString("Bau.cloud_backup.09.qk2"));
        QCOMPARE(names.at(10), QString("Bau.cloud_backup.10.qk2"));
    }

    void copyDownRotatesBackups_data()
    {
        QTest::addColumn<int>("backups");
        QTest::addColumn<QStringList>("expected");
        // The five old backups hold their own index 0 to 4 as content. Each moves up by one place,
        // L takes the first place, and the oldest, 4, falls out because the limit is reached.
        QTest::newRow("five") << 5
                              << QStringList{"Bau.qk2.bak=L", "Bau.qk2.01.bak=0", "Bau.qk2.02.bak=1", "Bau.qk2.03.bak=2",
                                             "Bau.qk2.04.bak=3"};
        // With a limit of 0 no backup is made and the existing ones are left alone: each still
        // holds its own index, and L is gone after the copy.
        QTest::newRow("none") << 0 << QStringList{"Bau.qk2.bak=0", "Bau.qk2.01.bak=1", "Bau.qk2.02.bak=2",
                                                  "Bau.qk2.03.bak=3", "Bau.qk2.04.bak=4"};
        // With room for eleven the five old backups and the new one fit, so the oldest one now
        // lies in .05.bak instead of falling out.
        QTest::newRow("eleven") << 11
                                << QStringList{"Bau.qk2.bak=L", "Bau.qk2.01.bak=0", "Bau.qk2.02.bak=1",
                                               "Bau.qk2.03.bak=2", "Bau.qk2.04.bak=3", "Bau.qk2.05.bak=4"};
    }
    void copyDownRotatesBackups()
    {
        QFETCH(int, backups);
        QFETCH(QStringList, expected);
        QSettings().setValue("file/NumberOfBackups", backups);
        const QString local = m_local + "/Bau.qk2";
        writeFile(local, "L", S);
        for (int i = 0; i < 5; ++i)
            writeFile(OvxDocFiles::backupPath(local, i), QByteArray::number(i), S);
        writeFile(m_cloud + "/Bau.qk2", "C", S.addSecs(5));
        KAVAutoSync sync(ovxtest::installedPort());
        QString backup;
        // The last argument receives the path of the backup that was made. It stays empty when
        // backups are switched off, which the check further down uses.
        QCOMPARE(sync.copyCloudFileToLocal(m_cloud + "/Bau.qk2", local, true, &backup), KAVCopyDownResult::Copied);
        QCOMPARE(readFile(local), QByteArray("C"));
        QCOMPARE(modified(local), modified(m_cloud + "/Bau.qk2"));
        QStringList found;
        const QFileInfoList files = QDir(m_local).entryInfoList({"*.bak"}, QDir::Files, QDir::Name);
        for (const QFileInfo &file : files)
            found << file.fileName() + "=" + readFile(file.filePath());
        // The expected lists are written in the order of rotation and the folder lists by name,
        // where .01.bak comes before .bak. Both are sorted so that only the pairs of name and
        // content count.
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
        QCOMPARE(backup.isEmpty(), backups == 0);
        if (backups == 11)
            QCOMPARE(OvxDocFiles::backupPath(local, 10), local + ".10.bak");
    }

    void copyUpKeepsTheTimeAndLeavesNoTemporaryFile()
    {
        const QString local = m_local + "/Bau.qk2";
        // Three MiB, so that the copy is more than a few bytes, and a time with 370 ms, so that
        // the comparison of the two times also covers the part below a second.
        writeFile(local, QByteArray(3 << 20, 'x'), S.addMSecs(370));
        writeFile(m_cloud + "/Bau.qk2", "old", S);
        KAVAutoSync sync(ovxtest::installedPort());
        QCOMPARE(sync.copyLocalFileToCloud(local, m_cloud + "/Bau.qk2", true), KAVCopyUpResult::Copied);
        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), readFile(local));
        QCOMPARE(modified(m_cloud + "/Bau.qk2"), modified(local));
        // The listing is the proof that nothing was left beside the copy: it holds the one name
        // and no temporary file.
        QCOMPARE(QDir(m_cloud).entryList(QDir::Files), QStringList{"Bau.qk2"});
    }

    // A cloud file held for a moment (the cloud client at work) is tried again, with Cancel.
    void retriesOfACopyUpCanBeCancelled()
    {
        KAVAutoSync::setCopyRetries(200, 50);
        const QString local = m_local + "/Bau.qk2";
        writeFile(local, "L", S.addSecs(60));
        writeFile(m_cloud + "/Bau.qk2", "old", S);
        KAVAutoSync::CopyHooks hooks;
        // The hook runs before the finished copy takes its final name. The number it returns is
        // treated as the error of that rename, and 0 lets it go on; as this one returns EBUSY each
        // time, the copy can end only through Cancel or when the tries are used up.
        hooks.beforeRename = [](const QString &) { return EBUSY; };
        KAVAutoSync::setCopyHooks(hooks);
        ovxtest::RecordedBoxes recorded;
        KAVAutoSync sync(recorded);
        // Cancel is pressed once the progress box is shown, however long that takes.
        bool seen = false;
        // The copy call below does not return before it is finished or cancelled, so the test
        // cannot press Cancel after it. The timer fires in the event loop that runs while the
        // progress box is up, and seen limits the press to one.
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QProgressDialog *>(widget); dialog && dialog->isVisible() && !seen) {
                    seen = true;
                    dialog->cancel();
                }
        });
        watch.start(20);
        const KAVCopyUpResult result = sync.copyLocalFileToCloud(local, m_cloud + "/Bau.qk2", false);
        // Hooks and retry values are static and would stay for the following tests. They are put
        // back before the first check, because a failing QCOMPARE returns from the function at
        // once.
        KAVAutoSync::setCopyHooks({});
        KAVAutoSync::setCopyRetries(200, 300);
        QCOMPARE(result, KAVCopyUpResult::CloudCopyNotReplaced);
        QVERIFY(seen);
        // Cancelling leaves the earlier cloud copy in place and takes away the finished but not
        // yet renamed one. The box then names the error of the last try, EBUSY, with the system's
        // own text.
        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), QByteArray("old"));
        QCOMPARE(QDir(m_cloud).entryList(QDir::Files), QStringList{"Bau.qk2"});
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QVERIFY2(recorded.texts().first().endsWith("Fehler " + QString::number(EBUSY) + "\n" + std::strerror(EBUSY)),
                 qPrintable(recorded.texts().first()));
    }

    // Only a file held for a moment is tried again; a full disk, missing rights or a read-only
    // medium are told at once with the system's reason, and nothing of the copy stays.
    void copyUpTriesAgainOnlyWhatARetryMends_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("retried");
        // EBUSY is the one error in this table that passes by itself, when the other program lets
        // go of the file. The other three would be the same at the next try, so waiting would just
        // delay the message.
        QTest::newRow("held by the cloud client") << EBUSY << true;
        QTest::newRow("full") << ENOSPC << false;
        QTest::newRow("no rights") << EACCES << false;
        QTest::newRow("read-only") << EROFS << false;
    }
    void copyUpTriesAgainOnlyWhatARetryMends()
    {
        QFETCH(int, error);
        QFETCH(bool, retried);
        KAVAutoSync::setCopyRetries(200, 20);
        const QString local = m_local + "/Bau.qk2";
        writeFile(local, "L", S.addSecs(60));
        writeFile(m_cloud + "/Bau.qk2", "old", S);
        int renames = 0;
        KAVAutoSync::CopyHooks hooks;
        // The first two renames fail with the row's error, a third would succeed. For EBUSY the
        // counter therefore ends at 3 with a finished copy; for ENOSPC, EACCES and EROFS the first
        // failure ends the copy and the counter stays at 1.
        hooks.beforeRename = [&](const QString &) { return ++renames <= 2 ? error : 0; };
        KAVAutoSync::setCopyHooks(hooks);
        bool waited = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QProgressDialog *>(widget))
                    waited = waited || dialog->labelText().contains("gesperrt");
        });
        watch.start(5);
        // Scripted before the call, because the box opens inside it. In the retried row no box
        // comes up and the click remains unused.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
        KAVAutoSync sync(ovxtest::installedPort());
        const KAVCopyUpResult result = sync.copyLocalFileToCloud(local, m_cloud + "/Bau.qk2", false);
        KAVAutoSync::setCopyHooks({});
        KAVAutoSync::setCopyRetries(200, 300);
        // Holds for both kinds of row: after a copy that worked as after one that failed, the
        // folder contains the cloud copy and nothing else.
        QCOMPARE(QDir(m_cloud).entryList(QDir::Files), QStringList{"Bau.qk2"});
        if (retried) {
            QCOMPARE(result, KAVCopyUpResult::Copied);
            QCOMPARE(renames, 3);
            QVERIFY(waited);
            QVERIFY(boxes.texts.isEmpty());
            QCOMPARE(readFile(m_cloud + "/Bau.qk2"), QByteArray("L"));
            return;
        }
        QCOMPARE(result, KAVCopyUpResult::CloudCopyNotReplaced);
        QCOMPARE(renames, 1);
        QVERIFY(!waited);
        QCOMPARE(boxes.titles, QStringList{"Dateifehler"});
        // The full text is compared: the diary's name, the target path, the error number and the
        // system's words for it, so that a user can see the cause without a log.
        QCOMPARE(boxes.texts.first(), "Kopieren des Dokuments Bau.qk2 in den Cloud Ordner\n" + m_cloud
                                          + "/Bau.qk2\nfehlgeschlagen.\n\nFehler " + QString::number(error) + "\n"
                                          + std::strerror(error));
        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), QByteArray("old"));
    }

    void failedCopyUpKeepsTheCloudCopy()
    {
        // Few tries at a short interval, as this copy fails in every try it makes and the test
        // would otherwise wait for nothing.
        KAVAutoSync::setCopyRetries(2, 10);
        const QString local = m_local + "/Bau.qk2";
        writeFile(m_cloud + "/Bau.qk2", "old", S);
        // The local "file" cannot be read.
        QVERIFY(QDir().mkpath(local));
        ovxtest::RecordedBoxes recorded;
        KAVAutoSync sync(recorded);
        // True as the last argument keeps the copy from opening a box: the failure comes back as
        // the result alone, and the caller decides what to say. The tests that expect a box pass
        // false.
        QCOMPARE(sync.copyLocalFileToCloud(local, m_cloud + "/Bau.qk2", true), KAVCopyUpResult::Failed);
        KAVAutoSync::setCopyRetries(200, 300);
        QCOMPARE(readFile(m_cloud + "/Bau.qk2"), QByteArray("old"));
        QCOMPARE(QDir(m_cloud).entryList(QDir::Files), QStringList{"Bau.qk2"});
        QVERIFY(recorded.asked.isEmpty());
    }

private:
    // Fresh folders made by init, so no test sees the files of another.
    QString m_local;
    QString m_cloud;
};

// Checks the two lists, of automatically and of manually synchronised files, as they are kept in
// memory and in the settings. A diary is on one of them at a time, a new entry goes to the front,
// and a second KAVAutoSync built on the same settings sees what the first one stored. Most paths
// here need no file behind them.
class TestSyncLists : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void emptySettingsLoadEmptyLists()
    {
        KAVAutoSync sync(ovxtest::installedPort());
        QVERIFY(sync.syncFiles().isEmpty());
        QVERIFY(sync.manualSyncFiles().isEmpty());
    }

    void listsAreSettingsArrays()
    {
        const QString dir = ovxtest::freshDir("lists");
        {
            QSettings settings;
            // Another value in the group that also holds the manual list. Writing the array anew
            // must not clear the group, which the check further down confirms.
            settings.setValue("manualSynch/mailSubject", "kept");
        }
        KAVAutoSync sync(ovxtest::installedPort());
        QVERIFY(sync.switchToManualSync(dir + "/A.qk2"));
        QVERIFY(sync.switchToManualSync(dir + "/B.qk2"));
        // B moves over from the manual list, which keeps A alone. C is added last and so comes
        // first, giving C, B in the automatic list.
        sync.addSyncFile(dir + "/B.qk2", S);
        sync.addSyncFile(dir + "/C.qk2", S.addSecs(1));
        QSettings settings;
        QCOMPARE(settings.value("syncFileList/syncFiles/size").toInt(), 2);
        // QSettings arrays count from 1 and keep their length under size. The keys are spelled out
        // here because they are the stored format: renaming one would lose the lists users already
        // have.
        QCOMPARE(settings.value("syncFileList/syncFiles/1/filePath").toString(), dir + "/C.qk2");
        QCOMPARE(settings.value("syncFileList/syncFiles/2/filePath").toString(), dir + "/B.qk2");
        QCOMPARE(settings.value("syncFileList/syncFiles/2/lastSync").toDateTime(), S);
        QCOMPARE(settings.value("manualSynch/syncFiles/size").toInt(), 1);
        QCOMPARE(settings.value("manualSynch/syncFiles/1/filePath").toString(), dir + "/A.qk2");
        QCOMPARE(settings.value("manualSynch/mailSubject").toString(), QString("kept"));
        KAVAutoSync again(ovxtest::installedPort());
        // A new object has to read the same files in the same order, together with the stored
        // time.
        QCOMPARE(again.syncFiles(), (QStringList{dir + "/C.qk2", dir + "/B.qk2"}));
        QCOMPARE(again.lastSyncTime(dir + "/B.qk2"), S);
        QCOMPARE(again.manualSyncFiles(), QStringList{dir + "/A.qk2"});
    }

    void removalsActOnTheAbsolutePath()
    {
        const QString dir = ovxtest::freshDir("relative");
        // A relative name is resolved against the current folder, so this makes A.qk2 and the full
        // path the same entry.
        QDir::setCurrent(dir);
        KAVAutoSync sync(ovxtest::installedPort());
        sync.addSyncFile(dir + "/A.qk2", S);
        // Differs from the first path in case alone. Both entries stay side by side, and removing
        // the one leaves the other, so paths are compared with case.
        sync.addSyncFile(dir + "/a.qk2", S);
        QVERIFY(sync.isSyncFile("A.qk2"));
        sync.removeSyncFile("A.qk2");
        QCOMPARE(sync.syncFiles(), QStringList{dir + "/a.qk2"});
        // Updating a file that is not on the list reports false and does not add it, as the next
        // size check shows.
        QVERIFY(!sync.updateLastSync(dir + "/missing.qk2"));
        sync.removeSyncFile(dir + "/a.qk2");
        // The default of -1 tells a missing key from a stored 0: the emptied list has to be
        // written as empty, or the old entries would come back at the next start.
        QCOMPARE(QSettings().value("syncFileList/syncFiles/size", -1).toInt(), 0);
    }

    void missingManualFilesGo()
    {
        const QString dir = ovxtest::freshDir("manual");
        writeFile(dir + "/kept.qk2", "k", S);
        KAVAutoSync sync(ovxtest::installedPort());
        // Two missing files next to each other: a loop that removes an entry and then steps on
        // would skip the second one.
        for (const char *name : {"gone1.qk2", "gone2.qk2", "kept.qk2"})
            sync.switchToManualSync(dir + "/" + name);
        sync.removeMissingManualSyncFiles();
        QCOMPARE(sync.manualSyncFiles(), QStringList{dir + "/kept.qk2"});
        // Read by a new object, so the removal must have reached the settings and not just the
        // list in memory.
        QCOMPARE(KAVAutoSync(ovxtest::installedPort()).manualSyncFiles(), QStringList{dir + "/kept.qk2"});
    }

    void movesCarryTheSynchronisedDiariesOnly()
    {
        const QString from = ovxtest::freshDir("old-cloud");
        const QString to = ovxtest::freshDir("new-cloud");
        const QString local = ovxtest::freshDir("move-local");
        KAVAutoSync sync(ovxtest::installedPort());
        sync.addSyncFile(local + "/Bau.qk2", S);
        sync.addSyncFile(local + "/Neu.qk2", S);
        // Each file has its own name as content. Bau.qk2 is synchronised, and its .qkm and its
        // exchange file with a time in the name go with it. Bau.qkz has no time in its name and
        // stays, as do the files of Other, which is not on the list, and the text file.
        for (const char *name : {"Bau.qk2", "Bau.qkm", "Bau.2024-05-06T10-00-00.qkz", "Other.qk2", "Other.qkm",
                                 "Bau.qkz", "notes.txt", "Completer.xml"})
            writeFile(from + "/" + name, name, S);
        // The new cloud already holds a newer copy of Neu.qk2 and its old copy is deleted.
        writeFile(from + "/Neu.qk2", "old", S);
        writeFile(to + "/Neu.qk2", "new", S.addSecs(10));
        sync.moveSyncFilesToCloud(from, to);
        QCOMPARE(QDir(to).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Bau.2024-05-06T10-00-00.qkz", "Bau.qk2", "Bau.qkm", "Completer.xml", "Neu.qk2"}));
        // Completer.xml is in both folders afterwards, so it is copied and not moved. Neu.qk2 is
        // gone from here although it was not taken over: the newer copy in the new folder was kept
        // and the old one deleted.
        QCOMPARE(QDir(from).entryList(QDir::Files, QDir::Name),
                 (QStringList{"Bau.qkz", "Completer.xml", "Other.qk2", "Other.qkm", "notes.txt"}));
        QCOMPARE(readFile(to + "/Neu.qk2"), QByteArray("new"));
        // The moved copy keeps its time. With a new one the next run would take it for a change
        // made in the cloud.
        QCOMPARE(modified(to + "/Bau.qk2"), S);
    }
};

// The commands and runs through the main window as the program builds it.
class TestSyncCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }

    void switchOnAndOff()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("switch");
        ovxtest::RecordedBoxes recorded;
        ovxtest::FakeReportEditor editor;
        ovxtest::FakeReportEditorService editorService;
        // Links the fake editor to the service, so that synchVisible shows what the window last
        // told the report editor. Both are set up before the window that uses them.
        editorService.port = &editor;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QCOMPARE(editor.synchVisible, 0);
        QAction *start = real->form().actionStartCloudSync;
        QAction *stop = real->form().actionStopCloudSync;
        QVERIFY(start->isVisible() && start->isEnabled());
        QVERIFY(!stop->isEnabled());
        // Answers are queued before the action is triggered, as the boxes open and are answered
        // while trigger is still running.
        recorded.answer(ovx::BoxButton::Ok);
        start->trigger();
        const QString copy = cloud + "/diary.qk2";
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(modified(copy), modified(diary.path()));
        // The window hands out a base type; the cast reaches the concrete object the window itself
        // uses, so its lists are the ones the commands changed.
        auto *sync = dynamic_cast<KAVAutoSync *>(real->cloudSync());
        QVERIFY(sync);
        QCOMPARE(sync->lastSyncTime(diary.path()),
                 QDateTime::fromSecsSinceEpoch(modified(diary.path()).toSecsSinceEpoch()));
        // The stored time has no milliseconds, whatever the file system keeps. The comparison
        // above allows for this by cutting the file's time in the same way.
        QCOMPARE(sync->syncFileEntries().first().lastSync.time().msec(), 0);
        QVERIFY(!start->isEnabled() && stop->isEnabled());
        QCOMPARE(editor.synchVisible, 1);
        QVERIFY(real->form().menuSyncFiles->menuAction()->isVisible());
        QCOMPARE(recorded.texts().last(),
                 QString("Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.\nAnschließend "
                         "steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.\n"));
        QVERIFY(sync->filesNeedingSync().isEmpty());
        // The first synchronised diary brings the word lists into the cloud, the last takes them out.
        QVERIFY(QFileInfo::exists(cloud + "/Completer.xml"));

        // A further file of the diary in the cloud folder. Switching off has to take it along with
        // the copy, or it would stay there without a diary.
        writeFile(cloud + "/diary.qkm", "m", S);
        recorded.answer(ovx::BoxButton::Ok);
        stop->trigger();
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(cloud + "/diary.qkm"));
        QVERIFY(sync->syncFiles().isEmpty());
        QVERIFY(!QFileInfo::exists(cloud + "/Completer.xml"));
        QVERIFY(start->isEnabled() && !stop->isEnabled());
        QCOMPARE(editor.synchVisible, 0);
        QVERIFY(!real->form().menuSyncFiles->menuAction()->isVisible());
    }

    // A diary from an earlier program version is saved in the current format before it is
    // synchronised; Cancel leaves it unsynchronised and still of the earlier version.
    void earlierVersionIsSavedFirst()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("earlier");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Marks the freshly made diary as one converted from an earlier version, which spares the
        // test a file in the old format.
        real->document()->upgrade().setUpgraded(true);
        const QString question = "Das Dokument wurde mit einer früheren Programmversion erstellt.\nUm das Dokument "
                                 "synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert "
                                 "werden.\nSie können das Dokument dann nicht mehr mit füheren Programmversionen "
                                 "bearbeiten.\n\nVorgang fortsetzen?";
        recorded.answer(ovx::BoxButton::Ok);
        // Two boxes come up: the first, about switching on, gets OK and the question about the
        // format gets Cancel. That is why the question is looked up at index 1.
        recorded.answer(ovx::BoxButton::Cancel);
        real->form().actionStartCloudSync->trigger();
        QCOMPARE(recorded.texts().value(1), question);
        QVERIFY(real->document()->upgrade().isUpgraded());
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
        QVERIFY(!QFileInfo::exists(cloud + "/diary.qk2"));

        // Clears the record so that index 1 means the second box of this second attempt. It takes
        // one more OK than the first, as the attempt now goes on to its end.
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answer(ovx::BoxButton::Ok);
        real->form().actionStartCloudSync->trigger();
        QCOMPARE(recorded.texts().value(1), question);
        // The save asked no format question of its own.
        QVERIFY(!recorded.titles().contains("Datei-Warnung"));
        QVERIFY(!real->document()->upgrade().isUpgraded());
        QCOMPARE(real->cloudSync()->syncFiles(), QStringList{QFileInfo(diary.path()).absoluteFilePath()});
        QVERIFY(QFileInfo::exists(cloud + "/diary.qk2"));
    }

    void cancelAtTheSaveQuestionKeepsTheChanges()
    {
        activeDropbox();
        ovxtest::DiaryFixture diary("cancel");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        // Marks the document as changed without editing a field, which is enough to bring up the
        // save question.
        real->document()->changes().mark();
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answer(ovx::BoxButton::Cancel);
        real->form().actionStartCloudSync->trigger();
        QVERIFY(recorded.texts().contains("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"));
        // Cancel must neither save nor drop the work: the mark is still set and the diary is on no
        // list.
        QVERIFY(real->document()->changes().isChanged());
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
        real->document()->changes().clear();
    }

    void existingCloudCopyWhoseBackupFailsIsKept()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("existing");
        // A folder under the name of the cloud copy cannot be read as a file, so its backup fails
        // on any system, without changing access rights.
        QVERIFY(QDir().mkpath(cloud + "/diary.qk2"));
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answerCustom(0); // "Lokales Dokument behalten"
        real->form().actionStartCloudSync->trigger();
        QVERIFY(recorded.titles().contains("Backup der Cloud-Datei"));
        // With no backup the existing copy must not be replaced. The switch is given up as a
        // whole: the folder is still there, the diary is not listed, and the command can be chosen
        // again.
        QVERIFY(QFileInfo(cloud + "/diary.qk2").isDir());
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
        QVERIFY(real->form().actionStartCloudSync->isEnabled());
    }

    void openDiaryIsNeverReplaced()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("open");
        const QByteArray before = readFile(diary.path());
        // Sixty seconds ahead of now, so the cloud copy is newer than the diary, and being open is
        // what stops the copy.
        writeFile(cloud + "/diary.qk2", "cloud", QDateTime::currentDateTime().addSecs(60));
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        auto *sync = dynamic_cast<KAVAutoSync *>(real->cloudSync());
        // Called directly on the window's own object, with false so that the refusal is told in a
        // box. Replacing the file under an open diary would set it against the working copy being
        // edited.
        QCOMPARE(sync->copyCloudFileToLocal(cloud + "/diary.qk2", diary.path(), false), KAVCopyDownResult::DiaryOpen);
        QVERIFY(recorded.texts().last().endsWith("Die Zieldatei ist momentan zur Bearbeitung geöffnet."));
        QCOMPARE(readFile(diary.path()), before);
        // The working copy is still there, so the refused copy has not disturbed the open diary.
        QVERIFY(QFileInfo::exists(OvxDocFiles::workingCopyPath(diary.path())));
    }

    void startUpRunCopiesChangedDiaries()
    {
        const QString cloud = activeDropbox();
        const QString dir = ovxtest::freshDir("startup");
        writeFile(dir + "/Up.qk2", "local", S.addSecs(30));
        writeFile(cloud + "/Up.qk2", "cloud", S);
        writeFile(dir + "/Down.qk2", "local", S);
        writeFile(cloud + "/Down.qk2", "cloud", S.addSecs(30));
        writeFile(dir + "/Same.qk2", "local", S);
        writeFile(cloud + "/Same.qk2", "cloud", S);
        {
            // The list goes into the settings through a short-lived object of its own. It has to
            // be there before the window is built, since the run happens in the window's
            // construction.
            KAVAutoSync lists(ovxtest::installedPort());
            for (const char *name : {"Up.qk2", "Down.qk2", "Same.qk2"})
                lists.addSyncFile(dir + "/" + name, S);
        }
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        // Against the stored S, Up is 30 s newer locally and goes up, Down is 30 s newer in the
        // cloud and comes down, and Same differs on neither side, so its two different contents
        // stay.
        QCOMPARE(readFile(cloud + "/Up.qk2"), QByteArray("local"));
        QCOMPARE(readFile(dir + "/Down.qk2"), QByteArray("cloud"));
        QCOMPARE(readFile(dir + "/Same.qk2"), QByteArray("local"));
        QCOMPARE(readFile(cloud + "/Same.qk2"), QByteArray("cloud"));
        QVERIFY(recorded.texts().contains("Automatische Synchronisation läuft."));
        // The notice that the run is going on has been taken away again when the window is ready.
        QCOMPARE(recorded.openNotices, 0);
        QVERIFY(real->cloudSync()->filesNeedingSync().isEmpty());
    }

    void startUpRunStopsWhenACopyIsMissing()
    {
        const QString cloud = activeDropbox();
        const QString dir = ovxtest::freshDir("missing");
        // Each local file is newer than S, so each would be copied up; C has no cloud copy.
        for (const char *name : {"A.qk2", "B.qk2", "C.qk2"})
            writeFile(dir + "/" + name, "local", S.addSecs(30));
        writeFile(cloud + "/A.qk2", "cloud", S);
        writeFile(cloud + "/B.qk2", "cloud", S);
        {
            KAVAutoSync lists(ovxtest::installedPort());
            for (const char *name : {"A.qk2", "B.qk2", "C.qk2"})
                lists.addSyncFile(dir + "/" + name, S);
        }
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        // A was ready to be copied and comes before C in the folder, yet it is not touched.
        // Missing copies may mean that the wrong cloud is active, so the run stops before its
        // first copy, and the three files stay on the list.
        QCOMPARE(readFile(cloud + "/A.qk2"), QByteArray("cloud"));
        QVERIFY(recorded.texts().contains(
            "Die automatische Synchronisation ist für 3 Rarovoriv eingeschaltet.\n1 dieser Ostrand-Dateien existieren "
            "nicht in Ihrem Dropbox Ordner.\nWenn die Cloud, über die die automatische Synchronisation durchgeführt "
            "wird, auf einem anderen Gerät gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.\n"
            "Installieren Sie die Software für die neue Cloud und wählen Sie die Cloud aus, indem Sie im "
            "Hauptfenster-Menü auf 'Synchronisation->Automatisch->Cloud auswählen' klicken.\n"));
        QCOMPARE(real->cloudSync()->syncFiles().size(), 3);
    }

    // A Dropbox app folder missing at start (the client not yet running) asks before anything
    // opens a browser; only "Neu verbinden" starts the authorisation.
    void missingAppFolderAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("browsers");
        QTest::newRow("Abbrechen") << "Abbrechen" << 0;
        QTest::newRow("Neu verbinden") << "Neu verbinden" << 1;
    }
    void missingAppFolderAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(int, browsers);
        const QString cloud = activeDropbox();
        const QString dir = ovxtest::freshDir("away");
        writeFile(dir + "/Bau.qk2", "local", S.addSecs(30));
        {
            KAVAutoSync lists(ovxtest::installedPort());
            lists.addSyncFile(dir + "/Bau.qk2", S);
        }
        // Removes the app folder but leaves the client's configuration, so the path is still known
        // while the folder behind it is gone.
        QVERIFY(QDir(cloud).removeRecursively());
        ovxtest::RecordingOpener opener;
        int dialogs = 0;
        // The code dialog of the authorisation, closed by the user.
        ovx::setDialogRunner([&](QDialog *) { return ++dialogs, int(QDialog::Rejected); });
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, answer}});
        RealWindow real;
        // Put back as soon as the window is built, before a failing check can leave the test.
        ovx::setDialogRunner({});
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith("Der Cloud-Ordner " + QDir::toNativeSeparators(cloud)
                                                + " fehlt: neu verbinden?"),
                 qPrintable(boxes.texts.first()));
        QCOMPARE(boxes.buttons.first(), (QStringList{"Neu verbinden", "Abbrechen"}));
        // One browser page and one code dialog after "Neu verbinden", none of either after
        // "Abbrechen": the authorisation does not start without the user's word.
        QCOMPARE(opener.urls.size(), browsers);
        QCOMPARE(dialogs, browsers);
        // Nothing synchronised, nothing switched off.
        QCOMPARE(real->cloudSync()->syncFiles(), QStringList{dir + "/Bau.qk2"});
        QCOMPARE(readFile(dir + "/Bau.qk2"), QByteArray("local"));
    }

    void closingOffersTheRun()
    {
        const QString cloud = activeDropbox();
        const QString dir = ovxtest::freshDir("closing");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        auto *sync = dynamic_cast<KAVAutoSync *>(real->cloudSync());
        writeFile(dir + "/Bau.qk2", "local", S);
        writeFile(cloud + "/Bau.qk2", "cloud", S.addSecs(30));
        // Entered after the window was built, so the run at its start had nothing to do and the
        // cloud's newer version is still waiting when the window closes.
        sync->addSyncFile(dir + "/Bau.qk2", S);
        QCOMPARE(sync->filesNeedingSync(), QStringList{dir + "/Bau.qk2"});
        recorded.answerCustom(0); // "Automatische Synchronisation starten"
        // Closing asks about waiting versions. With the first button chosen the run is finished
        // before close returns, so the file can be checked right after.
        real->close();
        QVERIFY(recorded.texts().contains("Für folgende Dateien liegen neue Versionen vor:\n\n" + dir
                                       + "/Bau.qk2\n\nAutomatische Synchronisation jetzt starten?\n"));
        QCOMPARE(readFile(dir + "/Bau.qk2"), QByteArray("cloud"));
    }

    void firstImportOfADiaryFromTheCloud()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture made("made");
        QVERIFY(QFile::copy(made.path(), cloud + "/Halle.qk2"));
        setModified(cloud + "/Halle.qk2", S);
        // Beside the app folder but still inside the Dropbox, so a diary stored there would be
        // uploaded by the client. The import has to refuse it.
        const QString inside = QFileInfo(cloud).absolutePath() + "/Eigenes";
        QDir().mkpath(inside);
        const QString local = ovxtest::freshDir("first-import");
        QStringList choices{cloud + "/Halle.qk2", inside, local};
        // Serves the prepared paths in turn: the cloud diary, the refused folder, the accepted
        // one. Once they are used up it returns an empty string, like a chooser that was
        // cancelled, so an unexpected further question cannot loop for ever.
        ovx::setFileChooser([&](const ovx::FileChoice &) { return choices.isEmpty() ? QString() : choices.takeFirst(); });
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        // Drops boxes shown while the window was built, so that the record starts with the import.
        recorded.asked.clear();
        recorded.answerCustom(0);             // "Weiter"
        recorded.answer(ovx::BoxButton::Ok);     // copy into a local folder
        recorded.answer(ovx::BoxButton::Ok);     // choose the folder
        recorded.answer(ovx::BoxButton::Ok);     // the folder inside the cloud: choose again
        recorded.answer(ovx::BoxButton::Yes);    // open the diary
        real->form().actionSyncNewCloudFile->trigger();
        ovx::setFileChooser({});
        QVERIFY(recorded.texts().contains(
            "Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.\nWenn Sie das Ostrand mit anderen PCs "
            "synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem beteiligten PC aus."));
        const QString target = local + "/Halle.qk2";
        // The local file takes over the time of the cloud copy, and the same time is stored as the
        // last synchronisation. Both sides then count as unchanged at the next run.
        QCOMPARE(modified(target), S);
        QCOMPARE(real->cloudSync()->syncFiles(), QStringList{target});
        QCOMPARE(real->cloudSync()->lastSyncTime(target), S);
        QCOMPARE(real->documentPath(), target);
        QVERIFY(real->form().actionStopCloudSync->isEnabled());
        QVERIFY(QFileInfo::exists(cloud + "/Halle.qk2"));
    }

    // The local copy must lie outside the whole Dropbox, whichever name its app folder has.
    void firstImportRefusesAFolderInsideTheDropbox_data()
    {
        QTest::addColumn<QString>("appFolder");
        QTest::newRow("Apps") << "Apps/Tarvelo";
        QTest::newRow("Aplicaciones") << "Aplicaciones/Tarvelo";
    }
    void firstImportRefusesAFolderInsideTheDropbox()
    {
        QFETCH(QString, appFolder);
        const QString cloud = activeDropbox(appFolder);
        writeFile(cloud + "/Halle.qk2", "cloud", S);
        // Takes the app folder and the slash before it off the end. For "Apps/Tarvelo", 12
        // characters long, 13 are cut, which turns <base>/Dropbox/Apps/Tarvelo into
        // <base>/Dropbox.
        const QString root = cloud.left(cloud.size() - appFolder.size() - 1);
        QDir().mkpath(root + "/Eigenes");
        QStringList choices{cloud + "/Halle.qk2", root + "/Eigenes"};
        ovx::setFileChooser([&](const ovx::FileChoice &) { return choices.isEmpty() ? QString() : choices.takeFirst(); });
        RealWindow real;
        // Go on, copy into a local folder, choose it; the folder inside the Dropbox: stop.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "Weiter"},
                                  {ovxtest::RealBoxes::Click, "OK"},
                                  {ovxtest::RealBoxes::Click, "OK"},
                                  {ovxtest::RealBoxes::Click, "Cancel"}});
        real->form().actionSyncNewCloudFile->trigger();
        ovx::setFileChooser({});
        QVERIFY2(boxes.texts.contains(
            "Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.\nWenn Sie das Ostrand mit anderen PCs "
            "synchronisieren wollen, führen Sie den Erst-Import des Ostrands per Cloud auf jedem beteiligten PC aus."),
            qPrintable(boxes.texts.join("\n--\n")));
        // Refused before anything was copied: there is no diary in the chosen folder and no entry
        // on the list.
        QVERIFY(!QFileInfo::exists(root + "/Eigenes/Halle.qk2"));
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
    }

    void firstImportReplacesAfterABackup()
    {
        const QString cloud = activeDropbox();
        writeFile(cloud + "/Halle.qk2", "cloud", S);
        const QString local = ovxtest::freshDir("replace");
        // A file of the same name already lies in the target folder, a minute older than the cloud
        // copy. This brings up the additional question whether to replace it.
        writeFile(local + "/Halle.qk2", "alt", S.addSecs(-60));
        QStringList choices{cloud + "/Halle.qk2", local};
        ovx::setFileChooser([&](const ovx::FileChoice &) { return choices.isEmpty() ? QString() : choices.takeFirst(); });
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        recorded.asked.clear();
        recorded.answerCustom(0);          // "Weiter"
        recorded.answer(ovx::BoxButton::Ok);  // copy into a local folder
        recorded.answer(ovx::BoxButton::Ok);  // choose the folder
        recorded.answerCustom(0);          // "Datei ersetzen"
        recorded.answer(ovx::BoxButton::No);  // do not open it
        real->form().actionSyncNewCloudFile->trigger();
        ovx::setFileChooser({});
        QCOMPARE(readFile(local + "/Halle.qk2"), QByteArray("cloud"));
        QCOMPARE(readFile(local + "/Halle.qk2.bak"), QByteArray("alt"));
        // The backup keeps the time of the replaced file, so it still shows when that version was
        // last changed.
        QCOMPARE(modified(local + "/Halle.qk2.bak"), S.addSecs(-60));
        QCOMPARE(real->cloudSync()->syncFiles(), QStringList{local + "/Halle.qk2"});
    }

    void firstImportRefusesAFileOutsideTheCloudFolder()
    {
        const QString cloud = activeDropbox();
        // One level below the app folder. Synchronised copies lie directly in that folder, so a
        // file in a folder below it is refused.
        QDir().mkpath(cloud + "/sub");
        writeFile(cloud + "/sub/Halle.qk2", "x", S);
        QStringList choices{cloud + "/sub/Halle.qk2"};
        ovx::setFileChooser([&](const ovx::FileChoice &) { return choices.isEmpty() ? QString() : choices.takeFirst(); });
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        recorded.asked.clear();
        // One answer is enough: after "Weiter" the chosen file is turned down with an error box,
        // before a local folder is asked for.
        recorded.answerCustom(0);
        real->form().actionSyncNewCloudFile->trigger();
        ovx::setFileChooser({});
        QCOMPARE(recorded.titles().last(), QString("Cloud Fehler"));
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
    }

    void cloudExchangeFileNeedsItsNamingRule()
    {
        const QString cloud = activeDropbox();
        const QString path = cloud + "/Halle.qkz";
        {
            // The block ends the fixture and with it the connection to the file, so the import
            // finds it closed.
            ExchangeFile file(path, "Halle.qk2", S);
        }
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        recorded.asked.clear();
        real->exchangeCommands()->importCloudExchangeFile(path, cloud);
        // A name such as Halle.2016-05-04T10-22-33.qkz carries the diary and the time; Halle.qkz
        // lacks the time. The refusal is the one box shown, although the file itself names its
        // diary in the meta rows.
        QCOMPARE(recorded.texts(), QStringList{"Die Synchronisation der Datei " + QDir::toNativeSeparators(path)
                                            + " ist nicht möglich, da der Dateiname nicht den Regeln zur automatischen "
                                              "Synchronisation entspricht."});
    }

    void cloudExchangeFileOfASynchronisedDiary()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("owner");
        const QString local = diary.dir() + "/Halle.qk2";
        // The exchange file below names Halle.qk2 as its diary, so the fixture's file has to go by
        // that name, locally as in the cloud.
        QVERIFY(QFile::rename(diary.path(), local));
        QVERIFY(QFile::copy(local, cloud + "/Halle.qk2"));
        // Both files get one time in whole seconds, which is also the stored time. At the start
        // nothing is waiting to be copied, so what the cloud copy looks like at the end comes from
        // the import.
        const QDateTime time = QDateTime::fromSecsSinceEpoch(modified(local).toSecsSinceEpoch());
        for (const QString &file : {local, cloud + "/Halle.qk2"})
            setModified(file, time);
        const QString exchange = cloud + "/Halle.2016-05-04T10-22-33.qkz";
        {
            ExchangeFile file(exchange, "Halle.qk2", QDateTime(QDate(2016, 5, 4), QTime(10, 22, 33)));
            file.addReport(7, "007", QDate(2016, 5, 4), QTime(8, 0), "AB", QDateTime(QDate(2016, 5, 4), QTime(7, 0)));
        }
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        auto *sync = dynamic_cast<KAVAutoSync *>(real->cloudSync());
        // The diary is listed but not open; the import finds it through the list and offers to
        // open it.
        sync->addSyncFile(local, time);
        recorded.asked.clear();
        recorded.answerCustom(0); // "Datei öffnen"
        real->exchangeCommands()->importCloudExchangeFile(exchange, cloud);
        QCOMPARE(real->documentPath(), local);
        QVERIFY(recorded.titles().contains("Ergebnis der Synchronisation"));
        // Imported and saved: the exchange file is gone and the cloud copy follows the diary.
        QVERIFY(!QFileInfo::exists(exchange));
        // Saving the imported report gave the diary a new time. Equal times on both files and in
        // the list show that the saved diary was then copied up.
        QCOMPARE(modified(cloud + "/Halle.qk2"), modified(local));
        QCOMPARE(sync->lastSyncTime(local), QDateTime::fromSecsSinceEpoch(modified(local).toSecsSinceEpoch()));
    }

    // Keys that edit nothing of the diary (the full-text search, the report list, the file
    // dialog and the message box of the export to an SD card) leave it unchanged: switching the
    // synchronisation on afterwards asks no save question. Keys in a report field do.
    void keysThatEditNothingAskNoSave_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("asked");
        QTest::newRow("full-text search") << "search" << false;
        QTest::newRow("report list") << "list" << false;
        QTest::newRow("SD-card export") << "export" << false;
        QTest::newRow("report field") << "field" << true;
    }
    void keysThatEditNothingAskNoSave()
    {
        QFETCH(QString, where);
        QFETCH(bool, asked);
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("keys");
        // Two reports, so that the Down and Up keys really move between rows of the report list.
        for (int id : {1, 2})
            diary.insert("entry", {{"id", id}, {"number", QStringLiteral("00%1 (Entwurf)").arg(id)}, {"locked", 0},
                                   {"user_id", ""}, {"inspection_date", QStringLiteral("2024-03-0%1").arg(id)}});
        // The fixture lets go of the file before the window opens it.
        diary.close();
        ovxtest::RecordingOpener opener;
        kavWireReportEditor();
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QCoreApplication::processEvents();
        // The base of the test: opening and the events it leaves in the queue have not marked the
        // document. A change seen later therefore comes from the keys.
        QVERIFY(!real->document()->changes().isChanged());
        // Keys as typed: into the focus widget, a shift key first, which the widget passes on
        // to its parents.
        const auto typeInto = [](QWidget *widget, const QList<int> &keys, const QString &text) {
            // Qt gives the focus in an active window, so the window is shown and made active
            // first, and the test waits until the focus has arrived. Each key then goes to the
            // widget that has the focus at that moment, as a key may have moved it.
            widget->window()->show();
            QApplication::setActiveWindow(widget->window());
            widget->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(widget->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
            for (const int key : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QTest::keyClicks(QApplication::focusWidget(), text);
        };
        real.window->show();
        if (where == QLatin1String("search")) {
            real->findChild<QDockWidget *>("dockWidgetSearch")->show();
            typeInto(real->findChild<QLineEdit *>("lineEditSearchText"), {}, QStringLiteral("Beton"));
            QTest::mouseClick(real->findChild<QPushButton *>("pushButtonSearch"), Qt::LeftButton);
        } else if (where == QLatin1String("list")) {
            typeInto(real->findChild<KAVTableView *>("tableViewEntriesAll"), {Qt::Key_Down, Qt::Key_Up}, QString());
        } else if (where == QLatin1String("export")) {
            const QString folder = ovxtest::freshDir("card");
            // An earlier file whose name starts like the new one. It gives the name field
            // something to complete, so the list opens while the name is typed.
            writeFile(folder + "/copy-1.qk2", "an earlier export", S);
            const QString target = folder + "/copy.qk2";
            ovxtest::ModalDialog<QFileDialog> chooser([&folder](QFileDialog *dialog) {
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                QApplication::setActiveWindow(dialog);
                name->setFocus(Qt::OtherFocusReason);
                QTRY_VERIFY(name->hasFocus());
                name->clear();
                // Stops at "cop", which matches copy-1.qk2, so the list is open when the rest is
                // typed. With "copy." nothing matches any more.
                QTest::keyClicks(name, folder + "/cop");
                // The name completes from the folder: the keys typed while its list is open go
                // to the list, which hands them to the name; once no file matches ("copy.") the
                // list closes and the keys go to the name itself.
                QTRY_VERIFY(name->completer()->popup()->isVisible());
                int throughList = 0;
                for (const char key : QByteArray("y.qk2")) {
                    QWidget *list = QApplication::activePopupWidget();
                    throughList += list ? 1 : 0;
                    // Each key goes where a real one would: to the open list, or else to the name
                    // field. The target is looked up anew for each character, because the list
                    // closes on the way.
                    QTest::keyClick(list ? list : name, key);
                }
                // At least one key must have gone through the list, or the test would have passed
                // without the case it is about.
                QVERIFY(throughList > 0);
                // A list still open would take the Return key for itself, and the dialog would not
                // be accepted.
                if (QWidget *list = QApplication::activePopupWidget())
                    QTest::keyClick(list, Qt::Key_Escape);
                QTest::keyClick(name, Qt::Key_Return);
            });
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Escape, QString()}});
            real->form().actionExportDatabaseBySdCard->trigger();
            QCOMPARE(chooser.count(), 1);
            QCOMPARE(boxes.texts, QStringList{"Das Ostrand wurde erfolgreich in den Export-Ordner kopiert."});
            QVERIFY(QFileInfo::exists(target));
        } else {
            typeInto(real->findChild<QWidget *>("entrydataEnvWeather1"), {}, QStringLiteral("sonnig"));
        }
        // The box script of the export lived in its own block and has ended, so this one starts
        // with the boxes of the switch.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, QStringLiteral("OK")}});
        real->form().actionStartCloudSync->trigger();
        QCOMPARE(boxes.texts.contains("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"), asked);
        // The two outcomes exclude each other here: without the save question the switch goes
        // through and the copy exists; with it the diary is not put into the cloud.
        QCOMPARE(QFileInfo::exists(cloud + "/diary.qk2"), !asked);
        real->document()->changes().clear();
    }

    // A synchronised diary chosen from the list of synchronised files with the keyboard opens
    // without a save question for the diary open before.
    void syncListByKeyboardAsksNoSave()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture first("first");
        ovxtest::DiaryFixture second("second");
        const QString chosen = second.dir() + "/Halle.qk2";
        QVERIFY(QFile::rename(second.path(), chosen));
        QVERIFY(QFile::copy(chosen, cloud + "/Halle.qk2"));
        // One time in whole seconds on both files and in the list, so the chosen diary needs no
        // copy when it is opened and no box about it can come up.
        const QDateTime time = QDateTime::fromSecsSinceEpoch(modified(chosen).toSecsSinceEpoch());
        for (const QString &file : {chosen, cloud + "/Halle.qk2"}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
        }
        // An empty script: no box is expected, and one that did come up would appear in texts.
        ovxtest::RealBoxes boxes({});
        RealWindow real;
        dynamic_cast<KAVAutoSync *>(real->cloudSync())->addSyncFile(chosen, time);
        QCOMPARE(real->openDocument(first.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(!real->document()->changes().isChanged());
        // Set up before the action is triggered, as the dialog runs its own event loop and trigger
        // returns only after it is closed. The function is called with the dialog while that loop
        // runs.
        ovxtest::ModalDialog<KAVSyncListDialog> list([](KAVSyncListDialog *dialog) {
            // Home moves to the first entry, Space selects it, and Space on the button presses it,
            // so the whole way goes without the mouse.
            QTest::keyClick(dialog->fileList(), Qt::Key_Home);
            QTest::keyClick(dialog->fileList(), Qt::Key_Space);
            QTest::keyClick(dialog->findChild<QPushButton *>("openButton"), Qt::Key_Space);
            // A list left open by a cancelled question closes.
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        real->form().actionShowCloudSyncFiles->trigger();
        QCOMPARE(list.count(), 1);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        QCOMPARE(real->documentPath(), chosen);
        real->document()->changes().clear();
    }

    // The only synchronised file is chosen when the list comes up: "Datei öffnen" opens it
    // straight away, where it asked to choose a file first.
    void onlySyncFileIsPreselected()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture first("first");
        ovxtest::DiaryFixture second("only");
        const QString chosen = second.dir() + "/Halle.qk2";
        QVERIFY(QFile::rename(second.path(), chosen));
        QVERIFY(QFile::copy(chosen, cloud + "/Halle.qk2"));
        const QDateTime time = QDateTime::fromSecsSinceEpoch(modified(chosen).toSecsSinceEpoch());
        for (const QString &file : {chosen, cloud + "/Halle.qk2"}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
        }
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Escape, QString()}});
        RealWindow real;
        dynamic_cast<KAVAutoSync *>(real->cloudSync())->addSyncFile(chosen, time);
        QCOMPARE(real->openDocument(first.path(), false, true), ovx::OpenResult::Opened);
        QStringList selected;
        // The selection is read before the button is pressed, so it shows what the dialog chose by
        // itself. The texts are copied out because the dialog is gone when they are checked.
        ovxtest::ModalDialog<KAVSyncListDialog> list([&selected](KAVSyncListDialog *dialog) {
            for (QListWidgetItem *item : dialog->fileList()->selectedItems())
                selected << item->text();
            dialog->findChild<QPushButton *>("openButton")->click();
            // A list left open by a warning closes.
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        real->form().actionShowCloudSyncFiles->trigger();
        QCOMPARE(list.count(), 1);
        QCOMPARE(selected, QStringList{chosen});
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        QCOMPARE(real->documentPath(), chosen);
        real->document()->changes().clear();
    }

    void syncListShowsTheSynchronisedPaths()
    {
        activeDropbox();
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        auto *sync = dynamic_cast<KAVAutoSync *>(real->cloudSync());
        const QString dir = ovxtest::freshDir("listed");
        // A new path goes to the front of the list, so adding C, B, A gives A, B, C, and the
        // dialog shows that order.
        for (const char *name : {"C.qk2", "B.qk2", "A.qk2"})
            sync->addSyncFile(dir + "/" + name, S);
        KAVSyncListDialog dialog(real.window.get());
        dialog.setMainWindow(real.window.get());
        dialog.fillFileList();
        QStringList shown;
        for (int i = 0; i < dialog.fileList()->count(); ++i)
            shown << dialog.fileList()->item(i)->text();
        QCOMPARE(shown, (QStringList{dir + "/A.qk2", dir + "/B.qk2", dir + "/C.qk2"}));
        // With three entries none is chosen beforehand, unlike a list with a single one, so
        // opening asks for a choice first.
        dialog.openFileClicked();
        QCOMPARE(recorded.texts().last(), QString("Bitte wählen Sie zunächst eine Datei aus."));
        QCOMPARE(real->form().menuSyncFiles->actions().size(), 3);
    }

    void switchingToManualSynchronisation()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("manual-switch");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        recorded.answer(ovx::BoxButton::Ok);
        // Brings the diary into the cloud by the normal command, so that the change to manual has
        // a cloud copy and a list entry to take away.
        real->form().actionStartCloudSync->trigger();
        QVERIFY(QFileInfo::exists(cloud + "/diary.qk2"));
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::Yes);
        // The one call does the whole change: it asks, deletes the cloud copy, takes the diary off
        // the automatic list and puts it on the manual one.
        QVERIFY(real->cloudSync()->switchToManualSync(diary.path()));
        QCOMPARE(recorded.titles(), QStringList{"manuelle Synchronisation"});
        QVERIFY(!QFileInfo::exists(cloud + "/diary.qk2"));
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
        QCOMPARE(real->cloudSync()->manualSyncFiles(), QStringList{diary.path()});
        QVERIFY(real->form().actionStartCloudSync->isEnabled());
        // Already on the manual list: no question.
        recorded.asked.clear();
        // Repeating the call succeeds without a box, so a caller need not check the list first.
        QVERIFY(real->cloudSync()->switchToManualSync(diary.path()));
        QVERIFY(recorded.asked.isEmpty());
    }

    void switchingOffTakesTheNewerCloudVersion()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("newer-cloud");
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        recorded.answer(ovx::BoxButton::Ok);
        real->form().actionStartCloudSync->trigger();
        // One minute after the diary's time, in whole seconds, which makes the cloud copy the
        // newer one without changing its content.
        const QDateTime later = QDateTime::fromSecsSinceEpoch(modified(diary.path()).toSecsSinceEpoch() + 60);
        setModified(cloud + "/diary.qk2", later);
        const QString exchange = cloud + "/diary.2016-05-04T10-22-33.qkz";
        writeFile(exchange, "x", S);
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::Ok);
        // The index of the button; with this choice the waiting exchange file is not imported and
        // must still be in the folder at the end.
        recorded.answerCustom(2); // leave the exchange file for a later import
        real->form().actionStopCloudSync->trigger();
        // The diary has the time of the cloud copy and a backup beside it, so the newer version
        // was fetched before the copy in the cloud was deleted. The window shows the same diary as
        // before.
        QCOMPARE(modified(diary.path()), later);
        QVERIFY(QFileInfo::exists(diary.path() + ".bak"));
        QCOMPARE(real->documentPath(), diary.path());
        QVERIFY(!QFileInfo::exists(cloud + "/diary.qk2"));
        QVERIFY(QFileInfo::exists(exchange));
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
        QCOMPARE(recorded.texts().last(),
                 QString("Die automatische Synchronisation wurde ausgeschaltet.\nDas Dokument steht nicht mehr zur "
                         "Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung."));
    }

    // Switching off with both sides changed since the last synchronisation asks which changes
    // count, whatever side is newer; discarding the mobile device's changes keeps them in a
    // backup beside the diary and says so. With one side changed nothing is asked.
    void switchingOffWithBothSidesChanged_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("localOffset");
        QTest::addColumn<int>("cloudOffset");
        QTest::addColumn<bool>("asked");
        // Offsets count from S, the stored time. Unsaved work counts as a local change even where
        // the local file is untouched, as in this row with offset 0 against 60.
        QTest::newRow("unsaved changes, cloud changed") << true << 0 << 60 << true;
        QTest::newRow("saved changes, cloud newer still") << false << 30 << 60 << true;
        QTest::newRow("saved changes after the cloud changed") << false << 60 << 30 << true;
        QTest::newRow("only the cloud changed") << false << 0 << 60 << false;
        QTest::newRow("only the local file changed") << false << 60 << 0 << false;
    }
    void switchingOffWithBothSidesChanged()
    {
        QFETCH(bool, unsaved);
        QFETCH(int, localOffset);
        QFETCH(int, cloudOffset);
        QFETCH(bool, asked);
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("switch-off");
        const QString path = diary.path();
        const QString cloudCopy = cloud + "/diary.qk2";
        writeMobileCopy(cloudCopy);
        // Both files are at S while the window is built and the diary opened, so the run at the
        // start copies nothing. The offsets of the row are set afterwards, when the diary is
        // already open.
        setModified(path, S);
        setModified(cloudCopy, S);
        {
            KAVAutoSync lists(ovxtest::installedPort());
            lists.addSyncFile(path, S);
        }
        RealWindow real;
        QCOMPARE(real->openDocument(path, false, true), ovx::OpenResult::Opened);
        setModified(path, S.addSecs(localOffset));
        setModified(cloudCopy, S.addSecs(cloudOffset));
        real->document()->changes().set(unsaved);
        // Taken after the set-up and before the command, so the later comparisons show which of
        // the two contents survived and where.
        const QByteArray localBefore = readFile(path);
        const QByteArray cloudBefore = readFile(cloudCopy);
        const QString backup = diary.dir() + "/diary.cloud_backup.qk2";
        // The second click depends on the row: with changes on both sides the conflict box comes
        // up there and the mobile device's changes are discarded. The script is long enough for
        // the row with the most boxes.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"},
                                  {ovxtest::RealBoxes::Click, asked ? "Änderungen des Mobilgeräts verwerfen" : "OK"},
                                  {ovxtest::RealBoxes::Click, "OK"},
                                  {ovxtest::RealBoxes::Click, "Änderungen später speichern"},
                                  {ovxtest::RealBoxes::Click, "OK"}});
        real->form().actionStopCloudSync->trigger();
        real->document()->changes().clear();
        const QString conflict = "Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur "
                                 "Synchronisation anstehen.\n\nVorgang fortsetzen?";
        QCOMPARE(boxes.texts.contains(conflict), asked);
        QVERIFY(!QFileInfo::exists(cloudCopy));
        QVERIFY(real->cloudSync()->syncFiles().isEmpty());
        if (asked) {
            // The local work stays; the mobile device's is kept beside it.
            QCOMPARE(readFile(path), localBefore);
            QCOMPARE(readFile(backup), cloudBefore);
            QVERIFY(boxes.texts.contains("Von der Cloud-Datei\n" + QDir::toNativeSeparators(cloudCopy)
                                         + "\nwurde eine Sicherungskopie erstellt unter\n"
                                         + QDir::toNativeSeparators(backup) + "."));
            // The question whether to save now comes up only for work not yet in the file; the
            // rows whose changes are saved go without it.
            QCOMPARE(boxes.texts.contains("Möchten Sie die Änderungen jetzt speichern?"), unsaved);
        } else {
            QVERIFY(!QFileInfo::exists(backup));
            // One side changed: at cloud offset 60 the diary takes the cloud's content, at 0 it
            // keeps its own. No conflict means no backup of the cloud copy.
            QCOMPARE(readFile(path), cloudOffset > 0 ? cloudBefore : localBefore);
        }
    }

    void syncListShowsNoticeWhenEmpty()
    {
        activeDropbox();
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        real->form().actionShowCloudSyncFiles->trigger();
        // The notice takes the place of the list: it is the one box, and the command returns
        // without a dialog to close.
        QCOMPARE(recorded.texts(), QStringList{"Die automatische Synchronisation ist für keine Datei eingeschaltet."});
    }

    // A click on "Neu" and a key given while the listed diaries are synchronised reach the window
    // only when the run is done: the newer cloud copy of a listed diary is taken under the
    // notice, and then the new diary comes.
    void inputWaitsForTheRun()
    {
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("open");
        // A diary other than the open one, because an open diary is not replaced by its cloud
        // copy.
        const QString listed = ovxtest::freshDir("listed") + "/Bau.qk2";
        writeFile(listed, "local", S);
        writeFile(cloud + "/Bau.qk2", "cloud", S.addSecs(60));
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        auto *sync = dynamic_cast<KAVAutoSync *>(real->cloudSync());
        QVERIFY(sync);
        sync->addSyncFile(listed, S);
        QWidget *newButton = real.showWithNewButton();
        QVERIFY(newButton);

        ovxtest::QueuedInput input;
        // The click and the key are set up before the run starts, as if the user had acted during
        // it. The phase is set around the call, so each input is noted with the phase in which it
        // reached the window.
        input.click(newButton);
        input.key(real.window.get(), Qt::Key_Down);
        input.setPhase("during");
        sync->syncAllFiles();
        input.setPhase("after");
        QCOMPARE(readFile(listed), QByteArray("cloud"));
        QCOMPARE(recorded.texts(), QStringList{"Automatische Synchronisation läuft."});
        // Still the diary opened at the start: the click on "Neu" has not been carried out while
        // the run was going on.
        QCOMPARE(real->document()->filepath(), diary.path());

        input.deliver();
        QCOMPARE(input.seen(), QStringList({"click after", "key after"}));
        // An empty path belongs to a new diary that was not saved yet, so the click took effect
        // once the waiting input was let through.
        QVERIFY(real->document()->filepath().isEmpty());
    }
};

// Failures and interruptions of the copies: what the user is told and what stays behind.
class TestSyncFailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }

    // A full cloud folder is told at once with the system's reason; the cloud copy, the stored
    // time and the folder stay as they were.
    void fullCloudFolderIsToldAtOnce()
    {
        // The diary first: without a file system of its own the limit holds for every file.
        const QString dir = ovxtest::freshDir("full-local");
        // Six MiB against a folder limit of two MiB, so the copy runs out of room on the way and
        // not at its start.
        writeSparseFile(dir + "/Bau.qk2", 6 << 20, S.addSecs(60));
        const QString base = ovxtest::freshDir("full");
        const QString root = base + "/Dropbox";
        // Made before the folders inside it. The Dropbox is set up by hand in this test, since its
        // root has to be the small folder.
        ovxtest::SmallFolder small(root, 2 << 20);
        QVERIFY(QDir().mkpath(root + "/Apps/Tarvelo"));
        const QString cloud = root + "/Apps/Tarvelo";
        QDir().mkpath(base + "/config");
        QFile hostDb(base + "/config/host.db");
        QVERIFY(hostDb.open(QIODevice::WriteOnly));
        hostDb.write("4f6a2c8e0d\n" + root.toUtf8().toBase64() + "\n");
        hostDb.close();
        {
            QSettings settings;
            settings.setValue("syncCloud/dropboxConfigFolders", QStringList{base + "/config"});
            settings.setValue("syncCloud/activeCloud", 1);
        }
        writeFile(cloud + "/Bau.qk2", "old", S);
        {
            KAVAutoSync lists(ovxtest::installedPort());
            lists.addSyncFile(dir + "/Bau.qk2", S);
        }
        bool waited = false;
        QTimer watch;
        // Watches for the box that waits for a locked file. It must not come up for a full disk;
        // if it does, Cancel ends the wait and the check on waited fails.
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QProgressDialog *>(widget); dialog && dialog->isVisible()
                                                                              && dialog->labelText().contains("gesperrt")) {
                    waited = true;
                    dialog->cancel();
                }
        });
        watch.start(10);
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
        RealWindow real;
        QVERIFY(!waited);
        QCOMPARE(boxes.titles, QStringList{"Dateifehler"});
        // The small folder names the error its limit causes on this system, so the expected text
        // is built from it and not from a fixed number.
        const QString reason = std::strerror(small.error());
        QVERIFY2(boxes.texts.first().startsWith("Kopieren des Dokuments Bau.qk2 in den Cloud Ordner\n")
                     && boxes.texts.first().endsWith("Fehler " + QString::number(small.error()) + "\n" + reason),
                 qPrintable(boxes.texts.first()));
        QCOMPARE(readFile(cloud + "/Bau.qk2"), QByteArray("old"));
        QCOMPARE(temporaryFiles(cloud), QStringList());
        // The stored time has not moved, so the diary still counts as changed and the next run
        // tries the copy again.
        QCOMPARE(real->cloudSync()->lastSyncTime(dir + "/Bau.qk2"), S);
        QCOMPARE(real->cloudSync()->syncFiles(), QStringList{dir + "/Bau.qk2"});
    }

    // A program killed in the middle of a copy leaves no file that the cloud client would
    // carry to other devices; whatever it left is gone after the next synchronisation, which
    // then completes the copy.
    void killedCopyLeavesNothing_data()
    {
        QTest::addColumn<bool>("up");
        QTest::newRow("into the cloud folder") << true;
        QTest::newRow("over the diary, while its backup is made") << false;
    }
    void killedCopyLeavesNothing()
    {
        QFETCH(bool, up);
        const QString cloud = activeDropbox();
        const QString dir = ovxtest::freshDir("killed");
        const QString local = dir + "/Big.qk2";
        // 64 MiB, so there is a middle of the copy to stop in. The files are sparse and cost
        // little.
        const qint64 size = 64 << 20;
        if (up) {
            writeSparseFile(local, size, S.addSecs(60));
            writeFile(cloud + "/Big.qk2", "old", S);
        } else {
            writeFile(local, "local", S);
            writeSparseFile(cloud + "/Big.qk2", size, S.addSecs(60));
        }
        ovxtest::GroupProcess child;
        // A separate program, because the copy has to die with its process; in this one
        // destructors would still clean up.
        child.start(ovxtest::buildDir() + "/tests/syncchild",
                    up ? QStringList{"up", local, cloud + "/Big.qk2"} : QStringList{"down", cloud + "/Big.qk2", local});
        QVERIFY(child.waitForStarted());
        child.noteGroup();
        // The child prints the line from inside its copy and then waits on its standard input.
        // Once it is read, part of the file is written and the copy stands still, so the kill does
        // not depend on timing.
        QVERIFY(ovxtest::waitForLine(child, up ? "copying" : "backing up"));
        // Meanwhile a copy with a name, if the file system has no files without one, is locked.
        for (const QString &folder : {cloud, dir})
            for (const QString &name : temporaryFiles(folder))
                QVERIFY2(ovx::FileLock::isHeldElsewhere(folder + "/" + name), qPrintable(name));
        QVERIFY(child.endGroup());
        // What the killed copy may leave is a partial file under a temporary name; it is smaller
        // than the source and does not bear the diary's name.
        for (const QString &name : temporaryFiles(cloud))
            QVERIFY2(QFileInfo(cloud + "/" + name).size() < size, qPrintable(name));

        {
            // The list is written after the child has ended, so the run of the window below is the
            // one that clears the folders and finishes the copy.
            KAVAutoSync lists(ovxtest::installedPort());
            lists.addSyncFile(local, S);
        }
        ovxtest::RealBoxes boxes({});
        RealWindow real;
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join("\n--\n")));
        QCOMPARE(temporaryFiles(cloud), QStringList());
        QCOMPARE(temporaryFiles(dir), QStringList());
        // In both directions the big file is the newer one, so both sides have its size and its
        // time in the end, and the temporary files are gone without a message.
        QCOMPARE(QFileInfo(local).size(), size);
        QCOMPARE(QFileInfo(cloud + "/Big.qk2").size(), size);
        QCOMPARE(modified(local), modified(cloud + "/Big.qk2"));
    }

    // Temporary files of our naming left by killed runs (of this version or of earlier ones)
    // go at the next synchronisation, in the cloud folder and beside the diary; a copy a
    // running program writes, one still changing and the user's own files stay.
    void leftoversOfKilledRunsGo()
    {
        const QString cloud = activeDropbox();
        const QString dir = ovxtest::freshDir("leftovers");
        // Both files are at the stored time, so no copy is due. The clean-up has to happen in a
        // run that has nothing else to do.
        writeFile(dir + "/Bau.qk2", "local", S);
        writeFile(cloud + "/Bau.qk2", "local", S);
        // Names made of a diary's file name, a random part and .tmp. One belongs to Halle.qk2,
        // which is not on the list here: in the cloud folder leftovers of other diaries go too.
        const QStringList cloudLeft{"Bau.qk2.dUKsHb.tmp", "Bau.qk2.0a1b2c3d.tmp", "Halle.qk2.9f8e7d6c.tmp"};
        // Kept for different reasons: the diary itself, two files of the user's own, one locked by
        // another program and one with a time of just now.
        const QStringList cloudKept{"Bau.qk2", "Bau.qk2.backup.tmp", "Bau.qk2.89abcdef.tmp", "Halle.qk2.7a7a7a7a.tmp",
                                    "Notizen.tmp"};
        const QStringList localLeft{"Bau.qk2.Xy12ab.tmp", "Bau.qk2.bak.00ff00ff.tmp", "Bau.qk2.3c4d5e6f.tmp"};
        const QStringList localKept{"Bau.qk2", "Bau.qk2.backup.tmp"};
        // The diary was written above and must keep its content, so names that already exist are
        // passed over. The others get the old time S, which tells a leftover from a file still
        // being written.
        for (const QString &name : cloudLeft + cloudKept)
            if (!QFileInfo::exists(cloud + "/" + name))
                writeFile(cloud + "/" + name, "x", S);
        for (const QString &name : localLeft + localKept)
            if (!QFileInfo::exists(dir + "/" + name))
                writeFile(dir + "/" + name, "x", S);
        // A copy the cloud client is still bringing from another computer.
        writeFile(cloud + "/Halle.qk2.7a7a7a7a.tmp", "x", QDateTime::currentDateTime());
        // A copy on its way, written by another program.
        ovxtest::GroupProcess holder;
        // The lock has to be held by another process, as a real copy of a second running program
        // would hold it.
        holder.start(ovxtest::buildDir() + "/tests/syncchild", {"lock", cloud + "/Bau.qk2.89abcdef.tmp"});
        QVERIFY(holder.waitForStarted());
        holder.noteGroup();
        QVERIFY(ovxtest::waitForLine(holder, "locked"));
        {
            KAVAutoSync lists(ovxtest::installedPort());
            lists.addSyncFile(dir + "/Bau.qk2", S);
        }
        ovxtest::RealBoxes boxes({});
        RealWindow real;
        // The holder ends after the window's run, so the lock was in force during the clean-up.
        // Its success also shows that the child was still there.
        QVERIFY(holder.endGroup());
        // The run also brings the word lists into the cloud folder, which adds this file to those
        // that were kept.
        QStringList expectedCloud = cloudKept + QStringList{"Completer.xml"};
        expectedCloud.sort();
        QStringList expectedLocal = localKept;
        expectedLocal.sort();
        QCOMPARE(QDir(cloud).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedCloud);
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedLocal);
    }

    // After a crash the diary's unsaved work waits in its working copy: the start-up
    // synchronisation says so once and what happens, the opening brings the work back, and the
    // save then offers the choice between it and the newer cloud version. So too when the lock
    // file is gone or still marked pending but the copy holds what the diary lacks.
    void unfinishedEarlierRunIsToldOnce_data()
    {
        QTest::addColumn<QString>("lockFile");
        QTest::addColumn<bool>("changed");
        // With this user's lock file the unfinished work is recognised even if the copy equals the
        // diary. In the other two rows the lock file proves nothing, so a change in the copy has
        // to show it.
        QTest::newRow("this user's lock file") << "own" << false;
        QTest::newRow("no lock file, a change in the copy") << "missing" << true;
        QTest::newRow("pending lock file, a change in the copy") << "pending" << true;
    }
    void unfinishedEarlierRunIsToldOnce()
    {
        QFETCH(QString, lockFile);
        QFETCH(bool, changed);
        const QString cloud = activeDropbox();
        ovxtest::DiaryFixture diary("unfinished");
        const QString path = diary.path();
        writeMobileCopy(cloud + "/diary.qk2");
        // The cloud copy is a minute newer than the stored time and the local file is not, which
        // would normally mean a copy down. The working copy is what has to hold that back.
        setModified(cloud + "/diary.qk2", S.addSecs(60));
        setModified(path, S);
        // What a run killed with the diary open leaves: its working copy and this user's lock file.
        const QString workingCopy = OvxDocFiles::workingCopyPath(path);
        QVERIFY(QFile::copy(path, workingCopy));
        if (changed)
            QVERIFY(ovxtest::execSql(workingCopy, {"INSERT INTO meta (key, value) VALUES ('unsaved', 'work')"}));
        const QString lock = OvxDocFiles::lockFilePath(path);
        if (lockFile == "own")
            QVERIFY(OvxDocFiles::writeLockFile(lock));
        else if (lockFile == "pending")
            QVERIFY(OvxDocFiles::writePendingLockFile(lock) && OvxDocFiles::isPendingLockFile(lock));
        {
            KAVAutoSync lists(ovxtest::installedPort());
            lists.addSyncFile(path, S);
        }
        const QByteArray localBefore = readFile(path);
        const QByteArray cloudBefore = readFile(cloud + "/diary.qk2");
        const QString told = "Für das Dokument\n" + QDir::toNativeSeparators(path)
                             + "\nwurde eine nicht abgeschlossene frühere Bearbeitung gefunden";
        // One click for each box in order: the notice at the start, the message when the diary is
        // opened, the choice on saving, and the box after it.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"},
                                  {ovxtest::RealBoxes::Click, "OK"},
                                  {ovxtest::RealBoxes::Click, "Aktuelle Änderungen behalten"},
                                  {ovxtest::RealBoxes::Click, "OK"}});
        RealWindow real;
        // Just the notice, and no copy in either direction: both files have the same bytes as
        // before and the stored time is unchanged.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith(told), qPrintable(boxes.texts.first()));
        QCOMPARE(readFile(path), localBefore);
        QCOMPARE(readFile(cloud + "/diary.qk2"), cloudBefore);
        QCOMPARE(real->cloudSync()->lastSyncTime(path), S);

        // Opened: told nothing more about the run, the work comes back.
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        real->form().actionFileOpen->trigger();
        ovx::setFileChooser({});
        QCOMPARE(real->documentPath(), path);
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(boxes.texts.last().startsWith("Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß "
                                               "abgeschlossen."),
                 qPrintable(boxes.texts.last()));
        // The earlier run must not be mistaken for a diary open in the program, whose message
        // would leave the user with nothing to close.
        for (const QString &text : qAsConst(boxes.texts))
            QVERIFY2(!text.contains("Die Zieldatei ist momentan zur Bearbeitung geöffnet."), qPrintable(text));

        // Saved: the choice between the work and the cloud version; the cloud version is kept.
        real->form().actionFileSave->trigger();
        // The third box, at index 2. The cloud copy is still a minute newer than the stored time,
        // and the save is the first moment at which both versions would meet.
        QVERIFY2(boxes.texts.value(2).startsWith("Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen "
                                                 "Datei geändert."),
                 qPrintable(boxes.texts.join("\n--\n")));
        // The current changes were chosen, so the cloud's version goes into a backup beside the
        // diary, and the row from the working copy must now be in the diary file itself.
        QCOMPARE(readFile(diary.dir() + "/diary.cloud_backup.qk2"), cloudBefore);
        if (changed)
            QCOMPARE(ovxtest::queryColumn(path, "SELECT value FROM meta WHERE key = 'unsaved'"), QStringList{"work"});
    }
};

OVX_TEST_CLASS(TestSyncDecision)
OVX_TEST_CLASS(TestSyncLists)
OVX_TEST_CLASS(TestSyncCommands)
OVX_TEST_CLASS(TestSyncFailures)
#include "tst_autosync.moc"
