#pragma once
// The defect list: the defect rows of the report grids with their firms, optionally the rows
// without a firm and the free-text defect notes of the reports, four columns (description,
// firm, capture date, correction date), with the photos of each defect and an annex of related
// and unrelated defect photos.
#include "covxtableprintout.h"

class COvxMangelPrintout : public COvxTablePrintout
{
    Q_OBJECT
public:
    COvxMangelPrintout(QObject *parent, const QSqlDatabase &db, int entryId);

    bool read_data(const QBitArray &flags, bool dateFilter, QDate fromDate, QDate toDate,
                   const QList<int> &companyIds, bool annex);
    void fillImageAlbum(const QBitArray &flags, bool dateFilter, const QDate &fromDate, const QDate &toDate,
                        const QList<int> &companyIds, bool annex, bool unrelated);
    void addRelatedImagesInfo2Album(int relationId, int position);
    void addUnrelatedImagesInfo2Album(const QBitArray &flags, bool dateFilter, QDate fromDate, QDate toDate,
                                      const QList<int> &companyIds);
    static QString captureDateText(const QString &isoDate);
    static QString correctionDateText(const QString &isoDate);
    // The description cell: room, room-book number, description and the annex photo line.
    static QString descriptionBlock(const QString &room, const QString &roomBookNumber, const QString &description,
                                    int photoCount, bool annex);
};
