#include "ovxdates.h"

#include <QRegularExpression>

namespace ovx {

namespace {
// A run of exactly two y's, as the short formats write the year.
QString widenYear(QString format)
{
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(twoDigitYear, QStringLiteral("yyyy"));
}

// A lone d or M (a day or month without its leading zero) doubled.
QString padDayAndMonth(QString format)
{
    static const QRegularExpression day(QStringLiteral("(?<!d)d(?!d)"));
    static const QRegularExpression month(QStringLiteral("(?<!M)M(?!M)"));
    return format.replace(day, QStringLiteral("dd")).replace(month, QStringLiteral("MM"));
}

// The year of four digits cut to two.
QString narrowYear(QString format)
{
    return format.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
}
} // namespace

QString shortDateFormat(const QLocale &locale)
{
    return padDayAndMonth(widenYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return date.isValid() ? locale.toString(date, shortDateFormat(locale)) : QString();
}

QString shortDateTimeText(const QDateTime &dateTime, const QLocale &locale)
{
    if (!dateTime.isValid())
        return QString();
    // The date part of the locale's form is its short date format.
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    if (format.contains(date))
        format.replace(date, shortDateFormat(locale));
    else
        format = widenYear(format);
    return locale.toString(dateTime, format);
}

QStringList twoDigitYearDateTexts(const QDate &date, const QLocale &locale)
{
    QStringList texts;
    if (!date.isValid())
        return texts;
    const QString shown = shortDateText(date, locale);
    for (const QString &format : {narrowYear(locale.dateFormat(QLocale::ShortFormat)), narrowYear(shortDateFormat(locale))}) {
        const QString text = locale.toString(date, format);
        if (text != shown && !texts.contains(text))
            texts << text;
    }
    return texts;
}

QDate parseShortDate(const QString &text, const QLocale &locale)
{
    // A lone d or M reads one digit or two; the year is tried with four digits, then two.
    static const QRegularExpression twoDigitDay(QStringLiteral("(?<!d)dd(?!d)"));
    static const QRegularExpression twoDigitMonth(QStringLiteral("(?<!M)MM(?!M)"));
    const QString lenient = narrowYear(widenYear(locale.dateFormat(QLocale::ShortFormat)))
                                .replace(twoDigitDay, QStringLiteral("d"))
                                .replace(twoDigitMonth, QStringLiteral("M"));
    const QString trimmed = text.trimmed();
    QDate date = locale.toDate(trimmed, widenYear(lenient));
    if (date.isValid())
        return date;
    date = locale.toDate(trimmed, lenient);
    if (date.isValid() && date.year() < 2000)
        date = date.addYears(100);
    return date;
}

} // namespace ovx
