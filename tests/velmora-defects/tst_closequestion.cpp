// Whether closing Velmora's window asks to save, after real key and mouse steps in the main
// window: moving through the defect list, the plan preview's wheel, the defect editor looked at
// or cancelled, dialogs cancelled and refused removals leave nothing to save; a defect's typed
// description, a status chosen, a new defect, a removal and the project data's OK do. The
// question is read through the recording port.
#include "actionnamed.h"
#include "filechooser.h"
#include "fixtures.h"
#include "defectfixture.h"
#include "keysteps.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxmasterdatawiring.h"
#include "woxproject.h"
#include "woxservices.h"
#include "woxsqltablemodel.h"

#include <QSqlQuery>
#include <QtTest>

using namespace woxdefecttest;

namespace {

// The tests recognise the save question by this title among all the boxes recorded.
const QString ChangedTitle = QStringLiteral("Projekt geändert");

// Three defects of a saved project, the first on a plan, and a second status to choose;
// "refusing" adds a trigger of another program that refuses removing defects; "untitled" is the
// new project the window starts with.
bool prepare(Window &w, const QString &start, const QString &path)
{
    WOXProject *project = w.project();
    // The untitled start adds no defects and writes no file, so path is unused here; it only has
    // to begin unchanged.
    if (start == QLatin1String("untitled"))
        return !project->changes().isChanged();
    const int plan = addPlan(project, QStringLiteral("EG"));
    const int status = addStatus(project, QStringLiteral("offen"), 1);
    addStatus(project, QStringLiteral("erledigt"), 1);
    // plan_info_id names the row and plan_id the picture behind it. planOf derives the second from
    // the first, so the two agree.
    const int first = addDefect(project, {{"description", "Riss im Estrich"}, {"status_id", status},
                                          {"plan_info_id", plan}, {"plan_id", planOf(project, plan)}});
    addMarker(project, first, plan);
    addDefect(project, {{"description", "Fliese gesprungen"}, {"status_id", status}});
    addDefect(project, {{"description", "Tür klemmt"}, {"status_id", status}});
    // RAISE(ABORT) makes the DELETE fail and undoes what that statement did. If the trigger cannot
    // be created, prepare fails, so the test does not run on a project that would accept the
    // removal.
    if (start == QLatin1String("refusing")
        && !QSqlQuery(project->connection())
                .exec(QStringLiteral("CREATE TRIGGER refuse_defect_delete BEFORE DELETE ON defect "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")))
        return false;
    // Saving comes last so that the rows added above do not count as unsaved changes. Both the
    // result and the change flag are checked, since a project that is already changed would make
    // every row expect the question.
    return project->saveProject(path) == ovx::SaveResult::Saved && !project->changes().isChanged();
}

} // namespace

// One test plays steps from a data table and then closes the window; the other renames the file or
// folder under an open project and then saves. Both build their project with prepare and read the
// boxes from a recorder instead of the screen.
class TestVelmoraCloseQuestion : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        startGerman();
        // The services object outlives a single test, so the master data is wired here and taken
        // out again in cleanup.
        woxServices().masterData = woxWireMasterData();
    }
    void cleanup()
    {
        woxServices().masterData = nullptr;
        resetServices();
    }

    void closeAsksOnlyAfterChanges_data()
    {
        // start picks the branch in prepare, steps are played in order, and asks is the expected
        // question. A step is a verb and its arguments joined by colons; table rows count from 0,
        // so "cell:tvDefects:2:description" is the last of the three defects.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("asks");
        const QString saved = QStringLiteral("saved");
        // Nothing changed: nothing is asked.
        QTest::newRow("saved, untouched") << saved << QStringList{} << false;
        QTest::newRow("new untitled, untouched") << "untitled" << QStringList{} << false;
        QTest::newRow("keys in the defect list")
            << saved
            << QStringList{"cell:tvDefects:0:description", "key:Down", "key:Down", "key:Up", "key:End", "key:Home",
                           "key:PgDown", "key:Ctrl+C", "key:Escape"}
            << false;
        QTest::newRow("clicks in the defect list and the plan preview's wheel")
            << saved
            << QStringList{"cell:tvDefects:2:description", "cell:tvDefects:0:description", "wheel:gvPlan:2",
                           "wheel:gvPlan:-1", "click:pbShowTotalPlan"}
            << false;
        QTest::newRow("defect editor looked at, OK")
            << saved
            << QStringList{"dblcell:tvDefects:1:description", "click:leRoomName", "key:Tab", "key:Tab", "key:Backtab",
                           "text:OK"}
            << false;
        // The typing is the same as in "defect description typed, OK" below. Only the last step
        // differs, so the pair shows that leaving by Cancel discards the text.
        QTest::newRow("defect editor typed into, Abbrechen")
            << saved
            << QStringList{"dblcell:tvDefects:1:description", "click:teDescription", "key:End", "type: im Bad",
                           "button:Cancel"}
            << false;
        QTest::newRow("defect editor typed into, Escape")
            << saved
            << QStringList{"dblcell:tvDefects:1:description", "click:leRoomName", "type:Bad", "key:Escape"} << false;
        // The answer has to be lined up before the click, because the click itself raises the
        // question. The removal is confirmed, but the trigger refuses it, so the project stays as
        // saved.
        QTest::newRow("defect removal refused")
            << "refusing" << QStringList{"cell:tvDefects:1:description", "answer:Yes", "click:deleteButton"}
            << false;
        // Escape is meant for the open status list; the editor must still be there for the OK step
        // that follows.
        QTest::newRow("status list opened and left, OK")
            << saved
            << QStringList{"dblcell:tvDefects:1:description", "click:cbxStatus", "key:Escape", "text:OK"} << false;
        QTest::newRow("project data, typed, Abbrechen")
            << saved << QStringList{"action:actionEditProjectData", "click:leProjectNumber", "type:42", "click:pbCancel"}
            << false;
        // Differs from "project data typed, OK" only in what is done in the field: moving the
        // cursor and pressing OK must not count as a change.
        QTest::newRow("project data looked at, OK")
            << saved << QStringList{"action:actionEditProjectData", "click:leProjectNumber", "key:End", "click:pbOk"}
            << false;
        // Every real change asks.
        QTest::newRow("defect description typed, OK")
            << saved
            << QStringList{"dblcell:tvDefects:1:description", "click:teDescription", "key:End", "type: im Bad",
                           "text:OK"}
            << true;
        QTest::newRow("defect room typed, OK")
            << saved << QStringList{"dblcell:tvDefects:1:description", "click:leRoomName", "type:Bad", "text:OK"}
            << true;
        QTest::newRow("status chosen, OK")
            << saved
            << QStringList{"dblcell:tvDefects:1:description", "click:cbxStatus", "key:Down", "key:Return", "text:OK"}
            << true;
        QTest::newRow("project data typed, OK")
            << saved << QStringList{"action:actionEditProjectData", "click:leProjectNumber", "type:42", "click:pbOk"}
            << true;
        // The same steps as the refused removal, but without the trigger, so here the defect
        // really goes.
        QTest::newRow("defect removed")
            << saved << QStringList{"cell:tvDefects:1:description", "answer:Yes", "click:deleteButton"} << true;
        QTest::newRow("new defect, OK") << saved << QStringList{"action:actionAddDefect", "text:OK"} << true;
        // A project without a file must ask as well once it holds a defect.
        QTest::newRow("new untitled, a new defect, OK")
            << "untitled" << QStringList{"action:actionAddDefect", "text:OK"} << true;
    }
    void closeAsksOnlyAfterChanges()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(bool, asks);
        // Declared before the window and therefore destroyed after it, so boxes raised while the
        // window is torn down still reach the recorder.
        ovxtest::RecordedBoxes boxes;
        Window w;
        w.window.resize(1200, 800);
        w.window.show();
        const QString path = ovxtest::freshDir() + QStringLiteral("/Projekt.fxp");
        QVERIFY(prepare(w, start, path));
        // Events left over from filling the project are handled first, so boxes they raise are
        // dropped by the clear below and not counted among those of the steps.
        QCoreApplication::processEvents();
        boxes.asked.clear();
        ovxtest::KeySteps driver(&w.window, boxes, steps);
        // Steps such as "action:actionAddDefect" find their action by name among the window's own
        // actions.
        driver.setActionLookup(
            [&w](const QString &name) { return ovxtest::actionNamed(w.window.actionsInOrder(), name); });
        driver.start();
        // Waiting turns the event loop, in which the steps can run, for at most 30 seconds. A step
        // that failed is then reported with the driver's own text.
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), 30000);
        QVERIFY2(driver.failure().isEmpty(), qPrintable(driver.failure()));
        const QStringList before = boxes.titles();
        // The save question belongs to the close below; if it already came up during the steps,
        // the comparison after closing would prove nothing.
        QVERIFY2(!before.contains(ChangedTitle), qPrintable(before.join(QLatin1Char('|'))));
        // An answer left over from the steps could otherwise be used up by the closing question
        // and let the window close.
        boxes.answers.clear();
        // Closing the window: the question's escape button (Abbrechen) keeps it open.
        w.window.close();
        // Keeps the boxes raised by closing: with one title before and two now, mid(1) leaves the
        // second.
        const QStringList titles = boxes.titles().mid(before.size());
        QCOMPARE(titles.contains(ChangedTitle), asks);
        // Without a box the window must be gone; with one it must still be shown, because the
        // question is left by its escape button.
        QCOMPARE(w.window.isVisible(), !titles.isEmpty());
    }

    // A project whose folder, or the file itself, was renamed since it was saved: File > Save
    // says in one box that the folder (the file) is gone, not that the file is write-protected,
    // and asks for no new name; the moved file is left as it was.
    void saveAfterFolderOrFileMoved_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder renamed") << true;
        QTest::newRow("file renamed") << false;
    }
    void saveAfterFolderOrFileMoved()
    {
        QFETCH(bool, folder);
        ovxtest::RecordedBoxes boxes;
        Window w;
        const QString dir = ovxtest::freshDir();
        // The project gets a folder of its own inside the fresh one, so that folder can be renamed
        // while its parent stays in place.
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/vorher")));
        const QString path = dir + QStringLiteral("/vorher/Projekt.fxp");
        QVERIFY(prepare(w, QStringLiteral("saved"), path));
        boxes.asked.clear();
        int chooserCalls = 0;
        // Catches a fallback to choosing a new name: each call is counted, and the test demands 0.
        ovx::setFileChooser([&chooserCalls](const ovx::FileChoice &) {
            ++chooserCalls;
            return QString();
        });
        // Read before the rename, to compare with the moved file after the failed save.
        const QByteArray original = ovxtest::readFile(path);
        const QString from = folder ? dir + QStringLiteral("/vorher") : path;
        // In the folder case the file ends up as nachher/Projekt.fxp; in the file case it becomes
        // Anders.fxp and its folder vorher remains, which is why the two messages differ.
        const QString to = folder ? dir + QStringLiteral("/nachher") : dir + QStringLiteral("/vorher/Anders.fxp");
        QVERIFY(QDir().rename(from, to));
        ovxtest::actionNamed(w.window.actionsInOrder(), "actionSaveFile")->trigger();
        // The chooser refers to the local counter, and a failed check below leaves the function at
        // once, so it is taken out before the checks.
        ovx::setFileChooser({});
        const QString told = boxes.texts().join(QStringLiteral("|"));
        QCOMPARE(boxes.texts().size(), 1);
        // The two-argument arg() fills %1 and %2 in one pass, so a percent sign within the path is
        // not taken for a placeholder.
        const QString expected =
            folder ? QStringLiteral("Die Datei\n%1\nkann nicht gespeichert werden: ihren Ordner\n%2\ngibt es nicht mehr")
                         .arg(path, dir + QStringLiteral("/vorher"))
                   : QStringLiteral("Die Datei\n%1\nkann nicht gespeichert werden: es gibt sie in ihrem Ordner nicht mehr")
                         .arg(path);
        // Just the beginning is compared; the box may go on after the reason.
        QVERIFY2(told.startsWith(expected), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("schreibgeschützt")), qPrintable(told));
        QCOMPARE(chooserCalls, 0);
        QCOMPARE(ovxtest::readFile(folder ? dir + QStringLiteral("/nachher/Projekt.fxp") : to), original);
        // QDir::rename fails if something already has the new name, so success also shows that the
        // failed save left no new file or folder at the old place.
        QVERIFY(QDir().rename(to, from));
    }
};

OVX_TEST_CLASS(TestVelmoraCloseQuestion)
#include "tst_closequestion.moc"
