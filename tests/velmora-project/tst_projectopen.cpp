// The safe steps of opening a project, shared with the diary's open: the real file behind a
// link, the lock on the file under every name, the working copy made under a temporary name
// and named once complete (a killed open leaves none), leftover temporary files, permissions,
// and a damaged leftover working copy kept aside.
#include "documentresults.h"
#include "durablefile.h"
#include "fixtures.h"
#include "holdingchild.h"
#include "plantedname.h"
#include "ovxdocfiles.h"
#include "ovxtest.h"
#include "ovxworkingcopy.h"
#include "projectfixture.h"
#include "recordedboxes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using namespace woxtest;

namespace {
QString childProgram()
{
    return ovxtest::buildDir() + QStringLiteral("/tests/projectchild");
}

} // namespace

class TestProjectOpenSafety : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Every name of a project leads to its one file: a link opens the real file, whose working
    // copy, lock file and backups stay beside it, and saving keeps the link.
    void linkLeadsToTheRealFile()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString real = dir + "/real/P.fxp";
        const QString link = dir + "/links/link.fxp";
        QVERIFY(QDir().mkpath(dir + "/real") && QDir().mkpath(dir + "/links"));
        QVERIFY(makeProject(real));
        QVERIFY(QFile::link("../real/P.fxp", link));
        Project p;
        QVERIFY(p.open(link));
        QCOMPARE(p->filepath(), real);
        QCOMPARE(p->filepathWorkingCopy(), real + ".workingcopy");
        QCOMPARE(p->lockFilePath(), real + ".udf");
        QCOMPARE(ovxtest::filesIn(dir + "/links"), QStringList{"link.fxp"});
        QVERIFY(setOpenContent("new"));
        QCOMPARE(p->saveProject(), ovx::SaveResult::Saved);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contentOf(link), QStringLiteral("new"));
        QVERIFY(!QFileInfo(real + ".bak").isSymLink());
        QCOMPARE(contentOf(real + ".bak"), QStringLiteral("old"));
        QVERIFY(p->closeProject());
        QCOMPARE(ovxtest::filesIn(dir + "/real"), QStringList({"P.fxp", "P.fxp.bak"}));
        QVERIFY(recorded.asked.isEmpty());
    }

    // A program that holds the project under one name keeps every other name out, and a project
    // held here cannot be the target of another one's save as.
    void heldUnderAnotherName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("symbolic link") << "link.fxp";
        QTest::newRow("hard link") << "hard.fxp";
    }
    void heldUnderAnotherName()
    {
        QFETCH(QString, name);
        const QString dir = ovxtest::freshDir();
        const QString real = dir + "/P.fxp";
        QVERIFY(makeProject(real));
        QVERIFY(QFile::link("P.fxp", dir + "/link.fxp"));
        QVERIFY(::link(QFile::encodeName(real).constData(), QFile::encodeName(dir + "/hard.fxp").constData()) == 0);
        ovxtest::HoldingChild holder(QStringLiteral("projectchild"), real);
        QVERIFY(holder.isHolding());
        const QStringList files = ovxtest::filesIn(dir);
        ovxtest::RecordedBoxes recorded;
        {
            Project p;
            QVERIFY(!p.open(dir + "/" + name));
            QVERIFY(!p.reportError);
            QCOMPARE(recorded.titles(), QStringList{"Datenbank in Bearbeitung"});
            QCOMPARE(ovxtest::filesIn(dir), files);
        }
        Project other;
        QVERIFY(other->createProject());
        QCOMPARE(other->saveProject(dir + "/hard.fxp"), ovx::SaveResult::Cancelled);
        QCOMPARE(recorded.titles().last(), QStringLiteral("Datenbank in Bearbeitung"));
        QCOMPARE(contentOf(real), QStringLiteral("old"));
    }

    // Something other than a regular file at a name that opening writes beside the project (the
    // lock file, the working copy and its journal) or that SQLite reads beside the project itself
    // (its journal and log), as another user of a shared folder may plant it: the open in a real
    // second Velmora is refused with one box (a FIFO does not hold it), nothing is written
    // through a link, and what was planted stays as it was.
    void notRegularBesideTheProject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const QString name : {"P.fxp.udf", "P.fxp.workingcopy", "P.fxp.workingcopy-journal", "P.fxp-journal",
                                   "P.fxp-wal", "P.fxp-shm"})
            for (const QString &kind : ovxtest::plantedKinds())
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + kind)) << name << kind;
    }
    void notRegularBesideTheProject()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/share/P.fxp";
        QVERIFY(QDir().mkpath(dir + "/share") && makeProject(path));
        const QString planted = dir + "/share/" + name;
        const QString victim = dir + "/other/victim.fxp";
        QVERIFY(ovxtest::plant(kind, planted, victim));
        const QDir share(dir + "/share");
        const auto everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        const QStringList before = share.entryList(everything);
        const QByteArray project = ovxtest::readFile(path);

        const ovxtest::ChildOpen opened = ovxtest::openInChild(QStringLiteral("projectchild"), path);
        QCOMPARE(opened.exitCode, 3);
        const QString box = QStringLiteral("Datei öffnen: Die Datei\n%1\nwird nicht geöffnet: unter dem Namen\n%2\nsteht "
                                           "neben ihr keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder "
                                           "ein Gerät. Das Programm schreibt nicht dorthin. Entfernen Sie es oder geben "
                                           "Sie ihm einen anderen Namen und öffnen Sie die Datei dann erneut.\n")
                                .arg(path, planted);
        QVERIFY2(opened.boxes.count(box) == 1, qPrintable(opened.boxes));
        QVERIFY2(!QString(opened.boxes).remove(box).contains(QStringLiteral("Datei")), qPrintable(opened.boxes));
        QVERIFY(ovxtest::stillPlanted(kind, planted, victim));
        QCOMPARE(share.entryList(everything), before);
        // Its bytes: SQLite would read what stands beside it.
        QCOMPARE(ovxtest::readFile(path), project);
    }

    // The project's folder is renamed while the working copy an open made is still on its way
    // to the disk; a defect is then written and the program is killed. The lock file was
    // confirmed through its descriptor, not by its old name: the next open in the new folder
    // reopens the work.
    void changeAfterFolderMovedWhileOpeningSurvivesAKill()
    {
        const QString dir = ovxtest::freshDir();
        QVERIFY(QDir().mkpath(dir + "/before"));
        const QString path = dir + "/before/P.fxp";
        QVERIFY(makeProject(path));
        QProcess writer;
        writer.start(childProgram(), {QStringLiteral("moved"), path, QStringLiteral("unsaved")});
        QVERIFY(writer.waitForStarted());
        const auto killWriter = qScopeGuard([&writer] {
            if (writer.state() != QProcess::NotRunning && writer.processId() > 0)
                ::kill(pid_t(writer.processId()), SIGKILL);
            writer.waitForFinished(30000);
        });
        QVERIFY(ovxtest::waitForLine(writer, "flushing"));
        QVERIFY(QDir().rename(dir + "/before", dir + "/after"));
        writer.write("\n");
        QVERIFY(ovxtest::waitForLine(writer, "written"));
        QVERIFY(writer.processId() > 0);
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished(30000);
        const QString moved = dir + "/after/P.fxp";
        QVERIFY(!OvxDocFiles::isPendingLockFile(moved + ".udf"));

        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p.open(moved));
        QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
        QVERIFY(recorded.texts().first().startsWith("Die letzte Bearbeitung der Mängel-Datei"));
        QCOMPARE(openContent(), QStringLiteral("unsaved"));
        QCOMPARE(contentOf(moved), QStringLiteral("old"));
    }

    // A Velmora killed with its project open leaves a working copy; its lock file may then be
    // gone or still carry the pending mark. A copy that holds nothing the project lacks goes
    // without a word only then; a copy holding a change is reopened as unsaved work, whatever
    // the lock file says, and saving puts the change into the project, while closing without
    // saving leaves the project as it was.
    // The copy is "copied" (made from the project as opening makes it, never written), "opened"
    // (a real Velmora opened the project and was killed; its open writes nothing into the copy)
    // or "changed" (a real Velmora wrote a change and was killed).
    void killedRunBesideAnyLockFile_data()
    {
        QTest::addColumn<QString>("lockFile");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("reopened");
        for (const QString lockFile : {"missing", "pending", "own"}) {
            const bool own = lockFile == QLatin1String("own");
            QTest::newRow(qPrintable(lockFile + ", copied")) << lockFile << "copied" << false << own;
            QTest::newRow(qPrintable(lockFile + ", opened")) << lockFile << "opened" << false << own;
            QTest::newRow(qPrintable(lockFile + ", changed, saved")) << lockFile << "changed" << true << true;
            QTest::newRow(qPrintable(lockFile + ", changed, not saved")) << lockFile << "changed" << false << true;
        }
    }
    void killedRunBesideAnyLockFile()
    {
        QFETCH(QString, lockFile);
        QFETCH(QString, copy);
        QFETCH(bool, save);
        QFETCH(bool, reopened);
        const bool changed = copy == QLatin1String("changed");
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path) && addBulk(path, 300, 6000));
        const QString lock = path + ".udf";
        const QString workingCopy = path + ".workingcopy";
        QProcess child;
        const auto killChild = qScopeGuard([&child] {
            if (child.state() != QProcess::NotRunning && child.processId() > 0)
                ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished(30000);
        });
        if (copy == QLatin1String("copied")) {
            QVERIFY(OvxWorkingCopy::copyDocument(path, workingCopy) && OvxDocFiles::writeLockFile(lock, true));
            QCOMPARE(ovxtest::readFile(workingCopy), ovxtest::readFile(path));
        } else {
            child.start(childProgram(), changed ? QStringList{QStringLiteral("moved"), path, QStringLiteral("unsaved")}
                                                : QStringList{QStringLiteral("hold"), path});
            QVERIFY(child.waitForStarted());
            if (changed) {
                QVERIFY(ovxtest::waitForLine(child, "flushing"));
                child.write("\n");
            }
            QVERIFY(ovxtest::waitForLine(child, changed ? "written" : "open"));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock) && !OvxDocFiles::isPendingLockFile(lock), 30000);
            QVERIFY(child.processId() > 0);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(30000));
        }
        QCOMPARE(contentOf(workingCopy), changed ? QStringLiteral("unsaved") : QStringLiteral("old"));
        if (lockFile == QLatin1String("missing"))
            QVERIFY(QFile::remove(lock));
        else if (lockFile == QLatin1String("pending"))
            QVERIFY(ovxtest::writeFile(lock, ovxtest::readFile(lock) + "pending\n") && OvxDocFiles::isPendingLockFile(lock));
        const QByteArray project = ovxtest::readFile(path);

        {
            ovxtest::RecordedBoxes recorded;
            Project p;
            QVERIFY(p.open(path));
            QCOMPARE(recorded.titles(), reopened ? QStringList{"Datei öffnen"} : QStringList());
            if (reopened)
                QVERIFY(recorded.texts().first().startsWith("Die letzte Bearbeitung der Mängel-Datei"));
            QCOMPARE(openContent(), changed ? QStringLiteral("unsaved") : QStringLiteral("old"));
            // Reopened work is unsaved work.
            QCOMPARE(p->changes().isChanged(), reopened);
            QCOMPARE(ovxtest::readFile(path), project);
            if (save)
                QCOMPARE(p->saveProject(), ovx::SaveResult::Saved);
            QVERIFY(p->closeProject());
        }
        QCOMPARE(contentOf(path), save ? QStringLiteral("unsaved") : QStringLiteral("old"));
        if (!save)
            QCOMPARE(ovxtest::readFile(path), project);
        QVERIFY(!QFileInfo::exists(workingCopy) && !QFileInfo::exists(lock));
    }

    void notARegularFile()
    {
        const QString folder = ovxtest::freshDir() + "/Ordner.fxp";
        QVERIFY(QDir().mkpath(folder));
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(!p.open(folder));
        QVERIFY(!p.reportError);
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Datei\n%1\nist keine gewöhnliche Datei und kann nicht "
                                                           "geöffnet werden.")
                                                .arg(folder)});
    }

    // Temporary files that a killed open or save left beside the project go when it is opened
    // or saved; files of other names stay.
    void leftoverTemporaryFilesGo()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/P.fxp";
        QVERIFY(makeProject(path));
        const QStringList ours{"P.fxp.0123abcd.tmp", "P.fxp.workingcopy.89abcdef.tmp",
                               "P.fxp.workingcopy.89abcdef.tmp-journal", "P.fxp.bak.00000000.tmp"};
        const QStringList foreign{"P.fxp.tmp", "Q.fxp.0123abcd.tmp", "P.fxp.0123ABCD.tmp", "P.fxp.0123abcd.tmp.x"};
        for (const QString &name : ours + foreign)
            QVERIFY(ovxtest::writeFile(dir + "/" + name, "x"));
        Project p;
        QVERIFY(p.open(path));
        QStringList expected = foreign + QStringList{"P.fxp", "P.fxp.udf", "P.fxp.workingcopy"};
        expected.sort();
        QCOMPARE(ovxtest::filesIn(dir), expected);
        QVERIFY(ovxtest::writeFile(dir + "/P.fxp.fedcba98.tmp", "x"));
        QCOMPARE(p->saveProject(), ovx::SaveResult::Saved);
        QVERIFY(!QFileInfo::exists(dir + "/P.fxp.fedcba98.tmp"));
        QCOMPARE(ovxtest::filesIn(dir).filter(".tmp").size(), foreign.size());
    }

    // Working copy, saved file and backup are as private as the project file.
    void copiesTakeTheFilesPermissions()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Privat.fxp";
        QVERIFY(makeProject(path));
        const QFileDevice::Permissions bits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                              | QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, bits));
        Project p;
        QVERIFY(p.open(path));
        QCOMPARE(QFile::permissions(p->filepathWorkingCopy()), bits);
        QVERIFY(setOpenContent("new"));
        QCOMPARE(p->saveProject(), ovx::SaveResult::Saved);
        QCOMPARE(QFile::permissions(path), bits);
        QCOMPARE(QFile::permissions(path + ".bak"), bits);
    }

    // A working copy cut short by a crash is no project in use: it is kept under a name that
    // says so, and the project opens from its file.
    void truncatedLeftoverIsKeptAside()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/T.fxp";
        QVERIFY(makeProject(path) && addBulk(path));
        const QString workingCopy = path + ".workingcopy";
        QVERIFY(QFile::copy(path, workingCopy));
        QVERIFY(OvxDocFiles::writeLockFile(path + ".udf", true));
        QVERIFY(QFile::resize(workingCopy, 4096));
        const QByteArray truncated = ovxtest::readFile(workingCopy);
        Project p;
        QVERIFY2(p.open(path), qPrintable(recorded.texts().join('|')));
        const QString aside = dir + "/T.WORKINGCOPY-ERROR.fxp";
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Working Copy der letzten Bearbeitung ist beschädigt. "
                                                           "Sie wurde umbenannt in\n%1\nDie Datei wird im zuletzt "
                                                           "gespeicherten Stand geöffnet.")
                                                .arg(aside)});
        QCOMPARE(openContent(), QStringLiteral("old"));
        QCOMPARE(ovxtest::readFile(aside), truncated);
        QVERIFY(p->closeProject());
        QCOMPARE(ovxtest::filesIn(dir), QStringList({"T.WORKINGCOPY-ERROR.fxp", "T.fxp"}));
    }

    // A program killed at random moments while it opens a project leaves nothing that keeps the
    // next open out: no partial working copy, no temporary copy.
    void killedWhileOpening()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/K.fxp";
        QVERIFY(makeProject(path) && addBulk(path, 400, 20000));
        qint64 openTime = 0;
        {
            QElapsedTimer timer;
            timer.start();
            ovxtest::HoldingChild holder(QStringLiteral("projectchild"), path);
            QVERIFY(holder.isHolding());
            openTime = qMax<qint64>(timer.elapsed(), 5);
        }
        for (int round = 0; round < 12; ++round) {
            QProcess holder;
            holder.start(childProgram(), {"hold", path});
            QVERIFY(holder.waitForStarted());
            QThread::msleep(QRandomGenerator::global()->bounded(int(openTime * 12 / 10) + 1));
            ::kill(pid_t(holder.processId()), SIGKILL);
            holder.waitForFinished(30000);

            ovxtest::RecordedBoxes recorded;
            Project p;
            QVERIFY2(p.open(path), qPrintable(recorded.texts().join('|') + ovxtest::filesIn(dir).join(',')));
            QCOMPARE(openContent(), QStringLiteral("old"));
            QVERIFY(p->closeProject());
            QCOMPARE(ovxtest::filesIn(dir), QStringList{"K.fxp"});
        }
    }
};

OVX_TEST_CLASS(TestProjectOpenSafety)
#include "tst_projectopen.moc"
