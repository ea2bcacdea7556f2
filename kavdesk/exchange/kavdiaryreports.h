#pragma once
// The reports of the open diary as an import run asks about them, each looked up at once: by id,
// by stamp (author and creation time), by the file that imported them, and the highest-numbered
// report. Read once from the diary's report table at the start of a run and kept along as the
// run writes reports, instead of walking the report model for every report of the file.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QTime>
#include <QVariant>

#include <map>
#include <set>

class KAVDiaryReports
{
public:
    struct Report {
        int id = 0;
        QString number; // as stored
        bool locked = false;
        QString userId;
        QDateTime creation;      // invalid: none
        QDateTime importVersion; // invalid: none
        QDate date;
        QTime timeFrom;
    };

    // A date-time of the diary or an exchange file: ISO text with or without milliseconds.
    static QDateTime dateTimeOf(const QVariant &value);
    // A date-time to look up or compare by: its local date and time of day in milliseconds.
    static qint64 clockOf(const QDateTime &dateTime);

    // Reads every report of the diary; false when the table cannot be read.
    bool read(QSqlDatabase db);
    bool isEmpty() const { return m_reports.empty(); }
    const Report *byId(int id) const;
    // The first report (in the table's order) of the author with the valid creation time; an
    // empty author matches reports without one of that creation time. Null when none.
    const Report *byStamp(const QString &userId, const QDateTime &creation) const;
    // The reports without creation time that the exchange file of this creation time brought
    // in, in the table's order.
    QList<int> importedFrom(const QDateTime &importVersion) const;
    // The report with the highest number: the largest value, among equals the larger index
    // letter (a letter beating none), among complete ties the first. Null without reports.
    const Report *highest();
    // The number of the first report in the table's order (null text without reports).
    QString firstNumber() const;
    // A report written or changed by the run, its values as stored.
    void put(const Report &report);
    // Every number shorter than the width padded with leading "0"s, as the diary's widening
    // stores them.
    void widenNumbers(int width);

private:
    using Stamp = QPair<QString, qint64>;
    void forget(const Report &report);

    // By id; the table's order is the id order (the rows of a table without order).
    std::map<int, Report> m_reports;
    QHash<Stamp, std::set<int>> m_byStamp;
    QHash<qint64, std::set<int>> m_byImport;
    int m_highest = 0;
    bool m_highestKnown = false;
};
