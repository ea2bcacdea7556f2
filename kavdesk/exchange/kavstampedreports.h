#pragma once
// The rows of the report model that carry an author and a creation time, by both, kept up to
// date with the model: a report of an exchange file finds its diary report without reading
// every row of the diary again.
#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include <set>

class KAVSqlTableModel;

class KAVStampedReports
{
public:
    KAVStampedReports() = default;
    ~KAVStampedReports();
    KAVStampedReports(const KAVStampedReports &) = delete;
    KAVStampedReports &operator=(const KAVStampedReports &) = delete;

    // A date-time of the diary or an exchange file: ISO text with or without milliseconds.
    static QDateTime dateTimeOf(const QVariant &value);
    // The first row (in row order) of the model whose author is the author and whose creation
    // time is the valid creation time; -1 when none. An empty author matches rows without an
    // author of that creation time: the creation time alone tells such a report.
    int firstRow(KAVSqlTableModel *model, const QString &author, const QDateTime &creation);

private:
    using Key = QPair<QString, qint64>;
    void watch(KAVSqlTableModel *model);
    void rebuild();
    void readRows(int first, int last);
    void forgetRow(int row);

    QPointer<KAVSqlTableModel> m_model;
    QVector<QMetaObject::Connection> m_connections;
    bool m_stale = true;
    int m_userColumn = -1;
    int m_creationColumn = -1;
    // The key of every stamped row, and the rows of every key.
    QHash<int, Key> m_keyOfRow;
    QHash<Key, std::set<int>> m_rowsOfKey;
};
