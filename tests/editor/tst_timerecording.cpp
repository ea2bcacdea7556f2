// The time recording of a workforce row: hours from the times through the cell editors, the
// total, OK with its results in the workforce row, Cancel, a finished report, a failed write and
// the remembered sizes.
#include "cellfixture.h"
#include "dialogrunner.h"
#include "kavcelleditordelegate.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavallentrytablemodel.h"
#include "kaveditorwiring.h"
#include "kavreportrowdialogs.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimerecordingwidget.h"
#include "recordedboxes.h"
#include "reportsteps.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolButton>

using namespace celltest;

namespace {
// Workforce row 31 has no time recording yet.
constexpr int Workforce = 31;

// The dialog of workforce row 31, set up as the callers set it up.
struct Recording {
    // Owns the dialog, which is destroyed with the Recording; a test can thus drop a dialog
    // without answering it by leaving a scope. prepare() is left to the tests, as some change the
    // data first and they check its result.
    explicit Recording(CellFixture &f)
        : owned(std::make_unique<KAVTimeRecordingWidget>())
        , dialog(owned.get())
    {
        dialog->setWorkforceId(Workforce);
        dialog->setEntryId(Report);
        dialog->setDocument(f.doc);
        dialog->setModel(f.doc->models().modelEntryTimeRecording(Report));
    }
    // The dialog the program runs.
    explicit Recording(KAVTimeRecordingWidget *running)
        : dialog(running)
    {
    }
    KAVTableView *grid() const { return dialog->tableView(); }
    KAVCellEditorDelegate *delegate() const { return qobject_cast<KAVCellEditorDelegate *>(grid()->itemDelegate()); }
    // The row counts within the grid's own model, while the column is looked up in the table model
    // behind it, so both must have their columns in the same order.
    QModelIndex cell(int row, const char *field) const
    {
        return grid()->model()->index(row, grid()->tableModel()->fieldIndex(QString::fromLatin1(field)));
    }
    // Enters the text through the grid's delegate instead of setting the model directly, so that
    // the reactions to an edit, such as the calculation of the hours, take part in the test.
    bool type(int row, const char *field, const QString &text) const
    {
        return typeIntoCell(delegate(), grid(), cell(row, field), text);
    }
    // The edit role gives the value itself, so that an empty cell can be told from a zero.
    QVariant value(int row, const char *field) const { return cell(row, field).data(Qt::EditRole); }
    QString total() const { return dialog->findChild<QLineEdit *>("totalHours")->text(); }
    // A new row with persons, times and breaks typed into its cells; its grid row.
    int addRow(const QString &persons, const QString &from, const QString &to, const QString &breaks,
               const QString &kind = QString())
    {
        dialog->slot_addButtonClicked();
        // The new row is expected at the end of the grid.
        const int row = grid()->model()->rowCount() - 1;
        // Results of typing are not checked here, since a test may enter a value that is refused.
        // Empty arguments leave their cell untouched instead of typing an empty text, and the
        // breaks come last, when the working time they are measured against is known.
        type(row, "person_count", persons);
        if (!kind.isEmpty())
            type(row, "person_type", kind);
        if (!from.isEmpty())
            type(row, "time_from", from);
        if (!to.isEmpty())
            type(row, "time_to", to);
        if (!breaks.isEmpty())
            type(row, "breaks", breaks);
        return row;
    }
    // Declared before dialog, because members are initialised in this order and dialog takes its
    // pointer from here. It stays null when the Recording only wraps a running dialog, which then
    // survives it.
    std::unique_ptr<KAVTimeRecordingWidget> owned;
    KAVTimeRecordingWidget *dialog;
};
} // namespace

class TestTimeRecording : public CellTestCase
{
    Q_OBJECT
private slots:
    // Hours are the time span less the breaks, times the persons: (9 - 1) * 3 = 24 in the first
    // row. An end before the start lies on the next day, so 22:00 to 06:00 is 8 hours, while equal
    // times mean 0 and not 24.
    void hoursFromTheTimes_data()
    {
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("breaks");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("total");
        QTest::newRow("07:00-16:00, 60 min, 3 persons") << "3" << "07:00" << "16:00" << "60" << 24.0 << "24,00";
        QTest::newRow("22:00-06:00") << "1" << "22:00" << "06:00" << "" << 8.0 << "8,00";
        QTest::newRow("08:00-08:00") << "2" << "08:00" << "08:00" << "" << 0.0 << "0,00";
        // Nobody working gives a real zero, shown as 0,00, and not an empty total.
        QTest::newRow("nobody") << "0" << "07:00" << "16:00" << "" << 0.0 << "0,00";
    }
    void hoursFromTheTimes()
    {
        QFETCH(QString, persons);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, breaks);
        QFETCH(double, hours);
        QFETCH(QString, total);
        CellFixture f;
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        // The grid shows only the rows of this workforce row, so it starts empty although the
        // table holds a recording of another one.
        QCOMPARE(r.grid()->model()->rowCount(), 0);
        const int row = r.addRow(persons, from, to, breaks);
        QCOMPARE(r.value(row, "hours").toDouble(), hours);
        QCOMPARE(r.total(), total);
        QVERIFY(r.dialog->hasValidTotal());
        QVERIFY(r.dialog->isModified());
    }

    void onlyOneTimeGivesNoHours()
    {
        CellFixture f;
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        const int row = r.addRow("2", "07:00", "", "");
        // One time alone leaves the hours NULL and the total blank, which differs from a
        // calculated 0.
        QVERIFY(r.value(row, "hours").isNull());
        QCOMPARE(r.total(), QString());
        QVERIFY(r.type(row, "time_to", "11:00"));
        // 07:00 to 11:00 is 4 hours, times 2 persons.
        QCOMPARE(r.value(row, "hours").toDouble(), 8.0);
        // Emptying a time empties the hours.
        QVERIFY(r.type(row, "time_to", ""));
        QVERIFY(r.value(row, "hours").isNull());
        QCOMPARE(r.total(), QString());
    }

    void typedHoursReplaceTheTimes()
    {
        CellFixture f;
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        const int row = r.addRow("2", "07:00", "16:00", "30");
        // 9 hours less 30 minutes is 8.5, times 2 persons.
        QCOMPARE(r.value(row, "hours").toDouble(), 17.0);
        QVERIFY(r.type(row, "hours", "12,5"));
        QCOMPARE(r.value(row, "hours").toDouble(), 12.5);
        // Typed hours no longer follow from the times, so times and breaks are emptied instead of
        // contradicting them.
        QVERIFY(r.value(row, "time_from").isNull());
        QVERIFY(r.value(row, "time_to").isNull());
        QVERIFY(r.value(row, "breaks").isNull());
        QCOMPARE(r.total(), QString("12,50"));
        // A new person count without times empties the typed hours.
        QVERIFY(r.type(row, "person_count", "3"));
        QVERIFY(r.value(row, "hours").isNull());
        QCOMPARE(r.total(), QString());
    }

    void personCountFollowsTheTimes()
    {
        CellFixture f;
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        const int row = r.addRow("1", "07:00", "15:00", "");
        QVERIFY(r.type(row, "person_count", "2"));
        // Recalculated from the times for the new count: 8 hours times 2 persons.
        QCOMPARE(r.value(row, "hours").toDouble(), 16.0);
        QCOMPARE(r.total(), QString("16,00"));
    }

    void breaksLongerThanTheWorkingTimeAreRefused()
    {
        // Created before anything is typed, so that the message is recorded instead of waiting for
        // a user.
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        const int row = r.addRow("2", "08:00", "09:00", "90");
        QCOMPARE(recorded.texts(), QStringList{QString::fromUtf8("Die Pausen dürfen nicht länger als die Arbeitszeit sein.")});
        // The 90 minutes exceed the one hour worked, so the entry is dropped and the hours stay at
        // 1 * 2 = 2, as without breaks.
        QVERIFY(r.value(row, "breaks").isNull());
        QCOMPARE(r.value(row, "hours").toDouble(), 2.0);
    }

    // Through the report editor service, as the report form runs it: OK keeps the rows and leaves the
    // results in the workforce row, all saved with the report.
    void okGivesTheWorkforceRowItsResults()
    {
        CellFixture f;
        kavWireReportEditor();
        // Stands in for the dialog's modal loop: it receives the dialog ready for use, works it as
        // a user would and returns the result that exec() would have given.
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *w = qobject_cast<KAVTimeRecordingWidget *>(dialog);
            Recording r(w);
            r.addRow("2", "07:00", "16:00", "", "A");
            r.addRow("1", "", "", "", "A");
            r.addRow("1", "22:00", "06:00", "", "B");
            r.addRow("0", "", "", "");
            w->findChild<QPushButton *>("pushButtonOk")->click();
            return w->result();
        });
        QVERIFY(kavRunTimeRecording(nullptr, f.doc, Workforce, Report));
        // Persons add up to 2 + 1 + 1 + 0 = 4 and hours to 2 * 9 + 8 = 26; the row without times
        // adds persons but no hours. The types are joined with "A" named once and the empty type
        // left out.
        QCOMPARE(f.value("workforce", Workforce, "person_count").toInt(), 4);
        QCOMPARE(f.value("workforce", Workforce, "man_hours").toDouble(), 26.0);
        QCOMPARE(f.value("workforce", Workforce, "person_type").toString(), QString("A, B"));
        KAVSqlTableModel *times = f.model("time recording");
        QStringList kinds;
        for (int row = 0; row < times->rowCount(); ++row) {
            // The model holds the recordings of the other workforce rows too, so they are filtered
            // out here.
            if (times->valueAt(row, "workforce_id", Qt::EditRole).toInt() == Workforce)
                kinds << times->valueAt(row, "person_type", Qt::EditRole).toString();
        }
        // The summary merges equal types, but the rows themselves stay as entered, including the
        // one with nobody.
        QCOMPARE(kinds, (QStringList{"A", "A", "B", ""}));
        // The rows and the results wait for the report.
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_time_recording WHERE workforce_id = ?", {Workforce}).toInt(),
                 0);
        QCOMPARE(f.stored("entry_workforce", Workforce, "person_count").toInt(), 0);
        // The other workforce row's time recording is untouched.
        QCOMPARE(f.model("time recording")->rowCount(), 5);
    }

    void noHoursGiveEmptyManHours()
    {
        CellFixture f;
        kavWireReportEditor();
        // An old value makes it visible that OK overwrites the hours with NULL instead of leaving
        // them alone.
        f.model("workforce")->setValueById(Workforce, "man_hours", 3.0);
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *w = qobject_cast<KAVTimeRecordingWidget *>(dialog);
            // This temporary only wraps the dialog, so its end at the semicolon does not delete
            // it.
            Recording(w).addRow("2", "", "", "", "Maler");
            w->findChild<QPushButton *>("pushButtonOk")->click();
            return w->result();
        });
        QVERIFY(kavRunTimeRecording(nullptr, f.doc, Workforce, Report));
        QVERIFY(f.value("workforce", Workforce, "man_hours").isNull());
        QCOMPARE(f.value("workforce", Workforce, "person_count").toInt(), 2);
        QCOMPARE(f.value("workforce", Workforce, "person_type").toString(), QString("Maler"));
    }

    // A row added and removed again, then OK: the workforce row's results are what it holds
    // already (no hours: NULL over NULL), so nothing of it waits to be written.
    void aRowAddedAndRemovedChangesNothing_data()
    {
        QTest::addColumn<bool>("abortedCancel");
        QTest::newRow("OK") << false;
        QTest::newRow("Cancel, Abort, OK") << true;
    }
    void aRowAddedAndRemovedChangesNothing()
    {
        QFETCH(bool, abortedCancel);
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        kavWireReportEditor();
        // The comparison of NULL with NULL needs this starting point.
        QVERIFY(f.stored("entry_workforce", Workforce, "man_hours").isNull());
        // recorded is captured by reference, so this runner must not be called once the test has
        // returned.
        ovx::setDialogRunner([&recorded, abortedCancel](QDialog *dialog) {
            auto *w = qobject_cast<KAVTimeRecordingWidget *>(dialog);
            Recording r(w);
            const int row = r.addRow("2", "07:00", "16:00", "30", "Maurer");
            // The remove button acts on the selection, so the new row has to be selected first.
            r.grid()->selectRow(row);
            recorded.answer(ovx::BoxButton::Yes);
            reportsteps::gridButton(r.grid(), QStringLiteral("Eintrag entfernen"))->click();
            if (abortedCancel) {
                // Abort keeps the dialog open after Cancel, so that the click on OK below still
                // finds it working. This path must leave as little behind as OK alone.
                recorded.answer(ovx::BoxButton::Abort);
                w->findChild<QPushButton *>("pushButtonCancel")->click();
            }
            w->findChild<QPushButton *>("pushButtonOk")->click();
            return w->result();
        });
        QVERIFY(kavRunTimeRecording(nullptr, f.doc, Workforce, Report));
        KAVSqlTableModel *workforce = f.model("workforce");
        // Checked cell by cell, because writing a value equal to the stored one must not mark the
        // cell as changed.
        for (const char *field : {"person_count", "man_hours"})
            QVERIFY2(!workforce->isDirty(workforce->fieldCellIndexById(Workforce, QString::fromLatin1(field))), field);
        QVERIFY(!f.model("time recording")->isDirty());
    }

    void cancelAsksBeforeDropping()
    {
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        r.addRow("2", "07:00", "16:00", "");
        recorded.answer(ovx::BoxButton::Abort);
        r.dialog->findChild<QPushButton *>("pushButtonCancel")->click();
        QCOMPARE(recorded.texts(), QStringList{"Sollen die Änderungen verworfen werden?"});
        QCOMPARE(recorded.titles(), QStringList{QString::fromUtf8("Änderungen verwerfen")});
        // After Abort the entered row is still there and the dialog can be used further.
        QCOMPARE(r.grid()->model()->rowCount(), 1);
        recorded.answer(ovx::BoxButton::Ok);
        r.dialog->findChild<QPushButton *>("pushButtonCancel")->click();
        QCOMPARE(r.dialog->result(), int(QDialog::Rejected));
        QVERIFY(!f.model("time recording")->isDirty());
        // The row left over belongs to the other workforce row.
        QCOMPARE(f.model("time recording")->rowCount(), 1);
    }

    // OK writes nothing; a later recording that is cancelled, or dropped without an answer,
    // puts back what the earlier one left pending.
    void cancelKeepsTheEarlierRecording()
    {
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        KAVSqlTableModel *times = f.model("time recording");
        // Reads the shared model afresh on each call and gives this workforce row's recordings as
        // count and type, for example "2 Maurer".
        const auto rows = [times] {
            QStringList texts;
            for (int row = 0; row < times->rowCount(); ++row) {
                if (times->valueAt(row, "workforce_id", Qt::EditRole).toInt() == Workforce)
                    texts << QStringLiteral("%1 %2")
                                 .arg(times->valueAt(row, "person_count", Qt::EditRole).toInt())
                                 .arg(times->valueAt(row, "person_type", Qt::EditRole).toString());
            }
            return texts;
        };
        {
            // The block ends the dialog's life before the next one starts, as separate calls from
            // the report would.
            Recording r(f);
            QVERIFY(r.dialog->prepare());
            r.addRow("2", "07:00", "16:00", "", "Maurer");
            r.dialog->findChild<QPushButton *>("pushButtonOk")->click();
            QCOMPARE(r.dialog->result(), int(QDialog::Accepted));
        }
        QCOMPARE(rows(), QStringList{"2 Maurer"});
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_time_recording WHERE workforce_id = ?", {Workforce}).toInt(),
                 0);
        QVERIFY(recorded.asked.isEmpty());

        {
            Recording r(f);
            QVERIFY(r.dialog->prepare());
            QVERIFY(r.type(0, "person_count", "5"));
            r.addRow("1", "", "", "", "Helfer");
            // Edits reach the shared model at once, before OK, so Cancel has to undo them there.
            QCOMPARE(rows(), (QStringList{"5 Maurer", "1 Helfer"}));
            recorded.answer(ovx::BoxButton::Ok);
            r.dialog->findChild<QPushButton *>("pushButtonCancel")->click();
            QCOMPARE(recorded.texts(), QStringList{"Sollen die Änderungen verworfen werden?"});
        }
        // Cancel returns to the state at the opening of this dialog, not to the database, which
        // has no row for this workforce row yet.
        QCOMPARE(rows(), QStringList{"2 Maurer"});
        // The first recording is still waiting to be saved, so the model has to stay dirty.
        QVERIFY(times->isDirty());
        {
            // Neither OK nor Cancel is pressed in this block, so the changes have to be taken back
            // when the dialog is destroyed.
            Recording r(f);
            QVERIFY(r.dialog->prepare());
            QVERIFY(r.grid()->model()->removeRows(0, 1));
            r.addRow("3", "", "", "", "Maler");
        }
        QCOMPARE(rows(), QStringList{"2 Maurer"});
        // The removed row comes back with its hours as well: 9 hours times 2 persons.
        QCOMPARE(times->valueAt(times->rowCount() - 1, "hours", Qt::EditRole).toDouble(), 18.0);
        // The other workforce row's recording is untouched by all of it.
        QVERIFY(!times->isDirty(times->fieldCellIndexById(40, "person_count")));
        // The one stored row is the other workforce row's; three dialogs have written nothing.
        QCOMPARE(f.diary.scalar("SELECT COUNT(*) FROM entry_time_recording").toInt(), 1);
    }

    // A row moved in the dialog is put back by Cancel like every other change.
    void cancelTakesBackAMove()
    {
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        f.diary.insert("entry_time_recording", {{"id", 41}, {"entry_id", Report}, {"workforce_id", Workforce},
                                                {"person_type", "A"}, {"pos", 2}});
        f.diary.insert("entry_time_recording", {{"id", 42}, {"entry_id", Report}, {"workforce_id", Workforce},
                                                {"person_type", "B"}, {"pos", 3}});
        // The rows went straight into the database, so the model must be read again before the
        // dialog can show them.
        f.model("time recording")->select();
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        QAbstractItemModel *shown = r.grid()->model();
        const int type = r.grid()->tableModel()->fieldIndex("person_type");
        QCOMPARE(shown->index(0, type).data().toString(), QString("A"));
        // A drag takes a whole row, so the indexes of its columns are collected.
        QModelIndexList dragged;
        for (int column = 0; column < shown->columnCount(); ++column)
            dragged << shown->index(1, column);
        // mimeData() hands the object over to the caller, who has to delete it.
        std::unique_ptr<QMimeData> data(shown->mimeData(dragged));
        // Row and column -1 with a valid parent mean a drop onto that item. Dropping B on A puts B
        // in front.
        QVERIFY(shown->dropMimeData(data.get(), Qt::MoveAction, -1, -1, shown->index(0, type)));
        QCOMPARE(shown->index(0, type).data().toString(), QString("B"));
        recorded.answer(ovx::BoxButton::Ok);
        r.dialog->findChild<QPushButton *>("pushButtonCancel")->click();
        // The order is held in pos, so taking back the move means that both rows have their old
        // numbers again.
        QCOMPARE(f.value("time recording", 41, "pos").toInt(), 2);
        QCOMPARE(f.value("time recording", 42, "pos").toInt(), 3);
        QVERIFY(!f.model("time recording")->isDirty());
        QCOMPARE(f.stored("entry_time_recording", 42, "pos").toInt(), 3);
    }

    void finishedReportIsReadOnly()
    {
        CellFixture f;
        f.diary.insert("entry_time_recording", {{"id", 41}, {"entry_id", Report}, {"workforce_id", Workforce},
                                                {"person_count", 2}, {"hours", 16.0}, {"pos", 2}});
        f.model("time recording")->select();
        // Marks the report as finished, which has to happen before prepare() for the dialog to
        // open read-only.
        f.doc->models().modelEntryAll()->setValueById(Report, "locked", 1);
        Recording r(f);
        QVERIFY(r.dialog->prepare());
        QVERIFY(r.dialog->isReadOnly());
        // The dialog is not shown in this test, so isVisible() would be false for any button;
        // isHidden() tells that this one was hidden on purpose.
        QVERIFY(r.dialog->findChild<QPushButton *>("pushButtonCancel")->isHidden());
        QVERIFY(r.delegate()->isReadOnly());
        QVERIFY(!r.delegate()->createEditor(r.grid()->viewport(), QStyleOptionViewItem(), r.cell(0, "person_count")));
        // Called directly, past the button, so the slot itself has to refuse to add a row.
        r.dialog->slot_addButtonClicked();
        QCOMPARE(r.grid()->model()->rowCount(), 1);
        r.dialog->findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(r.dialog->result(), int(QDialog::Accepted));
        // The total is still formed for a finished report, here from stored hours without any
        // times.
        QCOMPARE(r.dialog->totalHours(), 16.0);
    }

    void sizesAreRemembered()
    {
        CellFixture f;
        {
            Recording r(f);
            QVERIFY(r.dialog->prepare());
            r.dialog->resize(640, 300);
            // OK is what stores the sizes read back below.
            r.dialog->findChild<QPushButton *>("pushButtonOk")->click();
        }
        QSettings settings;
        // One width is stored per column of the model.
        QCOMPARE(settings.value(KavKeys::TimeRecordingColumns).toStringList().size(),
                 f.model("time recording")->columnCount());
        QCOMPARE(settings.value(KavKeys::TimeRecordingWidth).toInt(), 640);
        QCOMPARE(settings.value(KavKeys::TimeRecordingHeight).toInt(), 300);
        Recording again(f);
        QVERIFY(again.dialog->prepare());
        QCOMPARE(again.dialog->size(), QSize(640, 300));
    }

    // Sizes from a damaged settings file: a width or column width beyond its range is not used
    // (and is gone from the settings with one line), and even a size within the range never
    // makes the dialog larger than the screen; OK writes what the dialog really has.
    void damagedSizesAreNotUsed_data()
    {
        // The first three widths are unusable: too large for int, within int but beyond the
        // permitted range, and no number. 9000 is within the range and counts as used, but is
        // still cut to the screen.
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("widthUsed");
        QTest::newRow("width of eleven digits") << "99999999999" << "60" << false;
        QTest::newRow("width of int's largest") << "2147483647" << "60" << false;
        QTest::newRow("no number") << "breit" << "60" << false;
        QTest::newRow("column of eleven digits") << "640" << "99999999999" << true;
        QTest::newRow("wider than the screen") << "9000" << "60" << true;
    }
    void damagedSizesAreNotUsed()
    {
        QFETCH(QString, width);
        QFETCH(QString, column);
        QFETCH(bool, widthUsed);
        CellFixture f;
        QSettings settings;
        const int columns = f.model("time recording")->columnCount();
        QStringList widths;
        // Only column 1 gets the value under test; the others have a normal width, so that one bad
        // entry is judged among good ones.
        for (int i = 0; i < columns; ++i)
            widths << (i == 1 ? column : QStringLiteral("60"));
        settings.setValue(KavKeys::TimeRecordingColumns, widths);
        settings.setValue(KavKeys::TimeRecordingRows, QStringList());
        settings.setValue(KavKeys::TimeRecordingWidth, width);
        settings.setValue(KavKeys::TimeRecordingHeight, 300);
        settings.sync();
        // Kept outside the block, because it is compared with the stored width after the dialog is
        // gone.
        QSize shown;
        {
            Recording r(f);
            QVERIFY(r.dialog->prepare());
            r.dialog->show();
            shown = r.dialog->size();
            const QSize screen = r.dialog->screen()->availableGeometry().size();
            QVERIFY2(shown.width() <= screen.width() && shown.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
            // For 9000 the smaller value counts: on a screen 1920 wide the dialog is 1920 wide.
            if (widthUsed)
                QCOMPARE(shown.width(), qMin(width.toInt(), screen.width()));
            QVERIFY(r.grid()->columnWidth(1) <= 10000);
            r.dialog->findChild<QPushButton *>("pushButtonOk")->click();
        }
        // Brings this object up to date with what the dialog has stored.
        settings.sync();
        // The real width replaces the damaged one, so the next start reads a usable value.
        QCOMPARE(settings.value(KavKeys::TimeRecordingWidth).toInt(), shown.width());
        for (const QString &stored : settings.value(KavKeys::TimeRecordingColumns).toStringList())
            QVERIFY2(stored.toInt() <= 10000, qPrintable(stored));
    }

    void withoutReportNothingRuns()
    {
        CellFixture f;
        KAVTimeRecordingWidget dialog;
        dialog.setDocument(f.doc);
        // A document without a report is not enough: run() must return at once instead of opening
        // the dialog. The second dialog checks the reverse, a report without a document.
        QCOMPARE(dialog.run(), int(QDialog::Rejected));
        KAVTimeRecordingWidget noDocument;
        noDocument.setEntryId(Report);
        QVERIFY(!noDocument.prepare());
    }
};

OVX_TEST_CLASS(TestTimeRecording)
#include "tst_timerecording.moc"
