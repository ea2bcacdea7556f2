#include "ovxpicture.h"
#include "regularfile.h"

#include "ovxexif.h"

#include <QBuffer>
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

bool isTruncatedJpeg(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const int size = bytes.size();
    if (size < 2 || data[0] != 0xff || data[1] != 0xd8)
        return false;
    // Walks the segments from the start marker; the picture is whole when its end marker comes.
    // Segments with a length (an EXIF thumbnail among them) are skipped whole; after a scan
    // header the compressed data runs to the next marker that is neither a stuffed 0xFF nor a
    // restart marker.
    int at = 2;
    while (at < size) {
        if (data[at] != 0xff)
            return true;
        while (at < size && data[at] == 0xff)
            ++at;
        if (at >= size)
            return true;
        const uchar marker = data[at++];
        if (marker == 0xd9)
            return false;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        if (at + 2 > size)
            return true;
        const int length = (data[at] << 8) | data[at + 1];
        if (length < 2)
            return true;
        at += length;
        if (marker != 0xda)
            continue;
        while (at < size) {
            const void *found = std::memchr(data + at, 0xff, size_t(size - at));
            if (!found)
                return true;
            at = int(static_cast<const uchar *>(found) - data);
            if (at + 1 >= size)
                return true;
            const uchar next = data[at + 1];
            if (next == 0x00 || (next >= 0xd0 && next <= 0xd7)) {
                at += 2;
                continue;
            }
            break;
        }
    }
    return true;
}

QImage loadUpright(const QString &path)
{
    QImage image;
    const std::unique_ptr<QFile> file = ovx::openRegularFile(path);
    if (!file)
        return image;
    // The EXIF block sits at the start of a JPEG and holds at most 64 KB: the picture itself
    // is not read a second time.
    const QByteArray bytes = file->peek(ExifPrefixBytes);
    QImageReader reader(file.get());
    if (!reader.read(&image))
        return QImage();
    return turnedUpright(image, bytes);
}

QImage readPhoto(const QByteArray &fileBytes, int edge)
{
    const QSize full = storedSize(fileBytes);
    // Turning by quarters swaps the edges, which fit the square alike.
    QImage image = decodeAt(fileBytes, full.isValid() ? full.scaled(edge, edge, Qt::KeepAspectRatio) : QSize());
    if (image.isNull())
        return image;
    image = turnedUpright(image, fileBytes);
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
