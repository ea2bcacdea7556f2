#pragma once
// The check list of companies shared by the list dialog and the CSV export dialog: one checkable
// item per company row, its id in Qt::UserRole, and the operations on its check marks.
#include <QList>
#include <QString>

class QListWidget;
class QListWidgetItem;

// An unchecked item at the end of the list: the company followed by its type in brackets (both
// simplified), or the one of them that is not empty; no item (null) when both are empty.
QListWidgetItem *addFirmListItem(QListWidget *list, int id, const QString &type, const QString &company);
void checkAllFirms(QListWidget *list);
void uncheckAllFirms(QListWidget *list);
// Checked items become unchecked and all others checked.
void reverseFirmSelection(QListWidget *list);
// Checks the items whose id is in the list and unchecks every other item.
void checkFirmsById(QListWidget *list, const QList<int> &ids);
// The ids of the checked items in list order.
QList<int> checkedFirmIds(const QListWidget *list);
