#pragma once
// Dates as both programs show and print them: the locale's short form, always with the whole
// year ("12/14/2026", "14/12/2026", "14.12.2026").
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace ovx {

// The locale's short date format with a two-digit year widened to four digits.
QString shortDateFormat(const QLocale &locale = QLocale());
// A date in that format; an invalid date gives an empty text.
QString shortDateText(const QDate &date, const QLocale &locale = QLocale());
// The locale's short date and time format with the whole year.
QString shortDateTimeText(const QDateTime &dateTime, const QLocale &locale = QLocale());

} // namespace ovx
