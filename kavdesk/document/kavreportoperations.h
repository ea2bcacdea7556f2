#pragma once
// Locking, deleting and copying reports. A report is named by its row in the model of all
// reports. Each of setEntryLocked, deleteEntry and copyEntry runs in one bracket of the
// document's transaction: a failed write rolls the whole operation back, reloads the models and
// is reported (reportSqlError through the document's port); inside a caller's bracket the
// caller's outermost end rolls back.
#include <QCoreApplication>
#include <QMap>

class KAVDocument;

class KAVReportOperations
{
    Q_DECLARE_TR_FUNCTIONS(KAVReportOperations)

public:
    explicit KAVReportOperations(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVReportOperations(const KAVReportOperations &) = delete;
    KAVReportOperations &operator=(const KAVReportOperations &) = delete;

    // Writes locked, brings the draft mark in line and freezes the companies the report
    // names; false after a failure, else the report row's submit.
    bool setEntryLocked(int row, bool locked);
    // Copies every company the report's existing category models name into an archived row
    // (category -1 / -2) and points the rows at the copies. False when a write failed.
    bool freezeCompaniesOfEntry(int row);
    void collectEntryCompanyIds(int row, QMap<int, int> &companyIds);
    bool archiveCompanies(QMap<int, int> &companyIds);
    // The id of the archived copy of a company list row (list 1 or 2), or -1; the copy stays
    // pending in the list until archiveCompanies writes the copies of the list together.
    int archiveCompany(int row, int list);
    bool replaceCompanyInEntryTables(int row, const QMap<int, int> &companyIds);

    // The report with its category rows, photos (a picture goes with its last user),
    // dictation; its attached documents are marked deleted after the commit.
    bool deleteEntry(int row);
    // A new draft repeating the report without photos, dictation and documents; its row once
    // written, or -1 when none was made.
    int copyEntry(int row);

private:
    KAVDocument &m_document;
};
