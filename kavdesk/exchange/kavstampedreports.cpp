/*
 * Builds an index from author and creation time to row numbers of one watched table model. A
 * lookup has the model fetch its rows, attaches to the model if it is a new one, rebuilds the
 * index if it is marked stale, and only then reads the hash. Between lookups the model's signals
 * either patch the rows concerned or just set the stale flag, so a full read waits until the next
 * lookup needs it.
 */
#include "kavstampedreports.h"

#include "kavsqltablemodel.h"

QDateTime KAVStampedReports::dateTimeOf(const QVariant &value)
{
    if (value.isNull())
        return QDateTime();
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime();
    // Text that does not parse gives an invalid date-time, and readRows leaves such a row out of
    // the index.
    return QDateTime::fromString(value.toString().trimmed(), Qt::ISODateWithMs);
}

KAVStampedReports::~KAVStampedReports()
{
    // The slots capture this and were connected without a context object, so nothing but these
    // calls ends them with the index.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
}

int KAVStampedReports::firstRow(KAVSqlTableModel *model, const QString &author, const QDateTime &creation)
{
    if (!model || !creation.isValid())
        return -1;
    model->fetchAll();
    if (model != m_model)
        watch(model);
    if (m_stale)
        rebuild();
    // Milliseconds since the epoch name an instant, so 12:00 at +02:00 and 10:00 UTC give the same
    // key.
    const auto found = m_rowsOfKey.constFind(Key(author, creation.toMSecsSinceEpoch()));
    return found == m_rowsOfKey.constEnd() || found->empty() ? -1 : *found->begin();
}

void KAVStampedReports::watch(KAVSqlTableModel *model)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_model = model;
    m_stale = true;
    auto stale = [this]() { m_stale = true; };
    // Rows added at the end are read as they come; any other change of the rows reads all again.
    m_connections << QObject::connect(model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first,
                                                                                       int last) {
        if (m_stale)
            return;
        // With 10 rows, adding 10 to 12 makes 13 and 12 + 1 == 13. An insert further up shifts the
        // later row numbers, which spoils the stored ones.
        if (last + 1 == m_model->rowCount())
            readRows(first, last);
        else
            m_stale = true;
    });
    m_connections << QObject::connect(model, &QAbstractItemModel::dataChanged,
                                      [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                          if (!m_stale)
                                              readRows(topLeft.row(), bottomRight.row());
                                      });
    m_connections << QObject::connect(model, &QAbstractItemModel::rowsRemoved, stale);
    m_connections << QObject::connect(model, &QAbstractItemModel::rowsMoved, stale);
    m_connections << QObject::connect(model, &QAbstractItemModel::modelReset, stale);
    m_connections << QObject::connect(model, &QAbstractItemModel::layoutChanged, stale);
    m_connections << QObject::connect(model, &QObject::destroyed, stale);
}

void KAVStampedReports::rebuild()
{
    m_keyOfRow.clear();
    m_rowsOfKey.clear();
    m_stale = false;
    m_userColumn = m_model->fieldIndex(QStringLiteral("user_id"));
    m_creationColumn = m_model->fieldIndex(QStringLiteral("creation_date"));
    readRows(0, m_model->rowCount() - 1);
}

void KAVStampedReports::forgetRow(int row)
{
    const auto key = m_keyOfRow.find(row);
    if (key == m_keyOfRow.end())
        return;
    auto rows = m_rowsOfKey.find(*key);
    if (rows != m_rowsOfKey.end()) {
        rows->erase(row);
        if (rows->empty())
            m_rowsOfKey.erase(rows);
    }
    m_keyOfRow.erase(key);
}

void KAVStampedReports::readRows(int first, int last)
{
    if (m_userColumn < 0 || m_creationColumn < 0)
        return;
    for (int row = qMax(0, first); row <= last; ++row) {
        // An edited row may still be filed under its former key; dropping that first keeps both
        // hashes exact inverses.
        forgetRow(row);
        const QString user = m_model->cellValue(row, m_userColumn).toString();
        const QDateTime creation = dateTimeOf(m_model->cellValue(row, m_creationColumn));
        if (!creation.isValid())
            continue;
        const Key key(user, creation.toMSecsSinceEpoch());
        m_keyOfRow.insert(row, key);
        m_rowsOfKey[key].insert(row);
    }
}
