// The daily report's readers, layout primitives, tables, rich text and photo pages on a
// recording paint device, where the geometry of every text and picture can be checked.
#include "covxprintoutreport.h"
#include "kavdocument.h"
#include "ovxtest.h"
#include "reportfixture.h"
#include "recordedboxes.h"

#include <QImage>
#include <QPainter>

using namespace printtest;

namespace {
// A report printout laid out on the recording device: an A4 body at 150 dpi.
struct Layout : COvxPrintoutReport {
    using COvxPrintoutReport::caption_width;
    using COvxPrintoutReport::cursor_y;
    using COvxPrintoutReport::gap;
    using COvxPrintoutReport::line_spacing;
    using COvxPrintoutReport::wrap_anywhere;

    // Builds a report that is ready for body text without a printer: the page frame is set to
    // fixed pixel values, the metrics are measured and the head is drawn. The report row must
    // already be in the diary, because the head is read from it here.
    Layout(const QSqlDatabase &db, int id)
        : COvxPrintoutReport(nullptr, db, {id})
    {
        current_report_id = id;
        // The device gets the address of page_number, so every recorded text carries the page that
        // was current when it was drawn.
        device.page = &page_number;
        painter.begin(&device);
        left_margin = 67;
        content_width = 1106;
        top_margin = 38;
        content_top = 200;
        page_bottom = 1650;
        // Both edges belong to the body, so its height is 1650 - 200 + 1 = 1451 pixels.
        body_height = page_bottom - content_top + 1;
        // Needs the begun painter, and comes before the head is drawn and the cursor placed.
        measure_metrics(painter);
        page_number = 1;
        page_count = 1;
        drawing = true;
        draw_report_head(painter, content_top);
        // The body starts one line spacing below the head, as the cursor of a section would find
        // it. Tests that need a page break overwrite cursor_y.
        cursor_y = head_height + line_spacing + content_top;
    }
    ~Layout() override { painter.end(); }
    // Searches the recorded texts for a part of their wording and returns the hits in drawing
    // order, with their page and rectangle.
    QList<RecordingDevice::Text> textsWith(const QString &part) const
    {
        QList<RecordingDevice::Text> found;
        for (const auto &text : device.texts) {
            if (text.text.contains(part))
                found << text;
        }
        return found;
    }
    // Flattens a column into one string per cell with "|" between the blocks, so an empty block
    // stays visible: four blocks 3, 2, empty and 5 read "3|2||5".
    QStringList texts(const COvxSectionColumn &column) const
    {
        QStringList result;
        for (const COvxTextBlockList &cell : column) {
            QStringList blocks;
            for (const COvxTextBlock &block : cell)
                blocks << block.text;
            result << blocks.join(QLatin1Char('|'));
        }
        return result;
    }
    // Declared before the painter on purpose: members are destroyed in reverse order, so the
    // painter goes before the device it paints on.
    RecordingDevice device;
    QPainter painter;
};

QByteArray jpeg(int width, int height)
{
    return ovxtest::solidJpeg(width, height, Qt::gray);
}

COvxTextBlockList cell(const QString &text)
{
    return {COvxTextBlock(text)};
}
} // namespace

// The tests here insert rows into a fresh diary, build a Layout on it and call one reader, which
// fills columns of cells. The texts of those cells are compared, not their place on the page. Rows
// must be inserted before the reader is called.
class TestReportReaders : public PrintTestCase
{
    Q_OBJECT
private slots:
    void weather()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001", {{"env_weather2", "bewölkt"}, {"env_temperature", "12"},
                                                   {"env_time", "10:00"}});
        Layout layout(diary.doc->connection(), id);
        COvxSectionColumn column;
        layout.get_weather(id, column);
        // Weather, temperature and time end up in a single block; the two blanks before "um"
        // belong to the expected text.
        QCOMPARE(layout.texts(column), QStringList{"bewölkt, Temperatur: 12°C  um 10:00 Uhr"});
    }

    void reportHead()
    {
        PrintDiary diary;
        // A draft of an older diary written in Spanish: the head gives the mark of the program's
        // language; a locked report none.
        const qint64 id = addReport(diary, "012 (borrador)", {{"user_id", "AB"}, {"inspection_time_from", "00:00"}});
        const qint64 locked = addReport(diary, "013 (Entwurf)", {{"locked", 1}});
        // A locked report loses the bracketed mark stored with its number. Blanks at the ends are
        // ignored here.
        QCOMPARE(Layout(diary.doc->connection(), locked).get_report_number().trimmed(),
                 QStringLiteral("Baubericht-Nr.: 013"));
        Layout layout(diary.doc->connection(), id);
        // The stored mark is taken off, the user's id is put behind the number, and the mark in
        // the program's language follows: "012 (borrador)" with "AB" becomes "012-AB (Entwurf)".
        QCOMPARE(layout.get_report_number(), QStringLiteral("Baubericht-Nr.: 012-AB (Entwurf)"));
        // The start time of 00:00 does not appear: one time alone follows the date.
        QCOMPARE(layout.get_inspection_datime(), QStringLiteral("Freitag, 15.03.2024 16:00"));
        // Nothing has been drawn by this test itself; the text comes from the head drawn in the
        // constructor.
        QVERIFY(!layout.textsWith(QStringLiteral("Baubericht-Nr.: 012-AB (Entwurf)")).isEmpty());
    }

    void materials()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        // Inserted first but with position 2, so the expected order proves sorting by position and
        // not by insertion.
        diary.insert("entry_constructionmaterial", {{"entry_id", id}, {"material", "Estrich"}, {"quantity", 12.5},
                                                    {"unit", "m³"}, {"material_temperature", -3}, {"pos", 2}});
        diary.insert("entry_constructionmaterial", {{"entry_id", id}, {"material", "Beton"}, {"quantity", 12},
                                                    {"unit", "m³"}, {"material_temperature", 0}, {"pos", 1},
                                                    {"document", "LS-7"}});
        Layout layout(diary.doc->connection(), id);
        COvxSectionColumn column;
        layout.get_materials(id, column);
        // A whole quantity is printed without decimals and a fraction with two, so 12 stays "12"
        // and 12.5 becomes "12,50". A temperature of 0 is left out while -3 is printed, and the
        // document forms a block of its own.
        QCOMPARE(layout.texts(column), (QStringList{"Beton, 12 m³.|Dokument: LS-7",
                                                    "Estrich, 12,50 m³, Baustofftemperatur: -3°C."}));
    }

    // Two rows share position 1 and must both come out, so a position cannot serve as the key of a
    // row. The company column has to stay in step with the descriptions.
    void rowsSharingAPositionAreAllPrinted()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        const qint64 company = diary.insert("company", {{"category", 2}, {"company", "Firma X"}, {"pos", 1}});
        diary.insert("entry_progress", {{"entry_id", id}, {"type", 3}, {"description", "ohne"}, {"pos", 1}});
        diary.insert("entry_progress", {{"entry_id", id}, {"type", 3}, {"description", "mit"}, {"pos", 1},
                                        {"company_id", company}});
        // Refers to a company that does not exist: the row must still be printed, with an empty
        // company cell.
        diary.insert("entry_progress", {{"entry_id", id}, {"type", 3}, {"description", "gelöscht"}, {"pos", 0},
                                        {"company_id", 999}});
        Layout layout(diary.doc->connection(), id);
        COvxSectionColumn companies, descriptions;
        layout.get_acceptance(id, companies, descriptions);
        QCOMPARE(layout.texts(descriptions), (QStringList{"gelöscht", "mit", "ohne"}));
        QCOMPARE(layout.texts(companies), (QStringList{"", "Firma X", ""}));
    }

    void defectsAndDeadlines()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        // Has every part the description cell can show here: room, room number in brackets,
        // picture count, and the text on its own line.
        diary.insert("entry_progress", {{"entry_id", id}, {"type", 4}, {"description", "Riss im Putz"}, {"pos", 1},
                                        {"roomname", "EG Flur"}, {"roombook_number", "R-12"}, {"image_cnt", 2},
                                        {"date", "2015-02-28"}});
        // The counterpart with gaps: without a room name the number stands without brackets, an
        // empty description adds no line, and a date that does not exist gives an empty deadline.
        diary.insert("entry_progress", {{"entry_id", id}, {"type", 4}, {"description", ""}, {"pos", 2},
                                        {"roombook_number", "R-13"}, {"date", "2015-02-30"}});
        Layout layout(diary.doc->connection(), id);
        COvxSectionColumn a, b, c;
        layout.get_defects(id, a, b, c);
        QCOMPARE(layout.texts(b), (QStringList{"EG Flur (R-12) - 2 Bilder im Anhang\nRiss im Putz", "R-13"}));
        QCOMPARE(layout.texts(c), (QStringList{"Beseitigung bis: 28.02.2015", ""}));
    }

    void equipment()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        diary.insert("entry_equipment", {{"entry_id", id}, {"equipment", "Bagger"}, {"operating_time", 90},
                                         {"downtime", 120}, {"entry_time", "00:00"}, {"pos", 1}});
        Layout layout(diary.doc->connection(), id);
        COvxSectionColumn a, b, c;
        int operating = 0, downtime = 0;
        layout.get_equipment(id, a, b, c, operating, downtime);
        // Times are stored in minutes: 120 becomes "2:00" and 90 becomes "1:30". The last block is
        // 90 - 120 = -30, printed as "-0:30"; the sign needs its own care, since -30 / 60 is 0 in
        // whole numbers. An entry time of 00:00 is printed here.
        QCOMPARE(layout.texts(b), QStringList{"Zugang: 00:00 Uhr  |Stillstand: 2:00 Stunden|Einsatzzeit: 1:30 "
                                              "Stunden|Leistungszeit: -0:30 Stunden"});
        QCOMPARE(operating, 90);
        QCOMPARE(downtime, 120);
    }

    void workforce()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        const qint64 workforce = diary.insert("entry_workforce", {{"entry_id", id}, {"comment", "Kolonne"}, {"pos", 1}});
        // The stored 8.0 hours are what gets printed and added up. They are not worked out from
        // the times, which would give 7.5 after the break of 30 minutes.
        diary.insert("entry_time_recording", {{"entry_id", id}, {"workforce_id", workforce}, {"person_count", 3},
                                              {"person_type", "Maurer"}, {"time_from", "07:00"}, {"time_to", "15:00"},
                                              {"breaks", 30}, {"hours", 8.0}, {"pos", 1}});
        diary.insert("entry_time_recording", {{"entry_id", id}, {"workforce_id", workforce}, {"person_count", 2},
                                              {"person_type", "Helfer mit einem sehr langen Namen"}, {"hours", 6.0},
                                              {"pos", 2}});
        Layout layout(diary.doc->connection(), id);
        QList<COvxSectionColumn> columns;
        double hours = 0;
        // The return value is the head count, 3 + 2 = 5, while the hours 8 + 6 = 14 come back
        // through the last argument.
        QCOMPARE(layout.get_workforce(id, columns, hours), 5);
        QCOMPARE(hours, 14.0);
        // The blocks are one per time row, then an empty one as a spacer, then the total.
        QCOMPARE(layout.texts(columns.at(1)), QStringList{"3|2||5"});
        // The long name is cut after 22 characters, the last of them a blank, and three dots are
        // added.
        QCOMPARE(layout.texts(columns.at(2)), QStringList{"Maurer|Helfer mit einem sehr ...||Personen"});
        // The second row has no times and no break, yet keeps an empty block in both columns so
        // that the lines stay level with the names. These two columns have no total.
        QCOMPARE(layout.texts(columns.at(3)), QStringList{"07:00-15:00 Uhr|"});
        QCOMPARE(layout.texts(columns.at(4)), QStringList{"(- 30 min)|"});
        QCOMPARE(layout.texts(columns.at(5)), QStringList{"8,00 Mannstunden|6,00 Mannstunden||14,00 Mannstunden"});
    }
};

// These tests place cursor_y or choose texts so that a certain break or width is forced, draw one
// section, and then read pages and rectangles back from the recording device.
class TestReportLayout : public PrintTestCase
{
    Q_OBJECT
private slots:
    void firstLineAloneMovesTheSection()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        Layout layout(diary.doc->connection(), id);
        layout.painter.setFont(layout.body_font);
        const int lh = layout.line_spacing;
        // Leaves room for one and a half lines, so "eins" would fit but stand alone at the foot of
        // the page. The section, caption included, has to go to page 2 instead.
        layout.cursor_y = layout.page_bottom - lh - lh / 2;
        QVERIFY(layout.draw_one_column_section(layout.painter, {COvxTextBlock("Abschnitt:")},
                                               {cell("eins\nzwei\ndrei")}));
        const auto captions = layout.textsWith(QStringLiteral("Abschnitt:"));
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions.first().page, 2);
    }

    void widowTakesAnEarlierParagraphAlong()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        Layout layout(diary.doc->connection(), id);
        layout.painter.setFont(layout.body_font);
        const int lh = layout.line_spacing;
        // The same text column a section uses: to the right of the caption and one gap, with the
        // remaining width.
        const int x = layout.left_margin + layout.caption_width + layout.gap;
        const int w = layout.content_width - layout.caption_width - layout.gap;
        // Exactly two lines fit, because page_bottom itself still belongs to the page. "drei"
        // alone would go over, so "zwei" has to go with it.
        layout.cursor_y = layout.page_bottom - 2 * lh + 1;
        const COvxTextBlockList three = cell("eins\nzwei\ndrei");
        // The result 1 means the break comes after the first line.
        QCOMPARE(layout.widow_break_line(layout.painter, layout.body_font, QPoint(x, layout.cursor_y), w, three), 1);
        // Finding the break is pure measuring; the page changes only when the text is drawn.
        QCOMPARE(layout.page_number, 1);
        // The break found above is passed in as 1, which sends "zwei" and "drei" to the next page.
        const int end = layout.draw_text_blocks_paged(layout.painter, layout.body_font, QPoint(x, layout.cursor_y), w,
                                                      three, 1, COvxPrintout::WrappedCellFlags, false);
        QCOMPARE(layout.textsWith("zwei").first().page, 2);
        QCOMPARE(layout.textsWith("eins").first().page, 1);
        QVERIFY(end > layout.content_top);
    }

    void partTallerThanAPageStaysAboveTheFooter()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        Layout layout(diary.doc->connection(), id);
        // One paragraph without a line break in it, far longer than a page, so it has to be split
        // between its wrapped lines.
        const QString paragraph = QStringLiteral("Wort") + QStringLiteral(" Langer Absatz ohne Umbruch").repeated(600);
        QVERIFY(layout.draw_one_column_section(layout.painter, {COvxTextBlock("Lang:")}, {cell(paragraph)}));
        QVERIFY(layout.page_number >= 3);
        int drawn = 0;
        for (const auto &text : layout.device.texts) {
            if (!text.text.contains(QStringLiteral("Absatz")))
                continue;
            ++drawn;
            QVERIFY2(text.rect.top() <= layout.page_bottom, qPrintable(QString::number(text.rect.top())));
        }
        // Guards the loop above: had no line matched, its check would have passed without looking
        // at anything.
        QVERIFY(drawn > 100);
    }

    // The first column's word is wider than its 0.2 share and gets the width it needs. The other
    // two then divide the rest 0.6 to 0.2, which is three to one.
    void wideWordSplitsTheRestThreeToOne()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        Layout layout(diary.doc->connection(), id);
        const QString word = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän");
        COvxSectionColumn a{cell(word)}, b{cell("Beschreibung")}, c{cell("Frist")};
        QCOMPARE(layout.drawThreeColumnSection(layout.painter, "Mängel:", QString(), a, b, c, 0.2, 0.6, 0.2),
                 COvxPrintoutReport::SectionFit::Fits);
        // The width shared by the three columns: the content without the caption, the gap after it
        // and the two gaps between the columns.
        const int j = layout.content_width - layout.gap - layout.caption_width - 2 * layout.gap;
        const int mA = layout.measure_text_blocks(layout.painter, layout.body_font, 1, a.first()).width();
        // Makes sure the word really exceeds its share with the font in use; otherwise the
        // positions below would test the plain case.
        QVERIFY(mA > int(j * 0.2));
        const int xA = layout.left_margin + layout.gap + layout.caption_width;
        const int xB = xA + mA + layout.gap;
        // Dividing by 0.8, the sum of the two shares left, spreads the rest fully. Of 600
        // remaining pixels the second column gets 450 and the third 150.
        const int xC = xB + int((j - mA) * 0.6 / 0.8) + layout.gap;
        QCOMPARE(int(layout.textsWith("Beschreibung").first().rect.left()), xB);
        QCOMPARE(int(layout.textsWith("Frist").first().rect.left()), xC);
    }

    // Columns below their narrowest word take its width; the others share the rest by their
    // shares, the last one left takes what remains.
    void columnWidthsByShareAndMinimum_data()
    {
        QTest::addColumn<QVector<int>>("minimums");
        // An empty list is the expected answer when the columns cannot fit at all.
        QTest::addColumn<QVector<int>>("widths");
        // 1000 pixels shared 0.2 / 0.6 / 0.2.
        QTest::newRow("all fit") << QVector<int>{100, 100, 100} << QVector<int>{200, 600, 200};
        // The first column takes 400, and the remaining 600 are shared 0.6 to 0.2, giving 450 and
        // 150.
        QTest::newRow("first too narrow") << QVector<int>{400, 100, 100} << QVector<int>{400, 450, 150};
        // With 300 fixed at the end, 700 are shared 0.2 to 0.6, giving 175 and 525.
        QTest::newRow("last too narrow") << QVector<int>{100, 100, 300} << QVector<int>{175, 525, 300};
        QTest::newRow("two too narrow") << QVector<int>{300, 100, 300} << QVector<int>{300, 400, 300};
        // Needs a second round. At first only column one is too narrow; after it takes 500, the
        // third column's quarter of the rest is 125, below its 200. It is fixed too, and the
        // second gets the remaining 300.
        QTest::newRow("then another") << QVector<int>{500, 100, 200} << QVector<int>{500, 300, 200};
        // The minimums add up to exactly 1000, which still counts as fitting; in the next row one
        // pixel more does not.
        QTest::newRow("all at their minimum") << QVector<int>{300, 400, 300} << QVector<int>{300, 400, 300};
        QTest::newRow("too wide together") << QVector<int>{300, 401, 300} << QVector<int>();
    }
    void columnWidthsByShareAndMinimum()
    {
        QFETCH(QVector<int>, minimums);
        QFETCH(QVector<int>, widths);
        QCOMPARE(COvxPrintoutReport::fitColumnWidths(1000, {0.2, 0.6, 0.2}, minimums), widths);
    }

    // Goes through both stages in one layout: a section that fits with a smaller font, then one
    // that does not fit even at the smallest size. The notices of both are gathered and shown
    // together later.
    void fontReductionAndItsLimit()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        Layout layout(diary.doc->connection(), id);
        ovxtest::RecordedBoxes recorded;
        const int j = layout.content_width - layout.gap - layout.caption_width - 2 * layout.gap;
        // Three words that fit together only a little smaller than the body font.
        QString word = QStringLiteral("A");
        layout.painter.setFont(layout.body_font);
        // Grows the word until three of them need at least 1.05 times the width. That is just too
        // wide for the body font, and a small reduction is enough.
        while (layout.single_line_text_rect(layout.painter, word).width() * 3 < j * 1.05)
            word += QLatin1Char('W');
        COvxSectionColumn a{cell(word)}, b{cell(word)}, c{cell(word)};
        QCOMPARE(layout.drawThreeColumnSection(layout.painter, "Mängel:", QString(), a, b, c, 0.2, 0.6, 0.2),
                 COvxPrintoutReport::SectionFit::SmallerFont);
        // The smaller font applied to that section alone; the body font is back at its size for
        // the next one.
        QCOMPARE(layout.body_font.pointSize(), 9);

        // Words that do not fit even at 6 pt: the section is printed all the same.
        const QString huge = word.repeated(3);
        COvxSectionColumn d{cell(huge)}, e{cell("kurz")}, f{cell(huge)};
        QCOMPARE(layout.drawThreeColumnSection(layout.painter, "Verzüge:", QString(), d, e, f, 0.2, 0.6, 0.2),
                 COvxPrintoutReport::SectionFit::WrappedAnywhere);
        // Nothing is asked while the layout draws; the run tells both sections once at its end.
        QVERIFY(recorded.asked.isEmpty());
        layout.tellFitNotices();
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QCOMPARE(recorded.texts().first(),
                 QStringLiteral("Der Bereich Mängel: konnte nicht formatiert werden.\n Die Schriftgröße wurde "
                                "herabgesetzt.\n\nDer Bereich Verzüge: konnte nicht formatiert werden.\nBitte wählen "
                                "Sie eine Schriftgröße kleiner als 6-Punktschrift."));
        QVERIFY(!layout.textsWith(QStringLiteral("kurz")).isEmpty());
        QVERIFY(!layout.textsWith(QStringLiteral("Verzüge:")).isEmpty());
        QCOMPARE(layout.body_font.pointSize(), 9);
        // Breaking inside words is switched on for the one section and must be off again, or later
        // texts would be broken in the middle of words as well.
        QVERIFY(!layout.wrap_anywhere);
    }

    // The text holds the same local picture as a file URL and as a plain path, and a third picture
    // embedded as data. Only the embedded one may be drawn.
    void richTextLoadsNoLocalFiles()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        const QString file = ovxtest::freshDir() + QStringLiteral("/geheim.png");
        // The file really exists and can be read, so its absence from the output cannot be due to
        // a missing picture.
        QImage(40, 40, QImage::Format_RGB32).save(file);
        Layout layout(diary.doc->connection(), id);
        const QString html = QStringLiteral("<html><body style=\" font-family:'Times'; font-size:14pt;\">"
                                            "<p style=\"line-height:150%; font-size:14pt;\"><b>fett</b> Text"
                                            "<img src=\"file://%1\"/><img src=\"%1\"/>"
                                            "<img src=\"data:image/jpeg;base64,%2\"/></p></body></html>")
                                 .arg(file, QString::fromLatin1(jpeg(20, 20).toBase64()));
        QVERIFY(layout.draw_rich_text_section(layout.painter, {COvxTextBlock("Leistungsstand:")}, {cell(html)}));
        QCOMPARE(layout.device.images.size(), 1);
        QVERIFY(!layout.textsWith(QStringLiteral("fett")).isEmpty());
        // Restyling drops the line height and the font family and sets the 14 pt of the source to
        // the 9 pt of the body font; the bold text above shows that the words survive.
        const QString restyled = layout.restyle_rich_text(html);
        QVERIFY(!restyled.contains(QStringLiteral("line-height")));
        QVERIFY(!restyled.contains(QStringLiteral("Times")));
        QVERIFY(restyled.contains(QStringLiteral("font-size:9pt")));
    }

    // Blanks inside a paragraph count as empty: the section reports false, and the cursor does not
    // move, so no gap is left on the page.
    void emptyRichTextIsLeftOut()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        Layout layout(diary.doc->connection(), id);
        const int before = layout.cursor_y;
        QVERIFY(!layout.draw_rich_text_section(layout.painter, {COvxTextBlock("Leistungsstand:")},
                                               {cell("<html><body><p>   </p></body></html>")}));
        QCOMPARE(layout.cursor_y, before);
    }
};

// Follows photos from their grouping into pages, through the reading of captions, to the drawn
// section. The page pattern depends on stored widths and heights, so it is settled before a
// picture is decoded.
class TestReportPhotos : public PrintTestCase
{
    Q_OBJECT
private slots:
    // Letters give the photos in order, P upright and L landscape; each expected code stands for
    // one page. Five portraits thus take two pages and PPL a single one. Where one photo is left
    // for the last page, the code is 10 for a portrait and 1 for a landscape.
    void grouping_data()
    {
        QTest::addColumn<QString>("orientations");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("five portraits") << "PPPPP" << QList<int>{15, 10};
        QTest::newRow("four landscapes") << "LLLL" << QList<int>{4, 1};
        QTest::newRow("LLP") << "LLP" << QList<int>{2, 10};
        QTest::newRow("LPL") << "LPL" << QList<int>{3, 1};
        QTest::newRow("PPPL") << "PPPL" << QList<int>{13, 1};
        QTest::newRow("PLP") << "PLP" << QList<int>{12, 10};
        QTest::newRow("LPPP") << "LPPP" << QList<int>{5, 10};
        QTest::newRow("PPL") << "PPL" << QList<int>{14};
        // A photo as wide as it is high gets the same code as a single landscape.
        QTest::newRow("square") << "S" << QList<int>{1};
    }
    void grouping()
    {
        QFETCH(QString, orientations);
        QFETCH(QList<int>, codes);
        QList<COvxPhotoIdent> photos;
        // Makes P 300 x 400 and L 400 x 300. Any other letter falls through both conditions and
        // becomes 400 x 400, which is the square.
        for (const QChar kind : orientations)
            photos << COvxPhotoIdent{photos.size() + 1, 1, kind == 'P' ? 300 : 400, kind == 'L' ? 300 : 400};
        QCOMPARE(COvxPrintoutReport::group_photo_pages(photos, nullptr), codes);
    }

    void titlesNumberByPosition()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        QList<qint64> photos;
        // The gap between 2 and 5 tells the position apart from a running count.
        for (int pos : {1, 2, 5}) {
            const qint64 image = diary.insertImage(400, 300);
            photos << diary.insert("entry_photo", {{"entry_id", id}, {"pos", pos}, {"type", 1},
                                                   {"photo_image_id", image}, {"date", "2024-03-15"}});
        }
        Layout layout(diary.doc->connection(), id);
        COvxPhotoIdentMap maps[5];
        layout.get_photo_idents(id, maps);
        // Photos of type 1 are gathered in the first map; the next one stays empty.
        QCOMPARE(maps[0].value(1).size(), 3);
        QVERIFY(maps[1].isEmpty());
        ovx::PhotoSlot slot;
        COvxTextBlockList parts;
        QVERIFY(layout.get_photo(int(photos.last()), slot, parts));
        QCOMPARE(parts.size(), 5);
        // The first number is the stored position and the second the count of photos, so with
        // positions 1, 2 and 5 the last title reads "5 von 3".
        QCOMPARE(parts.at(0).text, QStringLiteral("Bild 5 von 3 von Leistungsstand"));
        // A missing text leaves an empty part in place, so the date can be found at index 2 and
        // the list has five parts.
        QCOMPARE(parts.at(1).text, QString());
        QCOMPARE(parts.at(2).text, QStringLiteral("Datum: Freitag, 15.03.2024"));
        QCOMPARE(layout.get_photo_reference(maps[0], 1), QStringLiteral("(siehe 3 Fotos)"));
    }

    void undecodablePhotoLeavesItsSlotEmpty()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        const qint64 good = diary.insertImage(300, 400);
        // The bytes are no picture, but the stored size is valid, so the photo is still counted
        // and given a slot when the pages are grouped.
        const qint64 bad = diary.insert("image", {{"image", QByteArray("kein Bild")}, {"image_ct", "image/jpeg"},
                                                  {"image_width", 300}, {"image_height", 400},
                                                  {"thumbnail", QByteArray("x")}, {"thumbnail_ct", "image/jpeg"}});
        for (int pos : {1, 2})
            diary.insert("entry_photo", {{"entry_id", id}, {"pos", pos}, {"type", 1},
                                         {"photo_image_id", pos == 1 ? bad : good}, {"date", "2024-03-15"}});
        Layout layout(diary.doc->connection(), id);
        COvxPhotoIdentMap maps[5];
        layout.get_photo_idents(id, maps);
        layout.print_photo_section(layout.painter, maps[0], QStringLiteral("Bilder zum Leistungsstand"));
        QCOMPARE(layout.device.images.size(), 1);
        // The good photo keeps its number 2 of 2, while the broken one leaves neither picture nor
        // caption in its slot.
        QCOMPARE(layout.textsWith(QStringLiteral("Bild 2 von 2")).size(), 1);
        QVERIFY(layout.textsWith(QStringLiteral("Bild 1 von 2")).isEmpty());
    }

    void tallPortraitStaysInThePhotoArea()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        // Ten times as high as wide: scaled to the width alone, it would run far past the foot of
        // the page.
        const qint64 image = diary.insertImage(200, 2000);
        diary.insert("entry_photo", {{"entry_id", id}, {"pos", 1}, {"type", 1}, {"photo_image_id", image},
                                     {"date", "2024-03-15"}});
        Layout layout(diary.doc->connection(), id);
        COvxPhotoIdentMap maps[5];
        layout.get_photo_idents(id, maps);
        layout.print_photo_section(layout.painter, maps[0], QStringLiteral("Bilder zum Leistungsstand"));
        QCOMPARE(layout.device.images.size(), 1);
        QVERIFY(layout.device.images.first().bottom() <= layout.page_bottom);
    }
};

// The three classes have Q_OBJECT in a .cpp file, so the .moc include has to stay below them.
OVX_TEST_CLASS(TestReportReaders)
OVX_TEST_CLASS(TestReportLayout)
OVX_TEST_CLASS(TestReportPhotos)
#include "tst_reportlayout.moc"
