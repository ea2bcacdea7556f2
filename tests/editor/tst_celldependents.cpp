// Writes that ride on a cell edit or on the time recording stay with the report: saved when the
// report form saves the report, dropped when it reverts it.
#include "cellfixture.h"
#include "covxcompanycombobox.h"
#include "dialogrunner.h"
#include "entryfixture.h"
#include "kavcelleditordelegate.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimerecordingwidget.h"

#include <QPushButton>

using namespace celltest;
using editortest::EntryFixture;

namespace {
// The defect row is expected in the fixture's report, whereas company 7 is added by
// addCompanyAndPhotos.
constexpr int Defect = 111;
constexpr int Company = 7;

// Company 7 and two photos of the defect of report 10, then the form shows the report again.
void addCompanyAndPhotos(EntryFixture &f)
{
    f.diary.insert("company", {{"id", Company}, {"category", 2}, {"company", "Putz AG"}, {"pos", 1}});
    // The position is counted from the id: 120 gives 1 and 121 gives 2. Both photos start with
    // company 0, the value a revert has to bring back.
    for (int id : {120, 121})
        f.diary.insert("entry_photo", {{"id", id}, {"entry_id", editortest::Report1}, {"type", 2},
                                       {"company_id", 0}, {"relation_id", Defect}, {"pos", id - 119},
                                       {"date", "2024-03-04"}});
    // The rows above went into the database behind the models, so both models have to read their
    // tables again before the form can use them.
    f.doc->models().modelCompany2()->select();
    f.doc->models().modelEntryPhoto2(editortest::Report1)->select();
    // Makes the defect's count agree with its two photos. The submit that follows saves it, so a
    // later revert returns to this state and not to the one before.
    f.doc->models().modelEntryDfcy(editortest::Report1)->setValueById(Defect, "image_cnt", 2);
    f.form->actionSubmit();
}

void chooseDefectCompany(EntryFixture &f)
{
    // Takes the grid and the delegate from the form itself, so the edit runs through the same
    // connections as one made by a user.
    KAVTableView *grid = f.grid("entrydataDfcy");
    auto *delegate = qobject_cast<KAVCellEditorDelegate *>(grid->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex index = f.doc->models().modelEntryDfcy(editortest::Report1)->fieldCellIndexById(Defect, "company_id");
    QVERIFY(editCell(delegate, grid, index, [](QWidget *editor) {
        auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
        // The entry is found by company id, not by position or name.
        chooser->setCurrentIndex(chooser->findData(Company));
    }));
}

// Every time recording run from now on adds one row of persons and confirms it with OK.
void recordOneRow(int persons, const QString &kind)
{
    // Both values are captured as copies, because the runner is kept and called after this
    // function has returned.
    ovx::setDialogRunner([persons, kind](QDialog *dialog) {
        auto *w = qobject_cast<KAVTimeRecordingWidget *>(dialog);
        w->slot_addButtonClicked();
        KAVSqlTableModel *times = w->tableView()->tableModel();
        // The row just added is taken to be the last one.
        const int row = times->rowCount() - 1;
        times->setValueAt(row, "person_count", persons);
        // An empty kind leaves the person kind of the new row as it was created.
        if (!kind.isEmpty())
            times->setValueAt(row, "person_type", kind);
        w->findChild<QPushButton *>("pushButtonOk")->click();
        return w->result();
    });
}

// Asks the database and not the model, which is how the tests tell a pending change from a saved
// one.
QVariant storedPhotoCompany(EntryFixture &f, int photo)
{
    return f.diary.scalar("SELECT company_id FROM entry_photo WHERE id = ?", {photo});
}
} // namespace

// Each test makes a change that also affects other tables, then compares model and database before
// and after actionSubmit or actionRevert.
class TestDependentWrites : public CellTestCase
{
    Q_OBJECT
private slots:
    void defectCompanyGoesWithTheReport()
    {
        EntryFixture f;
        addCompanyAndPhotos(f);
        KAVSqlTableModel *photos = f.doc->models().modelEntryPhoto2(editortest::Report1);
        chooseDefectCompany(f);
        // The choice for the defect reaches its photos in the model at once, before anything is
        // saved.
        QCOMPARE(photos->valueById(120, "company_id", Qt::EditRole).toInt(), Company);
        QVERIFY(f.form->isModified());
        f.form->actionRevert();
        QCOMPARE(photos->valueById(120, "company_id", Qt::EditRole).toInt(), 0);
        QCOMPARE(storedPhotoCompany(f, 120).toInt(), 0);

        chooseDefectCompany(f);
        // Still 0 in the database after the second choice: the photos must not be saved ahead of
        // the defect they belong to.
        QCOMPARE(storedPhotoCompany(f, 121).toInt(), 0);
        f.form->actionSubmit();
        QCOMPARE(storedPhotoCompany(f, 120).toInt(), Company);
        QCOMPARE(storedPhotoCompany(f, 121).toInt(), Company);
        QCOMPARE(f.diary.scalar("SELECT company_id FROM entry_progress WHERE id = ?", {Defect}).toInt(), Company);
    }

    void timeRecordingTotalsGoWithTheReport()
    {
        EntryFixture f;
        kavWireReportEditor();
        recordOneRow(5, "Maurer");
        KAVSqlTableModel *workforce = f.doc->models().modelEntryWorkforce(editortest::Report1);
        f.form->slot_entrydataWorkforce_startTimeRecording(0, 101, editortest::Report1);
        // The persons recorded in the dialog become the total of the workforce row; the revert
        // below brings back the stored 3.
        QCOMPARE(workforce->valueById(101, "person_count", Qt::EditRole).toInt(), 5);
        QVERIFY(f.form->isModified());
        f.form->actionRevert();
        QCOMPARE(workforce->valueById(101, "person_count", Qt::EditRole).toInt(), 3);

        // The discarded recording is gone with the report's edits: its 5 persons count no more.
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_time_recording").toInt(), 0);
        // Recording again after the revert exposes leftovers: had the first 5 persons survived,
        // the total would be 10.
        f.form->slot_entrydataWorkforce_startTimeRecording(0, 101, editortest::Report1);
        QVERIFY(f.form->actionSubmit());
        QCOMPARE(f.diary.scalar("SELECT person_count FROM entry_workforce WHERE id = 101").toInt(), 5);
        QCOMPARE(f.diary.scalar("SELECT person_type FROM entry_workforce WHERE id = 101").toString(),
                 QString("Maurer"));
        QCOMPARE(f.diary.scalar("SELECT SUM(person_count) FROM entry_time_recording WHERE workforce_id = 101").toInt(),
                 5);
    }

    // The time recording of a workforce row that is discarded, by a revert of the report or by
    // removing the new row, leaves no rows behind.
    void discardedWorkforceRowTakesItsRecording()
    {
        EntryFixture f;
        kavWireReportEditor();
        recordOneRow(2, QString());
        KAVSqlTableModel *workforce = f.doc->models().modelEntryWorkforce(editortest::Report1);
        KAVSqlTableModel *times = f.doc->models().modelEntryTimeRecording(editortest::Report1);
        // Both ways run on one fixture, so the second round also shows that the first left nothing
        // behind: it must find exactly one recorded row again.
        for (bool byRevert : {true, false}) {
            const int row = f.doc->models().appendEntryWorkforce(editortest::Report1);
            QVERIFY(row >= 0);
            // The row is new and unsaved, so its id is read from the model; the recording is tied
            // to it through this id.
            const int id = workforce->valueAt(row, "id", Qt::EditRole).toInt();
            f.form->slot_entrydataWorkforce_startTimeRecording(row, id, editortest::Report1);
            QCOMPARE(times->rowCount(), 1);
            if (byRevert)
                f.form->actionRevert();
            else
                QVERIFY(workforce->removeRows(row, 1));
            QCOMPARE(times->rowCount(), 0);
            // Saving after the discard shows that no orphaned recording is still waiting to be
            // written.
            QVERIFY(f.form->actionSubmit());
            QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_time_recording").toInt(), 0);
            // The two rows left are the report's own; neither appended row has reached the
            // database.
            QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_workforce WHERE entry_id = ?", {editortest::Report1})
                         .toInt(),
                     2);
        }
    }
};

OVX_TEST_CLASS(TestDependentWrites)
#include "tst_celldependents.moc"
