// Typing into the report form's grids as a user does: the keys go to the cell (or to the time
// recording behind the workforce's counts), and what is stored is what was typed.
#include "entryfixture.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "windowdiary.h"
#include "kavdocument.h"
#include "kavshellhooks.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "ovxtest.h"
#include "scriptedasker.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace editortest;

namespace {
KAVSqlTableModel *tableOf(KAVTableView *grid)
{
    return qobject_cast<KAVSqlTableModel *>(grid->model());
}

QModelIndex cellOf(KAVTableView *grid, int row, const QString &field)
{
    KAVSqlTableModel *table = tableOf(grid);
    return table ? table->index(row, table->fieldIndex(field)) : QModelIndex();
}

// One draft report with a workforce row (101) and a defect (111).
void oneReport(ovxtest::DiaryFixture &diary)
{
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}});
    diary.insert("entry_workforce",
                 {{"id", 101}, {"entry_id", 1}, {"comment", "Rohbau"}, {"person_count", 3}, {"pos", 1}});
    diary.insert("entry_progress",
                 {{"id", 111}, {"entry_id", 1}, {"type", 4}, {"description", "Riss"}, {"image_cnt", 0}, {"pos", 1}});
}

// The window shown and active, so that the focus moves as for the user.
bool showActive(WindowDiary &d)
{
    d.window->resize(1200, 800);
    d.window->show();
    QApplication::setActiveWindow(d.window.get());
    return QTest::qWaitForWindowActive(d.window.get());
}

KAVTableView *gridNamed(WindowDiary &d, const QString &name)
{
    return d.form->findChild<KAVTableView *>(name);
}

// The cell made current with the keyboard's focus in the grid, as Tab leaves it.
void goTo(KAVTableView *grid, const QModelIndex &cell)
{
    // The form's tab that holds the grid comes to the front first.
    for (QWidget *page = grid; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(page);
    }
    // What the window posted on its way here (row selections that take the focus) first.
    QCoreApplication::processEvents();
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(cell);
}

// The cell's open editor, opened with F2 when the move there did not open one.
QWidget *editorOf(KAVTableView *grid, const QModelIndex &cell)
{
    if (!grid->indexWidget(cell))
        QTest::keyClick(grid, Qt::Key_F2);
    return grid->indexWidget(cell);
}
} // namespace

class TestGridInput : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The workforce's Σ, Personen and Mannstunden come from the time recording: moving there
    // opens no editor, and typing there opens the time recording instead of vanishing.
    void workforceCountsLeadToTheTimeRecording_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Σ") << "person_count" << "54";
        QTest::newRow("Personen") << "person_type" << "1 Polier, 3 Facharbeiter";
        QTest::newRow("Mannstunden") << "man_hours" << "54";
    }
    void workforceCountsLeadToTheTimeRecording()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        QList<int> runs;
        kavShellHooks().runTimeRecording = [&runs](QWidget *, KAVDocument *, int workforceId, int, bool,
                                                   KAVTimeRecordingResult *) {
            runs << workforceId;
            return false;
        };
        KAVTableView *grid = gridNamed(d, "entrydataWorkforce");
        const QModelIndex cell = cellOf(grid, 0, field);
        const QVariant before = cell.data(Qt::EditRole);
        goTo(grid, cell);
        QVERIFY(!grid->indexWidget(cell));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QVERIFY(!runs.isEmpty());
        QCOMPARE(runs.first(), 101);
        QVERIFY(!grid->indexWidget(cell));
        QCOMPARE(cell.data(Qt::EditRole), before);
    }

    // Return in a text cell starts a new line; the cell keeps the text without the line breaks
    // and blanks at its end, and an empty cell stays empty.
    void textCellsStoreWhatWasTyped_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("returnKey");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Kommentar") << "entrydataWorkforce" << "comment" << "Polier  " << true << "Polier";
        QTest::newRow("Beschreibung") << "entrydataDfcy" << "description" << "Riss an der Wand " << true
                                      << "Riss an der Wand";
        QTest::newRow("Raumbuch-Nr. left empty") << "entrydataDfcy" << "roombook_number" << "" << false << "";
        QTest::newRow("inner line kept") << "entrydataWorkforce" << "comment" << "Rohbau\nHalle 3" << true
                                         << "Rohbau\nHalle 3";
    }
    void textCellsStoreWhatWasTyped()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, returnKey);
        QFETCH(QString, stored);
        ovxtest::ScriptedAsker asker;
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        KAVTableView *view = gridNamed(d, grid);
        const QModelIndex cell = cellOf(view, 0, field);
        goTo(view, cell);
        auto *edit = qobject_cast<QTextEdit *>(editorOf(view, cell));
        QVERIFY(edit);
        edit->selectAll();
        const QStringList lines = typed.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            if (lines.at(i).isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, lines.at(i));
        }
        if (returnKey)
            QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(cell.data(Qt::EditRole).toString(), stored);
        // Written and read back.
        QVERIFY(tableOf(view)->submitAll());
        QVERIFY(tableOf(view)->select());
        QCOMPARE(cellOf(view, 0, field).data(Qt::EditRole).toString(), stored);
        QVERIFY(asker.asked.isEmpty());
    }

    // A machine's downtime longer than its operating time is refused with a message, from
    // either side; a fitting one is kept.
    void equipmentDowntimeFitsTheOperatingTime_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<bool>("refused");
        QTest::newRow("downtime too long") << "operating_time" << "2:00" << "downtime" << "3:00" << true;
        QTest::newRow("operating time too short") << "downtime" << "3:00" << "operating_time" << "2:00" << true;
        QTest::newRow("exit time too early") << "downtime" << "3:00" << "exit_time" << "09:00" << true;
        QTest::newRow("downtime fits") << "operating_time" << "2:00" << "downtime" << "1:30" << false;
        QTest::newRow("as long as the operating time") << "operating_time" << "2:00" << "downtime" << "2:00" << false;
    }
    void equipmentDowntimeFitsTheOperatingTime()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstText);
        QFETCH(QString, second);
        QFETCH(QString, secondText);
        QFETCH(bool, refused);
        ovxtest::ScriptedAsker asker;
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QVERIFY(showActive(d));
        KAVTableView *grid = gridNamed(d, "entrydataEquipment");
        KAVSqlTableModel *table = tableOf(grid);
        QVERIFY(table);
        // A new machine through the grid's own command.
        emit grid->signalButtonAddClicked();
        QCOMPARE(table->rowCount(), 1);
        table->setValueAt(0, "entry_time", QTime(8, 0));
        QCoreApplication::processEvents();
        const auto type = [&](const QString &field, const QString &text) {
            const QModelIndex cell = cellOf(grid, 0, field);
            goTo(grid, cell);
            QWidget *editor = editorOf(grid, cell);
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Tab);
            QCoreApplication::processEvents();
        };
        type(first, firstText);
        QVERIFY(asker.asked.isEmpty());
        const QVariant before = table->valueAt(0, second, Qt::EditRole);
        type(second, secondText);
        if (refused) {
            QCOMPARE(asker.texts(), QStringList{"Der Stillstand darf nicht länger als die Einsatzzeit sein."});
            QCOMPARE(table->valueAt(0, second, Qt::EditRole), before);
        } else {
            QVERIFY(asker.asked.isEmpty());
            QVERIFY(table->valueAt(0, "downtime", Qt::EditRole).toInt()
                    <= table->valueAt(0, "operating_time", Qt::EditRole).toInt());
        }
    }
};

OVX_TEST_CLASS(TestGridInput)
#include "tst_gridinput.moc"
