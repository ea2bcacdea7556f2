// Pictures and dictations of a diary: import with the EXIF orientation, scaling and
// thumbnails, replacing, reading, counting and deleting; and pictures as files.
#include "diaryfixture.h"
#include "fixtures.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentimages.h"
#include "largepictures.h"
#include "lifecycle.h"
#include "ovxtest.h"

#include <QBuffer>
#include <QDir>
#include <QSettings>
#include <QSqlQuery>

// QTest::addColumn and QFETCH carry values as QVariant, so the enum has to be known to Qt's
// meta-type system before saveImageToFile_data can use it as a column.
Q_DECLARE_METATYPE(KAVImageFileResult)

namespace {
// The order has to match the probes in redCorner, whose index is compared with these values.
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

using ovxtest::markedPicture;

// The format is named because a buffer has no file name to take it from. If the encoding fails,
// the result is empty or incomplete, since save()'s return value isn't passed on.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage decode(const QByteArray &bytes)
{
    return QImage::fromData(bytes);
}

// JPEG coding and scaling shift colours a little, so red is a range here and not exactly 255, 0,
// 0.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// The corner of the picture that holds the red quarter; -1 when none or more than one does.
int redCorner(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    // The probes sit in the middle of each quarter, away from the borders where scaling and JPEG
    // blend colours. For 1000 x 750 they are (250,187), (750,187), (250,562) and (750,562).
    const QList<QPoint> probes{{w / 4, h / 4}, {w * 3 / 4, h / 4}, {w / 4, h * 3 / 4}, {w * 3 / 4, h * 3 / 4}};
    int found = -1;
    for (int corner = 0; corner < probes.size(); ++corner) {
        if (!isRed(image.pixel(probes.at(corner))))
            continue;
        // A second red quarter makes the answer ambiguous: a picture that is red all over gives
        // -1, not TopLeft.
        if (found >= 0)
            return -1;
        found = corner;
    }
    return found;
}

// An invalid QVariant removes the key, so the program's own default photo size applies.
void setPhotoSize(const QVariant &size)
{
    QSettings settings;
    if (size.isValid())
        settings.setValue(KavKeys::ImageSize, size);
    else
        settings.remove(KavKeys::ImageSize);
}

// For an id without a row the map stays empty, and the size helpers below then give 0 x 0, which
// no test expects.
QVariantMap metadataOf(KAVDocument *document, int id)
{
    QVariantMap metadata;
    document->images().imageMetadata(id, metadata);
    return metadata;
}

// This is the size recorded in the row's columns. The tests compare it separately with the size of
// the decoded picture, as the two could drift apart.
QSize imageSizeOf(const QVariantMap &metadata)
{
    return QSize(metadata.value("image_width").toInt(), metadata.value("image_height").toInt());
}

QSize thumbnailSizeOf(const QVariantMap &metadata)
{
    return QSize(metadata.value("thumbnail_width").toInt(), metadata.value("thumbnail_height").toInt());
}
} // namespace

// Most checks look at a picture twice, in the recorded columns and in the decoded bytes. The very
// large pictures are read in a child process, so that the memory measured is that of the reading
// alone.
class TestImageStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and each data row, so a photo size set by one
    // run doesn't reach the next.
    void init() { ovxtest::clearSettings(); }

    // The source is 640 x 480 with the red quarter at the top left. By default the longer edge
    // becomes 1000, a factor of 1.5625, which gives 1000 x 750; the thumbnail's longer edge
    // becomes 240, a factor of 0.375, which gives 240 x 180.
    void importFromFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QVariant>("photoSize");
        QTest::addColumn<int>("orientation"); // 0: no EXIF block
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("thumbnail");
        QTest::addColumn<int>("corner");
        const QSize landscape(1000, 750);
        const QSize portrait(750, 1000);
        const QSize wideThumb(240, 180);
        const QSize tallThumb(180, 240);
        QTest::newRow("no EXIF, default size") << "photo.jpg" << QVariant() << 0 << false << landscape << wideThumb << int(TopLeft);
        QTest::newRow("orientation 1") << "photo.jpg" << QVariant() << 1 << false << landscape << wideThumb << int(TopLeft);
        // Orientation 6 asks for a quarter turn clockwise: the sides swap and the top left corner
        // moves to the top right. Both byte orders of the EXIF block must lead to the same result.
        QTest::newRow("orientation 6, Intel order") << "photo.jpg" << QVariant() << 6 << false << portrait << tallThumb << int(TopRight);
        QTest::newRow("orientation 6, Motorola order") << "photo.jpg" << QVariant() << 6 << true << portrait << tallThumb << int(TopRight);
        // Orientation 8 is the quarter turn the other way, so red ends at the bottom left.
        QTest::newRow("orientation 8") << "photo.jpg" << QVariant() << 8 << false << portrait << tallThumb << int(BottomLeft);
        // A half turn keeps the size, so the red corner is the one value that tells this row from
        // orientation 1.
        QTest::newRow("orientation 3") << "photo.jpg" << QVariant() << 3 << true << landscape << wideThumb << int(BottomRight);
        // Mirrored orientations are not applied: even 5 and 7, which would swap the sides, are
        // stored as landscape with red still at the top left.
        for (int mirrored : {2, 4, 5, 7})
            QTest::addRow("mirrored orientation %d", mirrored) << "photo.jpg" << QVariant() << mirrored << false << landscape << wideThumb << int(TopLeft);
        // The turned picture is 480 x 640, and 500/640 brings it to 375 x 500. The thumbnail has
        // an edge of its own and stays 180 x 240.
        QTest::newRow("photo size 500") << "photo.jpg" << QVariant(500) << 6 << false << QSize(375, 500) << tallThumb << int(TopRight);
        // The signs € and ✓ have no Latin-1 code, and they stand in both the folder and the file
        // name. The portrait result shows that the orientation was read through this path too, not
        // just the picture.
        QTest::newRow("path outside Latin-1") << QString::fromUtf8("Baustelle Süd €/Straße ✓.jpg") << QVariant() << 6 << false
                                              << portrait << tallThumb << int(TopRight);
        QTest::newRow("PNG without EXIF") << "plan.png" << QVariant() << 0 << false << landscape << wideThumb << int(TopLeft);
    }
    void importFromFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QVariant, photoSize);
        QFETCH(int, orientation);
        QFETCH(bool, bigEndian);
        QFETCH(QSize, stored);
        QFETCH(QSize, thumbnail);
        QFETCH(int, corner);
        setPhotoSize(photoSize);
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        QVERIFY(document);
        const bool png = fileName.endsWith(".png");
        QByteArray bytes = encode(markedPicture(640, 480), png ? "PNG" : "JPEG");
        // With orientation 0 the plain encoder output is used, so those rows cover files without
        // an EXIF block.
        if (orientation > 0)
            bytes = ovxtest::jpegWithExif(bytes, orientation, QString(), bigEndian);
        const QString path = diary.dir() + QLatin1Char('/') + fileName;
        QVERIFY(ovxtest::writeFile(path, bytes));

        const int id = document->images().insertImageFromFile(path);
        QCOMPARE(id, 1);
        const QVariantMap metadata = metadataOf(document, id);
        QCOMPARE(imageSizeOf(metadata), stored);
        QCOMPARE(thumbnailSizeOf(metadata), thumbnail);
        // The type is image/jpeg for plan.png as well, because the import encodes the picture anew
        // instead of keeping the file's bytes.
        QCOMPARE(metadata.value("image_ct").toString(), QString("image/jpeg"));
        QCOMPARE(metadata.value("thumbnail_ct").toString(), QString("image/jpeg"));

        const QByteArray storedBytes = document->images().imageData(id);
        // FF D8 opens a JPEG stream, so the bytes themselves have to agree with the recorded
        // content type.
        QVERIFY(storedBytes.startsWith("\xFF\xD8"));
        const QImage picture = decode(storedBytes);
        QCOMPARE(picture.size(), stored);
        // The corner is looked up in the decoded pixels: the turn has to be in the picture itself,
        // and in the thumbnail as well, not just in the recorded width and height.
        QCOMPARE(redCorner(picture), corner);
        const QImage small = decode(document->images().thumbnailData(id));
        QCOMPARE(small.size(), thumbnail);
        QCOMPARE(redCorner(small), corner);
    }

    void unreadableFileStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("no picture in here");
    }
    void unreadableFileStoresNothing()
    {
        QFETCH(QByteArray, content);
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        const QString path = diary.dir() + "/photo.jpg";
        // A null array means that no file is written at all, which is different from an existing
        // file with useless content.
        if (!content.isNull())
            QVERIFY(ovxtest::writeFile(path, content));
        // This raises the count of deleted pictures to 1, so the check after the import can show
        // that a failed import leaves it alone. A successful one sets it back to 0.
        QVERIFY(document->images().deleteImage(99));
        QCOMPARE(document->images().deletedImageCount(), 1);
        QCOMPARE(document->images().insertImageFromFile(path), -1);
        QCOMPARE(document->images().deletedImageCount(), 1);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM image").toInt(), 0);
    }

    // The count rises with each delete and a successful import from a file resets it, so it goes
    // 0, 1, 0, 1 here. The second import gets id 2: the id of the deleted picture isn't handed out
    // again.
    void deletedPicturesCount()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        const QString path = diary.dir() + "/photo.jpg";
        QVERIFY(ovxtest::writeFile(path, encode(markedPicture(64, 48), "JPEG")));
        QCOMPARE(document->images().insertImageFromFile(path), 1);
        QCOMPARE(document->images().deletedImageCount(), 0);
        QVERIFY(document->images().deleteImage(1));
        QCOMPARE(document->images().deletedImageCount(), 1);
        QCOMPARE(document->images().insertImageFromFile(path), 2);
        QCOMPARE(document->images().deletedImageCount(), 0);
        // A row that does not exist: the statement runs, the count still rises.
        QVERIFY(document->images().deleteImage(77));
        QCOMPARE(document->images().deletedImageCount(), 1);
        QCOMPARE(document->images().allImageIds(), QList<int>({2}));
    }

    void sketchKeepsItsSize()
    {
        // A photo size below the sketch's 800 pixels is set on purpose: insertImage must ignore
        // it, while the thumbnail is still reduced by 240/800 to 240 x 180.
        setPhotoSize(500);
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        QVERIFY(document->images().deleteImage(5));
        const int id = document->images().insertImage(QPixmap::fromImage(markedPicture(800, 600)));
        QCOMPARE(id, 1);
        const QVariantMap metadata = metadataOf(document, id);
        QCOMPARE(imageSizeOf(metadata), QSize(800, 600));
        QCOMPARE(thumbnailSizeOf(metadata), QSize(240, 180));
        QCOMPARE(decode(document->images().imageData(id)).size(), QSize(800, 600));
        // Unlike an import from a file, inserting a sketch doesn't reset the count of deleted
        // pictures.
        QCOMPARE(document->images().deletedImageCount(), 1);
        // A null pixmap gives -1 and adds no row, so the table still holds just the first sketch.
        QCOMPARE(document->images().insertImage(QPixmap()), -1);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM image").toInt(), 1);
    }

    void storeImageReplacesPicture_data()
    {
        QTest::addColumn<bool>("scale");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("thumbnail");
        // The new picture is 300 x 400. With scaling it is enlarged by 500/400 to 375 x 500; the
        // thumbnail is 180 x 240 either way.
        QTest::newRow("own size") << false << QSize(300, 400) << QSize(180, 240);
        QTest::newRow("scaled to the photo size") << true << QSize(375, 500) << QSize(180, 240);
    }
    void storeImageReplacesPicture()
    {
        QFETCH(bool, scale);
        QFETCH(QSize, stored);
        QFETCH(QSize, thumbnail);
        setPhotoSize(500);
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        const int id = document->images().insertImage(QPixmap::fromImage(markedPicture(800, 600)));
        // A made-up content type shows whether the replacement writes this column. It has to
        // survive, so storeImage changes the picture, the thumbnail and the sizes but not
        // image_ct.
        QVERIFY(diary.exec("UPDATE image SET image_ct = 'image/x-kept' WHERE id = ?", {id}));

        // A quarter turn makes 400 x 300 into 300 x 400 and moves the red quarter to the top
        // right, so a thumbnail left over from the first picture would be noticed.
        const QImage turned = markedPicture(400, 300).transformed(QTransform().rotate(90));
        // storeImage returns 0 for success and -1 for failure, not an id as insertImage does.
        QCOMPARE(document->images().storeImage(id, QPixmap::fromImage(turned), scale), 0);
        const QVariantMap metadata = metadataOf(document, id);
        QCOMPARE(metadata.value("image_ct").toString(), QString("image/x-kept"));
        QCOMPARE(imageSizeOf(metadata), stored);
        QCOMPARE(thumbnailSizeOf(metadata), thumbnail);
        QCOMPARE(decode(document->images().thumbnailData(id)).size(), thumbnail);
        QCOMPARE(redCorner(decode(document->images().thumbnailData(id))), int(TopRight));
        QCOMPARE(document->images().allImageIds(), QList<int>({id}));

        // A null pixmap is refused before anything is lost: the picture stored above keeps its
        // size.
        QCOMPARE(document->images().storeImage(id, QPixmap(), scale), -1);
        QCOMPARE(imageSizeOf(metadataOf(document, id)), stored);
        // An id without row: the statement runs and changes nothing.
        QCOMPARE(document->images().storeImage(42, QPixmap::fromImage(markedPicture(10, 10)), scale), 0);
        QCOMPARE(document->images().allImageIds(), QList<int>({id}));
    }

    void readers()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        const int id = document->images().insertImage(QPixmap::fromImage(markedPicture(320, 240)));
        QCOMPARE(document->images().imagePixmap(id).size(), QSize(320, 240));
        // Thumbnails are enlarged when needed only up to their edge; here 320 x 240 shrinks by
        // 0.75 to 240 x 180.
        QCOMPARE(document->images().thumbnailPixmap(id).size(), QSize(240, 180));

        // Id 8 has no row. The readers answer with null arrays and null pixmaps, so a caller can
        // tell a missing picture by isNull().
        QVERIFY(document->images().imageData(8).isNull());
        QVERIFY(document->images().thumbnailData(8).isNull());
        QVERIFY(document->images().imagePixmap(8).isNull());
        QVERIFY(document->images().thumbnailPixmap(8).isNull());
        // imageMetadata returns false for a missing row and leaves the caller's map as it was, so
        // entries from an earlier call would still be in it.
        QVariantMap untouched{{"kept", 1}};
        QVERIFY(!document->images().imageMetadata(8, untouched));
        QCOMPARE(untouched, QVariantMap({{"kept", 1}}));

        // Bytes that don't decode give null pixmaps.
        QVERIFY(diary.exec("UPDATE image SET image = ?, thumbnail = ? WHERE id = ?",
                           {QByteArray("broken"), QByteArray("broken"), id}));
        QVERIFY(document->images().imagePixmap(id).isNull());
        QVERIFY(document->images().thumbnailPixmap(id).isNull());
    }

    // A diary whose stored photo and thumbnail are a grey PNG of 30,000 x 30,000 pixels (an
    // exchange file or another program wrote them): the photo dialog's picture, the thumbnail
    // and the photo row's tool tip are read within the largest photo size and the thumbnail
    // edge, far below the memory of the whole picture.
    void storedLargePicturesAreReadWithinTheBound()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/Grau.qk2");
        QVERIFY(lifecycle::makeDiary(path));
        {
            // The block ends the life of this handle before removeDatabase below; Qt warns about a
            // connection that is removed while a QSqlDatabase still refers to it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pictures"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            const QByteArray grey = ovxtest::largePngBytes(30000, 30000, ovxtest::PngCoding::Grey);
            // The columns claim a JPEG of 1000 x 1000 while the bytes are a PNG of 30,000 x
            // 30,000, so a reader that trusted the recorded size would not notice how large the
            // picture is. Decoded whole at 32 bits a pixel it would take 3.6 GB.
            QVERIFY(ovxtest::insertRow(db, "image", {{"id", 1}, {"image", grey}, {"image_ct", "image/jpeg"},
                                                     {"image_width", 1000}, {"image_height", 1000}, {"thumbnail", grey},
                                                     {"thumbnail_ct", "image/jpeg"}, {"thumbnail_width", 240},
                                                     {"thumbnail_height", 240}}) > 0);
            QVERIFY(ovxtest::insertRow(db, "entry", {{"id", 7}, {"number", "001"}}) > 0);
            // The photo row ties image 1 to entry 7, the id that the child gets as its last
            // argument.
            QVERIFY(ovxtest::insertRow(db, "entry_photo", {{"id", 60}, {"entry_id", 7}, {"type", 1}, {"photo_image_id", 1},
                                                           {"comment", "Decke"}, {"pos", 1}}) > 0);
            // The file is closed here because another process opens it next.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pictures"));
        // The reading runs in a process of its own, as the test process has already used memory
        // for building the PNG and would blur the peak.
        const ovxtest::MeasuredRun run = ovxtest::runMeasured(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                                                              {QStringLiteral("pictures"), path, QStringLiteral("7")},
                                                              ovxtest::PictureChildAddressSpace);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        // The square picture is read at up to 5000 pixels an edge, the thumbnail and the tool tip
        // at 240. On a mismatch the child's output is printed as the failure message.
        QVERIFY2(run.output.contains("photo 5000x5000 thumbnail 240x240 tip 240x240\n"), run.output.constData());
        QVERIFY2(run.peakKilobytes < ovxtest::PictureReadPeakKilobytes, qPrintable(QString::number(run.peakKilobytes)));
    }

    // A grey or 1-bit PNG of 30,000 x 30,000 pixels added as a photo is read row by row into
    // the photo size.
    void greyAndOneBitPngsAreStoredAsPhotos_data()
    {
        // The coding travels as an int, which needs no meta-type registration, and is turned back
        // into the enum when the PNG is written.
        QTest::addColumn<int>("coding");
        QTest::newRow("grey") << int(ovxtest::PngCoding::Grey);
        QTest::newRow("1-bit") << int(ovxtest::PngCoding::OneBit);
    }
    void greyAndOneBitPngsAreStoredAsPhotos()
    {
        QFETCH(int, coding);
        const QString dir = ovxtest::freshDir();
        const QString png = dir + QStringLiteral("/grau.png");
        QVERIFY(ovxtest::writeLargePng(png, 30000, 30000, ovxtest::PngCoding(coding)));
        const QString path = dir + QStringLiteral("/Fotos.qk2");
        QVERIFY(lifecycle::makeDiary(path));
        const ovxtest::MeasuredRun run = ovxtest::runMeasured(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                                                              {QStringLiteral("photo"), path, png},
                                                              ovxtest::PictureChildAddressSpace);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        // No photo size is set, so the square picture is stored with both edges at the default of
        // 1000.
        QVERIFY2(run.output.contains("photo 1000x1000\n"), run.output.constData());
        QVERIFY2(run.peakKilobytes < ovxtest::PictureReadPeakKilobytes, qPrintable(QString::number(run.peakKilobytes)));
    }

    // Rows of entry_photo are counted whatever their type, hence 2. The logo is referred to by the
    // kav table and still gives 0, so a 0 means that no photo row uses the picture, not that
    // nothing does.
    void useCount()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        const int photo = document->images().insertImage(QPixmap::fromImage(markedPicture(20, 20)));
        const int logo = document->images().insertImage(QPixmap::fromImage(markedPicture(20, 20)));
        QVERIFY(diary.insert("kav", {{"id", 1}, {"name", "P"}, {"logo_image_id", logo}}) > 0);
        QVERIFY(diary.insert("entry_photo", {{"id", 1}, {"entry_id", 1}, {"type", 1}, {"photo_image_id", photo}}) > 0);
        QVERIFY(diary.insert("entry_photo", {{"id", 2}, {"entry_id", 2}, {"type", 2}, {"photo_image_id", photo}}) > 0);
        QCOMPARE(document->images().imageUseCount(photo), 2);
        QCOMPARE(document->images().imageUseCount(logo), 0);
        // With the table gone the count can't be taken and -1 is returned, which a caller must not
        // mistake for an unused picture.
        QVERIFY(diary.exec("DROP TABLE entry_photo"));
        QCOMPARE(document->images().imageUseCount(photo), -1);
    }

    void deleteAudio()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        QCOMPARE(diary.insert("audio", {{"recording", QByteArray("wav")}, {"recording_status", 1}}), 1);
        // Id 0 stands for no recording: the call succeeds but deletes and counts nothing.
        QVERIFY(document->images().deleteAudio(0));
        QCOMPARE(document->images().deletedAudioCount(), 0);
        QVERIFY(document->images().deleteAudio(1));
        QCOMPARE(document->images().deletedAudioCount(), 1);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM audio").toInt(), 0);
        // A statement that fails returns false and leaves the count at 1, whereas a delete that
        // runs raises it.
        QVERIFY(diary.exec("DROP TABLE audio"));
        QVERIFY(!document->images().deleteAudio(2));
        QCOMPARE(document->images().deletedAudioCount(), 1);
    }
};

// Pictures are written to the image folder on the first request for their path, and later requests
// reuse the file. The tests follow such a file from there: recorded for the upload, dropped when
// its picture changes, removed with the folder.
class TestImageFiles : public QObject
{
    Q_OBJECT
private:
    // A diary with image 17 and an image folder.
    struct Diary {
        // The document pointer comes from the fixture and is not deleted here, so it may be used
        // only while this struct lives.
        ovxtest::DiaryFixture fixture;
        KAVDocument *document = nullptr;
        Diary()
        {
            // If the diary or its image folder can't be had, the constructor stops early and image
            // 17 doesn't exist.
            document = fixture.open();
            if (!document || !document->images().createImageFolder())
                return;
            document->images().insertImage(QPixmap::fromImage(markedPicture(640, 480)));
            // No WHERE is needed, as the picture just inserted is the only row. The higher id
            // makes numeric and alphabetical order differ in uploadRecordsInIdOrder.
            fixture.exec("UPDATE image SET id = 17");
        }
    };

    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    // Asking for a path is what writes the file. It has to hold the stored bytes unchanged, as a
    // second JPEG encoding would cost quality and break the comparison.
    void filesHoldTheStoredBytes()
    {
        Diary diary;
        KAVDocument *document = diary.document;
        const QString folder = document->images().imageFolder();
        QVERIFY(QFileInfo(folder).isDir());
        const QString picture = document->images().imagePath(17);
        const QString thumbnail = document->images().thumbnailPath(17);
        QCOMPARE(picture, QDir(folder).filePath("image-17.jpg"));
        QCOMPARE(thumbnail, QDir(folder).filePath("image-17-thumbnail.jpg"));
        QCOMPARE(ovxtest::readFile(picture), document->images().imageData(17));
        QCOMPARE(ovxtest::readFile(thumbnail), document->images().thumbnailData(17));
        // Two empty arrays would pass the comparisons above as well; this rules that out.
        QVERIFY(!document->images().imageData(17).isEmpty());
    }

    void pathIsWrittenOnce()
    {
        Diary diary;
        KAVDocument *document = diary.document;
        const QString path = document->images().imagePath(17);
        // The marker replaces the picture's bytes. If it survives the next imagePath call, the
        // existing file was reused and not written again.
        QVERIFY(ovxtest::writeFile(path, "marker"));
        QCOMPARE(document->images().imagePath(17), path);
        QCOMPARE(ovxtest::readFile(path), QByteArray("marker"));

        // The upload name takes the file already written and records its absolute path once.
        QCOMPARE(document->images().imagePathForUpload(17), QString("image-17.jpg"));
        QCOMPARE(document->images().imagePathForUpload(17), QString("image-17.jpg"));
        QCOMPARE(ovxtest::readFile(path), QByteArray("marker"));
        // The upload name is relative to the folder, while the recorded name is absolute. Two
        // requests for the same picture leave one entry.
        QCOMPARE(document->images().photoAlbumImageNames(), QStringList({QFileInfo(path).absoluteFilePath()}));
    }

    void uploadRecordsInIdOrder()
    {
        Diary diary;
        KAVDocument *document = diary.document;
        QCOMPARE(document->images().insertImage(QPixmap::fromImage(markedPicture(30, 30))), 18);
        // A new picture continues after 17 and gets 18; it is renumbered to 3 so that the lower id
        // belongs to the later picture.
        QVERIFY(diary.fixture.exec("UPDATE image SET id = 3 WHERE id = 18"));
        // The requests come in the wrong order on purpose, 17 before 3 and thumbnails before
        // pictures.
        QCOMPARE(document->images().thumbnailPathForUpload(17), QString("image-17-thumbnail.jpg"));
        QCOMPARE(document->images().imagePathForUpload(17), QString("image-17.jpg"));
        QCOMPARE(document->images().thumbnailPathForUpload(3), QString("image-3-thumbnail.jpg"));
        QCOMPARE(document->images().imagePathForUpload(3), QString("image-3.jpg"));
        const QDir folder(document->images().imageFolder());
        // The list gives the pictures first and then the thumbnails, each by numeric id. Sorting
        // by name would put image-17 before image-3.
        QCOMPARE(document->images().photoAlbumImageNames(),
                 QStringList({folder.absoluteFilePath("image-3.jpg"), folder.absoluteFilePath("image-17.jpg"),
                              folder.absoluteFilePath("image-3-thumbnail.jpg"),
                              folder.absoluteFilePath("image-17-thumbnail.jpg")}));
        QCOMPARE(ovxtest::readFile(folder.filePath("image-3.jpg")), document->images().imageData(3));
        // The reset forgets the recorded names but leaves the four written files in the folder.
        document->images().resetPhotoAlbumState();
        QVERIFY(document->images().photoAlbumImageNames().isEmpty());
        QCOMPARE(filesIn(folder.path()).size(), 4);
    }

    // An id without a row gives an empty path from all four calls, and neither a file nor a
    // recorded name is left behind.
    void missingPictureWritesNothing()
    {
        Diary diary;
        KAVDocument *document = diary.document;
        QCOMPARE(document->images().imagePath(99), QString());
        QCOMPARE(document->images().thumbnailPath(99), QString());
        QCOMPARE(document->images().imagePathForUpload(99), QString());
        QCOMPARE(document->images().thumbnailPathForUpload(99), QString());
        QVERIFY(filesIn(document->images().imageFolder()).isEmpty());
        QVERIFY(document->images().photoAlbumImageNames().isEmpty());
    }

    void noImageFolderWritesNothing()
    {
        // The plain fixture is used instead of Diary, so createImageFolder is never called. The
        // picture exists, yet with no folder to write to its path is empty.
        ovxtest::DiaryFixture diary;
        KAVDocument *document = diary.open();
        QCOMPARE(document->images().insertImage(QPixmap::fromImage(markedPicture(30, 30))), 1);
        QCOMPARE(document->images().imagePath(1), QString());
        QCOMPARE(document->images().imagePathForUpload(1), QString());
    }

    // A picture stored again or deleted takes its written files with it.
    void changedPictureDropsItsFiles()
    {
        Diary diary;
        KAVDocument *document = diary.document;
        const QString picture = document->images().imagePath(17);
        QCOMPARE(document->images().thumbnailPathForUpload(17), QString("image-17-thumbnail.jpg"));
        // Replacing the picture removes both its files and the recorded upload name. Without that
        // imagePath would go on handing out the old picture, since it doesn't rewrite a file that
        // exists.
        QCOMPARE(document->images().storeImage(17, QPixmap::fromImage(markedPicture(100, 200)), false), 0);
        QVERIFY(filesIn(document->images().imageFolder()).isEmpty());
        QVERIFY(document->images().photoAlbumImageNames().isEmpty());
        // The path is the same as before, but the file is written anew from the replaced picture,
        // as its 100 x 200 pixels show.
        QCOMPARE(document->images().imagePath(17), picture);
        QCOMPARE(ovxtest::readFile(picture), document->images().imageData(17));
        QCOMPARE(QImage(picture).size(), QSize(100, 200));

        // Deleting takes the file along too, and a later request finds no row and gives an empty
        // path.
        QVERIFY(document->images().deleteImage(17));
        QVERIFY(!QFile::exists(picture));
        QCOMPARE(document->images().imagePath(17), QString());
    }

    void removeImageFolder()
    {
        Diary diary;
        KAVDocument *document = diary.document;
        const QString folder = document->images().imageFolder();
        // One file is written through the upload call and one through the plain call, so the
        // folder isn't empty when it is removed and one name is recorded.
        QVERIFY(!document->images().imagePathForUpload(17).isEmpty());
        QVERIFY(!document->images().thumbnailPath(17).isEmpty());
        document->images().removeImageFolder();
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(document->images().imageFolder().isEmpty());
        QVERIFY(document->images().photoAlbumImageNames().isEmpty());
        // The picture is still stored, but the folder isn't created again on request, so the path
        // stays empty until createImageFolder is called.
        QCOMPARE(document->images().imagePath(17), QString());
    }

    void saveImageToFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<KAVImageFileResult>("result");
        QTest::addColumn<QByteArray>("magic"); // start of the written file; null: no file
        // The file name's extension alone chooses the format, in upper or lower case. The first
        // bytes are checked because a JPEG under the name photo.png would still load as a picture.
        QTest::newRow("png") << "photo.png" << KAVImageFileResult::Written << QByteArray("\x89PNG");
        QTest::newRow("PNG upper case") << "photo.PNG" << KAVImageFileResult::Written << QByteArray("\x89PNG");
        QTest::newRow("jpg") << "photo.jpg" << KAVImageFileResult::Written << QByteArray("\xFF\xD8");
        QTest::newRow("bmp") << "photo.bmp" << KAVImageFileResult::Written << QByteArray("BM");
        QTest::newRow("tif") << "photo.tif" << KAVImageFileResult::Written << QByteArray("II*");
        // In these two rows the picture is there but the file can't be written, which is
        // NotWritten and not NoPicture.
        QTest::newRow("no image format") << "photo.xyz" << KAVImageFileResult::NotWritten << QByteArray();
        QTest::newRow("missing folder") << "missing/photo.png" << KAVImageFileResult::NotWritten << QByteArray();
    }
    void saveImageToFile()
    {
        QFETCH(QString, fileName);
        QFETCH(KAVImageFileResult, result);
        QFETCH(QByteArray, magic);
        Diary diary;
        const QString path = diary.fixture.dir() + QLatin1Char('/') + fileName;
        QCOMPARE(diary.document->images().saveImageToFile(17, path), result);
        // A failed save must not leave an empty or partial file behind, and there is nothing more
        // to check in that case.
        if (magic.isNull()) {
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
        QVERIFY(ovxtest::readFile(path).startsWith(magic));
        const QImage written(path);
        // The file has the stored picture's own size and is not turned, whatever the format.
        QCOMPARE(written.size(), QSize(640, 480));
        QCOMPARE(redCorner(written), int(TopLeft));
    }

    void saveImageToFileReplacesAndRefuses()
    {
        Diary diary;
        const QString path = diary.fixture.dir() + "/photo.png";
        // An existing file is replaced without asking, so a caller who wants a confirmation has to
        // get it before the call.
        QVERIFY(ovxtest::writeFile(path, "old file"));
        QCOMPARE(diary.document->images().saveImageToFile(17, path), KAVImageFileResult::Written);
        QVERIFY(ovxtest::readFile(path).startsWith("\x89PNG"));

        const QString other = diary.fixture.dir() + "/none.png";
        // A missing row and stored bytes that don't decode both give NoPicture, and in neither
        // case is the target file created.
        QCOMPARE(diary.document->images().saveImageToFile(99, other), KAVImageFileResult::NoPicture);
        QVERIFY(!QFileInfo::exists(other));
        QVERIFY(diary.fixture.exec("UPDATE image SET image = ?", {QByteArray("broken")}));
        QCOMPARE(diary.document->images().saveImageToFile(17, other), KAVImageFileResult::NoPicture);
        QVERIFY(!QFileInfo::exists(other));
    }
};

OVX_TEST_CLASS(TestImageStore)
OVX_TEST_CLASS(TestImageFiles)
#include "tst_images.moc"
