// Values converted to the column kind on the way into and out of the model.
#include "kavsqltablemodel.h"

#include <QDateTime>

namespace {
QVariant nullOf(int kind)
{
    return QVariant(QVariant::Type(kind));
}

// The value of count ASCII digits; -1 when another character is among them.
int digitsAt(const QChar *at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const ushort c = at[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Dates and times in the forms the diary stores them ("yyyy-MM-dd", "hh:mm:ss", "hh:mm:ss.zzz"),
// read without Qt's general ISO parser, which gives the same for them; false for any other text
// and for a value out of range, which are left to that parser.
bool storedDate(const QString &text, QDate *date)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return false;
    const QChar *at = text.constData();
    const int year = digitsAt(at, 4);
    const int month = digitsAt(at + 5, 2);
    const int day = digitsAt(at + 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return false;
    *date = QDate(year, month, day);
    return date->isValid();
}

bool storedTime(const QString &text, QTime *time)
{
    const bool withMsecs = text.size() == 12;
    if ((text.size() != 8 && !withMsecs) || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':')
        || (withMsecs && text.at(8) != QLatin1Char('.')))
        return false;
    const QChar *at = text.constData();
    const int hour = digitsAt(at, 2);
    const int minute = digitsAt(at + 3, 2);
    const int second = digitsAt(at + 6, 2);
    const int msec = withMsecs ? digitsAt(at + 9, 3) : 0;
    if (hour < 0 || minute < 0 || second < 0 || msec < 0)
        return false;
    *time = QTime(hour, minute, second, msec);
    return time->isValid();
}

QVariant convertedTo(const QVariant &value, int kind)
{
    if (value.userType() == QMetaType::QString) {
        const QString &text = *static_cast<const QString *>(value.constData());
        QDate date;
        if (kind == QVariant::Date && storedDate(text, &date))
            return date;
        QTime time;
        if (kind == QVariant::Time && storedTime(text, &time))
            return time;
    }
    QVariant v = value;
    // A value that does not convert ends as a null of the kind's type.
    if (!v.convert(kind))
        return nullOf(kind);
    return v;
}
} // namespace

QVariant KAVSqlTableModel::toReadValue(const QVariant &stored, int kind)
{
    if (kind == 0 || !stored.isValid())
        return stored;
    if (stored.isNull())
        return kind == QVariant::Double ? QVariant() : nullOf(kind);
    if (kind == QVariant::DateTime) {
        const QDateTime dt = stored.toDateTime();
        return dt.isValid() ? QVariant(dt) : nullOf(kind);
    }
    return convertedTo(stored, kind);
}

QVariant KAVSqlTableModel::toStoredValue(const QVariant &value, int kind)
{
    if (kind == 0)
        return value;
    const int type = value.userType();
    if (type == QVariant::DateTime && kind == QVariant::Date)
        return value.toDateTime().date();
    if (type == QVariant::DateTime && kind == QVariant::Time)
        return value.toDateTime().time();
    if (kind == QVariant::DateTime && (type == QVariant::DateTime || type == QVariant::String)) {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? QVariant(dt) : nullOf(kind);
    }
    if (kind == QVariant::Time && type == QVariant::String) {
        const QTime t = value.toTime();
        return t.isValid() ? QVariant(t) : nullOf(kind);
    }
    if (kind == QVariant::Date && type == QVariant::String) {
        const QDate d = value.toDate();
        return d.isValid() ? QVariant(d) : nullOf(kind);
    }
    if (value.isValid() && !value.isNull())
        return convertedTo(value, kind);
    return nullOf(kind);
}
