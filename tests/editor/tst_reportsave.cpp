// The report editor's work saved through the real main window: the time recording of a
// workforce row through its real dialog, times typed as digits, a save the diary refuses and
// closing after it. Files are read back with Python's sqlite3.
#include "cellfixture.h"
#include "dialogrunner.h"
#include "entryfixture.h"
#include "fakeservices.h"
#include "filechooser.h"
#include "fixtures.h"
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
#include "realboxes.h"
#include "recordedboxes.h"
#include "reportsteps.h"
#include "smallfolder.h"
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

#include <cerrno>
#include <cstring>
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

    // A save that fails for want of room on the disk, a real write failure: one box says what
    // failed and why, that the file is unchanged and the work kept, and the window shows the
    // diary meanwhile. Exit, New and Open then ask to keep, discard or cancel; cancelled, nothing
    // changes. Kept, the next start recovers the work and saves it; discarded, it is gone. The
    // file is read back with Python after that start.
    void fullDiskSaveKeepsTheWork_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Exit, kept") << "exit" << "Behalten";
        QTest::newRow("New, kept") << "new" << "Behalten";
        QTest::newRow("Open, kept") << "open" << "Behalten";
        QTest::newRow("Exit, discarded") << "exit" << "Verwerfen";
    }
    void fullDiskSaveKeepsTheWork()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        const QString fixture = ovxtest::freshDir("fixture") + QStringLiteral("/Bau.qk2");
        QString other;
        {
            std::unique_ptr<WindowDiary> made = shownWindow();
            QVERIFY(made);
            QVERIFY(made->window->closeDocument(false));
            QVERIFY(QFile::copy(made->diary.path(), fixture));
            other = made->diary.path();
        }
        const qint64 size = QFileInfo(fixture).size();
        // Room for the diary and its working copy, not for the copy a save writes: a small file
        // system where the test may mount one, else a limit on the size of written files, set
        // once the window holds the diary.
        const QString dir = ovxtest::freshDir("full");
        auto small = std::make_unique<ovxtest::SmallFolder>(dir, size * 5 / 2);
        if (!small->isFileSystem())
            small.reset();
        const QString path = dir + QStringLiteral("/Bau.qk2");
        QVERIFY(QFile::copy(fixture, path));
        const QByteArray before = ovxtest::readFile(path);
        const QString workAsRead = QStringLiteral("SELECT env_weather1 FROM entry WHERE id = 1");

        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QCOMPARE(d->window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QVERIFY(showReport(*d, 1));
        auto *weather = d->form->findChild<QLineEdit *>(QStringLiteral("entrydataEnvWeather1"));
        QTest::mouseClick(weather, Qt::LeftButton);
        weather->selectAll();
        QTest::keyClicks(weather, QStringLiteral("wolkig"));
        // Leaving the field ends the typing; going to report 2 writes report 1 into the working copy.
        QTest::keyClick(weather, Qt::Key_Tab);
        QVERIFY(showReport(*d, 2));
        if (!small)
            small = std::make_unique<ovxtest::SmallFolder>(ovxtest::freshDir("limit"), size / 2);

        bool diaryShown = false;
        {
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, QStringLiteral("OK")}});
            // What the window shows while the first box is up.
            boxes.whenShown = [&d, &diaryShown, &boxes](QMessageBox *) {
                if (boxes.titles.size() == 1)
                    diaryShown = d->doc->isValid() && reportList(*d)->model()->rowCount() == 2;
            };
            d->action("actionFileSave")->trigger();
            QCOMPARE(boxes.titles, QStringList{"Dateifehler"});
            const QString told = boxes.texts.value(0);
            QVERIFY2(told.startsWith(QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.\n\n")
                                         .arg(OvxDocFiles::workingCopyPath(path))),
                     qPrintable(told));
            QVERIFY2(told.contains(QString::fromLocal8Bit(std::strerror(small->error()))), qPrintable(told));
            QVERIFY2(told.endsWith(QStringLiteral("Die Datei\n%1\nist unverändert. Ihre Änderungen bleiben erhalten, "
                                                  "sind aber noch nicht gespeichert.")
                                       .arg(path)),
                     qPrintable(told));
        }
        QVERIFY(diaryShown);
        QVERIFY(d->doc->isValid());
        QVERIFY(d->doc->saveFailed());
        QCOMPARE(ovxtest::readFile(path), before);
        // A limit on file sizes would hold for the files the commands make elsewhere as well.
        if (!small->isFileSystem())
            QVERIFY(small->makeRoom(size * 8));

        // Each way out asks; Abbrechen stays, then the answer is given.
        QString otherNow;
        const auto runCommand = [&] {
            if (command == QLatin1String("exit"))
                return d->window->close();
            if (command == QLatin1String("new")) {
                d->action("actionFileNew")->trigger();
            } else {
                ovx::setFileChooser([&other](const ovx::FileChoice &) { return other; });
                d->action("actionFileOpen")->trigger();
                ovx::setFileChooser({});
            }
            return d->doc->filepath() != path;
        };
        for (const QString &choice : {QStringLiteral("Abbrechen"), answer}) {
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, choice}});
            const bool left = runCommand();
            QCOMPARE(boxes.titles, QStringList{"Dokument geändert"});
            QStringList buttons = boxes.buttons.value(0);
            buttons.sort();
            QCOMPARE(buttons, (QStringList{"Abbrechen", "Behalten", "Verwerfen"}));
            QVERIFY2(boxes.texts.value(0).startsWith(QStringLiteral("Das Speichern ist fehlgeschlagen")),
                     qPrintable(boxes.texts.value(0)));
            QCOMPARE(left, choice != QLatin1String("Abbrechen"));
            if (!left) {
                QVERIFY(d->doc->isValid());
                QCOMPARE(d->doc->filepath(), path);
            }
        }
        const bool kept = answer == QLatin1String("Behalten");
        QCOMPARE(QFileInfo::exists(OvxDocFiles::workingCopyPath(path)), kept);
        QCOMPARE(ovxtest::readFile(path), before);

        // The next start, with room again.
        d.reset();
        QVERIFY(small->makeRoom(size * 8));
        ovxtest::RecordedBoxes asker;
        std::unique_ptr<WindowDiary> again = shownWindow();
        QVERIFY(again);
        QCOMPARE(again->window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(asker.texts().join(QLatin1Char('\n')).contains(QStringLiteral("nicht ordnungsgemäß abgeschlossen")),
                 kept);
        again->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(asker), QStringList());
        QVERIFY(again->window->closeDocument(false));
        QCOMPARE(rowsAsRead(path, workAsRead), QStringList{kept ? "wolkig" : "sonnig"});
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
