/*
 * Renders defect printouts onto a paint device that stores drawing calls instead of pixels, so
 * that tests can ask what landed on which page. render() prepares the job, points a QPainter at
 * the device and lets the printout draw. The engine's callbacks turn each call into an entry
 * stamped with the current page, and the page feed advances that page. The entries are then copied
 * into a Rendering, whose queries filter them. The remaining helpers put photos, images and
 * project values into the project beforehand, or find a word in a finished PDF.
 */
#include "defectprintfixture.h"

#include "ovxtest.h"
#include "woxdefectfilter.h"
#include "woxprintdefects.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

namespace woxprinttest {

// Claiming all features keeps QPainter from emulating any: calls arrive in logical coordinates,
// which add() has to map itself.
RecordingEngine::RecordingEngine()
    : QPaintEngine(QPaintEngine::AllFeatures)
{
}

void RecordingEngine::add(Drawn::Kind kind, const QRectF &rect, const QString &text)
{
    Drawn entry;
    entry.kind = kind;
    entry.page = page;
    entry.text = text;
    // Mapping to device pixels makes entries comparable whatever the painter's scaling or
    // translation was. Under a rotation mapRect gives the bounding box of the turned rectangle.
    entry.rect = painter() ? painter()->combinedTransform().mapRect(rect) : rect;
    if (painter())
        entry.font = painter()->font();
    drawn << entry;
}

// Only the target rectangle is kept; the pixmap and its source rectangle are ignored, so a cropped
// picture is recorded like a whole one.
void RecordingEngine::drawPixmap(const QRectF &r, const QPixmap &, const QRectF &)
{
    add(Drawn::Picture, r);
}

void RecordingEngine::drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags)
{
    add(Drawn::Picture, r);
}

void RecordingEngine::drawTextItem(const QPointF &p, const QTextItem &item)
{
    // The rectangle starts at the baseline and has the text's width but no height, so its top is
    // the baseline, not the upper edge of the letters.
    add(Drawn::Text, QRectF(p, QSizeF(item.width(), 0)), item.text());
}

void RecordingEngine::drawRects(const QRectF *rects, int count)
{
    for (int i = 0; i < count; ++i)
        add(Drawn::Rect, rects[i]);
}

void RecordingEngine::drawRects(const QRect *rects, int count)
{
    for (int i = 0; i < count; ++i)
        add(Drawn::Rect, rects[i]);
}

void RecordingEngine::drawPath(const QPainterPath &path)
{
    add(Drawn::Other, path.boundingRect());
}

void RecordingEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode)
{
    add(Drawn::Other, QPolygonF(QVector<QPointF>(points, points + count)).boundingRect());
}

RecordingDevice::RecordingDevice(const QSize &size)
    : m_size(size)
{
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Whole millimetres, rounded down: 4251 pixels * 25.4 / 600 = 179.96, reported as 179. The
        // 600 has to agree with the dpi metrics below and with the value render() passes to
        // renderPages().
        return int(m_size.width() * 25.4 / 600);
    case PdmHeightMM:
        return int(m_size.height() * 25.4 / 600);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 600;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio multiplied by its fixed scale, so the bare scale stands for a
        // ratio of 1.
        return int(devicePixelRatioFScale());
    }
    return 0;
}

QStringList Rendering::texts(int page) const
{
    QStringList result;
    for (const Drawn &entry : drawn) {
        // Recorded pages count from 1, which leaves 0 free to mean all pages.
        if (entry.kind == Drawn::Text && (page == 0 || entry.page == page))
            result << entry.text;
    }
    return result;
}

bool Rendering::hasText(const QString &prefix, int page) const
{
    // Works because text() returns a default Drawn, of kind Other, when nothing matches.
    return text(prefix, page).kind == Drawn::Text;
}

Drawn Rendering::text(const QString &prefix, int page) const
{
    for (const Drawn &entry : drawn) {
        if (entry.kind == Drawn::Text && (page == 0 || entry.page == page) && entry.text.startsWith(prefix))
            return entry;
    }
    return Drawn();
}

QList<Drawn> Rendering::pictures(int page) const
{
    QList<Drawn> result;
    for (const Drawn &entry : drawn) {
        if (entry.kind == Drawn::Picture && (page == 0 || entry.page == page))
            result << entry;
    }
    return result;
}

Rendering render(WOXPrintDefects &printout, const QVector<DefectPrintRecord> &records, WOXDefectListLayout layout,
                 bool photosInList, bool photosAsAnnex, bool plansAsAnnex, const QSize &page)
{
    Rendering result;
    // A job that can't be prepared gives an empty Rendering with both page counts 0, whereas a
    // rendered one has at least 1 in pages.
    if (!printout.prepareJob(ovx::PrintOutput::Preview, records, layout, photosInList, photosAsAnnex,
                             plansAsAnnex))
        return result;
    RecordingDevice device(page);
    QPainter painter(&device);
    // Raising the engine's page number is all a page change does here; the same painter carries
    // on, and later entries get the new number.
    struct DeviceFeed : WOXPageFeed {
        explicit DeviceFeed(RecordingDevice &device) : device(device) {}
        void newPage() override { device.nextPage(); }
        RecordingDevice &device;
    } feed(device);
    printout.renderPages(painter, page, 600, feed);
    painter.end();
    result.drawn = device.drawn();
    result.pages = device.pages();
    result.pageCount = printout.pageCount();
    return result;
}

QVector<DefectPrintRecord> allRecords(WOXProject *project)
{
    return WOXDefectFilter::run(WOXDefectFilterSettings(), project->connection(), project->models().companyModel()).records;
}

int addPhoto(WOXProject *project, int defectId, int width, int height, const QString &caption,
             const QString &comment, const QDate &date, Qt::GlobalColor colour)
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/photo.png");
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path);
    WOXPhotoRecord photo;
    photo.defect_id = defectId;
    photo.date = date;
    photo.caption = caption;
    photo.comment = comment;
    // The image row comes first because the photo record refers to it by id.
    photo.image_id = project->images().insertImage(path);
    const int row = project->records().appendPhotoInfo(photo);
    WOXSqlTableModel *photos = project->models().photoInfoModel();
    const int id = photos->fieldData(row, QStringLiteral("id")).toInt();
    photos->submitChanges(false);
    WOXSqlTableModel *defects = project->models().defectModel();
    const int defectRow = defects->rowOfId(defectId);
    // The defect's own photo counter is raised by one in step with the new photo, from 2 to 3 for
    // example; an empty value converts to 0 and becomes 1.
    defects->setFieldData(defectRow, QStringLiteral("image_cnt"),
                          defects->fieldData(defectRow, QStringLiteral("image_cnt")).toInt() + 1);
    defects->submitChanges(false);
    return id;
}

void setProjectRow(WOXProject *project, const QVariantMap &values)
{
    WOXSqlTableModel *model = project->models().projectModel();
    // Writes to the first row only, with one submit after all values are set.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        model->setFieldData(0, it.key(), it.value());
    model->submitChanges(false);
}

int addImage(WOXProject *project, int width, int height, Qt::GlobalColor colour)
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/logo.png");
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path);
    return project->images().insertImage(path);
}

QRectF pdfWordBox(const QString &path, int page, const QString &word)
{
    const QList<ovxtest::PdfPage> pages = ovxtest::pdfWords(path);
    // Pages count from 1, the list from 0; the check keeps at() within range for page 0 or a page
    // past the end.
    if (page < 1 || page > pages.size())
        return QRectF();
    for (const ovxtest::PdfWord &found : pages.at(page - 1).words) {
        if (found.text.startsWith(word))
            return found.box;
    }
    return QRectF();
}

} // namespace woxprinttest
