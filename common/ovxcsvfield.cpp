/*
 * Writes single cells of delimited text, quoting only where needed. csvField wraps appendCsvField,
 * which asks readAsFormula whether the cell also needs an apostrophe.
 */
#include "ovxcsvfield.h"

namespace ovx {

bool readAsFormula(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    const QChar first = cell.at(0);
    if (first == QLatin1Char('=') || first == QLatin1Char('@') || first == QLatin1Char('\t')
        || first == QLatin1Char('\r'))
        return true;
    if (first != QLatin1Char('+') && first != QLatin1Char('-'))
        return false;
    // After a sign, "-0:05" passes as a number, "-2+3" counts as a formula at its second sign, and
    // a lone "-" does too because no digit follows.
    bool digits = false;
    for (int i = 1; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits = true;
        else if (!QStringLiteral(" .,:/()-").contains(c))
            return true;
    }
    return !digits;
}

void appendCsvField(QString &out, const QString &cell, const QString &separator)
{
    if (cell.isEmpty())
        return;
    const bool formula = readAsFormula(cell);
    const bool quotes = cell.contains(QLatin1Char('"'));
    // Every string contains the empty one, so without this test an empty separator would put all
    // cells in quotes.
    if (!formula && !quotes && !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r'))
        && (separator.isEmpty() || !cell.contains(separator))) {
        out += cell;
        return;
    }
    out += QLatin1Char('"');
    // The apostrophe goes inside the quotes: =A1 becomes "'=A1".
    if (formula)
        out += QLatin1Char('\'');
    if (quotes)
        out += QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\""));
    else
        out += cell;
    out += QLatin1Char('"');
}

QString csvField(const QString &cell, const QString &separator)
{
    QString field;
    appendCsvField(field, cell, separator);
    return field;
}

} // namespace ovx
