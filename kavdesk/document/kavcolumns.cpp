/*
 * Applies one column's title, kind and lookup code to the table model, leaving the model's own
 * setting wherever the spec holds null or 0.
 */
#include "kavcolumns.h"

#include "kavsqltablemodel.h"

#include <QCoreApplication>

namespace KavColumns {

void applyColumn(KAVSqlTableModel *model, const ColumnSpec &column)
{
    const QString field = QString::fromLatin1(column.field);
    if (column.title) {
        // Compares addresses, not text: an equal literal elsewhere would be translated.
        const QString title = column.title == Sigma ? QString::fromUtf8(Sigma)
                                                    : QCoreApplication::translate("KAVDocument", column.title);
        model->setFieldHeader(field, Qt::Horizontal, title, Qt::EditRole);
    }
    if (column.kind)
        model->setColumnKind(field, column.kind);
    if (column.lookup)
        model->setColumnLookup(field, column.lookup);
}

} // namespace KavColumns
