// The report editor's work saved through the real main window: the time recording of a
// workforce row through its real dialog, times typed as digits, a save the diary refuses and
// closing after it, a stored text typed into. Files are read back with Python's sqlite3.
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
#include "kavrichtextedit.h"
#include "kavspellcheckercompletertextedit.h"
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
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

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
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        QVERIFY(clickTimeRecording(*d, 0, [&](KAVTimeRecordingWidget *dialog) {
            KAVTableView *grid = dialog->tableView();
            if (removeAll) {
                // A removed row stays listed, marked, until the report is written.
                for (int row = 0; row < grid->model()->rowCount(); ++row)
                    removeRow(recorded, grid, row);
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
        QCOMPARE(failuresTold(recorded), QStringList());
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
        ovxtest::RecordedBoxes recorded;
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
        QVERIFY2(failuresTold(recorded).size() == 1, qPrintable(recorded.texts().join('\n')));
        QVERIFY(failuresTold(recorded).first().contains(QStringLiteral("no hail")));
        QCOMPARE(rowsAsRead(path, workAsRead), (QStringList{"11|0|0", "21|0|0"}));

        // Closing tells again what failed and asks; the work is kept for recovery, not discarded.
        recorded.asked.clear();
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answerCustom(0);
        QVERIFY(d->window->close());
        QCOMPARE(failuresTold(recorded).size(), 1);
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(recorded.asked.last().customButtons,
                 (QStringList{"Behalten", "Verwerfen", "Abbrechen"}));
        QVERIFY(!d->doc->isValid());
        QVERIFY(QFile::exists(workingCopy));
        QCOMPARE(rowsAsRead(path, workAsRead), (QStringList{"11|0|0", "21|0|0"}));

        // The next open recovers the working copy, and a save then keeps it.
        recorded.asked.clear();
        QCOMPARE(d->window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QVERIFY(recorded.texts().join(QLatin1Char('\n')).contains(QStringLiteral("nicht ordnungsgemäß abgeschlossen")));
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(recorded), QStringList());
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
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> again = shownWindow();
        QVERIFY(again);
        QCOMPARE(again->window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(recorded.texts().join(QLatin1Char('\n')).contains(QStringLiteral("nicht ordnungsgemäß abgeschlossen")),
                 kept);
        again->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(recorded), QStringList());
        QVERIFY(again->window->closeDocument(false));
        QCOMPARE(rowsAsRead(path, workAsRead), QStringList{kept ? "wolkig" : "sonnig"});
    }

    // A report text as an older diary holds it: plain text with "<" in it is shown as typed and
    // kept whole after an edit; a text that begins with a tag stays rich text. Typed into the
    // real form, saved through the window, the file read back by Python's sqlite3.
    void storedTextShownAndKeptWhole_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("words before a tag") << "a < b und <Keller>"
                                           << "a < b und <Keller>";
        QTest::newRow("words before a bold tag") << "Wert a<b>c</b>"
                                                 << "Wert a<b>c</b>";
        QTest::newRow("entity after words") << "a &lt; b" << "a &lt; b";
        QTest::newRow("unknown tag first") << "<Keller> nass, a < b" << "<Keller> nass, a < b";
        QTest::newRow("rich text") << "<p>schon <b>fett</b></p>" << "schon fett";
        QTest::newRow("rich text after blanks") << "  <b>fett</b> und mehr" << "fett und mehr";
    }
    void storedTextShownAndKeptWhole()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        std::unique_ptr<WindowDiary> d = shownWindow([&stored](ovxtest::DiaryFixture &diary) {
            twoReports(diary);
            QVERIFY(diary.exec(QStringLiteral("UPDATE entry SET tests = ? WHERE id = 1"), {stored}));
        });
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        auto *tabs = d->form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(4).center());
        auto *tests = d->form->findChild<KAVRichTextEdit *>(QStringLiteral("entrydataTests"));
        QVERIFY(tests && tests->editor()->isVisible());
        QTextEdit *editor = tests->editor();
        QCOMPARE(editor->toPlainText(), shown);

        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral(" X"));
        settle();
        QCOMPARE(editor->toPlainText(), shown + QStringLiteral(" X"));
        ovxtest::RecordedBoxes recorded;
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(recorded), QStringList());
        // One value over several lines.
        const QStringList lines = rowsAsRead(d->doc->filepath(), QStringLiteral("SELECT tests FROM entry WHERE id = 1"));
        QVERIFY(!lines.isEmpty());
        QTextDocument read;
        read.setHtml(lines.join(QLatin1Char('\n')));
        QCOMPARE(read.toPlainText(), shown + QStringLiteral(" X"));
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
        ovxtest::RecordedBoxes recorded;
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
        QCOMPARE(failuresTold(recorded), QStringList());
        const QString path = d->doc->filepath();
        QCOMPARE(rowsAsRead(path, "SELECT substr(inspection_time_from, 1, 5) FROM entry WHERE id = 1"),
                 QStringList{stored});
        QCOMPARE(rowsAsRead(path, "SELECT substr(time_from, 1, 5), hours FROM entry_time_recording WHERE id = 111"),
                 QStringList{stored + QLatin1Char('|') + hours});
    }

    // A digit too many in "Uhrzeit von" stays in the field, shown as no time, and is refused
    // with the message when the field is left: the save keeps the time the diary held, and
    // "from" never turns into another time.
    void digitTooManyInTheFormIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char *typed : {"2400", "2360", "12345", "0760"})
            QTest::newRow(typed) << QString::fromLatin1(typed);
    }
    void digitTooManyInTheFormIsRefused()
    {
        QFETCH(QString, typed);
        const QString refused = QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.");
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        auto *from = d->form->findChild<KAVTimeEdit *>(QStringLiteral("entrydataInspectionTimeFrom"));
        auto *to = d->form->findChild<KAVTimeEdit *>(QStringLiteral("entrydataInspectionTimeTo"));
        for (const auto &[field, time] : {std::make_pair(from, "0800"), std::make_pair(to, "1600")}) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTRY_VERIFY(field->hasFocus());
            typeTime(field, QString::fromLatin1(time));
            QTest::keyClick(field, Qt::Key_Tab);
        }
        d->action("actionFileSave")->trigger();
        const QString path = d->doc->filepath();
        const QString times = QStringLiteral("SELECT substr(inspection_time_from, 1, 5), substr(inspection_time_to, 1, 5) "
                                             "FROM entry WHERE id = 1");
        QCOMPARE(rowsAsRead(path, times), QStringList{"08:00|16:00"});

        QTest::mouseClick(from, Qt::LeftButton);
        QTRY_VERIFY(from->hasFocus());
        typeTime(from, typed);
        QCOMPARE(from->text(), typed);
        QCOMPARE(from->palette().color(QPalette::Text), QColor(Qt::red));
        QTest::keyClick(from, Qt::Key_Tab);
        QTRY_COMPARE(recorded.texts(), QStringList{refused});
        QCOMPARE(from->text(), typed);
        d->action("actionFileSave")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(recorded.texts(), QStringList{refused});
        QCOMPARE(failuresTold(recorded), QStringList());
        QCOMPARE(rowsAsRead(path, times), QStringList{"08:00|16:00"});
    }

    // The same digits typed into a time cell of the time recording, in the editor the grid
    // opens, left by a key: refused with the message, the cell keeps its time, and the saved row
    // holds it.
    void digitTooManyInATimeCellIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leavingKey");
        QTest::newRow("2400, Tab") << "2400" << int(Qt::Key_Tab);
        QTest::newRow("2360, Return") << "2360" << int(Qt::Key_Return);
        QTest::newRow("12345, Shift+Tab") << "12345" << int(Qt::Key_Backtab);
    }
    void digitTooManyInATimeCellIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(int, leavingKey);
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        QVERIFY(clickTimeRecording(*d, 0, [&](KAVTimeRecordingWidget *dialog) {
            dialog->show();
            KAVTableView *grid = dialog->tableView();
            const QModelIndex cell = cellOf(grid, 0, "time_from");
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            auto *edit = grid->viewport()->findChild<KAVTimeEdit *>();
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QCOMPARE(edit->text(), typed);
            QTest::keyClick(edit, Qt::Key(leavingKey));
            QCOMPARE(recorded.texts(), QStringList{QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.")});
            QCOMPARE(cell.data(Qt::EditRole).toTime(), QTime(7, 0));
            QTRY_VERIFY(!grid->viewport()->findChild<KAVTimeEdit *>());
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(recorded), QStringList());
        QCOMPARE(rowsAsRead(d->doc->filepath(), "SELECT substr(time_from, 1, 5), hours FROM entry_time_recording "
                                                "WHERE id = 111"),
                 QStringList{"07:00|8.0"});
    }

    // A duration typed with a digit too many (an operating time of 2:155, a downtime of 0:60)
    // stays in the grid's editor in red and is refused with the message when the cell is left;
    // the diary keeps the duration it held.
    void digitTooManyInADurationIsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("operating time 2:155") << "operating_time"
                                              << "2:155";
        QTest::newRow("downtime 0:60") << "downtime"
                                       << "0:60";
    }
    void digitTooManyInADurationIsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> d = shownWindow([](ovxtest::DiaryFixture &diary) {
            twoReports(diary);
            diary.insert("entry_equipment",
                         {{"id", 91}, {"entry_id", 1}, {"equipment", "Bagger"}, {"operating_zone", "Nord"},
                          {"entry_time", "07:00:00"}, {"exit_time", "09:15:00"}, {"operating_time", 135},
                          {"downtime", 10}, {"downtime_reasons", ""}, {"comment", ""}, {"pos", 1}});
            diary.insert("id_generator", {{"id_table", "entry_equipment"}, {"id_counter", 91}});
        });
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        auto *grid = d->form->findChild<KAVTableView *>(QStringLiteral("entrydataEquipment"));
        QVERIFY(grid);
        auto *tabs = d->form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(grid))
                tabs->setCurrentIndex(page);
        }
        QTRY_VERIFY(grid->isVisible());
        const QModelIndex cell = cellOf(grid, 0, field.toLatin1().constData());
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *edit = grid->viewport()->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::red));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(recorded.texts(), QStringList{QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.")});
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(recorded), QStringList());
        QCOMPARE(rowsAsRead(d->doc->filepath(), "SELECT operating_time, downtime FROM entry_equipment WHERE id = 91"),
                 QStringList{"135|10"});
    }

    // Digits that are no time yet are refused with a word, and the cell keeps its time.
    void unfinishedDigitsAreRefused()
    {
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        QVERIFY(showReport(*d, 1));
        QVERIFY(clickTimeRecording(*d, 0, [&](KAVTimeRecordingWidget *dialog) {
            KAVTableView *grid = dialog->tableView();
            QVERIFY(typeTimeIntoCell(grid, 0, "time_from", QStringLiteral("73")));
            QCOMPARE(recorded.texts(), QStringList{QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.")});
            QCOMPARE(cellOf(grid, 0, "time_from").data(Qt::EditRole).toTime(), QTime(7, 0));
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
    }
};

OVX_TEST_CLASS(TestReportSave)
OVX_TEST_CLASS(TestTypedTimes)
#include "tst_reportsave.moc"
