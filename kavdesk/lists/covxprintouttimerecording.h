#pragma once
// The site workforce and its time recording over a set of reports: per report a heading with
// its date, persons and man-hours, then a six-column table (firm and comment, persons, person
// type, working time, break, man-hours) with a sum line per workforce entry; on request a list
// of every firm's total hours over the selection.
#include "covxlistprintout.h"

#include <QBitArray>
#include <QDate>

struct CompanyHours {
    int companyId = 0;
    QString company;
    double hours = 0.0;
    QDate firstDate;
    QDate lastDate;
};

class COvxPrintoutTimeRecording : public COvxListPrintout
{
    Q_OBJECT
public:
    struct ReportRef {
        int id = 0;
        QString date;
    };

    COvxPrintoutTimeRecording(QObject *parent, const QSqlDatabase &db, int currentEntryId, const QList<int> &reportIds);

    bool print(bool pdf, const QBitArray &selection, const QBitArray &sort, bool dateRange, QDate fromDate,
               QDate toDate, const QList<int> &companyIds, int companyListOutput, const QString &pdfName,
               const QString &folder);
    void getEntries2Print(const QBitArray &selection, const QBitArray &sort, bool dateRange, QDate fromDate,
                          QDate toDate, QList<ReportRef> &reports);
    int getTimeRecordingData(int entryId, QList<COvxSectionColumn> &columns, const QBitArray &selection,
                             const QList<int> &companyIds, double &hours);
    void getTimeRecordingCompanyData(const QBitArray &selection, bool dateRange, QDate fromDate, QDate toDate,
                                     const QList<int> &companyIds, QList<CompanyHours> &records);
    QDate getInspectionDate(int entryId);
    static QString hourText(double hours);
    static QString clockTimeText(const QString &text);

    int currentEntryId = 0;
    int widths[6] = {0, 30, 100, 100, 70, 150};

private:
    void measureReports(QPainter &painter);
    void printReports(QPainter &painter);
    void printReport(QPainter &painter, const ReportRef &report);
    void drawWorkforceTable(QPainter &painter, const QList<COvxSectionColumn> &columns);
    void printCompanyHours(QPainter &painter);
    void drawCompanyHoursTable(QPainter &painter, const COvxSectionColumn &c1, const COvxSectionColumn &c2,
                               const COvxSectionColumn &c3);
    static bool firstFourBlank(const QList<COvxSectionColumn> &columns);

    QList<ReportRef> m_reports;
    QBitArray m_selection;
    bool m_dateRange = false;
    QDate m_from;
    QDate m_to;
    QList<int> m_companyIds;
    // A statement of the run failed (and was reported).
    bool m_failed = false;
};
