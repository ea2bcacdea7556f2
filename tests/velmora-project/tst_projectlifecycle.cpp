// The files around a project and its lifecycle: working copy, lock file, backups, the open of a
// left-over working copy, a damaged file and its restore, save and save as, a second program
// on the same project and a save killed at random points.
#include "documentresults.h"
#include "fixtures.h"
#include "identity.h"
#include "ovxdocfiles.h"
#include "ovxdates.h"
#include "ovxtest.h"
#include "projectfixture.h"
#include "recordedboxes.h"
#include "woxsqltablemodel.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <csignal>
#include <sys/types.h>

using namespace woxtest;

namespace {
// Drives a project through create, open, save, save as, close and restore in fresh folders, then
// checks the outcome from three sides: the files left beside the project, the content marker in
// its meta table, and the message boxes recorded along the way. Boxes are recorded by an object
// made before the call that may show them, and files are often counted only after the project has
// left its scope, since its end takes the lock file and working copy away. Where a second process
// is needed, the helper program at this path opens or saves the same project and reports its
// progress in lines the tests wait for.
QString childProgram()
{
    return ovxtest::buildDir() + QStringLiteral("/tests/projectchild");
}

using ovxtest::waitForLine;

// A working copy and lock file as a lost run leaves them: a copy of the file with its own
// marker, and a lock file naming the holder.
void leaveWorkingCopy(const QString &path, const QString &content, const QStringList &lockLines)
{
    // The marker is changed in the copy alone, so a later openContent() tells which of the two was
    // opened. UPDATE adds no row: the copied project must already hold its content row.
    const QString working = OvxDocFiles::workingCopyPath(path);
    QVERIFY(QFile::copy(path, working));
    QVERIFY(ovxtest::execSql(working, {QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'content'").arg(content)}));
    // An empty list stands for a working copy that no lock file claims. Otherwise the lines are
    // user, computer, date and time, in this order and without a process id.
    if (!lockLines.isEmpty())
        QVERIFY(ovxtest::writeFile(path + ".udf", (lockLines.join('\n') + '\n').toUtf8()));
}
} // namespace

// Covers what lies beside the project file: lock file, working copy, temporary names, backups, and
// the damaged file that a restore sets aside.
class TestProjectFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and each data row, so a backup limit set by
    // one row doesn't reach the next.
    void init() { ovxtest::clearSettings(); }

    void lockFiles()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        {
            // The first save of a new project writes the lock file too, with the process id, so
            // that the diary program can bring this Velmora to the front.
            Project p;
            QVERIFY(p->createProject());
            // A new project has no file yet, hence nothing to lock; the path appears with the
            // first save.
            QVERIFY(p->lockFilePath().isEmpty());
            QCOMPARE(p->saveProject(path), ovx::SaveResult::Saved);
            QCOMPARE(p->lockFilePath(), path + ".udf");
            // Read without waiting, unlike after the open further down: the save has returned, and
            // the five lines must be complete by then.
            const QStringList lines = linesOf(path + ".udf");
            QCOMPARE(lines.size(), 5);
            QCOMPARE(lines.at(4), QString::number(QCoreApplication::applicationPid()));
            QCOMPARE(lines.at(0), ovx::userName());
            QCOMPARE(lines.at(1), ovx::computerName());
            QCOMPARE(lines.at(2), ovx::shortDateText(QDate::currentDate()));
            QVERIFY(QFile::exists(path + ".workingcopy"));
            QVERIFY(p->closeProject());
        }
        // The lock file and working copy are gone after closeProject(), and a first save to a new
        // name leaves no backup.
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
        {
            // Opening writes five, the fifth the process id (once the working copy is on the
            // disk: until then a last line marks it pending).
            Project p;
            QVERIFY(p.open(path));
            // Polls while the event loop runs, because open() may return before the lock file has
            // its final form. A plain compare here could catch the pending state.
            QTRY_COMPARE(linesOf(path + ".udf").size(), 5);
            const QStringList lines = linesOf(path + ".udf");
            QCOMPARE(lines.size(), 5);
            QCOMPARE(lines.at(4), QString::number(QCoreApplication::applicationPid()));
            QCOMPARE(ovxtest::filesIn(dir), QStringList({"P.fxp", "P.fxp.udf", "P.fxp.workingcopy"}));
        }
        // This block didn't call closeProject(): the two files must go when p leaves its scope.
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
    }

    void temporaryNamesDiffer()
    {
        QSet<QString> names;
        for (int i = 0; i < 20; ++i) {
            // Odd rounds ask for a pdf suffix, even ones for none: i = 1 must end in .pdf, i = 2
            // must not.
            const QString name = WOXProject::tempFileName(i % 2 ? QStringLiteral("pdf") : QString());
            QVERIFY(!name.isEmpty());
            QVERIFY(QFileInfo(name).fileName().startsWith("wox_temp."));
            QCOMPARE(name.endsWith(".pdf"), i % 2 == 1);
            names.insert(name);
        }
        // A set drops duplicates, so 20 entries mean that no two of the 20 calls gave the same
        // name.
        QCOMPARE(names.size(), 20);
    }

    void backupRotation_data()
    {
        // Each row gives the limit, the backups present beforehand and the files expected after
        // two saves in one session. The expected lists stand in the order filesIn() returns, with
        // digits before letters.
        QTest::addColumn<int>("backups");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // -1 leaves the setting unwritten, so the default applies. Two saves still give a single
        // backup, as the second one doesn't push the first one's backup up.
        QTest::newRow("default five") << -1 << QStringList() << QStringList({"P.fxp", "P.fxp.bak"});
        // Traced: the old .bak goes to 01, the old 01 fills the free 02, and 09 to 11 stay. After
        // both saves .bak holds "1"; the state "0" is in no backup, so the set moved up once, not
        // twice.
        QTest::newRow("twelve") << 12
                                << QStringList({"P.fxp.bak", "P.fxp.01.bak", "P.fxp.09.bak", "P.fxp.10.bak",
                                                "P.fxp.11.bak"})
                                << QStringList({"P.fxp", "P.fxp.01.bak", "P.fxp.02.bak", "P.fxp.09.bak",
                                                "P.fxp.10.bak", "P.fxp.11.bak", "P.fxp.bak"});
        // With a limit of one, a 01 backup that is already there isn't deleted.
        QTest::newRow("one") << 1 << QStringList({"P.fxp.bak", "P.fxp.01.bak"})
                             << QStringList({"P.fxp", "P.fxp.01.bak", "P.fxp.bak"});
        // Zero turns backups off: both saves leave the project file alone in the folder.
        QTest::newRow("none") << 0 << QStringList() << QStringList({"P.fxp"});
    }
    void backupRotation()
    {
        QFETCH(int, backups);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        if (backups >= 0)
            QSettings().setValue("File/NumberOfBackups", backups);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "0"));
        // Every planted backup holds its own name as its bytes, which shows afterwards where each
        // one was moved.
        for (const QString &name : before)
            QVERIFY(ovxtest::writeFile(dir + '/' + name, name.toUtf8()));
        {
            // The block ends the project before the files are listed; otherwise the lock file and
            // working copy would be in the list too.
            Project p;
            QVERIFY(p.open(path));
            QVERIFY(setOpenContent("1"));
            QCOMPARE(p->saveProject(), ovx::SaveResult::Saved);
            QVERIFY(setOpenContent("2"));
            QCOMPARE(p->saveProject(), ovx::SaveResult::Saved);
        }
        QCOMPARE(ovxtest::filesIn(dir), after);
        QCOMPARE(contentOf(path), QStringLiteral("2"));
        // The newest backup is the state the last save replaced: "2" is in the file, so "1" is in
        // the backup.
        if (backups != 0)
            QCOMPARE(contentOf(path + ".bak"), QStringLiteral("1"));
        // What moved up is the old newest backup; the gap at 02 took the old 01, and the backups
        // past the gap stayed where they were, none dropped while there was room.
        if (backups == 12) {
            QCOMPARE(ovxtest::readFile(dir + "/P.fxp.01.bak"), QByteArray("P.fxp.bak"));
            QCOMPARE(ovxtest::readFile(dir + "/P.fxp.02.bak"), QByteArray("P.fxp.01.bak"));
            for (const char *kept : {"P.fxp.09.bak", "P.fxp.10.bak", "P.fxp.11.bak"})
                QCOMPARE(ovxtest::readFile(dir + '/' + kept), QByteArray(kept));
        }
    }

    void backupSearchLooksAtEightNames()
    {
        // The limit is lower than the number of backups planted below. The search has to go past
        // it, as backups made under a higher limit may still be the only intact ones.
        QSettings().setValue("File/NumberOfBackups", 3);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path));
        // Indexes 0 to 6 hold plain text that is no database; only index 7 is a real copy. The
        // search must pass seven bad ones and still return the eighth.
        for (int i = 0; i < 7; ++i)
            QVERIFY(ovxtest::writeFile(OvxDocFiles::backupPath(path, i), "no database"));
        QVERIFY(QFile::copy(path, OvxDocFiles::backupPath(path, 7)));
        WOXProject project;
        int count = 0;
        QCOMPARE(project.findNewestIntactBackup(path, count), OvxDocFiles::backupPath(path, 7));
        // The count takes in the damaged backups as well: 7 bad ones and 1 intact one make 8.
        QCOMPARE(count, 8);
    }

    void restoreSetsTheDamagedFileAside()
    {
        // The folder's name equals the file suffix. The name for the file set aside may change
        // only the file name, not the folder.
        const QString dir = ovxtest::freshDir() + "/fxp";
        const QString path = dir + "/Projekt.fxp";
        QVERIFY(makeProject(path, "damaged"));
        QVERIFY(makeProject(path + ".bak", "backup"));
        // ERROR and ERROR.01 are taken, so the damaged file must get 02 and neither of the two may
        // be overwritten.
        QVERIFY(ovxtest::writeFile(dir + "/Projekt.ERROR.fxp", "x"));
        QVERIFY(ovxtest::writeFile(dir + "/Projekt.ERROR.01.fxp", "x"));
        WOXProject project;
        QString aside;
        QString error;
        QCOMPARE(project.restoreBackup(path, path + ".bak", aside, error), ovx::RestoreResult::Restored);
        QCOMPARE(aside, dir + "/Projekt.ERROR.02.fxp");
        QCOMPARE(contentOf(path), QStringLiteral("backup"));
        QCOMPARE(contentOf(aside), QStringLiteral("damaged"));
        // The backup is copied, not moved: it is still there after the restore and can be used
        // again.
        QCOMPARE(contentOf(path + ".bak"), QStringLiteral("backup"));
        // The three refusals differ in what is absent: the path, the project file, or the backup
        // of a project that exists.
        QCOMPARE(project.restoreBackup(QString(), path + ".bak", aside, error), ovx::RestoreResult::EmptyPath);
        QCOMPARE(project.restoreBackup(dir + "/missing.fxp", path + ".bak", aside, error),
                 ovx::RestoreResult::MissingFile);
        QCOMPARE(project.restoreBackup(path, dir + "/missing.bak", aside, error), ovx::RestoreResult::CopyFailed);
        // With the system's reason after the message.
        QCOMPARE(error, QStringLiteral("Fehler beim Kopieren der Backup-Datei missing.bak.\n\n")
                            + QString::fromLocal8Bit(std::strerror(ENOENT)));
        // The failed copy must leave a project at its path. Had the file been set aside without
        // being put back, nothing could be read here.
        QCOMPARE(contentOf(path), QStringLiteral("backup"));
    }
};

// Covers the decisions open() makes before a project is in use: refuse it, reopen left-over work,
// set a working copy aside, or offer a backup. The box titles and texts show which way was taken.
class TestProjectOpen : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void missingFile()
    {
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(!p.open("/nowhere/P.fxp"));
        // The box has already told the user the reason, so reportError is false and the caller has
        // no second message to show.
        QVERIFY(!p.reportError);
        // A path that leads nowhere is also handed to the host for removal from its recent files.
        QCOMPARE(p.host.removedRecent, QStringList{"/nowhere/P.fxp"});
        QCOMPARE(recorded.texts(), QStringList{"Die Datei\n/nowhere/P.fxp\nexistiert nicht."});
    }

    void newerVersionRefused_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("opens");
        // 0.1 still opens and 0.2 doesn't. A version that is empty or can't be read as a number
        // counts as not newer, so such files stay usable.
        QTest::newRow("0.2") << "0.2" << false;
        QTest::newRow("1.0") << "1.0" << false;
        QTest::newRow("0.1") << "0.1" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("garbage") << "x.y" << true;
    }
    void newerVersionRefused()
    {
        QFETCH(QString, version);
        QFETCH(bool, opens);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'fileversion'").arg(version)}));
        ovxtest::RecordedBoxes recorded;
        Project p;
        QCOMPARE(p.open(path), opens);
        if (!opens) {
            QVERIFY(!p.reportError);
            QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
            // p still exists here, so the refused open itself must have left no lock file or
            // working copy, not the end of p.
            QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
        } else {
            // The version is reported as it stands in the file, even when it is empty or "x.y".
            QCOMPARE(p->fileVersion(), version);
        }
    }

    void ownWorkingCopyIsReopened()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "saved"));
        // User and computer match this run, which makes the working copy our own. The old date
        // doesn't matter, and neither does the absent process id.
        leaveWorkingCopy(path, "unsaved", {ovx::userName(), ovx::computerName(), "01.02.24", "10:00"});
        // Damage to the file itself goes unnoticed: the working copy is used as it is.
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p.open(path));
        QCOMPARE(openContent(), QStringLiteral("unsaved"));
        QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
        QVERIFY(recorded.texts().first().startsWith("Die letzte Bearbeitung der Mängel-Datei"));
    }

    void otherUsersWorkingCopyIsSetAside()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "saved"));
        // Neither name matches this run, so the copy isn't opened as our own work.
        leaveWorkingCopy(path, "theirs", {"jemand", "anderswo", "01.02.24", "10:00"});
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p.open(path));
        QCOMPARE(openContent(), QStringLiteral("saved"));
        // The other user's work is kept under a new name, while the project opens in its saved
        // state. One box names both the user and the new file.
        QCOMPARE(contentOf(dir + "/P.RECOVERED.fxp"), QStringLiteral("theirs"));
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("jemand"));
        QVERIFY(recorded.texts().first().contains("P.RECOVERED.fxp"));
    }

    // A working copy no lock file claims goes without a word when it holds nothing the project
    // lacks; one that holds a change is reopened as unsaved work.
    void workingCopyWithoutLockFile_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("unchanged copy goes") << false;
        QTest::newRow("changed copy is reopened") << true;
    }
    void workingCopyWithoutLockFile()
    {
        QFETCH(bool, changed);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "saved"));
        if (changed)
            leaveWorkingCopy(path, "stale", {});
        else
            QVERIFY(QFile::copy(path, OvxDocFiles::workingCopyPath(path)));
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p.open(path));
        QCOMPARE(openContent(), changed ? QStringLiteral("stale") : QStringLiteral("saved"));
        QCOMPARE(recorded.titles(), changed ? QStringList{"Datei öffnen"} : QStringList());
        QCOMPARE(p->changes().isChanged(), changed);
        // Closing without a save drops the reopened change: the file still says "saved", and the
        // working copy is gone in both rows.
        QVERIFY(p->closeProject());
        QCOMPARE(contentOf(path), QStringLiteral("saved"));
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
    }

    void damagedFileRestoredFromBackup()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "damaged"));
        QVERIFY(addBulk(path));
        QVERIFY(makeProject(path + ".bak", "backup"));
        QVERIFY(damage(path));
        // Makes sure the damage really shows in SQLite's check. Without it the test could pass the
        // open without meeting a damaged file.
        QVERIFY(ovxtest::quickCheck(path) != "ok");
        ovxtest::RecordedBoxes recorded;
        // The answer has to be set before open(), which shows the box. With a backup present,
        // button 0 restores it; without one, button 0 is the cancel button, as the next test
        // shows.
        recorded.answerCustom(0);
        Project p;
        QVERIFY(p.open(path));
        QCOMPARE(openContent(), QStringLiteral("backup"));
        QCOMPARE(recorded.titles(), QStringList({"Beschädigte Datenbank-Datei", "Backup wiederherstellen"}));
        // The restore keeps the damaged file under the ERROR name instead of deleting it.
        QVERIFY(QFile::exists(dir + "/P.ERROR.fxp"));
    }

    void damagedFileWithoutBackup_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        // The same box is answered in two ways: 0 gives up and must leave just the project file, 1
        // opens the file in spite of the damage.
        QTest::newRow("cancel") << 0 << false;
        QTest::newRow("open damaged") << 1 << true;
    }
    void damagedFileWithoutBackup()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "damaged"));
        QVERIFY(addBulk(path));
        QVERIFY(damage(path));
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(button);
        Project p;
        QCOMPARE(p.open(path), opens);
        QVERIFY(recorded.texts().first().contains("Es existieren keine Backup-Dateien."));
        if (!opens) {
            QVERIFY(!p.reportError);
            QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
        }
    }

    void foreignFileRefused()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/fremd.fxp";
        // A valid SQLite file with a meta table, but without the table WOX. Being a database isn't
        // enough to be taken for a project.
        QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                                                 "CREATE TABLE other (id INTEGER)"}));
        // The bytes are kept for comparison, since even a small change to a refused file would be
        // a write to someone else's database.
        const QByteArray before = ovxtest::readFile(path);
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(!p.open(path));
        QVERIFY(!p->isValid());
        QCOMPARE(recorded.texts(), QStringList{"Tabelle WOX fehlt"});
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"fremd.fxp"});
        QCOMPARE(ovxtest::readFile(path), before);
        // Qt keeps connections in a list by name. A refused open must take its own one out, or it
        // would still be registered at the next open.
        QVERIFY(!QSqlDatabase::contains(WOXProject::ConnectionName));
    }

    void automaticImportRunsOnOpen()
    {
        const QString path = ovxtest::freshDir() + "/P.fxp";
        QVERIFY(makeProject(path));
        QVERIFY(ovxtest::execSql(path, {"INSERT INTO meta (key, value) VALUES ('automaticImportMode', '1')"}));
        Project p;
        QVERIFY(p.open(path));
        // One entry means one import request for the open; its value true comes through to the
        // host.
        QCOMPARE(p.host.imports, QList<bool>{true});
    }
};

// Covers what a save changes in the open project and what must stay as it was when the save is
// refused or fails.
class TestProjectSave : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void plainSaveOfANewProjectNeedsAName()
    {
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p->createProject());
        QCOMPARE(p->saveProject(), ovx::SaveResult::Failed);
        QCOMPARE(recorded.texts(), QStringList{"Dateiname fehlt."});
        // The failed save costs no work: the project is still open and can be saved under a name.
        QVERIFY(p->isValid());
    }

    void saveRenewsModelsAndClearsFlags()
    {
        const QString path = ovxtest::freshDir() + "/P.fxp";
        Project p;
        QVERIFY(p->createProject());
        // The spies are set up after createProject(), so they count only the signals the save
        // itself sends.
        QSignalSpy closed(p.project, &WOXProject::projectClosed);
        QSignalSpy opened(p.project, &WOXProject::projectOpened);
        // Marked by hand, so that the cleared flag below is the work of the save.
        p->changes().mark();
        QCOMPARE(p->models().defectModel()->appendRecord({{"description", "Riss"}}), 0);
        // The record now stands in the working database; it reaches the project file with the
        // save.
        QVERIFY(p->models().defectModel()->submitChanges(false));
        QCOMPARE(p->saveProject(path), ovx::SaveResult::Saved);
        // A save closes and opens the project once. The host stores and restores its state once
        // each to carry it across this gap.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!p->changes().isChanged());
        QVERIFY(p->isSaved());
        QVERIFY(!p->isNewProject());
        QCOMPARE(p->filepath(), path);
        QCOMPARE(p->filepathWorkingCopy(), path + ".workingcopy");
        QCOMPARE(p.host.stores, 1);
        QCOMPARE(p.host.restores, 1);
        // The model is fetched again through models(), not kept from before the save, because the
        // save renews the models.
        QCOMPARE(p->models().defectModel()->rowCount(), 1);
        QCOMPARE(ovxtest::queryColumn(path, "SELECT description FROM defect"), QStringList{"Riss"});
    }

    void saveAsMovesWorkingCopyAndLockFile()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/A.fxp";
        QVERIFY(makeProject(path, "a"));
        // The target exists and isn't even a database. Save as replaces it all the same, and the
        // list below shows no backup of it.
        QVERIFY(ovxtest::writeFile(dir + "/B.fxp", "old content"));
        Project p;
        QVERIFY(p.open(path));
        QVERIFY(setOpenContent("b"));
        QCOMPARE(p->saveProject(dir + "/B.fxp"), ovx::SaveResult::Saved);
        // The project now belongs to B: its lock file and working copy stand beside B, and those
        // of A are gone. A keeps the content it had before the change.
        QCOMPARE(ovxtest::filesIn(dir), QStringList({"A.fxp", "B.fxp", "B.fxp.udf", "B.fxp.workingcopy"}));
        QCOMPARE(contentOf(dir + "/B.fxp"), QStringLiteral("b"));
        QCOMPARE(contentOf(path), QStringLiteral("a"));
        QVERIFY(p->closeProject());
        QCOMPARE(ovxtest::filesIn(dir), QStringList({"A.fxp", "B.fxp"}));
    }

    void saveAsRefusesATargetInUse()
    {
        const QString dir = ovxtest::freshDir();
        QVERIFY(makeProject(dir + "/A.fxp", "a"));
        QVERIFY(makeProject(dir + "/B.fxp", "b"));
        // Has to outlive the inner block, as it is this open project that keeps B.fxp in use.
        // Holder and saver are in one process here, so the lock must work there too.
        Project other;
        QVERIFY(other.open(dir + "/B.fxp"));
        {
            ovxtest::RecordedBoxes recorded;
            Project p;
            QVERIFY(p->createProject());
            QCOMPARE(p->saveProject(dir + "/B.fxp"), ovx::SaveResult::Cancelled);
            QCOMPARE(recorded.titles(), QStringList{"Datenbank in Bearbeitung"});
            QVERIFY(p->isValid());
            // Still a new project: the refused target hasn't become its path.
            QVERIFY(p->isNewProject());
        }
        QCOMPARE(contentOf(dir + "/B.fxp"), QStringLiteral("b"));
    }

    void writeProtectedFileIsNotSaved()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "old"));
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        // A user such as root can write despite the permission bits. The file would then not be
        // protected, and the test would check nothing.
        if (QFileInfo(path).isWritable())
            QSKIP("running with rights that ignore file permissions");
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p.open(path));
        // Write protection is only a warning when opening; the save is what gets refused.
        QCOMPARE(recorded.titles(), QStringList{"Datei-Warnung"});
        QVERIFY(setOpenContent("new"));
        QCOMPARE(p->saveProject(), ovx::SaveResult::Cancelled);
        QCOMPARE(recorded.titles().last(), QStringLiteral("Speicher-Fehler"));
        QVERIFY(p->isValid());
        QCOMPARE(contentOf(path), QStringLiteral("old"));
    }

    void failedSaveKeepsTheWorkingCopy()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path, "old"));
        Project p;
        QVERIFY(p.open(path));
        QVERIFY(setOpenContent("new"));
        // A folder in the way of the target: the copy cannot take its place.
        ovxtest::RecordedBoxes recorded;
        // The folder isn't empty, so it can neither be replaced by a file nor removed as an empty
        // folder.
        QVERIFY(QDir().mkpath(dir + "/Q.fxp/x"));
        QCOMPARE(p->saveProject(dir + "/Q.fxp"), ovx::SaveResult::Failed);
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QVERIFY(p->isValid());
        QCOMPARE(openContent(), QStringLiteral("new"));
        // The path changes only with a successful save as: after the failure the project still
        // belongs to P.fxp, with "new" in its working copy.
        QCOMPARE(p->filepath(), path);
        QCOMPARE(contentOf(path), QStringLiteral("old"));
    }
};

// Uses a real second process as the holder, so the lock is tested between programs and not just
// between two objects.
class TestProjectSecondProcess : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void refusedWithTheLockFileLines()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path));
        QProcess holder;
        holder.start(childProgram(), {"hold", path});
        QVERIFY(holder.waitForStarted());
        // The child prints "open" once it has the project. Reading the lock file earlier could
        // find it absent or unfinished.
        QVERIFY(waitForLine(holder, "open"));
        const QStringList lines = linesOf(path + ".udf");
        {
            ovxtest::RecordedBoxes recorded;
            Project p;
            QVERIFY(!p.open(path));
            QVERIFY(!p.reportError);
            QCOMPARE(recorded.titles(), QStringList{"Datenbank in Bearbeitung"});
            QCOMPARE(recorded.texts().first(),
                     QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                                    "%1\nComputer: %2\nseit dem %3 %4 Uhr.")
                         .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3)));
        }
        // Checked after p is gone: the end of a refused project must not remove the files of the
        // one that holds the lock.
        QCOMPARE(ovxtest::filesIn(dir), QStringList({"P.fxp", "P.fxp.udf", "P.fxp.workingcopy"}));
        // The end of its input tells the child to finish; it closes the project, and its files go
        // with it.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
    }
};

class TestProjectSaveInterrupted : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // First measures one complete save, then kills 20 others at random moments. After each kill
    // the file must hold the whole old state or the whole new one, and must open again.
    void killedWhileSaving()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/K.fxp";
        QVERIFY(makeProject(path, "0"));
        // Large enough that the copy and its flush take a while.
        QVERIFY(addBulk(path, 400, 20000));

        qint64 saveTime = 0;
        {
            QProcess saver;
            saver.start(childProgram(), {"save", path, "1"});
            QVERIFY(saver.waitForStarted());
            QVERIFY(waitForLine(saver, "saving"));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(waitForLine(saver, "saved"));
            // At least 5 ms, so that a very quick save still leaves a span to pick the moments
            // from.
            saveTime = qMax<qint64>(timer.elapsed(), 5);
            QVERIFY(saver.waitForFinished(30000));
            QCOMPARE(saver.exitCode(), 0);
        }
        QCOMPARE(contentOf(path), QStringLiteral("1"));

        for (int round = 2; round < 22; ++round) {
            // Read anew in each round, because the save killed before may or may not have reached
            // the file.
            const QString before = contentOf(path);
            QProcess saver;
            saver.start(childProgram(), {"save", path, QString::number(round)});
            QVERIFY(saver.waitForStarted());
            QVERIFY(waitForLine(saver, "saving"));
            // Waits from 0 up to 120 percent of the measured time: for 100 ms, bounded(121) gives
            // 0 to 120. Some kills may thus come after the save is through.
            QThread::msleep(QRandomGenerator::global()->bounded(int(saveTime * 12 / 10) + 1));
            ::kill(pid_t(saver.processId()), SIGKILL);
            saver.waitForFinished(30000);

            QCOMPARE(ovxtest::quickCheck(path), QStringLiteral("ok"));
            const QString after = contentOf(path);
            // In round 5, for example, only "5" or the content read before the start is accepted;
            // anything else is a mixed state.
            QVERIFY2(after == before || after == QString::number(round), qPrintable(after));
            if (QFileInfo::exists(path + ".bak"))
                QCOMPARE(ovxtest::quickCheck(path + ".bak"), QStringLiteral("ok"));
            {
                ovxtest::RecordedBoxes recorded;
                Project p;
                QVERIFY2(p.open(path), qPrintable(recorded.texts().join('|') + ovxtest::filesIn(dir).join(',')));
                const QString opened = openContent();
                // May differ from the file: a left-over working copy can hold the new number while
                // the file still has the old one.
                QVERIFY2(opened == before || opened == QString::number(round), qPrintable(opened));
                // Closes without saving, so reopened work doesn't get into the file and the next
                // round starts from what the file holds.
                QVERIFY(p->closeProject());
            }
            // Temporary copies left by the kill aren't counted as a failure; they are removed so
            // they don't pile up over the rounds.
            for (const QString &name : ovxtest::filesIn(dir))
                if (name.endsWith(QLatin1String(".tmp")))
                    QFile::remove(dir + QLatin1Char('/') + name);
            // The filter matches part of a name, so a working copy under a longer, temporary name
            // would be found as well.
            QCOMPARE(ovxtest::filesIn(dir).filter("workingcopy"), QStringList());
        }
    }
};

// The classes use Q_OBJECT inside a .cpp file, so the code moc generates for them has to be
// included at its end; without it their meta-objects would be undefined.
OVX_TEST_CLASS(TestProjectFiles)
OVX_TEST_CLASS(TestProjectOpen)
OVX_TEST_CLASS(TestProjectSave)
OVX_TEST_CLASS(TestProjectSecondProcess)
OVX_TEST_CLASS(TestProjectSaveInterrupted)
#include "tst_projectlifecycle.moc"
