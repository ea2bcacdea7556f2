#pragma once
// The rows of one workforce row's time recording inside the report's time-recording model, and
// what is computed over them: the man-hours of a row, the total, the persons and their kinds.
// Rows marked for removal count no more.
#include <QList>
#include <QString>

class KAVSqlTableModel;

class KAVTimeRecordingRows
{
public:
    KAVTimeRecordingRows(KAVSqlTableModel *model, int workforceId);

    // Model rows of the workforce row, in model order.
    QList<int> rows() const;
    bool contains(int row) const;

    // The row's hours from persons, times and breaks (empty breaks count 0); an empty value when
    // the persons or a time are missing.
    void updateHours(int row);
    // Typed hours replace the computation: the row's times and breaks are emptied.
    void clearTimes(int row);
    // The row's hours are emptied.
    void clearHours(int row);
    bool hasPersonCount(int row) const;
    bool timeFromValid(int row) const;
    bool timeToValid(int row) const;

    // Sum of the hours of the rows that have hours; valid when at least one has.
    struct Total {
        bool valid = false;
        double hours = 0.0;
    };
    Total total() const;
    int personCount() const;
    // Each distinct non-empty kind once, in row order, joined by ", ".
    QString personTypes() const;

private:
    KAVSqlTableModel *m_model;
    int m_workforceId;
};
