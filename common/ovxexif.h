#pragma once
// The EXIF orientation of a picture, read with libexif from the file's bytes as the numeric
// tag value, so that neither libexif's texts nor the encoding of the path play a part.
#include <QByteArray>
#include <QDateTime>

namespace OvxExif {

// The Orientation value of IFD 0 (1 to 8 in a sound file), or 0 when the bytes carry no
// EXIF block or no such entry.
int orientation(const QByteArray &fileBytes);

// The capture time (DateTimeOriginal of the EXIF directory, "yyyy:MM:dd hh:mm:ss"); invalid
// when the bytes carry no EXIF block, no such entry or a text that is no date and time.
QDateTime dateTimeOriginal(const QByteArray &fileBytes);

// Degrees to turn a picture of that orientation clockwise so that it stands upright: 90 for
// 6, 270 for 8, 180 for 3. Mirrored and unknown orientations give 0: they stay unturned.
int clockwiseRotation(int orientation);

} // namespace OvxExif
