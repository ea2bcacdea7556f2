#pragma once
// The equipment usage printout: every equipment record of the chosen reports grouped by
// equipment and firm, with times, downtime, deployment and working hours, remarks and group
// totals; on request a firm list with the hours of each firm and item over the period.
#include "covxlistprintout.h"

#include <QBitArray>
#include <QDate>

struct COvxEquipmentTotal {
    int companyId = 0;
    QString company;
    QString equipment;
    int operatingMinutes = 0;
    int workingMinutes = 0;
    QDate firstDate;
    QDate lastDate;
};

class COvxPrintoutEquipment : public COvxListPrintout
{
    Q_OBJECT
public:
    COvxPrintoutEquipment(QObject *parent, const QSqlDatabase &db, int entryId, const QList<int> &reportIds);

    bool print(ovx::PrintOutput output, const QBitArray &flags, const QBitArray &sortBits, bool dateFilterOn, QDate fromDate,
               QDate toDate, const QList<int> &companyIds, int &companyListOutput, const QString &defaultPdfName,
               const QString &folder);
    bool getEquipmentData(COvxSectionColumn &col1, COvxSectionColumn &col2, COvxSectionColumn &col3,
                          const QBitArray &flags, const QBitArray &sortBits, bool dateFilterOn, QDate fromDate,
                          QDate toDate, const QList<int> &companyIds);
    bool getEquipmentCompanyData(const QBitArray &flags, const QBitArray &sortBits, bool dateFilterOn,
                                 QDate fromDate, QDate toDate, const QList<int> &companyIds,
                                 QList<COvxEquipmentTotal> &totals);
    void computeColumnWidths(QPainter &painter, const COvxSectionColumn &col1, const COvxSectionColumn &col2,
                             const COvxSectionColumn &col3, int &width1, int &width2, int &width3);
    bool drawEquipmentTable(QPainter &painter, const COvxSectionColumn &col1, const COvxSectionColumn &col2,
                            const COvxSectionColumn &col3, int width1, int width2, int width3);
    void drawTotals(QPainter &painter, const QBitArray &flags, const QBitArray &sortBits, bool dateFilterOn,
                    const QDate &fromDate, const QDate &toDate, const QList<int> &companyIds);
    void drawTotalsTable(QPainter &painter, const COvxSectionColumn &col1, const COvxSectionColumn &col2,
                         const COvxSectionColumn &col3);

    static QString formatDuration(int minutes);
    static QString formatTimeOfDay(const QString &timeText);
    // The hours line: caption, duration, a blank and "Stunden".
    static QString hoursLine(const QString &caption, int minutes);

    int entryId = 0;

private:
    // The statement's appended conditions; binds what they name.
    QString conditions(bool withFirm, const QBitArray &flags, bool dateFilterOn, QDate &fromDate, QDate &toDate,
                       const QList<int> &companyIds) const;
    void bind(QSqlQuery &query, const QBitArray &flags, bool dateFilterOn, const QDate &fromDate,
              const QDate &toDate) const;
};
