/*
 * Shows a round popup of icon sectors and turns mouse positions into item choices. Painting takes
 * its angles from itemAngle() and hit testing uses sectorAt(); both put item 0 at the top and go
 * clockwise, so they must change together. Mouse moves keep m_hovered up to date for the
 * highlight, while a left release goes through itemAt() to activateItem(), which hides the menu
 * before it runs the stored action.
 */
#include "ovxpiemenu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QtMath>

namespace {
constexpr int MaxIconSize = 32;
} // namespace

// The outer radius is clamped against the already clamped inner one, so the ring is at least one
// pixel wide. This relies on m_innerRadius being declared before m_outerRadius, because members
// are initialised in declaration order.
OvxPieMenu::OvxPieMenu(const QString &title, QWidget *parent, const char *name, int innerRadius, int outerRadius)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_title(title)
    , m_innerRadius(qMax(0, innerRadius))
    , m_outerRadius(qMax(m_innerRadius + 1, outerRadius))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    // Without tracking, moves arrive only while a button is held and the highlight would not
    // follow the pointer.
    setMouseTracking(true);
    // An odd side gives the circle a middle pixel: an outer radius of 75 makes 151 pixels, with
    // pixel 75 in the middle, which popup() puts on the requested position.
    const int side = 2 * m_outerRadius + 1;
    setFixedSize(side, side);
    setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
}

void OvxPieMenu::insertItem(const QIcon &icon, QObject *context, std::function<void()> action, int index)
{
    Item item;
    item.icon = icon;
    item.receiver = context;
    item.action = std::move(action);
    insertItem(item, index);
}

void OvxPieMenu::insertItem(const Item &item, int index)
{
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    m_items.insert(index, item);
    update();
}

QIcon OvxPieMenu::itemIcon(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).icon : QIcon();
}

void OvxPieMenu::setItemEnabled(bool enabled, int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items[index].enabled = enabled;
    update();
}

bool OvxPieMenu::isItemEnabled(int index) const
{
    return index >= 0 && index < m_items.size() && m_items.at(index).enabled;
}

void OvxPieMenu::popup(const QPoint &globalPos)
{
    m_hovered = -1;
    move(globalPos - QPoint(m_outerRadius, m_outerRadius));
    show();
    raise();
}

void OvxPieMenu::activateItem(int index)
{
    if (!isItemEnabled(index))
        return;
    // A copy, so that the action stays alive while it runs even if it changes m_items. The
    // receiver is checked after hiding; if it is gone, the menu still closes but nothing is
    // called.
    const Item item = m_items.at(index);
    hide();
    if (item.action && item.receiver)
        item.action();
}

// The negated y turns widget coordinates into the usual counter-clockwise angle. With 4 sectors, a
// point straight to the right has angle 0, so clockwise is 90 - 0 + 45 = 135, and 135 / 90 gives
// sector 1.
int OvxPieMenu::sectorAt(const QPointF &offset, int count, int innerRadius, int outerRadius)
{
    const qreal distance = qSqrt(offset.x() * offset.x() + offset.y() * offset.y());
    if (count <= 0 || distance < innerRadius || distance > outerRadius)
        return -1;
    const qreal step = 360.0 / count;
    // Clockwise from twelve o'clock; sector 0 reaches half a step to either side of it.
    qreal clockwise = 90.0 - qRadiansToDegrees(qAtan2(-offset.y(), offset.x())) + step / 2;
    while (clockwise < 0)
        clockwise += 360.0;
    while (clockwise >= 360.0)
        clockwise -= 360.0;
    // Rounding in the division could yield count for an angle just below 360, hence the upper
    // bound.
    return qMin(count - 1, int(clockwise / step));
}

int OvxPieMenu::itemAt(const QPoint &pos) const
{
    return sectorAt(QPointF(pos) - centre(), m_items.size(), m_innerRadius, m_outerRadius);
}

QPointF OvxPieMenu::centre() const
{
    return QPointF(m_outerRadius + 0.5, m_outerRadius + 0.5);
}

// Must not be called without items, since it divides by their number; paintEvent() returns before
// that. With 4 items, item 1 gets 90 - 90 = 0 degrees, three o'clock.
qreal OvxPieMenu::itemAngle(int index) const
{
    return 90.0 - index * 360.0 / m_items.size();
}

void OvxPieMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    const QRectF outer(c.x() - m_outerRadius, c.y() - m_outerRadius, 2.0 * m_outerRadius, 2.0 * m_outerRadius);
    const QRectF inner(c.x() - m_innerRadius, c.y() - m_innerRadius, 2.0 * m_innerRadius, 2.0 * m_innerRadius);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawEllipse(outer);
    if (m_items.isEmpty())
        return;

    const qreal step = 360.0 / m_items.size();
    const int ring = m_outerRadius - m_innerRadius;
    // Radii of 15 and 75 leave a ring of 60 and icons of 30 pixels; a ring of 80 would give 40,
    // which is cut to 32.
    const int iconSize = qBound(8, ring / 2, MaxIconSize);
    const qreal iconRadius = (m_innerRadius + m_outerRadius) / 2.0;
    for (int i = 0; i < m_items.size(); ++i) {
        const qreal angle = itemAngle(i);
        if (i == m_hovered && m_items.at(i).enabled) {
            // The highlight is a full wedge from the centre; its tip disappears under the inner
            // circle, which is therefore painted last.
            QPainterPath sector;
            sector.moveTo(c);
            sector.arcTo(outer, angle - step / 2, step);
            sector.closeSubpath();
            painter.fillPath(sector, palette().color(QPalette::Highlight));
        }
        const qreal border = qDegreesToRadians(angle - step / 2);
        painter.drawLine(c + QPointF(qCos(border), -qSin(border)) * m_innerRadius,
                         c + QPointF(qCos(border), -qSin(border)) * m_outerRadius);
        const qreal middle = qDegreesToRadians(angle);
        const QPointF at = c + QPointF(qCos(middle), -qSin(middle)) * iconRadius;
        const QRect iconRect(qRound(at.x() - iconSize / 2.0), qRound(at.y() - iconSize / 2.0), iconSize, iconSize);
        m_items.at(i).icon.paint(&painter, iconRect, Qt::AlignCenter,
                                 m_items.at(i).enabled ? QIcon::Normal : QIcon::Disabled);
    }
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(inner);
}

void OvxPieMenu::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = itemAt(event->pos());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void OvxPieMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = itemAt(event->pos());
    // A disabled item has a valid index, so clicking it leaves the menu open.
    if (index < 0)
        hide();
    else
        activateItem(index);
}

void OvxPieMenu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}

void OvxPieMenu::hideEvent(QHideEvent *event)
{
    m_hovered = -1;
    QWidget::hideEvent(event);
}
