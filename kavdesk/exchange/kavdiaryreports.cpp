/*
 * Loads the diary's entry table into memory and answers lookups from there. The reports lie in a
 * map ordered by id; two indexes lead from a stamp or an import time to sets of ids, and a report
 * is in at most one of them. Each report enters through put(), which takes an older version out of
 * its index first; nothing is written to the database here. The highest report is worked out on
 * demand and remembered until a change could make it wrong.
 */
#include "kavdiaryreports.h"

#include "kavreportnumber.h"
#include "kavsqltablemodel.h"

#include <QSqlError>
#include <QSqlQuery>

// Text that is no ISO date-time gives an invalid value, which counts as "none" in the lookups and
// indexes.
QDateTime KAVDiaryReports::dateTimeOf(const QVariant &value)
{
    if (value.isNull())
        return QDateTime();
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime();
    return QDateTime::fromString(value.toString().trimmed(), Qt::ISODateWithMs);
}

qint64 KAVDiaryReports::clockOf(const QDateTime &dateTime)
{
    // Date and time of day as read, without the time-zone lookup an instant of a local time
    // costs (a look at the zone file each time). Equal and ordered as the instants of every
    // valid local time.
    const QDateTime local = dateTime.timeSpec() == Qt::LocalTime ? dateTime : dateTime.toLocalTime();
    // One day is 86,400,000 ms, so 01:00 lies 3,600,000 above the start of its day.
    return local.date().toJulianDay() * qint64(24 * 60 * 60 * 1000) + local.time().msecsSinceStartOfDay();
}

bool KAVDiaryReports::read(QSqlDatabase db)
{
    m_reports.clear();
    m_byStamp.clear();
    m_byImport.clear();
    // While this is false, put() skips the comparison with the highest report for the rows loaded
    // below.
    m_highestKnown = false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, number, locked, user_id, creation_date, import_version, inspection_date, "
                                   "inspection_time_from FROM entry")))
        return false;
    // Read as the report model reads them.
    const auto read = [&query](int column, int kind) { return KAVSqlTableModel::toReadValue(query.value(column), kind); };
    while (query.next()) {
        Report report;
        report.id = query.value(0).toInt();
        report.number = query.value(1).toString();
        report.locked = read(2, QVariant::Int).toBool();
        report.userId = read(3, QVariant::String).toString();
        report.creation = dateTimeOf(read(4, QVariant::DateTime));
        report.importVersion = dateTimeOf(read(5, QVariant::DateTime));
        report.date = read(6, QVariant::Date).toDate();
        report.timeFrom = read(7, QVariant::Time).toTime();
        put(report);
    }
    // next() also returns false on a failure; only the last error tells that from the end of the
    // table.
    return query.lastError().type() == QSqlError::NoError;
}

// The pointer leads into the map. It survives a put() of other ids, since std::map does not move
// its entries, but a put() of the same id changes the report behind it and read() makes it dangle.
const KAVDiaryReports::Report *KAVDiaryReports::byId(int id) const
{
    const auto found = m_reports.find(id);
    return found == m_reports.end() ? nullptr : &found->second;
}

const KAVDiaryReports::Report *KAVDiaryReports::byStamp(const QString &userId, const QDateTime &creation) const
{
    if (!creation.isValid())
        return nullptr;
    const auto found = m_byStamp.constFind(Stamp(userId, clockOf(creation)));
    // The set is ordered, so its first id is the earliest report in the table's order.
    return found == m_byStamp.constEnd() || found->empty() ? nullptr : byId(*found->begin());
}

QList<int> KAVDiaryReports::importedFrom(const QDateTime &importVersion) const
{
    QList<int> ids;
    if (!importVersion.isValid())
        return ids;
    const auto found = m_byImport.constFind(clockOf(importVersion));
    if (found != m_byImport.constEnd()) {
        for (const int id : *found)
            ids.append(id);
    }
    return ids;
}

const KAVDiaryReports::Report *KAVDiaryReports::highest()
{
    if (!m_highestKnown) {
        m_highest = 0;
        int value = -1;
        QChar letter;
        for (const auto &entry : m_reports) {
            const int v = KavReportNumber::value(entry.second.number);
            const QChar l = KavReportNumber::indexLetter(entry.second.number);
            // Of value 7 without letter, 7 with "a", 7 with "b" and 6 with "c", the third wins.
            // The strict comparisons keep the first of complete ties, as the ids ascend.
            if (v > value || (v == value && !l.isNull() && (letter.isNull() || letter < l))) {
                value = v;
                letter = l;
                m_highest = entry.first;
            }
        }
        m_highestKnown = true;
    }
    return byId(m_highest);
}

void KAVDiaryReports::widenNumbers(int width)
{
    for (auto &entry : m_reports)
        entry.second.number = KavReportNumber::widened(entry.second.number, width);
    // The indexes do not depend on numbers and stay as they are; only the ranking is derived from
    // the number text.
    m_highestKnown = false;
}

QString KAVDiaryReports::firstNumber() const
{
    return m_reports.empty() ? QString() : m_reports.begin()->second.number;
}

// Needs the report as it was stored, because its place in the index is computed from its old
// times. The choice between the indexes must match the one in put().
void KAVDiaryReports::forget(const Report &report)
{
    if (report.creation.isValid()) {
        auto stamped = m_byStamp.find(Stamp(report.userId, clockOf(report.creation)));
        if (stamped != m_byStamp.end()) {
            stamped->erase(report.id);
            if (stamped->empty())
                m_byStamp.erase(stamped);
        }
    } else if (report.importVersion.isValid()) {
        auto imported = m_byImport.find(clockOf(report.importVersion));
        if (imported != m_byImport.end()) {
            imported->erase(report.id);
            if (imported->empty())
                m_byImport.erase(imported);
        }
    }
}

void KAVDiaryReports::put(const Report &report)
{
    const auto known = m_reports.find(report.id);
    if (known != m_reports.end()) {
        forget(known->second);
        // A changed number of the highest report, or of one that could overtake it from
        // before it, is weighed again over all.
        if (known->second.number != report.number)
            m_highestKnown = false;
        known->second = report;
    } else {
        m_reports.emplace(report.id, report);
    }
    // The creation time takes precedence: a report with both times is not found by importedFrom().
    if (report.creation.isValid())
        m_byStamp[Stamp(report.userId, clockOf(report.creation))].insert(report.id);
    else if (report.importVersion.isValid())
        m_byImport[clockOf(report.importVersion)].insert(report.id);
    if (!m_highestKnown || known != m_reports.end())
        return;
    // A new report behind all others takes the place only by a higher number.
    const Report *top = byId(m_highest);
    // Among complete ties the lowest id wins, so a new report with a smaller id could win by mere
    // equality and all are weighed again.
    if (!top || report.id < m_highest) {
        m_highestKnown = false;
        return;
    }
    const int value = KavReportNumber::value(report.number);
    const int topValue = KavReportNumber::value(top->number);
    const QChar letter = KavReportNumber::indexLetter(report.number);
    const QChar topLetter = KavReportNumber::indexLetter(top->number);
    if (value > topValue || (value == topValue && !letter.isNull() && (topLetter.isNull() || topLetter < letter)))
        m_highest = report.id;
}
