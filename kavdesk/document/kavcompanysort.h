#pragma once
// The sort order of the two company lists: set when the user sorts a company table, reset by
// the project data dialog, read by the company list printout. Process-wide, initially "pos"
// ascending for both lists.
#include <QString>
#include <Qt>

struct KAVCompanyListSort {
    QString column;
    Qt::SortOrder order = Qt::AscendingOrder;
};

// The sort of company list 1 or 2 (any other list reads as list 2).
KAVCompanyListSort kavCompanyListSort(int list);
// Stores the sort of list 1 or 2; a column that table company lacks stores nothing.
void kavSetCompanyListSort(int list, const QString &column, Qt::SortOrder order);
// Both lists back to "pos" ascending.
void kavResetCompanyListSorts();
// The field a sort by a column of table company is stored under: "type" for the columns
// before it (id, category), the column's own field for the others; empty past the last one.
QString kavCompanySortField(int column);
// The statement the company list printout reads the list with:
// "SELECT * FROM company WHERE category==<list> ORDER BY <column> ASC" (or "DESC").
QString kavCompanyListStatement(int list);
