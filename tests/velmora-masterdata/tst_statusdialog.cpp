// The status table editor: the standard statuses, restoring them, new user statuses, colours,
// removing all user statuses with their defects' status in one transaction, and the main
// window's command.
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "statementcount.h"
#include "woxproject.h"
#include "woxresources.h"
#include "woxsqltablemodel.h"
#include "woxstatusdialog.h"
#include "woxtableview.h"

#include <QColorDialog>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

using woxtest::column;

namespace {
// The order is that of the ids: the first test compares this list with the rows ordered by id, so
// the third text belongs to status 3, which the restore test deletes and expects back.
const QStringList StandardTexts{"Offen, zu beseitigen",          "Offen, in Arbeit",
                                "Offen, unzureichend beseitigt", "Offen, streitig",
                                "Erledigt, komplett beseitigt",  "Erledigt, teilweise beseitigt",
                                "Erledigt, bleibt",              "Erledigt, streitig abgelehnt"};

// Works for push and tool buttons alike, found by object name. The name must exist, as the found
// pointer is used at once. A message box or dialog opened by the button runs inside the call, so
// its answer has to be prepared before.
void click(QObject &dialog, const char *name)
{
    dialog.findChild<QAbstractButton *>(name)->click();
}

// Adds a status through the project's records and writes it to the database, where the tests' SQL
// finds it. The 2 makes it a user status: the removal tests count these rows by type = 2. The
// returned id, not the row number, is what defects refer to.
int userStatus(WOXProject *project, const QString &text)
{
    const int row = project->records().appendStatus(text, "#123456", 2, 1);
    // Read before the submit, so the id does not depend on the row keeping its place in the model
    // while the change is written.
    const int id = project->models().statusModel()->fieldData(row, "id").toInt();
    project->models().statusModel()->submitChanges(true);
    return id;
}
} // namespace

// Each test builds its own window with a project. Most open the dialog on it, load the table and
// press a button by its object name, then compare the database, read by SQL, with the expected
// rows. The models and the change mark are checked separately, since correct rows alone do not
// show that the window knows of them.
class TestWoxStatusDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    void init()
    {
        // Settings outlive a single test. The last test looks for keys the dialog writes, and keys
        // left over from an earlier run would let it pass without any writing.
        ovxtest::clearSettings();
        QSettings().setValue("Language", 42);
    }

    void theEightStandardRows()
    {
        woxtest::Window w;
        QStringList texts;
        for (const QVariant &text : column("SELECT status FROM status ORDER BY id"))
            texts << text.toString();
        QCOMPARE(texts, StandardTexts);
        QCOMPARE(column("SELECT color FROM status WHERE id = 3").value(0).toString(), QStringLiteral("#ac323b"));
        // The list above has already shown that the table holds eight rows, so eight rows of type
        // 1 mean that a new project has no user status.
        QCOMPARE(column("SELECT COUNT(*) FROM status WHERE type = 1").value(0).toInt(), 8);

        // The window is the dialog's parent, but the dialog lives on the stack. Declared after w,
        // it is destroyed first and leaves its parent, which therefore does not delete it a second
        // time.
        WOXStatusDialog dialog(w.project(), &w.window);
        dialog.loadStatusTable();
        WOXTableView *grid = dialog.grid();
        QStringList shown;
        // Collects the field names of the columns left visible, in the model's order. A hidden
        // column such as the id must not turn up in the list.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                shown << grid->sqlTableModel()->record().fieldName(c);
        QCOMPARE(shown, QStringList({"status", "color", "type"}));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Statusverwaltung"));
        // The default button is the one Enter presses in a dialog.
        QVERIFY(dialog.findChild<QPushButton *>("pbClose")->isDefault());
    }

    // Covers three cases with one click: a deleted standard status comes back under its old id, a
    // renamed and recoloured one gets its text and colour back, and a user status stays as it is.
    void restoreRecreatesADeletedStandardStatus()
    {
        woxtest::Window w;
        WOXProject *p = w.project();
        const int user = userStatus(p, "Eigener Status");
        QVERIFY(p->records().deleteStatus(p->models().statusModel()->rowOfId(3)));
        // This statement goes past the model, so the select() below is needed for the model to
        // hold the renamed row before the dialog works with it.
        QVERIFY(woxtest::exec("UPDATE status SET status = 'umbenannt', color = '#000000' WHERE id = 1"));
        p->models().statusModel()->select();
        // Counted after the deletion: eight standard rows and one user row, less status 3, make 8.
        const int rowsBefore = column("SELECT COUNT(*) FROM status").value(0).toInt();

        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        WOXStatusDialog dialog(p, &w.window);
        dialog.loadStatusTable();
        click(dialog, "pbDefaultStatus");

        QCOMPARE(recorded.titles(), QStringList{"Standard Status wiederherstellen"});
        // Joining the fields checks four values with one query. In SQL a NULL in any of them makes
        // the whole result NULL, so a field left unset fails the comparison too.
        QCOMPARE(column("SELECT status || '|' || color || '|' || type || '|' || reduction_option FROM status WHERE id = 3")
                     .value(0).toString(),
                 QStringLiteral("Offen, unzureichend beseitigt|#ac323b|1|0"));
        // The restored row keeps id 3 but goes to the end of the order: with 8 rows before the
        // click its pos is 9.
        QCOMPARE(column("SELECT pos FROM status WHERE id = 3").value(0).toInt(), rowsBefore + 1);
        QCOMPARE(column("SELECT status || '|' || color FROM status WHERE id = 1").value(0).toString(),
                 QStringLiteral("Offen, zu beseitigen|#f3752c"));
        QCOMPARE(column("SELECT status FROM status WHERE id = ?", {user}).value(0).toString(), QStringLiteral("Eigener Status"));
        QVERIFY(w.project()->changes().isChanged());
    }

    void restoreAsksFirst()
    {
        woxtest::Window w;
        QVERIFY(woxtest::exec("UPDATE status SET status = 'umbenannt' WHERE id = 2"));
        ovxtest::RecordedBoxes recorded;
        // Abort is the refusal here: the question may appear, but the renamed status must stay
        // renamed.
        recorded.answer(ovx::BoxButton::Abort);
        WOXStatusDialog dialog(w.project(), &w.window);
        dialog.loadStatusTable();
        click(dialog, "pbDefaultStatus");
        QCOMPARE(column("SELECT status FROM status WHERE id = 2").value(0).toString(), QStringLiteral("umbenannt"));
    }

    void aNewUserStatus()
    {
        woxtest::Window w;
        WOXStatusDialog dialog(w.project(), &w.window);
        dialog.loadStatusTable();
        dialog.show();
        // Cleared after the loading, so that the mark checked below can only come from adding the
        // row.
        w.project()->changes().clear();
        // The add button is a child of the table view, so it is looked up in the grid.
        dialog.grid()->findChild<QToolButton *>("addButton")->click();
        // The standard statuses have the ids 1 to 8, so a higher id is the new row. The result
        // starts with the bar because the text is empty; were it NULL, the joined string would be
        // NULL as well.
        QCOMPARE(column("SELECT status || '|' || color || '|' || type || '|' || reduction_option FROM status "
                        "WHERE id > 8")
                     .value(0).toString(),
                 QStringLiteral("|#859FAF|2|1"));
        QVERIFY(w.project()->changes().isChanged());
        const QModelIndex current = dialog.grid()->currentIndex();
        QCOMPARE(current.column(), w.project()->models().statusModel()->fieldIndex("status"));
        // Column 0 of the model holds the id: the current row must be the added one, wherever the
        // grid shows it.
        QCOMPARE(dialog.grid()->sqlTableModel()->data(dialog.grid()->sqlTableModel()->index(current.row(), 0)).toInt(),
                 column("SELECT id FROM status WHERE id > 8").value(0).toInt());
        // indexWidget() also returns an editor that is open on the cell, so the name of the new
        // status can be typed without another click.
        QVERIFY(dialog.grid()->indexWidget(current));
        QCOMPARE(dialog.grid()->sqlTableModel()->data(current, Qt::DisplayRole).toString(), QString());
    }

    void colourChoice_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("modified");
        // This is the colour status 2 has in a new project. Accepting the dialog without a real
        // change must not mark the project as changed.
        QTest::newRow("same colour") << "#cb2821" << false;
        QTest::newRow("another colour") << "#00ff00" << true;
    }
    void colourChoice()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, modified);
        woxtest::Window w;
        WOXStatusDialog dialog(w.project(), &w.window);
        dialog.loadStatusTable();
        w.project()->changes().clear();
        // Has to exist before the signal is emitted, as the colour dialog is modal and blocks
        // there until the script closes it. A dialog of another kind or title is rejected, and the
        // row with the other colour then fails.
        woxtest::DialogScript script([&chosen](QDialog *d) {
            auto *colours = qobject_cast<QColorDialog *>(d);
            if (!colours || colours->windowTitle() != QStringLiteral("Statusfarbe wählen"))
                return int(QDialog::Rejected);
            colours->setCurrentColor(QColor(chosen));
            colours->accept();
            return colours->result();
        });
        WOXSqlTableModel *statuses = w.project()->models().statusModel();
        // The view's signal is emitted directly with the index of the colour cell of status 2,
        // which spares the test from working out a mouse position.
        emit dialog.grid()->mouseClickOnStatusColorField(statuses->indexOfId(2, "color"));
        QCOMPARE(script.seen, QStringList{"QColorDialog"});
        QCOMPARE(w.project()->changes().isChanged(), modified);
        QCOMPARE(statuses->fieldData(statuses->rowOfId(2), "color").toString(), chosen);
    }

    void removingUserStatusesClearsTheirDefects()
    {
        woxtest::Window w;
        WOXProject *p = w.project();
        const int a = userStatus(p, "A");
        const int b = userStatus(p, "B");
        // Two defects with A, three with B and one with standard status 2: the removal must clear
        // five and leave the last one alone.
        const QList<int> defects = woxtest::addDefects(p, {a, a, b, b, b, 2});
        QCOMPARE(defects.size(), 6);
        w.project()->changes().clear();

        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        WOXStatusDialog dialog(p, &w.window);
        dialog.loadStatusTable();
        click(dialog, "pbRemoveUserStatus");

        QCOMPARE(recorded.titles(), QStringList{"Benutzerstatus löschen"});
        QCOMPARE(column("SELECT COUNT(*) FROM status WHERE type = 2").value(0).toInt(), 0);
        QCOMPARE(column("SELECT COUNT(*) FROM status").value(0).toInt(), 8);
        QCOMPARE(column("SELECT COUNT(*) FROM defect WHERE status_id = 0").value(0).toInt(), 5);
        QCOMPARE(column("SELECT status_id FROM defect WHERE id = ?", {defects.last()}).value(0).toInt(), 2);
        // A defect without a status still has a colour, the same one a new user status starts
        // with.
        QCOMPARE(p->models().statusColorOfDefect(defects.first()), QStringLiteral("#859FAF"));
        QVERIFY(w.project()->changes().isChanged());
        QCOMPARE(dialog.grid()->currentIndex().row(), 0);
    }

    // Thousands of defects of user statuses lose their status in one statement, not one per
    // defect; the defect list shows it and the project is marked.
    void removingUserStatusesWritesTheDefectsAtOnce()
    {
        woxtest::Window w;
        WOXProject *p = w.project();
        const int a = userStatus(p, "A");
        const int b = userStatus(p, "B");
        QList<int> statuses;
        // The remainder picks the status: 0 gives standard status 2, 1 gives a, 2 gives b. Of the
        // 2000 defects 667 get status 2, 667 get a and 666 get b, so 1333 must lose theirs. The
        // last index, 1999, has remainder 1 and thus a.
        for (int i = 0; i < 2000; ++i)
            statuses << (i % 3 == 0 ? 2 : i % 3 == 1 ? a : b);
        const QList<int> defects = woxtest::addDefects(p, statuses);
        QCOMPARE(defects.size(), 2000);
        p->changes().clear();

        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        WOXStatusDialog dialog(p, &w.window);
        dialog.loadStatusTable();
        // Starts only now, on the project's own connection, so that the statements which created
        // the defects are not counted.
        const ovxtest::StatementCount statements(p->connection());
        click(dialog, "pbRemoveUserStatus");

        QCOMPARE(statements.updatesOf("defect"), 1);
        QCOMPARE(column("SELECT COUNT(*) FROM defect WHERE status_id = 0").value(0).toInt(), 1333);
        QCOMPARE(column("SELECT COUNT(*) FROM defect WHERE status_id = 2").value(0).toInt(), 667);
        WOXSqlTableModel *model = p->models().defectModel();
        // The rows are read from the model this time: the write went to the database in one
        // statement, and the model has to show it as well.
        QCOMPARE(model->fieldData(model->rowOfId(defects.at(1)), "status_id").toInt(), 0);
        QCOMPARE(model->fieldData(model->rowOfId(defects.last()), "status_id").toInt(), 0);
        QCOMPARE(model->fieldData(model->rowOfId(defects.first()), "status_id").toInt(), 2);
        // No edit may be left pending in the model, or a later submit would write it again.
        QVERIFY(!model->isDirty());
        QVERIFY(p->changes().isChanged());
    }

    void removingUserStatusesIsOneTransaction()
    {
        woxtest::Window w;
        WOXProject *p = w.project();
        const int a = userStatus(p, "A");
        woxtest::addDefects(p, {a});
        // The defects cannot be written: the statuses must stay too.
        QVERIFY(woxtest::exec("CREATE TRIGGER keep BEFORE UPDATE OF status_id ON defect BEGIN "
                              "SELECT RAISE(ABORT, 'kept'); END"));
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        WOXStatusDialog dialog(p, &w.window);
        dialog.loadStatusTable();
        click(dialog, "pbRemoveUserStatus");
        QCOMPARE(recorded.titles(), QStringList({"Benutzerstatus löschen", "Datenbankfehler"}));
        QCOMPARE(column("SELECT COUNT(*) FROM status WHERE type = 2").value(0).toInt(), 1);
        QCOMPARE(column("SELECT status_id FROM defect").value(0).toInt(), a);
        QCOMPARE(p->models().statusModel()->rowOfId(a) >= 0, true);
        // A depth above 0 would mean that the failed removal left its transaction open and later
        // changes would run inside it.
        QCOMPARE(p->transactions().depth(), 0);
    }

    void removingWithoutUserStatusesChangesNothing()
    {
        woxtest::Window w;
        w.project()->changes().clear();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        WOXStatusDialog dialog(w.project(), &w.window);
        dialog.loadStatusTable();
        click(dialog, "pbRemoveUserStatus");
        // The question comes even when there is nothing to remove; only the change mark stays
        // unset.
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(column("SELECT COUNT(*) FROM status").value(0).toInt(), 8);
        QVERIFY(!w.project()->changes().isChanged());
        QCOMPARE(dialog.grid()->currentIndex().row(), 0);
    }

    void theMainWindowsCommand()
    {
        woxtest::Window w;
        WOXStatusDialog *opened = nullptr;
        // The dialog is modal, so the script must be in place before the command is triggered. It
        // closes the dialog by its own button, the way that has to store the geometry and the
        // column widths checked below.
        woxtest::DialogScript script([&opened](QDialog *d) {
            opened = qobject_cast<WOXStatusDialog *>(d);
            if (opened)
                click(*opened, "pbClose");
            return d->result();
        });
        w.trigger("actionEditStatusTable");
        QCOMPARE(script.seen, QStringList{"WOXStatusDialog"});
        QVERIFY(QSettings().contains("StatusDialog/Geometry"));
        QVERIFY(QSettings().contains("TableView/status/ColumnWidths"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here; without it the
// meta object that lists the test slots would be missing.
OVX_TEST_CLASS(TestWoxStatusDialog)
#include "tst_statusdialog.moc"
