/*
 * Holds the geometry of the four marker kinds, drawn in units of a square of 512, together with
 * their pens, their locating points and a small icon of each. The outer, inner and crosshair paths
 * of a kind share one coordinate system, so they fit together without being moved. An unknown kind
 * gives empty paths and the locating point (0, 0).
 */
#include "woxmarkerpaths.h"

#include <QPainter>
#include <QPixmap>

QPainterPath markerOuterPath(int kind)
{
    QPainterPath path;
    switch (kind) {
    case 1:
        path.moveTo(160, 0);
        path.cubicTo(71.641, 0, 0, 71.625, 0, 160);
        path.cubicTo(0, 184.75, 5.625, 208.219, 15.672, 229.125);
        path.cubicTo(16.234, 230.313, 160, 512, 160, 512);
        path.lineTo(302.594, 232.625);
        path.cubicTo(313.719, 210.844, 320, 186.6, 320, 160);
        path.cubicTo(320.719, 71.625, 248.375, 0, 160, 0);
        break;
    case 2:
        path.moveTo(240, 256);
        path.lineTo(240, 480);
        path.lineTo(256, 512);
        path.lineTo(272, 480);
        path.lineTo(272, 256);
        path.lineTo(240, 256);
        break;
    case 3:
        path.moveTo(80, 512);
        path.lineTo(64, 480);
        path.lineTo(64, 16);
        path.cubicTo(64, 7.168, 71.168, 0, 80, 0);
        path.cubicTo(88.823, 0, 96, 7.168, 96, 16);
        path.lineTo(96, 480);
        path.lineTo(80, 512);
        break;
    case 4:
        path.addEllipse(QRectF(116, 116, 280, 280));
        path.addEllipse(QRectF(48, 48, 416, 416));
        // Both ellipses are centred on (256, 256); the odd-even rule leaves the smaller one open,
        // which makes a ring from radius 140 to 208.
        path.setFillRule(Qt::OddEvenFill);
        break;
    default:
        break;
    }
    return path;
}

QPainterPath markerInnerPath(int kind)
{
    QPainterPath path;
    switch (kind) {
    case 1:
        path.addEllipse(QRectF(58, 63, 204, 204));
        break;
    case 2:
        path.addEllipse(QRectF(128, 0, 256, 256));
        break;
    case 3:
        path.moveTo(437.472, 160.96);
        path.lineTo(85.472, 32.96);
        path.cubicTo(80.576, 31.168, 75.104, 31.904, 70.816, 34.88);
        path.cubicTo(66.528, 37.856, 64, 42.784, 64, 48);
        path.lineTo(64, 304);
        path.cubicTo(64, 309.216, 66.56, 314.112, 70.816, 317.088);
        path.cubicTo(73.536, 319.008, 76.768, 320, 80, 320);
        path.cubicTo(81.856, 320, 83.68, 319.68, 85.472, 319.038648);
        path.cubicTo(443.776, 188.736, 448, 182.72, 448, 176);
        path.cubicTo(448, 169.28, 443.776, 163.264, 437.472, 160.96);
        break;
    case 4:
        path.addEllipse(QRectF(186, 186, 140, 140));
        // This ring reaches radius 142, two units past the inner edge of the outer ring, so no gap
        // shows between them.
        path.addEllipse(QRectF(114, 114, 284, 284));
        path.setFillRule(Qt::OddEvenFill);
        break;
    default:
        break;
    }
    return path;
}

QPainterPath markerCrosshairPath(int kind)
{
    QPainterPath path;
    if (kind == 4) {
        path.moveTo(256, 50);
        path.lineTo(256, 462);
        // The second moveTo starts a separate stroke, so the two lines are not joined.
        path.moveTo(50, 256);
        path.lineTo(462, 256);
    }
    return path;
}

QPointF markerLocatingPoint(int kind, const QRectF &r)
{
    switch (kind) {
    case 1:
    case 2:
        return QPointF(r.x() + r.width() / 2, r.y() + r.height());
    case 3:
        // The pole's tip lies 16 units right of its left edge: a rectangle of (64, 0, 384, 512)
        // gives (80, 512), where the pole ends. The offset is fixed, so the rectangle must be in
        // the unscaled units of the paths.
        return QPointF(r.x() + 16, r.y() + r.height());
    case 4:
        return QPointF(r.x() + r.width() / 2, r.y() + r.height() / 2);
    default:
        return QPointF(0, 0);
    }
}

QPen markerPen(const QBrush &brush, double width, Qt::PenStyle style)
{
    return QPen(brush, width, style, Qt::SquareCap, Qt::BevelJoin);
}

QIcon markerIcon(int kind, const QColor &colour)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = 30.0 / 512.0;
    // The shift comes before the scaling and so counts in whole pixels: 512 units become 30
    // pixels, with a margin of one on each side.
    painter.translate(1, 1);
    painter.scale(scale, scale);
    const QBrush fill(colour, Qt::SolidPattern);
    painter.setPen(kind == 1 ? markerPen(QBrush(Qt::black), 16, Qt::SolidLine) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    // As in the marker itself, the flag's pennant goes under its pole.
    if (kind == 3) {
        painter.fillPath(markerInnerPath(kind), Qt::gray);
        painter.drawPath(markerOuterPath(kind));
    } else {
        painter.drawPath(markerOuterPath(kind));
        painter.fillPath(markerInnerPath(kind), Qt::gray);
        painter.setPen(markerPen(QBrush(Qt::black), 24, Qt::SolidLine));
        // Draws something for kind 4 only; the path is empty for the others.
        painter.drawPath(markerCrosshairPath(kind));
    }
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(picture);
}
