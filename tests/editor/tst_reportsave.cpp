// The report editor's work saved through the real main window: the time recording of a
// workforce row through its real dialog, times typed as digits, a save the diary refuses and
// closing after it. Files are read back with Python's sqlite3.
#include "cellfixture.h"
#include "dialogrunner.h"
#include "entryfixture.h"
#include "fakeservices.h"
#include "kavallentrytablemodel.h"
#include "kavcelleditordelegate.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaventrylistwidget.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimeedit.h"
#include "kavtimerecordingwidget.h"
#include "ovxdocfiles.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "reportsteps.h"
#include "windowdiary.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace editortest;
using namespace reportsteps;


class TestReportSave : public EntryTestCase
{
    Q_OBJECT
private slots:
    void cleanup() { ovx::setDialogRunner({}); }

    // The time recording confirmed with no row that has a kind leaves the workforce row an empty
    // kind, and the save writes it.
    void recordingWithoutKindsSaves_data()
    {
        QTest::addColumn<bool>("removeAll");
        QTest::addColumn<QString>("kindTyped");
        QTest::newRow("every row removed") << true << QString();
        QTest::newRow("rows without a kind") << false << QString();
        QTest::newRow("kind typed and emptied") << false << QStringLiteral("Maler");
    }
    void recordingWithoutKindsSaves()
    {
        QFETCH(bool, removeAll);
        QFETCH(QString, kindTyped);
        ovxtest::RecordedBoxes asker;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        QVERIFY(clickTimeRecording(*d, 0, [&](KAVTimeRecordingWidget *dialog) {
            KAVTableView *grid = dialog->tableView();
            if (removeAll) {
                // A removed row stays listed, marked, until the report is written.
                for (int row = 0; row < grid->model()->rowCount(); ++row)
                    removeRow(asker, grid, row);
            } else {
                for (int row = 0; row < grid->model()->rowCount(); ++row) {
                    if (!kindTyped.isEmpty())
                        celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "person_type"), kindTyped);
                    celltest::editCell(delegateOf(grid), grid, cellOf(grid, row, "person_type"), [](QWidget *editor) {
                        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
                            line->selectAll();
                            QTest::keyClick(line, Qt::Key_Backspace);
                        }
                    });
                }
            }
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(asker), QStringList());
        const QString path = d->doc->filepath();
        QCOMPARE(rowsAsRead(path, "SELECT id, person_count, quote(person_type) FROM entry_workforce ORDER BY id"),
                 (QStringList{removeAll ? "11|0|''" : "11|3|''", "21|3|'Maurer, Helfer'"}));
        QCOMPARE(rowsAsRead(path, "SELECT COUNT(*) FROM entry_time_recording WHERE workforce_id = 11"),
                 QStringList{removeAll ? "0" : "2"});
        QCOMPARE(rowsAsRead(path, "SELECT COUNT(*) FROM entry_time_recording WHERE person_type <> ''"
                                  " AND workforce_id = 11"),
                 QStringList{"0"});
    }

    // A save the diary refuses: the user is told, and closing offers to keep the work; kept, the
    // working copy stays and the next open brings back what it holds.
    void closingAfterAFailedSaveKeepsTheWork()
    {
        ovxtest::RecordedBoxes asker;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        const QString path = d->doc->filepath();
        const QString workingCopy = OvxDocFiles::workingCopyPath(path);
        // The diary refuses one text of the day's work, as it refuses a value its constraints do
        // not take.
        for (const char *change : {"INSERT", "UPDATE"})
            QVERIFY(d->doc->connection()
                        .exec(QStringLiteral("CREATE TRIGGER refuse_hail_%1 BEFORE %1 ON entry_workforce WHEN "
                                             "NEW.comment LIKE '%Hagel%' BEGIN SELECT RAISE(ABORT, 'no hail'); END")
                                  .arg(QLatin1String(change)))
                        .lastError()
                        .type()
                    == QSqlError::NoError);
        const auto typeWork = [&](const QString &text) {
            KAVTableView *grid = d->form->findChild<KAVTableView *>(QStringLiteral("entrydataWorkforce"));
            return celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, 0, "comment"), text);
        };
        const QString workAsRead =
            QStringLiteral("SELECT id, instr(comment, 'wolkig') > 0, instr(comment, 'Hagel') > 0 FROM entry_workforce "
                           "ORDER BY id");
        // Report 1's day's work is written into the working copy by going to report 2.
        QVERIFY(showReport(*d, 1));
        QVERIFY(typeWork(QStringLiteral("wolkig")));
        QVERIFY(showReport(*d, 2));
        QVERIFY(typeWork(QStringLiteral("Hagel")));
        d->action("actionFileSave")->trigger();
        QVERIFY2(failuresTold(asker).size() == 1, qPrintable(asker.texts().join('\n')));
        QVERIFY(failuresTold(asker).first().contains(QStringLiteral("no hail")));
        QCOMPARE(rowsAsRead(path, workAsRead), (QStringList{"11|0|0", "21|0|0"}));

        // Closing tells again what failed and asks; the work is kept for recovery, not discarded.
        asker.asked.clear();
        asker.answer(ovx::BoxButton::Ok);
        asker.answerCustom(0);
        QVERIFY(d->window->close());
        QCOMPARE(failuresTold(asker).size(), 1);
        QCOMPARE(asker.asked.size(), 2);
        QCOMPARE(asker.asked.last().customButtons,
                 (QStringList{"Behalten", "Verwerfen", "Abbrechen"}));
        QVERIFY(!d->doc->isValid());
        QVERIFY(QFile::exists(workingCopy));
        QCOMPARE(rowsAsRead(path, workAsRead), (QStringList{"11|0|0", "21|0|0"}));

        // The next open recovers the working copy, and a save then keeps it.
        asker.asked.clear();
        QCOMPARE(d->window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QVERIFY(asker.texts().join(QLatin1Char('\n')).contains(QStringLiteral("nicht ordnungsgemäß abgeschlossen")));
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(asker), QStringList());
        QCOMPARE(rowsAsRead(path, workAsRead), (QStringList{"11|1|0", "21|0|0"}));
    }
};

// Times typed as digits without a colon in the report form and in the time recording, read
// back from the saved diary.
class TestTypedTimes : public EntryTestCase
{
    Q_OBJECT
private slots:
    void cleanup() { ovx::setDialogRunner({}); }

    void digitsAreHoursAndMinutes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("hours");
        QTest::newRow("0730 to 1545") << "0730" << "1545" << "07:30" << "16.5";
        QTest::newRow("730 to 15:45") << "730" << "15:45" << "07:30" << "16.5";
        QTest::newRow("07:30 to 1545") << "07:30" << "1545" << "07:30" << "16.5";
        QTest::newRow("7 to 16") << "7" << "16" << "07:00" << "18.0";
    }
    void digitsAreHoursAndMinutes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, stored);
        QFETCH(QString, hours);
        ovxtest::RecordedBoxes asker;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        auto *field = d->form->findChild<KAVTimeEdit *>(QStringLiteral("entrydataInspectionTimeFrom"));
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
        typeTime(field, from);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), stored);
        // The first row of the time recording: two persons from the times typed.
        QVERIFY(clickTimeRecording(*d, 0, [&](KAVTimeRecordingWidget *dialog) {
            KAVTableView *grid = dialog->tableView();
            QVERIFY(typeTimeIntoCell(grid, 0, "time_from", from));
            QVERIFY(typeTimeIntoCell(grid, 0, "time_to", to));
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(asker), QStringList());
        const QString path = d->doc->filepath();
        QCOMPARE(rowsAsRead(path, "SELECT substr(inspection_time_from, 1, 5) FROM entry WHERE id = 1"),
                 QStringList{stored});
        QCOMPARE(rowsAsRead(path, "SELECT substr(time_from, 1, 5), hours FROM entry_time_recording WHERE id = 111"),
                 QStringList{stored + QLatin1Char('|') + hours});
    }

    // Digits that are no time yet are refused with a word, and the cell keeps its time.
    void unfinishedDigitsAreRefused()
    {
        ovxtest::RecordedBoxes asker;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        QVERIFY(clickTimeRecording(*d, 0, [&](KAVTimeRecordingWidget *dialog) {
            KAVTableView *grid = dialog->tableView();
            QVERIFY(typeTimeIntoCell(grid, 0, "time_from", QStringLiteral("73")));
            QCOMPARE(asker.texts(), QStringList{QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.")});
            QCOMPARE(cellOf(grid, 0, "time_from").data(Qt::EditRole).toTime(), QTime(7, 0));
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
    }
};

OVX_TEST_CLASS(TestReportSave)
OVX_TEST_CLASS(TestTypedTimes)
#include "tst_reportsave.moc"
