#include "covxtimevalidator.h"

#include <QRegularExpression>

namespace {
// A part is numeric when it holds only the digits 0-9 and converts to a 32-bit integer.
bool numericPart(const QString &part, int &value)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    value = part.toInt(&ok, 10);
    return ok;
}

bool validTime(int hour, int minute)
{
    return hour <= 23 && minute <= 59;
}

// Digits without a separator: one or two are the hour, three are H:MM, four are HH:MM. time
// is set for an Acceptable text.
QValidator::State digitsState(const QString &digits, QTime *time)
{
    const int size = digits.size();
    const auto digit = [&digits](int i) { return digits.at(i).digitValue(); };
    switch (size) {
    case 1:
    case 2: {
        const int hour = digits.toInt();
        if (hour <= 23) {
            *time = QTime(hour, 0);
            return QValidator::Acceptable;
        }
        // "73" may still become 07:3x.
        return size == 2 && digit(1) <= 5 ? QValidator::Intermediate : QValidator::Invalid;
    }
    case 3: {
        const int minute = digit(1) * 10 + digit(2);
        if (validTime(digit(0), minute)) {
            *time = QTime(digit(0), minute);
            return QValidator::Acceptable;
        }
        // "073" may still become 07:3x.
        return validTime(digit(0) * 10 + digit(1), digit(2) * 10) ? QValidator::Intermediate : QValidator::Invalid;
    }
    case 4: {
        const int hour = digit(0) * 10 + digit(1);
        const int minute = digit(2) * 10 + digit(3);
        if (!validTime(hour, minute))
            return QValidator::Invalid;
        *time = QTime(hour, minute);
        return QValidator::Acceptable;
    }
    default:
        return QValidator::Invalid;
    }
}

QValidator::State stateOf(const QString &input, QTime *time)
{
    const int colon = input.indexOf(QLatin1Char(':'));
    const QString hourPart = colon < 0 ? input : input.left(colon);
    int hour = 0;
    if (!numericPart(hourPart, hour))
        return QValidator::Invalid;
    if (colon < 0)
        return digitsState(hourPart, time);
    const QString minutePart = input.mid(colon + 1);
    if (hour > 23)
        return QValidator::Invalid;
    int minute = 0;
    if (!minutePart.isEmpty() && (!numericPart(minutePart, minute) || minute > 59))
        return QValidator::Invalid;
    *time = QTime(hour, minute);
    return QValidator::Acceptable;
}
} // namespace

COvxTimeValidator::COvxTimeValidator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State COvxTimeValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (input.isEmpty())
        return Acceptable;
    QTime time;
    const State state = stateOf(input, &time);
    if (state != Invalid)
        return state;
    // Digits, and one colon after the first of them, are let through as no time yet.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+(:[0-9]*)?$"));
    return digits.match(input).hasMatch() ? Intermediate : Invalid;
}

QTime COvxTimeValidator::timeOf(const QString &input)
{
    QTime time;
    if (input.isEmpty() || stateOf(input, &time) != Acceptable)
        return QTime();
    return time;
}
