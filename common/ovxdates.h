#pragma once
// Dates as both programs show, print, mail and read them back: one form per language, the
// locale's short form with the whole year and two-digit day and month ("12/14/2026",
// "14/12/2026", "14.12.2026", "02/05/2024").
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace ovx {

// The locale's short date format with a two-digit year widened to four digits and a one-digit
// day or month to two.
QString shortDateFormat(const QLocale &locale = QLocale());
// A date in that format; an invalid date gives an empty text.
QString shortDateText(const QDate &date, const QLocale &locale = QLocale());
// The locale's short date and time format with the date in that form.
QString shortDateTimeText(const QDateTime &dateTime, const QLocale &locale = QLocale());
// The date as it was shown before years had four digits: the locale's own short form and that
// form with two-digit day and month, each once, without the text shortDateText gives.
QStringList twoDigitYearDateTexts(const QDate &date, const QLocale &locale = QLocale());
// A date typed in the locale's short form, with or without leading zeros, with four digits of
// the year or two (read as 2000 to 2099); invalid for any other text.
QDate parseShortDate(const QString &text, const QLocale &locale = QLocale());

} // namespace ovx
