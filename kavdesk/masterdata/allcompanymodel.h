#pragma once
// The participants of the project data: one model over both company lists (all persons in list
// order, then all trades and firms) whose category column shows each row as one line, the
// combo box that offers it, and the lookups between rows and company ids.
#include "covxcompanycombobox.h"

#include <QSqlTableModel>

class QAbstractItemModel;

class AllCompanyModel : public QSqlTableModel
{
    Q_OBJECT
public:
    // Over table company of the connection, live rows of both lists, selected at once.
    AllCompanyModel(QObject *parent, QSqlDatabase db);

    // The display of column 1: first name, last name, ", " and firm, " (type)".
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The line of one row's texts, as column 1 shows it.
    static QString displayLine(const QString &firstname, const QString &lastname, const QString &company,
                               const QString &type);

protected:
    QString orderByClause() const override;
};

// The company id at a row of a model with a column id; 0 for an invalid row.
int companyIdAtRow(const QAbstractItemModel *model, int row);
// The first row whose id equals the id; -1 when none does.
int companyRowOfId(const QAbstractItemModel *model, int id);

// A participant field: a company chooser that the dialog gives the address model; it never
// fills itself and does not open its list when it is shown.
class COvxCompanyComboBox4ProjectData : public COvxCompanyComboBox
{
    Q_OBJECT
public:
    explicit COvxCompanyComboBox4ProjectData(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
