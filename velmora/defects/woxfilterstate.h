#pragma once
// The stored filter of the defect list: table filter_state of the project, one row per
// checked control ("checked"), per date and per selected list entry. Read row by row, written
// as a whole in one exclusive transaction that marks the project changed when the rows differ.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class WOXProject;

namespace WOXFilterState {

// The value of a flag row.
extern const QString Checked;

// A row to store: a date row (its date; NULL for an invalid one) or a value row; operation
// names the routine a failure is reported under.
struct Row {
    QString key;
    bool isDate = false;
    QDate date;
    QVariant value;
    QString operation;
};

// True when the key has a row whose first value is "checked".
bool flag(QSqlDatabase db, const QString &key);
// The values of all rows of the key, in the order they come; empty on failure.
QStringList values(QSqlDatabase db, const QString &key);
// The dates of all rows of the key, invalid ones included as invalid dates.
QList<QDate> dates(QSqlDatabase db, const QString &key);
// Replaces the whole table of the project by the rows and marks the project changed; rows that
// the table holds already, in the same order, leave it and the mark untouched. Every failure is
// reported (class "WOXFilterDialog") and rolled back, so the table keeps its previous content;
// false then.
bool store(WOXProject &project, const QVector<Row> &rows);

} // namespace WOXFilterState
