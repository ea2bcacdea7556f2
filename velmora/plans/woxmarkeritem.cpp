/*
 * Builds the markers of a plan as groups of path parts, paints the parts and follows the drags of
 * the user. A part is painted by stamping a shared picture, found by its look and the painter's
 * scale and rotation, or by drawing the path itself where a picture would not do. The pictures,
 * the recent scales and the look numbers are static and unlocked, so that way is taken on the
 * application's main thread alone. A marker records changes in its flags, takes its text along
 * while dragged, and tells the plan scene once when a real drag ends.
 */
#include "woxmarkeritem.h"

#include "woxmarkerpaths.h"
#include "woxmarkertextitem.h"
#include "woxplangraphicsscene.h"

#include <QCache>
#include <QCoreApplication>
#include <QDataStream>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThread>

#include <algorithm>
#include <iterator>

namespace {
// Larger parts (a plan zoomed far in) are drawn directly: few of them are in sight then.
constexpr int LargestCachedSide = 384;

// The name of a part's picture: its look and the view's scale and rotation.
struct PartPictureKey {
    int look = -1;
    bool smooth = false;
    qreal m11 = 0, m12 = 0, m21 = 0, m22 = 0, pixelRatio = 0;
    bool operator==(const PartPictureKey &other) const
    {
        // Equality and qHash below cover the same seven values. A field added to the key belongs
        // in both, or pictures of different looks would be mixed up.
        return look == other.look && smooth == other.smooth && m11 == other.m11 && m12 == other.m12
               && m21 == other.m21 && m22 == other.m22 && pixelRatio == other.pixelRatio;
    }
};

uint qHash(const PartPictureKey &key, uint seed = 0)
{
    const qreal parts[] = {qreal(key.look), qreal(key.smooth), key.m11, key.m12, key.m21, key.m22, key.pixelRatio};
    return qHashRange(std::begin(parts), std::end(parts), seed);
}

// The pictures of marker parts by name, at most 24 MB of them.
QCache<PartPictureKey, QPixmap> &partPictures()
{
    // Costs are counted in kilobytes, so the limit is 24 * 1024 = 24576 units. When it is
    // exceeded, QCache drops the pictures used least recently.
    static QCache<PartPictureKey, QPixmap> pictures(24 * 1024);
    return pictures;
}

// True when both pictures are of the same scale and rotation.
bool sameScale(const PartPictureKey &one, const PartPictureKey &other)
{
    return one.m11 == other.m11 && one.m12 == other.m12 && one.m21 == other.m21 && one.m22 == other.m22
           && one.pixelRatio == other.pixelRatio;
}

// Notes the scale of a picture about to be made. The pictures of all but the last few scales go:
// a zoom step brings a new scale, and the memory of the pictures of scales left behind serves
// those of the new one instead of fresh memory from the system for every step.
void keepRecentScales(const PartPictureKey &made)
{
    constexpr int KeptScales = 3;
    static QVector<PartPictureKey> recent;
    const auto known = std::find_if(recent.begin(), recent.end(),
                                    [&made](const PartPictureKey &key) { return sameScale(key, made); });
    if (known != recent.end()) {
        // Brings the known scale to the front and moves those before it back by one: with A, B, C
        // noted and C made again, the order becomes C, A, B.
        std::rotate(recent.begin(), known, known + 1);
        return;
    }
    recent.prepend(made);
    if (recent.size() <= KeptScales)
        return;
    // With three scales kept, the fourth pushes out the one at the end, and its pictures of every
    // look and smoothness go with it.
    const PartPictureKey oldest = recent.takeLast();
    QCache<PartPictureKey, QPixmap> &pictures = partPictures();
    for (const PartPictureKey &key : pictures.keys())
        if (sameScale(key, oldest))
            pictures.remove(key);
}

// A number for each look of a part drawn so far (shape, pen and brush), the same for the same look.
int lookNumber(const QPainterPath &path, const QPen &pen, const QBrush &brush)
{
    static QHash<QByteArray, int> numbers;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << path;
    // A pen that draws nothing is written as a single false, so parts differing only in the colour
    // or width of such a pen share one number.
    if (pen.style() == Qt::NoPen)
        stream << false;
    else
        stream << true << pen.color().rgba() << pen.widthF() << int(pen.style()) << int(pen.capStyle())
               << int(pen.joinStyle()) << pen.miterLimit() << pen.isCosmetic();
    // The flag after the colour tells no brush at all from a brush whose colour is fully
    // transparent black, as both write 0.
    stream << (brush.style() == Qt::NoBrush ? QRgb(0) : brush.color().rgba()) << (brush.style() == Qt::NoBrush);
    const auto found = numbers.constFind(bytes);
    if (found != numbers.constEnd())
        return found.value();
    // Entries are never removed, so the size is a number not yet given out. Numbers start at 0,
    // which leaves -1 free to mean "none yet" in the part.
    const int number = numbers.size();
    numbers.insert(bytes, number);
    return number;
}
} // namespace

void WOXMarkerPartItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QTransform world = painter->worldTransform();
    const QBrush fill = brush();
    // The look number records only the colours of pen and brush. Two gradients or patterns could
    // therefore get the same number and the wrong picture, so such parts are drawn directly.
    const bool plainBrush = (fill.style() == Qt::NoBrush || fill.style() == Qt::SolidPattern)
                            && (pen().style() == Qt::NoPen || pen().brush().style() == Qt::SolidPattern);
    // Only raster painting gains from a picture; other engines get the path. Shear and perspective
    // lie beyond TxRotate, and a selected part needs the selection outline that the base class
    // draws.
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster
        || world.type() > QTransform::TxRotate || !plainBrush || (option->state & QStyle::State_Selected)
        || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QGraphicsPathItem::paint(painter, option, widget);
        return;
    }
    // The picture is made without the position, which only places it to the nearest pixel.
    const QTransform turn(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
    // The rectangle is rounded outwards and widened by a pixel on each side, so that smoothed
    // edges are not cut off. These margins count towards the limit of 384.
    const QRect area = turn.mapRect(boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (area.isEmpty() || area.width() > LargestCachedSide || area.height() > LargestCachedSide) {
        QGraphicsPathItem::paint(painter, option, widget);
        return;
    }
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Writing the path to bytes for lookNumber at every repaint would be costly, so it is done
    // only at the first painting or after path, pen or brush changed.
    if (m_look < 0 || m_keyBrush != fill || m_keyPen != pen() || m_keyPath != path()) {
        m_keyPath = path();
        m_keyPen = pen();
        m_keyBrush = fill;
        m_look = lookNumber(m_keyPath, m_keyPen, m_keyBrush);
    }
    const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
    const PartPictureKey key{m_look, smooth, turn.m11(), turn.m12(), turn.m21(), turn.m22(), pixelRatio};
    QPixmap *picture = partPictures().object(key);
    if (!picture) {
        keepRecentScales(key);
        picture = new QPixmap(area.size() * pixelRatio);
        picture->setDevicePixelRatio(pixelRatio);
        picture->fill(Qt::transparent);
        QPainter draw(picture);
        draw.setRenderHint(QPainter::Antialiasing, smooth);
        // The shape is turned and scaled first, then shifted so that the area's top left corner
        // falls on the picture's origin. An area starting at x = -5 is shifted by 5.
        draw.setTransform(turn * QTransform::fromTranslate(-area.left(), -area.top()));
        draw.setPen(pen());
        draw.setBrush(fill);
        draw.drawPath(path());
        draw.end();
        // The cache owns the picture from here (and deletes it at once when it is too large).
        if (!partPictures().insert(key, picture, qMax(1, area.width() * area.height() * 4 / 1024))) {
            // The picture is already deleted here and must not be touched, so the part is drawn
            // directly.
            QGraphicsPathItem::paint(painter, option, widget);
            return;
        }
    }
    const QPointF origin = world.map(QPointF(0, 0));
    painter->save();
    // Scale and rotation are already in the picture, so the painter's own transform is reset, or
    // they would be applied twice. An origin at x = 100.4 with an area starting at -5 puts the
    // picture at 100 - 5 = 95.
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(QPoint(qRound(origin.x()), qRound(origin.y())) + area.topLeft(), *picture);
    painter->restore();
}

WOXMarkerItem::WOXMarkerItem(int defectId, int kind, QGraphicsItem *parent)
    : QGraphicsItemGroup(parent), defectId(defectId), kind(kind)
{
}

WOXMarkerItem *WOXMarkerItem::buildNew(int defectId, int kind, const QColor &fill, const QColor &status,
                                       double outlineWidth, double crosshairWidth)
{
    const QBrush fillBrush(fill, Qt::SolidPattern);
    auto *outer = new WOXMarkerPartItem(markerOuterPath(kind));
    outer->setBrush(fillBrush);
    switch (kind) {
    case 2:
        outer->setPen(markerPen(fillBrush, 0, Qt::NoPen));
        break;
    case 3:
    case 4:
        // Width 0 makes a cosmetic pen, one pixel wide at any zoom, unlike the outline width
        // below, which scales with the marker.
        outer->setPen(markerPen(fillBrush, 0, Qt::SolidLine));
        break;
    default:
        outer->setPen(markerPen(QBrush(Qt::black), outlineWidth, Qt::SolidLine));
        break;
    }
    auto *inner = new WOXMarkerPartItem(markerInnerPath(kind));
    inner->setPen(Qt::NoPen);
    inner->setBrush(QBrush(status, Qt::SolidPattern));
    QGraphicsPathItem *crosshair = nullptr;
    if (kind == 4) {
        crosshair = new WOXMarkerPartItem(markerCrosshairPath(kind));
        crosshair->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        crosshair->setPen(markerPen(QBrush(Qt::black), crosshairWidth, Qt::SolidLine));
    }
    auto *marker = new WOXMarkerItem(defectId, kind);
    // The group becomes the parent of the parts and deletes them with itself. The marker has
    // neither parent nor scene yet, so it is the caller's to place or delete.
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
    // Siblings of equal z value are painted in the order they were added, so the order of these
    // calls decides which part covers the other.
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
    // The parts paint themselves as children of the group; only the dashed frame of a selected
    // marker is drawn here.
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
    // selectedItems returns a list of its own, so letting items go does not disturb the loop.
    for (QGraphicsItem *other : item->scene()->selectedItems())
        if (other != item)
            other->setSelected(false);
}

void WOXMarkerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // This has to come before the base handler, which moves every selected item. A text still
    // selected would be moved there and again below.
    woxDragAlone(this, event);
    const QPointF before = pos();
    QGraphicsItemGroup::mouseMoveEvent(event);
    // Only a real change of position counts as a drag, so a plain click does not report a drop on
    // release.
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
    // Cleared before the scene is told, so the next press starts afresh whatever markerDropped
    // does. Nothing of the marker is read after that call.
    m_dragged = false;
    if (auto *plan = qobject_cast<WOXPlanGraphicsScene *>(scene()); dragged && plan)
        plan->markerDropped(this);
}

QVariant WOXMarkerItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Qt sends these notices only to items with the ItemSendsGeometryChanges flag. A setPos from
    // code sets moved just as a drag does, whereas m_dragged follows the mouse alone.
    if (change == ItemPositionHasChanged)
        moved = true;
    else if (change == ItemTransformOriginPointHasChanged)
        originChanged = true;
    return QGraphicsItemGroup::itemChange(change, value);
}
