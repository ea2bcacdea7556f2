#pragma once
// The user's steps on the report editor of a real main window: the diary of two draft reports,
// clicks on the report list and on the grids' buttons, times typed key by key, the time
// recording opened by a click on a workforce row, and the diary file read back by Python's
// sqlite3.
#include "windowdiary.h"

#include "userport.h"

#include <QModelIndex>
#include <QStringList>

#include <functional>
#include <memory>

class KAVCellEditorDelegate;
class KAVTableView;
class KAVTimeEdit;
class KAVTimeRecordingWidget;
class QToolButton;

namespace ovxtest {
class DiaryFixture;
class RecordedBoxes;
}

namespace reportsteps {

// Two drafts, 1 and 2, each with a workforce row (11, 21) of two time-recording rows:
// 2 "Maurer" 07:00-11:00 (8 hours) and 1 "Helfer" 07:00-23:00 (16 hours).
void twoReports(ovxtest::DiaryFixture &diary);

// A shown, active window on the diary fill makes, saving through the real lifecycle.
std::unique_ptr<editortest::WindowDiary> shownWindow(const std::function<void(ovxtest::DiaryFixture &)> &fill = twoReports);

// The rows of a query as Python's sqlite3 reads them from the file, one line each, the values
// joined by "|" (None for NULL).
QStringList rowsAsRead(const QString &path, const QString &sql);

QToolButton *gridButton(KAVTableView *grid, const QString &toolTip);
KAVCellEditorDelegate *delegateOf(KAVTableView *grid);
QModelIndex cellOf(KAVTableView *grid, int row, const char *field);

// Removes a grid's row with its "−" button, answering the question with the given button.
void removeRow(ovxtest::RecordedBoxes &recorded, KAVTableView *grid, int row, ovx::BoxButton answer = ovx::BoxButton::Yes);

// Types into a time field key by key, after emptying it.
void typeTime(KAVTimeEdit *edit, const QString &keys);
// A time typed key by key into a grid's time cell through its real editor.
bool typeTimeIntoCell(KAVTableView *grid, int row, const char *field, const QString &keys);

// Clicks the persons cell of a workforce row in the report form; the time-recording dialog the
// click opens goes through steps instead of its modal run. False when no dialog came.
bool clickTimeRecording(editortest::WindowDiary &d, int row, const std::function<void(KAVTimeRecordingWidget *)> &steps);

// Handles the events posted so far, as the event loop does between two inputs of the user.
void settle();

KAVTableView *reportList(const editortest::WindowDiary &d);
// Clicks the report's row in the report list and waits until the form shows it.
bool showReport(const editortest::WindowDiary &d, int id);

// Boxes with the critical icon, which tell of failures.
QStringList failuresTold(const ovxtest::RecordedBoxes &recorded);

} // namespace reportsteps
