#pragma once
// The pictures (table image) and dictations (table audio) of a diary, and the picture files
// written from them. A picture is stored as a JPEG of quality 100 beside a thumbnail that fits
// into 240 x 240 pixels. The image folder is a private temporary folder of the open diary:
// create and open make it, close removes it with its files. None of these shows a message.
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class KAVDocument;
namespace OvxPicture {
struct Encoded;
}

// How writing a stored picture into a file ended.
enum class KAVImageFileResult {
    Written,
    NoPicture, // no picture is stored under the id, or it cannot be read
    NotWritten // the file was not written (no such format, no folder, a write failure)
};

class KAVDocumentImages
{
    Q_DECLARE_TR_FUNCTIONS(KAVDocumentImages)

public:
    explicit KAVDocumentImages(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVDocumentImages(const KAVDocumentImages &) = delete;
    KAVDocumentImages &operator=(const KAVDocumentImages &) = delete;

    // A picture file turned upright by its EXIF orientation and scaled to fit the photo size
    // ("foto/imagesize"); the new image id, or -1.
    int insertImageFromFile(const QString &path);
    // A picture prepared and encoded before (the photo import reads files ahead on other
    // threads); the new image id, or -1.
    int insertEncodedImage(const OvxPicture::Encoded &picture);
    // A picture at its own size (a new sketch); the new image id, or -1.
    int insertImage(const QPixmap &pixmap);
    // A picture scaled down to fit the photo size, never enlarged (a logo); the new image id,
    // or -1 with the reason in error.
    int insertImageWithinPhotoSize(const QImage &image, QSqlError *error);
    // The photo size of the settings, the edge photos are stored within.
    static int photoSize();
    // Replaces the picture and thumbnail of an image row; its content type stays. 0 or -1.
    int storeImage(int imageId, const QPixmap &pixmap, bool scaleToPhotoSize);
    // Why the last insert or store of a picture failed (empty after a success).
    QString lastImageError() const { return m_lastImageError; }
    // The stored bytes; null when there is no such row or the query fails.
    QByteArray imageData(int imageId);
    QByteArray thumbnailData(int imageId);
    // The stored bytes decoded within the largest photo size and the thumbnail edge (a larger
    // picture is read smaller, one too large to read is refused); null, with the reason in words
    // where asked, when there are none or they don't decode.
    QPixmap imagePixmap(int imageId, QString *reason = nullptr);
    QPixmap thumbnailPixmap(int imageId, QString *reason = nullptr);
    // Content types and sizes of picture and thumbnail; false (map untouched) without a row.
    bool imageMetadata(int imageId, QVariantMap &metadata);
    QList<int> allImageIds();
    // Photos that show the image; -1 when the query fails.
    int imageUseCount(int imageId);
    // Each true when its statement ran, whether or not the row existed; error takes the
    // statement's error.
    bool deleteImage(int imageId);
    bool deleteAudio(int audioId, QSqlError *error = nullptr);

    // Pictures and dictations deleted since the last compaction (a new picture takes one back).
    int deletedImageCount() const { return m_deletedImages; }
    int deletedAudioCount() const { return m_deletedAudios; }
    void decrementDeletionCount();
    void resetDeletionCount();
    // Both counts to 0: the database was compacted or the offer made.
    void clearDeletionCounts();
    // Puts both counts back to what they were before a deletion that was rolled back.
    void restoreDeletionCounts(int images, int audios)
    {
        m_deletedImages = images;
        m_deletedAudios = audios;
    }

    bool createImageFolder();
    void removeImageFolder();
    QString imageFolder() const { return m_imageFolder; }
    // Writes the picture in the format of the path's suffix, replacing a file there.
    KAVImageFileResult saveImageToFile(int imageId, const QString &path);
    // The stored bytes as image-<id>.jpg or image-<id>-thumbnail.jpg in the image folder,
    // written once per id: the full path, or empty on failure.
    QString imagePath(int imageId);
    QString thumbnailPath(int imageId);
    // The same files, recorded for the photo-album upload: the file name, or empty.
    QString imagePathForUpload(int imageId);
    QString thumbnailPathForUpload(int imageId);
    // Empties the upload records.
    void resetPhotoAlbumState();
    // The recorded upload files: the pictures by id, then the thumbnails by id.
    QStringList photoAlbumImageNames() const;

private:
    enum class PictureKind { Picture, Thumbnail };
    QByteArray pictureData(PictureKind kind, int imageId);
    QString writtenPictureFile(PictureKind kind, int imageId);
    QString uploadPictureFile(PictureKind kind, int imageId);
    // Deletes the files written for an image, so that no one gets an outdated picture.
    void dropWrittenPictureFiles(int imageId);

    KAVDocument &m_document;
    QString m_imageFolder;
    QHash<int, QString> m_writtenImages;
    QHash<int, QString> m_writtenThumbnails;
    QMap<int, QString> m_uploadImages;
    QMap<int, QString> m_uploadThumbnails;
    int m_deletedImages = 0;
    int m_deletedAudios = 0;
    QString m_lastImageError;
};
