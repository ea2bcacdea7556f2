/*
 * Keeps a sort column and direction for each of two company lists in process memory and builds
 * from them the SELECT that reads a list. The setter accepts only names found in CompanyFields,
 * which matters because the statement takes the column as plain text. Nothing is stored on disk
 * here, so a new run starts with pos ascending again.
 */
#include "kavcompanysort.h"

#include <QStringList>

namespace {
// The columns of table company in schema order.
const QStringList CompanyFields{
    QStringLiteral("id"),      QStringLiteral("category"),  QStringLiteral("type"),
    QStringLiteral("firstname"), QStringLiteral("lastname"), QStringLiteral("company"),
    QStringLiteral("street"),  QStringLiteral("plz"),       QStringLiteral("city"),
    QStringLiteral("telephone"), QStringLiteral("telefax"),  QStringLiteral("mobile"),
    QStringLiteral("email"),   QStringLiteral("pos")};
const QString PosField = QStringLiteral("pos");

KAVCompanyListSort &sortOf(int list)
{
    static KAVCompanyListSort sorts[2] = {{PosField, Qt::AscendingOrder}, {PosField, Qt::AscendingOrder}};
    return sorts[list == 1 ? 0 : 1];
}
} // namespace

KAVCompanyListSort kavCompanyListSort(int list)
{
    return sortOf(list);
}

void kavSetCompanyListSort(int list, const QString &column, Qt::SortOrder order)
{
    if ((list != 1 && list != 2) || !CompanyFields.contains(column))
        return;
    sortOf(list) = {column, order};
}

void kavResetCompanyListSorts()
{
    sortOf(1) = {PosField, Qt::AscendingOrder};
    sortOf(2) = {PosField, Qt::AscendingOrder};
}

QString kavCompanySortField(int column)
{
    // The number is a position in CompanyFields, so 8 gives "city"; reordering that list would
    // change the result.
    if (column < 0 || column >= CompanyFields.size())
        return QString();
    return column < 2 ? QStringLiteral("type") : CompanyFields.at(column);
}

QString kavCompanyListStatement(int list)
{
    const KAVCompanyListSort sort = sortOf(list);
    // List 2 sorted by city descending ends in "WHERE category==2 ORDER BY city DESC".
    return QStringLiteral("SELECT * FROM company WHERE category==%1 ORDER BY %2 %3")
        .arg(list == 1 ? 1 : 2)
        .arg(sort.column, sort.order == Qt::DescendingOrder ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}
