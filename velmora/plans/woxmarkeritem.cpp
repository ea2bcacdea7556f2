#include "woxmarkeritem.h"

#include "woxmarkerpaths.h"
#include "woxmarkertextitem.h"
#include "woxplangraphicsscene.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

WOXMarkerItem::WOXMarkerItem(int defectId, int kind, QGraphicsItem *parent)
    : QGraphicsItemGroup(parent), defectId(defectId), kind(kind)
{
}

WOXMarkerItem *WOXMarkerItem::buildNew(int defectId, int kind, const QColor &fill, const QColor &status,
                                       double outlineWidth, double crosshairWidth)
{
    const QBrush fillBrush(fill, Qt::SolidPattern);
    auto *outer = new QGraphicsPathItem(markerOuterPath(kind));
    outer->setBrush(fillBrush);
    switch (kind) {
    case 2:
        outer->setPen(markerPen(fillBrush, 0, Qt::NoPen));
        break;
    case 3:
    case 4:
        outer->setPen(markerPen(fillBrush, 0, Qt::SolidLine));
        break;
    default:
        outer->setPen(markerPen(QBrush(Qt::black), outlineWidth, Qt::SolidLine));
        break;
    }
    auto *inner = new QGraphicsPathItem(markerInnerPath(kind));
    inner->setPen(Qt::NoPen);
    inner->setBrush(QBrush(status, Qt::SolidPattern));
    QGraphicsPathItem *crosshair = nullptr;
    if (kind == 4) {
        crosshair = new QGraphicsPathItem(markerCrosshairPath(kind));
        crosshair->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        crosshair->setPen(markerPen(QBrush(Qt::black), crosshairWidth, Qt::SolidLine));
    }
    auto *marker = new WOXMarkerItem(defectId, kind);
    marker->addParts(outer, inner, crosshair);
    marker->fillColor = fill;
    return marker;
}

void WOXMarkerItem::addOuterItem(QGraphicsPathItem *item)
{
    addToGroup(item);
    outerItem = item;
}

void WOXMarkerItem::addInnerItem(QGraphicsPathItem *item)
{
    addToGroup(item);
    innerItem = item;
}

void WOXMarkerItem::addCrosshairItem(QGraphicsPathItem *item)
{
    addToGroup(item);
    crosshairItem = item;
}

void WOXMarkerItem::addParts(QGraphicsPathItem *outer, QGraphicsPathItem *inner, QGraphicsPathItem *crosshair)
{
    if (kind == 3) {
        addInnerItem(inner);
        addOuterItem(outer);
    } else {
        addOuterItem(outer);
        addInnerItem(inner);
    }
    if (crosshair)
        addCrosshairItem(crosshair);
}

void WOXMarkerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isSelected())
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::red, 0, Qt::DashLine));
    painter->drawPath(shape());
}

bool WOXMarkerItem::hasChanges(bool withLineWidth) const
{
    return kindChanged || moved || scaled || rotated || colorChanged || originChanged
           || (withLineWidth && lineWidthChanged);
}

QPointF WOXMarkerItem::locatingPoint() const
{
    return markerLocatingPoint(kind, boundingRect());
}

void woxDragAlone(QGraphicsItem *item, const QGraphicsSceneMouseEvent *event)
{
    if (!item->scene() || !(item->flags() & QGraphicsItem::ItemIsMovable) || !(event->buttons() & Qt::LeftButton))
        return;
    for (QGraphicsItem *other : item->scene()->selectedItems())
        if (other != item)
            other->setSelected(false);
}

void WOXMarkerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    woxDragAlone(this, event);
    const QPointF before = pos();
    QGraphicsItemGroup::mouseMoveEvent(event);
    if (pos() != before)
        m_dragged = true;
    if (textItem)
        textItem->moveBy(event->scenePos().x() - event->lastScenePos().x(),
                         event->scenePos().y() - event->lastScenePos().y());
}

void WOXMarkerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItemGroup::mouseReleaseEvent(event);
    const bool dragged = m_dragged;
    m_dragged = false;
    if (auto *plan = qobject_cast<WOXPlanGraphicsScene *>(scene()); dragged && plan)
        plan->markerDropped(this);
}

QVariant WOXMarkerItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged)
        moved = true;
    else if (change == ItemTransformOriginPointHasChanged)
        originChanged = true;
    return QGraphicsItemGroup::itemChange(change, value);
}
