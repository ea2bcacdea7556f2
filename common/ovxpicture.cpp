#include "ovxpicture.h"

#include "ovxexif.h"
#include "regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <cstring>
#include <csetjmp>
#include <vector>

#include <png.h>

namespace OvxPicture {

namespace {
constexpr qint64 ExifPrefixBytes = 128 * 1024;

// The image turned by the EXIF orientation found in the bytes (the file or its start).
QImage turnedUpright(const QImage &image, const QByteArray &exifBytes)
{
    const int rotation = OvxExif::clockwiseRotation(OvxExif::orientation(exifBytes));
    if (rotation == 0)
        return image;
    return image.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
}
} // namespace

QImage fitInto(const QImage &image, int edge)
{
    return image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage shrinkInto(const QImage &image, int edge)
{
    if (image.width() <= edge && image.height() <= edge)
        return image;
    return fitInto(image, edge);
}

QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setDevicePixelRatio(image.devicePixelRatio());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

bool encodeJpeg(const QImage &image, QByteArray &bytes)
{
    bytes.clear();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    // The encoder drops the alpha channel and keeps the colour underneath: mostly black.
    return writer.write(onWhite(image));
}

namespace {
// How a walk through a JPEG's segments ended.
enum class JpegWalk {
    NotJpeg,    // the bytes do not begin with the start marker
    Stopped,    // the visitor asked to stop at a marker
    EndMarker,  // the end marker came
    Broken,     // the bytes ran out, or something stood where a marker or a length belongs
};

// Walks the segments of a JPEG from its start marker to its end marker, handing the marker of
// each segment with a length to visit (once its length is there) before skipping the segment
// whole (an EXIF thumbnail among them); visit returns false to stop there. Fill bytes (0xFF)
// before a marker are passed over, and so are the markers that stand alone (TEM, RST0-7).
// After a scan header the compressed data runs to the next marker that is neither a stuffed
// 0xFF nor a restart marker.
template <typename Visit> JpegWalk walkJpeg(const QByteArray &bytes, Visit visit)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const int size = bytes.size();
    if (size < 2 || data[0] != 0xff || data[1] != 0xd8)
        return JpegWalk::NotJpeg;
    int at = 2;
    while (at < size) {
        if (data[at] != 0xff)
            return JpegWalk::Broken;
        while (at < size && data[at] == 0xff)
            ++at;
        if (at >= size)
            return JpegWalk::Broken;
        const uchar marker = data[at++];
        if (marker == 0xd9)
            return JpegWalk::EndMarker;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        if (at + 2 > size)
            return JpegWalk::Broken;
        const int length = (data[at] << 8) | data[at + 1];
        if (length < 2)
            return JpegWalk::Broken;
        if (!visit(marker))
            return JpegWalk::Stopped;
        at += length;
        if (marker != 0xda)
            continue;
        while (at < size) {
            const void *found = std::memchr(data + at, 0xff, size_t(size - at));
            if (!found)
                return JpegWalk::Broken;
            at = int(static_cast<const uchar *>(found) - data);
            if (at + 1 >= size)
                return JpegWalk::Broken;
            const uchar next = data[at + 1];
            if (next == 0x00 || (next >= 0xd0 && next <= 0xd7)) {
                at += 2;
                continue;
            }
            break;
        }
    }
    return JpegWalk::Broken;
}
} // namespace

bool isTruncatedJpeg(const QByteArray &bytes)
{
    // Whole when the end marker comes.
    return walkJpeg(bytes, [](uchar) { return true; }) == JpegWalk::Broken;
}

namespace {
QString pictureText(const char *text)
{
    return QCoreApplication::translate("OvxPicture", text);
}

// Whether the bytes begin a sequential JPEG, read line by line.
bool isSequentialJpeg(const QByteArray &head)
{
    // The segments up to the frame header, whose marker names the coding: SOF0 baseline and
    // SOF1 extended sequential are read line by line; the others (progressive, lossless,
    // arithmetic) are not, or not by every decoder.
    bool sequential = false;
    walkJpeg(head, [&sequential](uchar marker) {
        if (marker == 0xc0 || marker == 0xc1) {
            sequential = true;
            return false;
        }
        const bool otherFrame = marker >= 0xc2 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        return !otherFrame && marker != 0xda;
    });
    return sequential;
}

// How a picture is read at a smaller size than its own.
enum class Reading {
    Whole,         // decoded at its own size, scaled afterwards
    ByTheReader,   // Qt's reader scales it while it reads it
    ByRows,        // a PNG read row by row here and averaged into the smaller size
};

// How the picture is read when it is to be smaller: a sequential JPEG (a progressive one keeps
// all its coefficients) and an SVG by Qt's reader; a PNG that is not interlaced by Qt's reader
// where it is 8-bit colour (with or without alpha) or grey with alpha, which Qt scales line by
// line, and row by row here otherwise: Qt decodes a grey, palette or 16-bit PNG whole first.
// An interlaced PNG is read whole. head is the start of the bytes.
Reading readingOf(QImageReader &reader, const QByteArray &head)
{
    const QByteArray format = reader.format().toLower();
    const bool scales = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (format == "svg" || format == "svgz")
        return scales ? Reading::ByTheReader : Reading::Whole;
    if (format == "png") {
        // The header chunk comes first: width, height, bit depth, colour type, compression,
        // filter, interlace.
        if (head.size() <= 28 || !head.startsWith("\x89PNG") || head.mid(12, 4) != "IHDR" || head.at(28) != 0)
            return Reading::Whole;
        const int depth = uchar(head.at(24));
        const int colour = uchar(head.at(25));
        const bool lineByLine = depth == 8 && (colour == 2 || colour == 4 || colour == 6);
        return lineByLine && scales ? Reading::ByTheReader : Reading::ByRows;
    }
    if ((format == "jpeg" || format == "jpg") && scales && isSequentialJpeg(head))
        return Reading::ByTheReader;
    return Reading::Whole;
}

// libpng reports an error by a long jump back into readPngRows; no frame in between holds an
// object with a destructor.
void pngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp)
{
}

void readPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    qint64 done = 0;
    while (done < qint64(length)) {
        const qint64 got = device->read(reinterpret_cast<char *>(data) + done, qint64(length) - done);
        if (got <= 0)
            png_error(png, "the data ends early");
        done += got;
    }
}

// Rows of 8-bit samples (grey, grey and alpha, RGB, RGBA) averaged into a picture of the target
// size: every pixel of the target is the mean of the source pixels that fall into it (with
// alpha, the colours weighted by it). Holds one row of sums, never the source.
class RowAverager
{
public:
    void start(const QSize &source, const QSize &target, int channels, QImage *into)
    {
        m_source = source;
        m_channels = channels;
        m_alpha = channels == 2 || channels == 4;
        const QImage::Format format = m_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        m_picture = into ? into : &m_own;
        if (m_picture->size() != target || m_picture->format() != format)
            *m_picture = QImage(target, format);
        m_column.resize(size_t(source.width()));
        for (int x = 0; x < source.width(); ++x)
            m_column[size_t(x)] = int(qint64(x) * target.width() / source.width());
        m_perColumn.assign(size_t(target.width()), 0);
        for (int x = 0; x < source.width(); ++x)
            ++m_perColumn[size_t(m_column[size_t(x)])];
        m_sums.assign(size_t(target.width()) * 4, 0);
    }

    bool ready() const { return m_picture && !m_picture->isNull(); }

    void add(const uchar *row)
    {
        const int band = int(qint64(m_y) * m_picture->height() / m_source.height());
        if (band != m_band) {
            flush();
            m_band = band;
        }
        ++m_rows;
        switch (m_channels) {
        case 1:
            addRow<1>(row);
            break;
        case 2:
            addRow<2>(row);
            break;
        case 3:
            addRow<3>(row);
            break;
        default:
            addRow<4>(row);
            break;
        }
        ++m_y;
        if (m_y == m_source.height())
            flush();
    }

    QImage picture() const { return *m_picture; }

private:
    // Each sample into the sums of its target column: with alpha, the colours weighted by it.
    template <int Channels> void addRow(const uchar *row)
    {
        const int *column = m_column.data();
        quint64 *sums = m_sums.data();
        for (int x = 0; x < m_source.width(); ++x, row += Channels) {
            quint64 *sum = sums + size_t(column[x]) * 4;
            if (Channels == 1) {
                sum[0] += row[0];
            } else if (Channels == 2) {
                sum[0] += quint64(row[0]) * row[1];
                sum[3] += row[1];
            } else if (Channels == 3) {
                sum[0] += row[0];
                sum[1] += row[1];
                sum[2] += row[2];
            } else {
                sum[0] += quint64(row[0]) * row[3];
                sum[1] += quint64(row[1]) * row[3];
                sum[2] += quint64(row[2]) * row[3];
                sum[3] += row[3];
            }
        }
    }

    void flush()
    {
        if (m_rows == 0)
            return;
        auto *line = reinterpret_cast<QRgb *>(m_picture->scanLine(m_band));
        const bool grey = m_channels <= 2;
        for (int x = 0; x < m_picture->width(); ++x) {
            quint64 *sum = m_sums.data() + size_t(x) * 4;
            const quint64 count = quint64(m_perColumn[size_t(x)]) * quint64(m_rows);
            const auto mean = [count](quint64 value, quint64 scale) { return int((value + scale * count / 2) / (scale * count)); };
            if (m_alpha) {
                const int alpha = mean(sum[3], 1);
                const int red = mean(sum[0], 255);
                line[x] = qRgba(red, grey ? red : mean(sum[1], 255), grey ? red : mean(sum[2], 255), alpha);
            } else {
                const int red = mean(sum[0], 1);
                line[x] = qRgb(red, grey ? red : mean(sum[1], 1), grey ? red : mean(sum[2], 1));
            }
            sum[0] = sum[1] = sum[2] = sum[3] = 0;
        }
        m_rows = 0;
    }

    QSize m_source;
    int m_channels = 0;
    bool m_alpha = false;
    QImage m_own;
    QImage *m_picture = nullptr;
    std::vector<int> m_column;
    std::vector<int> m_perColumn;
    std::vector<quint64> m_sums;
    int m_y = 0;
    int m_band = 0;
    int m_rows = 0;
};

// A PNG that is not interlaced read from the device's current place, one row at a time, into
// a picture of the target size (averaged as RowAverager does); into one of the buffers where
// given. Null when the bytes hold no such PNG or end early.
QImage readPngRows(QIODevice &device, const QSize &target, QImage *into)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png)
        return QImage();
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return QImage();
    }
    // Made before the jump target: nothing with a destructor begins after it.
    RowAverager averager;
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return QImage();
    }
    png_set_read_fn(png, &device, readPngBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        png_error(png, "interlaced");
    const QSize source(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
    // Palette to colour, grey below 8 bits to 8, a transparent colour to alpha, 16 bits to 8.
    png_set_expand(png);
    png_set_strip_16(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    if (source.isEmpty() || channels < 1 || channels > 4 || png_get_bit_depth(png, info) != 8)
        png_error(png, "unexpected layout");
    averager.start(source, target, channels, into);
    if (!averager.ready())
        png_error(png, "no memory for the picture");
    row.resize(png_get_rowbytes(png, info));
    for (int y = 0; y < source.height(); ++y) {
        png_read_row(png, row.data(), nullptr);
        averager.add(row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return averager.picture();
}

// The picture at the target size (no larger than its own size full), the reader at its start:
// scaled while it is read where the format allows, else decoded whole and scaled afterwards,
// when that stays within MostDecodedPixels. Into the buffer where given. Null with the reason
// in words otherwise.
QImage decodeWithin(QIODevice &device, qint64 start, QImageReader &reader, const QByteArray &head,
                    const QSize &full, const QSize &target, QImage *into, QString *reason)
{
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return QImage();
    };
    const QString unreadable = pictureText(QT_TRANSLATE_NOOP("OvxPicture", "Die Datei enthält kein lesbares Bild."));
    const Reading reading = target == full ? Reading::Whole : readingOf(reader, head);
    const QSize decoded = reading == Reading::Whole ? full : target;
    if (qint64(decoded.width()) * decoded.height() > MostDecodedPixels)
        return refuse(pictureText(QT_TRANSLATE_NOOP("OvxPicture", "Das Bild ist mit %1 × %2 Pixeln zu groß, um "
                                                                  "gelesen zu werden."))
                          .arg(full.width())
                          .arg(full.height()));
    if (reading == Reading::ByRows) {
        if (device.isSequential() || !device.seek(start))
            return refuse(unreadable);
        const QImage picture = readPngRows(device, target, into);
        return picture.isNull() ? refuse(unreadable) : picture;
    }
    if (target != full)
        reader.setScaledSize(target);
    QImage own;
    QImage &picture = into ? *into : own;
    // A decoder that runs out of memory while it scales says it read the picture and gives none.
    if (!reader.read(&picture) || picture.isNull()) {
        picture = QImage();
        return refuse(unreadable);
    }
    return picture;
}

// A picture from the device within edge x edge, as readBounded says; turned by its EXIF
// orientation where upright is true.
QImage readWithin(QIODevice &device, int edge, QString *reason, bool upright)
{
    // The start of the bytes, read before the decoder moves on: the EXIF block of a JPEG and
    // the headers that tell how the picture is coded.
    const QByteArray head = device.peek(ExifPrefixBytes);
    const qint64 start = device.pos();
    QImageReader reader(&device);
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty()) {
        if (reason)
            *reason = pictureText(QT_TRANSLATE_NOOP("OvxPicture", "Die Datei enthält kein lesbares Bild."));
        return QImage();
    }
    QSize target = full;
    if (edge > 0 && (full.width() > edge || full.height() > edge))
        target = full.scaled(edge, edge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage image = decodeWithin(device, start, reader, head, full, target, nullptr, reason);
    return upright && !image.isNull() ? turnedUpright(image, head) : image;
}
} // namespace

QImage readBounded(QIODevice &device, int edge, QString *reason)
{
    return readWithin(device, edge, reason, true);
}

QImage readStored(const QByteArray &bytes, int edge, QString *reason)
{
    if (bytes.isEmpty()) {
        if (reason)
            *reason = pictureText(QT_TRANSLATE_NOOP("OvxPicture", "Es ist kein Bild gespeichert."));
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readWithin(buffer, edge, reason, false);
}

QImage readFile(const QString &path, int edge, QString *reason)
{
    const std::unique_ptr<QFile> file = ovx::openRegularFile(path, reason);
    return file ? readWithin(*file, edge, reason, false) : QImage();
}

QImage placeholder(const QString &reason)
{
    QImage picture(PlaceholderSize, QImage::Format_RGB32);
    picture.fill(QColor(235, 235, 235));
    QPainter painter(&picture);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(picture.rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, reason);
    painter.end();
    return picture;
}

QImage storedOrPlaceholder(const QByteArray &bytes, int edge)
{
    QString reason;
    const QImage picture = readStored(bytes, edge, &reason);
    return picture.isNull() ? placeholder(reason) : picture;
}

QImage readPhoto(const QByteArray &fileBytes, int edge, QString *reason)
{
    QBuffer buffer;
    buffer.setData(fileBytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImage image = readBounded(buffer, edge, reason);
    if (image.isNull())
        return image;
    // Turning by quarters swaps the edges, which fit the square alike.
    const QSize fitted = image.size().scaled(edge, edge, Qt::KeepAspectRatio);
    if (image.size() != fitted)
        image = fitInto(image, edge);
    return image;
}

QSize storedSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QSize();
    return QImageReader(&buffer).size();
}

QImage *DecodeBuffers::forSize(const QSize &size)
{
    int free = -1;
    for (int i = 0; i < m_buffers.size(); ++i) {
        // A null buffer counts as free; isDetached() is false for it.
        const QImage &buffer = m_buffers.at(i);
        if (!buffer.isNull() && !buffer.isDetached())
            continue;
        if (buffer.size() == size)
            return &m_buffers[i];
        if (free < 0)
            free = i;
    }
    if (free >= 0)
        return &m_buffers[free];
    if (m_buffers.size() >= m_most)
        return nullptr;
    m_buffers.append(QImage());
    return &m_buffers.last();
}

QImage decodeAt(const QByteArray &bytes, const QSize &size, DecodeBuffers *buffers)
{
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray head = device.peek(ExifPrefixBytes);
    QImageReader reader(&device);
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return QImage();
    const bool smaller = !size.isEmpty() && (size.width() < full.width() || size.height() < full.height());
    const QSize target = smaller ? size : full;
    QImage *buffer = buffers ? buffers->forSize(target) : nullptr;
    return decodeWithin(device, 0, reader, head, full, target, buffer, nullptr);
}

bool Encoded::encode(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const QImage small = fitInto(picture, ThumbnailEdge);
    if (small.isNull() || !encodeJpeg(picture, image) || !encodeJpeg(small, thumbnail))
        return false;
    imageSize = picture.size();
    thumbnailSize = small.size();
    return true;
}

} // namespace OvxPicture
