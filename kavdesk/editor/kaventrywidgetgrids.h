#pragma once
// The fourteen category grids of the report form, in the order their models are written: the
// grid of the form, the report's model it shows, the append operation of its new rows and the
// columns it shows with their width rules. Only the form's own sources include this.
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavtableview.h"
#include "ui_kaventrywidget.h"

#include <QVector>

namespace entrygrids {

enum Grid {
    Attendees,
    Workforce,
    Delay,
    Obstruction,
    Defects,
    Acceptance,
    Directive,
    AuxiliaryService,
    ConstructionMeasures,
    ConstructionMaterial,
    ScheduledDelivery,
    TelephoneNotice,
    Concern,
    Equipment,
    GridCount
};

struct Column {
    const char *field;
    ovx::ColumnWidth width;
    int value;
};

struct Spec {
    KAVTableView *Ui::KAVEntryWidgetClass::*view;
    KAVSqlTableModel *(KAVDocumentModels::*model)(int entryId);
    int (KAVDocumentModels::*append)(int entryId);
    QVector<Column> columns;
};

// The grids in the order of Grid.
const QVector<Spec> &specs();

} // namespace entrygrids
