// Stored pictures as files: an export in the format the target's suffix names, and the
// picture and thumbnail files of the image folder, which hold the stored JPEG bytes unchanged
// and are written once per image id for the layout and photo-album scripts.
#include "kavdocumentimages.h"

#include "kavdocument.h"
#include "kavtempfiles.h"

#include "ovxoutputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace {
// The name depends on the id and kind alone, so picture and thumbnail can share the folder: id 7
// gives image-7.jpg and image-7-thumbnail.jpg.
QString pictureFileName(bool thumbnail, int imageId)
{
    return thumbnail ? QStringLiteral("image-%1-thumbnail.jpg").arg(imageId)
                     : QStringLiteral("image-%1.jpg").arg(imageId);
}
} // namespace

bool KAVDocumentImages::createImageFolder()
{
    const QString path = m_document.tempFiles().create();
    if (path.isEmpty())
        return false;
    // mkpath cannot make a directory where a file of that name exists, so such a file goes first.
    QFile::remove(path);
    if (!QDir().mkpath(path))
        return false;
    // Set only once the directory exists: an empty m_imageFolder means there is no folder, and
    // writtenPictureFile relies on that.
    m_imageFolder = path;
    return true;
}

void KAVDocumentImages::removeImageFolder()
{
    for (QHash<int, QString> *written : {&m_writtenImages, &m_writtenThumbnails}) {
        for (const QString &file : qAsConst(*written))
            QFile::remove(file);
        written->clear();
    }
    // rmdir removes only an empty directory, so the written files have to be deleted before it. A
    // file not recorded in the two hashes leaves the directory on disk.
    if (!m_imageFolder.isEmpty())
        QDir().rmdir(m_imageFolder);
    m_imageFolder.clear();
    // The upload records hold paths of the files just deleted.
    resetPhotoAlbumState();
}

KAVImageFileResult KAVDocumentImages::saveImageToFile(int imageId, const QString &path, QString *error)
{
    const auto notWritten = [error](const QString &reason) {
        if (error)
            *error = reason;
        return KAVImageFileResult::NotWritten;
    };
    // Decoded before the target is opened, so a missing or unreadable picture leaves a file at the
    // path untouched.
    const QPixmap pixmap = imagePixmap(imageId);
    if (pixmap.isNull())
        return KAVImageFileResult::NoPicture;
    // Written beside its name, which it takes when complete; an old picture stays until then.
    ovx::OutputFile file(path);
    if (!file.open() || !file.device())
        return notWritten(file.errorString());
    // The suffix in lower case names the format, so "Plan.PNG" is written as png; a suffix without
    // an image plugin makes write fail.
    QImageWriter writer(file.device(), QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(pixmap.toImage()))
        return notWritten(writer.errorString());
    return file.commit() ? KAVImageFileResult::Written : notWritten(file.errorString());
}

QString KAVDocumentImages::writtenPictureFile(PictureKind kind, int imageId)
{
    const bool thumbnail = kind == PictureKind::Thumbnail;
    QHash<int, QString> &written = thumbnail ? m_writtenThumbnails : m_writtenImages;
    const auto found = written.constFind(imageId);
    // A recorded file is returned without looking at the disk or the database again, so a changed
    // picture needs dropWrittenPictureFiles first.
    if (found != written.constEnd())
        return found.value();
    if (m_imageFolder.isEmpty())
        return QString();
    const QByteArray bytes = pictureData(kind, imageId);
    if (bytes.isNull())
        return QString();
    const QString path = QDir(m_imageFolder).filePath(pictureFileName(thumbnail, imageId));
    if (!ovx::writeOutputFile(path, bytes))
        return QString();
    // Recorded only after a successful write; after a failure the next call tries again.
    written.insert(imageId, path);
    return path;
}

QString KAVDocumentImages::uploadPictureFile(PictureKind kind, int imageId)
{
    const QString path = writtenPictureFile(kind, imageId);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    QMap<int, QString> &upload = kind == PictureKind::Thumbnail ? m_uploadThumbnails : m_uploadImages;
    // Keyed by id, so a file requested twice is listed once. The record takes the absolute path,
    // while the caller gets the bare file name.
    upload.insert(imageId, info.absoluteFilePath());
    return info.fileName();
}

QString KAVDocumentImages::imagePath(int imageId)
{
    return writtenPictureFile(PictureKind::Picture, imageId);
}

QString KAVDocumentImages::thumbnailPath(int imageId)
{
    return writtenPictureFile(PictureKind::Thumbnail, imageId);
}

QString KAVDocumentImages::imagePathForUpload(int imageId)
{
    return uploadPictureFile(PictureKind::Picture, imageId);
}

QString KAVDocumentImages::thumbnailPathForUpload(int imageId)
{
    return uploadPictureFile(PictureKind::Thumbnail, imageId);
}

void KAVDocumentImages::resetPhotoAlbumState()
{
    m_uploadImages.clear();
    m_uploadThumbnails.clear();
}

QStringList KAVDocumentImages::photoAlbumImageNames() const
{
    // QMap returns its values in key order: pictures requested as 9, then 4 are listed as 4, 9,
    // followed by the thumbnails.
    return QStringList(m_uploadImages.values()) + QStringList(m_uploadThumbnails.values());
}

void KAVDocumentImages::dropWrittenPictureFiles(int imageId)
{
    for (QHash<int, QString> *written : {&m_writtenImages, &m_writtenThumbnails}) {
        // take also forgets the entry, so the next imagePath or thumbnailPath writes the file anew
        // from the stored bytes; an id never written yields an empty path.
        const QString path = written->take(imageId);
        if (!path.isEmpty())
            QFile::remove(path);
    }
    m_uploadImages.remove(imageId);
    m_uploadThumbnails.remove(imageId);
}
