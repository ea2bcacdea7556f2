#include "ovxsqltablemodel.h"

OvxSqlTableModel::OvxSqlTableModel(QObject *parent, QSqlDatabase db)
    : QSqlTableModel(parent, db)
{
}

OvxSqlTableModel::Recount::Recount(const OvxSqlTableModel *model)
    : m_model(model)
{
    ++m_model->m_countingEachTime;
    m_model->forgetInserts();
}

OvxSqlTableModel::Recount::~Recount()
{
    --m_model->m_countingEachTime;
    m_model->forgetInserts();
}

void OvxSqlTableModel::forgetInserts() const
{
    m_insertCount = -1;
    m_insertsLast = -1;
}

bool OvxSqlTableModel::followsInserts() const
{
    // Other strategies submit and read rows back behind the caller's back.
    return m_countingEachTime == 0 && editStrategy() == OnManualSubmit
           && !(m_appendingCount > 0 && m_insertCount < 0);
}

int OvxSqlTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (!followsInserts())
        return QSqlTableModel::rowCount(parent);
    const int read = QSqlQueryModel::rowCount(parent);
    if (m_insertCount < 0)
        m_insertCount = QSqlTableModel::rowCount(parent) - read;
    // Rows being appended count once the base class holds them as pending inserts.
    if (m_appendingCount > 0 && isDirty(createIndex(m_appendingLast, 0)))
        return read + m_insertCount + m_appendingCount;
    return read + m_insertCount;
}

QModelIndex OvxSqlTableModel::indexInQuery(const QModelIndex &item) const
{
    if (!followsInserts())
        return QSqlTableModel::indexInQuery(item);
    const int read = QSqlQueryModel::rowCount();
    if (m_insertCount < 0)
        m_insertCount = QSqlTableModel::rowCount() - read;
    if (m_insertsLast < 0) {
        // The pending inserts are the last rows when none comes before the last row read.
        const QModelIndex lastRead = QSqlTableModel::indexInQuery(createIndex(read - 1, 0));
        m_insertsLast = read == 0 || m_insertCount == 0 || (lastRead.isValid() && lastRead.row() == read - 1) ? 1 : 0;
    }
    if (m_insertsLast == 0)
        return QSqlTableModel::indexInQuery(item);
    // Rows being appended come after every row read, too.
    if (item.row() >= read)
        return QModelIndex();
    return QSqlQueryModel::indexInQuery(item);
}

bool OvxSqlTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    const bool appended = row == rowCount() && !canFetchMore();
    if (appended && count > 0 && !parent.isValid() && m_insertCount >= 0 && followsInserts()) {
        m_appendingLast = row + count - 1;
        m_appendingCount = count;
        const bool ok = QSqlTableModel::insertRows(row, count, parent);
        m_appendingLast = -1;
        m_appendingCount = 0;
        if (ok && m_insertCount >= 0)
            m_insertCount += count;
        return ok;
    }
    const Recount recount(this);
    return QSqlTableModel::insertRows(row, count, parent);
}

void OvxSqlTableModel::revertRow(int row)
{
    // Reverting a row read leaves the pending inserts as they are.
    if (followsInserts() && m_insertCount >= 0 && m_insertsLast == 1 && row < QSqlQueryModel::rowCount()) {
        QSqlTableModel::revertRow(row);
        return;
    }
    const Recount recount(this);
    QSqlTableModel::revertRow(row);
}

bool OvxSqlTableModel::select()
{
    const Recount recount(this);
    return QSqlTableModel::select();
}

void OvxSqlTableModel::clear()
{
    const Recount recount(this);
    QSqlTableModel::clear();
}

void OvxSqlTableModel::setTable(const QString &tableName)
{
    const Recount recount(this);
    QSqlTableModel::setTable(tableName);
}

void OvxSqlTableModel::fetchMore(const QModelIndex &parent)
{
    // Rows fetched behind pending inserts come before them in the base class's count.
    QSqlTableModel::fetchMore(parent);
    if (m_insertCount != 0)
        m_insertsLast = -1;
}
