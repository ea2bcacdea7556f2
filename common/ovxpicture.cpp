#include "ovxpicture.h"

#include "ovxexif.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTransform>

namespace OvxPicture {

namespace {
constexpr qint64 ExifPrefixBytes = 128 * 1024;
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
    const int rotation = OvxExif::clockwiseRotation(OvxExif::orientation(bytes));
    if (rotation != 0)
        image = image.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    return image;
}

bool Encoded::encode(const QImage &picture)
{
    const QImage small = fitInto(picture, ThumbnailEdge);
    if (small.isNull() || !encodeJpeg(picture, image) || !encodeJpeg(small, thumbnail))
        return false;
    imageSize = picture.size();
    thumbnailSize = small.size();
    return true;
}

} // namespace OvxPicture
