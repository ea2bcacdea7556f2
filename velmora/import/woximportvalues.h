#pragma once
// How the diary import reads stored values of both files: texts without NULL, dates stored as
// ISO text (as the table models write them) or as date values, and date-times.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace WoxImportValues {

inline QString text(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("") : value.toString();
}

inline QDate date(const QVariant &value)
{
    if (value.isNull())
        return QDate();
    const QString stored = value.toString().trimmed();
    if (stored.isEmpty())
        return QDate();
    const QDate parsed = QDate::fromString(stored.left(10), Qt::ISODate);
    return parsed.isValid() ? parsed : value.toDate();
}

inline QDateTime dateTime(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return QDateTime();
    return value.toDateTime();
}

} // namespace WoxImportValues
