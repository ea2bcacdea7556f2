#pragma once
// Whole numbers kept in the settings file, taken only within the range the dialog that sets
// them offers. The file is the user's and any program or hand can change it: a value outside
// the range, or one that is no whole number, is removed from the settings with one line on
// standard error and the default is used, as damaged window layouts are (ovxwindowstaterestore.h);
// the next start finds the setting missing and says nothing. A missing value is the default
// without a word.
//
//     const int backups = ovx::storedNumber(QStringLiteral("file/NumberOfBackups"), {0, 25}, 5);
#include <QList>
#include <QString>
#include <QVariant>

class QSettings;

namespace ovx {

// The smallest and the largest value a setting takes, both included.
struct NumberRange {
    int minimum;
    int maximum;
    bool contains(qint64 value) const { return value >= minimum && value <= maximum; }
};

// Widths and heights of stored table columns and rows, in pixels, and the most of them a list
// holds; far wider sections, or far more of them than any table has, are damage.
constexpr NumberRange SectionSizeRange{0, 10000};
constexpr int MostSections = 100000;

// The value is a whole number (an int, or a text of digits with an optional sign and blanks
// around) within the range; *number takes it.
bool isNumberInRange(const QVariant &value, NumberRange range, int *number);

// The value under key (relative to the settings' current group) within the range, else the
// default as above. The default itself need not lie in the range (-1 for "none").
int storedNumber(QSettings &settings, const QString &key, NumberRange range, int defaultValue);
// The same in the program's settings (QSettings()).
int storedNumber(const QString &key, NumberRange range, int defaultValue);

// QSettings::beginReadArray(name) whose size ("<name>/size") is a whole number from 0 to
// mostItems; a damaged size is removed as above and the array read as empty. Every reading of
// an array goes through it: a size of 2147483647 would have the reader loop for hours.
int beginReadStoredArray(QSettings &settings, const QString &name, int mostItems = 1000000);

// A list of whole numbers under key (column widths, row heights) when every one of them lies
// within the range and there are at most mostItems of them; else the list is removed as above
// and the result is empty, as when nothing is stored.
QList<int> storedNumbers(QSettings &settings, const QString &key, NumberRange range, int mostItems);

} // namespace ovx
