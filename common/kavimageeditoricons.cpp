/*
 * Supplies tool button icons by resource name. A file in the resources wins; otherwise the name is
 * cut down to a stem and a face is painted on a transparent pixmap. The stem is tried first as a
 * symbol, whose outline comes from the same shapes the tools draw, then as a numbered line width,
 * then against fixed names. A stem that matches nothing yields an empty transparent icon.
 */
#include "kavimageeditoricons.h"

#include "kavimageeditorshapes.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>

namespace Shapes = KAVImageEditorShapes;

namespace {
// Side of a face in pixels. Many coordinates in drawFace() and drawArc() are written out for 32,
// so a new size means changing them too.
constexpr int Edge = 32;
const QColor Ink(40, 40, 40);
const QColor Accent(200, 30, 30);

// The outline scaled into the face with a margin.
QPolygonF fitted(const QPolygonF &outline, qreal margin = 3)
{
    const QRectF bounds = outline.boundingRect();
    // The longer side decides, which keeps the proportions: with margin 3 there are 26 pixels, so
    // a 52 by 26 outline is scaled by 0.5 to 26 by 13. The outline must have some extent, or this
    // divides by zero.
    const qreal scale = (Edge - 2 * margin) / qMax(bounds.width(), bounds.height());
    // The steps reach the points in reverse order: centre to the origin, scale, then to the middle
    // of the face.
    QTransform t;
    t.translate(Edge / 2.0, Edge / 2.0);
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(outline);
}

// The order of the list is part of the tool numbering: symbolCode() adds the index to a base code,
// so reordering would show wrong shapes.
int directionIndex(const QString &direction)
{
    static const QStringList directions{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("up"),
                                        QStringLiteral("down")};
    return directions.indexOf(direction);
}

// The tool code whose shape a face shows, 0 for faces that are no symbol.
int symbolCode(const QString &stem)
{
    static const QRegularExpression arrow(QStringLiteral("^arrow-(\\d)-(left|right|up|down)$"));
    static const QRegularExpression triangle(QStringLiteral("^triangle-(left|right|up|down)$"));
    QRegularExpressionMatch m = arrow.match(stem);
    if (m.hasMatch()) {
        const int n = m.captured(1).toInt();
        const int d = directionIndex(m.captured(2));
        // Arrow 6 has just two codes, 22 for up and 21 for the other directions. Arrows before it
        // take four each: arrow-1-left is 1, arrow-2-left is (2 - 1) * 4 + 0 + 1 = 5.
        if (n == 6)
            return d == 2 ? 22 : 21;
        return (n - 1) * 4 + d + 1;
    }
    m = triangle.match(stem);
    // Triangles take 27 to 30 in the same order of directions, so triangle-up is 29.
    if (m.hasMatch())
        return 27 + directionIndex(m.captured(1));
    if (stem == QLatin1String("symbol-raute"))
        return Shapes::Diamond;
    return 0;
}

// Both arcs sweep 250 degrees over the top and end at the bottom of the circle, since 160 - 250 =
// -90 and 20 + 250 = 270 are the same place. Only the direction of arrival differs, and the head
// shows it.
void drawArc(QPainter &p, bool clockwise)
{
    QPainterPath arc;
    const QRectF circle(7, 7, 18, 18);
    arc.arcMoveTo(circle, clockwise ? 160 : 20);
    arc.arcTo(circle, clockwise ? 160 : 20, clockwise ? -250 : 250);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const QPointF end = arc.currentPosition();
    const qreal angle = arc.angleAtPercent(1.0);
    QTransform t;
    t.translate(end.x(), end.y());
    // The path reports its angle counter-clockwise, while rotate() turns clockwise on a y axis
    // pointing down, hence the minus sign.
    t.rotate(-angle);
    // The head takes the caller's pen colour. The brush stays set afterwards, so callers draw the
    // arc last.
    p.setBrush(p.pen().color());
    p.drawPolygon(t.map(QPolygonF({{0, -5}, {6, 0}, {0, 5}})));
}

void drawFace(QPainter &p, const QString &stem)
{
    QPen pen(Ink, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (const int code = symbolCode(stem)) {
        // Codes 5 to 8 are the arrow-2 faces, left unfilled like the open outlines the view places
        // for them.
        const bool outlineOnly = code >= 5 && code <= 8;
        p.setPen(QPen(outlineOnly ? Accent : Ink, outlineOnly ? 2 : 1));
        p.setBrush(outlineOnly ? QBrush(Qt::NoBrush) : QBrush(Accent));
        p.drawPolygon(fitted(Shapes::symbolPolygon(code)));
        return;
    }
    // At least one digit is required, so the plain "linewidth" stem passes on to its own face
    // below.
    static const QRegularExpression widthEntry(QStringLiteral("^linewidth(\\d+)$"));
    const QRegularExpressionMatch width = widthEntry.match(stem);
    if (width.hasMatch()) {
        // The number is the pen width in pixels: linewidth5 gives a bar 5 pixels thick. Flat caps
        // keep thick bars from growing longer than thin ones.
        p.setPen(QPen(Ink, width.captured(1).toInt(), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(2, Edge / 2.0), QPointF(Edge - 2, Edge / 2.0));
        return;
    }
    if (stem == QLatin1String("line")) {
        p.drawLine(5, 27, 27, 5);
    } else if (stem == QLatin1String("square")) {
        p.drawRect(7, 7, 18, 18);
    } else if (stem == QLatin1String("rectangle")) {
        p.drawRect(4, 9, 24, 14);
    } else if (stem == QLatin1String("circle")) {
        p.drawEllipse(QRectF(6, 6, 20, 20));
    } else if (stem == QLatin1String("ellipse")) {
        p.drawEllipse(QRectF(3, 9, 26, 14));
    } else if (stem == QLatin1String("polygon")) {
        p.drawPolyline(QPolygonF({{4, 26}, {10, 8}, {18, 20}, {28, 5}}));
    } else if (stem == QLatin1String("pencil")) {
        QPainterPath wave;
        wave.moveTo(4, 22);
        wave.cubicTo(10, 6, 16, 30, 28, 10);
        p.drawPath(wave);
    } else if (stem == QLatin1String("text")) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(26);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, Edge, Edge), Qt::AlignCenter, QStringLiteral("A"));
    } else if (stem == QLatin1String("linewidth")) {
        for (int i = 0; i < 3; ++i) {
            // Gives widths 1, 3 and 5 at heights 7, 16 and 25.
            p.setPen(QPen(Ink, 1 + 2 * i, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(4, 7 + 9 * i, 28, 7 + 9 * i);
        }
    } else if (stem == QLatin1String("color")) {
        const QColor colours[] = {Qt::red, Qt::yellow, Qt::green, Qt::blue};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // drawPie() counts in sixteenths of a degree, so 90 * 16 is a quarter of the circle.
            p.drawPie(QRectF(4, 4, 24, 24), i * 90 * 16, 90 * 16);
        }
    } else if (stem == QLatin1String("rotate-left") || stem == QLatin1String("rotate-right")) {
        p.setPen(QPen(Ink, 2));
        p.drawRect(12, 12, 8, 8);
        // A stem ending in "right" turns clockwise, the other one counter-clockwise.
        drawArc(p, stem.endsWith(QLatin1String("right")));
    } else if (stem.startsWith(QLatin1String("rotate-image"))) {
        p.setPen(QPen(Ink, 1.5));
        p.drawRect(10, 11, 12, 10);
        p.drawPolyline(QPolygonF({{11, 20}, {15, 15}, {18, 18}, {21, 14}}));
        p.setPen(QPen(Accent, 2));
        drawArc(p, stem.endsWith(QLatin1String("right")));
    } else if (stem == QLatin1String("upscale") || stem == QLatin1String("downscale")) {
        p.setPen(QPen(Ink, 1.5));
        p.drawRect(3, 3, 26, 26);
        p.setBrush(Accent);
        const bool up = stem == QLatin1String("upscale");
        p.drawRect(up ? QRectF(8, 8, 16, 16) : QRectF(12, 12, 8, 8));
    } else if (stem == QLatin1String("symbol-x")) {
        p.setPen(QPen(Accent, 2));
        p.drawEllipse(QRectF(5, 5, 22, 22));
        p.drawLine(11, 11, 21, 21);
        p.drawLine(11, 21, 21, 11);
    } else if (stem == QLatin1String("symbol-kreis")) {
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawEllipse(QRectF(6, 6, 20, 20));
    } else if (stem == QLatin1String("symbol-asterisk")) {
        p.setPen(QPen(Accent, 2));
        p.drawLine(16, 5, 16, 27);
        p.drawLine(7, 11, 25, 21);
        p.drawLine(7, 21, 25, 11);
    } else if (stem == QLatin1String("checkmark")) {
        p.setPen(QPen(Accent, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{6, 17}, {13, 24}, {26, 8}}));
    }
}
} // namespace

namespace KAVImageEditorIcons {

QIcon icon(const QString &name)
{
    const QString resource = QStringLiteral(":/KAVMainWindow/Resources/") + name;
    // The full name is looked up, prefix and ending included, so adding such a file replaces the
    // drawn face without a code change.
    if (QFile::exists(resource))
        return QIcon(resource);
    QString stem = name;
    // For example "icon-fotoeditor-arrow-2-left.png" becomes "arrow-2-left", which symbolCode()
    // turns into 5.
    stem.remove(QStringLiteral("icon-fotoeditor-"));
    stem.remove(QStringLiteral(".png"));
    QPixmap face(Edge, Edge);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    drawFace(painter, stem);
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(face);
}

} // namespace KAVImageEditorIcons
