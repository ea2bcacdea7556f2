#pragma once
// The rules by which a grid cell is shown and an edited value goes back into the model, as plain
// functions: durations in hours and minutes, decimals in the locale, the operating time of
// equipment, the man-hours of a time-recording row, the size of an opened text editor, duplicate
// defect descriptions and the company a defect shares with its photos.
#include <QDate>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>

class KAVDocument;
class KAVSqlTableModel;

namespace KavCellRules {

// Every run of blanks (U+0020 only) becomes one blank; an empty text becomes a single blank.
QString collapseSpaces(const QString &text);
// What a text cell stores of the typed text: runs of blanks collapsed and the blanks and line
// breaks at its end (a Return, a completion's blank) dropped; nothing typed stores an empty text.
QString storedText(const QString &typed);

// Minutes as "h:mm" (hours without leading zeros, minutes with two digits), "-h:mm" below 0;
// empty for 0.
QString hoursMinutesText(int minutes);
// "h:mm" to minutes: the text split at ":" with empty parts dropped must give exactly two
// numbers, the minutes one or two digits up to 59. False otherwise.
bool parseHoursMinutes(const QString &text, int *minutes);

// A decimal number in the locale's notation; false when the text is none.
bool parseDecimal(const QString &text, const QLocale &locale, double *value);
// A number with two decimals in the locale's notation.
QString decimalText(double value, const QLocale &locale);

// A date as a cell shows it (ovx::shortDateText) under German and Spanish; empty for
// the other languages, whose cells the style draws.
QString dateCellText(const QDate &date, const QLocale &locale);
// Midnight (hour and minute 0) stands for an empty time.
bool isEmptyTime(const QTime &time);

// Minutes from the first time to the second, past midnight when the second lies before the
// first; 0 for equal times.
int minutesBetween(const QTime &from, const QTime &to);
// Breaks (minutes) longer than the working time from "from" to "to"; false while a time is
// missing.
bool breaksExceedWorkingTime(const QTime &from, const QTime &to, int breaks);
// An equipment downtime (minutes) longer than its operating time; false while no operating time
// is known.
bool downtimeExceedsOperatingTime(int operatingMinutes, int downtimeMinutes);
// Man-hours of a time-recording row: working time less breaks, times the persons.
double timeRecordingHours(int persons, const QTime &from, const QTime &to, int breaks);
// Each distinct non-empty kind once, in order, joined by ", "; an empty (not null) text when
// there is none.
QString joinPersonTypes(const QStringList &types);

// Where a text editor opens over a cell of a viewport: at the cell's top-left corner, as wide as
// the cell and four cells high but at least 100 pixels, at most the viewport's height less 2;
// cut at the viewport's right edge and moved up so that it ends at the bottom edge.
QRect textEditorGeometry(const QRect &cell, const QSize &viewport);
// The defect chooser of a photo: at the cell, as wide as the cell, four cells but at least 100
// pixels high.
QRect defectChooserGeometry(const QRect &cell);

// A row of the defect model other than the excepted one (-1 none) has exactly that description
// (case-sensitive).
bool isDuplicateDefect(KAVSqlTableModel *defects, const QString &description, int exceptedRow = -1);

// The company chosen for a defect photo reaches its defect and, when the defect has more
// photos, those photos too (not the photo's own row). Nothing is submitted.
void carryPhotoCompanyToDefect(KAVDocument *document, KAVSqlTableModel *photos, int photoRow, int companyId);
// The company chosen for a defect reaches every photo linked to it. Nothing is submitted.
void carryDefectCompanyToPhotos(KAVDocument *document, KAVSqlTableModel *defects, int defectRow, int companyId);
// A defect's image count one lower (not below 0) for the defect of that id, one higher (at
// least 1) for the defect in that row. Nothing is submitted.
void lowerImageCount(KAVSqlTableModel *defects, int defectId);
void raiseImageCount(KAVSqlTableModel *defects, int row);
// The defect model of the report whose defect photos the main window shows; null without one.
KAVSqlTableModel *shownDefects(KAVDocument *document);
// A photo's defect as picked (chosen id, -1 for none) or typed in its chooser; shown is the
// description the cell showed. Keeps the image counts of the defects and the companies of defect
// and photo in step, makes a new defect of a text that names none, renames the chosen defect to
// a changed text, and gives the relation id to write into the photo's cell (-1 for none).
int assignPhotoDefect(KAVDocument *document, KAVSqlTableModel *photos, int photoRow, int chosenId,
                      const QString &typed, const QString &shown);

} // namespace KavCellRules
