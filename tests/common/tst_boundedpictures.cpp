// Pictures of unusual coding read within the bound: a grey, 1-bit, palette or 16-bit PNG, which
// Qt's reader decodes whole before it scales, is read in a child whose peak memory is measured.
#include "largepictures.h"
#include "ovxtest.h"

#include <QTest>

class TestBoundedPictures : public QObject
{
    Q_OBJECT
private slots:
    // Read within 5000 x 5000 as a plan, a photo or a logo is: scaled, the two values of the
    // coding averaged into the picture's colour, far below the memory of the whole picture.
    void pngsOfEveryCodingAreScaledWhileRead_data()
    {
        QTest::addColumn<int>("coding");
        QTest::addColumn<int>("edge");
        QTest::addColumn<QString>("read");
        QTest::newRow("grey 30000") << int(ovxtest::PngCoding::Grey) << 30000 << "read 5000x5000 #808080";
        QTest::newRow("1-bit 30000") << int(ovxtest::PngCoding::OneBit) << 30000 << "read 5000x5000 #808080";
        QTest::newRow("palette 30000") << int(ovxtest::PngCoding::Palette) << 30000 << "read 5000x5000 #3080c0";
        QTest::newRow("grey 16-bit 20000") << int(ovxtest::PngCoding::Grey16) << 20000 << "read 5000x5000 #808080";
        QTest::newRow("colour 16-bit 10000") << int(ovxtest::PngCoding::Colour16) << 10000 << "read 5000x5000 #3080c0";
    }
    void pngsOfEveryCodingAreScaledWhileRead()
    {
        QFETCH(int, coding);
        QFETCH(int, edge);
        QFETCH(QString, read);
        const QString path = ovxtest::freshDir() + QStringLiteral("/plan.png");
        QVERIFY(ovxtest::writeLargePng(path, edge, edge, ovxtest::PngCoding(coding)));
        const ovxtest::MeasuredRun run =
            ovxtest::runMeasured(ovxtest::buildDir() + QStringLiteral("/tests/regularfilechild"),
                                 {QStringLiteral("scaled"), path}, ovxtest::PictureChildAddressSpace);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.output).trimmed(), read);
        QVERIFY2(run.peakKilobytes < ovxtest::PictureReadPeakKilobytes, qPrintable(QString::number(run.peakKilobytes)));
    }
};

OVX_TEST_CLASS(TestBoundedPictures)
#include "tst_boundedpictures.moc"
