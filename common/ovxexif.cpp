#include "ovxexif.h"

#include <libexif/exif-data.h>

namespace OvxExif {

int orientation(const QByteArray &fileBytes)
{
    if (fileBytes.isEmpty())
        return 0;
    ExifData *data = exif_data_new();
    if (!data)
        return 0;
    // libexif would otherwise add missing entries with default values; only what the file
    // itself holds counts here.
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data, reinterpret_cast<const unsigned char *>(fileBytes.constData()),
                        static_cast<unsigned int>(fileBytes.size()));
    int value = 0;
    ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2)
        value = exif_get_short(entry->data, exif_data_get_byte_order(data));
    exif_data_unref(data);
    return value;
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
