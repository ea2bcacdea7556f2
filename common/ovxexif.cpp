/*
 * Reads the orientation and the capture time out of a picture's bytes with libexif and derives a
 * rotation angle and a capture date from them. Each reader parses the bytes anew through loadExif,
 * takes its value out of the entry and only then unrefs the block, because the entry belongs to
 * it. Missing data ends in 0 or an invalid date rather than an error.
 */
#include "ovxexif.h"
#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <libexif/exif-data.h>

namespace OvxExif {

namespace {
// The EXIF block of the bytes as the file holds it, or null; the caller unrefs it.
ExifData *loadExif(const QByteArray &fileBytes)
{
    if (fileBytes.isEmpty())
        return nullptr;
    ExifData *data = exif_data_new();
    if (!data)
        return nullptr;
    // libexif would otherwise add missing entries with default values; only what the file
    // itself holds counts here.
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data, reinterpret_cast<const unsigned char *>(fileBytes.constData()),
                        static_cast<unsigned int>(fileBytes.size()));
    return data;
}
} // namespace

int orientation(const QByteArray &fileBytes)
{
    ExifData *data = loadExif(fileBytes);
    if (!data)
        return 0;
    int value = 0;
    ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // The format and size are checked first because exif_get_short reads two bytes
    // unconditionally. The block's byte order matters: the bytes 00 06 are 6 in Motorola order but
    // 1536 in Intel order.
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2)
        value = exif_get_short(entry->data, exif_data_get_byte_order(data));
    exif_data_unref(data);
    return value;
}

QDateTime dateTimeOriginal(const QByteArray &fileBytes)
{
    ExifData *data = loadExif(fileBytes);
    if (!data)
        return QDateTime();
    QDateTime result;
    ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL);
    if (entry && entry->format == EXIF_FORMAT_ASCII && entry->data) {
        // A regular entry has 19 characters and a closing null, so 32 bytes are enough and bound a
        // longer entry. QByteArray adds its own null, which ends the text even when the entry
        // lacks one.
        const int length = int(qMin<unsigned int>(entry->size, 32));
        const QByteArray text(reinterpret_cast<const char *>(entry->data), length);
        result = QDateTime::fromString(QString::fromLatin1(text.constData()).trimmed(),
                                       QStringLiteral("yyyy:MM:dd hh:mm:ss"));
    }
    exif_data_unref(data);
    return result;
}

QDateTime dateTimeOriginalOfFile(const QString &path)
{
    QByteArray bytes;
    if (!ovx::readRegularFile(path, &bytes))
        return QDateTime();
    return dateTimeOriginal(bytes);
}

QDate captureDate(const QByteArray &fileBytes, const QString &path)
{
    const QDateTime captured = dateTimeOriginal(fileBytes);
    if (captured.isValid())
        return captured.date();
    // When no file exists at the path, this date is invalid too.
    return QFileInfo(path).lastModified().date();
}

QDate captureDateOfFile(const QString &path)
{
    QByteArray bytes;
    ovx::readRegularFile(path, &bytes);
    return captureDate(bytes, path);
}

int clockwiseRotation(int orientation)
{
    switch (orientation) {
    case 6:
        return 90;
    case 8:
        return 270;
    case 3:
        return 180;
    default:
        return 0;
    }
}

} // namespace OvxExif
