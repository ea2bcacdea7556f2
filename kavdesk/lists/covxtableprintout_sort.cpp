// Row sorting of the category lists by report date, deadline or company text. The sorts are
// stable: rows equal in every key keep the order in which they were read.
#include "covxtableprintout.h"

#include <QDate>

#include <algorithm>
#include <limits>

namespace {
using Row = COvxTablePrintout::Row;

// An empty or unreadable date is lower than every date.
qint64 dayKey(const Row &row, int column)
{
    const QDate date = QDate::fromString(row.value(column), Qt::ISODate);
    return date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min();
}

// Asked apart from dayKey, because the lowest key alone would put rows without a deadline first
// when ascending.
bool hasDeadline(const Row &row)
{
    return QDate::fromString(row.value(COvxTablePrintout::date2Col), Qt::ISODate).isValid();
}

// Capitals make no difference. The texts compare by character code, not by the rules of a
// language, so "ä" comes after "z".
QString companyKey(const Row &row)
{
    return row.value(COvxTablePrintout::textCol).toLower();
}

// Compares instead of subtracting: the lowest key minus a real day would overflow.
int compareDates(const Row &a, const Row &b, int column)
{
    const qint64 da = dayKey(a, column);
    const qint64 db = dayKey(b, column);
    return da < db ? -1 : da > db ? 1 : 0;
}

int compareCompanies(const Row &a, const Row &b)
{
    const QString ca = companyKey(a);
    const QString cb = companyKey(b);
    return ca < cb ? -1 : cb < ca ? 1 : 0;
}
} // namespace

bool rowLessByDate(const Row &a, const Row &b)
{
    const int d = compareDates(a, b, COvxTablePrintout::dateCol);
    return d != 0 ? d < 0 : compareCompanies(a, b) < 0;
}

// Only the date is reversed. Rows of the same day still run from A to Z by company, as in
// rowLessByDate.
bool rowGreaterByDate(const Row &a, const Row &b)
{
    const int d = compareDates(a, b, COvxTablePrintout::dateCol);
    return d != 0 ? d > 0 : compareCompanies(a, b) < 0;
}

bool rowLessByCompany(const Row &a, const Row &b)
{
    const int c = compareCompanies(a, b);
    return c != 0 ? c < 0 : compareDates(a, b, COvxTablePrintout::dateCol) < 0;
}

// Here too only the leading key turns round; within a company the earlier date stays first.
bool rowGreaterByCompany(const Row &a, const Row &b)
{
    const int c = compareCompanies(a, b);
    return c != 0 ? c > 0 : compareDates(a, b, COvxTablePrintout::dateCol) < 0;
}

// Rows with a deadline go before rows without one. Equal deadlines, and pairs that both lack one,
// are decided by report date and company.
bool rowLessByDeadline(const Row &a, const Row &b)
{
    const bool ha = hasDeadline(a);
    const bool hb = hasDeadline(b);
    if (ha != hb)
        return ha;
    if (ha) {
        const int d = compareDates(a, b, COvxTablePrintout::date2Col);
        if (d != 0)
            return d < 0;
    }
    return rowLessByDate(a, b);
}

bool rowGreaterByDeadline(const Row &a, const Row &b)
{
    const bool ha = hasDeadline(a);
    const bool hb = hasDeadline(b);
    // Not reversed, so rows without a deadline stay at the end in this direction as well.
    if (ha != hb)
        return ha;
    if (ha) {
        const int d = compareDates(a, b, COvxTablePrintout::date2Col);
        if (d != 0)
            return d > 0;
    }
    return rowGreaterByDate(a, b);
}

// The class-wide column positions must be set before, as the comparators read them. Missing option
// bits count as false, so an empty array sorts by company, descending.
void COvxTablePrintout::sortRows(const QBitArray &sortOptions)
{
    const bool byDate = sortOptions.size() > 0 && sortOptions.testBit(0);
    const bool ascending = sortOptions.size() > 1 && sortOptions.testBit(1);
    if (byDate)
        std::stable_sort(rows.begin(), rows.end(), ascending ? rowLessByDate : rowGreaterByDate);
    else
        std::stable_sort(rows.begin(), rows.end(), ascending ? rowLessByCompany : rowGreaterByCompany);
}

void COvxTablePrintout::sortRowsWithDeadline(int sortKey, const QBitArray &sortOptions)
{
    // Bit 0 plays no part here, since sortKey names the field.
    const bool ascending = sortOptions.size() > 1 && sortOptions.testBit(1);
    switch (sortKey) {
    case 0:
        std::stable_sort(rows.begin(), rows.end(), ascending ? rowLessByDate : rowGreaterByDate);
        break;
    case 1:
        std::stable_sort(rows.begin(), rows.end(), ascending ? rowLessByDeadline : rowGreaterByDeadline);
        break;
    case 2:
        std::stable_sort(rows.begin(), rows.end(), ascending ? rowLessByCompany : rowGreaterByCompany);
        break;
    default:
        break;
    }
}
