#pragma once
// One marker on a plan: the group of its outer shape, the area in the defect's status colour
// and, for a target, the crosshair, with the change flags the plan editor writes from.
#include <QBrush>
#include <QColor>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QPen>
#include <QPointer>

class WOXMarkerTextItem;

// A part of a marker. On the screen it is drawn from a picture of the part at the view's scale
// and rotation, made once and shared by every part of the same shape, colours and pen: a plan
// shows hundreds of markers of a few kinds, and drawing each outline and area anew made every
// repaint slow. Printers and PDF files get the shape itself.
class WOXMarkerPartItem : public QGraphicsPathItem
{
public:
    explicit WOXMarkerPartItem(const QPainterPath &path, QGraphicsItem *parent = nullptr)
        : QGraphicsPathItem(path, parent)
    {
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // The number of the look (shape, pen, brush), kept with what it was made from until one of
    // them changes.
    int m_look = -1;
    QPainterPath m_keyPath;
    QPen m_keyPen;
    QBrush m_keyBrush;
};

class WOXMarkerItem : public QGraphicsItemGroup
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    WOXMarkerItem(int defectId, int kind, QGraphicsItem *parent = nullptr);
    // A new marker in the fill colour with its status area in the status colour: a pin outlined
    // black in the outline width, a needle without outline, flag and target outlined thin in
    // the fill colour, the target's crosshair black in the crosshair width.
    static WOXMarkerItem *buildNew(int defectId, int kind, const QColor &fill, const QColor &status,
                                   double outlineWidth, double crosshairWidth);

    void addOuterItem(QGraphicsPathItem *item);
    void addInnerItem(QGraphicsPathItem *item);
    void addCrosshairItem(QGraphicsPathItem *item);
    // Adds the parts in their stacking order: a flag's pennant under its pole; else the outer
    // shape, the status area and the crosshair (may be null) on top.
    void addParts(QGraphicsPathItem *outer, QGraphicsPathItem *inner, QGraphicsPathItem *crosshair);

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // True when any change flag is set; withLineWidth counts the line width too.
    bool hasChanges(bool withLineWidth = true) const;
    // The locating point of this marker from its bounding rectangle.
    QPointF locatingPoint() const;

    QGraphicsPathItem *outerItem = nullptr;
    QGraphicsPathItem *crosshairItem = nullptr;
    QGraphicsPathItem *innerItem = nullptr;
    int defectId;
    int markerId = -1;
    int kind;
    bool highlighted = false;
    // The marker's own fill colour; a highlighted needle is drawn red over it.
    QColor fillColor;
    bool kindChanged = false;
    bool moved = false;
    bool scaled = false;
    bool rotated = false;
    bool colorChanged = false;
    bool lineWidthChanged = false;
    bool originChanged = false;
    // The text that moves with the marker; cleared when the text goes.
    QPointer<WOXMarkerTextItem> textItem;

private:
    // Set while the mouse drags the marker.
    bool m_dragged = false;

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};

// Called as a drag of the item moves: every other selected item is let go, so that the drag
// moves the item alone (a marker with its text) and only it stays selected.
void woxDragAlone(QGraphicsItem *item, const QGraphicsSceneMouseEvent *event);
