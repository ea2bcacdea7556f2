/*
 * Reads whole numbers from QSettings and accepts them only within the caller's range. A missing
 * key quietly gives the default or an empty list; a damaged value is removed from the settings,
 * reported once through ovxDiagnostics and then treated as missing. The single number, the list
 * and the array size all pass through isNumberInRange, and dropDamaged does the removal and the
 * report.
 */
#include "ovxstorednumber.h"

#include "ovxsqlerror.h"

#include <QSettings>
#include <QStringList>

namespace ovx {

namespace {
// The stored value as the settings file holds it, shortened for the line on standard error.
QString shown(const QVariant &value)
{
    const QString text = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                               : value.toString();
    // A text of 41 characters becomes its first 37 and three dots, 40 in all.
    return text.size() > 40 ? text.left(37) + QStringLiteral("...") : text;
}

void dropDamaged(QSettings &settings, const QString &key, const QVariant &value, const QString &expected)
{
    // Removed and synced at once, so that the next start does not meet and report the same value
    // again. The key is relative to the current group, which is added only for the message.
    settings.remove(key);
    settings.sync();
    const QString group = settings.group();
    qCWarning(ovxDiagnostics).noquote() << "The stored value" << (group.isEmpty() ? key : group + QLatin1Char('/') + key)
                                        << "(" + shown(value) + ")" << "is not" << expected << "and is not used.";
}

QString rangeText(NumberRange range)
{
    return QStringLiteral("a whole number from %1 to %2").arg(range.minimum).arg(range.maximum);
}
} // namespace

// Texts count as well as integers, since an INI file gives numbers back as text: " 12 " gives 12,
// "0x10" and an empty text fail. Other types, such as a double or a bool, are refused rather than
// converted. On false *number is left untouched.
bool isNumberInRange(const QVariant &value, NumberRange range, int *number)
{
    bool ok = false;
    qint64 whole = 0;
    switch (int(value.type())) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
        whole = value.toLongLong(&ok);
        break;
    case QVariant::String:
    case QVariant::ByteArray:
        whole = value.toString().trimmed().toLongLong(&ok, 10);
        break;
    default:
        break;
    }
    if (!ok || !range.contains(whole))
        return false;
    *number = int(whole);
    return true;
}

// The default is returned as given, without a check against the range.
int storedNumber(QSettings &settings, const QString &key, NumberRange range, int defaultValue)
{
    if (!settings.contains(key))
        return defaultValue;
    const QVariant value = settings.value(key);
    int number = 0;
    if (isNumberInRange(value, range, &number))
        return number;
    dropDamaged(settings, key, value, rangeText(range));
    return defaultValue;
}

int storedNumber(const QString &key, NumberRange range, int defaultValue)
{
    QSettings settings;
    return storedNumber(settings, key, range, defaultValue);
}

QList<int> storedNumbers(QSettings &settings, const QString &key, NumberRange range, int mostItems)
{
    if (!settings.contains(key))
        return {};
    const QVariant value = settings.value(key);
    // An empty list is stored as no value or an empty text.
    if (!value.isValid() || (value.type() == QVariant::String && value.toString().isEmpty()))
        return {};
    // One number is stored as a text, not as a list of one.
    const QStringList items = value.type() == QVariant::StringList ? value.toStringList() : QStringList{value.toString()};
    QList<int> numbers;
    // One bad item spoils the whole list: with a range of 0 to 10, the items 3, x, 5 stop the loop
    // at x, and the caller gets an empty list instead of a partial one.
    bool damaged = items.size() > mostItems;
    for (int i = 0; i < items.size() && !damaged; ++i) {
        int number = 0;
        damaged = !isNumberInRange(items.at(i), range, &number);
        numbers << number;
    }
    if (!damaged)
        return numbers;
    dropDamaged(settings, key, value,
                QStringLiteral("a list of at most %1 whole numbers from %2 to %3").arg(mostItems).arg(range.minimum).arg(range.maximum));
    return {};
}

int beginReadStoredArray(QSettings &settings, const QString &name, int mostItems)
{
    // Called for its side effect only: a size outside 0 to mostItems is removed, so that
    // beginReadArray finds none and returns 0. The caller has to call endArray() in that case too.
    storedNumber(settings, name + QStringLiteral("/size"), {0, mostItems}, 0);
    return settings.beginReadArray(name);
}

} // namespace ovx
