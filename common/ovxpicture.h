#pragma once
// Pictures as both programs store them: turned upright by their EXIF orientation, scaled to fit
// a square, encoded as JPEG of quality 100 beside a thumbnail that fits into 240 x 240 pixels;
// transparent parts (JPEG has none) laid on white.
// Plain functions without a document, so imports can prepare files on several threads.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

class QIODevice;

namespace OvxPicture {

constexpr int ThumbnailEdge = 240;

// The image scaled to fit into edge x edge, aspect ratio kept, smooth (small ones grow).
QImage fitInto(const QImage &image, int edge);
// The image scaled down to fit into edge x edge; a smaller one stays as it is.
QImage shrinkInto(const QImage &image, int edge);
// JPEG of quality 100, a picture with transparency laid on white first; false when it could
// not be encoded.
bool encodeJpeg(const QImage &image, QByteArray &bytes);
// The picture laid on white when it has an alpha channel; as it is otherwise.
QImage onWhite(const QImage &image);
// Whether the bytes are a JPEG that ends before its end marker (a broken copy or download): its
// decoder fills the missing lower part with grey and says nothing. False for other formats.
bool isTruncatedJpeg(const QByteArray &bytes);
// Decoded pictures from outside stay within this many pixels (256 MB at four bytes a pixel).
constexpr qint64 MostDecodedPixels = qint64(64) * 1024 * 1024;
// A picture from outside (a plan, a photo or a logo of the user's) read from an opened device,
// format from the content: decoded at most at edge x edge (aspect ratio kept; a smaller picture
// at its own size), turned by the numeric EXIF orientation at the start of the device's bytes
// (6: 90, 8: 270, 3: 180 degrees clockwise; mirrored ones unturned). The size is read from the
// header first; where the format allows, the picture is scaled while it is read, so that no
// full-size picture is made: a sequential JPEG and an SVG by Qt's reader, a PNG that is not
// interlaced by Qt's reader (8-bit colour) or row by row (grey, 1-bit, palette, 16-bit, which
// Qt would decode whole). Null with a reason in words when the device holds no picture, or one
// that would be decoded at more than MostDecodedPixels (a larger picture in a format read whole).
QImage readBounded(QIODevice &device, int edge, QString *reason = nullptr);
// No program stores a picture (photo, plan, logo) with a longer edge: both size settings end here.
constexpr int MostStoredEdge = 5000;
// A picture kept in a diary or project (photo, thumbnail, plan, logo, one an exchange file
// brought) read from its stored bytes as readBounded reads a file, within edge x edge, not
// turned. Null with the reason in words when the bytes are empty, hold no picture or too large
// a one.
QImage readStored(const QByteArray &bytes, int edge, QString *reason = nullptr);
// A picture file named by a path (a page the program drew),
// opened only as a regular file and read as readStored reads bytes: within edge x edge, at its
// own size where edge is 0, not turned. Null with the reason in words.
QImage readFile(const QString &path, int edge, QString *reason = nullptr);
// What stands where a picture cannot be shown: a small grey field with the reason in words.
constexpr QSize PlaceholderSize{320, 240};
QImage placeholder(const QString &reason);
// readStored, or the placeholder with its reason.
QImage storedOrPlaceholder(const QByteArray &bytes, int edge);
// A photo file's bytes read as readBounded reads them, then fitted into edge x edge (small ones
// grow). Null, with the reason when given, when the bytes hold no picture or too large a one.
QImage readPhoto(const QByteArray &fileBytes, int edge, QString *reason = nullptr);
// The size of the picture the bytes hold, read from its header alone (not turned by an EXIF
// orientation); invalid when they hold none.
QSize storedSize(const QByteArray &bytes);

// Memory of decoded pictures kept for the next ones (at most as many as given): a picture is
// decoded into the memory of an earlier one of its size that nothing holds any more, so that
// picture after picture takes the same pages instead of fresh ones (which cost more than the
// decoding on some machines).
class DecodeBuffers
{
public:
    explicit DecodeBuffers(int most) : m_most(most) {}
    // A buffer for a picture of that size: a free one of that size, else another free one, else
    // a new one while there are fewer than the most; nullptr when all are held.
    QImage *forSize(const QSize &size);
    void clear() { m_buffers.clear(); }

private:
    int m_most;
    QVector<QImage> m_buffers;
};

// The picture the bytes hold (not turned), decoded at that size when it is smaller than the
// picture's own (the aspect ratio is the caller's), else at its own: straight at the smaller
// size where the format allows it, as readBounded reads, so that no full-size picture is made;
// into one of the buffers where given. Null when the bytes hold no picture, or one that would
// be decoded whole at more than MostDecodedPixels.
QImage decodeAt(const QByteArray &bytes, const QSize &size, DecodeBuffers *buffers = nullptr);

// A picture and its thumbnail, encoded and ready for a picture row.
struct Encoded {
    QByteArray image;
    QSize imageSize;
    QByteArray thumbnail;
    QSize thumbnailSize;

    // False when the picture is null, the thumbnail comes out empty or an encoding fails.
    bool encode(const QImage &picture);
};

} // namespace OvxPicture
