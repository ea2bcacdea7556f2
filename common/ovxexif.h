#pragma once
// The EXIF orientation of a picture, read with libexif from the file's bytes as the numeric
// tag value, so that neither libexif's texts nor the encoding of the path play a part.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace OvxExif {

// The Orientation value of IFD 0 (1 to 8 in a sound file), or 0 when the bytes carry no
// EXIF block or no such entry.
int orientation(const QByteArray &fileBytes);

// The capture time (DateTimeOriginal of the EXIF directory, "yyyy:MM:dd hh:mm:ss"); invalid
// when the bytes carry no EXIF block, no such entry or a text that is no date and time.
QDateTime dateTimeOriginal(const QByteArray &fileBytes);

// The capture date of a picture file: the date of its EXIF capture time when that is valid,
// else the day the file was last changed.
QDate captureDate(const QByteArray &fileBytes, const QString &path);
// The same read from the file.
QDate captureDateOfFile(const QString &path);
// The capture time of an image file, read from its bytes; invalid when the file cannot be read
// or holds none.
QDateTime dateTimeOriginalOfFile(const QString &path);

// Degrees to turn a picture of that orientation clockwise so that it stands upright: 90 for
// 6, 270 for 8, 180 for 3. Mirrored and unknown orientations give 0: they stay unturned.
int clockwiseRotation(int orientation);

} // namespace OvxExif
