/*
 * Plays a user's work on the main window's reports and reads the outcome back from the file.
 * shownWindow opens a window on the diary that twoReports fills; the other steps then act on its
 * widgets with mouse, keys and button clicks. Commands that open a dialog or a question need their
 * answer in place beforehand, since the click returns only once that has been dealt with.
 * rowsAsRead looks at the file from a separate process, so it sees what was really saved.
 */
#include "reportsteps.h"

#include "cellfixture.h"
#include "dialogrunner.h"
#include "fakeservices.h"
#include "kavcelleditordelegate.h"
#include "kaventrylistwidget.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimeedit.h"
#include "kavtimerecordingwidget.h"
#include "recordedboxes.h"

#include <QApplication>
#include <QDockWidget>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

using editortest::WindowDiary;

namespace reportsteps {

// Ids follow from the report's number: report 2 gets workforce row 21 and time recordings 211 and
// 212.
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
        // The totals match the two recordings below: 2 + 1 persons make 3, and 2 persons for 4
        // hours (8) plus 1 person for 16 hours make 24 man-hours.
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
    // No counter may lie below the highest id used above (2, 21 and 212), or a new row could get
    // an id that is taken.
    diary.insert("id_generator", {{"id_table", "entry"}, {"id_counter", 2}});
    diary.insert("id_generator", {{"id_table", "entry_workforce"}, {"id_counter", 30}});
    diary.insert("id_generator", {{"id_table", "entry_time_recording"}, {"id_counter", 300}});
}

std::unique_ptr<WindowDiary> shownWindow(const std::function<void(ovxtest::DiaryFixture &)> &fill)
{
    // Lives until this function returns, so it covers the building of the window but not the
    // test's later steps.
    ovxtest::RealDocuments documents;
    auto d = std::make_unique<WindowDiary>(fill);
    if (!d->isValid())
        return nullptr;
    d->window->resize(1200, 800);
    d->window->show();
    QApplication::setActiveWindow(d->window.get());
    if (!QTest::qWaitForWindowActive(d->window.get()))
        return nullptr;
    return d;
}

QStringList rowsAsRead(const QString &path, const QString &sql)
{
    QProcess reader;
    reader.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sqlite3, sys\n"
                                                       "for row in sqlite3.connect(sys.argv[1]).execute(sys.argv[2]):\n"
                                                       "    print('|'.join('None' if v is None else str(v) for v in row))"),
                  path, sql});
    // Failures come back as a row of text, so a comparison in the test fails and shows the reason.
    // A python3 that cannot be started ends here too.
    if (!reader.waitForFinished(60000))
        return {QStringLiteral("(python3 did not finish)")};
    if (reader.exitCode() != 0)
        return {QString::fromUtf8(reader.readAllStandardError())};
    // Skipping empty parts drops the piece after the last line break. A value that itself contains
    // a line break would be split into two rows.
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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

// The column is looked up in the table model but used in the grid's model, so both must have their
// columns in the same order.
QModelIndex cellOf(KAVTableView *grid, int row, const char *field)
{
    return grid->model()->index(row, grid->tableModel()->fieldIndex(QString::fromLatin1(field)));
}

void removeRow(ovxtest::RecordedBoxes &recorded, KAVTableView *grid, int row, ovx::BoxButton answer)
{
    grid->selectRow(row);
    // The answer is laid down before the click, because the question is asked while click() is
    // still running.
    recorded.answer(answer);
    gridButton(grid, QStringLiteral("Eintrag entfernen"))->click();
}

void typeTime(KAVTimeEdit *edit, const QString &keys)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
}

// True says only that an editor opened; if it is no KAVTimeEdit, nothing is typed into it.
bool typeTimeIntoCell(KAVTableView *grid, int row, const char *field, const QString &keys)
{
    return celltest::editCell(delegateOf(grid), grid, cellOf(grid, row, field), [&keys](QWidget *editor) {
        if (auto *edit = qobject_cast<KAVTimeEdit *>(editor))
            typeTime(edit, keys);
    });
}

bool clickTimeRecording(WindowDiary &d, int row, const std::function<void(KAVTimeRecordingWidget *)> &steps)
{
    KAVTableView *grid = d.form->findChild<KAVTableView *>(QStringLiteral("entrydataWorkforce"));
    bool ran = false;
    ovx::setDialogRunner([&ran, &steps](QDialog *dialog) {
        auto *recording = qobject_cast<KAVTimeRecordingWidget *>(dialog);
        // Any other dialog is turned down at once without running steps, so it does not count as
        // the time recording.
        if (!recording)
            return int(QDialog::Rejected);
        ran = true;
        steps(recording);
        // The result is whatever steps brought about, so steps has to confirm the dialog itself if
        // its entries are to be accepted.
        return recording->result();
    });
    const QModelIndex cell = cellOf(grid, row, "person_count");
    // The click goes to a point of the viewport, so the cell has to be scrolled into view first.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    // The runner refers to this function's local variables and must be gone before it returns.
    // This also removes a runner set earlier by the caller.
    ovx::setDialogRunner({});
    return ran;
}

KAVTableView *reportList(const WindowDiary &d)
{
    return qobject_cast<KAVEntryListWidget *>(
               d.window->findChild<QDockWidget *>(QStringLiteral("dockWidgetEntryList"))->widget())
        ->tableView();
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Finds the row by the report's id, so the list's sort order does not matter. The list is not
// scrolled, so the row has to be in view. False when the id is not listed or the form has not
// changed to it within 20 seconds.
bool showReport(const WindowDiary &d, int id)
{
    KAVTableView *list = reportList(d);
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, list->tableModel()->fieldIndex("id")).data(Qt::EditRole).toInt() != id)
            continue;
        const QModelIndex number = list->model()->index(row, list->tableModel()->fieldIndex("number"));
        // What the window posted meanwhile has been handled before the user clicks, and between
        // the press and the release the event loop runs, as it does for the user's click.
        settle();
        // With nothing selected, the click changes the selection even if this row was the selected
        // one.
        list->clearSelection();
        const QPoint centre = list->visualRect(number).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
        return QTest::qWaitFor([&d, id] { return d.form->currentEntryId() == id; }, 20000);
    }
    return false;
}

// Keeps the order in which the boxes were asked; an empty list means that no critical box came up.
QStringList failuresTold(const ovxtest::RecordedBoxes &recorded)
{
    QStringList texts;
    for (const ovx::Message &request : recorded.asked)
        if (request.icon == ovx::BoxIcon::Critical)
            texts << request.text;
    return texts;
}

} // namespace reportsteps
