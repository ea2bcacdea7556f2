// Values converted to the column kind on the way into and out of the model.
#include "kavsqltablemodel.h"

#include <QDateTime>

namespace {
QVariant nullOf(int kind)
{
    return QVariant(QVariant::Type(kind));
}

QVariant convertedTo(const QVariant &value, int kind)
{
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
