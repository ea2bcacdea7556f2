#pragma once
// The geometry of the photo editor's drawing tools, apart from any widget: the outlines of the
// polygon symbols, the glyph symbols, the pens and fills of every tool code, the two-click
// rectangles, and the sizes that follow from the picture (visible band, symbol scale, widths).
#include <QBrush>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QString>

namespace KAVImageEditorShapes {

// Tool codes of the view: 1 to 65 place one item with one click, 66 to 72 take two clicks.
enum ToolCode {
    NoTool = 0,
    SymbolX = 31,
    FilledCircle = 32,
    Asterisk = 33,
    Diamond = 34,
    OwnSymbol = 64,
    Text = 65,
    Line = 66,
    Square = 67,
    Rectangle = 68,
    Circle = 69,
    Ellipse = 70,
    Polygon = 71,
    Freehand = 72,
    LastTool = 72
};

// The outline of a polygon symbol (codes 1 to 22 without 5 to 8, 27 to 30, 34) in item
// coordinates; codes 5 to 8 give the outline of code minus 4, which they draw as a path.
// Empty for every other code.
QPolygonF symbolPolygon(int code);
// Codes drawn as filled polygons (arrows 1, 3, 4, 5, 6, triangles, diamond).
bool isPolygonSymbol(int code);

// A glyph symbol: one character of a Windows font family drawn at factor x symbol scale
// points.
struct Glyph {
    QString family;
    uint code = 0;
    double factor = 0;
    bool bold = true;
};
// False for codes that are no glyph symbol (23 to 26 and 35 to 63 are).
bool glyph(int code, Glyph *result);
// The glyph's font and text as installed here (stand-in family, Unicode character).
QFont glyphFont(const Glyph &glyph, double symbolScale);
QString glyphText(const Glyph &glyph);

// Pen and fill of the item a tool code draws.
QPen toolPen(int code, const QColor &colour, int lineWidth, double outlineWidth);
QBrush toolBrush(int code, const QColor &colour);

// The square of the two-click square tool: it grows from start towards the quadrant of p with
// the larger of the two distances as side.
QRectF squareRect(const QPointF &start, const QPointF &p);
// The rectangle spanned by two corners.
QRectF spannedRect(const QPointF &start, const QPointF &p);
// The circle around start through p.
QRectF circleRect(const QPointF &start, const QPointF &p);

// The part of a picture of that size that the editor shows and paints: a portrait picture
// taller than 1.34 times its width shows only a centred band of 3:4.
QRect visibleRect(const QSize &pictureSize);
// Factor of symbols and widths: the longer picture edge by 600.
double symbolScale(const QSize &pictureSize);
// Pen width of new outline items for that scale: 5 x scale, truncated.
int initialLineWidth(double symbolScale);
// Pen width of line-width menu entry n (1 to 16): n x scale rounded, at least 1.
int menuLineWidth(double symbolScale, int entry);

} // namespace KAVImageEditorShapes
