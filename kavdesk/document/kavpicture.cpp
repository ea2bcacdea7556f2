/*
 * Scales pictures and encodes them as JPEG in memory, and decodes photo files so that they come
 * out upright and fitted. Both paths share fitInto and keep no state between calls.
 */
#include "kavpicture.h"

#include "kavexif.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>

namespace KavPicture {

namespace {
bool encodeJpeg(const QImage &image, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    return writer.write(image);
}
} // namespace

QImage fitInto(const QImage &image, int edge)
{
    return image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool Encoded::encode(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const QImage small = fitInto(picture, ThumbnailEdge);
    // The picture is encoded before the thumbnail, so after false image may already hold bytes;
    // the sizes are set only on success.
    if (small.isNull() || !encodeJpeg(picture, image) || !encodeJpeg(small, thumbnail))
        return false;
    imageSize = picture.size();
    thumbnailSize = small.size();
    return true;
}

QImage readPhoto(const QByteArray &fileBytes, int edge)
{
    QByteArray bytes = fileBytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    // The turn is made below from the EXIF orientation; with the reader's own transform on, the
    // photo would be turned twice.
    reader.setAutoTransform(false);
    const QSize full = reader.size();
    // Turning by quarters swaps the edges, which fit the square alike.
    const QSize stored = full.isValid() ? full.scaled(edge, edge, Qt::KeepAspectRatio) : QSize();
    // A very flat picture can round to an empty size: 5000 x 10 at edge 240 gives 240 x 0. It is
    // then read at full size and fitted at the end.
    if (!stored.isEmpty())
        reader.setScaledSize(stored);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    const int rotation = KavExif::clockwiseRotation(KavExif::orientation(fileBytes));
    // Quarter turns only move pixels, so the fast transformation loses nothing.
    if (rotation != 0)
        image = image.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    const QSize fitted = image.size().scaled(edge, edge, Qt::KeepAspectRatio);
    if (image.size() != fitted)
        image = fitInto(image, edge);
    return image;
}

} // namespace KavPicture
