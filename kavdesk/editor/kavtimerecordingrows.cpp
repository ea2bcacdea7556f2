/*
 * Reads and writes the hours, times and persons of those model rows that belong to one workforce
 * row. It keeps no copy of the data: each result is worked out from the model when asked for.
 * contains() decides which rows belong, and rows(), and through it the sums, rely on it.
 * updateHours() makes this check itself; the clearing methods and the field tests do not, so their
 * callers must pass a row that contains() accepts.
 */
#include "kavtimerecordingrows.h"

#include "kavcellrules.h"
#include "kavsqltablemodel.h"

#include <QStringList>
#include <QTime>

namespace {
const QString WorkforceIdField = QStringLiteral("workforce_id");
const QString PersonCountField = QStringLiteral("person_count");
const QString PersonTypeField = QStringLiteral("person_type");
const QString TimeFromField = QStringLiteral("time_from");
const QString TimeToField = QStringLiteral("time_to");
const QString BreaksField = QStringLiteral("breaks");
const QString HoursField = QStringLiteral("hours");
// The vertical header's mark of a row whose removal is not yet written.
const QString RemovedMark = QStringLiteral("!");

// An empty database field can arrive as a valid but null variant, so both are tested. A stored 0
// is present.
bool isPresent(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}
} // namespace

KAVTimeRecordingRows::KAVTimeRecordingRows(KAVSqlTableModel *model, int workforceId)
    : m_model(model)
    , m_workforceId(workforceId)
{
}

bool KAVTimeRecordingRows::contains(int row) const
{
    // Out-of-range rows are refused here, so callers may pass the -1 that stands for no row.
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return false;
    const QVariant owner = m_model->valueAt(row, WorkforceIdField, Qt::EditRole);
    // Without the presence test an empty owner would read as 0 and match a workforce id of 0.
    return isPresent(owner) && owner.toInt() == m_workforceId
           && m_model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() != RemovedMark;
}

QList<int> KAVTimeRecordingRows::rows() const
{
    QList<int> result;
    if (!m_model)
        return result;
    // Rows not loaded yet would be missing from rowCount() and so from the sums.
    m_model->fetchAll();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (contains(row))
            result << row;
    }
    return result;
}

bool KAVTimeRecordingRows::hasPersonCount(int row) const
{
    return isPresent(m_model->valueAt(row, PersonCountField, Qt::EditRole));
}

bool KAVTimeRecordingRows::timeFromValid(int row) const
{
    return m_model->valueAt(row, TimeFromField, Qt::EditRole).toTime().isValid();
}

bool KAVTimeRecordingRows::timeToValid(int row) const
{
    return m_model->valueAt(row, TimeToField, Qt::EditRole).toTime().isValid();
}

void KAVTimeRecordingRows::updateHours(int row)
{
    if (!contains(row))
        return;
    // One missing value is enough to empty the hours, so no result of earlier values is left
    // standing.
    if (!hasPersonCount(row) || !timeFromValid(row) || !timeToValid(row)) {
        clearHours(row);
        return;
    }
    const double hours = KavCellRules::timeRecordingHours(
        m_model->valueAt(row, PersonCountField, Qt::EditRole).toInt(),
        m_model->valueAt(row, TimeFromField, Qt::EditRole).toTime(),
        m_model->valueAt(row, TimeToField, Qt::EditRole).toTime(),
        m_model->valueAt(row, BreaksField, Qt::EditRole).toInt());
    m_model->setValueAt(row, HoursField, hours);
}

void KAVTimeRecordingRows::clearTimes(int row)
{
    // The hours are not touched, so typed hours outlive the times they replace.
    for (const QString &field : {TimeFromField, TimeToField, BreaksField})
        m_model->setValueAt(row, field, QVariant());
}

void KAVTimeRecordingRows::clearHours(int row)
{
    m_model->setValueAt(row, HoursField, QVariant());
}

KAVTimeRecordingRows::Total KAVTimeRecordingRows::total() const
{
    Total total;
    for (const int row : rows()) {
        const QVariant hours = m_model->valueAt(row, HoursField, Qt::EditRole);
        if (!isPresent(hours))
            continue;
        // valid tells a sum of 0 from no hours at all: rows with 8, nothing and 4.5 give a valid
        // 12.5, while rows without hours leave it false.
        total.valid = true;
        total.hours += hours.toDouble();
    }
    return total;
}

int KAVTimeRecordingRows::personCount() const
{
    int count = 0;
    // An empty count converts to 0 and adds nothing.
    for (const int row : rows())
        count += m_model->valueAt(row, PersonCountField, Qt::EditRole).toInt();
    return count;
}

QString KAVTimeRecordingRows::personTypes() const
{
    QStringList types;
    for (const int row : rows())
        types << m_model->valueAt(row, PersonTypeField, Qt::EditRole).toString();
    return KavCellRules::joinPersonTypes(types);
}
