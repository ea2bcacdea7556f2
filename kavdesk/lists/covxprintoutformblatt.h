#pragma once
// The empty report form: under the diary's page frame the report-number, page and date
// captions and one ruled writing box per section of a daily report, for writing a report by
// hand on site.
#include "covxprintout.h"

class COvxPrintoutFormblatt : public COvxPrintout
{
    Q_OBJECT
public:
    explicit COvxPrintoutFormblatt(QObject *parent, const QSqlDatabase &db);

    // To the printer, or to a PDF file chosen in the save dialog.
    void print(ovx::PrintOutput output);
    // Pages and boxes on an open painter after the page layout (the print run's steps 4 to 8).
    void render(QPainter &painter);
    int countPages() const;

    QStringList captions;
    QString reportNumberLabel;
    QString pageLabel;
    QString dateLabel;
    int captionHeight = 0;
    int lineHeight = 0;
    int boxHeight = 0;
    int lineWidth = 0;
    int leftLineX = 0;
    int rightLineX = 0;

private:
    void measureLines(QPainter &painter);
    bool drawPageSections(QPainter &painter, int &index);
    void drawFormHead(QPainter &painter);
    void drawSectionBox(QPainter &painter, int x, int y, int captionIndex);
};
