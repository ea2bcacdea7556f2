#include "kavimageeditorshapes.h"
#include "ovxfonts.h"
#include "ovxtest.h"

#include <QFontDatabase>
#include <QRawFont>

namespace Shapes = KAVImageEditorShapes;

class TestEditorShapes : public QObject
{
    Q_OBJECT
private slots:
    // Only the point count and the two end points are pinned, not the points between. Equal end
    // points, as for code 2, mean the outline repeats its start to close itself; the diamond has
    // four different corners and leaves closing to the drawing.
    void outlinesOfTheSymbols_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("points");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("last");
        QTest::newRow("arrow 1 right") << 2 << 9 << QPointF(0, 15) << QPointF(0, 15);
        QTest::newRow("arrow 2 right shares it") << 6 << 9 << QPointF(0, 15) << QPointF(0, 15);
        QTest::newRow("arrow 4 down") << 16 << 10 << QPointF(15.65, 0) << QPointF(18.5, 0);
        QTest::newRow("double arrow up") << 22 << 15 << QPointF(7.27, 27.5) << QPointF(7.27, 44.67);
        QTest::newRow("triangle up") << 29 << 4 << QPointF(15, 17) << QPointF(33, 17);
        QTest::newRow("diamond") << 34 << 4 << QPointF(16.5, 0) << QPointF(0, 16.5);
        // A code without a polygon has to give an empty outline; the two points in this row are
        // fillers that are not read.
        QTest::newRow("filled circle is no polygon") << 32 << 0 << QPointF() << QPointF();
    }
    void outlinesOfTheSymbols()
    {
        QFETCH(int, code);
        QFETCH(int, points);
        const QPolygonF outline = Shapes::symbolPolygon(code);
        QCOMPARE(outline.size(), points);
        // An empty polygon has no first or last point, and calling first() or last() on it is not
        // allowed in Qt, so a row with 0 points ends after the size check.
        if (points) {
            QFETCH(QPointF, first);
            QFETCH(QPointF, last);
            QCOMPARE(outline.first(), first);
            QCOMPARE(outline.last(), last);
        }
    }

    // In these rows the shapes without a fill have the pen width 6 that was passed in, while the
    // filled ones have either a width of 0 or, for code 2, a white edge of 3. A width of 0 is a
    // cosmetic pen in Qt: it stays one pixel wide however the view is scaled.
    void pensAndFills_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QColor>("penColour");
        QTest::addColumn<double>("penWidth");
        QTest::addColumn<int>("join");
        QTest::addColumn<bool>("filled");
        const QColor red(Qt::red);
        QTest::newRow("arrow 1: white outline") << 2 << QColor(Qt::white) << 3.0 << int(Qt::MiterJoin) << true;
        QTest::newRow("arrow 2: outline only") << 6 << red << 6.0 << int(Qt::MiterJoin) << false;
        QTest::newRow("arrow 3: cosmetic") << 9 << red << 0.0 << int(Qt::MiterJoin) << true;
        QTest::newRow("symbol x") << 31 << red << 6.0 << int(Qt::BevelJoin) << false;
        QTest::newRow("filled circle") << 32 << red << 0.0 << int(Qt::BevelJoin) << true;
        QTest::newRow("diamond") << 34 << red << 0.0 << int(Qt::MiterJoin) << true;
        QTest::newRow("line") << 66 << red << 6.0 << int(Qt::BevelJoin) << false;
        QTest::newRow("rectangle") << 68 << red << 6.0 << int(Qt::MiterJoin) << false;
        QTest::newRow("polygon") << 71 << red << 6.0 << int(Qt::MiterJoin) << false;
        QTest::newRow("freehand") << 72 << red << 6.0 << int(Qt::BevelJoin) << false;
    }
    void pensAndFills()
    {
        QFETCH(int, code);
        QFETCH(QColor, penColour);
        QFETCH(double, penWidth);
        QFETCH(int, join);
        QFETCH(bool, filled);
        const QPen pen = Shapes::toolPen(code, Qt::red, 6, 3.0);
        QCOMPARE(pen.color(), penColour);
        QCOMPARE(pen.widthF(), penWidth);
        QCOMPARE(int(pen.joinStyle()), join);
        QCOMPARE(pen.capStyle(), Qt::SquareCap);
        // The brush is compared by its style alone: solid must go with a filled shape and any
        // other style with an outline.
        QCOMPARE(Shapes::toolBrush(code, Qt::red).style() == Qt::SolidPattern, filled);
    }

    // The longer of the two distances becomes the side, and the start point stays a corner. From
    // (100, 100) to (90, 40) the distances are 10 and 60, so the square has side 60 and reaches up
    // and left to (40, 40).
    void squareGrowsTowardsThePointer_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("square");
        QTest::newRow("down right, wider") << QPointF(100, 100) << QPointF(140, 110) << QRectF(100, 100, 40, 40);
        QTest::newRow("up left, taller") << QPointF(100, 100) << QPointF(90, 40) << QRectF(40, 40, 60, 60);
        QTest::newRow("up right") << QPointF(100, 100) << QPointF(130, 80) << QRectF(100, 70, 30, 30);
        QTest::newRow("same point") << QPointF(5, 5) << QPointF(5, 5) << QRectF(5, 5, 0, 0);
    }
    void squareGrowsTowardsThePointer()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, square);
        QCOMPARE(Shapes::squareRect(start, pointer), square);
    }

    void circleAndSpan()
    {
        // The first point is the centre and the second lies on the circle: the distances 3 and 4
        // give radius 5, so the rectangle starts at (5, 5) and is 10 wide.
        QCOMPARE(Shapes::circleRect(QPointF(10, 10), QPointF(13, 14)), QRectF(5, 5, 10, 10));
        // Dragging from right to left must still give a positive width, so the left edge is the
        // smaller x, 20, and the width 50 - 20 = 30.
        QCOMPARE(Shapes::spannedRect(QPointF(50, 10), QPointF(20, 30)), QRectF(20, 10, 30, 20));
    }

    void visibleBand_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("visible");
        QTest::newRow("landscape") << QSize(800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("square") << QSize(500, 500) << QRect(0, 0, 500, 500);
        // A portrait is cut to a centred band with a height of 4/3 of its width: 600 gives 800,
        // and the remaining 200 are split into 100 above and 100 below.
        QTest::newRow("portrait 600 x 1000") << QSize(600, 1000) << QRect(0, 100, 600, 800);
        QTest::newRow("portrait 3:4 shown whole") << QSize(600, 800) << QRect(0, 0, 600, 800);
        // The exact band would be 133 high, one less than the picture; so small an excess is not
        // cut off.
        QTest::newRow("portrait 1.34 shown whole") << QSize(100, 134) << QRect(0, 0, 100, 134);
        // 301 * 4 / 3 is 401.33, taken as 401, and half of the remaining 599 is taken as 299, so
        // fractions are dropped in both places.
        QTest::newRow("odd band") << QSize(301, 1000) << QRect(0, 299, 301, 401);
    }
    void visibleBand()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, visible);
        QCOMPARE(Shapes::visibleRect(picture), visible);
    }

    void scaleAndWidths_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("width");
        // The scale is the picture's width divided by 600, whatever its height. The initial widths
        // fit five times the scale with the fraction dropped (6.67 gives 6), whereas a menu entry
        // times the scale is rounded (6.67 gives 7).
        QTest::newRow("sketch 800 x 600") << QSize(800, 600) << 800 / 600.0 << 6 << 5 << 7;
        QTest::newRow("photo 1000 x 750") << QSize(1000, 750) << 1000 / 600.0 << 8 << 3 << 5;
        // Entry 1 at a third of the scale would round to 0; the width has to stay at 1 or the line
        // would lose its thickness.
        QTest::newRow("small picture") << QSize(200, 150) << 200 / 600.0 << 1 << 1 << 1;
        QTest::newRow("half rounds up") << QSize(900, 100) << 1.5 << 7 << 1 << 2;
    }
    void scaleAndWidths()
    {
        QFETCH(QSize, picture);
        QFETCH(double, scale);
        QFETCH(int, initial);
        QFETCH(int, entry);
        QFETCH(int, width);
        QCOMPARE(Shapes::symbolScale(picture), scale);
        QCOMPARE(Shapes::initialLineWidth(scale), initial);
        QCOMPARE(Shapes::menuLineWidth(scale, entry), width);
    }

    void glyphsAreDrawnByTheStandIns_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("family");
        QTest::addColumn<uint>("character");
        QTest::addColumn<bool>("bold");
        QTest::newRow("arrow 7 left") << 23 << "Symbola" << 0x261Cu << true;
        QTest::newRow("arrow 7 down") << 26 << "Symbola" << 0x261Fu << true;
        QTest::newRow("text symbol 1") << 35 << "Symbola" << 0x2BD1u << true;
        QTest::newRow("text symbol 2") << 36 << "Liberation Sans" << 0x21u << true;
        QTest::newRow("ballot x, normal weight") << 37 << "Symbola" << 0x2717u << false;
        QTest::newRow("check mark") << 38 << "Symbola" << 0x2713u << false;
        QTest::newRow("number 1") << 39 << "Symbola" << 0x2460u << true;
        QTest::newRow("number 10") << 48 << "Symbola" << 0x2469u << true;
        QTest::newRow("plus minus") << 49 << "Liberation Sans" << 0xB1u << true;
        QTest::newRow("circled dot") << 50 << "DejaVu Sans" << 0x2299u << true;
        QTest::newRow("empty set") << 52 << "DejaVu Sans" << 0x2205u << true;
        QTest::newRow("nand") << 58 << "DejaVu Sans" << 0x22BCu << true;
        QTest::newRow("position sign") << 59 << "Symbola" << 0x2316u << true;
        QTest::newRow("pennant") << 61 << "Symbola" << 0x1F3F1u << true;
        QTest::newRow("frowning face") << 63 << "Symbola" << 0x2639u << true;
    }
    void glyphsAreDrawnByTheStandIns()
    {
        QFETCH(int, code);
        QFETCH(QString, family);
        QFETCH(uint, character);
        QFETCH(bool, bold);
        Shapes::Glyph glyph;
        QVERIFY(Shapes::glyph(code, &glyph));
        const QFont font = Shapes::glyphFont(glyph, 1.5);
        QCOMPARE(font.family(), family);
        // The point size has to grow with the scale passed to glyphFont, here 1.5, starting from
        // the factor stored in the glyph.
        QCOMPARE(font.pointSizeF(), glyph.factor * 1.5);
        QCOMPARE(font.bold(), bold);
        const QString text = Shapes::glyphText(glyph);
        // Read as a whole code point, because a character above 0xFFFF such as 0x1F3F1 takes two
        // QChars. An empty text gives 0 here and fails without reading out of range.
        QCOMPARE(text.toUcs4().value(0), character);
        // The installed family has the character.
        QVERIFY2(QRawFont::fromFont(font).supportsCharacter(character), qPrintable(family));
    }

    void noGlyphOutsideTheSymbolCodes()
    {
        // The list includes codes with a shape of their own, such as 22 and 34, which must not be
        // taken for text symbols. A code without a glyph has to be refused without touching the
        // output pointer, which is null here.
        for (int code : {0, 1, 22, 27, 34, 64, 65, 66})
            QVERIFY(!Shapes::glyph(code, nullptr));
    }

    void missingFontsNameTheStandIns()
    {
        QVERIFY(ovx::missingFontFamilies({"Arial", "Wingdings", "Lucida Sans Unicode"}).isEmpty());
        QCOMPARE(ovx::missingFontFamilies({"Arial", "No Such Family", "Wingdings", "No Such Family"}),
                 QStringList{"No Such Family"});
    }
};

OVX_TEST_CLASS(TestEditorShapes)
#include "tst_shapes.moc"
