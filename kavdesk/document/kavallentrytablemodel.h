#pragma once
// The model of every report row (table entry); it also tells the calendar on which dates
// reports exist, and tells it again whenever an inspection date changes. The number shows the
// draft mark of the current language while the report is not locked (the diary stores none).
#include "kavsqltablemodel.h"

#include <QDate>
#include <QList>

class KAVAllEntryTableModel : public KAVSqlTableModel
{
    Q_OBJECT
public:
    KAVAllEntryTableModel(int tableKind, QObject *parent, QSqlDatabase db);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The distinct valid inspection dates in row order, each where it first occurs.
    QList<QDate> reportDates();
    // While held, changed inspection dates are only noted; releasing the hold sends one update
    // when a date changed meanwhile.
    void holdDateUpdates(bool held);

signals:
    void reportDatesChanged(const QList<QDate> &reportDateList);

public slots:
    // Emits reportDatesChanged with the date list, every time.
    void updateDates();

private slots:
    void scheduleUpdate(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    bool m_held = false;
    bool m_changedWhileHeld = false;
};
