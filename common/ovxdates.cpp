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
} // namespace

QString shortDateFormat(const QLocale &locale)
{
    return widenYear(locale.dateFormat(QLocale::ShortFormat));
}

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return date.isValid() ? locale.toString(date, shortDateFormat(locale)) : QString();
}

QString shortDateTimeText(const QDateTime &dateTime, const QLocale &locale)
{
    return dateTime.isValid() ? locale.toString(dateTime, widenYear(locale.dateTimeFormat(QLocale::ShortFormat)))
                              : QString();
}

} // namespace ovx
