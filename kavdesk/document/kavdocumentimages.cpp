/*
 * Stores the diary's pictures as JPEG rows of the image table, each with its thumbnail and both
 * sizes, and reads, replaces, counts and deletes them. New pictures from a file, a pixmap or an
 * image are first encoded into an OvxPicture::Encoded and then written by one shared INSERT;
 * reading goes back from the stored bytes to a pixmap. The reason of a failure is mostly left in
 * m_lastImageError, while some methods hand it to the caller's QSqlError instead. Deletions of
 * pictures and dictations are counted here, and saving reads the counts to decide whether to offer
 * a compaction.
 */
#include "kavdocumentimages.h"

#include "kavdocument.h"
#include "kavtempfiles.h"

#include "kavconstants.h"
#include "kavsqlexec.h"
#include "ovxpicture.h"

#include <QImage>
#include <QSettings>
#include <QSqlError>

namespace {
const QString JpegContentType = QStringLiteral("image/jpeg");

// The values that INSERT and UPDATE have in common. The picture's own content type is missing
// because the UPDATE in storeImage has no placeholder for it; insertPicture adds it.
QVariantMap bindings(const OvxPicture::Encoded &picture)
{
    return {{QStringLiteral(":image"), picture.image},
            {QStringLiteral(":image_width"), picture.imageSize.width()},
            {QStringLiteral(":image_height"), picture.imageSize.height()},
            {QStringLiteral(":thumbnail"), picture.thumbnail},
            {QStringLiteral(":thumbnail_ct"), JpegContentType},
            {QStringLiteral(":thumbnail_width"), picture.thumbnailSize.width()},
            {QStringLiteral(":thumbnail_height"), picture.thumbnailSize.height()}};
}

// Returns the id of the new row, or -1 with the database's text in error. The deletion count is
// left to the caller.
int insertPicture(QSqlDatabase db, const OvxPicture::Encoded &picture, QString &error)
{
    QVariantMap values = bindings(picture);
    values.insert(QStringLiteral(":image_ct"), JpegContentType);
    QSqlQuery query(db);
    if (!KavSql::execPrepared(query,
                              QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                             "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:image, "
                                             ":image_ct, :image_width, :image_height, :thumbnail, :thumbnail_ct, "
                                             ":thumbnail_width, :thumbnail_height)"),
                              values)) {
        error = query.lastError().text();
        return -1;
    }
    return query.lastInsertId().toInt();
}


// Names the placeholder for a row's id, in the statements on the image table as well as in the one
// on audio.
const QString ImageIdKey = QStringLiteral(":id");
} // namespace

int KAVDocumentImages::photoSize()
{
    return ovx::storedNumber(KavKeys::ImageSize, KavConst::ImageSizeRange, KavConst::DefaultImageSize);
}

// Reads, decodes with the configured photo size, encodes and inserts; the first step that fails
// ends the chain with -1 and its reason in m_lastImageError. The insertion goes through
// insertEncodedImage, so it also lowers the deletion count.
int KAVDocumentImages::insertImageFromFile(const QString &path)
{
    QByteArray bytes;
    m_lastImageError.clear();
    // Only a regular file is read (a FIFO, device or folder is refused with why).
    if (KAVTempFiles::read(path, bytes, &m_lastImageError) != 0)
        return -1;
    const QImage image = OvxPicture::readPhoto(bytes, photoSize(), &m_lastImageError);
    if (image.isNull())
        return -1;
    OvxPicture::Encoded picture;
    if (!picture.encode(image)) {
        m_lastImageError = tr("Das Bild ließ sich nicht als JPEG speichern.");
        return -1;
    }
    return insertEncodedImage(picture);
}

int KAVDocumentImages::insertEncodedImage(const OvxPicture::Encoded &picture)
{
    m_lastImageError.clear();
    const int id = insertPicture(m_document.connection(), picture, m_lastImageError);
    // A new picture offsets one deletion: after five deletions and one insertion the count is 4,
    // below the five at which saving offers a compaction.
    if (id > 0)
        decrementDeletionCount();
    return id;
}

// Encodes the pixmap at the size it has, without regard to the photo size, and leaves the deletion
// count as it is.
int KAVDocumentImages::insertImage(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    OvxPicture::Encoded picture;
    m_lastImageError.clear();
    if (!picture.encode(image)) {
        m_lastImageError = tr("Das Bild ließ sich nicht als JPEG speichern.");
        return -1;
    }
    return insertPicture(m_document.connection(), picture, m_lastImageError);
}

// Reports through error, which may be null, and touches neither m_lastImageError nor the deletion
// count. The picture passes through shrinkInto with the photo size before it is encoded.
int KAVDocumentImages::insertImageWithinPhotoSize(const QImage &image, QSqlError *error)
{
    const QImage picture = OvxPicture::shrinkInto(image, photoSize());
    OvxPicture::Encoded stored;
    if (!stored.encode(picture)) {
        if (error)
            *error = QSqlError(QString(), QStringLiteral("The picture could not be encoded."), QSqlError::UnknownError);
        return -1;
    }
    QString message;
    const int id = insertPicture(m_document.connection(), stored, message);
    if (id < 0 && error)
        *error = QSqlError(QString(), message, QSqlError::StatementError);
    return id;
}

// Replaces picture and thumbnail in the existing row, so that the id and the entries naming it
// stay valid. Returns 0 on success, not the id, and -1 with the reason in m_lastImageError; an id
// without a row changes nothing and still gives 0.
int KAVDocumentImages::storeImage(int imageId, const QPixmap &pixmap, bool scaleToPhotoSize)
{
    QImage image = pixmap.toImage();
    m_lastImageError.clear();
    if (scaleToPhotoSize && !image.isNull())
        image = OvxPicture::fitInto(image, photoSize());
    OvxPicture::Encoded picture;
    if (!picture.encode(image)) {
        m_lastImageError = tr("Das Bild ließ sich nicht als JPEG speichern.");
        return -1;
    }
    QVariantMap values = bindings(picture);
    values.insert(ImageIdKey, imageId);
    QSqlQuery query(m_document.connection());
    if (!KavSql::execPrepared(query,
                              QStringLiteral("UPDATE image SET image = :image, image_width = :image_width, "
                                             "image_height = :image_height, thumbnail = :thumbnail, "
                                             "thumbnail_ct = :thumbnail_ct, thumbnail_width = :thumbnail_width, "
                                             "thumbnail_height = :thumbnail_height WHERE id = :id"),
                              values)) {
        m_lastImageError = query.lastError().text();
        return -1;
    }
    // Reached only after the row was written; a failed update leaves the picture's files alone.
    dropWrittenPictureFiles(imageId);
    return 0;
}

// An empty array stands for a failed query, a missing row and an empty column alike. There are two
// whole statements because a column name cannot be bound as a value.
QByteArray KAVDocumentImages::pictureData(PictureKind kind, int imageId)
{
    QSqlQuery query(m_document.connection());
    const QString sql = kind == PictureKind::Picture ? QStringLiteral("SELECT image FROM image WHERE id = :id")
                                                     : QStringLiteral("SELECT thumbnail FROM image WHERE id = :id");
    if (!KavSql::execPrepared(query, sql, {{ImageIdKey, imageId}}) || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

QByteArray KAVDocumentImages::imageData(int imageId)
{
    return pictureData(PictureKind::Picture, imageId);
}

QByteArray KAVDocumentImages::thumbnailData(int imageId)
{
    return pictureData(PictureKind::Thumbnail, imageId);
}

// Stored photos are no larger than the largest photo size; their thumbnails no larger than
// the thumbnail edge. Larger stored bytes are read at those edges.
static_assert(KavConst::ImageSizeRange.maximum <= OvxPicture::MostStoredEdge, "photos fit the stored edge");

// Gives a null pixmap when the stored bytes cannot be read as a picture; reason is handed on to
// the reader.
QPixmap KAVDocumentImages::imagePixmap(int imageId, QString *reason)
{
    const QImage image = OvxPicture::readStored(imageData(imageId), OvxPicture::MostStoredEdge, reason);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap KAVDocumentImages::thumbnailPixmap(int imageId, QString *reason)
{
    const QImage image = OvxPicture::readStored(thumbnailData(imageId), OvxPicture::ThumbnailEdge, reason);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Adds the row's values to metadata under their column names, without fetching the picture bytes.
// Entries already in the map under other names stay, and on false the map is unchanged.
bool KAVDocumentImages::imageMetadata(int imageId, QVariantMap &metadata)
{
    QSqlQuery query(m_document.connection());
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

// The ids come in no promised order, and a failed query gives an empty list just as an empty table
// does.
QList<int> KAVDocumentImages::allImageIds()
{
    QList<int> ids;
    QSqlQuery query(m_document.connection());
    if (!query.exec(QStringLiteral("SELECT id FROM image")))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

// Counts the photos of all entries that show this picture. A failed query gives -1, so that it
// cannot be mistaken for 0, a picture no photo uses.
int KAVDocumentImages::imageUseCount(int imageId)
{
    QSqlQuery query(m_document.connection());
    if (!KavSql::execPrepared(query,
                              QStringLiteral("SELECT count(photo_image_id) FROM entry_photo "
                                             "WHERE photo_image_id = :imageID"),
                              {{QStringLiteral(":imageID"), imageId}}))
        return -1;
    return query.next() ? query.value(0).toInt() : 0;
}

// Does not look at imageUseCount: whether photos still name the picture is for the caller to
// check. The deletion is counted once the statement has succeeded, even if no row had the id.
bool KAVDocumentImages::deleteImage(int imageId)
{
    QSqlQuery query(m_document.connection());
    if (!KavSql::execPrepared(query, QStringLiteral("DELETE FROM image WHERE id = :id"), {{ImageIdKey, imageId}}))
        return false;
    ++m_deletedImages;
    dropWrittenPictureFiles(imageId);
    return true;
}

bool KAVDocumentImages::deleteAudio(int audioId, QSqlError *error)
{
    QSqlQuery query(m_document.connection());
    if (!KavSql::execPrepared(query, QStringLiteral("DELETE FROM audio WHERE id = :id"), {{ImageIdKey, audioId}})) {
        if (error)
            *error = query.lastError();
        return false;
    }
    // An id of 0 or less names no stored dictation, so the call succeeds without being counted.
    if (audioId > 0)
        ++m_deletedAudios;
    return true;
}

// Stops at 0, so that insertions without earlier deletions build up no credit against later ones.
void KAVDocumentImages::decrementDeletionCount()
{
    m_deletedImages = qMax(0, m_deletedImages - 1);
}

// Resets the count of dictations alone; the one of pictures stays. clearDeletionCounts resets
// both.
void KAVDocumentImages::resetDeletionCount()
{
    m_deletedAudios = 0;
}

// Saving calls this before it asks about the compaction, so whatever the answer, the next offer
// needs a full number of new deletions.
void KAVDocumentImages::clearDeletionCounts()
{
    m_deletedImages = 0;
    m_deletedAudios = 0;
}
