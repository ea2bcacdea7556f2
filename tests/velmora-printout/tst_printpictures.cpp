// The pictures of the defect list PDF: stored JPEGs that go in as stored (recoded without loss),
// the ones that are decoded and drawn anew, and a PDF that stays valid and complete, read back
// through poppler and qpdf.
#include "defectprintfixture.h"
#include "dialogrunner.h"
#include "fixtures.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "recordedboxes.h"
#include "filechooser.h"
#include "ovxexif.h"
#include "ovxpdfjpegs.h"
#include "woxprintdefects.h"
#include "woxproject.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlQuery>

using namespace woxdefecttest;
using namespace woxprinttest;

namespace {
// The buffer writes straight into bytes, so the JPEG is built in memory and needs no file. The
// quality is left at the writer's default. Callers choose only between a baseline and a
// progressive scan, and the tests that patch marker 0xC0 need the baseline form.
QByteArray jpegOf(const QImage &image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Painted in RGB32 and converted afterwards, so the grey pictures come from the same drawing as
// the coloured ones. The same arguments give the same pixels on each call.
QImage gradient(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, width, height);
    fill.setColorAt(0, Qt::darkGreen);
    fill.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), fill);
    // The painter has to let go of the image first: for an unchanged format convertToFormat hands
    // back the same shared data.
    painter.end();
    return image.convertToFormat(format);
}

// The JPEG with the byte at the offset of the first marker's segment changed.
QByteArray patchedSegment(QByteArray jpeg, uchar marker, int offset, char value)
{
    // Starts at 2 to step over the two bytes of the start marker. Each segment is 0xFF, its
    // marker, two length bytes and the payload; the bound i + 4 keeps the length bytes inside the
    // array. The walk holds only for segments ahead of the scan, since coded picture data has no
    // lengths to follow.
    for (int i = 2; i + 4 <= jpeg.size();) {
        // The length is big-endian. Without the casts to uchar a byte from 0x80 up would be
        // negative where char is signed and spoil the sum.
        const int length = (uchar(jpeg.at(i + 2)) << 8) | uchar(jpeg.at(i + 3));
        if (uchar(jpeg.at(i + 1)) == marker) {
            // Offset 0 is the first payload byte, after the length. In a frame header (0xC0)
            // offset 0 is the sample precision, 1 to 4 are height and width, 5 is the component
            // count and 6 the first component's id. An offset of -2 reaches back to the high byte
            // of the length itself.
            jpeg[i + 4 + offset] = value;
            return jpeg;
        }
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 is followed by the next one at 20.
        i += 2 + length;
    }
    // An empty array tells that the marker was not met before the end.
    return QByteArray();
}

// Only the marker code is exchanged and the segment behind it stays as it was, so the file claims
// another kind of coding than it has. The first matching pair of bytes is taken without walking
// the segments; if there is none, the JPEG comes back unchanged.
QByteArray withMarker(QByteArray jpeg, uchar from, uchar to)
{
    const int at = jpeg.indexOf(QByteArray("\xff") + char(from));
    if (at >= 0)
        jpeg[at + 1] = char(to);
    return jpeg;
}

// A CMYK JPEG as prepress tools write it (with the Adobe marker), by ImageMagick.
QByteArray cmykJpeg()
{
    const QString folder = ovxtest::freshDir();
    const QString path = folder + QStringLiteral("/cmyk.jpg");
    QProcess convert;
    convert.start(QStringLiteral("convert"),
                  {QStringLiteral("-size"), QStringLiteral("320x240"), QStringLiteral("gradient:red-blue"),
                   QStringLiteral("-colorspace"), QStringLiteral("CMYK"), path});
    // A missing program, a run of more than a minute and a failed conversion all end in an empty
    // array, which the callers check before they use the picture.
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0)
        return QByteArray();
    return ovxtest::readFile(path);
}

// The mean difference of two pictures of one size, per pixel and channel (0 to 255).
double meanDifference(const QImage &a, const QImage &b)
{
    // In RGB32 each pixel is one QRgb, so the scan lines can be read as such whatever format came
    // in. Rows and columns are counted from the first picture, so the second must be at least as
    // large.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            sum += qAbs(qRed(p[column]) - qRed(q[column])) + qAbs(qGreen(p[column]) - qGreen(q[column]))
                   + qAbs(qBlue(p[column]) - qBlue(q[column]));
    }
    // Two pixels that differ by 6 in a single channel give 6 / (2 * 3) = 1.0. The lower bound of 1
    // makes two empty pictures give 0 rather than a division by zero.
    return sum / qMax<qint64>(1, qint64(x.width()) * x.height() * 3);
}

// Returns 0 both when the query fails and when there is no such photo.
int imageIdOfPhoto(int photoInfoId)
{
    // The second argument keeps Qt from opening the connection here: the project must already have
    // it open.
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(QStringLiteral("SELECT image_id FROM photo_info WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), photoInfoId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Stores the bytes as the photo's picture (its thumbnail stays).
bool storePicture(int photoInfoId, const QByteArray &bytes, const QSize &size, const QString &type = "image/jpeg")
{
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.prepare(QStringLiteral("UPDATE image SET image=:image, image_ct=:type, image_width=:w, image_height=:h "
                                 "WHERE id=:id"));
    query.bindValue(QStringLiteral(":image"), bytes);
    query.bindValue(QStringLiteral(":type"), type);
    // The size columns take what the caller says; nothing here reads it from the bytes, so both
    // have to be given in agreement.
    query.bindValue(QStringLiteral(":w"), size.width());
    query.bindValue(QStringLiteral(":h"), size.height());
    query.bindValue(QStringLiteral(":id"), imageIdOfPhoto(photoInfoId));
    // An UPDATE that matches no row still succeeds as a query. Asking for exactly one row keeps a
    // test from going on with the picture that was there before.
    return query.exec() && query.numRowsAffected() == 1;
}

// Ordered by id, so that the list can be compared by position with the pictures read from a PDF. A
// column name cannot be bound as a value and is put into the statement, so pass only fixed names
// here.
QList<QByteArray> storedPictures(const char *column)
{
    QList<QByteArray> pictures;
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.exec(QStringLiteral("SELECT %1 FROM image ORDER BY id").arg(QLatin1String(column)));
    while (query.next())
        pictures << query.value(0).toByteArray();
    return pictures;
}

bool qpdfAccepts(const QString &pdf)
{
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    // qpdf ends with 0 only if it found neither errors nor warnings, so a PDF it merely warns
    // about is refused too. The exit status is asked first because the code means nothing after a
    // crash.
    return check.waitForFinished(60000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

// The defect list with photos in the list and as annex through the PDF route; the page count.
int printPdf(WOXProject *project, const QString &path)
{
    // Answers the question for the file name without a dialog. The path is captured by value, so
    // the chooser does not depend on the caller's string.
    ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
    WOXPrintDefects printout(project, nullptr);
    printout.print(ovx::PrintOutput::PdfFile, allRecords(project), WOXDefectListLayout::Detailed, true, true, false);
    // Taken back at once, so that later code in the same test does not get this path as its
    // answer.
    ovx::setFileChooser({});
    return printout.pageCount();
}
} // namespace

class TestPdfPictures : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    // Qt Test runs this after each test function and data row, also when a check has ended it
    // early. A chooser set by a test itself is therefore gone before the next one starts.
    void cleanup()
    {
        resetServices();
        ovx::setFileChooser({});
    }

    // The component count is also the verdict: 0 stands for a JPEG that must be refused, and the
    // size of such a row is not looked at.
    void jpegsThatMayPass_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("components");
        const QByteArray colour = jpegOf(gradient(64, 48));
        QTest::newRow("baseline colour") << colour << QSize(64, 48) << 3;
        QTest::newRow("progressive") << jpegOf(gradient(64, 48), true) << QSize(64, 48) << 3;
        QTest::newRow("grey") << jpegOf(gradient(48, 64, QImage::Format_Grayscale8)) << QSize(48, 64) << 1;
        QTest::newRow("normal orientation") << ovxtest::jpegWithExif(colour, 1, "2024:05:17 10:00:00") << QSize(64, 48)
                                            << 3;
        QTest::newRow("no orientation") << ovxtest::jpegWithExif(colour, 0, "2024:05:17 10:00:00", true)
                                        << QSize(64, 48) << 3;
        const QByteArray cmyk = cmykJpeg();
        // Stops while the rows are being built if convert gave nothing; otherwise the row would
        // pass as refused merely because it was empty.
        QVERIFY(!cmyk.isEmpty());
        QTest::newRow("CMYK") << cmyk << QSize() << 0;
        QTest::newRow("turned") << ovxtest::jpegWithExif(colour, 6) << QSize() << 0;
        QTest::newRow("mirrored") << ovxtest::jpegWithExif(colour, 2, QString(), true) << QSize() << 0;
        // Sets the sample precision in the frame header from 8 to 12.
        QTest::newRow("12 bits") << patchedSegment(colour, 0xC0, 0, 12) << QSize() << 0;
        // 0xC0 marks a baseline frame, 0xC3 a lossless one and 0xC9, in the next row, a sequential
        // one with arithmetic coding. The rest of the file stays baseline, so the verdict has to
        // come from the marker.
        QTest::newRow("lossless") << withMarker(colour, 0xC0, 0xC3) << QSize() << 0;
        QTest::newRow("arithmetic") << withMarker(colour, 0xC0, 0xC9) << QSize() << 0;
        // Six bytes of precision, height, width and count come first, so offset 6 is the id of the
        // first component.
        QTest::newRow("RGB components") << patchedSegment(colour, 0xC0, 6, 'R') << QSize() << 0;
        QTest::newRow("cut off") << colour.left(colour.size() / 2) << QSize() << 0;
        // The length is given because a QByteArray made from the bare literal would end at its
        // first zero and add nothing.
        QTest::newRow("bytes after the end") << colour + QByteArray("\0\0", 2) << QSize() << 0;
        // The high byte of the quantization table's length becomes 0x7f, which makes the length at
        // least 32512 and points past the end of this small picture.
        QTest::newRow("bad segment length") << patchedSegment(colour, 0xDB, -2, char(0x7f)) << QSize() << 0;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        gradient(64, 48).save(&buffer, "PNG");
        QTest::newRow("PNG") << png << QSize() << 0;
        QTest::newRow("nothing") << QByteArray() << QSize() << 0;
    }
    void jpegsThatMayPass()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(int, components);
        OvxPdfJpegs::JpegInfo info;
        QCOMPARE(OvxPdfJpegs::inspect(bytes, &info), components > 0);
        // For a refused JPEG the info is not read, as nothing is expected of it.
        if (components > 0) {
            QCOMPARE(info.size, size);
            QCOMPARE(info.components, components);
        }
    }

    void compactCodingKeepsThePicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("recoded");
        const QByteArray colour = jpegOf(gradient(320, 240));
        QTest::newRow("baseline colour") << colour << true;
        QTest::newRow("grey") << jpegOf(gradient(240, 320, QImage::Format_Grayscale8)) << true;
        QTest::newRow("with EXIF") << ovxtest::jpegWithExif(colour, 1, "2024:05:17 10:00:00") << true;
        // Not a JPEG that passes, or one that does not read without a warning: left as it is.
        QTest::newRow("turned") << ovxtest::jpegWithExif(colour, 6, "2024:05:17 10:00:00") << false;
        // With the end marker put back the file closes as a whole one does; only reading the scan
        // shows that half of the data is missing.
        QTest::newRow("scan cut short") << colour.left(colour.size() / 2) + "\xff\xd9" << false;
        QTest::newRow("cut off") << colour.left(colour.size() / 2) << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }
    void compactCodingKeepsThePicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, recoded);
        const QByteArray coded = OvxPdfJpegs::compactCoding(bytes);
        if (!recoded) {
            // What cannot be recoded comes back byte for byte, so a caller can use the result
            // without asking whether anything was done.
            QCOMPARE(coded, bytes);
            return;
        }
        QVERIFY(coded.size() < bytes.size());
        // Two pictures that both failed to read would be equal as well, so the comparison below
        // needs one that is there.
        QVERIFY(!ovxtest::pictureOf(bytes).isEmpty());
        QCOMPARE(ovxtest::pictureOf(coded), ovxtest::pictureOf(bytes));
        OvxPdfJpegs::JpegInfo before;
        OvxPdfJpegs::JpegInfo after;
        QVERIFY(OvxPdfJpegs::inspect(bytes, &before));
        QVERIFY(OvxPdfJpegs::inspect(coded, &after));
        QCOMPARE(after.size, before.size);
        QCOMPARE(after.components, before.components);
        // The markers stay: the EXIF block with its capture time.
        QCOMPARE(OvxExif::dateTimeOriginal(coded), OvxExif::dateTimeOriginal(bytes));
    }

    void storedJpegsGoInAsTheyAre()
    {
        Window w;
        const int first = addDefect(w.project(), {{"number", "0001"}});
        const int second = addDefect(w.project(), {{"number", "0002"}, {"creation_date", QDate(2030, 1, 1)}});
        addPhoto(w.project(), first, 400, 300, QStringLiteral("Nordseite"));
        addPhoto(w.project(), first, 300, 400, QStringLiteral("Treppe"));
        const int grey = addPhoto(w.project(), second, 360, 360, QStringLiteral("Keller"));
        QVERIFY(storePicture(grey, jpegOf(gradient(360, 360, QImage::Format_Grayscale8)), QSize(360, 360)));
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        ovxtest::RecordingOpener opener;
        const int pages = printPdf(w.project(), path);
        // Opened once, and nothing but the finished PDF.
        QCOMPARE(opener.opened, QStringList(path));
        QCOMPARE(ovxtest::pdfPages(path), pages);
        QVERIFY(qpdfAccepts(path));
        // Only the PDF remains in the folder.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList(QStringLiteral("liste.pdf")));

        // The list shows the photos of the annex in place of their thumbnails (the grey photo too,
        // stored with a colour thumbnail of its shape), each stored JPEG recoded without loss and
        // held once.
        const QList<QByteArray> photos = storedPictures("image");
        // Three photos appear first in the list and then in the annex, so six streams are
        // expected, in the order of the image ids, twice over.
        QCOMPARE(ovxtest::jpegsNotAsStored(ovxtest::pdfJpegStreams(path), photos + photos), QString());
        // This counts the image objects in the raw file, where the lines around it count each
        // place an image is shown: 3 objects against 6 places.
        QCOMPARE(ovxtest::readFile(path).count("/Subtype /Image"), photos.size());
        const QList<ovxtest::PdfImage> images = ovxtest::pdfImages(path);
        QCOMPARE(images.size(), 2 * photos.size());
        const QList<QSize> sizes = {QSize(400, 300), QSize(300, 400), QSize(360, 360)};
        // Places 0 to 2 are the list and 3 to 5 the annex, so i % 3 finds the same photo in both;
        // remainder 2 is the grey one.
        for (int i = 0; i < images.size(); ++i) {
            QCOMPARE(images.at(i).encoding, QStringLiteral("jpeg"));
            QVERIFY2(images.at(i).size == sizes.at(i % 3), qPrintable(QString::number(i)));
            QCOMPARE(images.at(i).colour, QLatin1String(i % 3 == 2 ? "gray" : "rgb"));
        }
        const QString text = ovxtest::pdfText(path);
        for (const char *caption : {"Foto 1 von 2 zu Mangel 0001:", "Foto 2 von 2 zu Mangel 0001:",
                                    "Foto 1 von 1 zu Mangel 0002:", "Fototitel: Keller"})
            QVERIFY2(text.contains(QLatin1String(caption)), caption);
    }

    void sameTextAsOnThePrinter()
    {
        Window w;
        // The defects get 1, 2, 3, 4, 1 and 2 photos, 13 in all. Upright and landscape shapes
        // alternate within a defect, and the first shape changes from one defect to the next.
        for (int i = 0; i < 6; ++i) {
            const int id = addDefect(w.project(), {{"number", QString::number(3001 + i)},
                                                   {"description", QStringLiteral("Fuge offen %1").arg(i)},
                                                   {"creation_date", QDate(2024, 2, 1).addDays(i)}});
            for (int k = 0; k <= i % 4; ++k)
                addPhoto(w.project(), id, (i + k) % 2 ? 400 : 300, (i + k) % 2 ? 300 : 400,
                         QStringLiteral("Bild %1").arg(k + 1), QStringLiteral("Ansicht %1").arg(i));
        }
        const QString folder = ovxtest::freshDir();
        const QString pdf = folder + QStringLiteral("/liste.pdf");
        ovxtest::RecordingOpener opener;
        printPdf(w.project(), pdf);
        // The print dialog's printer is a file here: printed into a file, the list is a PDF file
        // as one saved as such, the stored JPEGs in their places.
        const QString printed = folder + QStringLiteral("/drucker.pdf");
        // The runner answers for any dialog that comes up, and rejects those that are not the
        // print dialog. The file name has to be set on the dialog's own printer before the dialog
        // is accepted.
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            if (!print)
                return int(QDialog::Rejected);
            print->printer()->setOutputFileName(printed);
            print->printer()->setResolution(600);
            return int(QDialog::Accepted);
        });
        WOXPrintDefects(w.project(), nullptr)
            .print(ovx::PrintOutput::Printer, allRecords(w.project()), WOXDefectListLayout::Detailed, true, true,
                   false);
        // Makes sure that the list is long enough for page breaks to matter in the comparison.
        QVERIFY(ovxtest::pdfPages(pdf) > 2);
        QCOMPARE(ovxtest::pdfPages(printed), ovxtest::pdfPages(pdf));
        QCOMPARE(ovxtest::pdfText(pdf), ovxtest::pdfText(printed));
        // The same pictures, of the same shapes.
        const QList<ovxtest::PdfImage> passed = ovxtest::pdfImages(pdf);
        const QList<ovxtest::PdfImage> drawn = ovxtest::pdfImages(printed);
        QCOMPARE(drawn.size(), passed.size());
        for (int i = 0; i < drawn.size(); ++i) {
            // Fits the passed size into the drawn one, so that only the shape counts and not the
            // scale: 400 x 300 against 300 x 226 gives 300 x 225, which is within the one pixel
            // left for rounding.
            const QSize fitted = passed.at(i).size.scaled(drawn.at(i).size, Qt::KeepAspectRatio);
            QVERIFY2(qAbs(fitted.width() - drawn.at(i).size.width()) <= 1
                         && qAbs(fitted.height() - drawn.at(i).size.height()) <= 1,
                     qPrintable(QString::number(i)));
        }
        QCOMPARE(ovxtest::pdfJpegStreams(printed), ovxtest::pdfJpegStreams(pdf));
        // Every page looks the same on both.
        for (int page = 1; page <= ovxtest::pdfPages(pdf); ++page) {
            const QImage a = ovxtest::pdfPageImage(pdf, page, 40);
            const QImage b = ovxtest::pdfPageImage(printed, page, 40);
            // Must come before meanDifference, which takes the rows and columns of the first
            // picture for both.
            QCOMPARE(a.size(), b.size());
            const double difference = meanDifference(a, b);
            QVERIFY2(difference < 1.0, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(difference)));
        }
    }

    void otherPicturesAreDrawnAsBefore_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        const QByteArray colour = jpegOf(gradient(400, 300));
        QTest::newRow("CMYK") << cmykJpeg() << "image/jpeg";
        QTest::newRow("turned") << ovxtest::jpegWithExif(colour, 6) << "image/jpeg";
        QTest::newRow("bytes after the end") << colour + QByteArray("\0\0", 2) << "image/jpeg";
        // The bytes are a JPEG that would pass; the stored content type alone keeps it from going
        // in as stored.
        QTest::newRow("other content type") << colour << "image/png";
    }
    void otherPicturesAreDrawnAsBefore()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QVERIFY(!bytes.isEmpty());
        QImage decoded;
        // The size is taken from the decoding, since the rows differ in size: the CMYK picture is
        // 320 x 240, the others are made from 400 x 300.
        QVERIFY(decoded.loadFromData(bytes));
        Window w;
        const int id = addDefect(w.project(), {{"number", "0007"}});
        const int photo = addPhoto(w.project(), id, 400, 300, QStringLiteral("Decke"));
        QVERIFY(storePicture(photo, bytes, decoded.size(), type));
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        ovxtest::RecordingOpener opener;
        printPdf(w.project(), path);
        QVERIFY(qpdfAccepts(path));
        QVERIFY(ovxtest::pdfText(path).contains(QStringLiteral("Foto 1 von 1 zu Mangel 0007:")));
        // The thumbnail passes; the photo is drawn from its decoding at the decoded size.
        const QList<QByteArray> streams = ovxtest::pdfJpegStreams(path);
        // One stream for the list and one for the annex. Unlike a photo that passes, this one does
        // not take the place of its thumbnail in the list.
        QCOMPARE(streams.size(), 2);
        // value(0) gives an empty array if nothing is stored, so the check fails instead of
        // reading past the list.
        QCOMPARE(ovxtest::jpegsNotAsStored({streams.at(0)}, {storedPictures("thumbnail").value(0)}), QString());
        QVERIFY(streams.at(1) != bytes);
        const QList<ovxtest::PdfImage> images = ovxtest::pdfImages(path);
        QCOMPARE(images.size(), 2);
        QCOMPARE(images.at(1).size, decoded.size());
    }

    void largerThanPrintSizeIsReduced()
    {
        Window w;
        const int id = addDefect(w.project(), {{"number", "0008"}});
        const int photo = addPhoto(w.project(), id, 400, 300);
        const QByteArray large = jpegOf(gradient(4000, 3000));
        QVERIFY(storePicture(photo, large, QSize(4000, 3000)));
        const QString path = ovxtest::freshDir() + QStringLiteral("/liste.pdf");
        ovxtest::RecordingOpener opener;
        printPdf(w.project(), path);
        QVERIFY(qpdfAccepts(path));
        const QList<ovxtest::PdfImage> images = ovxtest::pdfImages(path);
        QCOMPARE(images.size(), 2);
        // One landscape on an A4 page holds no more than about 2100 pixels at 300 dpi.
        QVERIFY2(images.at(1).size.width() < 2200, qPrintable(QString::number(images.at(1).size.width())));
        // The lower bound keeps a picture reduced far too much, such as the 400 pixels of the
        // photo replaced above, from passing as well.
        QVERIFY(images.at(1).size.width() > 1000);
        // The shape stays 4 to 3: a width of 2000 asks for a height of 1500.
        QCOMPARE(images.at(1).size.height(), qRound(images.at(1).size.width() * 0.75));
        QVERIFY(!ovxtest::pdfJpegStreams(path).contains(large));
    }

    void targetTakenWhilePaintingIsReported()
    {
        Window w;
        const int id = addDefect(w.project(), {{"number", "0009"}});
        addPhoto(w.project(), id, 400, 300);
        const QString folder = ovxtest::freshDir();
        const QString path = folder + QStringLiteral("/liste.pdf");
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        ovxtest::RecordingOpener opener;
        // Has to be in place before painting, because the message under test comes up while
        // sl_PrintPreview runs.
        ovxtest::RecordedBoxes recorded;
        WOXPrintDefects printout(w.project(), nullptr);
        // The steps of a print job are called one by one here, as a single call of print would
        // leave no moment to take the name in between. They build on each other: the job first,
        // then its printer, then the target file.
        QVERIFY(printout.prepareJob(ovx::PrintOutput::PdfFile, allRecords(w.project()), WOXDefectListLayout::Detailed,
                                    true, true, false));
        QVERIFY(printout.createPrinter());
        QVERIFY(printout.savePdf(true));
        // The name is taken by a folder once painting has begun: the PDF cannot go there.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("liste.pdf")));
        printout.sl_PrintPreview(printout.printer());
        QCOMPARE(recorded.titles(), QStringList(QStringLiteral("Dateifehler")));
        QVERIFY(recorded.texts().first().startsWith(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(path)));
        // A PDF that did not reach its place must not be shown to the user.
        QVERIFY(opener.opened.isEmpty());
        // The folder that took the name is still there and was not replaced by the PDF.
        QVERIFY(QFileInfo(path).isDir());
        // Neither the painted file nor a part of the PDF is left.
        QCOMPARE(ovxtest::filesIn(folder), QStringList());
    }
};

// The class has Q_OBJECT and is declared in a source file rather than a header, so the moc output
// has to be included below, after the declaration.
OVX_TEST_CLASS(TestPdfPictures)
#include "tst_printpictures.moc"
