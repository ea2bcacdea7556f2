// Changing the report shown and writing it: navigation with the rows it lets the list select, the grids pointed
// at the report, the modified flag, submit and revert, the edits that survive a change of
// report and those that do not, and the round trip of the report-level fields.
#include "signallog.h"
#include "entryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kavresources.h"
#include "kavrichtextedit.h"
#include "fakeservices.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavtableview.h"
#include "kavtimeedit.h"
#include "ovxtest.h"
#include "reportactionsfixture.h"
#include "recordedboxes.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

using namespace editortest;

namespace {
QStringList visibleFields(KAVTableView *grid)
{
    // Reads the columns from left to right as they stand on screen and skips the hidden ones, so a
    // test can compare both the choice of columns and their order with one list.
    QStringList fields;
    auto *model = grid->tableModel();
    for (int visual = 0; visual < grid->horizontalHeader()->count(); ++visual) {
        const int column = grid->horizontalHeader()->logicalIndex(visual);
        if (!grid->isColumnHidden(column))
            fields << model->record().fieldName(column);
    }
    return fields;
}

// Every navigation slot of the form, by name.
using Navigation = void (KAVEntryWidget::*)();
} // namespace
// The macro has to stand at global scope, which is why the unnamed namespace ends just before it.
// It lets a pointer to a slot travel through the test table, from addColumn to QFETCH.
Q_DECLARE_METATYPE(Navigation)

class TestEntryNavigation : public EntryTestCase
{
    Q_OBJECT
private slots:
    void emptyDiaryPostsNothing()
    {
        // With false the fixture holds no reports, so there is no row that any of the four
        // commands could go to.
        EntryFixture f(false);
        QSignalSpy selects(f.form.get(), &KAVEntryWidget::listRowSelected);
        QSignalSpy rows(f.form.get(), &KAVEntryWidget::currentRowChanged);
        f.form->actionToFirst();
        f.form->actionToLast();
        f.form->actionToNext();
        f.form->actionToPrevious();
        QCoreApplication::processEvents();
        QCOMPARE(selects.count(), 0);
        QCOMPARE(f.form->currentRow(), -1);
        // Each of the four calls still sends currentRowChanged, with -1 for no report, although
        // none of them asks the list to select a row.
        QCOMPARE(rows.count(), 4);
        QCOMPARE(rows.last().first().toInt(), -1);
        QVERIFY(!f.form->hasPrevious());
        QVERIFY(!f.form->hasNext());
    }

    void navigation_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<Navigation>("slot");
        QTest::addColumn<int>("row");
        // The rows assume the three reports of the fixture, rows 0 to 2. At either end a step
        // stays where it is (2 to 2, 0 to 0), and from no report, -1, the next one is row 0. The
        // explicit Navigation(...) gives the value exactly the type that the column was declared
        // with.
        QTest::newRow("first") << 2 << Navigation(&KAVEntryWidget::actionToFirst) << 0;
        QTest::newRow("last") << 0 << Navigation(&KAVEntryWidget::actionToLast) << 2;
        QTest::newRow("next") << 0 << Navigation(&KAVEntryWidget::actionToNext) << 1;
        QTest::newRow("next at the end") << 2 << Navigation(&KAVEntryWidget::actionToNext) << 2;
        QTest::newRow("next from none") << -1 << Navigation(&KAVEntryWidget::actionToNext) << 0;
        QTest::newRow("previous") << 2 << Navigation(&KAVEntryWidget::actionToPrevious) << 1;
        QTest::newRow("previous at the start") << 0 << Navigation(&KAVEntryWidget::actionToPrevious) << 0;
    }
    void navigation()
    {
        QFETCH(int, start);
        QFETCH(Navigation, slot);
        QFETCH(int, row);
        EntryFixture f;
        f.form->actionGoto(start);
        // Whatever the jump to the start row has posted is delivered here, before the log starts,
        // so that only the command under test is recorded.
        QCoreApplication::processEvents();
        ovxtest::SignalLog log;
        log.record(f.form.get(), &KAVEntryWidget::listRowSelected, "select");
        (f.form.get()->*slot)();
        // The row is checked before the events run and the signal after them: the form changes its
        // row within the call, and only the message to the list may arrive later.
        QCOMPARE(f.form->currentRow(), row);
        QCoreApplication::processEvents();
        // One selection is expected even when the row stays the same: "next at the end" starts and
        // ends on row 2 and still logs select:2.
        QCOMPARE(log.lines, QStringList{QStringLiteral("select:%1").arg(row)});
        // With three reports, row 0 has only a next one, row 1 has both, and row 2 has only a
        // previous one.
        QCOMPARE(f.form->hasPrevious(), row > 0);
        QCOMPARE(f.form->hasNext(), row < 2);
    }

    void rowsOutsideTheDiaryShowNoReport()
    {
        EntryFixture f;
        // 3 is the first row past the end, 5 lies further out, and -7 is negative without being
        // the usual -1. All three must end as -1.
        for (int row : {5, 3, -7}) {
            // Goes back to a real report before each try, so that there are grids and fields to be
            // emptied and the check does not pass on what the try before left behind.
            f.form->actionGoto(1);
            f.form->actionGoto(row);
            QCOMPARE(f.form->currentRow(), -1);
            for (const char *name : GridNames)
                QVERIFY2(!f.grid(name)->model(), name);
            // The fields show no report's values either.
            QCOMPARE(f.widget<QLineEdit>("entrydataEnvWeather1")->text(), QString());
        }
    }

    void gotoNumberAndDate()
    {
        EntryFixture f;
        ovxtest::SignalLog log;
        log.record(f.form.get(), &KAVEntryWidget::listRowSelected, "select");
        QVERIFY(f.form->actionGotoNumber("002"));
        QCOMPARE(f.form->currentRow(), 1);
        // A number or date that is not found returns false and leaves the shown report alone; the
        // form does not fall back to no report as it does for a row outside the diary.
        QVERIFY(!f.form->actionGotoNumber("004"));
        QCOMPARE(f.form->currentRow(), 1);
        QVERIFY(f.form->actionGotoDate(QDate(2024, 3, 6)));
        QCOMPARE(f.form->currentRow(), 2);
        QVERIFY(!f.form->actionGotoDate(QDate(2024, 3, 7)));
        QCOMPARE(f.form->currentRow(), 2);
        QCoreApplication::processEvents();
        // Four searches but two selections: the searches that found nothing have sent nothing to
        // the list.
        QCOMPARE(log.lines, (QStringList{"select:1", "select:2"}));
    }

    // Each grid shows its category of the report shown, with the listed columns.
    void gridsShowTheReport()
    {
        EntryFixture f;
        f.form->actionGoto(0);
        // Compares the model objects themselves. A grid shows the very model that the document
        // returns for the report id, which is why other tests can edit through the document and
        // expect the form to notice.
        QCOMPARE(f.grid("entrydataWorkforce")->model(), f.doc->models().modelEntryWorkforce(Report1));
        QCOMPARE(f.grid("entrydataDfcy")->model(), f.doc->models().modelEntryDfcy(Report1));
        QCOMPARE(f.grid("entrydataAuxiliaryService")->model(), f.doc->models().modelEntryAuxiliaryservice(Report1));
        QCOMPARE(visibleFields(f.grid("entrydataWorkforce")),
                 (QStringList{"company_id", "comment", "person_count", "person_type", "man_hours"}));
        const QMap<int, KAVTableView::WidthRule> rules = f.grid("entrydataWorkforce")->widthRules();
        const int count = f.doc->models().modelEntryWorkforce(Report1)->fieldIndex("person_count");
        QCOMPARE(rules.value(count).mode, ovx::ColumnWidth::Fixed);
        QCOMPARE(rules.value(count).value, 30);
        // Sorting is off because the order of the rows belongs to the report: it is kept in pos
        // and can be changed by dragging a row.
        QVERIFY(!f.grid("entrydataWorkforce")->isSortingEnabled());
        // The defects read description, room, room-book number, company, date, photos; also
        // after a change of report.
        const QStringList defects{"description", "roomname", "roombook_number", "company_id", "date", "image_cnt"};
        QCOMPARE(visibleFields(f.grid("entrydataDfcy")), defects);
        // Goes to another report and back, because each change gives the grid another model while
        // the header stays. Columns moved relative to where they already stand would end up
        // shuffled on the second or third visit.
        f.form->actionGoto(1);
        QCOMPARE(f.grid("entrydataDfcy")->model(), f.doc->models().modelEntryDfcy(Report2));
        QCOMPARE(visibleFields(f.grid("entrydataDfcy")), defects);
        f.form->actionGoto(0);
        QCOMPARE(visibleFields(f.grid("entrydataDfcy")), defects);
    }

    void tabArgument()
    {
        EntryFixture f;
        auto *tabs = f.widget<QTabWidget>("tabWidget");
        // The tab argument counts from 1 while currentIndex counts from 0: 3 gives index 2 and 7
        // gives index 6. The value 8 leaves the tab as it was, so the index is still 2 from the
        // call before.
        f.form->actionGoto(1, 3);
        QCOMPARE(tabs->currentIndex(), 2);
        f.form->actionGoto(0, 8);
        QCOMPARE(tabs->currentIndex(), 2);
        f.form->actionGoto(0, 7);
        QCOMPARE(tabs->currentIndex(), 6);
    }

    // Loading a report's fields changes nothing of the diary, whatever the widgets do.
    void changeOfReportKeepsTheChangedState()
    {
        EntryFixture f;
        // Both starting values are needed. From false, the widgets' own change signals during
        // loading must not set the flag; from true, loading must not clear it.
        for (bool flag : {false, true}) {
            f.doc->changes().set(flag);
            f.form->actionGoto(1);
            QCOMPARE(f.doc->changes().isChanged(), flag);
            f.form->actionGoto(0);
            QCOMPARE(f.doc->changes().isChanged(), flag);
        }
    }

    // The report list's row: a modified report is written first.
    void reportListRow()
    {
        EntryFixture f;
        // The edit goes into the model at row 0, the report that the form shows from the start, so
        // the form counts as modified.
        f.reports()->setValueAt(0, "env_weather1", "Sonne");
        QVERIFY(f.form->isModified());
        // This way to another report writes first by itself, unlike actionToNext, which drops
        // edits that were not submitted. The last check therefore reads the database and finds the
        // new value.
        f.form->gotoListRow(2);
        QCOMPARE(f.form->currentRow(), 2);
        QCOMPARE(f.stored(Report1, "env_weather1").toString(), QStringLiteral("Sonne"));
    }
};

class TestEntryEditing : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The commands of the window settle the report shown before they go to the next one.
    void typedTextSurvivesNextReport()
    {
        EntryFixture f;
        QVERIFY(f.showActive());
        KAVSpellCheckerCompleterTextEdit *editor = f.widget<KAVRichTextEdit>("entrydataProgress")->editor();
        // Typing needs a form in an active window and the focus in the inner editor; the keys are
        // sent only once the focus has arrived.
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, " und Betonage");
        // What is typed lives only in the editor for now and has not reached the model, so the
        // form still reports no change. Code that relies on isModified alone would miss this text.
        QVERIFY(!f.form->isModified());
        // Takes the text over from the editor and writes the report. Without this call
        // actionToNext would leave the report with the typed words lost.
        f.form->actionAskForSubmit();
        f.form->actionToNext();
        QCOMPARE(f.form->currentRow(), 1);
        // The field is stored as rich text, so the markup is taken off before the comparison.
        QCOMPARE(plainText(f.stored(Report1, "progress")), QStringLiteral("Erdarbeiten und Betonage"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("Schalung"));
    }

    void changeWithoutSubmitIsDiscarded()
    {
        EntryFixture f;
        // Two kinds of edits wait unsaved: a changed value in the report's own row and a new row
        // in one of its categories. Leaving the report must drop both.
        f.reports()->setValueAt(0, "env_weather1", "Regen");
        f.doc->models().appendEntryConcern(Report1);
        QVERIFY(f.form->isModified());
        f.form->actionToNext();
        QVERIFY(!f.form->isModified());
        QCOMPARE(f.stored(Report1, "env_weather1").toString(), QString());
        // The database and the model are checked apart, because the appended row could be missing
        // in the one and still hang in the other.
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_concern").toInt(), 0);
        QCOMPARE(f.doc->models().modelEntryConcern(Report1)->rowCount(), 0);
    }

    // A report whose write fails is written not at all: the error is shown, the edits stay in
    // the form and modified, and a change of report does not throw them away.
    void failedSubmitKeepsTheEdits()
    {
        EntryFixture f;
        // The trigger refuses only new concerns. The changes to the report and its workforce would
        // go through on their own, so the test can tell a write that is undone as a whole from one
        // that stops halfway.
        QVERIFY(f.diary.exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_concern "
                             "BEGIN SELECT RAISE(ABORT, 'Bedenken gesperrt'); END"));
        ovxtest::RecordedBoxes recorded;
        // Three edits take three ways: text in a widget, a value in a grid's model and a newly
        // appended row. Only the last one meets the trigger.
        f.widget<QLineEdit>("entrydataEnvWeather1")->setText("Regen");
        f.doc->models().modelEntryWorkforce(Report1)->setValueById(101, "person_count", 9);
        f.doc->models().appendEntryConcern(Report1);
        QVERIFY(!f.form->actionAskForSubmit());
        QCOMPARE(recorded.asked.size(), 1);
        // The text that the trigger raises is added below the form's own sentence, so the user
        // reads the reason given by the database.
        QCOMPARE(recorded.asked.first().text,
                 QStringLiteral("Der Bericht konnte nicht gespeichert werden.\n\nBedenken gesperrt"));
        QCOMPARE(f.stored(Report1, "env_weather1").toString(), QString());
        // The diary still holds 3 people although the model says 9: the part that could have been
        // written was rolled back with the rest.
        QCOMPARE(f.diary.scalar("SELECT person_count FROM entry_workforce WHERE id = 101").toInt(), 3);
        // Depth 0 means that the failed write has left no transaction open; a later write would
        // otherwise run inside it.
        QCOMPARE(f.doc->transactions().depth(), 0);
        QVERIFY(f.form->isModified());
        QCOMPARE(f.widget<QLineEdit>("entrydataEnvWeather1")->text(), QStringLiteral("Regen"));
        QCOMPARE(f.doc->models().modelEntryWorkforce(Report1)->valueById(101, "person_count", Qt::EditRole).toInt(), 9);
        QCOMPARE(f.doc->models().modelEntryConcern(Report1)->rowCount(), 1);

        // The report list's row: the form stays on its report, and the list is told so.
        ovxtest::SignalLog log;
        log.record(f.form.get(), &KAVEntryWidget::listRowSelected, "select");
        // gotoListRow tries to write first, fails again and brings up the second message. The form
        // stays on row 0 and sends select:0, because the list has already moved to row 1 and has
        // to be brought back. The log is read without processing events, so the signal must come
        // within the call.
        f.form->gotoListRow(1);
        QCOMPARE(f.form->currentRow(), 0);
        QCOMPARE(log.lines, QStringList{"select:0"});
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(f.reports()->valueAt(0, "env_weather1", Qt::EditRole).toString(), QStringLiteral("Regen"));

        // Once the write can go through, everything goes at once.
        QVERIFY(f.diary.exec("DROP TRIGGER refuse"));
        // The same edits are submitted again without being entered anew, which shows that the
        // failure has kept all three in a state that can still be written.
        QVERIFY(f.form->actionSubmit());
        QVERIFY(!f.form->isModified());
        QCOMPARE(f.stored(Report1, "env_weather1").toString(), QStringLiteral("Regen"));
        QCOMPARE(f.diary.scalar("SELECT person_count FROM entry_workforce WHERE id = 101").toInt(), 9);
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_concern WHERE entry_id = ?", {Report1}).toInt(), 1);
    }

    // The commands that settle the report themselves stop when it cannot be written (the main
    // window settles it before the others).
    void commandsStopAtAFailedSubmit()
    {
        EntryFixture f;
        // This time the trigger refuses changes to the report's own row, so any attempt to write
        // the edited report fails.
        QVERIFY(f.diary.exec("CREATE TRIGGER refuse BEFORE UPDATE ON entry "
                             "BEGIN SELECT RAISE(ABORT, 'Bericht gesperrt'); END"));
        kavWireReportEditor();
        // The fixture built its form before the wiring was done, so a new one is made afterwards
        // and given the document again.
        f.form.reset(new KAVEntryWidget);
        f.form->slotDocumentOpened(f.doc);
        ovxtest::RecordedBoxes recorded;
        f.reports()->setValueAt(0, "env_weather1", "Regen");
        const int reports = f.reports()->rowCount();
        // Would reject any dialog that opens and count it in runs, so a command that went too far
        // shows up as a number and does not block the test.
        DialogScript dialogs([](QDialog *) { return int(QDialog::Rejected); });
        f.form->actionAlterNumber();
        f.form->actionEntryChangeUID();
        f.form->actionSettingsChangeUID();
        QPushButton *finish = f.widget<QPushButton>("pushButtonFinish");
        QVERIFY(finish->isEnabled());
        // The fourth command comes from a button, so the count of four messages below is three
        // calls and one click. The check before it makes sure that the button is enabled, as a
        // click on a disabled one would do nothing.
        finish->click();
        // Each only told that the report could not be written.
        QCOMPARE(dialogs.runs, 0);
        QCOMPARE(recorded.asked.size(), 4);
        for (const ovx::Message &box : recorded.asked)
            QVERIFY(box.text.contains("Bericht gesperrt"));
        // The row count, the row shown, the flag and the edit itself are all as before: a command
        // that stops must leave nothing half done.
        QCOMPARE(f.reports()->rowCount(), reports);
        QCOMPARE(f.form->currentRow(), 0);
        QVERIFY(f.form->isModified());
        QCOMPARE(f.reports()->valueAt(0, "env_weather1", Qt::EditRole).toString(), QStringLiteral("Regen"));
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry").toInt(), reports);
    }

    // A row moved by drag and drop is one more edit of the report: shown at once, written with
    // the report, taken back by discarding it.
    void movedRowGoesWithTheReport()
    {
        EntryFixture f;
        KAVTableView *grid = f.grid("entrydataWorkforce");
        KAVSqlTableModel *workforce = f.doc->models().modelEntryWorkforce(Report1);
        // Reads the ids from the database in the order of pos, so it gives the stored order and
        // not the one that the grid shows.
        const auto stored = [&f] {
            return ovxtest::columnValues(f.diary.db(), "SELECT id FROM entry_workforce WHERE entry_id = ? ORDER BY pos",
                                         {Report1});
        };
        // Imitates what a view does in a drag: the cells of the whole second row are packed, then
        // dropped on a cell of the first. With a drop on an item Qt passes -1 for row and column
        // and names the target by its index, here the comment cell of row 0.
        const auto dropSecondOnFirst = [workforce] {
            QModelIndexList dragged;
            for (int column = 0; column < workforce->columnCount(); ++column)
                dragged << workforce->cellIndex(1, column);
            // mimeData hands over a new object that belongs to the caller, so it is held in a
            // unique_ptr.
            std::unique_ptr<QMimeData> data(workforce->mimeData(dragged));
            return workforce->dropMimeData(data.get(), Qt::MoveAction, -1, -1, workforce->fieldCellIndex(0, "comment"));
        };
        QVERIFY(dropSecondOnFirst());
        QVERIFY(f.form->isModified());
        QCOMPARE(stored(), (QStringList{"101", "102"}));
        // Until the write only the vertical header has changed: the first place on screen shows
        // row 1 of the model, while the model and the diary keep the order 101, 102.
        QCOMPARE(grid->verticalHeader()->logicalIndex(0), 1);
        f.form->actionRevert();
        QCOMPARE(stored(), (QStringList{"101", "102"}));
        // Discarding puts the header back, so the first place shows row 0 again.
        QCOMPARE(grid->verticalHeader()->logicalIndex(0), 0);

        QVERIFY(dropSecondOnFirst());
        QVERIFY(f.form->actionSubmit());
        QCOMPARE(stored(), (QStringList{"102", "101"}));
        // After the write the model itself has the new order, with 102 in row 0, and the header
        // needs no detour any more: place 0 is row 0. If the header kept its move, the rows would
        // be swapped twice and look unmoved.
        QCOMPARE(workforce->valueAt(0, "id", Qt::EditRole).toInt(), 102);
        QCOMPARE(grid->verticalHeader()->logicalIndex(0), 0);
    }

    void modifiedFlag()
    {
        EntryFixture f;
        f.form->actionGoto(1);
        // A number written into another report leaves the shown one unmodified.
        f.reports()->setValueAt(0, "number", "099 (Entwurf)");
        // Row 2 is another report than the shown row 1, so its edit leaves the flag alone. Two
        // lines further the same field and value in row 1 set it, so the row is what makes the
        // difference.
        f.reports()->setValueAt(2, "env_weather2", "Schnee");
        QVERIFY(!f.form->isModified());
        f.reports()->setValueAt(1, "env_weather2", "Schnee");
        QVERIFY(f.form->isModified());
        f.form->actionRevert();
        QVERIFY(!f.form->isModified());
        // Any change of a category of the report shown counts.
        f.doc->models().appendEntryEquipment(Report2);
        // A row appended to a category sets the flag just as a changed field does, though the
        // report's own row is untouched this time.
        QVERIFY(f.form->isModified());
        f.form->actionSubmit();
        QVERIFY(!f.form->isModified());
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_equipment WHERE entry_id = ?", {Report2}).toInt(), 1);
        // The categories of a report not shown are none of the form's business.
        f.doc->models().appendEntryEquipment(Report1);
        // The rows of Report1 are waiting to be written, but the form shows Report2, and its flag
        // follows only the report shown.
        QVERIFY(!f.form->isModified());
    }

    void revertDropsTheReportsEdits()
    {
        EntryFixture f;
        // The field, a grid's model and the report's row are all edited, so the discard has to
        // reset the widget as well as both models.
        f.widget<QLineEdit>("entrydataEnvHumidity")->setText("80");
        f.doc->models().modelEntryWorkforce(Report1)->setValueById(101, "person_count", 9);
        f.reports()->setValueAt(0, "env_humidity", "80");
        // The form's discard button asks first; No keeps the edits.
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::No);
        // The slot is called by name. invokeMethod returns false when no such slot exists, so a
        // renamed slot fails here and does not go unnoticed.
        QVERIFY(QMetaObject::invokeMethod(f.form.get(), "revertAfterAsking"));
        QCOMPARE(recorded.titles(), QStringList{"Änderungen verwerfen"});
        QCOMPARE(recorded.texts(), QStringList{"Möchten Sie die Änderungen tatsächlich verwerfen?"});
        // After No everything is kept. The same call answered with Yes below is what empties the
        // field, brings the head count back from 9 to 3 and clears the flag.
        QVERIFY(f.form->isModified());
        recorded.answer(ovx::BoxButton::Yes);
        QVERIFY(QMetaObject::invokeMethod(f.form.get(), "revertAfterAsking"));
        QCOMPARE(f.widget<QLineEdit>("entrydataEnvHumidity")->text(), QString());
        QCOMPARE(f.doc->models().modelEntryWorkforce(Report1)->valueById(101, "person_count", Qt::EditRole).toInt(), 3);
        QVERIFY(!f.form->isModified());
    }

    // All seventeen report-level fields: shown from the row, written back by submit, shown
    // again after a change of report.
    void roundTripOfTheFields()
    {
        // The values are given to the fixture, so they stand in report 1 before the form loads it.
        // Fields not named here, such as the date and the progress text, keep the fixture's own
        // values.
        EntryFixture f(true, {{"inspection_time_from", "07:30:00.000"}, {"inspection_time_to", "16:45:00.000"},
                              {"env_time", "12:15:00.000"}, {"env_weather1", "heiter"}, {"env_weather2", "trocken"},
                              {"env_weather3", "Böen"}, {"env_temperature", "18"}, {"env_humidity", "65"},
                              {"tests", "Druckprobe"}, {"interventions", "Durchbruch"},
                              {"special_incidents", "Unfall"}, {"notice", "Notiz"},
                              {"construction_material_sample", 1}, {"print_telephone_notice", 0},
                              {"print_notice", 1}});
        // One line of the table describes a field completely: the widget, the column, the Qt
        // property through which the test reads and sets it, and the two values. The type of
        // before also decides how the stored value is converted for the comparison.
        struct Field {
            const char *widget;
            const char *column;
            const char *property;
            QVariant before;
            QVariant after;
        };
        // In each line after differs from before, so a field that is not written or not loaded
        // cannot pass by chance; the check boxes are simply turned over.
        const QList<Field> fields{
            {"entrydataInspectionDate", "inspection_date", "date", QDate(2024, 3, 4), QDate(2024, 4, 1)},
            {"entrydataInspectionTimeFrom", "inspection_time_from", "time", QTime(7, 30), QTime(6, 5)},
            {"entrydataInspectionTimeTo", "inspection_time_to", "time", QTime(16, 45), QTime(18, 0)},
            {"entrydataEnvTime", "env_time", "time", QTime(12, 15), QTime(9, 40)},
            {"entrydataEnvWeather1", "env_weather1", "text", "heiter", "bedeckt"},
            {"entrydataEnvWeather2", "env_weather2", "text", "trocken", "Niesel"},
            {"entrydataEnvWeather3", "env_weather3", "text", "Böen", "windstill"},
            {"entrydataEnvTemperature", "env_temperature", "text", "18", "-3"},
            {"entrydataEnvHumidity", "env_humidity", "text", "65", "90"},
            {"entrydataProgress", "progress", "plainText", "Erdarbeiten", "Dach gedeckt"},
            {"entrydataTests", "tests", "plainText", "Druckprobe", "Dichtheit"},
            {"entrydataIntervention", "interventions", "plainText", "Durchbruch", "keine"},
            {"entrydataSpecialIncident", "special_incidents", "plainText", "Unfall", "Besuch"},
            {"entrydataNotice", "notice", "plainText", "Notiz", "Rückruf"},
            {"entrydataConstructionMaterialSample", "construction_material_sample", "checked", true, false},
            {"entrydataPrintTelephoneNotice", "print_telephone_notice", "checked", false, true},
            {"entrydataPrintNotice", "print_notice", "checked", true, false},
        };
        QCOMPARE(fields.size(), 17);
        // A rich text field is a frame around the real editor, and plainText belongs to the inner
        // one. All other fields carry the property themselves.
        auto target = [&f](const Field &field) -> QObject * {
            QWidget *widget = f.widget<QWidget>(field.widget);
            if (auto *rich = qobject_cast<KAVRichTextEdit *>(widget))
                return rich->editor();
            return widget;
        };
        // The database returns plain numbers and texts, so the value is first brought to the type
        // of the expected one: a stored 0 becomes false and a stored time text becomes a QTime.
        // Rich texts also lose their markup, since only their plain text is compared.
        auto storedAs = [&f](const Field &field) {
            const QVariant value = f.stored(Report1, field.column);
            switch (field.before.userType()) {
            case QMetaType::QDate:
                return QVariant(value.toDate());
            case QMetaType::QTime:
                return QVariant(value.toTime());
            case QMetaType::Bool:
                return QVariant(value.toBool());
            default:
                return QVariant(QString::fromLatin1(field.property) == "plainText" ? plainText(value)
                                                                                   : value.toString());
            }
        };
        f.form->actionGoto(0);
        for (const Field &field : fields)
            QCOMPARE(target(field)->property(field.property), field.before);
        // setProperty returns false when the widget has no such declared property, so a misspelt
        // name in the table fails here.
        for (const Field &field : fields)
            QVERIFY(target(field)->setProperty(field.property, field.after));
        f.form->actionSubmit();
        // All fields were set before the single submit, so this also shows that no field
        // overwrites another when they are written together.
        for (const Field &field : fields)
            QCOMPARE(storedAs(field), field.after);
        // Another report is shown in between, so the values found afterwards were loaded from the
        // row again and are not just what was left standing in the widgets.
        f.form->actionGoto(1);
        f.form->actionGoto(0);
        for (const Field &field : fields)
            QCOMPARE(target(field)->property(field.property), field.after);
    }

    // Moving through every field without changing one leaves the report as stored: nothing
    // written, not modified; an empty time stays as the diary holds it.
    void focusMovesChangeNothing()
    {
        // The stored values are picked to be easy to spoil: a time of 00:00 that stands for an
        // empty field, and a text with hand-written markup that the editor would write differently
        // if it saved it again.
        EntryFixture f(true, {{"inspection_time_from", "07:30:00.000"}, {"inspection_time_to", "00:00:00.000"},
                              {"tests", "<p>Druck<b>probe</b></p>"}});
        QVERIFY(f.showActive());
        // quote() keeps apart what would look alike, such as NULL and an empty text. It also keeps
        // the joined line usable, since one bare NULL in a || chain would turn the whole result
        // into NULL.
        const auto storedRow = [&f] {
            return ovxtest::columnValues(f.diary.db(),
                                         "SELECT quote(inspection_date) || quote(inspection_time_from) || "
                                         "quote(inspection_time_to) || quote(env_time) || quote(env_weather1) || "
                                         "quote(progress) || quote(tests) || quote(notice) || "
                                         "quote(print_notice) || quote(print_telephone_notice) FROM entry WHERE id = ?",
                                         {Report1});
        };
        const QStringList before = storedRow();
        // Cleared so that a change found at the end can only come from what this test does.
        f.doc->changes().clear();
        // The first weather field stands in the list twice: going back to it at the end makes the
        // last field, the print notice box, lose the focus too.
        const char *const fields[] = {
            "entrydataInspectionDate", "entrydataInspectionTimeFrom", "entrydataInspectionTimeTo", "entrydataEnvTime",
            "entrydataEnvWeather1", "entrydataEnvWeather2", "entrydataEnvWeather3", "entrydataEnvTemperature",
            "entrydataEnvHumidity", "entrydataProgress", "entrydataTests", "entrydataIntervention",
            "entrydataSpecialIncident", "entrydataNotice", "entrydataConstructionMaterialSample",
            "entrydataPrintTelephoneNotice", "entrydataPrintNotice", "entrydataEnvWeather1"};
        for (const char *name : fields) {
            QWidget *field = f.widget<QWidget>(name);
            // The focus goes to the inner editor of a rich text field, because that is the widget
            // checked for it.
            if (auto *rich = qobject_cast<KAVRichTextEdit *>(field))
                field = rich->editor();
            field->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY2(field->hasFocus(), name);
        }
        // Typed and taken back: still no change.
        auto *time = f.widget<KAVTimeEdit>("entrydataInspectionTimeTo");
        time->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(time->hasFocus());
        QTest::keyClick(time, Qt::Key_7);
        QTest::keyClick(time, Qt::Key_Backspace);
        // The time field has to lose the focus, since an edit that is under way is taken over when
        // the field is left.
        f.widget<QWidget>("entrydataEnvWeather2")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!time->hasFocus());

        QVERIFY(!f.form->isModified());
        // Goes further than the form's flag: no row of the report model may hold a pending change,
        // not only the one shown.
        QVERIFY(!f.reports()->isDirty());
        // Runs the normal way out of a report. With nothing changed it must write nothing, so both
        // the stored line and the document's flag stay as they were.
        f.form->actionAskForSubmit();
        f.form->actionToNext();
        QCOMPARE(storedRow(), before);
        QVERIFY(!f.doc->changes().isChanged());
    }

    // A check box clicked changes the report, and the diary once the report is written.
    void checkBoxesChangeTheDiary()
    {
        EntryFixture f;
        QVERIFY(f.showActive());
        auto *tabs = f.widget<QTabWidget>("tabWidget");
        for (const char *name : {"entrydataConstructionMaterialSample", "entrydataPrintNotice",
                                 "entrydataPrintTelephoneNotice"}) {
            // Cleared for each box, as writing the box before has set the flag and the check would
            // pass without this click doing anything.
            f.doc->changes().clear();
            auto *box = f.widget<QCheckBox>(name);
            // A box on a hidden page cannot be clicked, so the page that contains it is looked up
            // and brought to the front first.
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(box))
                    tabs->setCurrentIndex(page);
            }
            QTRY_VERIFY2(box->isVisible(), name);
            const bool before = box->isChecked();
            // On its box: a click beside a short label toggles nothing.
            QStyleOptionButton option;
            option.initFrom(box);
            const QPoint onBox = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
            QTest::mouseClick(box, Qt::LeftButton, {}, onBox);
            QVERIFY2(box->isChecked() != before, name);
            // The click alone changes only the report held in memory; the document's flag follows
            // when actionAskForSubmit has written it.
            QVERIFY2(!f.doc->changes().isChanged(), name);
            QVERIFY2(f.form->actionAskForSubmit(), name);
            QVERIFY2(f.doc->changes().isChanged(), name);
        }
    }

    // Each grid's add request appends a row of its own category at the end of the report.
    void newRows_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("type");
        // Some grids share a table and are told apart by the number in its type column: four use
        // entry_progress with 1 to 4 and two use entry_task with 1 and 2. The -1 marks a table
        // that serves one grid alone, and the test then leaves the type out.
        QTest::newRow("defects") << "entrydataDfcy" << "entry_progress" << 4;
        QTest::newRow("delays") << "entrydataDelay" << "entry_progress" << 1;
        QTest::newRow("obstructions") << "entrydataObstruction" << "entry_progress" << 2;
        QTest::newRow("acceptances") << "entrydataAcceptance" << "entry_progress" << 3;
        QTest::newRow("directives") << "entrydataDirective" << "entry_task" << 1;
        QTest::newRow("auxiliary services") << "entrydataAuxiliaryService" << "entry_task" << 2;
        QTest::newRow("workforce") << "entrydataWorkforce" << "entry_workforce" << -1;
        QTest::newRow("attendees") << "entrydataAttendees" << "entry_attendee" << -1;
        QTest::newRow("measures") << "entrydataConstructionMeasures" << "entry_constructionmeasure" << -1;
        QTest::newRow("materials") << "entrydataConstructionMaterial" << "entry_constructionmaterial" << -1;
        QTest::newRow("deliveries") << "entrydataScheduledDelivery" << "entry_scheduleddelivery" << -1;
        QTest::newRow("telephone notes") << "entrydataTelephoneNotice" << "entry_telephone_notice" << -1;
        QTest::newRow("concerns") << "entrydataConcern" << "entry_concern" << -1;
        QTest::newRow("equipment") << "entrydataEquipment" << "entry_equipment" << -1;
    }
    void newRows()
    {
        QFETCH(QString, grid);
        QFETCH(QString, table);
        QFETCH(int, type);
        EntryFixture f;
        KAVTableView *view = f.grid(qPrintable(grid));
        KAVSqlTableModel *model = view->tableModel();
        const int before = model->rowCount();
        // Taken before the click, because the new row must get the next position: with a highest
        // pos of 2 it has to be 3, which puts it at the end of the report.
        const int maxPos = model->maxPos();
        view->slotButtonAddClicked();
        QCOMPARE(model->rowCount(), before + 1);
        const int row = model->rowCount() - 1;
        QCOMPARE(model->tableName(), table);
        QCOMPARE(model->valueAt(row, "entry_id", Qt::EditRole).toInt(), Report1);
        QCOMPARE(model->valueAt(row, "pos", Qt::EditRole).toInt(), maxPos + 1);
        if (type > 0)
            QCOMPARE(model->valueAt(row, "type", Qt::EditRole).toInt(), type);
        // Only this grid's model grew; nothing is written before the report is.
        for (const char *other : GridNames) {
            // Grids that share the table are checked as well: a new defect must not show up as a
            // pending row in the model of the delays.
            if (grid != QLatin1String(other))
                QVERIFY2(!f.grid(other)->tableModel()->isDirty(), other);
        }
        QVERIFY(f.form->isModified());
        f.form->actionSubmit();
        // A table name cannot be bound as a value in SQL, so it is put into the text; the report
        // id and the type are bound.
        QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE entry_id = ?").arg(table);
        QVariantList values{Report1};
        // Without this condition the rows of the other grids on the same table would be counted
        // too, and the number would not match the rows of this grid's model.
        if (type > 0) {
            sql += QStringLiteral(" AND type = ?");
            values << type;
        }
        QCOMPARE(f.diary.scalar(sql, values).toInt(), before + 1);
    }
};

OVX_TEST_CLASS(TestEntryNavigation)
OVX_TEST_CLASS(TestEntryEditing)
#include "tst_entryreport.moc"
