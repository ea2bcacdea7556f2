#pragma once
// The grid of one company list in the project data dialog: a KAVTableView that keeps the type of
// the three preset persons fixed and stays editable whatever the state of the report shown.
#include "kavtableview.h"

class KAVCompanyTableView : public KAVTableView
{
    Q_OBJECT
public:
    explicit KAVCompanyTableView(QWidget *parent = nullptr);

protected:
    // Drops the bus event that locks and unlocks a report's grids.
    void customEvent(QEvent *event) override;
    // Refuses the type cell of the persons with ids 1 to 3.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
};
