// The table printout on the recording device: the column split, the font fitting with its
// messages, rows continued over pages, rows with photos, the sorts and the annex grouping.
#include "covxtableprintout.h"
#include "listfixture.h"
#include "kavdocument.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QBitArray>

using namespace listtest;

namespace {
// Gives the tests a table whose rows they fill by hand instead of reading them from a database.
// The using declaration makes drawing accessible, which the caption test has to set itself.
struct Table : COvxTablePrintout {
    using COvxTablePrintout::drawing;

    explicit Table(const QSqlDatabase &db)
        : COvxTablePrintout(nullptr, db, 0, QStringLiteral("Liste"))
    {
    }
    // The cells are stored in the order given. The static column numbers such as idCol and textCol
    // count in this order from 0, so a test that sets them must build its rows to match.
    void add(const QStringList &cells)
    {
        Row row;
        for (const QString &cell : cells)
            row << cell;
        rows << row;
    }
};

// In sortRows bit 0 chooses the date (true) or the company (false), and bit 1 chooses ascending
// order. sortRowsWithDeadline gets its sort key separately, and the tests vary bit 1 alone there.
QBitArray bits(bool first, bool second)
{
    QBitArray b(2);
    b.setBit(0, first);
    b.setBit(1, second);
    return b;
}
} // namespace

// These tests call functions that need neither a table object nor a painter: the column split, the
// company clause and the time format. Each result follows from the arguments alone, so the rows
// can be checked by hand.
class TestTableFit : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void fitColumns_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<QVector<int>>("minima");
        QTest::addColumn<QVector<double>>("shares");
        QTest::addColumn<QVector<int>>("widths");
        // The shares give 400, 400 and 200, but the third column needs 300. It gets its minimum,
        // and the remaining 700 are split between the others in the ratio .4 to .4, which is 350
        // each.
        QTest::newRow("one short of three") << 1000 << QVector<int>{100, 100, 300} << QVector<double>{.4, .4, .2}
                                            << QVector<int>{350, 350, 300};
        QTest::newRow("none short") << 1000 << QVector<int>{10, 10, 10} << QVector<double>{.4, .4, .2}
                                    << QVector<int>{400, 400, 200};
        // Three columns need 300 where their share is 250. Together they take 900, and the last
        // column gets the remaining 100 instead of 250, still above its minimum of 50.
        QTest::newRow("all but one short") << 1000 << QVector<int>{300, 300, 300, 50}
                                           << QVector<double>{.25, .25, .25, .25} << QVector<int>{300, 300, 300, 100};
        // The first column's share is 100 but it needs 400; the remaining 600 go to three equal
        // shares of 200.
        QTest::newRow("one short of four") << 1000 << QVector<int>{400, 10, 10, 10} << QVector<double>{.1, .3, .3, .3}
                                           << QVector<int>{400, 200, 200, 200};
        QTest::newRow("two of two") << 500 << QVector<int>{100, 100} << QVector<double>{.5, .5}
                                    << QVector<int>{250, 250};
    }
    void fitColumns()
    {
        QFETCH(int, available);
        QFETCH(QVector<int>, minima);
        QFETCH(QVector<double>, shares);
        QFETCH(QVector<int>, widths);
        QVector<int> result;
        QVERIFY(COvxTablePrintout::fitColumns(available, minima, shares, result));
        QCOMPARE(result, widths);
        int sum = 0;
        // Besides the exact widths, the two rules behind them are checked: no column falls below
        // its minimum, and the sum does not exceed the available width. A sum below it is allowed.
        for (int k = 0; k < result.size(); ++k) {
            QVERIFY(result.at(k) >= minima.at(k));
            sum += result.at(k);
        }
        QVERIFY(sum <= available);
    }
    void fitColumns3Example()
    {
        int widths[3];
        // The same numbers as in "one short of three", passed singly and returned in a plain
        // array.
        QVERIFY(COvxTablePrintout::fitColumns3(1000, 100, 100, 300, .4, .4, .2, widths));
        QCOMPARE(widths[0], 350);
        QCOMPARE(widths[1], 350);
        QCOMPARE(widths[2], 300);
        // The minima add up to 500, more than the 400 available, so no split exists and the call
        // must return false.
        QVERIFY(!COvxTablePrintout::fitColumns3(400, 100, 100, 300, .4, .4, .2, widths));
    }
    void companyFilter_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("clause");
        // The clause starts with " AND " so that it can be appended to an existing condition. With
        // no ids it is empty, which leaves the query unfiltered; an empty IN () would not be valid
        // in standard SQL.
        QTest::newRow("two") << "entry_progress" << QList<int>{3, 17} << " AND entry_progress.company_id IN (3,17)";
        QTest::newRow("none") << "entry_photo" << QList<int>{} << "";
        QTest::newRow("one") << "entry_photo" << QList<int>{5} << " AND entry_photo.company_id IN (5)";
    }
    void companyFilter()
    {
        QFETCH(QString, table);
        QFETCH(QList<int>, ids);
        QFETCH(QString, clause);
        QCOMPARE(appendCompanyFilter(table, ids), clause);
    }
    void formatTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Midnight comes out as empty text, just like input that is no time at all, so a printed
        // cell does not tell the two apart. Seconds are dropped.
        QTest::newRow("midnight") << "00:00" << "";
        QTest::newRow("seconds") << "07:30:00" << "07:30";
        QTest::newRow("minutes") << "16:05" << "16:05";
        QTest::newRow("no time") << "abc" << "";
        QTest::newRow("empty") << "" << "";
    }
    void formatTime()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(COvxTablePrintout::formatTime(text), expected);
    }
};

// Whole tables are rendered through a Recorder, whose device keeps texts, lines and images with
// their pages. RecordedBoxes takes the message boxes, so a test can count them and read their
// titles.
class TestTableLayout : public printtest::PrintTestCase
{
    Q_OBJECT
private:
    // A word of "W"s that is wider than a quarter of the available width at the configured
    // size and one point less, but not at two points less.
    QString wordFittingTwoPointsSmaller(Table &table, QPainter &painter)
    {
        // Four columns have three gaps of 30 between them. A content width of 1106 would give
        // (1106 - 90) / 4 = 254 per column.
        const int quarter = (table.content_width - 3 * 30) / 4;
        const qreal size = table.body_font.pointSizeF();
        // Measures with the same flags as a wrapped cell, so the result agrees with what the table
        // finds when it fits its columns. The painter keeps the last font set here, so a caller
        // must not rely on its font afterwards.
        auto width = [&](const QString &word, qreal points) {
            QFont font = table.body_font;
            font.setPointSizeF(points);
            painter.setFont(font);
            return table.text_rect(painter, QRect(0, 0, 1, 0), word, COvxPrintout::WrappedCellFlags).width();
        };
        // The word grows by one letter until it is too wide at one point less and still fits at
        // two points less. If no length up to 199 does both, the null string returned below makes
        // the caller's check fail.
        for (int n = 1; n < 200; ++n) {
            const QString word(n, QLatin1Char('W'));
            if (width(word, size - 1) > quarter && width(word, size - 2) <= quarter)
                return word;
        }
        return QString();
    }

private slots:
    void fitsWithoutMessage()
    {
        ListDiary diary;
        ovxtest::RecordedBoxes recorded;
        Table table(diary.doc->connection());
        Recorder recorder(table);
        table.add({"Riss in der Wand", "Hochbau GmbH", "Erfasst am", "Beseitigung"});
        // The size is noted before rendering, to show that a table that fits leaves the font
        // alone.
        const qreal size = table.body_font.pointSizeF();
        QVERIFY(table.renderTable(recorder.painter, {.28, .28, .2, .24}));
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(table.body_font.pointSizeF(), size);
        QCOMPARE(table.page_count, 1);
        QVERIFY(recorder.texts().join(' ').contains("Hochbau GmbH"));
    }
    void reducedOnceWithOneWarning()
    {
        ListDiary diary;
        ovxtest::RecordedBoxes recorded;
        Table table(diary.doc->connection());
        Recorder recorder(table);
        const QString word = wordFittingTwoPointsSmaller(table, recorder.painter);
        QVERIFY(!word.isEmpty());
        // The word fills all four columns, so no column has room to spare for another and a
        // smaller font is the way to fit.
        table.add({word, word, word, word});
        const qreal size = table.body_font.pointSizeF();
        QVERIFY(table.renderTable(recorder.painter, {.25, .25, .25, .25}));
        // One point less is not enough for this word, yet there is a single warning: it belongs to
        // the print, not to each step of the reduction.
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("Die Schriftgröße wurde herabgesetzt"));
        QCOMPARE(recorded.titles().first(), QString("Warnung"));
        QVERIFY(table.fontReduced);
        // The next print starts again from the configured size.
        QCOMPARE(table.body_font.pointSizeF(), size);
        // The word must appear as one text; a word broken over two lines would be recorded in
        // pieces.
        QVERIFY(recorder.texts().contains(word));
    }
    void neverFitsShowsOnlyTheCriticalBox()
    {
        ListDiary diary;
        ovxtest::RecordedBoxes recorded;
        Table table(diary.doc->connection());
        Recorder recorder(table);
        // 400 letters are too wide for the first column even in the smallest font allowed, so the
        // fitting has to give up.
        const QString word(400, QLatin1Char('W'));
        table.add({word, "b", "c"});
        QVERIFY(!table.renderTable(recorder.painter, {.4, .4, .2}));
        // The failed fitting tries smaller fonts as well, but the user is to see the error alone,
        // without the warning about a reduced font before it.
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.titles().first(), QString("Fehler"));
        QVERIFY(recorded.texts().first().contains("kleiner als 6-Punktschrift"));
        // The failure is found before anything is drawn; neither text nor separator may have
        // reached the device.
        QVERIFY(recorder.texts().isEmpty());
        QVERIFY(recorder.device.lines.isEmpty());
    }
    void continuedRowKeepsItsParagraphs()
    {
        ListDiary diary;
        Table table(diary.doc->connection());
        Recorder recorder(table);
        QStringList paragraphs;
        for (int i = 1; i <= 120; ++i)
            paragraphs << QString("Absatz %1").arg(i);
        // The middle cell is far taller than a page while its neighbours have one line, so the row
        // has to be continued. The second row shows that the table goes on properly after it.
        table.add({"Kopf", paragraphs.join('\n'), "rechts"});
        table.add({"Zweite Zeile", "x", "y"});
        QVERIFY(table.renderTable(recorder.painter, {.4, .4, .2}));
        QVERIFY(table.page_count >= 2);
        // page_count is the total and page_number the page reached at the end. If they differed, a
        // total printed on the pages would not match the pages drawn.
        QCOMPARE(table.page_number, table.page_count);
        int found = 0;
        for (const QString &text : recorder.texts()) {
            if (text.startsWith("Absatz "))
                ++found;
        }
        // A paragraph lost at a page break would lower the count, and one printed again on the
        // next page would raise it.
        QCOMPARE(found, 120);
        // One separator under each row, none under the row's first part.
        QCOMPARE(recorder.device.lines.size(), 2);
        for (const auto &text : recorder.device.texts)
            QVERIFY2(text.rect.top() <= table.page_bottom, qPrintable(text.text));
    }
    void paragraphTallerThanAPageMakesProgress()
    {
        ListDiary diary;
        Table table(diary.doc->connection());
        Recorder recorder(table);
        // The words form a single paragraph without a line feed, so the break between pages has to
        // fall inside it. A row that waited for a page with enough room would never be finished.
        QStringList words;
        for (int i = 0; i < 4000; ++i)
            words << QString("Wort%1").arg(i);
        words << "Ende";
        table.add({words.join(' '), "Firma", "Datum"});
        QVERIFY(table.renderTable(recorder.painter, {.4, .4, .2}));
        QVERIFY(table.page_count >= 2);
        QCOMPARE(table.page_number, table.page_count);
        // "Ende" is the last word of the cell and shows that the text was drawn to its end. The
        // short neighbour cell must not be repeated on the pages that continue the row.
        QVERIFY(recorder.texts().join(' ').contains("Ende"));
        QCOMPARE(recorder.pagesOf("Firma"), 1);
    }
    void rowWithPhotosMovesWhole_data()
    {
        QTest::addColumn<bool>("photos");
        QTest::addColumn<int>("page");
        // The number serves twice: as the total of pages and as the page on which the second row
        // must stand.
        QTest::newRow("with photos") << true << 2;
        QTest::newRow("without photos") << false << 1;
    }
    void rowWithPhotosMovesWhole()
    {
        QFETCH(bool, photos);
        QFETCH(int, page);
        ListDiary diary;
        const qint64 entry = diary.report("2024-03-15");
        const qint64 defect = diary.defect(entry, "Riss", {{"image_cnt", 1}});
        diary.photo(entry, defect, 100, 100);
        Table table(diary.doc->connection());
        Recorder recorder(table);
        // These column numbers are static and keep their values after the table is gone. They fit
        // the rows below: cell 3 holds the defect id and cell 4 the number of its photos, with 0
        // and 0 for a row without any.
        COvxTablePrintout::idCol = 3;
        COvxTablePrintout::photoCountCol = 4;
        table.printRowImages = photos;
        table.add({"Erste Zeile", "a", "b", "0", "0"});
        table.add({"Zweite Zeile", "c", "d", QString::number(defect), "1"});
        // The line height depends on the painter's font, so the table's font has to be set before
        // measuring.
        recorder.painter.setFont(table.body_font);
        const int lh = table.single_line_text_rect(recorder.painter, "Xy").height();
        // Both rows' text fits on the first page, the photo strip under the second does not.
        table.page_bottom = table.content_top + 5 * lh + 200 - 1;
        // page_bottom is the last row inside the page, hence the + 1. With a line height of 20 the
        // body is 5 * 20 + 200 = 300 high; the two values have to be kept in step.
        table.body_height = table.page_bottom - table.content_top + 1;
        QVERIFY(table.renderTable(recorder.painter, {.4, .4, .2}));
        QCOMPARE(table.page_count, page);
        // Stays 0 if the second row was not drawn, which matches neither expected page.
        int secondPage = 0;
        for (const auto &text : recorder.device.texts) {
            if (text.text.contains("Zweite"))
                secondPage = text.page;
        }
        QCOMPARE(secondPage, page);
        // The photo is drawn once with its row, and not at all when photos in rows are switched
        // off.
        QCOMPARE(recorder.device.images.size(), photos ? 1 : 0);
    }
};

// The rows come from short specs whose first cell is a letter, so an order can be written as a
// word such as "CADB". The column numbers are static, and each test sets those its sort needs.
class TestRowSorting : public printtest::PrintTestCase
{
    Q_OBJECT
private:
    // Rows: name, company, report date, deadline.
    static QList<COvxTablePrintout::Row> rows(const QStringList &specs)
    {
        QList<COvxTablePrintout::Row> result;
        for (const QString &spec : specs) {
            const QStringList parts = spec.split('|');
            // value() gives empty text for a part that is not there, so a short spec still makes a
            // row of four cells.
            result << COvxTablePrintout::Row{parts.value(0), parts.value(1), parts.value(2), parts.value(3)};
        }
        return result;
    }

private slots:
    void sorts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("order");
        const QStringList deadlines{"A||2024-03-01|2024-05-01", "B||2024-03-02|", "C||2024-03-03|2024-04-01",
                                    "D||2024-03-01|"};
        // C and A are sorted by deadline, then come the rows without one, D and B, by report date.
        // Descending order turns both groups round, giving A, C and then B, D, but rows without a
        // deadline stay last.
        QTest::newRow("deadline ascending") << 1 << true << deadlines << "CADB";
        QTest::newRow("deadline descending") << 1 << false << deadlines << "ACBD";
        const QStringList companies{"A|beta|2024-03-02|", "B||2024-03-05|", "C|Beta|2024-03-01|",
                                    "D|alpha|2024-03-09|"};
        // The empty company comes first and "beta" equals "Beta", so C and A are parted by date.
        // That tie is settled by the earlier date in descending order too: C stands before A in
        // both results.
        QTest::newRow("company ascending") << 2 << true << companies << "BDCA";
        QTest::newRow("company descending") << 2 << false << companies << "CADB";
        const QStringList dates{"A|b|2024-03-01|", "B|z|2024-03-02|", "C|a|2024-03-02|", "D||bad|"};
        // B and C share a date and are ordered by company, a before z, in both directions. The
        // unreadable date of D counts as the earliest: last when descending, first when ascending.
        QTest::newRow("date descending") << 0 << false << dates << "CBAD";
        QTest::newRow("date ascending") << 0 << true << dates << "DACB";
        // A key without a sort of its own leaves the rows in the order they came in.
        QTest::newRow("unknown key") << 3 << true << dates << "ABCD";
        const QStringList equal{"A|x|2024-03-01|", "B|x|2024-03-01|", "C|x|2024-03-01|"};
        QTest::newRow("stable") << 0 << false << equal << "ABC";
    }
    void sorts()
    {
        QFETCH(int, key);
        QFETCH(bool, ascending);
        QFETCH(QStringList, input);
        QFETCH(QString, order);
        ListDiary diary;
        Table table(diary.doc->connection());
        COvxTablePrintout::textCol = 1;
        COvxTablePrintout::dateCol = 2;
        COvxTablePrintout::date2Col = 3;
        table.rows = rows(input);
        // The key chooses the sort, so the first bit is always false here and the second carries
        // the direction.
        table.sortRowsWithDeadline(key, bits(false, ascending));
        QString result;
        for (const auto &row : qAsConst(table.rows))
            result += row.value(0);
        QCOMPARE(result, order);
    }
    void sortRowsByDateOrCompany()
    {
        ListDiary diary;
        Table table(diary.doc->connection());
        COvxTablePrintout::textCol = 1;
        COvxTablePrintout::dateCol = 2;
        table.rows = rows({"A|b|2024-03-01|", "B|a|2024-03-02|", "C|c|2024-02-01|"});
        // By date ascending the order is C, A, B. Company descending happens to give the same
        // word, from c, b, a; company ascending then gives B, A, C and shows that the direction
        // has an effect.
        table.sortRows(bits(true, true));
        QCOMPARE(table.rows.at(0).value(0) + table.rows.at(1).value(0) + table.rows.at(2).value(0), QString("CAB"));
        table.sortRows(bits(false, false));
        QCOMPARE(table.rows.at(0).value(0) + table.rows.at(1).value(0) + table.rows.at(2).value(0), QString("CAB"));
        table.sortRows(bits(false, true));
        QCOMPARE(table.rows.at(0).value(0) + table.rows.at(1).value(0) + table.rows.at(2).value(0), QString("BAC"));
    }
};

// Covers how the annex shares photos out over pages and how it numbers their captions. The photo
// lists are put into the table directly, without reading them through the table printout.
class TestImageAnnex : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void grouping_data()
    {
        QTest::addColumn<QString>("orientations");
        QTest::addColumn<QList<int>>("codes");
        // Each code stands for one page, so seven photos take three pages here. The order of the
        // photos matters: PPL and LPP hold the same shapes but have different codes, and LPL needs
        // two pages where LPP needs one.
        QTest::newRow("LLPPPPL") << "LLPPPPL" << QList<int>{2, 15, 1};
        QTest::newRow("PLL") << "PLL" << QList<int>{12, 1};
        QTest::newRow("PPL") << "PPL" << QList<int>{14};
        QTest::newRow("LPL") << "LPL" << QList<int>{3, 1};
        QTest::newRow("LPP") << "LPP" << QList<int>{5};
        // A square photo gets the same code as the single landscape photo left over at the end of
        // LPL.
        QTest::newRow("square") << "S" << QList<int>{1};
    }
    void grouping()
    {
        QFETCH(QString, orientations);
        QFETCH(QList<int>, codes);
        ListDiary diary;
        Table table(diary.doc->connection());
        QList<PhotoInfo> photos;
        int id = 0;
        for (const QChar c : orientations) {
            PhotoInfo photo;
            photo.id = ++id;
            photo.type = 2;
            // P becomes 300 by 400, L 400 by 300 and any other letter 400 by 400, which is how "S"
            // turns into a square.
            photo.width = c == 'P' ? 300 : 400;
            photo.height = c == 'L' ? 300 : 400;
            photos << photo;
        }
        QCOMPARE(COvxTablePrintout::group_photo_pages(photos, nullptr), codes);
        table.relatedPhotos.insert(0, photos);
        // The test looks at the returned number of pages alone, so a tiny image is enough for the
        // painter to work on.
        QImage sheet(10, 10, QImage::Format_RGB32);
        QPainter painter(&sheet);
        // The annex must need as many pages as there are codes; otherwise the page total would not
        // agree with the grouping.
        QCOMPARE(table.printImageAnnex(painter, QString(), 1, true), codes.size());
        QCOMPARE(table.printImageAnnex(painter, QString(), 3, true), 0);
    }
    void captionsNumberRelatedThenUnrelated()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH", "Rohbau");
        const qint64 entry = diary.report("2024-03-15");
        const qint64 defect = diary.defect(entry, "Riss", {{"image_cnt", 3}, {"company_id", firm}});
        QList<PhotoInfo> related;
        QList<PhotoInfo> unrelated;
        for (int i = 0; i < 3; ++i)
            related << PhotoInfo{int(diary.photo(entry, defect, 400, 300, {{"company_id", firm}})), 2, 400, 300};
        // The defect id 0 leaves these photos without a defect. They carry a caption but no
        // company, while the related ones have a company, so both kinds of caption line are
        // covered.
        for (int i = 0; i < 2; ++i)
            unrelated << PhotoInfo{int(diary.photo(entry, 0, 400, 300, {{"caption", "Nordseite"}})), 2, 400, 300};
        Table table(diary.doc->connection());
        Recorder recorder(table);
        table.relatedPhotos.insert(0, related);
        // The totals are set by hand to the lengths of the lists, because the captions print them:
        // 3 for the related photos and 3 + 2 = 5 for the unrelated ones.
        table.relatedPhotoCount = 3;
        table.unrelatedPhotos.insert(2, unrelated);
        table.unrelatedPhotoCount = 2;
        // The annex is called directly and not through renderTable, so the test has to switch
        // drawing on itself.
        table.drawing = true;
        QCOMPARE(table.printImageAnnex(recorder.painter, "Bilder mit Mangelzuordnung", 1, false), 1);
        QCOMPARE(table.printImageAnnex(recorder.painter, "Bilder ohne Mangelzuordnung", 2, false), 1);
        const QString all = recorder.texts().join('\n');
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(all.contains(QString("Bild %1 von 3 zu Mangel:").arg(i)), qPrintable(all));
        // The numbering goes on after the three related photos, so the first unrelated one is 4 of
        // 5 and not 1 of 2.
        QVERIFY(all.contains("Bild 4 von 5 von Mängel"));
        QVERIFY(all.contains("Bild 5 von 5 von Mängel"));
        QVERIFY(all.contains("Fototitel: Nordseite"));
        QVERIFY(all.contains("Firma: Hochbau GmbH"));
        QVERIFY(all.contains("Bilder ohne Mangelzuordnung"));
        QCOMPARE(recorder.device.images.size(), 5);
        // Each of the two calls returned one page, and page_number must have moved on by the same
        // amount.
        QCOMPARE(table.page_number, 2);
    }
};

// All four classes are registered in this one program, and the moc include after them supplies the
// meta-object code for each Q_OBJECT above.
OVX_TEST_CLASS(TestTableFit)
OVX_TEST_CLASS(TestTableLayout)
OVX_TEST_CLASS(TestRowSorting)
OVX_TEST_CLASS(TestImageAnnex)
#include "tst_tableprintout.moc"
