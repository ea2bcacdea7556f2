#include "woxsqltablemodel.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlRecord>

namespace {
const QString IdField = QStringLiteral("id");
const QString PosField = QStringLiteral("pos");
} // namespace

void fetchAllRows(QSqlTableModel *model)
{
    while (model->canFetchMore())
        model->fetchMore();
}

WOXSqlTableModel::WOXSqlTableModel(int tableKind, QObject *project, QSqlDatabase db)
    : QSqlTableModel(project, db), m_kind(tableKind), m_project(project)
{
    setObjectName(kindName(tableKind));
}

QString WOXSqlTableModel::kindName(int tableKind)
{
    switch (tableKind) {
    case 0:
        return tr("Meta");
    case 1:
        return tr("WOX");
    case 2:
        return tr("Mängel");
    case 3:
        return tr("Pläne");
    case 4:
        return tr("Fotos");
    case 8:
        return tr("Mail-Addresslisten");
    case 9:
        return tr("Firmen");
    case 10:
        return tr("Mail-Addressen");
    default:
        return QString();
    }
}

QVariant WOXSqlTableModel::fieldData(int row, const QString &field, int role) const
{
    const int column = fieldIndex(field);
    if (row < 0 || row >= rowCount() || column < 0)
        return QVariant();
    return data(index(row, column), role);
}

bool WOXSqlTableModel::setFieldData(int row, const QString &field, const QVariant &value, int role)
{
    const int column = fieldIndex(field);
    if (row < 0 || row >= rowCount() || column < 0)
        return false;
    return setData(index(row, column), value, role);
}

int WOXSqlTableModel::appendRecord(const QVariantMap &fields)
{
    fetchAllRows(this);
    const int row = rowCount();
    if (!insertRows(row, 1))
        return -1;
    const QVariant drawn = fieldData(row, IdField);
    if (m_drawsIds && !fields.contains(IdField) && (drawn.isNull() || drawn.toInt() == 0)) {
        revertRow(row);
        return -1;
    }
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (!setFieldData(row, it.key(), it.value(), Qt::EditRole)) {
            revertRow(row);
            return -1;
        }
    }
    return row;
}

bool WOXSqlTableModel::submitChanges(bool withSignals)
{
    if (withSignals)
        emit beforeSubmit();
    fetchAllRows(this);
    const bool ok = submitAll();
    fetchAllRows(this);
    if (!ok)
        qDebug("SQL-Error: %s\n", qPrintable(lastError().text()));
    if (withSignals)
        emit afterSubmit();
    return ok;
}

int WOXSqlTableModel::rowOfId(int id)
{
    fetchAllRows(this);
    const int column = fieldIndex(IdField);
    if (column < 0)
        return -1;
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant value = data(index(row, column), Qt::EditRole);
        if (!value.isNull() && value.toInt() == id)
            return row;
    }
    return -1;
}

QModelIndex WOXSqlTableModel::indexOfId(int id, const QString &field)
{
    const int row = rowOfId(id);
    const int column = fieldIndex(field);
    if (row < 0 || column < 0)
        return QModelIndex();
    return index(row, column);
}

int WOXSqlTableModel::maxPos()
{
    fetchAllRows(this);
    const int column = fieldIndex(PosField);
    if (column < 0)
        return 0;
    int largest = 0;
    for (int row = 0; row < rowCount(); ++row)
        largest = qMax(largest, data(index(row, column), Qt::EditRole).toInt());
    return largest;
}

void WOXSqlTableModel::registerColumn(const QString &field, int valueType, int /*variantType*/)
{
    m_valueTypes.insert(field, valueType);
}

int WOXSqlTableModel::valueTypeOfColumn(int column) const
{
    return m_valueTypes.value(record().fieldName(column), 0);
}

void WOXSqlTableModel::setColumnFlag(const QString &field, int displayKind)
{
    m_flags.insert(field, displayKind);
}

int WOXSqlTableModel::columnFlagOfColumn(int column) const
{
    return m_flags.value(record().fieldName(column), KindNone);
}

void WOXSqlTableModel::setBackgroundColumn(const QString &field, int on)
{
    if (on)
        m_backgroundColumns.insert(field);
    else
        m_backgroundColumns.remove(field);
}

bool WOXSqlTableModel::setHeaderDataByName(const QString &field, Qt::Orientation orientation, const QVariant &value,
                                           int role)
{
    const int column = fieldIndex(field);
    return column >= 0 && setHeaderData(column, orientation, value, role);
}

QVariant WOXSqlTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QString field = record().fieldName(index.column());
    const int type = m_valueTypes.value(field, 0);
    switch (role) {
    case Qt::BackgroundRole:
        if (m_backgroundColumns.contains(field)) {
            const QColor colour(QSqlTableModel::data(index, Qt::EditRole).toString());
            if (colour.isValid())
                return colour;
        }
        break;
    case Qt::TextAlignmentRole:
        if (type == TypeReal)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::CheckStateRole:
        if (type == TypeBool)
            return QSqlTableModel::data(index, Qt::EditRole).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::DisplayRole:
        if (type == TypeBool)
            return QVariant();
        break;
    case Qt::EditRole:
        // Dates are stored as ISO text and given to editors as dates.
        if (type == TypeDate) {
            const QVariant raw = QSqlTableModel::data(index, Qt::EditRole);
            if (raw.isNull() || raw.toString().isEmpty())
                return QVariant(QVariant::Date);
            return QDate::fromString(raw.toString().left(10), Qt::ISODate);
        }
        break;
    default:
        break;
    }
    return QSqlTableModel::data(index, role);
}

bool WOXSqlTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    const int type = valueTypeOfColumn(index.column());
    if (role == Qt::CheckStateRole && type == TypeBool)
        return QSqlTableModel::setData(index, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole);
    if (role == Qt::EditRole && type == TypeDate) {
        // A date travels as ISO text; empty text or an invalid date stores NULL.
        QDate date = value.toDate();
        if (value.type() == QVariant::String)
            date = QDate::fromString(value.toString().left(10), Qt::ISODate);
        return QSqlTableModel::setData(index, date.isValid() ? QVariant(date.toString(Qt::ISODate))
                                                             : QVariant(QVariant::String),
                                       role);
    }
    return QSqlTableModel::setData(index, value, role);
}

Qt::ItemFlags WOXSqlTableModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && valueTypeOfColumn(index.column()) == TypeBool)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return QSqlTableModel::flags(index);
}
