#pragma once
// The grid of one company list in the project data dialog: a KAVTableView that keeps the type of
// the three preset persons fixed. Only the report editor's own grids follow the editable state of
// the report shown, so this one stays editable.
#include "kavtableview.h"

class KAVCompanyTableView : public KAVTableView
{
    Q_OBJECT
public:
    explicit KAVCompanyTableView(QWidget *parent = nullptr);

protected:
    // Refuses the type cell of the persons with ids 1 to 3.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
};
