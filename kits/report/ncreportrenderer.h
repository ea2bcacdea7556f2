#pragma once
// Lays a report's body out into pages for one paint device (its resolution decides the
// measures) and draws a page with its header and footer. The page's top left corner is the
// origin; the margins of the template frame the header, the body and the footer.
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QVector>

class NCReportData;
class NCReportDefinition;
struct NCReportItem;
class QPaintDevice;
class QPainter;

class NCReportRenderer
{
public:
    NCReportRenderer(const NCReportDefinition &definition, NCReportData &data, const QString &language);

    // Lays the body out for the device; the number of pages (at least one).
    int layout(QPaintDevice *device);
    int pageCount() const { return m_pages.size(); }
    // The page (from 0) with its header and footer; the painter works on the device of layout.
    void drawPage(QPainter &painter, int index);
    // Every text of a page (header, body, footer) in drawing order.
    QStringList pageTexts(int index);

private:
    struct TextLine {
        QPointF baseline;
        QString text;
        QFont font;
    };
    struct Rule {
        QLineF line;
        double width;
    };
    struct Page {
        QVector<TextLine> texts;
        QVector<Rule> rules;
    };
    struct LineBox {
        double x;
        double ascent;
        double height;
        QString text;
    };
    // Where items are placed: the page, the running y and the bottom below which a break
    // starts a new page (none while a header or footer is laid out).
    struct Cursor {
        Page *page;
        double y;
        double bottom;
        bool breaks;
        int pageNumber;
        int pages;
    };

    void place(const QVector<NCReportItem> &items, Cursor &cursor);
    // Makes room for a row of the height: a new page when it does not fit below y (unless y is
    // at the body top already).
    void makeRoom(Cursor &cursor, double height);
    QVector<LineBox> breakLines(const QString &text, const QFont &font, double width, Qt::Alignment align) const;
    QFont fontOf(const NCReportItem &item) const;
    // A header or footer laid out at y on a page of its own.
    Page block(const QVector<NCReportItem> &items, double y, int pageNumber, int pages, double *height = nullptr);
    static void draw(QPainter &painter, const Page &page);

    const NCReportDefinition &m_definition;
    NCReportData &m_data;
    QString m_language;
    QPaintDevice *m_device = nullptr;
    double m_dotsPerMmX = 1;
    double m_dotsPerMmY = 1;
    double m_left = 0;
    double m_width = 0;
    double m_headerTop = 0;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;
    double m_footerTop = 0;
    QVector<Page> m_pages;
};
