#pragma once
// The table of the category lists (defects, obstructions, delays, directives, auxiliary
// services, materials, measures, plans and documents): rows of three or four text columns on
// A4 pages in the page frame, the body font reduced until the widest words fit, the width split
// by the list's shares, a counting pass and a painting pass, rows continued paragraph by
// paragraph over pages; for the defect list the row photos under their rows and the image
// annex after the table.
#include "covxlistprintout.h"

#include <QBitArray>
#include <QMap>
#include <QVector>

// An annex photo: entry_photo id, category and the stored picture size.
using PhotoInfo = COvxPhotoIdent;

// A row photo in the strips under its row: its size on the page and what is drawn there (the
// thumbnail scaled to that size, a placeholder for the stored JPEG in a PDF, or nothing while
// the layout is only counted).
struct RowPhoto {
    QSize size;
    QImage picture;
};

class COvxTablePrintout : public COvxListPrintout
{
    Q_OBJECT
public:
    using Row = QVector<QString>;

    COvxTablePrintout(QObject *parent, const QSqlDatabase &db, int reportId, const QString &title);

    void printThreeColumnTable(bool toPdf, const QString &fileName, double s0, double s1, double s2,
                               const QString &folder);
    void printFourColumnTable(bool toPdf, const QString &fileName, double s0, double s1, double s2, double s3,
                              const QString &folder);
    bool prepareOutput(ovx::PrintOutput output, const QString &folder, const QString &fileName, bool ask);

    // The table on an open painter after the page layout: font fitting (false after the
    // "cannot format" message), both passes and, with four columns, the annexes.
    bool renderTable(QPainter &painter, const QVector<double> &shares);

    int minimumColumnWidth(QPainter &painter, int column);
    int rowHeight(QPainter &painter, int row, int columnCount);
    static bool fitColumns2(int available, int m0, int m1, double s0, double s1, int widths[2]);
    static bool fitColumns3(int available, int m0, int m1, int m2, double s0, double s1, double s2, int widths[3]);
    static bool fitColumns4(int available, int m0, int m1, int m2, int m3, double s0, double s1, double s2,
                            double s3, int widths[4]);
    // The split of any number of columns (the three above use it).
    static bool fitColumns(int available, const QVector<int> &minima, const QVector<double> &shares,
                           QVector<int> &widths);
    bool layoutRows(QPainter &painter, int columnCount, int &row, int lines[4], bool dryRun,
                    QList<RowPhoto> &pendingPhotos);

    static QString formatTime(const QString &time);

    // Row sorting: by report date (bit 0 set) or company text, ascending when bit 1 is set.
    void sortRows(const QBitArray &sortOptions);
    // Sort key 0 report date, 1 deadline, 2 company text (others leave the order); bit 1
    // ascending. Both sorts keep rows with equal keys in their order.
    void sortRowsWithDeadline(int sortKey, const QBitArray &sortOptions);

    // Row photos and the annex.
    // The row's thumbnails fitted into the box, drawn or only sized (see RowPhoto).
    QList<RowPhoto> readRowThumbnails(int relationId, const QSize &box, bool drawn);
    bool photoStripFits(QPainter &painter, const Row &row, int rowId, int photoCount, int used,
                        QList<RowPhoto> pendingPhotos);
    bool rowFitsWithPhotos(QPainter &painter, const Row &row, int columnCount, int y, int used,
                           QVector<int> lineIndices, const QList<RowPhoto> &pendingPhotos);
    // Places strips of the row's photos from used down (force: at least one strip even when it
    // does not fit, on a page that holds nothing else).
    void placeRowPhotos(QPainter &painter, const Row &row, int rowId, int photoCount, int &used, bool dryRun,
                        QList<RowPhoto> &pendingPhotos, bool force = false);
    int printImageAnnex(QPainter &painter, const QString &heading, int kind, bool countOnly);
    int drawAnnexHeading(QPainter &painter, const QString &heading, bool dryRun);
    bool getDfcyImage(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts) override;
    // Related photos of another category are read like defect photos.
    bool get_photo(int photoId, ovx::PhotoSlot &slot, COvxTextBlockList &parts) override;

    // Class-wide cell positions (0: none), reset by every table printout.
    static int dateCol;
    static int date2Col;
    static int textCol;
    static int idCol;
    static int photoCountCol;

    QList<Row> rows;
    int reportId = 0;
    int columnWidths[4] = {0, 0, 0, 0};
    bool printRowImages = false;
    double photoBoxHeight = 1.6;
    double photoBoxWidth = 1.6;
    QMap<int, QList<PhotoInfo>> relatedPhotos;
    int relatedPhotoCount = 0;
    QMap<int, QList<PhotoInfo>> unrelatedPhotos;
    int unrelatedPhotoCount = 0;
    int annexRelationId = 0;
    int annexPhotoNumber = 0;
    // The annex kind being painted (1 related, 2 unrelated).
    int annexKind = 0;
    // Whether the body font had to be reduced by the last print routine.
    bool fontReduced = false;

private:
    void printTable(bool toPdf, const QString &fileName, const QVector<double> &shares, const QString &folder);
    // The cell's paragraphs; a paragraph taller than the page body is broken into its lines.
    QStringList paragraphs(QPainter &painter, const QString &text, int width);
    int paragraphHeight(QPainter &painter, const QString &paragraph, int width);
    bool rowHasPhotos(const Row &row, int *rowId, int *photoCount) const;
    // Thumbnails of the row sized to the photo box, and the strip that starts at the first of them.
    QList<RowPhoto> scaledThumbnails(QPainter &painter, int relationId, bool drawn);
    int stripLength(const QList<RowPhoto> &photos, int *height) const;
    int columnX(int column) const;
};

// Row comparators of the sorts: true when a goes before b.
bool rowLessByDate(const COvxTablePrintout::Row &a, const COvxTablePrintout::Row &b);
bool rowGreaterByDate(const COvxTablePrintout::Row &a, const COvxTablePrintout::Row &b);
bool rowLessByCompany(const COvxTablePrintout::Row &a, const COvxTablePrintout::Row &b);
bool rowGreaterByCompany(const COvxTablePrintout::Row &a, const COvxTablePrintout::Row &b);
bool rowLessByDeadline(const COvxTablePrintout::Row &a, const COvxTablePrintout::Row &b);
bool rowGreaterByDeadline(const COvxTablePrintout::Row &a, const COvxTablePrintout::Row &b);
