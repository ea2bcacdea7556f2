// The report editor's work saved through the real main window: the time recording of a
// workforce row through its real dialog, times typed as digits, a save the diary refuses and
// closing after it, and many random edits each round saved, closed and opened again. Files are
// read back with Python's sqlite3.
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
#include "windowdiary.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

using namespace editortest;

namespace {

// Two drafts, 1 and 2, each with a workforce row (11, 21) of two time-recording rows.
void twoReports(ovxtest::DiaryFixture &diary)
{
    for (int report = 1; report <= 2; ++report) {
        diary.insert("entry", {{"id", report},
                               {"number", QStringLiteral("00%1 (Entwurf)").arg(report)},
                               {"locked", 0},
                               {"user_id", ""},
                               {"inspection_date", QStringLiteral("2024-03-0%1").arg(report)},
                               {"env_weather1", "sonnig"}});
        const int workforce = report * 10 + 1;
        diary.insert("entry_workforce", {{"id", workforce}, {"entry_id", report}, {"comment", ""}, {"person_count", 3},
                                         {"person_type", "Maurer, Helfer"}, {"man_hours", 24.0}, {"pos", 1}});
        diary.insert("entry_time_recording",
                     {{"id", workforce * 10 + 1}, {"entry_id", report}, {"workforce_id", workforce}, {"person_count", 2},
                      {"person_type", "Maurer"}, {"time_from", "07:00:00"}, {"time_to", "11:00:00"}, {"hours", 8.0},
                      {"pos", 1}});
        diary.insert("entry_time_recording",
                     {{"id", workforce * 10 + 2}, {"entry_id", report}, {"workforce_id", workforce}, {"person_count", 1},
                      {"person_type", "Helfer"}, {"time_from", "07:00:00"}, {"time_to", "23:00:00"}, {"hours", 16.0},
                      {"pos", 2}});
    }
    diary.insert("id_generator", {{"id_table", "entry"}, {"id_counter", 2}});
    diary.insert("id_generator", {{"id_table", "entry_workforce"}, {"id_counter", 30}});
    diary.insert("id_generator", {{"id_table", "entry_time_recording"}, {"id_counter", 300}});
}

// The rows of a query as Python's sqlite3 reads them from the file, one line each, the values
// joined by "|" (None for NULL).
QStringList rowsAsRead(const QString &path, const QString &sql)
{
    QProcess reader;
    reader.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sqlite3, sys\n"
                                                       "for row in sqlite3.connect(sys.argv[1]).execute(sys.argv[2]):\n"
                                                       "    print('|'.join('None' if v is None else str(v) for v in row))"),
                  path, sql});
    if (!reader.waitForFinished(60000))
        return {QStringLiteral("(python3 did not finish)")};
    if (reader.exitCode() != 0)
        return {QString::fromUtf8(reader.readAllStandardError())};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A shown, active window on the diary of twoReports (and what more adds), saving through the
// real lifecycle.
std::unique_ptr<WindowDiary> shownWindow(const std::function<void(ovxtest::DiaryFixture &)> &more = {})
{
    ovxtest::RealDocuments documents;
    auto d = std::make_unique<WindowDiary>([&more](ovxtest::DiaryFixture &diary) {
        twoReports(diary);
        if (more)
            more(diary);
    });
    if (!d->isValid())
        return nullptr;
    d->window->resize(1200, 800);
    d->window->show();
    QApplication::setActiveWindow(d->window.get());
    if (!QTest::qWaitForWindowActive(d->window.get()))
        return nullptr;
    return d;
}

QToolButton *gridButton(KAVTableView *grid, const QString &toolTip)
{
    for (QToolButton *button : grid->findChildren<QToolButton *>())
        if (button->toolTip() == toolTip)
            return button;
    return nullptr;
}

KAVCellEditorDelegate *delegateOf(KAVTableView *grid)
{
    return qobject_cast<KAVCellEditorDelegate *>(grid->itemDelegate());
}

QModelIndex cellOf(KAVTableView *grid, int row, const char *field)
{
    return grid->model()->index(row, grid->tableModel()->fieldIndex(QString::fromLatin1(field)));
}

// Removes a grid's row with its "−" button, answering the question with Yes.
void removeRow(ovxtest::RecordedBoxes &asker, KAVTableView *grid, int row)
{
    grid->selectRow(row);
    asker.answer(ovx::BoxButton::Yes);
    gridButton(grid, QStringLiteral("Eintrag entfernen"))->click();
}

// Types into a time field key by key, after emptying it.
void typeTime(KAVTimeEdit *edit, const QString &keys)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
}

// A time typed key by key into a grid's time cell through its real editor.
bool typeTimeIntoCell(KAVTableView *grid, int row, const char *field, const QString &keys)
{
    return celltest::editCell(delegateOf(grid), grid, cellOf(grid, row, field), [&keys](QWidget *editor) {
        if (auto *edit = qobject_cast<KAVTimeEdit *>(editor))
            typeTime(edit, keys);
    });
}

// Clicks the persons cell of a workforce row in the report form; the time-recording dialog the
// click opens goes through steps instead of its modal run. False when no dialog came.
bool clickTimeRecording(WindowDiary &d, int row, const std::function<void(KAVTimeRecordingWidget *)> &steps)
{
    KAVTableView *grid = d.form->findChild<KAVTableView *>(QStringLiteral("entrydataWorkforce"));
    bool ran = false;
    ovx::setDialogRunner([&ran, &steps](QDialog *dialog) {
        auto *recording = qobject_cast<KAVTimeRecordingWidget *>(dialog);
        if (!recording)
            return int(QDialog::Rejected);
        ran = true;
        steps(recording);
        return recording->result();
    });
    const QModelIndex cell = cellOf(grid, row, "person_count");
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    ovx::setDialogRunner({});
    return ran;
}

KAVTableView *reportList(const WindowDiary &d)
{
    return qobject_cast<KAVEntryListWidget *>(
               d.window->findChild<QDockWidget *>(QStringLiteral("dockWidgetEntryList"))->widget())
        ->tableView();
}

// Clicks the report's row in the report list and waits until the form shows it.
bool showReport(const WindowDiary &d, int id)
{
    KAVTableView *list = reportList(d);
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, list->tableModel()->fieldIndex("id")).data(Qt::EditRole).toInt() != id)
            continue;
        const QModelIndex number = list->model()->index(row, list->tableModel()->fieldIndex("number"));
        list->clearSelection();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(number).center());
        return QTest::qWaitFor([&d, id] { return d.form->currentEntryId() == id; }, 20000);
    }
    return false;
}

// Boxes with the critical icon, which tell of failures.
QStringList failuresTold(const ovxtest::RecordedBoxes &asker)
{
    QStringList texts;
    for (const ovx::Message &request : asker.asked)
        if (request.icon == ovx::BoxIcon::Critical)
            texts << request.text;
    return texts;
}

} // namespace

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

    // The editor's steps in random order through the real widgets; every round is saved,
    // closed and opened again, and the file read back: each save succeeds, each workforce row's
    // kinds and persons are those of its time recording, each typed time is stored.
    void randomEditsSaveAndReopen()
    {
        ovxtest::RecordedBoxes asker;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        const QString path = d->doc->filepath();
        const quint32 seed = qEnvironmentVariableIsSet("OVX_STRESS_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("OVX_STRESS_SEED"))
                                 : QRandomGenerator::global()->generate();
        qInfo("seed %u (OVX_STRESS_SEED repeats it)", seed);
        QRandomGenerator random(seed);
        const auto pick = [&random](int n) { return int(random.bounded(n)); };
        const QStringList kinds{QString(), QStringLiteral("Maurer"), QStringLiteral("Helfer"), QStringLiteral("Maler")};
        QMap<int, QString> timesTyped;

        QElapsedTimer clock;
        clock.start();
        int rounds = 0;
        while (clock.elapsed() < 3000 || rounds < 2) {
            ++rounds;
            const int steps = 3 + pick(6);
            for (int step = 0; step < steps; ++step) {
                KAVTableView *workforce = d->form->findChild<KAVTableView *>(QStringLiteral("entrydataWorkforce"));
                const int workforceRows = workforce->model()->rowCount();
                const QString where = QStringLiteral("seed %1 round %2 step %3").arg(seed).arg(rounds).arg(step);
                switch (1 + pick(5)) {
                case 1: { // "Uhrzeit von" typed as digits or with a colon
                    const QTime time(6 + pick(12), 5 * pick(12));
                    auto *from = d->form->findChild<KAVTimeEdit *>(QStringLiteral("entrydataInspectionTimeFrom"));
                    QTest::mouseClick(from, Qt::LeftButton);
                    typeTime(from, time.toString(pick(2) ? QStringLiteral("hhmm") : QStringLiteral("hh:mm")));
                    QTest::keyClick(from, Qt::Key_Tab);
                    timesTyped[d->form->currentEntryId()] = time.toString(QStringLiteral("hh:mm"));
                    break;
                }
                case 2: // a new workforce row
                    gridButton(workforce, QStringLiteral("Eintrag hinzufügen"))->click();
                    break;
                case 3: // a workforce row removed
                    if (workforceRows > 0)
                        removeRow(asker, workforce, pick(workforceRows));
                    break;
                default: { // the time recording of a workforce row, confirmed or cancelled
                    if (workforceRows == 0)
                        break;
                    const bool ok = pick(3) > 0;
                    QVERIFY2(clickTimeRecording(*d, pick(workforceRows),
                                                [&](KAVTimeRecordingWidget *dialog) {
                                                    KAVTableView *grid = dialog->tableView();
                                                    for (int edit = 1 + pick(4); edit > 0; --edit) {
                                                        const int rows = grid->model()->rowCount();
                                                        const int what = pick(4);
                                                        if (what == 0 && rows > 0) {
                                                            removeRow(asker, grid, pick(rows));
                                                        } else if (what == 1 && rows > 0) {
                                                            celltest::typeIntoCell(delegateOf(grid), grid,
                                                                                   cellOf(grid, pick(rows), "person_type"),
                                                                                   kinds.at(pick(kinds.size())));
                                                        } else {
                                                            dialog->slot_addButtonClicked();
                                                            const int row = grid->model()->rowCount() - 1;
                                                            celltest::typeIntoCell(delegateOf(grid), grid,
                                                                                   cellOf(grid, row, "person_count"),
                                                                                   QString::number(1 + pick(5)));
                                                            celltest::typeIntoCell(delegateOf(grid), grid,
                                                                                   cellOf(grid, row, "person_type"),
                                                                                   kinds.at(pick(kinds.size())));
                                                            typeTimeIntoCell(grid, row, "time_from", QStringLiteral("0700"));
                                                            typeTimeIntoCell(grid, row, "time_to", QStringLiteral("1530"));
                                                        }
                                                    }
                                                    // Cancel asks before dropping the changes.
                                                    asker.answer(ovx::BoxButton::Ok);
                                                    dialog->findChild<QPushButton *>(ok ? QStringLiteral("pushButtonOk")
                                                                                        : QStringLiteral("pushButtonCancel"))
                                                        ->click();
                                                }),
                             qPrintable(where));
                    break;
                }
                }
                asker.answers.clear();
                QVERIFY2(failuresTold(asker).isEmpty(), qPrintable(where + QLatin1Char(' ') + failuresTold(asker).join('\n')));
            }
            const QString where = QStringLiteral("seed %1 round %2").arg(seed).arg(rounds);
            d->action("actionFileSave")->trigger();
            QVERIFY2(failuresTold(asker).isEmpty(), qPrintable(where + QLatin1Char(' ') + failuresTold(asker).join('\n')));
            QVERIFY2(d->window->closeDocument(true), qPrintable(where));
            QCOMPARE(d->window->openDocument(path, false, true), ovx::OpenResult::Opened);
            asker.asked.clear();

            // Each workforce row as its time recording makes it.
            const QStringList mismatches = rowsAsRead(
                path, "SELECT w.id, w.person_type, w.person_count, "
                      "(SELECT group_concat(person_type, '/') FROM (SELECT person_type FROM entry_time_recording t "
                      "WHERE t.workforce_id = w.id ORDER BY pos)), "
                      "(SELECT SUM(person_count) FROM entry_time_recording t WHERE t.workforce_id = w.id) "
                      "FROM entry_workforce w ORDER BY w.id");
            for (const QString &line : mismatches) {
                const QStringList values = line.split(QLatin1Char('|'));
                QVERIFY2(values.size() == 5, qPrintable(where + QLatin1Char(' ') + line));
                if (values.at(4) == QLatin1String("None"))
                    continue; // never recorded, or every row removed
                QStringList distinct;
                for (const QString &kind : values.at(3).split(QLatin1Char('/')))
                    if (!kind.isEmpty() && !distinct.contains(kind))
                        distinct << kind;
                QVERIFY2(values.at(1) == distinct.join(QStringLiteral(", ")), qPrintable(where + QLatin1Char(' ') + line));
                QVERIFY2(values.at(2) == values.at(4), qPrintable(where + QLatin1Char(' ') + line));
            }
            for (auto typed = timesTyped.cbegin(); typed != timesTyped.cend(); ++typed) {
                const QStringList stored = rowsAsRead(
                    path, QStringLiteral("SELECT substr(inspection_time_from, 1, 5) FROM entry WHERE id = %1").arg(typed.key()));
                QVERIFY2(stored == QStringList{typed.value()}, qPrintable(where + QLatin1Char(' ') + stored.join(',')));
            }
        }
        qInfo("%d rounds", rounds);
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
        ovxtest::RecordedBoxes asker;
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
        QTRY_COMPARE(asker.texts(), QStringList{refused});
        QCOMPARE(from->text(), typed);
        d->action("actionFileSave")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(asker.texts(), QStringList{refused});
        QCOMPARE(failuresTold(asker), QStringList());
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
        ovxtest::RecordedBoxes asker;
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
            QCOMPARE(asker.texts(), QStringList{QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.")});
            QCOMPARE(cell.data(Qt::EditRole).toTime(), QTime(7, 0));
            QTRY_VERIFY(!grid->viewport()->findChild<KAVTimeEdit *>());
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(asker), QStringList());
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
        ovxtest::RecordedBoxes asker;
        std::unique_ptr<WindowDiary> d = shownWindow([](ovxtest::DiaryFixture &diary) {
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
        QCOMPARE(asker.texts(), QStringList{QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.")});
        d->action("actionFileSave")->trigger();
        QCOMPARE(failuresTold(asker), QStringList());
        QCOMPARE(rowsAsRead(d->doc->filepath(), "SELECT operating_time, downtime FROM entry_equipment WHERE id = 91"),
                 QStringList{"135|10"});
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
