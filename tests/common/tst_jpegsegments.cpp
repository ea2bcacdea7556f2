// The walk through a JPEG's segments, as the two questions asked of it see it: whether a JPEG
// ends before its end marker, and whether it is read line by line (so that a picture larger
// than the decoded limit is scaled while it is read instead of refused).
#include "fixtures.h"
#include "ovxpicture.h"
#include "ovxtest.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace {
QByteArray jpegOf(int width, int height, bool progressive = false)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, width, height);
    fill.setColorAt(0, Qt::darkGreen);
    fill.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), fill);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The offset of the first segment with that marker (its 0xFF), walking the segments with a
// length from the start marker; -1 when there is none before the scan.
int segmentAt(const QByteArray &jpeg, uchar marker)
{
    for (int i = 2; i + 4 <= jpeg.size();) {
        if (uchar(jpeg.at(i + 1)) == marker)
            return i;
        if (uchar(jpeg.at(i + 1)) == 0xda)
            return -1;
        i += 2 + ((uchar(jpeg.at(i + 2)) << 8) | uchar(jpeg.at(i + 3)));
    }
    return -1;
}

// The offset of the compressed data after the first scan header.
int scanDataAt(const QByteArray &jpeg)
{
    const int scan = segmentAt(jpeg, 0xda);
    return scan < 0 ? -1 : scan + 2 + ((uchar(jpeg.at(scan + 2)) << 8) | uchar(jpeg.at(scan + 3)));
}

// The JPEG with fill bytes (0xFF) before the first segment with that marker.
QByteArray withFill(QByteArray jpeg, uchar marker, int count)
{
    return jpeg.insert(segmentAt(jpeg, marker), QByteArray(count, char(0xff)));
}

// The JPEG with its frame header (SOF0 or SOF2) saying 12000 x 12000 pixels.
QByteArray huge(QByteArray jpeg)
{
    int frame = segmentAt(jpeg, 0xc0);
    if (frame < 0)
        frame = segmentAt(jpeg, 0xc2);
    const char edge[] = {char(12000 >> 8), char(12000 & 0xff)};
    jpeg.replace(frame + 5, 2, edge, 2);
    jpeg.replace(frame + 7, 2, edge, 2);
    return jpeg;
}
} // namespace

class TestJpegSegments : public QObject
{
    Q_OBJECT
private slots:
    void truncated_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("truncated");
        const QByteArray baseline = jpegOf(64, 48);
        const QByteArray progressive = jpegOf(64, 48, true);
        QVERIFY(segmentAt(baseline, 0xc0) > 0);
        QVERIFY(segmentAt(progressive, 0xc2) > 0);
        const int table = segmentAt(baseline, 0xdb);
        const int data = scanDataAt(baseline);
        QVERIFY(table > 0 && data > table);
        QTest::newRow("baseline whole") << baseline << false;
        QTest::newRow("progressive whole") << progressive << false;
        QTest::newRow("with EXIF whole") << ovxtest::jpegWithExif(baseline, 6, "2024:05:17 10:00:00") << false;
        QTest::newRow("cut inside a segment") << baseline.left(table + 6) << true;
        QTest::newRow("cut inside a length") << baseline.left(table + 3) << true;
        QTest::newRow("cut after a marker") << baseline.left(table + 2) << true;
        QTest::newRow("cut in the scan") << baseline.left(data + (baseline.size() - data) / 2) << true;
        QTest::newRow("end marker missing") << baseline.left(baseline.size() - 2) << true;
        QTest::newRow("progressive cut between scans") << progressive.left(scanDataAt(progressive) + 4) << true;
        QTest::newRow("progressive end marker missing") << progressive.left(progressive.size() - 2) << true;
        QTest::newRow("fill bytes before a marker") << withFill(baseline, 0xdb, 3) << false;
        QTest::newRow("fill bytes, then the end") << withFill(baseline, 0xdb, 3).left(table + 3) << true;
        QByteArray restarts = baseline;
        restarts.insert(data, "\xff\xd0\x12\x34\xff\xd1", 6);
        QTest::newRow("restart markers in the scan") << restarts << false;
        QTest::newRow("cut after a restart marker") << restarts.left(data + 2) << true;
        QTest::newRow("stuffed byte at the cut") << baseline.left(data) + QByteArray("\x12\xff\x00", 3) << true;
        QByteArray badLength = baseline;
        badLength[table + 2] = 0;
        badLength[table + 3] = 1;
        QTest::newRow("length below two") << badLength << true;
        QByteArray noMarker = baseline;
        noMarker[table] = 0x00;
        QTest::newRow("no marker where one belongs") << noMarker << true;
        QTest::newRow("start marker only") << baseline.left(2) << true;
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }
    void truncated()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, truncated);
        QCOMPARE(OvxPicture::isTruncatedJpeg(bytes), truncated);
    }

    // A JPEG whose header says 12000 x 12000 pixels (more than the decoded limit): a sequential
    // one is scaled while it is read and so not refused as too large; a progressive one would be
    // decoded whole first and is refused, its header read past fill bytes and an EXIF block.
    void largerThanTheLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("tooLarge");
        const QByteArray baseline = huge(jpegOf(64, 48));
        const QByteArray progressive = huge(jpegOf(64, 48, true));
        QTest::newRow("baseline") << baseline << false;
        QTest::newRow("baseline, fill bytes before the frame") << withFill(baseline, 0xc0, 4) << false;
        QTest::newRow("baseline with EXIF") << ovxtest::jpegWithExif(baseline, 1, "2024:05:17 10:00:00") << false;
        QTest::newRow("progressive") << progressive << true;
        QTest::newRow("progressive, fill bytes before the frame") << withFill(progressive, 0xc2, 4) << true;
        QTest::newRow("progressive with EXIF") << ovxtest::jpegWithExif(progressive, 1, "2024:05:17 10:00:00") << true;
    }
    void largerThanTheLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, tooLarge);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QString reason;
        OvxPicture::readBounded(buffer, 400, &reason);
        QCOMPARE(reason.contains("12000 × 12000"), tooLarge);
    }
};

OVX_TEST_CLASS(TestJpegSegments)
#include "tst_jpegsegments.moc"
