/*
 * Keeps pairs of id and text in a vector and serves them to Qt views as a flat, one-column list.
 * Rows are added only at the end; both lookups scan from row 0, so of duplicate texts or ids the
 * earliest one wins.
 */
#include "kavintmodel.h"

KAVIntModel::KAVIntModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int KAVIntModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

QVariant KAVIntModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const Item &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.text;
    case Qt::UserRole:
        return item.id;
    default:
        return QVariant();
    }
}

void KAVIntModel::appendItem(int id, const QString &text)
{
    // First and last new row are the same number: with 3 items, row 3 is announced. The append has
    // to stand between begin and end, or attached views lose track of the rows.
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append({id, text});
    endInsertRows();
}

QStringList KAVIntModel::texts() const
{
    QStringList texts;
    texts.reserve(m_items.size());
    for (const Item &item : m_items)
        texts.append(item.text);
    return texts;
}

int KAVIntModel::idOfText(const QString &text) const
{
    for (const Item &item : m_items) {
        if (item.text == text)
            return item.id;
    }
    return -1;
}

QModelIndex KAVIntModel::indexOfId(int id) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).id == id)
            return index(row, 0);
    }
    return QModelIndex();
}
