// The page layout engine with a backend of fixed metrics: units, page numbering and variables,
// line fitting, fixed images, flowing placement, text with highlighted hits, tables and the
// pagination, including content that fits nowhere.
#include "fixtures.h"
#include "ovxtest.h"
#include "printflow.h"
#include "printmanager.h"
#include "printoutput.h"
#include "recordingbackend.h"

#include <QImage>

using namespace print;
using namespace print::output;
using print::helper::Position;
using print::helper::Scale;

// QVariant accepts the type as a data column, as in fixedImages_data, only after this declaration,
// which must stand at global scope.
Q_DECLARE_METATYPE(print::helper::Position)
Q_DECLARE_METATYPE(print::helper::Scale)

namespace {
// A picture file of that size in the test's folder.
QString pictureFile(int width, int height)
{
    const QString path = ovxtest::freshDir() + QString("/bild-%1x%2.png").arg(width).arg(height);
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::gray);
    image.save(path);
    return path;
}

// A manager over the recording backend with a font "f" and the colours "black" and "yellow",
// and a layout "L" of one area (mm) that repeats.
struct Engine {
    // The order of the members matters: the manager gets the adapter's address, so it must be
    // built after the adapter and destroyed before it. recorder is only a reference into the
    // adapter.
    RecordingAdapter adapter;
    PrintManager manager{&adapter};
    RecordingBackend &recorder = adapter.recorder;

    explicit Engine(const Position &area = Position(UNIT_HIMETRIC, 1000, 1000, 17000, 28000))
    {
        manager.createFont("f", "Arial", Scale(UNIT_LOMETRIC, 37), false, false);
        manager.createColor("black", QColor(0, 0, 0));
        manager.createColor("yellow", QColor(255, 255, 0));
        // The layout names itself as its successor, so output that fills the area goes on to a
        // further page of the same layout. The default area is 16000 by 27000 hundredths of a
        // millimetre, that is 160 by 270 mm.
        manager.createLayout("L", "L", QString(), "a")->createElement("a", QString(), area);
    }
    LayoutOutput *flow() { return manager.createOutputLayout("L"); }
    // prepare() divides the content into pages, so pageCount() is known only after it. Its result
    // is not looked at here; tests that depend on it call prepare() themselves.
    void run()
    {
        manager.prepare();
        for (int i = 0; i < manager.pageCount(); ++i)
            manager.renderPage(i);
    }
};

// Lays one item into a fresh area and tells whether it was done.
struct AreaRun {
    // Each member uses the one before it: the manager the adapter, the page the manager. Area and
    // page last as long as the run, so an item meets the bands left by those laid before it.
    RecordingAdapter adapter;
    PrintManager manager{&adapter};
    PageOutput page{QString(), &manager};
    flow::FlowArea area;
    explicit AreaRun(const Position &box)
        : area(box)
    {
        manager.createFont("f", "Arial", Scale(UNIT_LOMETRIC, 37), false, false);
        // No prepare() runs here, so the font is registered with the recorder by hand before any
        // text is laid.
        adapter.recorder.registerFont(&manager, *manager.fonts().value("f"));
    }
    // Takes over the item: it is released after the layout, whatever the result, and must not be
    // used again. continuing marks a further attempt at content that the area has refused.
    bool lay(flow::FlowItemBase *item, bool continuing = false)
    {
        const bool done = item->layout(area, &page, &manager, continuing);
        item->release();
        return done;
    }
    // The page must hold at least one item. The rectangle is built from two corner points, as are
    // the expected ones, so right() and bottom() are the item's own values without a difference of
    // one. A null rectangle means that the last item is no image.
    QRect lastImage() const
    {
        const auto *image = dynamic_cast<const fixed::FixedImageItem *>(page.items().last());
        return image ? QRect(QPoint(image->position.left, image->position.top),
                             QPoint(image->position.right, image->position.bottom))
                     : QRect();
    }
};
} // namespace

// The recorder measures a character as 100 wide and a line as 400 high, so the expected positions
// can be worked out by hand and do not depend on an installed font.
class TestPrintEngine : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void units_data()
    {
        // Himetric is a hundredth of a millimetre, so 5 mm give 500. A point counts as 353, so 12
        // pt give 4236, and a pixel is treated as a point: 2 x 353 = 706. Centimetres as the
        // target and percent or undefined as the source give 0, but a value whose unit stays the
        // same passes unchanged, even in percent.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("result");
        QTest::newRow("5 mm") << 5 << int(UNIT_MILLIMETRE) << int(UNIT_HIMETRIC) << 500;
        QTest::newRow("7 cm") << 7 << int(UNIT_CENTIMETRE) << int(UNIT_HIMETRIC) << 7000;
        QTest::newRow("12 pt") << 12 << int(UNIT_POINT) << int(UNIT_HIMETRIC) << 4236;
        QTest::newRow("pixel as point") << 2 << int(UNIT_PIXEL) << int(UNIT_HIMETRIC) << 706;
        QTest::newRow("mm into cm") << 30 << int(UNIT_MILLIMETRE) << int(UNIT_CENTIMETRE) << 0;
        QTest::newRow("undefined") << 40 << int(UNIT_UNDEFINED) << int(UNIT_HIMETRIC) << 0;
        QTest::newRow("percent") << 40 << int(UNIT_PERCENT) << int(UNIT_HIMETRIC) << 0;
        QTest::newRow("same unit") << 40 << int(UNIT_PERCENT) << int(UNIT_PERCENT) << 40;
    }
    void units()
    {
        QFETCH(int, value);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, result);
        QCOMPARE(PrintManager::convert(value, from, to), result);
    }

    void lengthsResolveAgainstTheirReference()
    {
        RecordingAdapter adapter;
        PrintManager manager(&adapter);
        // A percentage is not limited to 100: 250 percent of 8000 are 20000.
        QCOMPARE(manager.resolve(Scale(UNIT_PERCENT, 250), Scale(UNIT_HIMETRIC, 8000)), 20000);
        // An absolute length ignores the reference, and a Scale without values gives 0.
        QCOMPARE(manager.resolve(Scale(UNIT_MILLIMETRE, 3), Scale(UNIT_HIMETRIC, 8000)), 300);
        QCOMPARE(manager.resolve(Scale(), Scale(UNIT_HIMETRIC, 8000)), 0);
        // The first colour of a name is the one used.
        manager.createColor("c", Qt::red);
        manager.createColor("c", Qt::blue);
        QCOMPARE(manager.color("c")->colour(), QColor(Qt::red));
    }

    // Items of 3, 2 (restarting) and 1 pages: pages 1-3 count 3, B and C form a group of 3.
    void pageNumberGroups_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("count");
        QTest::newRow("first") << 0 << "1" << "3";
        QTest::newRow("restart") << 3 << "1" << "3";
        QTest::newRow("last") << 5 << "3" << "3";
        // Index 9 lies behind the six pages; the variables then read page 1 of 0.
        QTest::newRow("beyond") << 9 << "1" << "0";
    }
    void pageNumberGroups()
    {
        QFETCH(int, page);
        QFETCH(QString, current);
        QFETCH(QString, count);
        Engine engine;
        // An area of 500 takes one line of 400, so each line of text makes a page of its own.
        engine.manager.createLayout("one", "one", QString(), "a")
            ->createElement("a", QString(), Position(UNIT_HIMETRIC, 0, 0, 10000, 500));
        // A: three lines of one area each; B: two; C: one page.
        LayoutOutput *a = engine.manager.createOutputLayout("one");
        a->addItem(new flow::FlowTextItem("f", "black", "a\nb\nc", ALIGN_LEFT));
        LayoutOutput *b = engine.manager.createOutputLayout("one");
        b->addItem(new flow::FlowTextItem("f", "black", "a\nb", ALIGN_LEFT));
        // B restarts the count and C does not, so C joins B's group: two pages and one page make a
        // count of 3, and C is page 3 of 3.
        b->setResetPageNumber(true);
        engine.manager.createOutputPage(QString())->createText(Position(UNIT_HIMETRIC, 0, 0, 5000, 500), "f", "black",
                                                               ALIGN_LEFT, VALIGN_TOP, "${page.cur}/${page.count}",
                                                               true, true);
        QVERIFY(engine.manager.prepare());
        QCOMPARE(engine.manager.pageCount(), 6);
        // A page can be rendered without those before it; the variables are set for the index
        // given.
        engine.manager.renderPage(page);
        QCOMPARE(engine.manager.variable("page.cur"), current);
        QCOMPARE(engine.manager.variable("page.count"), count);
    }

    void variables_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("both") << "${page.cur}/${page.count}" << "2/7";
        QTest::newRow("alone") << "${page.cur}" << "2";
        QTest::newRow("unknown") << "${page.other} ${page.cur" << "${page.other} ${page.cur";
    }
    void variables()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        RecordingAdapter adapter;
        PrintManager manager(&adapter);
        // The count comes first and the current page second, so the text reads 2/7.
        manager.setPageVariables(7, 2);
        // Works in place on the string, which is why text itself is compared. An unknown name and
        // a name without its closing brace stay as they are.
        manager.substituteVariables(text);
        QCOMPARE(text, result);
    }

    // Characters 100 wide; widths in characters times 100.
    void fitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        // Twelve characters fit. Two words take ten, and the blank behind them belongs to the
        // line, which gives 11; the third word would end at 16.
        QTest::newRow("two of three words") << "abcde abcd abcde" << 1200 << 11;
        // The line feed ends the line and is counted with it: three letters plus one.
        QTest::newRow("line feed") << "abc\ndef" << 1000 << 4;
        QTest::newRow("one word cut") << "abcdefgh" << 300 << 3;
        // Even where no character fits the count is 1, so a caller that cuts off piece after piece
        // gets to the end of the text.
        QTest::newRow("too narrow") << "abcdefgh" << 50 << 1;
        // Blanks at the end need no room: three of them pass in a width of 10.
        QTest::newRow("spaces") << "   " << 10 << 3;
        QTest::newRow("all fits") << "ab cd" << 10000 << 5;
        QTest::newRow("empty") << "" << 1000 << 0;
        // Both blanks stay with the first word, giving 4; "ab  cd" would need 600 of the 500.
        QTest::newRow("double space") << "ab  cd ef" << 500 << 4;
    }
    void fitting()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, count);
        QCOMPARE(helper::fitCount(text, width, [](const QString &s) { return s.size() * 100; }), count);
    }

    // A guess of the count changes how many pieces are measured, never the count: every guess
    // against the count found without one, on widths that are not proportional to the length.
    void fittingGuess_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("words, narrow") << "ab cde f ghij klmno pq r stuvw xyz ab cde" << 900;
        QTest::newRow("words, wide") << "ab cde f ghij klmno pq r stuvw xyz ab cde" << 3100;
        QTest::newRow("all fits") << "ab cde f ghij" << 100000;
        QTest::newRow("long first word") << "abcdefghijklmnop qr st" << 700;
        QTest::newRow("line feed") << "ab cd\nef gh ij kl" << 100000;
        QTest::newRow("spaces") << "ab    cd  ef gh   " << 650;
        QTest::newRow("too narrow") << "abc def" << 10;
    }
    void fittingGuess()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        // Wide letters a to h, narrow ones after.
        const auto widthOf = [](const QString &s) {
            // The width depends on the letters and not just on their number, so a guess taken from
            // the length can be wrong. Blanks and line feeds sort before "i" and count as wide,
            // 130.
            int w = 0;
            for (const QChar c : s)
                w += c < QLatin1Char('i') ? 130 : 70;
            return w;
        };
        // Called without a guess, this gives the reference for the loop below.
        const int count = helper::fitCount(text, width, widthOf);
        // The guesses run from 0 to three beyond the end of the text, so they are too low, too
        // high and out of range in turn.
        for (int guess = 0; guess <= text.size() + 3; ++guess)
            QCOMPARE(helper::fitCount(text, width, widthOf, guess), count);
    }

    void fixedImages_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<Position>("box");
        QTest::addColumn<int>("fitting");
        QTest::addColumn<Scale>("width");
        QTest::addColumn<Scale>("height");
        QTest::addColumn<QRect>("drawn");
        // The picture keeps its ratio of 4 to 3: in a square of 8000 it becomes 8000 by 6000, and
        // in the next row's square of 200 it becomes 200 by 150.
        QTest::newRow("auto large") << QSize(400, 300) << Position(UNIT_HIMETRIC, 0, 0, 8000, 8000) << int(FITTING_AUTO)
                                    << Scale() << Scale() << QRect(0, 0, 8000, 6000);
        QTest::newRow("auto small") << QSize(400, 300) << Position(UNIT_HIMETRIC, 0, 0, 200, 200) << int(FITTING_AUTO)
                                    << Scale() << Scale() << QRect(0, 0, 200, 150);
        // Manual sizes are shares of the box, 50 percent of 6000 and 100 percent of 3000. The
        // ratio is not kept: 4 to 3 becomes a square of 3000.
        QTest::newRow("manual percent") << QSize(400, 300) << Position(UNIT_HIMETRIC, 0, 0, 6000, 3000)
                                        << int(FITTING_MANUAL) << Scale(UNIT_PERCENT, 50) << Scale(UNIT_PERCENT, 100)
                                        << QRect(0, 0, 3000, 3000);
    }
    void fixedImages()
    {
        QFETCH(QSize, pixels);
        QFETCH(Position, box);
        QFETCH(int, fitting);
        QFETCH(Scale, width);
        QFETCH(Scale, height);
        QFETCH(QRect, drawn);
        RecordingAdapter adapter;
        PrintManager manager(&adapter);
        const fixed::FixedImageItem item(box, QString(), ALIGN_LEFT, VALIGN_TOP, fitting, width, height);
        QCOMPARE(backend::PrintQTBackend::imageTarget(&manager, item, pixels), drawn);
        // Centred and at the bottom.
        const fixed::FixedImageItem placed(box, QString(), ALIGN_CENTER, VALIGN_BOTTOM, fitting, width, height);
        const QRect centred = backend::PrintQTBackend::imageTarget(&manager, placed, pixels);
        QCOMPARE(centred.size(), drawn.size());
        // QRect::bottom() is top + height - 1, so one is added before it is compared with the edge
        // of the box.
        QCOMPARE(centred.bottom() + 1, box.bottom);
        // The manual picture, 3000 wide in a box of 6000, starts at 3000 - 1500 = 1500.
        QCOMPARE(centred.left(), (box.left + box.right) / 2 - drawn.width() / 2);
    }

    void flowPlacement()
    {
        const Position box(UNIT_HIMETRIC, 0, 0, 16000, 20000);
        {
            AreaRun run(box);
            // Both lines want the left edge, so they cannot share a height; the second begins at
            // 100, where the first one's thickness ends.
            QVERIFY(run.lay(new flow::FlowLineItem(POSITION_LEFT, Scale(UNIT_HIMETRIC, 5000), "black",
                                                   Scale(UNIT_HIMETRIC, 100))));
            QVERIFY(run.lay(new flow::FlowLineItem(POSITION_LEFT, Scale(UNIT_HIMETRIC, 5000), "black",
                                                   Scale(UNIT_HIMETRIC, 100))));
            QCOMPARE(run.area.bands().size(), 2);
            QCOMPARE(run.area.bands().at(1).top, 100);
        }
        {
            AreaRun run(box);
            const QString image = pictureFile(400, 300);
            // 30 percent of 16000 are 4800, and at 4 to 3 the height is 3600. The image at the
            // right starts at 16000 - 4800 = 11200, and as the two do not meet they share the top
            // 0.
            QVERIFY(run.lay(new flow::FlowImageItem(POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 30), Scale(), image)));
            QVERIFY(run.lay(new flow::FlowImageItem(POSITION_RIGHT, FITTING_AUTO, Scale(UNIT_PERCENT, 30), Scale(), image)));
            QCOMPARE(run.area.bands().at(0).top, 0);
            QCOMPARE(run.area.bands().at(1).top, 0);
            QCOMPARE(run.area.bands().at(1).intervals.first(), qMakePair(11200, 16000));
            // Moves the cursor below the images, to 3600, and drops the bands, so later items have
            // the full width again.
            QVERIFY(run.lay(new flow::FlowNewSpaceItem));
            QCOMPARE(run.area.cursor(), 3600);
            QVERIFY(run.area.bands().isEmpty());
        }
        {
            AreaRun run(box);
            // Without a width or height the picture takes one unit per pixel here, 200 by 100.
            QVERIFY(run.lay(new flow::FlowImageItem(POSITION_LEFT, FITTING_AUTO, Scale(), Scale(), pictureFile(200, 100))));
            QCOMPARE(run.lastImage(), QRect(QPoint(0, 0), QPoint(200, 100)));
            // Half of 16000 is 8000, which gives a height of 6000. The place at the left is taken
            // down to 100, so the image reaches from 100 to 6100.
            QVERIFY(run.lay(new flow::FlowImageItem(POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 50), Scale(),
                                                    pictureFile(400, 300))));
            QCOMPARE(run.lastImage(), QRect(QPoint(0, 100), QPoint(8000, 6100)));
        }
        {
            // Taller than the area: refused first, placed and cut when continuing.
            AreaRun run(Position(UNIT_HIMETRIC, 0, 0, 16000, 5000));
            const QString tall = pictureFile(100, 400);
            // 10 percent are 1600 wide and thus 6400 high, more than the 5000 of the area. The
            // second attempt needs a new item because lay() has released this one.
            QVERIFY(!run.lay(new flow::FlowImageItem(POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 10), Scale(), tall)));
            QVERIFY(run.lay(new flow::FlowImageItem(POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 10), Scale(), tall), true));
            QCOMPARE(run.lastImage(), QRect(QPoint(0, 0), QPoint(1600, 5000)));
        }
        {
            // Two spaces of full width, then text: it starts below both.
            AreaRun run(box);
            // 5 mm are 500, so the two spaces end at 500 and 1000.
            QVERIFY(run.lay(new flow::FlowSpaceItem(POSITION_LEFT, Scale(UNIT_PERCENT, 100), Scale(UNIT_MILLIMETRE, 5))));
            QVERIFY(run.lay(new flow::FlowSpaceItem(POSITION_LEFT, Scale(UNIT_PERCENT, 100), Scale(UNIT_MILLIMETRE, 5))));
            QCOMPARE(run.area.bands().at(1).top, 500);
            QVERIFY(run.lay(new flow::FlowTextItem("f", "black", "Text", ALIGN_LEFT)));
            const auto *text = dynamic_cast<const fixed::FixedTextItem *>(run.page.items().last());
            QVERIFY(text);
            QVERIFY(text->position.top >= 1000);
        }
    }

    // A paragraph beside an image at the left uses the segment right of it, then the full width.
    void textFlowsAroundAnImage()
    {
        AreaRun run(Position(UNIT_HIMETRIC, 0, 0, 10000, 20000));
        QVERIFY(run.lay(new flow::FlowImageItem(POSITION_LEFT, FITTING_AUTO, Scale(UNIT_PERCENT, 30), Scale(),
                                                pictureFile(300, 100))));
        // 400 characters of 100 are 40000 wide. The three lines beside the image take at most 7000
        // each, so enough is left for lines of full width below it.
        QVERIFY(run.lay(new flow::FlowTextItem("f", "black", QString("wort ").repeated(80), ALIGN_LEFT)));
        QList<Position> lines;
        for (const fixed::FixedItemBase *item : run.page.items())
            if (dynamic_cast<const fixed::FixedTextItem *>(item))
                lines << item->position;
        // Image 3000 x 1000: lines at 0, 400 and 800 meet it; 1200 is below.
        QVERIFY(lines.size() > 3);
        QCOMPARE(lines.at(0).left, 3000);
        QCOMPARE(lines.at(2).left, 3000);
        QCOMPARE(lines.at(2).top, 800);
        QCOMPARE(lines.at(3).left, 0);
        QCOMPARE(lines.at(3).right, 10000);
        QCOMPARE(lines.at(1).top - lines.at(0).top, RecordingBackend::LineHeight);
    }

    // A long paragraph is cut into the same lines whether a line takes a little of it or more
    // than the engine first offers for one line.
    void longParagraphLines_data()
    {
        // lengths holds the characters of each laid line. The area of 1300 takes three lines of
        // 400, so a row ends after three even when text is left.
        QTest::addColumn<int>("lineChars");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("short lines") << 1000 << (QList<int>() << 1000 << 1000 << 1000);
        // Two lines of 1100 leave 800 of the 3000 characters.
        QTest::newRow("longer than the first offer") << 1100 << (QList<int>() << 1100 << 1100 << 800);
        QTest::newRow("all on one line") << 3000 << (QList<int>() << 3000);
        // Seven characters hold "wort " but not a second word, so each line takes 5.
        QTest::newRow("word cut") << 7 << (QList<int>() << 5 << 5 << 5);
    }
    void longParagraphLines()
    {
        QFETCH(int, lineChars);
        QFETCH(QList<int>, lengths);
        const QString content = QString("wort ").repeated(600);
        AreaRun run(Position(UNIT_HIMETRIC, 0, 0, lineChars * RecordingBackend::CharWidth, 1300));
        // The result is not checked, because in the row with seven characters a line most of the
        // text stays unplaced.
        run.lay(new flow::FlowTextItem("f", "black", content, ALIGN_LEFT));
        QList<int> laid;
        for (const fixed::FixedItemBase *item : run.page.items())
            if (const auto *text = dynamic_cast<const fixed::FixedTextItem *>(item))
                laid << text->content.size();
        QCOMPARE(laid, lengths);
    }

    void hits_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        // Both ends of a range are included, so "0-1" are two letters; several ranges are joined
        // by blanks.
        QTest::addColumn<QString>("ranges");
        // "ab Ab xab ab": ab at 0, Ab at 3, xab at 6 (ab at 7), ab at 10.
        QTest::newRow("no option") << "ab Ab xab ab" << "ab" << false << false << "0-1 3-4 7-8 10-11";
        QTest::newRow("whole word") << "ab Ab xab ab" << "ab" << false << true << "0-1 10-11";
        QTest::newRow("case") << "ab Ab xab ab" << "ab" << true << false << "0-1 7-8 10-11";
        QTest::newRow("upper needle") << "ab Ab xab ab" << "AB" << false << false << "0-1 3-4 7-8 10-11";
        // Case folded across Unicode, as the search compares.
        QTest::newRow("umlaut") << "Die Übergabe" << "übergabe" << false << false << "4-11";
        QTest::newRow("upper umlaut needle") << "übergabe" << "ÜBERGABE" << false << false << "0-7";
        QTest::newRow("greek") << "Das ΚΤΊΡΙΟ" << "κτίριο" << false << false << "4-9";
        // With case, the capital and the small umlaut differ, so no range is expected.
        QTest::newRow("umlaut with case") << "Die Übergabe" << "übergabe" << true << false << "";
        // A letter outside A-Z is part of the word, as for the search.
        QTest::newRow("word after an umlaut") << "Übergabe bergabe" << "bergabe" << false << true << "9-15";
        // The first "Straß" is followed by "é", a letter, so only the one at 7 is a whole word.
        QTest::newRow("word before an accent") << "Straßé Straß" << "Straß" << false << true << "7-11";
    }
    void hits()
    {
        QFETCH(QString, content);
        QFETCH(QString, needle);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QString, ranges);
        QStringList found;
        for (const flow::Interval &range : flow::FlowTextItem::findHits(content, needle, caseSensitive, wholeWord))
            found << QString("%1-%2").arg(range.first).arg(range.second);
        QCOMPARE(found.join(' '), ranges);
    }

    void overlappingHitsMerge()
    {
        // "aaa" lies at 2-4 and at 3-5. The search must therefore go on inside a hit and not
        // behind it, and the two ranges become the single range 2-5, so no text is marked twice.
        const QVector<flow::Interval> ranges = flow::FlowTextItem::findHits("xxaaaa", "aaa", false, false);
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges.first(), qMakePair(2, 5));
    }

    // A hit across a line end is marked on both lines; a line without hits is one piece.
    void highlightedPieces()
    {
        // Ten characters fit on a line. The long word does not fit behind "aaaa " and is itself
        // too long for one line, so it is cut after "defg", which splits the hit into "defg" and
        // "h".
        Engine engine(Position(UNIT_HIMETRIC, 0, 0, 1000, 10000));
        engine.manager.setHighlightText("defgh");
        engine.manager.setFlowHighlightColor("yellow");
        engine.flow()->addItem(new flow::FlowTextItem("f", "black", "aaaa bbbbbbdefghijk", ALIGN_LEFT));
        engine.run();
        QCOMPARE(engine.recorder.texts(), (QStringList{"aaaa ", "bbbbbb", "defg", "h", "ijk"}));
        const QVector<RecordedDrawing> texts = engine.recorder.ofKind(RecordedDrawing::Text);
        QCOMPARE(texts.at(0).colour, QString("black"));
        QCOMPARE(texts.at(1).colour, QString("black"));
        QCOMPARE(texts.at(2).colour, QString("yellow"));
        QCOMPARE(texts.at(3).colour, QString("yellow"));
        QCOMPARE(texts.at(4).colour, QString("black"));
        // Five characters end at 500 on the first line. On the second, six letters push the hit to
        // 600; on the third, "h" starts at 0 and the rest at 100.
        QCOMPARE(texts.at(0).rect.right(), 500);
        QCOMPARE(texts.at(2).rect.left(), 600);
        QCOMPARE(texts.at(3).rect.left(), 0);
        QCOMPARE(texts.at(4).rect.left(), 100);
    }

    void tableColumns_data()
    {
        QTest::addColumn<QList<Scale>>("columns");
        QTest::addColumn<int>("tableWidth");
        QTest::addColumn<QVector<int>>("widths");
        QTest::newRow("percent") << QList<Scale>{Scale(UNIT_PERCENT, 30), Scale(UNIT_PERCENT, 30), Scale(UNIT_PERCENT, 40)}
                                 << 16000 << QVector<int>{4800, 4800, 6400};
        // 10000 and 8000 are more than the table's 12000, so both shrink by 12000/18000. The
        // results are cut to whole numbers, 6666 and 5333, which leaves one unit unused.
        QTest::newRow("scaled") << QList<Scale>{Scale(UNIT_HIMETRIC, 10000), Scale(UNIT_HIMETRIC, 8000)} << 12000
                                << QVector<int>{6666, 5333};
    }
    void tableColumns()
    {
        QFETCH(QList<Scale>, columns);
        QFETCH(int, tableWidth);
        QFETCH(QVector<int>, widths);
        RecordingAdapter adapter;
        PrintManager manager(&adapter);
        flow::FlowTableItem table(POSITION_LEFT, Scale(UNIT_PERCENT, 100));
        for (const Scale &column : columns)
            QVERIFY(table.addColumn(column));
        QCOMPARE(table.columnWidths(&manager, tableWidth), widths);
    }

    // A row whose second cell does not fit: its rest continues on the next page, where the row
    // is drawn again with an empty first cell; borders as the flags say.
    void tableRowContinues()
    {
        // The table has two columns of 1000. Five lines of 400 need 2000 of the 1300 in height, so
        // the second cell must break.
        Engine engine(Position(UNIT_HIMETRIC, 0, 0, 2000, 1300));
        auto *table = new flow::FlowTableItem(POSITION_LEFT, Scale(UNIT_PERCENT, 100));
        table->addColumn(Scale(UNIT_PERCENT, 50));
        table->addColumn(Scale(UNIT_PERCENT, 50));
        table->setDrawCellBorder(true);
        table->setBorder("black", Scale(UNIT_MILLIMETRE, 1));
        QVERIFY(table->addRow());
        table->addItem(0, new flow::FlowTextItem("f", "black", "eins", ALIGN_LEFT));
        table->addItem(1, new flow::FlowTextItem("f", "black", "1\n2\n3\n4\n5", ALIGN_LEFT));
        // Only the columns 0 and 1 exist, so an item for column 5 is refused.
        QVERIFY(!table->addItem(5, new flow::FlowTextItem("f", "black", "weg", ALIGN_LEFT)));
        engine.flow()->addItem(table);
        engine.run();
        QCOMPARE(engine.manager.pageCount(), 2);
        // "eins" comes only once, although its row is drawn on both pages.
        QCOMPARE(engine.recorder.texts(), (QStringList{"eins", "1\n", "2\n", "3\n", "4\n", "5"}));
        const QVector<RecordedDrawing> lines = engine.recorder.ofKind(RecordedDrawing::Line);
        // Without a recorded line the two loops below would check nothing and pass.
        QVERIFY(!lines.isEmpty());
        for (const RecordedDrawing &line : lines)
            QCOMPARE(line.thickness, 100);
        // Only the inner separator, never the outer edges.
        for (const RecordedDrawing &line : lines)
            QVERIFY(line.rect.left() != 0 || line.rect.top() == line.rect.bottom());
    }

    // Layout A continues with B, B with itself: pages of A, B, B with their own reference pages.
    void layoutChain()
    {
        Engine engine;
        engine.manager.createPage("pa")->createText(Position(UNIT_HIMETRIC, 0, 0, 5000, 400), "f", "black", ALIGN_LEFT,
                                                    VALIGN_TOP, "Kopf A", false, true);
        engine.manager.createPage("pb")->createText(Position(UNIT_HIMETRIC, 0, 0, 5000, 400), "f", "black", ALIGN_LEFT,
                                                    VALIGN_TOP, "Kopf B", false, true);
        // The arguments are the name, the layout that follows, the reference page and the first
        // area. An area of 900 takes two lines of 400; x leads to y and y ends the page, so a page
        // of A holds four lines and one of B two.
        elements::Layout *a = engine.manager.createLayout("A", "B", "pa", "x");
        a->createElement("x", "y", Position(UNIT_HIMETRIC, 0, 500, 1000, 1400));
        a->createElement("y", QString(), Position(UNIT_HIMETRIC, 2000, 500, 3000, 1400));
        engine.manager.createLayout("B", "B", "pb", "x")->createElement("x", QString(), Position(UNIT_HIMETRIC, 0, 500, 1000, 1400));
        engine.manager.createOutputLayout("A")->addItem(
            new flow::FlowTextItem("f", "black", "1\n2\n3\n4\n5\n6\n7\n8\n", ALIGN_LEFT));
        engine.run();
        // Eight lines fall as 1 to 4 on A, then 5 and 6, and 7 and 8, on two pages of B. The line
        // feed at the end adds no ninth line.
        QCOMPARE(engine.manager.pageCount(), 3);
        QCOMPARE(engine.recorder.texts(),
                 (QStringList{"Kopf A", "1\n", "2\n", "3\n", "4\n", "Kopf B", "5\n", "6\n", "Kopf B", "7\n", "8\n"}));
        const QVector<RecordedDrawing> texts = engine.recorder.ofKind(RecordedDrawing::Text);
        // Index 3 is the text "3", behind the heading and two lines. It is the first one in area
        // y, whose left edge is at 2000.
        QCOMPARE(texts.at(3).rect.left(), 2000);
    }

    // Content that fits no area ends the output with a report instead of endless pages.
    void contentThatFitsNowhereStops_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("line too tall") << "tall";
        QTest::newRow("unknown font") << "font";
        QTest::newRow("unreadable image") << "image";
        QTest::newRow("layout without areas") << "areas";
    }
    void contentThatFitsNowhereStops()
    {
        QFETCH(QString, what);
        // A height of 300 is less than one line of 400, so in that row not even the first text
        // fits.
        Engine engine(Position(UNIT_HIMETRIC, 0, 0, 5000, what == "tall" ? 300 : 5000));
        // No area is added to this layout, so there is nowhere to place anything.
        engine.manager.createLayout("empty", "empty", QString(), QString());
        LayoutOutput *output = engine.manager.createOutputLayout(what == "areas" ? "empty" : "L");
        output->addItem(new flow::FlowTextItem("f", "black", "vorher", ALIGN_LEFT));
        if (what == "image")
            output->addItem(new flow::FlowImageItem(POSITION_LEFT, FITTING_AUTO, Scale(), Scale(), "/fehlt/bild.png"));
        else
            output->addItem(new flow::FlowTextItem(what == "font" ? "nix" : "f", "black", "nie", ALIGN_LEFT));
        // The failure shows both in the result and in problems(), with one entry in all and not
        // one per attempt.
        QVERIFY(!engine.manager.prepare());
        QCOMPARE(engine.manager.problems().size(), 1);
        // At most the page that took "vorher" may remain.
        QVERIFY(engine.manager.pageCount() <= 1);
    }
};
OVX_TEST_CLASS(TestPrintEngine)

#include "tst_printengine.moc"
