#pragma once
// Table model of one project table on the project connection, read and written by field name;
// the project owns one per table. It records each column's value type and display kind, which
// the grids and the cell editors read.
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QVariantMap>

#include "ovxsqltablemodel.h"

class QAbstractItemView;
class WOXItemDelegate;

class WOXSqlTableModel : public OvxSqlTableModel
{
    Q_OBJECT
public:
    // Value types of registered columns.
    enum ValueType { TypeInt = 1, TypeText = 2, TypeDate = 3, TypeDateTime = 4, TypeReal = 5, TypeBool = 6 };
    // Display kinds of columns (setColumnFlag).
    enum DisplayKind {
        KindNone = 0,
        KindCompany = 1,
        KindDescription = 3,
        KindDate = 4,
        KindStatus = 5,
        KindStatusType = 6,
        KindColor = 7,
        KindPlan = 8,
        KindReduction = 9
    };

    WOXSqlTableModel(int tableKind, QObject *project, QSqlDatabase db);

    int tableKind() const { return m_kind; }
    QObject *project() const { return m_project; }
    // The translated name of a table kind ("Mängel" for 2 ...); empty for kinds without one.
    static QString kindName(int tableKind);

    // Whether new rows draw their id through primeInsert (the project's id generator); such a
    // row without an id is refused.
    void setDrawsIds(bool draws) { m_drawsIds = draws; }

    QVariant fieldData(int row, const QString &field, int role = Qt::EditRole) const;
    bool setFieldData(int row, const QString &field, const QVariant &value, int role = Qt::EditRole);
    // Inserts one row after the last (its id drawn through primeInsert) and sets the fields;
    // the row, or -1 when the model refused the row or a value. Nothing is submitted.
    int appendRecord(const QVariantMap &fields);
    // Submits all pending changes; with withSignals beforeSubmit and afterSubmit around it.
    bool submitChanges(bool withSignals);
    // The first row with that id, -1 for none; looked up in a table of ids kept until the rows
    // or ids change.
    int rowOfId(int id);
    QModelIndex indexOfId(int id, const QString &field);
    // The largest pos; 0 without column pos or rows.
    int maxPos();

    void registerColumn(const QString &field, int valueType, int variantType);
    int valueType(const QString &field) const { return m_valueTypes.value(field, 0); }
    int valueTypeOfColumn(int column) const;
    void setColumnFlag(const QString &field, int displayKind);
    int columnFlag(const QString &field) const { return m_flags.value(field, KindNone); }
    int columnFlagOfColumn(int column) const;
    void setBackgroundColumn(const QString &field, int on);
    bool setHeaderDataByName(const QString &field, Qt::Orientation orientation, const QVariant &value,
                             int role = Qt::EditRole);

    // The cell editors of a grid that shows this model, with the model as parent: bool columns
    // shaded, date columns date fields, then the kinds of the table's own columns.
    WOXItemDelegate *createItemDelegate(QAbstractItemView *view);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A date typed in the program language's short format; two digits of a year are 2000 to 2099.
    static QDate parseShortDate(const QString &text);
    // The date of a stored or edited value: a date, or a text in ISO form or in the short format.
    static QDate dateOfValue(const QVariant &value);
    // A date in the program language's short format with four digits of the year; empty for no date.
    static QString shortDateText(const QDate &date);
    // A stored date in that form; a text that is no date stays as stored.
    static QString storedDateText(const QString &stored);

    // Remembers the sort for orderByClause.
    void setSort(int column, Qt::SortOrder order) override;

signals:
    void beforeSubmit();
    void afterSubmit();

protected:
    // A description column sorts by the text it shows, in the locale's order (case aside).
    QString orderByClause() const override;
    // A row written to or removed from the working copy marks the project changed (a bracket
    // rolled back later takes the mark back).
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    // Gives written on, after marking the project changed by the row when it is true.
    bool markWritten(bool written, const QSqlRecord &row);
    QString displayText(int kind, const QModelIndex &index) const;
    QString thumbnailToolTip(const QModelIndex &index) const;

    int m_kind;
    QObject *m_project;
    bool m_drawsIds = false;
    QHash<QString, int> m_valueTypes;
    QHash<QString, int> m_flags;
    QSet<QString> m_backgroundColumns;
    QHash<int, int> m_rowsOfIds;
    bool m_rowsOfIdsValid = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// Fetches until rowCount covers the whole table or filter.
void fetchAllRows(QSqlTableModel *model);
