#include "ovxpicture.h"

#include "ovxexif.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <cstring>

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

// Whether the reader scales the picture while it reads it, never holding it at full size: a
// sequential JPEG (a progressive one keeps all its coefficients), a PNG that is not interlaced
// (an interlaced one is decoded whole first) and an SVG. head is the start of the bytes.
bool scalesWhileReading(QImageReader &reader, const QByteArray &head)
{
    if (!reader.supportsOption(QImageIOHandler::ScaledSize))
        return false;
    const QByteArray format = reader.format().toLower();
    if (format == "svg" || format == "svgz")
        return true;
    if (format == "png")
        return head.size() > 28 && head.startsWith("\x89PNG") && head.at(28) == 0;
    if (format == "jpeg" || format == "jpg")
        return isSequentialJpeg(head);
    return false;
}
} // namespace

QImage readBounded(QIODevice &device, int edge, QString *reason)
{
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return QImage();
    };
    // The start of the bytes, read before the decoder moves on: the EXIF block of a JPEG and
    // the headers that tell how the picture is coded.
    const QByteArray head = device.peek(ExifPrefixBytes);
    QImageReader reader(&device);
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return refuse(pictureText(QT_TRANSLATE_NOOP("OvxPicture", "Die Datei enthält kein lesbares Bild.")));
    QSize target = full;
    if (edge > 0 && (full.width() > edge || full.height() > edge))
        target = full.scaled(edge, edge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QSize decoded = target != full && scalesWhileReading(reader, head) ? target : full;
    if (qint64(decoded.width()) * decoded.height() > MostDecodedPixels)
        return refuse(pictureText(QT_TRANSLATE_NOOP("OvxPicture", "Das Bild ist mit %1 × %2 Pixeln zu groß, um "
                                                                  "gelesen zu werden."))
                          .arg(full.width())
                          .arg(full.height()));
    if (target != full)
        reader.setScaledSize(target);
    QImage image;
    if (!reader.read(&image))
        return refuse(pictureText(QT_TRANSLATE_NOOP("OvxPicture", "Die Datei enthält kein lesbares Bild.")));
    return turnedUpright(image, head);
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
    QImageReader reader(&device);
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    const bool smaller =
        full.isValid() && !size.isEmpty() && (size.width() < full.width() || size.height() < full.height());
    if (smaller)
        reader.setScaledSize(size);
    QImage own;
    QImage *buffer = buffers ? buffers->forSize(smaller ? size : full) : nullptr;
    QImage &target = buffer ? *buffer : own;
    if (!reader.read(&target)) {
        target = QImage();
        return QImage();
    }
    return target;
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
