// The report, defect and photo merges of the update import, with their questions, the assign
// dialog and the decision tables.
#include "importfixture.h"
#include "ovxtest.h"
#include "updatefixture.h"
#include "woxdataimportdefectassigndialog.h"
#include "woxmarkerlabel.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QRadioButton>
#include <algorithm>
#include <QPushButton>

using namespace woxtest;

namespace {
// The closing text of a run. Tests compare it whole when the result has nothing to add, and as a
// prefix when lists of skipped defects or photos follow it. A size check of 1 on the texts of a
// run means this box came alone, without a question before it.
const QString Updated = QStringLiteral("Die Daten wurden aktualisiert.");

// A report with defects "Riss" (Küche) and "Fleck" (Bad), imported.
struct Imported {
    // Builds the common starting point: the diary is written and closed first, then imported.
    // "Riss" becomes project defect 0001 with id 1, "Fleck" 0002 with id 2. A failure in a
    // constructor cannot stop the calling test, so the outcome goes into ok, and each test checks
    // that before it relies on the data.
    Imported()
    {
        report = diary.addReport(QDate(2021, 3, 1), "ab", QDateTime(QDate(2021, 3, 1), QTime(9, 0)));
        riss = diary.addDefect(report, "Riss", "Küche", "R-1", QDate(2021, 3, 10));
        fleck = diary.addDefect(report, "Fleck", "Bad");
        diary.close();
        ok = importInitially(velmora, diary.path());
    }
    // Changes the diary through the diary program's code.
    template <typename F> bool inDiary(F change)
    {
        // Opens the diary for the change and closes it again, so the next import finds a finished
        // file. The result tells just whether the diary could be opened. A QVERIFY that fails
        // inside the change leaves the lambda alone; the failure is recorded, but the diary is
        // still closed and true returned.
        if (!diary.open())
            return false;
        change();
        diary.close();
        return true;
    }
    // Members are built in this order and destroyed in reverse, so the diary exists before the
    // window and until after the window is gone.
    DiaryBuilder diary;
    VelmoraWindow velmora;
    // These three ids belong to the diary. They are not the ids of the project's tables, which the
    // SQL in the tests addresses as 1 for "Riss" and 2 for "Fleck".
    int report = 0;
    int riss = 0;
    int fleck = 0;
    bool ok = false;
};

// Joins the compared columns into one text per defect, for example "0001|Riss|Küche|1". In SQL a
// NULL operand makes the whole joined text NULL, so a column that may be NULL needs IFNULL before
// it is added here. The last part is 1 after an import and 0 once the user declined to delete the
// defect.
const char *const Defects = "SELECT number || '|' || description || '|' || roomname || '|' || delete_on_import FROM "
                            "defect ORDER BY id";
} // namespace

// Qt Test runs each private slot as a test, apart from init and the slots ending in _data, which
// supply rows to the test of the same name.
class TestReportMerge : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so settings left by one run do not reach
    // the next.
    void init() { ovxtest::clearSettings(); }

    // A report deleted in the diary: its defects go with their markers, photos and pictures on
    // request; "Nein" keeps them and is never asked again.
    void deletedInDiary()
    {
        Imported i;
        QVERIFY(i.ok);
        // Declared outside the lambda because the second half of the test deletes this report by
        // its id.
        int second = 0;
        QVERIFY(i.inDiary([&] {
            second = i.diary.addReport(QDate(2021, 4, 1), "ab", QDateTime(QDate(2021, 4, 1), QTime(9, 0)));
            const int defect = i.diary.addDefect(second, "Loch");
            i.diary.addPhoto(second, defect, "Loch", QDate(2021, 4, 1), Qt::red);
            i.diary.addPhoto(second, defect, "Loch 2", QDate(2021, 4, 1), Qt::blue);
        }));
        ovxtest::RecordedBoxes recorded;
        // Even with the "only new" choice the second report comes in with its defect and both
        // photos, which makes one picture row for each photo.
        runUpdate(i.velmora, recorded, true);
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM image"), QStringList({"2"}));
        // One marker goes to "Loch" alone, while the marker texts below go to all three defects.
        // After "Loch" is deleted, 0 markers and 2 texts must remain, which shows that the
        // deletion is limited to the report's own defects.
        QVERIFY(projectExec("INSERT INTO marker (plan_info_id, defect_id) SELECT 1, id FROM defect WHERE description = "
                            "'Loch'"));
        QVERIFY(projectExec("INSERT INTO marker_text (plan_info_id, defect_id, text) SELECT 1, id, 'x' FROM defect"));
        i.velmora.project()->changes().clear();

        QVERIFY(i.inDiary([&] { QVERIFY(i.diary.deleteReport(i.report)); }));
        // The number is the index of the button: 0 deletes, 1 is "Nein". Answers are used up in
        // the order in which they were queued, so they have to be queued before the run that asks.
        recorded.answerCustom(1); // keep report 001's defects
        QCOMPARE(runUpdate(i.velmora, recorded, false).value(0),
                 QString("Der Bericht 001 (Entwurf) wurde im Ostrand gelöscht.\nSollen die Mängel dieses Berichts im "
                         "Fendrix gelöscht werden?\n"));
        // The question comes first and the result last, so the last box is the one that offers to
        // save now or later.
        QCOMPARE(recorded.asked.last().customButtons, QStringList({"Jetzt speichern", "Später speichern"}));
        QCOMPARE(i.velmora.column(Defects).size(), 3);
        // The declined report keeps its row with 0, which is how the answer is remembered; the
        // second report still has 1. The following run therefore shows just the result.
        QCOMPARE(i.velmora.column("SELECT delete_on_import FROM imported_report ORDER BY id"), QStringList({"0", "1"}));
        QCOMPARE(runUpdate(i.velmora, recorded, false), QStringList({Updated}));

        // The second report goes too; yes deletes its defect with markers, texts, photos, pictures.
        QVERIFY(i.inDiary([&] { QVERIFY(i.diary.deleteReport(second)); }));
        recorded.answerCustom(0);
        runUpdate(i.velmora, recorded, false);
        QCOMPARE(i.velmora.column("SELECT description FROM defect ORDER BY id"), QStringList({"Riss", "Fleck"}));
        // The row of the deleted second report is gone. The one left is the first report, whose
        // defects were kept although the diary no longer has it.
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM imported_report"), QStringList({"1"}));
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM photo_info"), QStringList({"0"}));
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM image"), QStringList({"0"}));
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM marker"), QStringList({"0"}));
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM marker_text"), QStringList({"2"}));
    }

    // A report whose defects were all deleted in the project already: no question, its row
    // stays marked answered.
    void deletedReportWithoutDefects()
    {
        Imported i;
        QVERIFY(i.ok);
        // Deletes the rows directly instead of through records().deleteDefect(), as the test needs
        // just a report row that no defect belongs to any more.
        QVERIFY(projectExec("DELETE FROM defect"));
        QVERIFY(i.inDiary([&] { QVERIFY(i.diary.deleteReport(i.report)); }));
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(runUpdate(i.velmora, recorded, false).size(), 1);
        // The 0 is written without an answer from the user, since there was no defect to ask
        // about.
        QCOMPARE(i.velmora.column("SELECT delete_on_import FROM imported_report"), QStringList({"0"}));
    }

    // The same report under another diary id (same creation time and author) is merged, not
    // imported twice; a report without defects gets no row until it has defects.
    void identity()
    {
        Imported i;
        QVERIFY(i.ok);
        // Breaks the link by id, so the report can be recognised just by its creation time and
        // author. If it were taken for a new one, the counts below would read 4 defects and 2
        // reports.
        QVERIFY(projectExec("UPDATE imported_report SET ostrel_id = 4711"));
        // This report stays without defects in the first run and gets one before the second. The
        // report count therefore goes from 1 to 2 in the second run and not in the first.
        int later = 0;
        QVERIFY(i.inDiary([&] {
            later = i.diary.addReport(QDate(2021, 5, 1), "ab", QDateTime(QDate(2021, 5, 1), QTime(9, 0)));
        }));
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, false);
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM defect"), QStringList({"2"}));
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM imported_report"), QStringList({"1"}));
        QVERIFY(i.inDiary([&] { i.diary.addDefect(later, "Neu"); }));
        runUpdate(i.velmora, recorded, true);
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM imported_report"), QStringList({"2"}));
        QCOMPARE(i.velmora.column("SELECT description FROM defect ORDER BY id"), QStringList({"Riss", "Fleck", "Neu"}));
    }

    // A report whose author was changed in the diary stays the same report: its defects keep
    // their numbers and take the new author; nothing is asked, deleted or imported twice.
    void authorChanged()
    {
        Imported i;
        QVERIFY(i.ok);
        QVERIFY(i.inDiary([&] {
            // The opposite case to identity(): the author differs, while the diary id and the
            // creation time stay. The changed room is there to show that the defects are really
            // merged and not just left alone.
            QVERIFY(i.diary.setReportValue(i.report, "user_id", "xy"));
            QVERIFY(i.diary.setDefectValue(i.report, i.riss, "roomname", "Flur"));
        }));
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(runUpdate(i.velmora, recorded, false), QStringList({Updated}));
        // "Fleck" was not touched in the diary, yet it takes the author "xy" too, because the
        // author comes from the report. Both defects keep numbers 0001 and 0002, so neither was
        // deleted and imported anew.
        QCOMPARE(i.velmora.column("SELECT number || '|' || description || '|' || roomname || '|' || user_id FROM "
                                  "defect ORDER BY id"),
                 QStringList({"0001|Riss|Flur|xy", "0002|Fleck|Bad|xy"}));
        // The report row takes the new author as well, and its flag stays 1 because no question
        // about a deletion was answered.
        QCOMPARE(i.velmora.column("SELECT user_id || '|' || delete_on_import FROM imported_report"),
                 QStringList({"xy|1"}));
        QVERIFY(i.velmora.project()->changes().isChanged());
        // Resets the change state so that the next run can be judged by itself. With nothing
        // different in the diary that run shows no box and leaves the project unchanged, so the
        // merge must not write values that are already equal.
        i.velmora.project()->changes().clear();
        QVERIFY(runUpdate(i.velmora, recorded, false, 0).isEmpty());
        QVERIFY(!i.velmora.project()->changes().isChanged());
    }

    // A report finished on both sides is not looked at again; one open on either side is merged.
    void finishedReports()
    {
        Imported i;
        QVERIFY(i.ok);
        // Locks the report in the diary alone. The project's copy is still open at this point, so
        // the next run merges it and takes over the lock; from then on both sides are finished.
        QVERIFY(i.inDiary([&] { QVERIFY(i.diary.lock(i.report)); }));
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, false);
        QCOMPARE(i.velmora.column("SELECT number || '|' || locked FROM imported_report"), QStringList({"001|1"}));
        // Writes past the lock to create a difference that a merge would notice. Since both sides
        // are locked, the project must still read "Riss" afterwards.
        QVERIFY(i.inDiary([&] { QVERIFY(i.diary.setDefectValue(i.report, i.riss, "description", "Riss alt")); }));
        runUpdate(i.velmora, recorded, false);
        QCOMPARE(i.velmora.column("SELECT description FROM defect ORDER BY id"), QStringList({"Riss", "Fleck"}));
    }
};

class TestDefectMerge : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Each row names a situation that decisions() sets up, whether just new data is wanted, the
    // button to press, the expected question and the defects expected in the form of the Defects
    // query. An empty question means that the run must show the result alone.
    void decisions_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("onlyNew");
        QTest::addColumn<int>("answer"); // custom button of the one question, -1 none
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("defects");

        const QString deletedInDiary = "Der Mangel 0001 wurde im Ostrand gelöscht.\nSoll dieser Mangel im Fendrix "
                                       "ebenfalls gelöscht werden?\n";
        const QString deletedInProject = "Der Mangel 0001 wurde im Fendrix gelöscht.\nSoll dieser Mangel erneut "
                                         "importiert werden?\n";
        QTest::newRow("changed in the diary") << "changed" << false << -1 << QString()
                                              << QStringList({"0001|Riss breiter|Küche|1", "0002|Fleck|Bad|1"});
        // With "only new" a defect that is already in the project keeps its values: the diary says
        // "Riss breiter", the project goes on reading "Riss".
        QTest::newRow("changed, only new") << "changed" << true << -1 << QString()
                                           << QStringList({"0001|Riss|Küche|1", "0002|Fleck|Bad|1"});
        QTest::newRow("changed, edited in the project")
            << "edited" << false << -1 << QString() << QStringList({"0001|Riss (geprüft)|Küche|1", "0002|Fleck|Bad|1"});
        QTest::newRow("new in the diary, only new")
            << "new" << true << -1 << QString()
            << QStringList({"0001|Riss|Küche|1", "0002|Fleck|Bad|1", "0003|Loch|Flur|1"});
        QTest::newRow("deleted in the diary, delete")
            << "gone" << false << 0 << deletedInDiary << QStringList({"0002|Fleck|Bad|1"});
        // Declining keeps the defect and turns its flag from 1 to 0. The row below, with "only
        // new", asks nothing and therefore leaves the flag at 1.
        QTest::newRow("deleted in the diary, keep")
            << "gone" << false << 1 << deletedInDiary << QStringList({"0001|Riss|Küche|0", "0002|Fleck|Bad|1"});
        QTest::newRow("deleted in the diary, only new")
            << "gone" << true << -1 << QString() << QStringList({"0001|Riss|Küche|1", "0002|Fleck|Bad|1"});
        // The defect comes back as a new row: it gets the next number, 0003, and stands behind
        // "Fleck" in id order. Its old number 0001 is not given out again.
        QTest::newRow("deleted in the project, again")
            << "deleted" << false << 0 << deletedInProject << QStringList({"0002|Fleck|Bad|1", "0003|Riss|Küche|1"});
        // The question is asked with "only new" too, because importing a deleted defect again adds
        // data and does not change what is there.
        QTest::newRow("deleted in the project, again, only new")
            << "deleted" << true << 0 << deletedInProject << QStringList({"0002|Fleck|Bad|1", "0003|Riss|Küche|1"});
        QTest::newRow("deleted in the project, not again")
            << "deleted" << false << 1 << deletedInProject << QStringList({"0002|Fleck|Bad|1"});
    }

    // Marker texts the user never edited read as the new description; edited ones stay.
    void defaultMarkerTextsFollow()
    {
        Imported i;
        QVERIFY(i.ok);
        // The text as the program would make it, number and description joined by a colon, in a
        // set format. The merge has to recognise such a text by its content, since the stored form
        // is HTML.
        const QString bold = woxMarkerTextHtml("0001: Riss", "Arial", 8, 1);
        QVERIFY(projectExec("INSERT INTO marker_text (plan_info_id, defect_id, text, font_family, font_size, "
                            "text_properties) SELECT 1, id, ?, 'Arial', 8, 1 FROM defect WHERE number = '0001'",
                            {bold}));
        // Does not read "0002: Fleck", so it counts as the user's own text and must survive the
        // new description that the diary gives this defect below.
        QVERIFY(projectExec("INSERT INTO marker_text (plan_info_id, defect_id, text) SELECT 1, id, 'Fleck an der "
                            "Decke' FROM defect WHERE number = '0002'"));
        QVERIFY(i.inDiary([&] {
            i.diary.setDefectValue(i.report, i.riss, "description", "Riss breiter");
            i.diary.setDefectValue(i.report, i.fleck, "description", "Fleck größer");
        }));
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, false);
        const QStringList texts = i.velmora.column(
            "SELECT d.number || '|' || t.text FROM marker_text t JOIN defect d ON d.id = t.defect_id ORDER BY d.number");
        QCOMPARE(texts.size(), 2);
        // section() from field 1 returns everything after the first separator, so a further "|"
        // inside the HTML would not cut the text off. The comparison is by what the text reads,
        // and the format is checked separately below.
        QVERIFY(woxMarkerTextReads(texts.at(0).section('|', 1), "0001: Riss breiter"));
        QVERIFY2(texts.at(0).contains("font-weight:600"), "the text keeps its format");
        QCOMPARE(texts.at(1), QStringLiteral("0002|Fleck an der Decke"));
        // The models show what the import wrote.
        WOXSqlTableModel *model = i.velmora.project()->models().markerTextModel();
        // Fetches the rows before the loop counts them. Reading through the model matters here:
        // the database was checked above, but a model that was not refreshed would go on showing
        // "0001: Riss".
        fetchAllRows(model);
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->fieldData(row, "text").toString();
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(),
                            [](const QString &html) { return woxMarkerTextReads(html, "0001: Riss breiter"); }));
    }

    void decisions()
    {
        QFETCH(QString, situation);
        QFETCH(bool, onlyNew);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, defects);
        Imported i;
        QVERIFY(i.ok);
        // "edited" needs both sides to differ, so it makes the diary's change here and the
        // project's change in the next step.
        if (situation == "changed" || situation == "edited")
            QVERIFY(i.inDiary([&] { i.diary.setDefectValue(i.report, i.riss, "description", "Riss breiter"); }));
        // Sets the flag ostrel_data_modified together with the new text. The flag is what makes
        // the merge leave the defect alone and list it in the result.
        if (situation == "edited")
            QVERIFY(projectExec("UPDATE defect SET ostrel_data_modified = 1, description = 'Riss (geprüft)' WHERE "
                                "number = '0001'"));
        if (situation == "new")
            QVERIFY(i.inDiary([&] { i.diary.addDefect(i.report, "Loch", "Flur"); }));
        // Defects of the diary are rows of entry_progress, so removing the row of "Riss" is the
        // deletion that the merge has to notice.
        if (situation == "gone")
            QVERIFY(i.inDiary([&] { i.diary.exec("DELETE FROM entry_progress WHERE id = ?", {i.riss}); }));
        if (situation == "deleted") {
            // Deletes through the project's own code, so that the deletion is recorded in
            // deleted_ostrel_defect; the question depends on that record. The rows are fetched
            // first because the defect is looked up in the model by its project id 1.
            fetchAllRows(i.velmora.project()->models().defectModel());
            QVERIFY(i.velmora.project()->records().deleteDefect(i.velmora.project()->models().defectModel()->rowOfId(1)));
            i.velmora.project()->changes().clear();
        }
        ovxtest::RecordedBoxes recorded;
        // An answer is queued just for rows that expect a question.
        if (answer >= 0)
            recorded.answerCustom(answer);
        const QStringList texts = runUpdate(i.velmora, recorded, onlyNew);
        if (question.isEmpty()) {
            QCOMPARE(texts.size(), 1);
        } else {
            QCOMPARE(texts.value(0), question);
            QCOMPARE(recorded.asked.first().customButtons.value(1), QString("Nein"));
        }
        QCOMPARE(i.velmora.column(Defects), defects);
        if (situation == "edited")
            QCOMPARE(texts.last(), Updated + "\n\nFolgende Mängel wurden nicht aktualisiert, da sie bereits im "
                                             "Fendrix geändert wurden:\n\nMangel 0001\n");
        // A question answered is not asked again.
        if (!question.isEmpty()) {
            // The second run gets a fresh recorder without any answer. One text means the result
            // alone, and the defects must be the same as after the first run.
            i.velmora.project()->changes().clear();
            ovxtest::RecordedBoxes again;
            QCOMPARE(runUpdate(i.velmora, again, onlyNew).size(), 1);
            QCOMPARE(i.velmora.column(Defects), defects);
            // Importing again removes the record of the deletion. Declining keeps it, so the
            // diary's defect is known as deleted by choice and not taken for a new one.
            if (situation == "deleted")
                QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM deleted_ostrel_defect"),
                         QStringList({answer == 0 ? "0" : "1"}));
        }
    }

    // Numbers in the result are sorted as texts and each named "Mangel".
    void notUpdatedList()
    {
        Imported i;
        QVERIFY(i.ok);
        QVERIFY(i.inDiary([&] {
            i.diary.setDefectValue(i.report, i.riss, "roomname", "Keller");
            i.diary.setDefectValue(i.report, i.fleck, "roomname", "Keller");
        }));
        // Marks both defects as edited in the project, so neither takes the room "Keller" and both
        // have to appear in the list.
        QVERIFY(projectExec("UPDATE defect SET ostrel_data_modified = 1"));
        // A number need not be numeric: "A-1" is listed as it stands, and in text order it follows
        // "0001" because digits sort before letters.
        QVERIFY(projectExec("UPDATE defect SET number = 'A-1' WHERE id = 2"));
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(runUpdate(i.velmora, recorded, false, 0),
                 QStringList({Updated + "\n\nFolgende Mängel wurden nicht aktualisiert, da sie bereits im Fendrix "
                                        "geändert wurden:\n\nMangel 0001\nMangel A-1\n"}));
    }

    // Import version changed: content pairing first; three diary defects left for two project
    // defects: both are offered for the first, the one left for the second, the third is new.
    void assignment_data()
    {
        QTest::addColumn<bool>("onlyNew");
        QTest::newRow("update") << false;
        QTest::newRow("only new") << true;
    }

    void assignment()
    {
        QFETCH(bool, onlyNew);
        Imported i;
        QVERIFY(i.ok);
        QVERIFY(i.inDiary([&] {
            // Replaces the diary's defects by three that share neither description nor room with
            // the project's, so content pairing finds nothing and the dialog has to decide.
            i.diary.exec("DELETE FROM entry_progress");
            i.diary.addDefect(i.report, "Decke", "Dach");
            i.diary.addDefect(i.report, "Wand", "Diele");
            i.diary.addDefect(i.report, "Tür", "Tenne");
            // A version that differs from the one known to the project tells the import that the
            // diary's defect ids no longer stand for the same defects.
            i.diary.setReportValue(i.report, "import_version", QDateTime(QDate(2021, 3, 5), QTime(12, 0)));
        }));
        QList<QList<int>> offered;
        // Plays the user for each dialog: notes which project defects are offered, picks the first
        // and presses the assign button. The cast expects the assign dialog; any other dialog
        // would give a null pointer here.
        DialogAnswers dialogs([&offered](QDialog *dialog) {
            auto *assign = qobject_cast<WOXDataImportDefectAssignDialog *>(dialog);
            offered << assign->shownDefectIds();
            assign->radioButtons().first()->setChecked(true);
            assign->assignButton()->click();
            return dialog->result();
        });
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, onlyNew);
        // "Decke" is offered 1 and 2 and takes 1, which leaves just 2 for "Wand". Nothing is left
        // for "Tür", so no third dialog appears.
        QCOMPARE(offered, QList<QList<int>>({{1, 2}, {2}}));
        // The dialogs are the same in both modes; the mode decides what a pairing does. With "only
        // new" the paired defects keep their own values and just "Tür" is added as 0003. A full
        // update overwrites 0001 and 0002 with "Decke" and "Wand".
        if (onlyNew)
            QCOMPARE(i.velmora.column(Defects),
                     QStringList({"0001|Riss|Küche|1", "0002|Fleck|Bad|1", "0003|Tür|Tenne|1"}));
        else
            QCOMPARE(i.velmora.column(Defects),
                     QStringList({"0001|Decke|Dach|1", "0002|Wand|Diele|1", "0003|Tür|Tenne|1"}));
        QCOMPARE(i.velmora.column("SELECT import_version IS NOT NULL FROM imported_report"), QStringList({"1"}));
    }

    // Content pairing: equal description and room pair without a dialog; each project defect
    // stands for one diary defect only.
    void contentPairing()
    {
        Imported i;
        QVERIFY(i.ok);
        QVERIFY(i.inDiary([&] {
            // Leaves two diary defects with equal description and room, which differ in the date
            // alone, against one such defect in the project. "Riss" has no counterpart in the
            // diary any more.
            i.diary.exec("DELETE FROM entry_progress");
            i.diary.addDefect(i.report, "Fleck", "Bad", "", QDate(2021, 3, 12));
            i.diary.addDefect(i.report, "Fleck", "Bad");
            i.diary.setReportValue(i.report, "import_version", QDateTime(QDate(2021, 3, 5), QTime(12, 0)));
        }));
        QList<QList<int>> offered;
        // Closes the dialog without a choice after noting what was offered.
        DialogAnswers dialogs([&offered](QDialog *dialog) {
            offered << qobject_cast<WOXDataImportDefectAssignDialog *>(dialog)->shownDefectIds();
            return int(QDialog::Rejected);
        });
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, false);
        // The first "Fleck" pairs with 0002 (and takes its date); the second is offered 0001 only,
        // closed without a choice and imported as new.
        QCOMPARE(offered, QList<QList<int>>({{1}}));
        // IFNULL is needed because the new "Fleck" has no date; a NULL would turn its whole line
        // into NULL. "Riss" keeps the date of the first import, as the rejected dialog paired
        // nothing with it.
        QCOMPARE(i.velmora.column("SELECT number || '|' || description || '|' || IFNULL(correction_date, '') FROM "
                                  "defect ORDER BY id"),
                 QStringList({"0001|Riss|2021-03-10", "0002|Fleck|2021-03-12", "0003|Fleck|"}));
    }
};

class TestPhotoMerge : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // A photo new in the diary comes in behind the defect's photos, also those added in
    // Velmora; paired photos stay; an edited one is counted.
    void newAndEdited()
    {
        Imported i;
        QVERIFY(i.ok);
        QVERIFY(i.inDiary([&] {
            // Goes in before the first update, so the project gets both photos from the diary with
            // positions 1 and 2 and an image count of 2.
            i.diary.addPhoto(i.report, i.riss, "Wand", QDate(2021, 3, 2), Qt::red);
            i.diary.addPhoto(i.report, i.riss, "Decke", QDate(2021, 3, 3), Qt::blue);
        }));
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, false);
        QCOMPARE(i.velmora.column("SELECT caption || '|' || pos FROM photo_info ORDER BY id"),
                 QStringList({"Wand|1", "Decke|2"}));
        QCOMPARE(i.velmora.column("SELECT image_cnt FROM defect WHERE id = 1"), QStringList({"2"}));
        // A photo added in the project itself: the diary id -1 matches no photo of the diary. It
        // takes position 3, so the next photo from the diary has to go to 4.
        QVERIFY(projectExec("INSERT INTO photo_info (id, caption, defect_id, pos, ostrel_id) VALUES (50, 'eigen', 1, "
                            "3, -1)"));
        // Moves the id counter up to the id used by hand, so that the photo imported next does not
        // get an id that is already taken.
        QVERIFY(projectExec("UPDATE id_generator SET id_counter = 50 WHERE id_table = 'photo_info'"));
        QVERIFY(projectExec("UPDATE photo_info SET ostrel_data_modified = 1, caption = 'Wand!' WHERE caption = "
                            "'Wand'"));
        QVERIFY(i.inDiary([&] {
            i.diary.addPhoto(i.report, i.riss, "Boden", QDate(2021, 3, 4), Qt::green);
            // The new caption is not taken over: the photo is already paired, and the project goes
            // on showing "Decke".
            i.diary.exec("UPDATE entry_photo SET caption = 'Decke neu' WHERE caption = 'Decke'");
        }));
        i.velmora.project()->changes().clear();
        const QStringList texts = runUpdate(i.velmora, recorded, false, 0);
        // The count is 1 for "Wand!" alone. Its diary side did not change, so a paired photo
        // counts as soon as its flag is set.
        QCOMPARE(texts, QStringList({Updated + "\n1 Foto wurde nicht aktualisiert, da es bereits im Fendrix geändert "
                                               "wurde.\n"}));
        QCOMPARE(i.velmora.column("SELECT caption || '|' || pos FROM photo_info ORDER BY pos"),
                 QStringList({"Wand!|1", "Decke|2", "eigen|3", "Boden|4"}));
        // The 4 covers "Wand!", "Decke", "eigen" and "Boden", so the photo added in the project is
        // part of the count.
        QCOMPARE(i.velmora.column("SELECT image_cnt FROM defect WHERE id = 1"), QStringList({"4"}));

        // Flags all four photos, yet the result speaks of 3: "eigen" has no counterpart in the
        // diary, so there was nothing to update it from. This run also covers the plural wording.
        QVERIFY(projectExec("UPDATE photo_info SET ostrel_data_modified = 1"));
        i.velmora.project()->changes().clear();
        QCOMPARE(runUpdate(i.velmora, recorded, false, 0),
                 QStringList({Updated + "\n3 Fotos wurden nicht aktualisiert, da sie bereits im Fendrix geändert "
                                        "wurden.\n"}));
    }

    // A new photo whose picture cannot be read is skipped without a technical message; the
    // result names it even when nothing else happened.
    void unreadablePhoto()
    {
        Imported i;
        QVERIFY(i.ok);
        int decke = 0;
        QVERIFY(i.inDiary([&] {
            decke = i.diary.addPhoto(i.report, i.riss, "Decke", QDate(2021, 3, 3), DiaryBuilder::noisePicture());
        }));
        // Runs after inDiary() has closed the diary. The photo's entry stays, so the import still
        // finds the photo and fails just on its picture.
        QVERIFY(i.diary.damagePicture(decke));
        ovxtest::RecordedBoxes recorded;
        // The expected date is formatted by the program's own function, so the test does not
        // depend on the date format in use. The photo is named by defect number, caption and date.
        QCOMPARE(runUpdate(i.velmora, recorded, false, 0),
                 QStringList({QString(Updated + "\n\n1 Foto konnte nicht aus dem Ostrand gelesen werden und wurde "
                                                "nicht importiert:\nMangel 0001: Foto \"Decke\" vom %1")
                                  .arg(WOXSqlTableModel::shortDateText(QDate(2021, 3, 3)))}));
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Information);
        // A skipped photo must not count as a change, otherwise the user would be asked to save a
        // project that is the same as before.
        QVERIFY(!i.velmora.project()->changes().isChanged());
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM photo_info"), QStringList({"0"}));
    }

    // Removed in the diary: asked with caption and date; "Nein" is remembered.
    void removedInDiary()
    {
        Imported i;
        QVERIFY(i.ok);
        QVERIFY(i.inDiary([&] {
            i.diary.addPhoto(i.report, i.riss, "", QDate(2021, 3, 1), Qt::red);
            i.diary.addPhoto(i.report, i.riss, "Wand", QDate(2021, 3, 2), Qt::blue);
        }));
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, false);
        QVERIFY(projectExec("UPDATE photo_info SET date = NULL WHERE caption = ''"));
        QVERIFY(i.inDiary([&] { i.diary.exec("DELETE FROM entry_photo"); }));
        // Drops the boxes of the first run so that index 0 below is the first question of the next
        // one.
        recorded.asked.clear();
        recorded.answerCustom(1); // keep the photo without caption
        recorded.answerCustom(0); // remove "Wand"
        const QStringList texts = runUpdate(i.velmora, recorded, false);
        QCOMPARE(texts.value(0), QString("Das Foto \"Ohne Titel\" vom 'Ohne Datum' wurde im Ostrand aus dem Mangel "
                                         "entfernt.\nSoll dieses Foto im Fendrix ebenfalls entfernt werden?\n"));
        QCOMPARE(texts.value(1), QString("Das Foto \"Wand\" vom %1 wurde im Ostrand aus dem Mangel entfernt.\nSoll "
                                         "dieses Foto im Fendrix ebenfalls entfernt werden?\n")
                                     .arg(WOXSqlTableModel::shortDateText(QDate(2021, 3, 2))));
        QCOMPARE(recorded.asked.at(0).customButtons, QStringList({"Foto im Fendrix entfernen", "Nein"}));
        // Just the photo with the empty caption is left, hence nothing before the separator, and
        // its 0 records the "Nein".
        QCOMPARE(i.velmora.column("SELECT caption || '|' || delete_on_import FROM photo_info"), QStringList({"|0"}));
        // The picture of the removed photo goes with it, and the defect's image count drops from 2
        // to 1.
        QCOMPARE(i.velmora.column("SELECT COUNT(*) FROM image"), QStringList({"1"}));
        QCOMPARE(i.velmora.column("SELECT image_cnt FROM defect WHERE id = 1"), QStringList({"1"}));
        i.velmora.project()->changes().clear();
        QCOMPARE(runUpdate(i.velmora, recorded, false), QStringList({Updated}));
    }

    // Deleted in the project: imported again on request. A photo whose picture cannot be read
    // stays offered for the next run.
    void deletedInProject()
    {
        Imported i;
        QVERIFY(i.ok);
        int wand = 0;
        QVERIFY(i.inDiary([&] {
            wand = i.diary.addPhoto(i.report, i.riss, "Wand", QDate(2021, 3, 2), Qt::red);
            i.diary.addPhoto(i.report, i.riss, "Decke", QDate(2021, 3, 3), Qt::blue);
        }));
        ovxtest::RecordedBoxes recorded;
        runUpdate(i.velmora, recorded, false);
        QVERIFY(projectExec("DELETE FROM photo_info"));
        // Records both photos as deleted by hand, since the plain DELETE above does not go through
        // the program's own deletion. The second id is wand + 1 because the two photos were added
        // one after the other.
        QVERIFY(projectExec("INSERT INTO deleted_ostrel_photo_info (defect_id, ostrel_id) SELECT 1, id FROM (SELECT ? "
                            "AS id UNION SELECT ?)",
                            {wand, wand + 1}));
        // Wand's picture is gone from the diary.
        QVERIFY(i.inDiary([&] {
            // Removes the picture but keeps the photo's entry, so the photo is still offered and
            // then cannot be read.
            i.diary.exec("DELETE FROM image WHERE id = (SELECT photo_image_id FROM entry_photo WHERE id = ?)", {wand});
        }));
        recorded.asked.clear();
        recorded.answerCustom(0, true); // all again
        const QStringList texts = runUpdate(i.velmora, recorded, false);
        // Two deleted photos give one question and one result, because the ticked box applies the
        // first answer to "Decke" as well.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.value(0), QString("Das Foto \"Wand\" vom %1 wurde im Fendrix gelöscht.\nSoll dieses Foto "
                                         "erneut importiert werden?\n")
                                     .arg(WOXSqlTableModel::shortDateText(QDate(2021, 3, 2))));
        QCOMPARE(recorded.asked.at(0).checkBoxText, QString("Alle weiteren gelöschten Fotos genauso behandeln"));
        QCOMPARE(i.velmora.column("SELECT caption FROM photo_info"), QStringList({"Decke"}));
        // The record of "Decke" is gone since that photo came back. The one of "Wand" stays with
        // 1, meaning wanted but not yet imported, so the next run asks the same question again.
        QCOMPARE(i.velmora.column("SELECT ostrel_id || '|' || restore_on_import FROM deleted_ostrel_photo_info"),
                 QStringList({QString::number(wand) + "|1"}));
        // Asked again next time.
        i.velmora.project()->changes().clear();
        recorded.answerCustom(1);
        QCOMPARE(runUpdate(i.velmora, recorded, false).value(0), texts.value(0));
        // Declining turns the 1 into 0 and keeps the record.
        QCOMPARE(i.velmora.column("SELECT restore_on_import FROM deleted_ostrel_photo_info"), QStringList({"0"}));
    }
};

// The include of the moc output below is required because the Q_OBJECT classes are defined in a
// source file and not in a header.
OVX_TEST_CLASS(TestReportMerge)
OVX_TEST_CLASS(TestDefectMerge)
OVX_TEST_CLASS(TestPhotoMerge)
#include "tst_defectmerge.moc"
