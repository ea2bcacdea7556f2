#include "covxtimevalidator.h"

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
    const int colon = input.indexOf(QLatin1Char(':'));
    const QString hourPart = colon < 0 ? input : input.left(colon);
    const QString minutePart = colon < 0 ? QString() : input.mid(colon + 1);

    int hour = 0;
    if (!numericPart(hourPart, hour) || hour > 23)
        return Invalid;
    if (minutePart.isEmpty())
        return Acceptable;
    int minute = 0;
    if (!numericPart(minutePart, minute) || minute > 59)
        return Invalid;
    return Acceptable;
}
