/*
 * A table model of the reports that adds two things to its base: the number is displayed according
 * to the locked flag, and the distinct inspection dates are sent out through reportDatesChanged.
 * Both hang on dataChanged, whose column range decides whether a change concerns them. Date
 * updates run from the event loop, after the change has been handled, and holdDateUpdates can put
 * them off during a run of changes.
 */
#include "kavallentrytablemodel.h"

#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavreportnumber.h"

#include <QSet>
#include <QTimer>

namespace {
const QString InspectionDateField = QStringLiteral("inspection_date");
const QString NumberField = QStringLiteral("number");
const QString LockedField = QStringLiteral("locked");
}

KAVAllEntryTableModel::KAVAllEntryTableModel(int tableKind, QObject *parent, QSqlDatabase db)
    : KAVSqlTableModel(tableKind, parent, db)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &KAVAllEntryTableModel::scheduleUpdate);
    // The shown number follows the locked flag.
    connect(this, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
        const int locked = fieldIndex(LockedField);
        const int number = fieldIndex(NumberField);
        // A missing column has index -1: for locked the first test catches it, for number the
        // last.
        if (locked < topLeft.column() || locked > bottomRight.column() || number < 0)
            return;
        // A range that already covers the number makes the views redraw it anyway.
        if (number >= topLeft.column() && number <= bottomRight.column())
            return;
        // With locked in column 5 and number in column 1, a change at row 3, column 5 also
        // announces row 3, column 1. That second signal does not cover column 5, so this handler
        // stops there instead of looping.
        emit dataChanged(index(topLeft.row(), number), index(bottomRight.row(), number), {Qt::DisplayRole});
    });
}

// Only the display role is altered; the edit role still gives the stored number, so the mark does
// not get into edited values.
QVariant KAVAllEntryTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.column() != fieldIndex(NumberField))
        return KAVSqlTableModel::data(index, role);
    const QString stored = KAVSqlTableModel::data(index, Qt::EditRole).toString();
    const bool locked = KAVSqlTableModel::data(this->index(index.row(), fieldIndex(LockedField)), Qt::EditRole).toBool();
    return KavReportNumber::shown(stored, locked, KAVReportNumbers::draftMark());
}

QList<QDate> KAVAllEntryTableModel::reportDates()
{
    // rowCount() counts only the rows fetched so far, and the SQL model fetches in portions;
    // without this, later reports would lack their dates.
    fetchAll();
    QList<QDate> dates;
    QSet<qint64> seen;
    const int column = fieldIndex(InspectionDateField);
    if (column < 0)
        return dates;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QDate date = toReadValue(QSqlTableModel::data(index(row, column), Qt::EditRole), QVariant::Date).toDate();
        if (date.isValid() && !seen.contains(date.toJulianDay())) {
            seen.insert(date.toJulianDay());
            dates.append(date);
        }
    }
    return dates;
}

void KAVAllEntryTableModel::updateDates()
{
    emit reportDatesChanged(reportDates());
}

// The hold is a flag, not a counter: one release ends it however often it was set. Ten changed
// dates under a hold lead to one update after the release, none to no update.
void KAVAllEntryTableModel::holdDateUpdates(bool held)
{
    m_held = held;
    if (held || !m_changedWhileHeld)
        return;
    m_changedWhileHeld = false;
    QTimer::singleShot(0, this, &KAVAllEntryTableModel::updateDates);
}

void KAVAllEntryTableModel::scheduleUpdate(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const int column = fieldIndex(InspectionDateField);
    if (column < topLeft.column() || column > bottomRight.column())
        return;
    if (m_held) {
        m_changedWhileHeld = true;
        return;
    }
    QTimer::singleShot(0, this, &KAVAllEntryTableModel::updateDates);
}
