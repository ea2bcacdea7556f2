/*
 * Holds plain values that one side sets and another reads later; nothing here computes, checks or
 * signals a change. The values are independent of each other, so the setters can be called in any
 * order. There is no reset: what one album run set stays until it is set again.
 */
#pragma once
// The photo album's state, set by the album's dialogs before a layout script runs and read by
// the script view; the page count and the last temporary file are the script's.
#include <QList>
#include <QString>

class KAVPhotoAlbumState
{
public:
    bool upload2TarveloServer() const { return m_uploadToMakerServer; }
    void setUpload2TarveloServer(bool on) { m_uploadToMakerServer = on; }
    int maxTarveloServerImageCount() const { return m_makerServerMaxImages; }
    void setMaxTarveloServerImageCount(int count) { m_makerServerMaxImages = count; }
    QList<int> photoAlbumEntryIds() const { return m_photoAlbumEntryIds; }
    // Replaces the whole list; entries of an earlier album do not remain.
    void setPhotoAlbumEntryIds(const QList<int> &entryIds) { m_photoAlbumEntryIds = entryIds; }
    int photoAlbumPhotosPerPage() const { return m_photoAlbumPhotosPerPage; }
    // The count is stored as given, including 0 or a negative number, so code that divides by it
    // must check it first.
    void setPhotoAlbumPhotosPerPage(int count) { m_photoAlbumPhotosPerPage = count; }
    QString photoAlbumFileName() const { return m_photoAlbumFileName; }
    void setPhotoAlbumFileName(const QString &name) { m_photoAlbumFileName = name; }
    QString photoAlbumFileSuffix() const { return m_photoAlbumFileSuffix; }
    void setPhotoAlbumFileSuffix(const QString &suffix) { m_photoAlbumFileSuffix = suffix; }
    QString photoAlbumDir() const { return m_photoAlbumFolder; }
    void setPhotoAlbumDir(const QString &folder) { m_photoAlbumFolder = folder; }
    int photoAlbumPageCount() const { return m_photoAlbumPageCount; }
    void setPhotoAlbumPageCount(int count) { m_photoAlbumPageCount = count; }
    QString lastScriptTempFile() const { return m_scriptTempFile; }
    void setLastScriptTempFile(const QString &path) { m_scriptTempFile = path; }

private:
    QString m_photoAlbumFolder;
    QString m_photoAlbumFileName;
    QString m_photoAlbumFileSuffix;
    // Numbers and flags need these starting values, since built-in types would otherwise be
    // indeterminate; the strings and the list start empty by themselves.
    int m_photoAlbumPhotosPerPage = 0;
    QList<int> m_photoAlbumEntryIds;
    int m_photoAlbumPageCount = 0;
    bool m_uploadToMakerServer = false;
    int m_makerServerMaxImages = 0;
    QString m_scriptTempFile;
};
