/*
 * Turns a numeric tool code into what is needed to draw it, as pure functions whose static data
 * are constant tables. A code takes one of three routes: an outline from the point table, a
 * character of a symbol font, or a shape spanned by two clicked points. Pen and brush are derived
 * from the same code, so the small range predicates below must agree with one another about which
 * codes are filled, edged in white or sharp-cornered. The remaining functions derive the visible
 * band, the symbol scale and the pen widths from the picture size.
 */
#include "kavimageeditorshapes.h"

#include "ovxfonts.h"

#include <QFont>
#include <QHash>
#include <QtMath>
#include <cmath>
#include <vector>

namespace KAVImageEditorShapes {

namespace {
using Points = std::vector<QPointF>;

// Outlines in item coordinates, in drawing order.
const QHash<int, Points> &outlines()
{
    // Built once, on the first call. Entries 1 to 4 repeat their first point at the end, the
    // others leave the last edge to whoever draws them. Codes 5 to 8 have no entry because
    // symbolPolygon maps them to 1 to 4.
    static const QHash<int, Points> table{
        {1, {{35, 25}, {55, 25}, {55, 10}, {20, 10}, {20, 0}, {0, 17.5}, {20, 35}, {20, 25}, {35, 25}}},
        {2, {{0, 15}, {0, 25}, {35, 25}, {35, 35}, {55, 17.5}, {35, 0}, {35, 10}, {0, 10}, {0, 15}}},
        {3, {{30, 20}, {25, 20}, {25, 55}, {10, 55}, {10, 20}, {0, 20}, {17.5, 0}, {35, 20}, {30, 20}}},
        {4, {{15, 0}, {25, 0}, {25, 35}, {35, 35}, {17.5, 55}, {0, 35}, {10, 35}, {10, 0}, {15, 0}}},
        {9, {{36, 17.2}, {55, 17.2}, {55, 11.2}, {15, 11.2}, {15, 0}, {0, 14.25}, {15, 28.5}, {15, 17.2}}},
        {10, {{0, 14.2}, {0, 11.2}, {40, 11.2}, {40, 0}, {55, 14.25}, {40, 28.5}, {40, 17.2}, {0, 17.2}}},
        {11, {{14.2, 55}, {17.2, 55}, {17.2, 15}, {28.5, 15}, {14.2, 0}, {0, 15}, {11.2, 15}, {11.2, 55}}},
        {12, {{14.2, 0}, {17.2, 0}, {17.2, 40}, {28.5, 40}, {14.2, 55}, {0, 40}, {11.2, 40}, {11.2, 0}}},
        {13,
         {{55, 15.65}, {55, 12.8}, {10.55, 12.8}, {22.51, 0}, {15.1, 0}, {0, 15.65}, {15.1, 31.3}, {22.51, 31.3},
          {10.55, 18.5}, {55, 18.5}}},
        {14,
         {{0, 15.65}, {0, 12.8}, {44.45, 12.8}, {32.49, 0}, {39.9, 0}, {55, 15.65}, {39.9, 31.3}, {32.49, 31.3},
          {44.45, 18.5}, {0, 18.5}}},
        {15,
         {{15.65, 55}, {12.8, 55}, {12.8, 10.55}, {0, 22.51}, {0, 15.1}, {15.65, 0}, {31.3, 15.1}, {31.3, 22.51},
          {18.5, 10.55}, {18.5, 55}}},
        {16,
         {{15.65, 0}, {12.8, 0}, {12.8, 44.45}, {0, 32.49}, {0, 39.9}, {15.65, 55}, {31.3, 39.9}, {31.3, 32.49},
          {18.5, 44.45}, {18.5, 0}}},
        {17,
         {{55, 20.7}, {55, 13.58}, {26.26, 13.58}, {40.29, 0}, {21.05, 0}, {0, 20.71}, {21.05, 41.42},
          {40.29, 41.42}, {26.26, 27.84}, {55, 27.84}}},
        {18,
         {{0, 20.7}, {0, 13.58}, {28.74, 13.58}, {14.71, 0}, {33.95, 0}, {55, 20.71}, {33.95, 41.42},
          {14.71, 41.42}, {28.74, 27.84}, {0, 27.84}}},
        {19,
         {{20.7, 55}, {27.84, 55}, {27.84, 26.26}, {41.42, 40.29}, {41.42, 21.05}, {20.71, 0}, {0, 21.05},
          {0, 40.29}, {13.58, 26.26}, {13.58, 55}}},
        {20,
         {{20.71, 0}, {13.58, 0}, {13.58, 28.74}, {0, 14.71}, {0, 33.95}, {20.71, 55}, {41.42, 33.95},
          {41.42, 14.71}, {27.84, 28.74}, {27.84, 0}}},
        {21,
         {{27.5, 7.27}, {10.33, 7.27}, {18.98, 0}, {11.72, 0}, {0, 10.06}, {11.72, 20.12}, {18.98, 20.12},
          {10.33, 12.85}, {44.67, 12.85}, {36.02, 20.12}, {43.28, 20.12}, {55, 10.06}, {43.28, 0}, {36.02, 0},
          {44.67, 7.27}}},
        {22,
         {{7.27, 27.5}, {7.27, 10.33}, {0, 18.98}, {0, 11.72}, {10.06, 0}, {20.12, 11.72}, {20.12, 18.98},
          {12.85, 10.33}, {12.85, 44.67}, {20.12, 36.02}, {20.12, 43.28}, {10.06, 55}, {0, 43.28}, {0, 36.02},
          {7.27, 44.67}}},
        {27, {{17, 15}, {17, 0}, {0, 17}, {17, 33}}},
        {28, {{0, 15}, {0, 33}, {17, 17}, {0, 0}}},
        {29, {{15, 17}, {0, 17}, {17, 0}, {33, 17}}},
        {30, {{15, 0}, {33, 0}, {17, 17}, {0, 0}}},
        {34, {{16.5, 0}, {33, 16.5}, {16.5, 33}, {0, 16.5}}},
    };
    return table;
}

bool outlinedWhite(int code)
{
    return (code >= 1 && code <= 4) || (code >= 17 && code <= 20) || (code >= 27 && code <= 30);
}

bool filled(int code)
{
    // Codes 5 to 8 are left out by isPolygonSymbol, so they share the outlines of 1 to 4 but are
    // drawn as unfilled lines in the user's colour and width.
    return isPolygonSymbol(code) || code == FilledCircle;
}

bool miterJoin(int code)
{
    return (code >= 1 && code <= 22) || (code >= 27 && code <= 30) || code == Diamond || code == Square
           || code == Rectangle || code == Polygon;
}

QRectF normalised(qreal x1, qreal y1, qreal x2, qreal y2)
{
    // Width and height never come out negative, whichever corner was clicked first: (50, 10) and
    // (20, 40) give x 20, y 10, 30 by 30.
    return QRectF(qMin(x1, x2), qMin(y1, y2), qAbs(x2 - x1), qAbs(y2 - y1));
}
} // namespace

QPolygonF symbolPolygon(int code)
{
    // Code 7 becomes 3, for instance, and so yields the upward arrow.
    if (code >= 5 && code <= 8)
        code -= 4;
    // value() returns an empty list for an unlisted code, which becomes an empty polygon.
    const Points points = outlines().value(code);
    return QPolygonF(QVector<QPointF>(points.begin(), points.end()));
}

bool isPolygonSymbol(int code)
{
    return (code >= 1 && code <= 4) || (code >= 9 && code <= 22) || (code >= 27 && code <= 30) || code == Diamond;
}

bool glyph(int code, Glyph *result)
{
    const QString wingdings = QStringLiteral("Wingdings");
    const QString arial = QStringLiteral("Arial");
    const QString lucida = QStringLiteral("Lucida Sans Unicode");
    // Indexed by code - 53, so code 55 gives 0x2298. The range tests below must match the lengths
    // of both arrays: six entries for 53 to 58, five for 59 to 63.
    static const uint lucidaOthers[] = {0x22BE, 0x2222, 0x2298, 0x25CC, 0x25EC, 0x22BC};
    static const uint wingdingsOthers[] = {0xB1, 0x7A, 0x50, 0x4A, 0x4C};
    Glyph g;
    // Consecutive codes map to consecutive characters: 25 gives 0x45 + 2 = 0x47, and further down
    // 41 gives 0x83.
    if (code >= 23 && code <= 26)
        g = {wingdings, uint(0x45 + code - 23), 54, true};
    else if (code == 35)
        g = {wingdings, 0xB4, 42, true};
    else if (code == 36)
        g = {arial, 0x21, 36, true};
    else if (code == 37)
        g = {wingdings, 0xFB, 44, false};
    else if (code == 38)
        g = {wingdings, 0xFC, 36, false};
    else if (code >= 39 && code <= 48)
        g = {wingdings, uint(0x81 + code - 39), 36, true};
    else if (code == 49)
        g = {arial, 0xB1, 36, true};
    else if (code == 50 || code == 51)
        g = {lucida, code == 50 ? 0x2299u : 0x22A1u, 48, true};
    else if (code == 52)
        g = {lucida, 0x2205, 36, true};
    else if (code >= 53 && code <= 58)
        g = {lucida, lucidaOthers[code - 53], 48, true};
    else if (code >= 59 && code <= 63)
        g = {wingdings, wingdingsOthers[code - 59], 36, true};
    else
        return false;
    // A null result is allowed for callers that only ask whether the code is a glyph. On false the
    // target stays untouched.
    if (result)
        *result = g;
    return true;
}

QFont glyphFont(const Glyph &glyph, double symbolScale)
{
    QFont font(ovx::installedFontFamily(glyph.family));
    // Factor 36 at scale 2 gives 72 points. The scale must be above 0, since QFont rejects sizes
    // of 0 or less.
    font.setPointSizeF(glyph.factor * symbolScale);
    font.setWeight(glyph.bold ? QFont::Bold : QFont::Normal);
    return font;
}

QString glyphText(const Glyph &glyph)
{
    // The family has to go along with the code: 0xB1 is used with both Arial and Wingdings and
    // means a different character in each.
    return ovx::symbolText(glyph.family, glyph.code);
}

QPen toolPen(int code, const QColor &colour, int lineWidth, double outlineWidth)
{
    QColor penColour = colour;
    qreal width = lineWidth;
    // This test must come first. The white-edged codes are filled too and would lose their edge in
    // the second branch.
    if (outlinedWhite(code)) {
        penColour = Qt::white;
        width = outlineWidth;
    } else if (filled(code)) {
        // Width 0 is Qt's cosmetic pen, one device pixel at every zoom.
        width = 0;
    }
    return QPen(QBrush(penColour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap,
                miterJoin(code) ? Qt::MiterJoin : Qt::BevelJoin);
}

QBrush toolBrush(int code, const QColor &colour)
{
    return filled(code) ? QBrush(colour, Qt::SolidPattern) : QBrush(Qt::NoBrush);
}

QRectF squareRect(const QPointF &start, const QPointF &p)
{
    const qreal dx = qAbs(p.x() - start.x());
    const qreal dy = qAbs(p.y() - start.y());
    // From (100, 100) to (70, 120) the side is 30. The square grows to the left, so it starts at
    // (70, 100).
    const qreal side = qMax(dx, dy);
    const qreal left = start.x() > p.x() ? start.x() - side : start.x();
    const qreal top = start.y() > p.y() ? start.y() - side : start.y();
    return QRectF(left, top, side, side);
}

QRectF spannedRect(const QPointF &start, const QPointF &p)
{
    return normalised(start.x(), start.y(), p.x(), p.y());
}

QRectF circleRect(const QPointF &start, const QPointF &p)
{
    const qreal dx = p.x() - start.x();
    const qreal dy = p.y() - start.y();
    // The distance between the points is the radius: (10, 10) and (13, 14) give 5, hence a box at
    // (5, 5) of 10 by 10.
    const qreal r = std::sqrt(dy * dy + dx * dx);
    return QRectF(start.x() - r, start.y() - r, 2 * r, 2 * r);
}

QRect visibleRect(const QSize &pictureSize)
{
    const int w = pictureSize.width();
    const int h = pictureSize.height();
    // The limit lies just above 4:3, so 768 by 1024 stays whole. 1000 by 1500 has ratio 1.5 and is
    // cut to 1333 rows starting at row 83. The test for w > 0 prevents a division by zero.
    if (w < h && w > 0 && double(h) / double(w) > 1.34) {
        const int a = int(w / 3.0 * 4.0);
        return QRect(0, (h - a) / 2, w, a);
    }
    return QRect(0, 0, w, h);
}

double symbolScale(const QSize &pictureSize)
{
    return qMax(pictureSize.width(), pictureSize.height()) / 600.0;
}

int initialLineWidth(double symbolScale)
{
    return int(5.0 * symbolScale);
}

int menuLineWidth(double symbolScale, int entry)
{
    // Scale 2 and entry 3 give 6. Scale 0.4 and entry 1 round to 0 and are raised to 1.
    return qMax(1, int(std::lround(symbolScale * entry)));
}

} // namespace KAVImageEditorShapes
