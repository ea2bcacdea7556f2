#pragma once
// Pictures of unusual size and coding written by code, a row at a time, a few MB on disk for any
// size, and child programs run with their peak memory measured.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

namespace ovxtest {

// How the pixels of a PNG are coded. Every one but Plain alternates two values column by
// column, whose mean is the picture's colour at any even scale: #808080 for the greys and
// #3080c0 for the palette and the colour ones.
enum class PngCoding {
    Plain,    // 8-bit colour of one colour, #3080c0
    Grey,     // 8-bit grey
    OneBit,   // 1-bit black and white
    Palette,  // 8-bit indices of two colours
    Grey16,   // 16-bit grey
    Colour16, // 16-bit colour
};

// A PNG of that size and coding, not interlaced; false when it could not be written.
bool writeLargePng(const QString &path, int width, int height, PngCoding coding);
QByteArray largePngBytes(int width, int height, PngCoding coding);

// A run of a child program: its exit code, what it printed (standard output and error) and the
// largest resident memory it reached (kB, from wait4). Its address space is limited, so that a
// run beyond every bound fails instead of taking the machine's memory (not under
// AddressSanitizer, which reserves terabytes for its shadow); one that runs on is ended.
struct MeasuredRun {
    int exitCode = -1;
    QByteArray output;
    long peakKilobytes = 0;
};
MeasuredRun runMeasured(const QString &program, const QStringList &arguments, rlim_t addressSpace);

// The peak the tests allow a program that reads a picture of any size.
constexpr long PictureReadPeakKilobytes = 600L * 1024L;
// The address space of such a child: more than it may take, so that the peak is measured.
constexpr rlim_t PictureChildAddressSpace = rlim_t(3) * 1024 * 1024 * 1024;

} // namespace ovxtest
