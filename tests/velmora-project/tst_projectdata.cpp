// The project's records and appends, its photo and plan storage, PDF plans through the real
// converter, compaction and the shared constants.
#include "fixtures.h"
#include "largepictures.h"
#include "ovxtest.h"
#include "privatetemp.h"
#include "projectfixture.h"
#include "recordedboxes.h"
#include "woxconfig.h"
#include "woxconstants.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>

#include <sys/resource.h>

using namespace woxtest;

namespace {
using ovxtest::markedPicture;

// Orientation 0 leaves the JPEG without an Exif block; a value above 0 is inserted into the
// encoded bytes, so the pixels themselves stay as drawn and only the tag asks for a turn.
QString jpegFile(int width, int height, int orientation = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    markedPicture(width, height).save(&buffer, "JPEG");
    if (orientation > 0)
        bytes = ovxtest::jpegWithExif(bytes, orientation);
    const QString path = ovxtest::freshDir() + QStringLiteral("/photo.jpg");
    ovxtest::writeFile(path, bytes);
    return path;
}

// The size columns are named after their table (plan_width, image_width), hence the prefix. The
// named connection is the open project's, so rows not yet saved to a file are seen too.
QSize storedSize(const QString &table, int id)
{
    const QString prefix = table == QLatin1String("plan") ? QStringLiteral("plan") : QStringLiteral("image");
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.exec(QStringLiteral("SELECT %1_width, %1_height, thumbnail_width, thumbnail_height FROM %2 WHERE id = %3")
                   .arg(prefix, table)
                   .arg(id));
    // Without a row the result is the invalid size -1 x -1, which a stored size of 0 x 0 cannot be
    // mistaken for.
    return query.next() ? QSize(query.value(0).toInt(), query.value(1).toInt()) : QSize();
}

// Both tables name their thumbnail columns alike, so the table name alone is enough here.
QSize thumbnailSize(const QString &table, int id)
{
    QSqlQuery query(QSqlDatabase::database(WOXProject::ConnectionName, false));
    query.exec(QStringLiteral("SELECT thumbnail_width, thumbnail_height FROM %1 WHERE id = %2").arg(table).arg(id));
    return query.next() ? QSize(query.value(0).toInt(), query.value(1).toInt()) : QSize();
}

// A PDF of the given number of pages, each page A4 with a filled rectangle.
QString makePdf(int pages)
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/plan.pdf");
    QPdfWriter writer(path);
    // At 72 dots per inch one unit is one point: A4 is about 595 x 842 units, so the rectangle
    // ending at 350, 250 lies well within the page.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The writer begins with a page of its own; a new page before the first drawing would make
        // the file one page too long.
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(50, 50, 300, 200), Qt::blue);
    }
    // Ending the painter completes the PDF before its path is handed to a reader.
    painter.end();
    return path;
}

// A run of projectchild with its peak memory measured.
ovxtest::MeasuredRun runMeasured(const QStringList &arguments, rlim_t addressSpace)
{
    // The work runs in a process of its own, so its peak does not include what earlier tests used,
    // and the address space limit cannot starve the test program.
    return ovxtest::runMeasured(ovxtest::buildDir() + QStringLiteral("/tests/projectchild"), arguments, addressSpace);
}

// Peaks are compared in kilobytes: 1024 * 1024 = 1,048,576 KB are one gigabyte.
constexpr long OneGigabyteInKilobytes = 1024L * 1024L;
// The cast comes first so that the product is computed in rlim_t; 3,221,225,472 does not fit a
// 32-bit int. Address space also counts memory that is mapped but never touched, so this limit
// stands above the one for the peak.
constexpr rlim_t ChildAddressSpace = rlim_t(3) * 1024 * 1024 * 1024;

// Taken before and after an import and compared, the two lists show whether the import left a
// temporary file behind or removed one that was not its own.
QStringList privateTempFiles()
{
    return ovxtest::filesIn(ovx::privateTempDir());
}
} // namespace

// Rows are appended to the project's table models first and reach the database with submitChanges.
// The tests look at both sides of that step: the values an append fills in, and what the database
// holds afterwards.
class TestProjectRecords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so no setting made by one
    // reaches the next.
    void init() { ovxtest::clearSettings(); }

    void defectNumbers_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("number");
        // The number is the id padded with zeros to at least four digits; from 10000 on it is
        // simply the id, never cut.
        QTest::newRow("7") << 7 << "0007";
        QTest::newRow("9") << 9 << "0009";
        QTest::newRow("123") << 123 << "0123";
        QTest::newRow("10000") << 10000 << "10000";
        QTest::newRow("12345") << 12345 << "12345";
    }
    void defectNumbers()
    {
        QFETCH(int, id);
        QFETCH(QString, number);
        Project p;
        QVERIFY(p->createProject());
        // The counter holds the last id given out. For the row "7" it is set to 6, so the next
        // defect gets id 7 and number "0007".
        QVERIFY(p->ids().setIdCounter(id - 1, "defect"));
        // Creating the project and setting the counter may leave a mark; it is cleared so that the
        // checks below see only the append and the submit.
        p->changes().clear();
        const int row = p->records().appendNewDefect();
        QCOMPARE(row, 0);
        QCOMPARE(p->models().defectModel()->fieldData(row, "number").toString(), number);
        // The new row marks the project when it is written, not before.
        QVERIFY(!p->changes().isChanged());
        QVERIFY(p->models().defectModel()->submitChanges(false));
        QVERIFY(p->changes().isChanged());
    }

    // Compares the two ways to append a defect, from a filled record and as a fresh one, since
    // they use different defaults.
    void twoDefectAppends()
    {
        Project p;
        QVERIFY(p->createProject());
        WOXDefectRecord record;
        record.description = "Riss";
        // A company id of 0 stands for no company and is expected as NULL in the row, not as 0.
        record.company_id = 0;
        record.creation_date = QDate(2024, 3, 5);
        record.ostrel_id = 17;
        const int imported = p->records().appendDefect(record);
        const int fresh = p->records().appendNewDefect();
        WOXSqlTableModel *m = p->models().defectModel();
        // The record sets no priority and gets "Normal"; the fresh defect's priority stays empty.
        QCOMPARE(m->fieldData(imported, "priority").toString(), QStringLiteral("Normal"));
        QCOMPARE(m->fieldData(fresh, "priority").toString(), QString());
        QVERIFY(m->fieldData(imported, "company_id").isNull());
        QCOMPARE(m->fieldData(imported, "ostrel_id").toInt(), 17);
        // The id 17 is carried over from the record, while a fresh defect, which has no such
        // source, gets -1.
        QCOMPARE(m->fieldData(fresh, "ostrel_id").toInt(), -1);
        QCOMPARE(m->fieldData(fresh, "creation_date").toDate(), QDate::currentDate());
        QCOMPARE(m->fieldData(fresh, "status_id").toInt(), 1);
        QVERIFY(m->submitChanges(false));
        QSqlQuery query(p->connection());
        // ifnull turns a missing date into the word NULL, which an empty text in the column would
        // not produce. Ordered by id, the first row is the imported defect, because it was
        // appended first.
        QVERIFY(query.exec("SELECT creation_date, ifnull(correction_date, 'NULL') FROM defect ORDER BY id") && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("NULL"));
    }

    void positions()
    {
        Project p;
        QVERIFY(p->createProject());
        QCOMPARE(p->models().companyModel()->fieldData(p->records().appendCompany("Maler"), "pos").toInt(), 1);
        const int second = p->records().appendCompany("Maurer");
        // The gap shows that a new position is the highest one plus 1 and not the number of rows:
        // after 1 and 7 the third company gets 8, not 3.
        p->models().companyModel()->setFieldData(second, "pos", 7);
        QCOMPARE(p->models().companyModel()->fieldData(p->records().appendCompany("Elektro"), "pos").toInt(), 8);

        // Each position is overwritten after its append, which leaves 1, 5 and 9 for defect 1; the
        // next photo of that defect must therefore get 10.
        for (int pos : {1, 5, 9}) {
            WOXPhotoRecord photo;
            photo.defect_id = 1;
            const int row = p->records().appendPhotoInfo(photo);
            p->models().photoInfoModel()->setFieldData(row, "pos", pos);
        }
        WOXPhotoRecord photo;
        photo.defect_id = 1;
        photo.image_id = -1;
        const int row = p->records().appendPhotoInfo(photo);
        QCOMPARE(p->models().photoInfoModel()->fieldData(row, "pos").toInt(), 10);
        WOXPhotoRecord other;
        other.defect_id = 2;
        // Positions count per defect: the first photo of defect 2 starts at 1 although defect 1
        // has reached 10.
        QCOMPARE(p->models().photoInfoModel()->fieldData(p->records().appendPhotoInfo(other), "pos").toInt(), 1);
        QCOMPARE(p->models().photoInfoModel()->fieldData(row, "image_id").toInt(), -1);
        // An image id of -1 is kept as given, whereas row 0, whose record left the id at its
        // default, holds NULL.
        QVERIFY(p->models().photoInfoModel()->fieldData(0, "image_id").isNull());
        // By the same rule, 9 means that a new project already comes with statuses up to position
        // 8.
        QCOMPARE(p->models().statusModel()->fieldData(p->records().appendStatus("Neu", "#123456", 2, 0), "pos").toInt(), 9);
    }

    void markersOfADefect()
    {
        Project p;
        // Without an open project the queries answer with an empty list and -1. Once a project is
        // there but has no defects, the highest id is 0, so callers can tell the two cases apart.
        QCOMPARE(p->records().markerIdsOfDefect(3), QList<int>());
        QCOMPARE(p->records().maxDefectId(), -1);
        QVERIFY(p->createProject());
        QCOMPARE(p->records().maxDefectId(), 0);
        // The markers get the ids 1, 2 and 3 in this order, so defect 3 owns 1 and 3 and defect 4
        // owns 2. The foreign marker in between shows that a removal picks rows by defect and not
        // as a range.
        for (int defect : {3, 4, 3}) {
            WOXMarkerRecord marker;
            marker.defect_id = defect;
            QVERIFY(p->records().appendMarker(marker) >= 0);
            WOXMarkerTextRecord text;
            text.defect_id = defect;
            text.text = "A";
            QVERIFY(p->records().appendMarkerText(text) >= 0);
        }
        QVERIFY(p->models().markerModel()->submitChanges(false));
        QVERIFY(p->models().markerTextModel()->submitChanges(false));
        QCOMPARE(p->records().markerIdsOfDefect(3), QList<int>({1, 3}));
        QCOMPARE(p->records().markerTextIdsOfDefect(5), QList<int>());
        p->records().removeMarkersOfDefect(3);
        p->records().removeMarkerTextsOfDefect(3);
        QSqlQuery query(p->connection());
        // The removal is so far pending in the model: the table still counts three markers until
        // the changes are submitted.
        QVERIFY(query.exec("SELECT COUNT(*) FROM marker") && query.next());
        QCOMPARE(query.value(0).toInt(), 3);
        QVERIFY(p->models().markerModel()->submitChanges(false));
        QVERIFY(p->models().markerTextModel()->submitChanges(false));
        QCOMPARE(p->records().markerIdsOfDefect(3), QList<int>());
        // The marker of the other defect has survived both the removal and the submit.
        QCOMPARE(p->records().markerIdsOfDefect(4), QList<int>{2});
    }
};

// Pictures are put in from generated files and checked twice where it matters: the size noted in
// the table's columns and the size of the picture read back, which have to agree.
class TestProjectImages : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void photoSizes_data()
    {
        QTest::addColumn<QSize>("file");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("thumbnail");
        // The longer edge is brought down to 1000 for the photo and to 240 for the thumbnail: 4000
        // x 3000 is divided by 4 to 1000 x 750, and the thumbnail becomes 240 x 180.
        QTest::newRow("large") << QSize(4000, 3000) << 0 << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("middle") << QSize(800, 600) << 0 << QSize(800, 600) << QSize(240, 180);
        // A small photo keeps its size, but its thumbnail is enlarged to the full edge: 100 x 50
        // times 2.4 is 240 x 120.
        QTest::newRow("small") << QSize(100, 50) << 0 << QSize(100, 50) << QSize(240, 120);
        // Orientation 6 is a quarter turn, so the sides change places: 4000 x 3000 becomes 3000 x
        // 4000 and is then scaled to 750 x 1000.
        QTest::newRow("orientation 6") << QSize(4000, 3000) << 6 << QSize(750, 1000) << QSize(180, 240);
        QTest::newRow("orientation 8") << QSize(800, 600) << 8 << QSize(600, 800) << QSize(180, 240);
        // Orientation 3 is a half turn, which leaves width and height as they are.
        QTest::newRow("orientation 3") << QSize(800, 600) << 3 << QSize(800, 600) << QSize(240, 180);
        // Mirrored orientations bring no quarter turn: even 5 and 7, which in Exif also swap the
        // sides, keep 800 x 600.
        for (int mirrored : {2, 4, 5, 7})
            QTest::addRow("mirrored %d", mirrored) << QSize(800, 600) << mirrored << QSize(800, 600) << QSize(240, 180);
    }
    void photoSizes()
    {
        QFETCH(QSize, file);
        QFETCH(int, orientation);
        QFETCH(QSize, stored);
        QFETCH(QSize, thumbnail);
        Project p;
        QVERIFY(p->createProject());
        const int id = p->images().insertImage(jpegFile(file.width(), file.height(), orientation));
        QVERIFY(id > 0);
        QCOMPARE(storedSize("image", id), stored);
        QCOMPARE(thumbnailSize("image", id), thumbnail);
        QCOMPARE(p->images().readImagePixmap(id).size(), stored);
        QCOMPARE(p->images().readImageThumbnailPixmap(id).size(), thumbnail);
    }

    void plans()
    {
        // A size of -1 makes storePlan take this setting, so it has to be written before the first
        // call: 4000 x 2000 becomes 3000 x 1500.
        QSettings().setValue("Plans/Plansize", 3000);
        Project p;
        QVERIFY(p->createProject());
        const QString file = jpegFile(4000, 2000);
        const int first = p->images().storePlan(file, -1, false, -1);
        QCOMPARE(storedSize("plan", first), QSize(3000, 1500));
        // A size given in the call wins over the setting: 2000 instead of 3000.
        const int second = p->images().storePlan(file, 2000, false, -1);
        QCOMPARE(storedSize("plan", second), QSize(2000, 1000));
        // With true and an existing id the plan is replaced in place: the same id comes back, so
        // entries referring to it stay valid, and the row now describes the new picture.
        QCOMPARE(p->images().storePlan(jpegFile(500, 400), 0, true, first), first);
        QCOMPARE(storedSize("plan", first), QSize(500, 400));
        // A file that is not there gives -1, the same failure value as for a picture that is
        // refused.
        QCOMPARE(p->images().storePlan(ovxtest::freshDir() + "/missing.jpg", 0, false, -1), -1);
        QVERIFY(p->images().deletePlan(second));
        // Reading a deleted plan, the id 0 or an unknown id gives an empty result and no error, so
        // callers have to test for empty.
        QVERIFY(p->images().readPlanBytes(second).isEmpty());
        QVERIFY(p->images().readPlanPixmap(0).isNull());
        QVERIFY(p->images().readImageThumbnailPixmap(12345).isNull());
    }

    void editedPhotoKeepsItsSize()
    {
        Project p;
        QVERIFY(p->createProject());
        const int id = p->images().insertImage(jpegFile(100, 100));
        // storeImage returns 0 on success and does not apply the limit of 1000 used by
        // insertImage: 1200 x 900 stays. The thumbnail is made anew, from the square one of the
        // first photo to 240 x 180.
        QCOMPARE(p->images().storeImage(id, QPixmap::fromImage(markedPicture(1200, 900))), 0);
        QCOMPARE(storedSize("image", id), QSize(1200, 900));
        QCOMPARE(thumbnailSize("image", id), QSize(240, 180));
    }

    void shrinkingPlansMovesMarkers()
    {
        Project p;
        QVERIFY(p->createProject());
        // The limit of 8000 lies above the picture's longer edge, so the plan is stored at its
        // full 6000 x 4000 and leaves something to shrink.
        const int plan = p->images().storePlan(jpegFile(6000, 4000), 8000, false, -1);
        const int entryRow = p->records().appendPlanInfo(plan, "EG", "a", QDate(2024, 1, 1));
        const int entry = p->models().planInfoModel()->fieldData(entryRow, "id").toInt();
        QVERIFY(p->models().planInfoModel()->submitChanges(false));
        WOXMarkerRecord marker;
        marker.pos_x = 3000;
        marker.pos_y = 2000;
        marker.transform_point_x = 20;
        marker.transform_point_y = 10;
        marker.scale_factor = 2;
        // A marker refers to the entry in the plan list and not to the plan itself, so shrinking
        // has to find the markers of a plan by way of its entries.
        marker.plan_info_id = entry;
        QVERIFY(p->records().appendMarker(marker) >= 0);
        QVERIFY(p->models().markerModel()->submitChanges(false));
        QList<int> ids;
        // The count is returned and the ids are put into the list, which then goes straight into
        // shrinkPlans.
        QCOMPARE(p->images().oversizedPlanIds(5000, ids), 1);
        QCOMPARE(ids, QList<int>{plan});
        QCOMPARE(p->images().shrinkPlans(5000, ids), 0);
        // 4000 * 5000 / 6000 is 3333.33 and is stored as 3333, so the two sides shrink by slightly
        // different ratios; the marker values below depend on that.
        QCOMPARE(storedSize("plan", plan), QSize(5000, 3333));
        QSqlQuery query(p->connection());
        QVERIFY(query.exec("SELECT pos_x, pos_y, scale_factor FROM marker") && query.next());
        // The point that has to stay in place on the plan is the position plus the transform
        // point, so that sum is scaled and the transform point taken off again: 3020 * 5000 / 6000
        // - 20 is about 2496.67.
        QCOMPARE(query.value(0).toDouble(), (3000.0 + 20) * 5000 / 6000 - 20);
        // The same for the height with the rounded 3333: 2010 * 3333 / 4000 - 10 = 1664.8325.
        QCOMPARE(query.value(1).toDouble(), (2000.0 + 10) * 3333 / 4000 - 10);
        // The marker's scale follows the ratio of the heights, not of the widths: 2 * 3333 / 4000
        // = 1.6665.
        QCOMPARE(query.value(2).toDouble(), 2.0 * 3333 / 4000);
    }

    void shrinkingStopsAtAMissingPicture()
    {
        Project p;
        QVERIFY(p->createProject());
        // Both photos lie below the limit of 1000 for new photos and are stored unchanged, yet
        // above the 500 asked for below.
        const int a = p->images().insertImage(jpegFile(900, 900));
        const int b = p->images().insertImage(jpegFile(900, 600));
        QList<int> ids;
        QCOMPARE(p->images().oversizedImageIds(500, ids), 2);
        // The ids are worked through in order. The first photo is shrunk and stays so, the missing
        // id 999 ends the run with -1, and the photo after it is not touched: a failure takes
        // nothing back.
        QCOMPARE(p->images().shrinkImages(500, {a, 999, b}), -1);
        QCOMPARE(storedSize("image", a), QSize(500, 500));
        QCOMPARE(storedSize("image", b), QSize(900, 600));
        QCOMPARE(thumbnailSize("image", a), QSize(240, 240));
    }
    // A plan of 30,000 x 30,000 pixels (one colour, a few MB as PNG) is read at the size it is
    // stored at (the plan size, 5000): the program stays far below a gigabyte.
    void hugePlanIsReadAtItsStoredSize()
    {
        const QString png = ovxtest::freshDir() + "/riesig.png";
        // Decoded whole at four bytes a pixel the picture would need 3,600,000,000 bytes, more
        // than the child's address space of 3,221,225,472, so a full decode could not succeed.
        QVERIFY(ovxtest::writeLargePng(png, 30000, 30000, ovxtest::PngCoding::Plain));
        const ovxtest::MeasuredRun run = runMeasured({"plan", png}, ChildAddressSpace);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QVERIFY2(run.output.contains("plan 5000x5000"), run.output.constData());
        // The address space limit alone would let a read of up to three gigabytes pass; the
        // measured peak holds it to one.
        QVERIFY2(run.peakKilobytes < OneGigabyteInKilobytes, qPrintable(QString::number(run.peakKilobytes)));
    }

    // A picture that would be decoded whole at more than the bound (a BMP cannot be scaled
    // while it is read) is refused with the reason; nothing is stored. Read from its header.
    void tooLargeToReadIsRefusedInWords()
    {
        QByteArray bmp("BM");
        // BMP numbers are stored with the lowest byte first: 12000 is 0x2EE0 and is appended as E0
        // 2E 00 00.
        const auto le32 = [&bmp](quint32 value) {
            for (int shift = 0; shift < 32; shift += 8)
                bmp.append(char((value >> shift) & 0xff));
        };
        // The file size as the header states it: 54 bytes of headers and 3 * 64 bytes of pixels,
        // 246 in all, which matches the bytes really written.
        le32(54 + 3 * 64);
        le32(0);
        // The pixels start right after the file header of 14 bytes and the info header of 40
        // bytes.
        le32(54);
        le32(40);
        le32(12000);
        le32(12000);
        // The length has to be given because the literal contains zero bytes, at which appending
        // it as a plain C string would stop.
        bmp.append("\x01\x00\x18\x00", 4);
        for (int i = 0; i < 6; ++i)
            le32(0);
        // Only 192 bytes of pixels follow, far fewer than 12000 x 12000 pixels need. The refusal
        // can name the size only if it is decided from the header, before pixels are read.
        bmp.append(QByteArray(3 * 64, '\x7f'));
        const QString path = ovxtest::freshDir() + "/gross.bmp";
        QVERIFY(ovxtest::writeFile(path, bmp));
        Project p;
        QVERIFY(p->createProject());
        QString reason;
        QCOMPARE(p->images().storePlan(path, -1, false, -1, &reason), -1);
        QCOMPARE(reason, QStringLiteral("Das Bild ist mit 12000 × 12000 Pixeln zu groß, um gelesen zu werden."));
        // Photos go through the same bound as plans and give the same words.
        QCOMPARE(p->images().insertImage(path, &reason), -1);
        QCOMPARE(reason, QStringLiteral("Das Bild ist mit 12000 × 12000 Pixeln zu groß, um gelesen zu werden."));
        // No row with the first id exists, so the refused plan has not left a half-filled record.
        QCOMPARE(storedSize("plan", 1), QSize());
    }

    // The plan list's tool tip shows the thumbnail read within its edge and written anew as a
    // small JPEG, never the stored bytes (the tip's label would decode them whole); a thumbnail
    // that cannot be read is told in words.
    void listTipsShowTheThumbnailWithinItsEdge_data()
    {
        QTest::addColumn<QByteArray>("thumbnail");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QString>("text");
        // The square picture fits the thumbnail edge of 240 on both sides; the text column is not
        // used by this row.
        QTest::newRow("grey 3000") << ovxtest::largePngBytes(3000, 3000, ovxtest::PngCoding::Grey) << QSize(240, 240)
                                   << QString();
        // Bytes that are no picture: the invalid size tells the test to expect the words instead
        // of an image.
        QTest::newRow("no picture") << QByteArray("kaputt") << QSize() << "Die Datei enthält kein lesbares Bild.";
    }
    void listTipsShowTheThumbnailWithinItsEdge()
    {
        QFETCH(QByteArray, thumbnail);
        QFETCH(QSize, shown);
        QFETCH(QString, text);
        Project p;
        QVERIFY(p->createProject());
        QSqlQuery insert(p->connection());
        // The row is written by SQL because storing through the project would make a proper
        // thumbnail. The type and the 240 x 240 noted here do not match the bytes, so the tip
        // cannot rely on these columns.
        insert.prepare("INSERT INTO plan (id, plan, plan_ct, plan_width, plan_height, thumbnail, thumbnail_ct, "
                       "thumbnail_width, thumbnail_height) VALUES (1, ?, 'image/jpeg', 240, 240, ?, 'image/jpeg', 240, 240)");
        insert.addBindValue(thumbnail);
        insert.addBindValue(thumbnail);
        QVERIFY(insert.exec());
        QVERIFY(insert.exec("INSERT INTO plan_info (id, plan_name, plan_id, pos) VALUES (1, 'EG', 1, 1)"));
        WOXSqlTableModel *plans = p->models().planInfoModel();
        // The entry was inserted past the model, which has to read its table again to know of it.
        QVERIFY(plans->select());
        QCOMPARE(plans->rowCount(), 1);
        const QString tip = plans->data(plans->index(0, plans->fieldIndex("plan_name")), Qt::ToolTipRole).toString();
        const QString head = QStringLiteral("<img src=\"data:image/jpg;base64,");
        if (!shown.isValid()) {
            QCOMPARE(tip, text);
            return;
        }
        QVERIFY2(tip.startsWith(head) && tip.endsWith("\"/>"), qPrintable(tip.left(80)));
        QBuffer jpeg;
        // What lies between the opening part and the last three characters, the closing quote,
        // slash and bracket, is the Base64 text of the image.
        jpeg.setData(QByteArray::fromBase64(tip.mid(head.size(), tip.size() - head.size() - 3).toLatin1()));
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        QImageReader reader(&jpeg);
        // The reader is given no format and recognises it from the content, so this shows that the
        // PNG was really encoded anew and not just labelled as JPEG.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), shown);
    }
};

// Pictures of 30,000 x 30,000 pixels added and stored, each read in a child whose peak memory
// is measured.
class TestProjectLargePictures : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // A grey or 1-bit PNG of 30,000 x 30,000 pixels (under a MB on disk), which Qt's reader
    // decodes whole before it scales, is read row by row into the size it is stored at.
    void greyAndOneBitPngsAreStoredWithinTheBound_data()
    {
        QTest::addColumn<QString>("kind");
        // The coding travels through the data table as an int and is cast back in the test, which
        // spares registering the enum with Qt's meta types.
        QTest::addColumn<int>("coding");
        QTest::addColumn<QString>("stored");
        // The longer edge of a plan is held to 5000 and that of a photo to 1000, so the square
        // source becomes 5000 x 5000 or 1000 x 1000.
        QTest::newRow("grey plan") << "plan" << int(ovxtest::PngCoding::Grey) << "plan 5000x5000";
        QTest::newRow("1-bit plan") << "plan" << int(ovxtest::PngCoding::OneBit) << "plan 5000x5000";
        QTest::newRow("grey photo") << "photo" << int(ovxtest::PngCoding::Grey) << "photo 1000x1000";
        QTest::newRow("1-bit photo") << "photo" << int(ovxtest::PngCoding::OneBit) << "photo 1000x1000";
    }
    void greyAndOneBitPngsAreStoredWithinTheBound()
    {
        QFETCH(QString, kind);
        QFETCH(int, coding);
        QFETCH(QString, stored);
        const QString png = ovxtest::freshDir() + "/grau.png";
        QVERIFY(ovxtest::writeLargePng(png, 30000, 30000, ovxtest::PngCoding(coding)));
        const ovxtest::MeasuredRun run = runMeasured({kind, png}, ovxtest::PictureChildAddressSpace);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        // The whole output has to match, not just contain the size: a box the child had to answer
        // would also be printed and make this fail.
        QCOMPARE(QString::fromUtf8(run.output).trimmed(), stored);
        QVERIFY2(run.peakKilobytes < ovxtest::PictureReadPeakKilobytes, qPrintable(QString::number(run.peakKilobytes)));
    }

    // A project whose stored plan, photo and thumbnails are a grey PNG of 30,000 x 30,000 pixels
    // (an exchange file or another program wrote them): each is read within the largest stored
    // size or the thumbnail edge, as the plan preview, the photo dialog and the lists show them.
    void storedLargePicturesAreReadWithinTheBound()
    {
        const QString png = ovxtest::freshDir() + "/grau.png";
        QVERIFY(ovxtest::writeLargePng(png, 30000, 30000, ovxtest::PngCoding::Grey));
        // In this mode the child puts the file's bytes unchanged into all four picture columns, so
        // the bound has to be kept while reading; nothing was scaled on the way in.
        const ovxtest::MeasuredRun run = runMeasured({"stored", png}, ovxtest::PictureChildAddressSpace);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        // The photo comes back at 5000 and not at 1000: the smaller limit belongs to adding a
        // photo, while a stored one is read up to the largest stored size.
        QCOMPARE(QString::fromUtf8(run.output).trimmed(),
                 QStringLiteral("plan 5000x5000 thumbnail 240x240 photo 5000x5000 thumbnail 240x240"));
        QVERIFY2(run.peakKilobytes < ovxtest::PictureReadPeakKilobytes, qPrintable(QString::number(run.peakKilobytes)));
    }
};

// Each import copies the PDF to the private temp folder, runs the converter as a separate process
// and stores the first page. Besides the result, the tests check which boxes the user saw and that
// the temp folder is as before.
class TestPdfPlans : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        // The converter's path and time limit are static and shared by all projects of the
        // program. They are set before each test because some tests below replace them with a
        // script or a very short limit.
        WOXProjectImages::setConverterPath(ovxtest::buildDir() + "/bin/ptc/ptc");
        WOXProjectImages::setConversionTimeLimit(120000);
    }
    // Takes the path back after each test, so that tests of other classes do not run with a
    // converter chosen here.
    void cleanup() { WOXProjectImages::setConverterPath(QString()); }

    void onePagePlan()
    {
        const QString pdf = makePdf(1);
        Project p;
        QVERIFY(p->createProject());
        // The list is taken after the PDF was made and the project created, so that only the
        // import can change it.
        const QStringList before = privateTempFiles();
        ovxtest::RecordedBoxes recorded;
        const int plan = p->images().importPdfPlan(pdf, -1, false, false, -1);
        // On failure the texts of the recorded boxes are printed, which carry the reason the user
        // would have read.
        QVERIFY2(plan > 0, qPrintable(recorded.texts().join('|')));
        // A single page needs no word to the user; only a PDF of several pages brings up the
        // notice tested in the next function.
        QVERIFY(recorded.asked.isEmpty());
        const QImage stored = p->images().readPlanPixmap(plan).toImage();
        QVERIFY(!stored.isNull());
        // A4 portrait at the converter's resolution.
        QVERIFY(stored.height() > stored.width());
        QCOMPARE(privateTempFiles(), before);
    }

    void scaledPlan()
    {
        // The small plan size makes the scaling visible: the page's longer edge has to end at 400.
        QSettings().setValue("Plans/Plansize", 400);
        const QString pdf = makePdf(12);
        Project p;
        QVERIFY(p->createProject());
        const QStringList before = privateTempFiles();
        ovxtest::RecordedBoxes recorded;
        const int plan = p->images().importPdfPlan(pdf, -1, true, false, -1);
        QVERIFY(plan > 0);
        // Twelve pages: the user is told that the first one became the plan.
        QCOMPARE(recorded.titles(), QStringList{"PDF-Import"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die PDF-Datei %1 hat 12 Seiten. Als Plan wurde die erste "
                                                           "Seite übernommen.")
                                                .arg(pdf)});
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Information);
        // The page is in portrait, so its height reaches the limit; taking the larger side keeps
        // the check independent of the page's direction.
        QCOMPARE(qMax(storedSize("plan", plan).width(), storedSize("plan", plan).height()), 400);
        QCOMPARE(privateTempFiles(), before);
    }

    void damagedPdf()
    {
        const QString pdf = ovxtest::freshDir() + "/kaputt.pdf";
        // The content begins like a PDF but has no pages or objects, so the copy to the temp
        // folder succeeds and the failure comes from the converter.
        QVERIFY(ovxtest::writeFile(pdf, "%PDF-1.4\nnothing useful here\n"));
        Project p;
        QVERIFY(p->createProject());
        const QStringList before = privateTempFiles();
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(p->images().importPdfPlan(pdf, -1, false, false, -1), -1);
        QCOMPARE(recorded.titles(), QStringList{"PDF-Fehler"});
        // What failed and why, with the converter's complaint in the details.
        QCOMPARE(recorded.texts().first(), QStringLiteral("Die PDF-Datei %1 konnte nicht gelesen werden: sie ist beschädigt "
                                                       "oder keine PDF-Datei.\nDer Plan wurde nicht importiert.")
                                            .arg(pdf));
        QVERIFY(!recorded.asked.first().detailedText.isEmpty());
        QSqlQuery count(p->connection());
        // Counted in the table itself: the returned -1 alone would not show whether a row had been
        // left behind.
        QVERIFY(count.exec("SELECT COUNT(*) FROM plan") && count.next());
        QCOMPARE(count.value(0).toInt(), 0);
        QCOMPARE(privateTempFiles(), before);
    }

    // A PDF that cannot be read is refused with the system's reason.
    void unreadablePdf()
    {
        const QString pdf = ovxtest::freshDir() + "/Plan.pdf";
        // A folder with the name of a PDF cannot be read as a file even by the superuser, whom a
        // file without read permission would not stop.
        QVERIFY(QDir().mkpath(pdf));
        Project p;
        QVERIFY(p->createProject());
        const QStringList before = privateTempFiles();
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(p->images().importPdfPlan(pdf, -1, false, false, -1), -1);
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        const QStringList lines = recorded.texts().value(0).split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.").arg(pdf));
        // The last of the three lines is only checked for not being empty, since the system's
        // wording depends on platform and language.
        QCOMPARE(lines.size(), 3);
        QVERIFY(!lines.value(2).isEmpty());
        QCOMPARE(privateTempFiles(), before);
    }

    void missingConverter()
    {
        // No file of that name is made in the folder, so starting the process itself fails, before
        // a conversion or its time limit comes into play.
        WOXProjectImages::setConverterPath(ovxtest::freshDir() + "/ptc");
        Project p;
        QVERIFY(p->createProject());
        const QStringList before = privateTempFiles();
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(p->images().importPdfPlan(makePdf(1), -1, false, false, -1), -1);
        QCOMPARE(recorded.titles(), QStringList{"PDF-Fehler"});
        QVERIFY(recorded.texts().first().startsWith("Die PDF-Konvertierung konnte nicht gestartet werden."));
        // The PDF had been copied for the converter by then, and the copy has to go even though
        // the converter never ran.
        QCOMPARE(privateTempFiles(), before);
    }

    void cancelStopsTheConverter()
    {
        // A converter that never finishes: a script that sleeps.
        const QString slow = ovxtest::freshDir() + "/slow";
        // exec replaces the shell by sleep, so ending the started process ends the sleep itself;
        // otherwise a sleep could live on after its shell was stopped.
        QVERIFY(ovxtest::writeFile(slow, "#!/bin/sh\nexec sleep 60\n"));
        // A file just written has no execute permission; without it this would become the case of
        // a converter that cannot be started.
        QFile::setPermissions(slow, QFile::permissions(slow) | QFileDevice::ExeOwner);
        WOXProjectImages::setConverterPath(slow);
        Project p;
        QVERIFY(p->createProject());
        const QStringList before = privateTempFiles();
        ovxtest::RecordedBoxes recorded;
        // The user cancels as soon as the progress shows, however long the start took.
        QTimer canceller;
        // importPdfPlan does not return before the conversion ends, so the cancel has to come from
        // a timer that fires while the import waits and handles events.
        connect(&canceller, &QTimer::timeout, [&canceller] {
            // The dialog belongs to the import and is not handed out, so it is looked up among the
            // open windows by its text. A tick that comes too early finds nothing, and the next
            // one tries again.
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QProgressDialog *>(widget))
                    if (dialog->labelText() == "Die PDF-Datei wird konvertiert..." && dialog->isVisible()) {
                        dialog->cancel();
                        canceller.stop();
                    }
        });
        canceller.start(50);
        QCOMPARE(p->images().importPdfPlan(makePdf(1), -1, false, false, -1), -1);
        // The timer is stopped only where the dialog is cancelled. If it still ran, the -1 would
        // have come from some other failure.
        QVERIFY(!canceller.isActive());
        // The user cancelled and knows why there is no plan, so no error box may follow.
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(privateTempFiles(), before);
    }

    void timeLimit()
    {
        const QString slow = ovxtest::freshDir() + "/slow";
        QVERIFY(ovxtest::writeFile(slow, "#!/bin/sh\nexec sleep 60\n"));
        QFile::setPermissions(slow, QFile::permissions(slow) | QFileDevice::ExeOwner);
        WOXProjectImages::setConverterPath(slow);
        // With 300 in place of the 120000 from init, the sleeping script passes the limit long
        // before it would end by itself.
        WOXProjectImages::setConversionTimeLimit(300);
        Project p;
        QVERIFY(p->createProject());
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(p->images().importPdfPlan(makePdf(1), -1, false, false, -1), -1);
        // Unlike a cancel, running out of time is reported, since the user did not ask for it.
        QCOMPARE(recorded.titles(), QStringList{"PDF-Fehler"});
    }
    // A plan PDF of 1000 pages: the converter numbers its pages with four digits ("-0001");
    // the first page becomes the plan, within a gigabyte, and the user is told of the others.
    void thousandPages()
    {
        // Made here and not in the child, so that writing 1000 pages does not count towards the
        // measured peak.
        const QString pdf = makePdf(1000);
        const ovxtest::MeasuredRun run = runMeasured({"plan", pdf}, ChildAddressSpace);
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QVERIFY2(run.output.contains("plan "), run.output.constData());
        // The child answers the notice itself and prints it to standard error, which the measured
        // run collects together with the size line.
        QVERIFY2(run.output.contains("hat 1000 Seiten. Als Plan wurde die erste Seite"), run.output.constData());
        QVERIFY2(run.peakKilobytes < OneGigabyteInKilobytes, qPrintable(QString::number(run.peakKilobytes)));
    }
};

// Compaction is tested in two parts: the text that reports the gain, for pairs of sizes without a
// project, and the whole run on a file and on an unsaved project.
class TestCompaction : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("text");
        const QString plain = QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\n");
        // Sizes are cut to whole units of 1024: 3,000,000 / 1,048,576 is 2.86 and shows as 2 MB,
        // 1,500,000 is 1.43 and shows as 1 MB.
        QTest::newRow("MB to MB") << qint64(3000000) << qint64(1500000)
                                  << plain + "Die Dateigröße wurde von 2 MB auf 1 MB reduziert.";
        // Both sizes show as 1 MB. A reduction "from 1 MB to 1 MB" would tell nothing, so the
        // second sentence is left out.
        QTest::newRow("same MB") << qint64(1500000) << qint64(1100000) << plain;
        // Each size picks its own unit: 1,100,000 is just over one MB, while 900,000 lies below it
        // and shows as 900,000 / 1024 = 878 KB.
        QTest::newRow("MB to KB") << qint64(1100000) << qint64(900000)
                                  << plain + "Die Dateigröße wurde von 1 MB auf 878 KB reduziert.";
        QTest::newRow("KB to KB") << qint64(900000) << qint64(300000)
                                  << plain + "Die Dateigröße wurde von 878 KB auf 292 KB reduziert.";
        // A file that has grown gets the plain success text, without a sentence on sizes.
        QTest::newRow("grown") << qint64(300000) << qint64(900000) << plain;
    }
    void sizeTexts()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(QString, text);
        QCOMPARE(WOXProjectCompaction::compactionResultText(before, after), text);
    }

    void compactAndSave()
    {
        const QString path = ovxtest::freshDir() + "/P.fxp";
        QVERIFY(makeProject(path));
        // 200 rows of 20,000 bytes make a file of more than 4,000,000 bytes, well above the bound
        // checked at the end.
        QVERIFY(addBulk(path, 200, 20000));
        Project p;
        QVERIFY(p.open(path));
        // In SQLite deleted rows normally leave free pages inside the file, so deleting alone does
        // not make it smaller. The temporary query is gone at the end of the line and leaves no
        // statement active when the compaction starts.
        QVERIFY(QSqlQuery(p->connection()).exec("DELETE FROM bulk"));
        // Marked by hand, so that the cleared mark further down shows that the compaction also
        // saved the project.
        p->changes().mark();
        ovxtest::RecordedBoxes recorded;
        p->compaction().compactDatabase(false);
        // Two boxes under the same title come up in the run with messages, and the last one
        // carries the result text.
        QCOMPARE(recorded.titles(), QStringList({"Datenbank bereinigen", "Datenbank bereinigen"}));
        QCOMPARE(recorded.openNotices, 0);
        QVERIFY2(recorded.texts().last().contains("reduziert"), qPrintable(recorded.texts().last()));
        QVERIFY(!p->changes().isChanged());
        // The file at the original path is measured, not the working copy: it can only have shrunk
        // if the compacted data was written back to it.
        QVERIFY(QFileInfo(path).size() < 1000000);
        QVERIFY(p->isValid());
    }

    void silentCompactionKeepsTheMark()
    {
        Project p;
        QVERIFY(p->createProject());
        p->changes().mark();
        ovxtest::RecordedBoxes recorded;
        // With true no box appears and the unsaved project is not saved, so its mark has to
        // survive; losing it would let the user close without being asked about changes.
        p->compaction().compactDatabase(true);
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(p->changes().isChanged());
    }
};

class TestWoxConfig : public QObject
{
    Q_OBJECT
private slots:
    void oneFixedConfiguration()
    {
        WOXConfig *config = WOXConfig::instance();
        // Both calls have to give the same object, so that all users share one configuration.
        QCOMPARE(WOXConfig::instance(), config);
        QCOMPARE(config->leftMargin(), 15);
        QCOMPARE(config->topMargin(), 10);
        QCOMPARE(config->headingFont().pointSize(), 17);
        // On the weight scale used here 50 is normal and 75 is bold.
        QCOMPARE(config->bodyBoldFont().weight(), 75);
        // The change is made to a copy. Set back to normal weight it has to equal the body font,
        // which shows that the two differ in weight alone.
        QFont bold = config->bodyBoldFont();
        bold.setWeight(50);
        QCOMPARE(bold, config->bodyFont());
        QCOMPARE(WOXConfig::defaultImageSize, 1000);
        QCOMPARE(WOXConfig::defaultPlanSize, 5000);
    }

    void statusColours()
    {
        const QStringList colours = WoxConst::defaultStatusColors();
        // The number of colours and both ends of the list are pinned, which catches an added,
        // dropped or reversed entry; the colours in between are not compared.
        QCOMPARE(colours.size(), 8);
        QCOMPARE(colours.first(), QStringLiteral("#f3752c"));
        QCOMPARE(colours.last(), QStringLiteral("#005d52"));
        QCOMPARE(WoxConst::DefectsWithoutCompanyFilter, QStringLiteral("DefectsWithouCompanyFilter"));
    }
};

// The moc file included after the last class holds the meta-object code of the classes declared in
// this source file; it needs their full definitions and therefore has to come after them.
OVX_TEST_CLASS(TestProjectRecords)
OVX_TEST_CLASS(TestProjectImages)
OVX_TEST_CLASS(TestProjectLargePictures)
OVX_TEST_CLASS(TestPdfPlans)
OVX_TEST_CLASS(TestCompaction)
OVX_TEST_CLASS(TestWoxConfig)
#include "tst_projectdata.moc"
