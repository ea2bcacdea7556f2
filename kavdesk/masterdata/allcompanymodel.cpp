/*
 * Lists the companies of categories 1 and 2 from table company and shows each row as one line of
 * text in column 1. data() builds that line with displayLine from several fields of the row, while
 * other roles and columns come from QSqlTableModel. The two free functions translate between a row
 * and a company id; both find the id column through idColumn, so they are not bound to SQL models.
 */
#include "allcompanymodel.h"

#include <QSqlRecord>

namespace {
const QString IdField = QStringLiteral("id");
constexpr int DisplayColumn = 1;

// The column of field id: by the record of an SQL model, else by the header's field name.
int idColumn(const QAbstractItemModel *model)
{
    // An SQL model's record knows the field names. Another model must give "id" as header text
    // under EditRole, or the search ends with -1.
    if (const auto *sql = qobject_cast<const QSqlQueryModel *>(model))
        return sql->record().indexOf(IdField);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal, Qt::EditRole).toString() == IdField)
            return column;
    }
    return -1;
}
} // namespace

AllCompanyModel::AllCompanyModel(QObject *parent, QSqlDatabase db)
    : QSqlTableModel(parent, db)
{
    setTable(QStringLiteral("company"));
    setFilter(QStringLiteral("category = '1' OR category = '2'"));
    select();
}

QString AllCompanyModel::orderByClause() const
{
    // This replaces the clause of the base class, so setSort() has no effect on the order of the
    // rows.
    return QStringLiteral("ORDER BY category ASC, pos ASC");
}

QVariant AllCompanyModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || index.column() != DisplayColumn)
        return QSqlTableModel::data(index, role);
    const QSqlRecord row = record(index.row());
    return displayLine(row.value(QStringLiteral("firstname")).toString(),
                       row.value(QStringLiteral("lastname")).toString(),
                       row.value(QStringLiteral("company")).toString(), row.value(QStringLiteral("type")).toString());
}

QString AllCompanyModel::displayLine(const QString &firstname, const QString &lastname, const QString &company,
                                     const QString &type)
{
    // "Anna", "Berg", "Bau" and "Statik" give "Anna Berg, Bau (Statik)"; a firm alone gives "Bau",
    // without separators.
    QString line = firstname;
    if (!line.isEmpty())
        line += QLatin1Char(' ');
    line += lastname;
    if (!line.isEmpty() && !company.isEmpty())
        line += QStringLiteral(", ");
    line += company;
    if (!type.isEmpty())
        line += QStringLiteral(" (%1)").arg(type);
    return line;
}

int companyIdAtRow(const QAbstractItemModel *model, int row)
{
    if (!model || row < 0 || row >= model->rowCount())
        return 0;
    const int column = idColumn(model);
    if (column < 0)
        return 0;
    return model->data(model->index(row, column), Qt::EditRole).toInt();
}

int companyRowOfId(const QAbstractItemModel *model, int id)
{
    if (!model)
        return -1;
    const int column = idColumn(model);
    if (column < 0)
        return -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->data(model->index(row, column), Qt::EditRole).toInt() == id)
            return row;
    }
    return -1;
}

COvxCompanyComboBox4ProjectData::COvxCompanyComboBox4ProjectData(QWidget *parent)
    : COvxCompanyComboBox(parent)
{
}

void COvxCompanyComboBox4ProjectData::showEvent(QShowEvent *event)
{
    // The call goes straight to QComboBox and so leaves out what COvxCompanyComboBox does when
    // shown.
    QComboBox::showEvent(event);
}
