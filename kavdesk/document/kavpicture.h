#pragma once
// Pictures as table image keeps them: a JPEG of quality 100 beside a thumbnail that fits into
// 240 x 240 pixels, and photo files read upright at the size they are stored in. Plain
// functions without the document, so the photo import can prepare files on several threads.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace KavPicture {

constexpr int ThumbnailEdge = 240;

// The picture scaled smoothly to fit a square of that edge, keeping its aspect ratio (smaller
// pictures are enlarged).
QImage fitInto(const QImage &image, int edge);

// A picture and its thumbnail, encoded and ready for a row of table image.
struct Encoded {
    QByteArray image;
    QSize imageSize;
    QByteArray thumbnail;
    QSize thumbnailSize;

    // False when the picture is null, the thumbnail comes out empty or an encoding fails.
    bool encode(const QImage &picture);
};

// A photo file's bytes decoded upright by their EXIF orientation and fitted into a square of
// that edge; decoded at about that size where the format allows (JPEG). Null when the bytes
// hold no picture.
QImage readPhoto(const QByteArray &fileBytes, int edge);

} // namespace KavPicture
