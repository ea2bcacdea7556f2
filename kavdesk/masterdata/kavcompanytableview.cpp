/*
 * Decides, just before an editor opens, whether a company grid cell may be edited: the row's id is
 * read from the model, and the type cell of ids 1 to 3 is refused.
 */
#include "kavcompanytableview.h"

#include "kavsqltablemodel.h"

namespace {
// The persons every new diary starts with (Bauherr, Bauleitung, Architekt).
bool isPresetPerson(int id)
{
    return id >= 1 && id <= 3;
}
} // namespace

KAVCompanyTableView::KAVCompanyTableView(QWidget *parent)
    : KAVTableView(parent)
{
}

bool KAVCompanyTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    KAVSqlTableModel *table = tableModel();
    if (table && index.isValid()) {
        const int id = table->valueAt(index.row(), QStringLiteral("id"), Qt::EditRole).toInt();
        if (isPresetPerson(id) && index.column() == table->fieldIndex(QStringLiteral("type")))
            return false;
    }
    // Names QAbstractItemView directly, so an edit() override in KAVTableView would not run here.
    return QAbstractItemView::edit(index, trigger, event);
}
