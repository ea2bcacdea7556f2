#include "kavallentrytablemodel.h"

#include <QSqlRecord>
#include <QTimer>

namespace {
const QString InspectionDateField = QStringLiteral("inspection_date");
}

KAVAllEntryTableModel::KAVAllEntryTableModel(int tableKind, QObject *parent, QSqlDatabase db)
    : KAVSqlTableModel(tableKind, parent, db)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &KAVAllEntryTableModel::scheduleUpdate);
}

QList<QDate> KAVAllEntryTableModel::reportDates()
{
    fetchAll();
    QList<QDate> dates;
    for (int row = 0; row < rowCount(); ++row) {
        const QDate date = record(row).value(InspectionDateField).toDate();
        if (date.isValid() && !dates.contains(date))
            dates.append(date);
    }
    return dates;
}

void KAVAllEntryTableModel::updateDates()
{
    emit reportDatesChanged(reportDates());
}

void KAVAllEntryTableModel::scheduleUpdate(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const int column = fieldIndex(InspectionDateField);
    if (column >= topLeft.column() && column <= bottomRight.column())
        QTimer::singleShot(0, this, &KAVAllEntryTableModel::updateDates);
}
