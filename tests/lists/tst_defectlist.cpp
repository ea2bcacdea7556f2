// The defect list: its rows and cells from the diary, the filters, the photo album, and the
// whole output as a PDF read back with poppler.
#include "covxmangelprintout.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "listfixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QBitArray>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace listtest;

namespace {
// Collects one cell of each row in the printout's current order, so it shows the effect of a sort.
// value() yields an empty string where a row is too short, where at() would assert.
QStringList column(const COvxTablePrintout &printout, int cell)
{
    QStringList result;
    for (const auto &row : printout.rows)
        result << row.value(cell);
    return result;
}

// The report's defect list as a PDF under its name in the diary's folder, by deadline, with the
// photos under their rows and, when asked for, the annex of every photo.
bool printPhotoList(ListDiary &diary, qint64 entry, bool annex, const QString &fileName)
{
    COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(entry));
    if (!printout.read_data(flags(false, false, false), false, {}, {}, {}, annex))
        return false;
    // Sorting has to come before the album is filled: the album is keyed by row position, so a
    // later sort would put photos under the wrong rows.
    printout.sortRowsWithDeadline(0, QBitArray(2, true));
    printout.fillImageAlbum(flags(false, false, false), false, {}, {}, {}, annex, true);
    printout.printRowImages = true;
    printout.printFourColumnTable(true, fileName, .28, .28, .2, .24, diary.diary.dir());
    return true;
}
} // namespace

// Each test builds its own diary and its own printout, so ids and rows never carry over. Tests of
// the rows call read_data and look at the cells; tests of the output go through printPhotoList or
// printFourColumnTable and read the finished file back.
class TestDefectList : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    // The number stands in brackets only behind a room; alone it is printed bare, and with neither
    // the block starts at the description. The photo line has a singular and a plural form, is
    // absent for zero photos, and is dropped without the annex even when there are three.
    void descriptionBlock_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("photos");
        QTest::addColumn<bool>("annex");
        QTest::addColumn<QString>("block");
        QTest::newRow("room and number") << "EG" << "12" << 0 << true << "EG (12)\nRiss";
        QTest::newRow("number only") << "" << "12" << 0 << true << "12\nRiss";
        QTest::newRow("neither") << "" << "" << 0 << true << "Riss";
        QTest::newRow("three photos") << "" << "" << 3 << true << "Riss\n3 Bilder im Anhang";
        QTest::newRow("one photo") << "EG" << "" << 1 << true << "EG\nRiss\n1 Bild im Anhang";
        QTest::newRow("annex off") << "" << "" << 3 << false << "Riss";
    }
    void descriptionBlock()
    {
        QFETCH(QString, room);
        QFETCH(QString, number);
        QFETCH(int, photos);
        QFETCH(bool, annex);
        QFETCH(QString, block);
        ListDiary diary;
        QCOMPARE(COvxMangelPrintout::descriptionBlock(room, number, "Riss", photos, annex), block);
    }
    void cellsOfAFirmRow()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH", "Rohbau");
        const qint64 entry = diary.report("2024-03-15");
        // No photo is stored in this diary, so the 3 expected in the text and in the last cell can
        // only come from image_cnt. The blanks around "Riss" must be trimmed away.
        diary.defect(entry, " Riss ", {{"roomname", "EG"}, {"roombook_number", "12"}, {"company_id", firm},
                                       {"image_cnt", 3}, {"date", "2024-04-01"}});
        // A description of blanks alone makes no row, though room and firm are set; that is why
        // one row is expected from two defects.
        diary.defect(entry, "   ", {{"roomname", "OG"}, {"company_id", firm}});
        COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(entry));
        QCOMPARE(printout.title, QString("Mängelliste"));
        QVERIFY(printout.read_data(flags(false, false, false), false, QDate(), QDate(), {}, true));
        QCOMPARE(printout.rows.size(), 1);
        const auto &row = printout.rows.first();
        QCOMPARE(row.size(), 8);
        QCOMPARE(row.at(0), QString("EG (12)\nRiss\n3 Bilder im Anhang"));
        QVERIFY(row.at(1).contains("Hochbau GmbH"));
        // The defect has no found date of its own, so this cell shows the report's date, while the
        // deadline cell shows the defect's date. Both appear again as ISO dates in cells 4 and 5,
        // a form whose text order is also the date order.
        QCOMPARE(row.at(2), QString("Erfasst am: Freitag, 15.03.2024"));
        QCOMPARE(row.at(3), QString("Beseitigung bis: Montag, 01.04.2024"));
        QCOMPARE(row.at(4), QString("2024-03-15"));
        QCOMPARE(row.at(5), QString("2024-04-01"));
        QCOMPARE(row.at(7), QString("3"));
        // Pins the column constants to the cells checked by number above, so moving a cell without
        // its constant fails here.
        QCOMPARE(COvxTablePrintout::dateCol, 4);
        QCOMPARE(COvxTablePrintout::photoCountCol, 7);
    }
    void filters()
    {
        ListDiary diary;
        const qint64 a = diary.firm("Hochbau GmbH");
        // Same name as the first firm but another id and category -1. Its defect must still count
        // as one with a firm, and the firm filter needs both ids to find both rows.
        const qint64 b = diary.firm("Hochbau GmbH", "", -1);
        const qint64 c = diary.firm("Tiefbau AG");
        const qint64 first = diary.report("2024-01-01");
        const qint64 second = diary.report("2024-12-31");
        diary.insert("entry_progress", {{"entry_id", first}, {"type", 4}, {"description", "A"}, {"company_id", a},
                                        {"pos", 1}});
        diary.defect(second, "B", {{"company_id", b}});
        diary.defect(second, "C", {{"company_id", c}});
        // No firm has the id 999, so this defect counts as one without a firm and shows up only
        // when the second flag is set.
        diary.defect(second, "Ohne", {{"company_id", 999}});
        // The report's own note becomes a list row too, and as it has no firm it follows the same
        // flag.
        QVERIFY(diary.diary.exec("UPDATE entry SET deficiencies='Notiz' WHERE id=?", {second}));
        // Reads with a fresh printout per call and sorts the texts, so the expected strings depend
        // on which rows pass the filter and not on the order they were read in.
        auto read = [&](const QBitArray &f, bool dates, QDate from, QDate to, const QList<int> &ids, qint64 id) {
            COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(id));
            printout.read_data(f, dates, from, to, ids, false);
            QStringList texts = column(printout, 0);
            texts.sort();
            return texts.join(',');
        };
        // The printout is made for the first report, yet B and C of the second are listed: without
        // the current flag the rows of all reports count.
        QCOMPARE(read(flags(false, false, false), false, {}, {}, {}, first), QString("A,B,C"));
        QCOMPARE(read(flags(false, true, false), false, {}, {}, {}, first), QString("A,B,C,Notiz,Ohne"));
        QCOMPARE(read(flags(false, false, true), false, {}, {}, {int(a), int(b)}, first), QString("A,B"));
        // The firm filter does not remove rows without a firm when those are wanted: C passes by
        // its id, Notiz and Ohne by the flag, while A and B drop out.
        QCOMPARE(read(flags(false, true, true), false, {}, {}, {int(c)}, first), QString("C,Notiz,Ohne"));
        // With the current flag only the second report counts, so A, which belongs to the first,
        // is gone.
        QCOMPARE(read(flags(true, true, false), false, {}, {}, {}, second), QString("B,C,Notiz,Ohne"));
        // A reversed range is swapped, not empty.
        QCOMPARE(read(flags(false, false, false), true, QDate(2024, 12, 31), QDate(2024, 1, 1), {}, first),
                 QString("A,B,C"));
        // These defects carry no date, so the report's date decides. 2024-01-01 lies before the
        // range and drops A; 2024-12-31 equals its end and stays, so the end is inclusive.
        QCOMPARE(read(flags(false, false, false), true, QDate(2024, 6, 1), QDate(2024, 12, 31), {}, first),
                 QString("B,C"));
    }
    // The note has no deadline. An empty date compared as plain text would come first when
    // ascending, so the sort has to treat it apart and keep it at the end in both directions.
    void noteWithoutDeadlineSortsLastBothWays()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH");
        const qint64 entry = diary.report("2024-03-15");
        diary.defect(entry, "Früh", {{"company_id", firm}, {"date", "2024-04-01"}});
        diary.defect(entry, "Spät", {{"company_id", firm}, {"date", "2024-05-01"}});
        QVERIFY(diary.diary.exec("UPDATE entry SET deficiencies='Notiz' WHERE id=?", {entry}));
        for (bool ascending : {true, false}) {
            COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(entry));
            QVERIFY(printout.read_data(flags(true, true, false), false, {}, {}, {}, false));
            QBitArray sort(2);
            // The bit at the index of the sorted column gives the direction; here both the column
            // and the bit are 1.
            sort.setBit(1, ascending);
            printout.sortRowsWithDeadline(1, sort);
            QCOMPARE(column(printout, 0).last(), QString("Notiz"));
            QCOMPARE(column(printout, 0).first(), ascending ? QString("Früh") : QString("Spät"));
        }
    }
    // Album keys are positions in the sorted list, not defect ids or the order of creation. The
    // defect with two photos is created first but ends up second, so a key taken before the sort
    // would swap the two sizes.
    void albumKeyedBySortedPosition()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH");
        const qint64 entry = diary.report("2024-03-15");
        const qint64 early = diary.defect(entry, "Früh", {{"company_id", firm}, {"date", "2024-04-01"},
                                                          {"image_cnt", 2}});
        const qint64 late = diary.defect(entry, "Spät", {{"company_id", firm}, {"date", "2024-05-01"},
                                                         {"image_cnt", 1}});
        diary.photo(entry, early, 400, 300);
        diary.photo(entry, early, 300, 400);
        diary.photo(entry, late, 400, 300);
        // Relation 0 links this photo to no row, but it has a firm, so it is the one expected
        // among the unrelated photos. The next has neither a firm nor the default type and must
        // stay out.
        diary.photo(entry, 0, 400, 300, {{"company_id", firm}});
        diary.photo(entry, 0, 400, 300, {{"type", 1}});
        COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(entry));
        QVERIFY(printout.read_data(flags(false, false, false), false, {}, {}, {}, true));
        // All bits are clear, which means descending: "Spät" takes position 0 with its one photo
        // and "Früh" position 1 with its two.
        QBitArray sort(2);
        printout.sortRowsWithDeadline(1, sort);
        printout.fillImageAlbum(flags(false, false, false), false, {}, {}, {}, true, true);
        QCOMPARE(printout.relatedPhotoCount, 3);
        QCOMPARE(printout.relatedPhotos.value(0).size(), 1);
        QCOMPARE(printout.relatedPhotos.value(1).size(), 2);
        // Only defect photos (category 2) with a firm; none without one unless wanted.
        QCOMPARE(printout.unrelatedPhotoCount, 1);
        // With the annex off the album stays empty, although the same photos are in the diary and
        // the other arguments are equal.
        COvxMangelPrintout off(nullptr, diary.doc->connection(), int(entry));
        QVERIFY(off.read_data(flags(false, false, false), false, {}, {}, {}, false));
        off.fillImageAlbum(flags(false, false, false), false, {}, {}, {}, false, true);
        QVERIFY(off.relatedPhotos.isEmpty());
        QVERIFY(off.unrelatedPhotos.isEmpty());
    }
    void pdfPagesMatchThePageLine()
    {
        ListDiary diary;
        printtest::RecordingOpener opener;
        const qint64 firm = diary.firm("Hochbau GmbH", "Rohbau");
        const qint64 entry = diary.report("2024-03-15");
        qint64 withPhotos = 0;
        // Sixty rows force page breaks. Rows 0, 20 and 40 get two photos each, so photos meet the
        // breaks at different places in the table.
        for (int i = 0; i < 60; ++i) {
            const qint64 id = diary.defect(entry, QString("Mangel Nummer %1 an der Fassade").arg(i),
                                           {{"company_id", firm}, {"image_cnt", i % 20 == 0 ? 2 : 0}});
            if (i % 20 == 0) {
                diary.photo(entry, id, 400, 300);
                diary.photo(entry, id, 300, 400);
                withPhotos = id;
            }
        }
        QVERIFY(withPhotos > 0);
        diary.photo(entry, 0, 300, 400, {{"company_id", firm}});
        // The two blanks in the name are deliberate: the file has to be written, offered and
        // opened under exactly this name, without the blanks being merged.
        const QString path = ovxtest::freshDir("out") + "/Haus -  Mängelliste.pdf";
        printtest::PdfAnswer answer(path);
        QVERIFY(printPhotoList(diary, entry, true, "Haus -  Mängelliste.pdf"));
        QVERIFY(QFileInfo::exists(path));
        const int pages = printtest::pdfPages(path);
        QVERIFY(pages >= 3);
        const QString text = printtest::pdfText(path);
        QVERIFY(text.contains("Mängelliste"));
        // The total in the page line must equal the pages really in the file. arg() fills both %1
        // at once, so a file of 5 pages must contain "Seite 1/5" and "Seite 5/5" but not "Seite
        // 6/6".
        QVERIFY(text.contains(QString("Seite 1/%1").arg(pages)));
        QVERIFY(text.contains(QString("Seite %1/%1").arg(pages)));
        QVERIFY(!text.contains(QString("Seite %1/%1").arg(pages + 1)));
        QVERIFY(text.contains("Bilder mit Mangelzuordnung"));
        QVERIFY(text.contains("Bilder ohne Mangelzuordnung"));
        QVERIFY(text.contains("Bild 1 von 2 zu Mangel:"));
        QCOMPARE(opener.opened, QStringList{path});
        QVERIFY(answer.startPaths.first().endsWith("Haus -  Mängelliste.pdf"));
    }
    void storedJpegsGoInAsTheyAre()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH", "Rohbau");
        const qint64 entry = diary.report("2024-03-15");
        const qint64 defect = diary.defect(entry, "Riss", {{"company_id", firm}, {"image_cnt", 2}});
        diary.photo(entry, defect, 400, 300);
        diary.photo(entry, defect, 300, 400, {{"pos", 2}});
        diary.photo(entry, 0, 320, 240, {{"company_id", firm}});
        const QString path = ovxtest::freshDir("out") + "/Liste.pdf";
        printtest::PdfAnswer answer(path);
        printtest::RecordingOpener opener;
        QVERIFY(printPhotoList(diary, entry, true, "Liste.pdf"));
        // The thumbnails under the row in their order, then the photos of the annex: each the
        // JPEG stored, recoded without loss.
        const auto stored = [&diary](const char *column) {
            QList<QByteArray> values;
            QSqlQuery query(diary.doc->connection());
            query.exec(QStringLiteral("SELECT %1 FROM image ORDER BY id").arg(QLatin1String(column)));
            while (query.next())
                values << query.value(0).toByteArray();
            return values;
        };
        const QList<QByteArray> streams = ovxtest::pdfJpegStreams(path);
        // An empty string means that no stream differs. Only the first two thumbnails are
        // compared, because the third photo belongs to no row and so has none in the list.
        QCOMPARE(ovxtest::jpegsNotAsStored(streams.mid(0, 2), stored("thumbnail").mid(0, 2)), QString());
        // What follows the two thumbnails is the annex. Both sides are sorted, so this checks that
        // each photo is there once, not the order in which the annex prints them.
        QStringList annex = ovxtest::picturesOf(streams.mid(2));
        annex.sort();
        QStringList photos = ovxtest::picturesOf(stored("image"));
        photos.sort();
        QCOMPARE(annex, photos);
        const QList<ovxtest::PdfImage> images = ovxtest::pdfImages(path);
        // Two thumbnails in the list and three photos in the annex make five.
        QCOMPARE(images.size(), 5);
        QCOMPARE(images.at(0).size, QSize(400, 300));
        QCOMPARE(images.at(1).size, QSize(300, 400));
    }
    void listShowsTheAnnexPhotoOfAThumbnail_data()
    {
        QTest::addColumn<bool>("annex");
        QTest::newRow("with the annex") << true;
        QTest::newRow("without the annex") << false;
    }
    void listShowsTheAnnexPhotoOfAThumbnail()
    {
        QFETCH(bool, annex);
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH", "Rohbau");
        const qint64 entry = diary.report("2024-03-15");
        const qint64 defect = diary.defect(entry, "Riss", {{"company_id", firm}, {"image_cnt", 2}});
        diary.photo(entry, defect, 400, 300);
        diary.photo(entry, defect, 300, 400, {{"pos", 2}});
        // The first photo's thumbnail is that photo made smaller (in another colour, to tell them
        // apart); the second's has another shape than its photo.
        const QByteArray red = ovxtest::solidJpeg(160, 120, Qt::red);
        // 160 by 120 has the 4 to 3 shape of the 400 by 300 photo, but not the 3 to 4 shape of the
        // 300 by 400 one. So only the red thumbnail may be replaced by its photo.
        const QByteArray yellow = ovxtest::solidJpeg(160, 120, Qt::yellow);
        QSqlQuery photos(diary.doc->connection());
        QVERIFY(photos.exec("SELECT id, image FROM image ORDER BY id"));
        QList<int> ids;
        QList<QByteArray> stored;
        while (photos.next()) {
            ids << photos.value(0).toInt();
            stored << photos.value(1).toByteArray();
        }
        QCOMPARE(stored.size(), 2);
        QSqlQuery update(diary.doc->connection());
        update.prepare("UPDATE image SET thumbnail = ?, thumbnail_width = 160, thumbnail_height = 120 WHERE id = ?");
        // Qt starts the positional values over after each exec, so one prepared query serves both
        // rows. The check on affected rows matters: an update that hits nothing reports no error,
        // and the colours tested below would mean nothing.
        for (int i = 0; i < 2; ++i) {
            update.addBindValue(i == 0 ? red : yellow);
            update.addBindValue(ids.at(i));
            QVERIFY(update.exec());
            QCOMPARE(update.numRowsAffected(), 1);
        }

        const QString path = ovxtest::freshDir("out") + "/Liste.pdf";
        printtest::PdfAnswer answer(path);
        printtest::RecordingOpener opener;
        QVERIFY(printPhotoList(diary, entry, annex, "Liste.pdf"));
        QCOMPARE(opener.opened, QStringList{path});
        // execute returns a negative value when the program cannot be started, so this also fails
        // on a machine without qpdf.
        QCOMPARE(QProcess::execute("qpdf", {"--check", path}), 0);
        // With the annex the list shows the first photo itself, which the PDF holds once; the
        // thumbnail of another shape stays.
        const QList<QByteArray> streams = ovxtest::pdfJpegStreams(path);
        if (annex) {
            // Four uses in page order: the first photo and the yellow thumbnail in the list, then
            // both photos in the annex. The file holds three image objects for them, since the
            // first photo is shared by list and annex.
            QCOMPARE(ovxtest::jpegsNotAsStored(streams, {stored.at(0), yellow, stored.at(0), stored.at(1)}), QString());
            QCOMPARE(ovxtest::readFile(path).count("/Subtype /Image"), 3);
        } else {
            QCOMPARE(ovxtest::jpegsNotAsStored(streams, {red, yellow}), QString());
        }
        // What the reader sees in the list: the photo's colour, or the thumbnail's without annex.
        const QImage page = ovxtest::pdfPageImage(path, 1, 50);
        int reddish = 0;
        int cyanish = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor colour = page.pixelColor(x, y);
                // Each comparison adds 1 for a matching pixel. The wide limits allow for JPEG and
                // scaling losses. Yellow matches neither test, as its green is too high for the
                // first and its red too high for the second, so only the first thumbnail's place
                // decides.
                reddish += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
                cyanish += colour.red() < 60 && colour.green() > 100 && colour.blue() > 100;
            }
        }
        QCOMPARE(reddish > 0, !annex);
        QCOMPARE(cyanish > 0, annex);
    }
    // 400 letters without a blank give the layout no place to break the line. Reading still
    // succeeds; the failure comes while printing, and must end in one message box, with no file
    // left behind and nothing opened.
    void unformattableTableLeavesNoFile()
    {
        ListDiary diary;
        printtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        const qint64 entry = diary.report("2024-03-15");
        diary.defect(entry, QString(400, QLatin1Char('W')), {{"company_id", diary.firm("Hochbau GmbH")}});
        const QString path = ovxtest::freshDir("out") + "/liste.pdf";
        printtest::PdfAnswer answer(path);
        {
            // The inner block destroys the printout before the checks, so anything written or
            // closed on destruction has already happened when the file is looked for.
            COvxMangelPrintout printout(nullptr, diary.doc->connection(), int(entry));
            QVERIFY(printout.read_data(flags(false, false, false), false, {}, {}, {}, true));
            printout.printFourColumnTable(true, "liste.pdf", .28, .28, .2, .24, diary.diary.dir());
        }
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(opener.opened.isEmpty());
    }
};

// The class with Q_OBJECT stands in a .cpp, so its moc output has to be included after it;
// otherwise the meta object would be missing at link time.
OVX_TEST_CLASS(TestDefectList)
#include "tst_defectlist.moc"
