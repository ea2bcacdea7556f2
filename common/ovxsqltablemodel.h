#pragma once
// The table model under both programs' models: Qt's SQL table model with manual submit, whose
// row count and cell reads cost the same however many rows are pending. The base class counts
// its pending inserts over every pending row for each count and for each cell it reads; this
// model keeps the count, and knows when the pending inserts are the last rows (they are, unless
// rows were inserted before others), so that a row is found in the query without a walk. While
// the base class rearranges its pending rows in another way, both are asked of it at each call
// and taken again afterwards.
#include <QSqlTableModel>

class OvxSqlTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    explicit OvxSqlTableModel(QObject *parent = nullptr, QSqlDatabase db = QSqlDatabase());

    // The rows read and the pending inserts.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    // The base class's operations, with the pending inserts followed: rows appended at the end
    // are counted once the base class holds them (its views ask for the count before and after),
    // any other change of the pending rows has them counted again.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Reverting a pending insert moves the rows after it (removeRows takes back a pending insert
    // through it; rows read are only marked removed). A row read again (selectRow) stays a
    // pending insert to the base class.
    void revertRow(int row) override;
    bool select() override;
    void clear() override;
    void setTable(const QString &tableName) override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

protected:
    // The row of the query behind a row of the model; none for a pending insert.
    QModelIndex indexInQuery(const QModelIndex &item) const override;

    // For its lifetime the pending rows are asked of the base class at each call; they are
    // counted again afterwards. For a subclass that lets the base class change its pending rows
    // in a way this class does not follow.
    class Recount
    {
    public:
        explicit Recount(const OvxSqlTableModel *model);
        ~Recount();
        Recount(const Recount &) = delete;
        Recount &operator=(const Recount &) = delete;

    private:
        const OvxSqlTableModel *m_model;
    };
    // Whether a Recount is alive.
    bool countingEachTime() const { return m_countingEachTime > 0; }

private:
    // Whether the kept count and place of the pending inserts may be used.
    bool followsInserts() const;
    void forgetInserts() const;

    // The pending inserts the base class holds; -1 while not known.
    mutable int m_insertCount = -1;
    // Whether they are the last rows: 1, 0, or -1 while not known.
    mutable int m_insertsLast = -1;
    mutable int m_countingEachTime = 0;
    // While the base class appends rows at the end: the last of them and their number.
    int m_appendingLast = -1;
    int m_appendingCount = 0;
};
