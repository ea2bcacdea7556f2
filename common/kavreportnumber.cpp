/*
 * Takes stored report numbers apart and builds their stored and shown forms. Parsing starts with
 * the count of leading digits; numberTextLength then decides whether the next character still
 * belongs to the number, and the other text rules build on these two. The width rules work on
 * plain integers and decide how many digits the next number needs. No state is kept, so the calls
 * need no order.
 */
#include "kavreportnumber.h"

#include <climits>

namespace KavReportNumber {

namespace {
constexpr int WidthSteps[] = {4, 5};

// Length of the number text within a stored number with n leading digits.
int numberTextLength(const QString &stored, int n)
{
    if (stored.length() <= n + 1)
        return stored.length();
    // "012 (Entwurf)" gives 3, "012a (Entwurf)" gives 4.
    return stored.at(n).isSpace() ? n : n + 1;
}
} // namespace

int prefixLength(const QString &text)
{
    int n = 0;
    while (n < text.length() && text.at(n).isDigit())
        ++n;
    return n == 0 ? -1 : n;
}

QString numberText(const QString &stored)
{
    const int n = prefixLength(stored);
    if (n < 0)
        return QString();
    return stored.left(numberTextLength(stored, n));
}

int value(const QString &stored)
{
    const QString text = numberText(stored);
    qint64 result = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Capped at each digit, so the 64-bit product cannot overflow however long the text is.
        result = qMin<qint64>(result * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return int(result);
}

QChar indexLetter(const QString &stored)
{
    const QString text = numberText(stored);
    const int n = prefixLength(stored);
    if (n < 0 || text.length() == n)
        return QChar();
    return text.at(n);
}

QString withUserId(const QString &stored, const QString &userId)
{
    if (userId.isEmpty())
        return stored;
    const int bracket = stored.indexOf(QLatin1Char('('));
    // The cut is one place before the bracket, at the blank: with the bracket at 4, the id goes in
    // at 3.
    if (bracket >= 1)
        return stored.left(bracket - 1) + QLatin1Char('-') + userId + stored.mid(bracket - 1);
    return stored + QLatin1Char('-') + userId;
}

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString widened(const QString &stored, int width)
{
    const int n = prefixLength(stored);
    if (n < 0 || n >= width)
        return stored;
    return QString(width - n, QLatin1Char('0')) + stored;
}

QString withoutDraftMark(const QString &stored)
{
    const int n = prefixLength(stored);
    return n < 0 ? stored : stored.left(numberTextLength(stored, n));
}

QString shown(const QString &stored, bool locked, const QString &draftMark)
{
    if (prefixLength(stored) < 0)
        return stored;
    return locked ? withoutDraftMark(stored) : withoutDraftMark(stored) + draftMark;
}

int digitCount(qint64 value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

bool exceedsLimit(int highest)
{
    return highest >= MaxNumber;
}

int nextNumberWidth(int highest, int firstWidth)
{
    // Added in 64 bits, so INT_MAX does not overflow. A highest number of 999 gives width 4.
    return qMax(qMax(MinWidth, firstWidth), digitCount(qint64(highest) + 1));
}

QList<int> wideningSteps(int highest, int firstWidth)
{
    const int needed = qMax(MinWidth, digitCount(qint64(highest) + 1));
    QList<int> steps;
    int width = firstWidth;
    for (const int step : WidthSteps) {
        // Each step must follow directly on the width reached: from 3, a highest number of 9999
        // gives 4, then 5.
        if (step <= needed && width == step - 1) {
            steps << step;
            width = step;
        }
    }
    return steps;
}

} // namespace KavReportNumber
