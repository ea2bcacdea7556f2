#pragma once
// Ground of the tests of Velmora's defect list printout: a project in a main window with
// defects, photos and plans made through the project's own appends, the records the filter
// hands over, a paint device at 600 dpi that records what is drawn page by page, and the
// printout rendered on it.
#include "defectfixture.h"
#include "fixtures.h"
#include "woxdefecthost.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QVector>

class WOXPrintDefects;

namespace woxprinttest {

// One drawing call: a text at its baseline point, a picture or a rectangle in device pixels.
struct Drawn {
    enum Kind { Text, Picture, Rect, Other };
    Kind kind = Other;
    int page = 0;
    QString text;
    QRectF rect;
    QFont font;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine();
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override;
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override;
    void drawTextItem(const QPointF &p, const QTextItem &item) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawRects(const QRect *rects, int count) override;
    void drawPath(const QPainterPath &) override;
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override;
    Type type() const override { return QPaintEngine::User; }

    QList<Drawn> drawn;
    int page = 1;

private:
    void add(Drawn::Kind kind, const QRectF &rect, const QString &text = QString());
};

// The printable area of an A4 page with the margins 15/10/15/10 mm at 600 dpi.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize &size = QSize(4251, 6543));
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QSize size() const { return m_size; }
    QList<Drawn> drawn() const { return m_engine.drawn; }
    int pages() const { return m_engine.page; }
    void nextPage() { ++m_engine.page; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    mutable RecordingEngine m_engine;
};

// What a rendering on the recording device drew.
struct Rendering {
    QList<Drawn> drawn;
    int pages = 0;      // sheets used
    int pageCount = 0;  // the printout's own count from its counting pass
    // The texts drawn on a page (from 1), or on every page (0), in drawing order.
    QStringList texts(int page = 0) const;
    // Whether some text drawn on the page starts with the prefix.
    bool hasText(const QString &prefix, int page = 0) const;
    QList<Drawn> pictures(int page = 0) const;
    // The first text that starts with the prefix; an Other entry when there is none.
    Drawn text(const QString &prefix, int page = 0) const;
};

// Renders the job on a recording device of that size.
Rendering render(WOXPrintDefects &printout, const QVector<DefectPrintRecord> &records, WOXDefectListLayout layout,
                 bool photosInList = false, bool photosAsAnnex = false, bool plansAsAnnex = false,
                 const QSize &page = QSize(4251, 6543));

// The records of every defect as the filter hands them over, unfiltered, by creation date.
QVector<DefectPrintRecord> allRecords(WOXProject *project);

// A photo of that size and colour for the defect (its photo count raised); the photo_info id.
int addPhoto(WOXProject *project, int defectId, int width, int height, const QString &caption = QString(),
             const QString &comment = QString(), const QDate &date = QDate(2024, 5, 17),
             Qt::GlobalColor colour = Qt::darkCyan);
// Sets values of the project row (table wox).
void setProjectRow(WOXProject *project, const QVariantMap &values);
// A logo picture of that size as an image row; its id.
int addImage(WOXProject *project, int width, int height, Qt::GlobalColor colour = Qt::darkRed);

// The box (in points from the top left of the sheet) of the first word of a PDF page that
// starts with the text, by pdftotext -bbox; a null box when there is none.
QRectF pdfWordBox(const QString &path, int page, const QString &word);
using ovxtest::pdfImageResolutions;

} // namespace woxprinttest
