#pragma once
// Stored JPEG pictures that go into a PDF printout as they are stored, at most recoded without
// loss, instead of being decoded and compressed anew: while painting, a small placeholder image
// stands for each of them; after the painter has finished, the PDF is copied once, streaming,
// with every placeholder's image object replaced by one that holds the stored JPEG, and a new
// cross-reference table.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>

class OvxPdfJpegs
{
public:
    // What a PDF needs to know of a JPEG it holds as it is.
    struct JpegInfo {
        QSize size;
        int components = 0;
    };
    // Whether a PDF reader shows the JPEG as the printout's decoding does: baseline or
    // progressive, 8 bits, one (grey) or three (YCbCr) components, no Adobe colour marker, no
    // EXIF orientation other than the normal one, every segment complete up to the end marker.
    static bool inspect(const QByteArray &bytes, JpegInfo *info);
    // The same JPEG coded with Huffman tables made for it, as a PDF holds it: every coefficient,
    // table and marker kept, so it decodes to the same pixels, in fewer bytes. The bytes as given
    // when they are not such a JPEG, do not read without a warning or would not get smaller.
    static QByteArray compactCoding(const QByteArray &jpeg);

    // The stored bytes of a picture at the rewrite: an image row id, its thumbnail or its
    // picture.
    using Fetch = std::function<QByteArray(int imageId, bool thumbnail)>;
    explicit OvxPdfJpegs(Fetch fetch);
    // Fetches from the table "image" of the database (columns "image" and "thumbnail" by id),
    // as both programs store their pictures.
    static Fetch fromImageTable(QSqlDatabase db);

    // A placeholder to draw where that stored picture (inspected as info) goes; every call
    // gives another image.
    QImage placeholder(int imageId, bool thumbnail, const JpegInfo &info);
    // A stored picture of an image row as a printout draws it, and its stored size: with jpegs,
    // and when drawn, a placeholder for a JPEG (content type "image/jpeg") a PDF can hold as it
    // is; else the decoded picture, scaled smoothly to fit into box where one is given. Not
    // drawn, the size alone is found the same way. False when the bytes hold no picture.
    static bool storedPicture(OvxPdfJpegs *jpegs, const QByteArray &bytes, int imageId, bool thumbnail,
                              const QString &contentType, bool drawn, const QSize &box, QImage *picture,
                              QSize *size);
    int placeholders() const { return m_entries.size(); }

    // Writes the PDF source to target (atomically, through a file beside it) with the stored
    // JPEGs (recoded by compactCoding, on the thread pool) in place of the drawn placeholders; a
    // thumbnail whose photo also went in as its JPEG shows that photo, scaled into the
    // thumbnail's place, instead of bytes of its own. False with a message in error when the
    // source is not a PDF as the painter writes it or a stored picture changed; target is then
    // untouched.
    bool rewrite(const QString &source, const QString &target, QString *error) const;

private:
    struct Entry {
        int imageId = 0;
        bool thumbnail = false;
        JpegInfo info;
    };
    // The entry a placeholder object stands for, -1 when the object is none of ours.
    int placeholderIndex(const QByteArray &object) const;

    Fetch m_fetch;
    QVector<Entry> m_entries;
    quint64 m_nonce = 0;
};
