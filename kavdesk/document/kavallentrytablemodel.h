#pragma once
// The model of every report row (table entry); it also tells the calendar on which dates
// reports exist, and tells it again whenever an inspection date changes.
#include "kavsqltablemodel.h"

#include <QDate>
#include <QList>

class KAVAllEntryTableModel : public KAVSqlTableModel
{
    Q_OBJECT
public:
    KAVAllEntryTableModel(int tableKind, QObject *parent, QSqlDatabase db);

    // The distinct valid inspection dates in row order, each where it first occurs.
    QList<QDate> reportDates();

signals:
    void reportDatesChanged(const QList<QDate> &reportDateList);

public slots:
    // Emits reportDatesChanged with the date list, every time.
    void updateDates();

private slots:
    void scheduleUpdate(const QModelIndex &topLeft, const QModelIndex &bottomRight);
};
