#include "ovxpicture.h"

#include "ovxexif.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>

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

bool encodeJpeg(const QImage &image, QByteArray &bytes)
{
    bytes.clear();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    return writer.write(image);
}

QImage loadUpright(const QString &path)
{
    QImage image;
    if (!image.load(path))
        return image;
    // The EXIF block sits at the start of a JPEG and holds at most 64 KB: the picture itself
    // is not read a second time.
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(ExifPrefixBytes);
    return turnedUpright(image, bytes);
}

QImage readPhoto(const QByteArray &fileBytes, int edge)
{
    QByteArray bytes = fileBytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    // Turning by quarters swaps the edges, which fit the square alike.
    const QSize stored = full.isValid() ? full.scaled(edge, edge, Qt::KeepAspectRatio) : QSize();
    if (!stored.isEmpty())
        reader.setScaledSize(stored);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    image = turnedUpright(image, fileBytes);
    const QSize fitted = image.size().scaled(edge, edge, Qt::KeepAspectRatio);
    if (image.size() != fitted)
        image = fitInto(image, edge);
    return image;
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
