/*
 * Fills a check list with companies and reads or changes its check marks. The id stored in
 * Qt::UserRole links an item to its company, so the functions need no other state than the list
 * itself.
 */
#include "covxcompanychecklist.h"

#include "kavcompanyformat.h"

#include <QListWidget>

QListWidgetItem *addFirmListItem(QListWidget *list, int id, const QString &type, const QString &company)
{
    const QString text = joinNameAndCompany(type.simplified(), company.simplified(), false);
    // Both texts are simplified first, so blanks alone count as empty. Callers must expect null.
    if (text.isEmpty())
        return nullptr;
    // Passing the list appends the item and makes the list its owner.
    auto *item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, id);
    return item;
}

void checkAllFirms(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
}

void uncheckAllFirms(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
}

void reverseFirmSelection(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// Ids that are not in the list are ignored; an empty id list unchecks everything.
void checkFirmsById(QListWidget *list, const QList<int> &ids)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setCheckState(ids.contains(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

QList<int> checkedFirmIds(const QListWidget *list)
{
    QList<int> ids;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (item->checkState() == Qt::Checked)
            ids << item->data(Qt::UserRole).toInt();
    }
    return ids;
}
