#pragma once
// The entries the company and report merges of the update import sort into one list, so that
// a diary record stands directly before the project records that came from it, and the rule
// that says when a diary report and an imported report are the same.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>

// Diary entry: (diary id, 0, category, index in the diary's companies, 0); project entry:
// (ostrel_id, 1, 0, index in the project's companies, modified).
struct CompanyMergeEntry {
    int ostrelId;
    int source;
    int category;
    int row;
    int modified;
};

// By diary id, then the diary's entry first.
bool companyEntryLessThan(const CompanyMergeEntry &a, const CompanyMergeEntry &b);

// One diary report (source 0, index into the diary's reports) or one imported_report row
// (source 1, index into the project's reports).
struct ReportMergeEntry {
    int source;
    int ostrelId;
    QString userId;
    QDateTime creationDate;
    int locked;
    QDateTime importVersion;
    int index;
};

// Creation time and author make a report's identity; reports of older diaries without a
// creation time go by their diary id. One with a creation time is never one without.
bool sameReport(const ReportMergeEntry &a, const ReportMergeEntry &b);
// Dated reports by creation time, author and source; undated ones (first) by diary id and
// source.
bool reportEntryLessThan(const ReportMergeEntry &a, const ReportMergeEntry &b);

// Pairs the entries of a list sorted by reportEntryLessThan: for each entry the index of the
// entry of the other side that stands for the same report, -1 when there is none, or -2 for
// a further imported row of a report that is paired already (left alone). Reports pair by
// sameReport first; a diary report and an imported report of the same creation time and the
// same diary id are the same report too, so that changing a report's author keeps it.
QVector<int> pairReports(const QList<ReportMergeEntry> &sorted);
