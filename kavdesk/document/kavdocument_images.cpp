// Pictures of table image and dictations of table audio on the working copy. A picture is kept
// as a JPEG of quality 100 beside a thumbnail that fits into 240 x 240 pixels.
#include "kavdocument.h"

#include "kavconstants.h"
#include "kavexif.h"
#include "kavsqlexec.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSettings>
#include <QSqlError>
#include <QTransform>

namespace {
// Encodes pictures into StoredPicture and moves them in and out of table image by row id. The
// insert methods and storeImage differ in how they turn or scale the source, then share the same
// encoding, so picture, thumbnail and recorded sizes come from one QImage. Reading goes through
// pictureData, which fetches one blob at a time. The delete methods also keep the counters that
// deleteEntry saves beforehand and puts back when its transaction fails.
constexpr int ThumbnailEdge = 240;
const QString JpegContentType = QStringLiteral("image/jpeg");

// Keeps the proportions and also enlarges: with edge 240, a 4000 x 3000 picture becomes 240 x 180
// and a 120 x 60 one becomes 240 x 120. Callers that must not enlarge have to compare the size
// first.
QImage fitInto(const QImage &image, int edge)
{
    return image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The edge of the square into which imported photos are scaled.
int photoSize()
{
    return QSettings().value(KavKeys::ImageSize, KavConst::DefaultImageSize).toInt();
}

bool encodeJpeg(const QImage &image, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    return writer.write(image);
}

// A picture and its thumbnail, encoded and ready for the image row.
struct StoredPicture {
    QByteArray image;
    QSize imageSize;
    QByteArray thumbnail;
    QSize thumbnailSize;

    // False when the thumbnail comes out empty or an encoding fails.
    bool encode(const QImage &picture)
    {
        // The thumbnail is derived from the picture as it will be stored, so turning and scaling
        // must be finished before encode is called. After a failure the byte arrays may be partly
        // filled, and the callers drop the object.
        const QImage small = fitInto(picture, ThumbnailEdge);
        if (small.isNull() || !encodeJpeg(picture, image) || !encodeJpeg(small, thumbnail))
            return false;
        imageSize = picture.size();
        thumbnailSize = small.size();
        return true;
    }

    // The names match the placeholders shared by the INSERT and the UPDATE. :image_ct is left out
    // because the UPDATE in storeImage has no such placeholder; insertPicture adds it.
    QVariantMap bindings() const
    {
        return {{QStringLiteral(":image"), image},
                {QStringLiteral(":image_width"), imageSize.width()},
                {QStringLiteral(":image_height"), imageSize.height()},
                {QStringLiteral(":thumbnail"), thumbnail},
                {QStringLiteral(":thumbnail_ct"), JpegContentType},
                {QStringLiteral(":thumbnail_width"), thumbnailSize.width()},
                {QStringLiteral(":thumbnail_height"), thumbnailSize.height()}};
    }
};

// Returns the id of the new row, or -1 when the statement fails. The error is written only on
// failure and only if the caller passed a place for it, so a caller should test the id first.
int insertPicture(const StoredPicture &picture, QSqlError *error = nullptr)
{
    QVariantMap bindings = picture.bindings();
    bindings.insert(QStringLiteral(":image_ct"), JpegContentType);
    QSqlQuery query(KAVDocument::database());
    if (!KavSql::execPrepared(query,
                              QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                             "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:image, "
                                             ":image_ct, :image_width, :image_height, :thumbnail, :thumbnail_ct, "
                                             ":thumbnail_width, :thumbnail_height)"),
                              bindings)) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    return query.lastInsertId().toInt();
}

const QString ImageIdKey = QStringLiteral(":id");
// Larger than the EXIF limit, which leaves room for other header data standing before the block.
constexpr qint64 ExifPrefixBytes = 128 * 1024;
} // namespace

int KAVDocument::insertImageFromFile(const QString &path)
{
    const int size = photoSize();
    QImage image;
    if (!image.load(path))
        return -1;
    // The EXIF block sits at the start of a JPEG and holds at most 64 KB: the picture itself
    // is not read a second time.
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(ExifPrefixBytes);
    // QImage::load leaves the EXIF orientation unapplied, and the newly encoded JPEG is made from
    // pixels alone. The turn therefore has to be made in the pixels, or a photo taken upright
    // could lie on its side.
    const int rotation = KavExif::clockwiseRotation(KavExif::orientation(bytes));
    if (rotation != 0)
        image = image.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    StoredPicture picture;
    if (!picture.encode(fitInto(image, size)))
        return -1;
    decrementDeletionCount();
    return insertPicture(picture);
}

// Stores the pixmap in its own size; the photo size setting plays no part here.
int KAVDocument::insertImage(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    StoredPicture picture;
    if (image.isNull() || !picture.encode(image))
        return -1;
    return insertPicture(picture);
}

int KAVDocument::insertImageWithinPhotoSize(const QImage &image, QSqlError *error)
{
    const int size = photoSize();
    QImage picture = image;
    // Only larger pictures are scaled. With a photo size of 1000, 800 x 600 stays as it is and
    // 2000 x 1000 becomes 1000 x 500. A null image has width and height 0, so it passes this test
    // and is caught below.
    if (picture.width() > size || picture.height() > size)
        picture = fitInto(picture, size);
    StoredPicture stored;
    if (picture.isNull() || !stored.encode(picture)) {
        if (error)
            *error = QSqlError(QString(), QStringLiteral("The picture could not be encoded."), QSqlError::UnknownError);
        return -1;
    }
    return insertPicture(stored, error);
}

// Replaces the content of an existing row, so its id and the photos referring to it stay valid.
// The result is 0 for success and -1 for failure, not an id; an id without a row also gives 0,
// since an UPDATE that matches nothing succeeds.
int KAVDocument::storeImage(int imageId, const QPixmap &pixmap, bool scaleToPhotoSize)
{
    QImage image = pixmap.toImage();
    if (image.isNull())
        return -1;
    if (scaleToPhotoSize)
        image = fitInto(image, photoSize());
    StoredPicture picture;
    if (!picture.encode(image))
        return -1;
    QVariantMap bindings = picture.bindings();
    bindings.insert(ImageIdKey, imageId);
    QSqlQuery query(database());
    if (!KavSql::execPrepared(query,
                              QStringLiteral("UPDATE image SET image = :image, image_width = :image_width, "
                                             "image_height = :image_height, thumbnail = :thumbnail, "
                                             "thumbnail_ct = :thumbnail_ct, thumbnail_width = :thumbnail_width, "
                                             "thumbnail_height = :thumbnail_height WHERE id = :id"),
                              bindings))
        return -1;
    // Reached only after the UPDATE succeeded, when files written from the former picture no
    // longer match the row.
    dropWrittenPictureFiles(imageId);
    return 0;
}

// A failed query, an id without a row and an empty blob all give an empty array, so callers cannot
// tell them apart.
QByteArray KAVDocument::pictureData(PictureKind kind, int imageId)
{
    QSqlQuery query(database());
    const QString sql = kind == PictureKind::Picture ? QStringLiteral("SELECT image FROM image WHERE id = :id")
                                                     : QStringLiteral("SELECT thumbnail FROM image WHERE id = :id");
    if (!KavSql::execPrepared(query, sql, {{ImageIdKey, imageId}}) || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

QByteArray KAVDocument::imageData(int imageId)
{
    return pictureData(PictureKind::Picture, imageId);
}

QByteArray KAVDocument::thumbnailData(int imageId)
{
    return pictureData(PictureKind::Thumbnail, imageId);
}

QPixmap KAVDocument::imagePixmap(int imageId)
{
    const QByteArray bytes = imageData(imageId);
    QPixmap pixmap;
    if (!bytes.isEmpty())
        pixmap.loadFromData(bytes);
    return pixmap;
}

// The reader works on the buffer and the buffer on bytes, so all three must live until read()
// returns. Missing or undecodable data ends in a null pixmap.
QPixmap KAVDocument::thumbnailPixmap(int imageId)
{
    QByteArray bytes = thumbnailData(imageId);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Reads sizes and content types without loading either blob. Values are inserted under their
// column names, so other entries of the map stay, and on failure the map is left untouched.
bool KAVDocument::imageMetadata(int imageId, QVariantMap &metadata)
{
    QSqlQuery query(database());
    if (!KavSql::execPrepared(query,
                              QStringLiteral("SELECT image_ct, image_width, image_height, thumbnail_ct, "
                                             "thumbnail_width, thumbnail_height FROM image WHERE id = :id"),
                              {{ImageIdKey, imageId}})
        || !query.next())
        return false;
    const QSqlRecord row = query.record();
    for (int i = 0; i < row.count(); ++i)
        metadata.insert(row.fieldName(i), row.value(i));
    return true;
}

QList<int> KAVDocument::allImageIds()
{
    QList<int> ids;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT id FROM image")))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// Returns -1 when counting fails, which must stay distinct from 0: deleteEntry stops on a negative
// count, but takes any count below 2 as leave to delete the picture.
int KAVDocument::imageUseCount(int imageId)
{
    QSqlQuery query(database());
    if (!KavSql::execPrepared(query,
                              QStringLiteral("SELECT count(photo_image_id) FROM entry_photo "
                                             "WHERE photo_image_id = :imageID"),
                              {{QStringLiteral(":imageID"), imageId}}))
        return -1;
    return query.next() ? query.value(0).toInt() : 0;
}

bool KAVDocument::deleteImage(int imageId)
{
    QSqlQuery query(database());
    if (!KavSql::execPrepared(query, QStringLiteral("DELETE FROM image WHERE id = :id"), {{ImageIdKey, imageId}}))
        return false;
    ++m_deletedImages;
    dropWrittenPictureFiles(imageId);
    return true;
}

bool KAVDocument::deleteAudio(int audioId)
{
    QSqlQuery query(database());
    if (!KavSql::execPrepared(query, QStringLiteral("DELETE FROM audio WHERE id = :id"), {{ImageIdKey, audioId}}))
        return false;
    // A report without a dictation gives id 0. The DELETE then matches nothing and succeeds, so
    // deleteEntry can go on, but nothing is counted.
    if (audioId > 0)
        ++m_deletedAudios;
    return true;
}
