#pragma once
// Helpers the timing programs share: smooth test photos and the peak memory of the run.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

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

// The largest resident size the process has had so far.
inline long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace bench
