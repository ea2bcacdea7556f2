/*
 * Puts report rows into the diary and provides a paint device that keeps what is painted on it as
 * data. A QPainter opened on the device asks it for its engine; the engine maps texts, pictures
 * and lines through the painter's transform of that moment and appends them to the device's public
 * lists, where a test reads them. The device owns the engine, and the engine only points back at
 * it.
 */
#include "reportfixture.h"

#include <QPainter>
#include <QTextItem>

namespace printtest {

// The values are laid over the defaults key by key: an inspection_time_from given here replaces
// "07:30", and a key without a default is added.
qint64 addReport(PrintDiary &diary, const QString &number, const QVariantMap &values)
{
    QVariantMap row{{"number", number},
                    {"inspection_date", "2024-03-15"},
                    {"inspection_time_from", "07:30"},
                    {"inspection_time_to", "16:00"},
                    {"print_notice", 1},
                    {"print_telephone_notice", 1}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        row.insert(it.key(), it.value());
    return diary.insert(QStringLiteral("entry"), row);
}

namespace {
// Needs no state of its own: updateState() can stay empty because the transform is asked of
// painter() at each drawing call.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(RecordingDevice *device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_device(device)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { m_device->images << mapped(r); }
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        m_device->images << mapped(r);
    }
    // Only the position goes through the transform; width and ascent are the item's own. Without a
    // page pointer the text counts as page 0.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QPointF at = painter()->transform().map(p);
        m_device->texts << RecordingDevice::Text{item.text(), QRectF(at, QSizeF(item.width(), item.ascent())),
                                                 m_device->page ? *m_device->page : 0};
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_device->lines << painter()->transform().map(lines[i]);
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_device->lines << painter()->transform().map(QLineF(lines[i]));
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    QRectF mapped(const QRectF &r) const { return painter()->transform().mapRect(r); }
    RecordingDevice *m_device;
};
} // namespace

RecordingDevice::RecordingDevice(const QSize &size, int dpi)
    : m_size(size)
    , m_dpi(dpi)
{
}

RecordingDevice::~RecordingDevice()
{
    delete m_engine;
}

// Made on first use and then kept. The cast is needed because this method is const while the
// engine writes into the lists.
QPaintEngine *RecordingDevice::paintEngine() const
{
    if (!m_engine)
        m_engine = new RecordingEngine(const_cast<RecordingDevice *>(this));
    return m_engine;
}

QStringList RecordingDevice::allTexts() const
{
    QStringList result;
    for (const Text &text : texts)
        result << text.text;
    return result;
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // The cast cuts off the fraction: 1240 pixels at 150 dpi are 209.97 mm and give 209.
        return int(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return int(m_size.height() * 25.4 / m_dpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt reads this metric as a fixed-point number, so a ratio of 1 is the scale itself.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace printtest
