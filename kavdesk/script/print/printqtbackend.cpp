/*
 * Measures and paints text, images and lines through one QPainter that lives from begin() to
 * end(). Fonts are kept by the name a script gave them; useFont() puts one on the painter, and
 * fitText(), textWidth() and drawText() all go through it, so layout and output work with the same
 * font. Positions arrive in the item's own unit and pass through the manager before they reach the
 * painter. Without a painter, non-empty text cannot be fitted or drawn and images and lines are
 * refused with false, while fonts, their heights and image sizes are available at any time.
 */
#include "printqtbackend.h"

#include "ovxfonts.h"
#include "ovxpicture.h"
#include "printmanager.h"
#include "printoutput.h"
#include "regularfile.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPicture>

#include <memory>

namespace print {
namespace backend {

namespace {
// A picture a script names is decoded at most at this edge: more than a page takes at 300 dpi.
constexpr int MostPictureEdge = 4096;
// pageSize() reports these two numbers to the layout and begin() makes them the painter's window;
// they have to stay the same pair, or items would land elsewhere than the layout placed them.
constexpr int PageWidth = 21000;
constexpr int PageHeight = 29700;
// Applied once, when a font is registered: a size of 423 base units gives int(423 * 0.88) = 372.
// Changing it moves line breaks as well as the look, since measuring uses the shrunk font.
constexpr double FontShrink = 0.88;

QRect rectOf(const helper::Position &position)
{
    return QRect(QPoint(position.left, position.top), QPoint(position.right, position.bottom));
}

// Converts a copy, so the item keeps its own unit; imageTarget() still reads that unit after this
// call.
helper::Position baseRect(PrintManager *manager, const helper::Position &position)
{
    helper::Position converted = position;
    manager->positionToBase(converted);
    return converted;
}

// The drawn range of one direction: from the start, centred or from the end.
bool placeRange(int mode, int from, int to, int size, int &first, int &last)
{
    // For a range of 100 to 300 and a size of 50, mode 0 gives 100 to 150, mode 1 gives 175 to 225
    // and mode 2 gives 250 to 300. Any other mode returns false and leaves first and last
    // untouched.
    switch (mode) {
    case 0:
        first = from;
        last = from + size;
        return true;
    case 1: {
        const int middle = (from + to) / 2;
        first = middle - size / 2;
        last = middle + size / 2;
        return true;
    }
    case 2:
        last = to;
        first = to - size;
        return true;
    default:
        return false;
    }
}
} // namespace

PrintQTBackend::PrintQTBackend(QPaintDevice *device)
    : m_device(device)
{
}

PrintQTBackend::~PrintQTBackend()
{
    qDeleteAll(m_fonts);
    delete m_painter;
}

void PrintQTBackend::begin(PrintManager *)
{
    m_widths.clear();
    // The old painter has to go before the new one is made, because a device takes only one active
    // painter at a time. This also lets begin() run again without end(), as the adapter's
    // setDevice() does.
    delete m_painter;
    m_painter = new QPainter(m_device);
    if (m_device->devType() != QInternal::Picture)
        m_painter->setWindow(0, 0, PageWidth, PageHeight);
}

void PrintQTBackend::end(PrintManager *)
{
    m_widths.clear();
    // Unlike begin(), this drops the fonts too, so they must be registered again before the next
    // run. The cleared painter pointer makes later drawing calls return false.
    qDeleteAll(m_fonts);
    m_fonts.clear();
    delete m_painter;
    m_painter = nullptr;
}

bool PrintQTBackend::pageSize(PrintManager *, helper::Scale &width, helper::Scale &height)
{
    width = helper::Scale(UNIT_HIMETRIC, PageWidth);
    height = helper::Scale(UNIT_HIMETRIC, PageHeight);
    return true;
}

bool PrintQTBackend::registerFont(PrintManager *manager, const helper::Font &font)
{
    // A name may be registered again: its cached widths belong to the old font and go with it. For
    // a new name take() yields null, which delete accepts.
    m_widths.remove(font.name());
    delete m_fonts.take(font.name());
    auto *qfont = new QFont(ovx::installedFontFamily(font.family()), -1, -1, false);
    const int pixels = int(manager->toBaseUnit(font.size().value, font.size().unit) * FontShrink);
    // On a device with the page window one font pixel is one logical unit, so the size does not
    // depend on the device's resolution. Qt refuses pixel sizes below 1.
    qfont->setPixelSize(qMax(1, pixels));
    if (font.bold())
        qfont->setWeight(QFont::Bold);
    if (font.italic())
        qfont->setStyle(QFont::StyleItalic);
    qfont->setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    m_fonts.insert(font.name(), qfont);
    return true;
}

QFont *PrintQTBackend::useFont(const QString &name)
{
    QFont *font = m_fonts.value(name);
    // The font stays set on the painter for the measuring or drawing that follows. It is returned
    // even when there is no painter, so callers test both.
    if (font && m_painter)
        m_painter->setFont(*font);
    return font;
}

int PrintQTBackend::fontHeightOf(const QFont &font) const
{
    return QFontMetrics(font, m_device).height();
}

bool PrintQTBackend::fitText(PrintManager *manager, const QString &font, const QString &text,
                             const helper::Scale &width, unsigned int &count)
{
    if (text.isEmpty()) {
        count = 0;
        return true;
    }
    QFont *qfont = useFont(font);
    if (!qfont || !m_painter)
        return false;
    const int available = manager->toBaseUnit(width.value, width.unit);
    const QRect box(0, 0, available, fontHeightOf(*qfont));
    QPainter *painter = m_painter;
    // A font without an earlier cut gives 0 and so a first guess of 0. After 75 characters were
    // cut at a width of 4800 the density is 0.015625, and a width of 6400 starts the search at
    // 100.
    const double density = m_fitDensities.value(font);
    const int fitted = helper::fitCount(
        text, available,
        [painter, box](const QString &piece) {
            return painter->boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, piece).width();
        },
        int(density * available));
    // Only a cut forced by the width tells how dense the text is. A text that fits whole, or a
    // line ended by a newline, may be far shorter than the width and would spoil the next guess.
    if (fitted < text.size() && available > 0 && text.at(fitted - 1) != QLatin1Char('\n'))
        m_fitDensities.insert(font, double(fitted) / available);
    count = unsigned(fitted);
    return true;
}

bool PrintQTBackend::textWidth(PrintManager *, const QString &font, const QString &text, helper::Scale &width)
{
    QFont *qfont = useFont(font);
    if (!qfont || !m_painter)
        return false;
    constexpr int CachedLength = 32;
    // Texts of up to 32 characters are cached, longer ones are measured each time. The pointer
    // into m_widths stays valid because nothing is added to the outer hash before the insert
    // below.
    QHash<QString, int> *widths = text.size() <= CachedLength ? &m_widths[font] : nullptr;
    const auto known = widths ? widths->constFind(text) : QHash<QString, int>::const_iterator();
    if (widths && known != widths->constEnd()) {
        width = helper::Scale(UNIT_HIMETRIC, known.value());
        return true;
    }
    // The box may have no width: without word wrap the bounding rectangle grows to the text's
    // natural width.
    const QRect box(0, 0, 0, fontHeightOf(*qfont));
    const int measured = m_painter->boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text).width();
    if (widths)
        widths->insert(text, measured);
    width = helper::Scale(UNIT_HIMETRIC, measured);
    return true;
}

bool PrintQTBackend::fontHeight(PrintManager *, const QString &font, helper::Scale &height)
{
    // Looks the font up directly instead of through useFont(), so asking for a height leaves the
    // painter's font alone.
    const QFont *qfont = m_fonts.value(font);
    if (!qfont)
        return false;
    height = helper::Scale(UNIT_HIMETRIC, fontHeightOf(*qfont));
    return true;
}

bool PrintQTBackend::drawText(PrintManager *manager, const output::fixed::FixedTextItem &item)
{
    // Variables are replaced in a copy, so the item keeps its placeholders. The emptiness test
    // comes afterwards, since a text may become empty by the replacement; that counts as drawn.
    QString text = item.content;
    if (item.useVars)
        manager->substituteVariables(text);
    if (text.isEmpty())
        return true;
    if (!useFont(item.font) || !m_painter)
        return false;
    int flags = item.singleLine ? Qt::TextSingleLine : Qt::TextWordWrap;
    flags |= item.align == ALIGN_CENTER ? Qt::AlignHCenter : item.align == ALIGN_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    flags |= item.valign == VALIGN_MIDDLE ? Qt::AlignVCenter
                                          : item.valign == VALIGN_BOTTOM ? Qt::AlignBottom : Qt::AlignTop;
    const helper::Color *colour = manager->color(item.colour);
    const QColor wanted = colour ? colour->colour() : QColor(Qt::black);
    const QRect rect = rectOf(baseRect(manager, item.position));
    const QPen pen = m_painter->pen();
    // The brightest channel decides: (200, 0, 0) gives dark red text, while (255, 255, 0) gives
    // black text on yellow. Pure red or white therefore cannot be text colours here.
    if (qMax(wanted.red(), qMax(wanted.green(), wanted.blue())) < 255) {
        m_painter->setPen(QPen(wanted));
    } else {
        // A colour at full brightness becomes the background of black text (search hits).
        const QBrush brush = m_painter->brush();
        m_painter->setPen(QPen(wanted));
        m_painter->setBrush(QBrush(wanted, Qt::SolidPattern));
        m_painter->drawRect(rect);
        m_painter->setBrush(brush);
        m_painter->setPen(QPen(QColor(0, 0, 0, 255)));
    }
    m_painter->drawText(rect, flags, text);
    m_painter->setPen(pen);
    return true;
}

bool PrintQTBackend::imageSize(PrintManager *, const output::common::ImageItem &item, helper::Scale &width,
                               helper::Scale &height)
{
    const std::unique_ptr<QFile> file = ovx::openRegularFile(item.path);
    if (!file)
        return false;
    QImageReader reader(file.get());
    // Usually answered from the file's header without decoding the pixels. Formats that cannot
    // tell give an invalid size; the file is then rewound, as the reader may have moved it, and
    // decoded.
    QSize size = reader.size();
    if (!size.isValid() && file->seek(0))
        size = OvxPicture::readBounded(*file, MostPictureEdge).size();
    if (size.isEmpty())
        return false;
    width = helper::Scale(UNIT_PIXEL, size.width());
    height = helper::Scale(UNIT_PIXEL, size.height());
    return true;
}

QRect PrintQTBackend::imageTarget(PrintManager *manager, const output::fixed::FixedImageItem &item,
                                  const QSize &pixels)
{
    const helper::Position box = baseRect(manager, item.position);
    int w = 0;
    int h = 0;
    if (item.fitting == FITTING_AUTO) {
        // The smaller factor keeps the proportions and the whole image inside the box: 400 by 200
        // pixels in a box of 8000 by 6000 give min(20, 30) = 20, so 8000 by 4000. The pixel size
        // must not be zero; drawImage() rejects null images first.
        const double factor = qMin(double(box.width()) / pixels.width(), double(box.height()) / pixels.height());
        w = int(pixels.width() * factor);
        h = int(pixels.height() * factor);
    } else {
        w = manager->toBaseUnit(item.width.compute(item.position.width()), item.position.unit);
        h = manager->toBaseUnit(item.height.compute(item.position.height()), item.position.unit);
    }
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    if (!placeRange(item.align, box.left, box.right, w, x1, x2) || !placeRange(item.valign, box.top, box.bottom, h, y1, y2))
        return QRect();
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

bool PrintQTBackend::drawImage(PrintManager *manager, const output::fixed::FixedImageItem &item)
{
    // Only a regular file, decoded within the bound.
    const std::unique_ptr<QFile> file = ovx::openRegularFile(item.path);
    const QImage image = file ? OvxPicture::readBounded(*file, MostPictureEdge) : QImage();
    if (image.isNull() || !m_painter)
        return false;
    const QRect target = imageTarget(manager, item, image.size());
    // An empty target, which also results from an unknown alignment, draws nothing and still
    // counts as success.
    if (!target.isEmpty())
        m_painter->drawImage(target, image);
    return true;
}

bool PrintQTBackend::drawLine(PrintManager *manager, const output::fixed::FixedLineItem &item)
{
    if (!m_painter)
        return false;
    const helper::Color *colour = manager->color(item.colour);
    const helper::Position line = baseRect(manager, item.position);
    const int thickness = manager->toBaseUnit(item.thickness.value, item.thickness.unit);
    // A pen of width 0 would be a hairline of one device pixel in Qt; the minimum of 1 keeps the
    // thickness in logical units. The round caps reach half the thickness beyond both ends.
    QPen pen(QBrush(colour ? colour->colour() : QColor(Qt::black)), qMax(1, thickness), Qt::SolidLine, Qt::RoundCap);
    const QPen previous = m_painter->pen();
    m_painter->setPen(pen);
    m_painter->drawLine(line.left, line.top, line.right, line.bottom);
    m_painter->setPen(previous);
    return true;
}

} // namespace backend

namespace adapter {

PrintQTAdapter::PrintQTAdapter(QPaintDevice *device)
    : m_backend(device)
{
}

void PrintQTAdapter::setDevice(QPaintDevice *device)
{
    // The backend only stores the new device here; begin() then deletes the painter still working
    // on the previous one. That device must therefore still exist when this is called.
    m_backend.setDevice(device);
    m_backend.begin(nullptr);
}

} // namespace adapter
} // namespace print
