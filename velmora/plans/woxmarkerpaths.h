#pragma once
// The shapes of the four marker kinds (1 pin, 2 needle, 3 flag, 4 target) in their design space
// of 512 units, the point of each kind that locates a defect, and the pen every marker part is
// drawn with. Shared by the plan display and the standard marker dialog.
#include <QBrush>
#include <QIcon>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

// The outline filled with the marker colour; empty for a kind outside 1 to 4.
QPainterPath markerOuterPath(int kind);
// The area filled with the defect's status colour; empty for a kind outside 1 to 4.
QPainterPath markerInnerPath(int kind);
// The crosshair of kind 4; empty for every other kind.
QPainterPath markerCrosshairPath(int kind);
// The point of a marker of that kind with that bounding rectangle that lies on the defect:
// bottom centre (1, 2), pole foot (3), centre (4); (0, 0) for any other kind.
QPointF markerLocatingPoint(int kind, const QRectF &bounds);
// A pen with square caps and bevel joins; width 0 is a one-pixel cosmetic line.
QPen markerPen(const QBrush &brush, double width, Qt::PenStyle style);

// A 32 x 32 picture of a marker of that kind: the outer shape in the colour, the status area
// grey, the crosshair black.
QIcon markerIcon(int kind, const QColor &colour = Qt::yellow);
