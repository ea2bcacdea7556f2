#pragma once
// The drawing backend over QPainter, on a printer (paper or PDF) or on one QPicture per preview
// page, and the adapter that holds it. One logical unit is a hundredth of a millimetre on an
// A4 page; a picture gets no window and is mapped by whoever replays it.
#include "printbackend.h"

#include <QHash>
#include <QMap>
#include <QRect>
#include <QSize>

class QFont;
class QPainter;
class QPaintDevice;

namespace print {
namespace backend {

class PrintQTBackend : public BackendInterface
{
public:
    explicit PrintQTBackend(QPaintDevice *device);
    ~PrintQTBackend() override;

    void setDevice(QPaintDevice *device)
    {
        m_device = device;
        m_widths.clear();
    }

    void begin(PrintManager *manager) override;
    void end(PrintManager *manager) override;
    bool beginPage(PrintManager *) override { return true; }
    bool endPage(PrintManager *) override { return true; }
    int unit(PrintManager *) override { return UNIT_HIMETRIC; }
    bool pageSize(PrintManager *manager, helper::Scale &width, helper::Scale &height) override;
    bool registerFont(PrintManager *manager, const helper::Font &font) override;
    bool fitText(PrintManager *manager, const QString &font, const QString &text, const helper::Scale &width,
                 unsigned int &count) override;
    bool textWidth(PrintManager *manager, const QString &font, const QString &text, helper::Scale &width) override;
    bool fontHeight(PrintManager *manager, const QString &font, helper::Scale &height) override;
    bool drawText(PrintManager *manager, const output::fixed::FixedTextItem &item) override;
    bool imageSize(PrintManager *manager, const output::common::ImageItem &item, helper::Scale &width,
                   helper::Scale &height) override;
    bool drawImage(PrintManager *manager, const output::fixed::FixedImageItem &item) override;
    bool drawLine(PrintManager *manager, const output::fixed::FixedLineItem &item) override;
    void reserved(PrintManager *) override {}

    QPainter *painter() const { return m_painter; }
    // Where an image of that pixel size is drawn for the item, in the base unit.
    static QRect imageTarget(PrintManager *manager, const output::fixed::FixedImageItem &item, const QSize &pixels);

private:
    // The font set on the painter; null when the name is not registered.
    QFont *useFont(const QString &name);
    int fontHeightOf(const QFont &font) const;

    QPaintDevice *m_device;
    QPainter *m_painter = nullptr;
    QMap<QString, QFont *> m_fonts;
    // Per font, the characters per unit of width of the last line cut to fit: where the search
    // for the next line's cut starts.
    QHash<QString, double> m_fitDensities;
    // Per font, the widths of short texts measured on this painter (search hits recur on many
    // lines).
    QHash<QString, QHash<QString, int>> m_widths;
};

} // namespace backend

namespace adapter {

class PrintQTAdapter : public PrintAdapter
{
public:
    explicit PrintQTAdapter(QPaintDevice *device);
    backend::BackendInterface *backend() override { return &m_backend; }
    // Ends the painting on the current device and begins on the next one; fonts stay.
    void setDevice(QPaintDevice *device);

private:
    backend::PrintQTBackend m_backend;
};

} // namespace adapter
} // namespace print
