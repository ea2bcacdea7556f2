/*
 * Keeps a flag for a held mouse button; it is cleared only after the base class has handled the
 * release, so signals emitted there still find it set.
 */
#include "woxheaderview.h"

WOXHeaderView::WOXHeaderView(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent)
{
    setSortIndicatorShown(true);
    setSectionsClickable(true);
}

void WOXHeaderView::mousePressEvent(QMouseEvent *event)
{
    QHeaderView::mousePressEvent(event);
    m_pressed = true;
}

void WOXHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    QHeaderView::mouseReleaseEvent(event);
    m_pressed = false;
}
