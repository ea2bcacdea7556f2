#pragma once
// Helpers the timing programs share: smooth test photos, the peak memory of the run or of a
// step, medians, the growth of a time for ten times the rows, and SQL run with its error told.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace bench {
// A JPEG of a gradient from the colour to light grey: small to store, quick to decode.
inline QByteArray gradientJpeg(int width, int height, const QColor &colour = Qt::darkGreen)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, Qt::lightGray);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// A camera-size JPEG (quality 90): a gradient with coloured boxes, quick to make and to decode.
inline QByteArray cameraJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkGreen);
    gradient.setColorAt(1, Qt::lightGray);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i)
        painter.fillRect((i * 97) % width, (i * 53) % height, 120, 80, QColor::fromHsv((i * 37) % 360, 200, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The processor time the process has taken so far, in milliseconds.
inline double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The largest resident size the process has had so far.
inline long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A size of /proc/self/status (key with its colon) in kB, -1 when it cannot be read.
inline qint64 statusKilobytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The same in MB.
inline qint64 statusMB(const QByteArray &key)
{
    const qint64 kilobytes = statusKilobytes(key);
    return kilobytes < 0 ? -1 : kilobytes / 1024;
}

// The largest resident size since the last resetPeak(), in MB (-1 when it cannot be read).
inline qint64 peakMB()
{
    return statusMB("VmHWM:");
}

// The present resident size in MB (-1 when it cannot be read).
inline qint64 residentMB()
{
    return statusMB("VmRSS:");
}

// Starts peakMB() anew from the present resident size.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Bytes of the picture streams of a PDF whose width or height is at least minEdge pixels (from
// "stream" to "endstream" of every image object, whether its /Length is given directly or not).
inline qint64 pdfImageBytes(const QString &path, int minEdge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    const auto number = [](const QByteArray &dict, const QByteArray &key) {
        const int at = dict.indexOf(key);
        if (at < 0)
            return qint64(-1);
        int i = at + key.size();
        while (i < dict.size() && (dict.at(i) == ' ' || dict.at(i) == '\n'))
            ++i;
        int end = i;
        while (end < dict.size() && dict.at(end) >= '0' && dict.at(end) <= '9')
            ++end;
        return dict.mid(i, end - i).toLongLong();
    };
    qint64 total = 0;
    for (int at = pdf.indexOf("/Subtype /Image"); at >= 0; at = pdf.indexOf("/Subtype /Image", at + 1)) {
        const int start = pdf.lastIndexOf("<<", at);
        const int end = pdf.indexOf(">>", at);
        const int stream = end < 0 ? -1 : pdf.indexOf("stream", end);
        const int streamEnd = stream < 0 ? -1 : pdf.indexOf("endstream", stream);
        if (start < 0 || streamEnd < 0)
            continue;
        int data = stream + 6;
        while (data < streamEnd && (pdf.at(data) == '\r' || pdf.at(data) == '\n'))
            ++data;
        int dataEnd = streamEnd;
        while (dataEnd > data && (pdf.at(dataEnd - 1) == '\r' || pdf.at(dataEnd - 1) == '\n'))
            --dataEnd;
        const QByteArray dict = pdf.mid(start, end - start);
        if (qMax(number(dict, "/Width"), number(dict, "/Height")) >= minEdge)
            total += dataEnd - data;
    }
    return total;
}

// The step's time as a multiple of the baseline's, two decimals.
inline QString ratio(qint64 step, qint64 baseline)
{
    return QString::number(double(step) / qMax<qint64>(baseline, 1), 'f', 2);
}

// The median of the values (0 for none).
template <typename T> T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? T() : values.at(values.size() / 2);
}

// The median of each time of the pairs on its own (wall and processor time, say).
template <typename T> QPair<T, T> medianOfEach(const QVector<QPair<T, T>> &times)
{
    QList<T> firsts;
    QList<T> seconds;
    for (const QPair<T, T> &time : times) {
        firsts << time.first;
        seconds << time.second;
    }
    return {median(firsts), median(seconds)};
}

// Settings and standard folders of this run only, never the user's: in the run's own folder.
inline void useOwnSettings(const QTemporaryDir &dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
    QStandardPaths::setTestModeEnabled(true);
}

// How much a time grew from the usual size to ten times it (a smaller time counted as 0.1 ms).
inline double growth(double large, double small)
{
    return large / qMax(small, 0.1);
}

// The wall and processor time of a step in milliseconds; negative when it failed.
struct Cost {
    double wall = -1;
    double cpu = -1;
};

// Prints a step's times at the usual size and at ten times it with their growth beside the goal;
// false (and "FAILED") when either failed.
inline bool reportGrowth(const char *name, int usual, Cost small, Cost large, const char *unit = "rows")
{
    if (small.wall < 0 || large.wall < 0) {
        std::printf("%s: FAILED\n", name);
        return false;
    }
    std::printf("%s\n  %6d %s: %.1f ms wall, %.1f ms CPU\n  %6d %s: %.1f ms wall, %.1f ms CPU\n"
                "  growth for ten times the rows: %.1f wall, %.1f CPU (goal: <= 11, linear)\n",
                name, usual, unit, small.wall, small.cpu, usual * 10, unit, large.wall, large.cpu,
                growth(large.wall, small.wall), growth(large.cpu, small.cpu));
    std::fflush(stdout);
    return true;
}

// Runs the statement; false with the statement and the error on stderr when it fails.
inline bool exec(QSqlQuery &query, const QString &sql)
{
    if (query.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}
} // namespace bench
