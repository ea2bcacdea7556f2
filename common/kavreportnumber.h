#pragma once
// The text form of a report number: zero-padded digits and an optional index letter, as a diary
// stores it; shown with the draft mark of the current language while the report is not locked.
// Older diaries also store a draft mark, in the language they were written in: every rule finds
// the pieces by position only, so any stored mark is read past. Plain functions, no diary needed:
// Velmora shows the numbers of the diary it imports from with them.
#include <QChar>
#include <QList>
#include <QString>

namespace KavReportNumber {

// Narrowest number width of a diary.
constexpr int MinWidth = 3;
// Highest report number a diary may hold.
constexpr int MaxNumber = 99999;

// Count of leading characters that are digits (Unicode decimal digits); -1 when the text is
// empty or does not start with a digit.
int prefixLength(const QString &text);
// The number without its draft mark: digits and index letter. Empty without leading digits.
QString numberText(const QString &stored);
// Value of the leading ASCII digits of the number text; 0 when there are none. Values beyond
// the range of int are held at its maximum.
int value(const QString &stored);
// The index letter after the digits, or the null character when there is none.
QChar indexLetter(const QString &stored);
// A shown number with the author's id worked in before the blank of the draft mark
// ("012 (Entwurf)" and "MB" give "012-MB (Entwurf)"), else at the end; unchanged for an empty id.
QString withUserId(const QString &stored, const QString &userId);
// The value in decimal, padded on the left with "0" to the width.
QString padded(int value, int width);
// The stored number with its leading digits padded on the left with "0" to the width; a number
// that has that many digits already, or none, is returned unchanged.
QString widened(const QString &stored, int width);
// The number as a diary stores it: digits and index letter, without the draft mark an older
// diary stored after them. A number without leading digits is no number of this program and is
// returned unchanged.
QString withoutDraftMark(const QString &stored);
// The number as it is shown: withoutDraftMark, followed by the draft mark (the translated
// " (Entwurf)") while the report is not locked.
QString shown(const QString &stored, bool locked, const QString &draftMark);

// Count of decimal digits of a value of 0 or more.
int digitCount(qint64 value);
// True when no report can follow the highest number.
bool exceedsLimit(int highest);
// Width of the number that follows the highest one: at least MinWidth, at least the diary's
// width (the digits of its first report) and at least the digits of the next number.
int nextNumberWidth(int highest, int firstWidth);
// Widths (4, 5) to widen the diary to, in order, before the number after the highest one is
// given: each step from the diary's current width to the next, while the next number needs it.
QList<int> wideningSteps(int highest, int firstWidth);

} // namespace KavReportNumber
