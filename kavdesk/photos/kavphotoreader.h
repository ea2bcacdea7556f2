#pragma once
// Reads photo files ahead on the machine's cores for the photo import: each file decoded at
// the size it is stored in, turned upright, encoded with its thumbnail and dated, handed out
// in the files' order. The diary itself is written by the caller, on its own thread.
#include "ovxpicture.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class KAVPhotoReader
{
public:
    struct Photo {
        QString path;
        // False when the file holds no picture that could be encoded; reason then says why.
        bool ok = false;
        // Why: the file is no regular file or cannot be opened (ovx::readRegularFile), holds no
        // picture, too large a one, or one that could not be encoded; empty else.
        QString reason;
        // A JPEG that ends early: its lower part is grey.
        bool truncated = false;
        OvxPicture::Encoded picture;
        // The EXIF capture date, else the day the file was last changed.
        QDate date;
        // True when the date came from the photo's EXIF data.
        bool dateTaken = false;
    };

    // edge: the photo size the pictures are fitted into.
    KAVPhotoReader(const QStringList &files, int edge);
    // Stops reading ahead; files being read finish on their own.
    ~KAVPhotoReader();
    KAVPhotoReader(const KAVPhotoReader &) = delete;
    KAVPhotoReader &operator=(const KAVPhotoReader &) = delete;

    // The next file's photo, waiting until it is read; false when every file was handed out.
    bool next(Photo *photo);

    // The capture date of a file's bytes as the import dates it.
    static QDate captureDate(const QByteArray &bytes, const QString &path);
    // Reads one file as the workers do.
    static Photo read(const QString &path, int edge);

private:
    struct State;
    void schedule();

    std::shared_ptr<State> m_state;
    int m_next = 0;
    int m_scheduled = 0;
};
