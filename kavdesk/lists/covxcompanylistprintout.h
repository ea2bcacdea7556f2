#pragma once
// The printout "Firmenliste": the diary's company lists as address blocks, the persons involved
// (company rows of category 1) and the trades and companies (category 2), as one list or as two
// lists each on new pages.
#include "covxprintout.h"

#include <QVector>

class COvxPrintFirmList : public COvxPrintout
{
    Q_OBJECT
public:
    explicit COvxPrintFirmList(QObject *parent, const QSqlDatabase &db);

    void print(bool separateLists, bool pdf, const QString &pdfName, const QString &folder);
    // Pages and blocks on an open painter after the page layout.
    void render(QPainter &painter, bool separateLists);
    // Appends category 1 (selection 1), 2 (selection 2) or both (0); false after a database error.
    bool readData(int selection);
    // Address blocks per page; never below one.
    int blocksPerPage() const;

    QList<QVector<QString>> records;
    QFont boldFont;
    QFont normalFont;
    int w1 = 0;
    int w2 = 0;
    int w3 = 0;
    int blockHeight = 0;

private:
    bool readCategory(int category);
    void computeBlockHeight(QPainter &painter);
    void printBlocks(QPainter &painter);
    void drawPage(QPainter &painter, const QList<QVector<QString>> &page);
};
