/*
 * Zooms a graphics view about the mouse position. Mouse moves over the viewport record one target
 * in both viewport and scene coordinates; a wheel step becomes a factor, and gentleZoom() scales
 * the view and scrolls it until that scene point lies under that viewport point again. Paint
 * events switch the drag hand on or off as scroll bars come and go.
 */
#include "woxgraphicsviewzoom.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

WOXGraphicsViewZoom::WOXGraphicsViewZoom(QGraphicsView *view) : QObject(view), m_view(view)
{
    view->viewport()->installEventFilter(this);
    view->setMouseTracking(true);
}

double WOXGraphicsViewZoom::factorOfDelta(int angleDelta)
{
    // A usual wheel step of 120 gives about 1.127 and -120 its reciprocal, about 0.887, so a step
    // in and a step back cancel out.
    return qPow(1.001, angleDelta);
}

void WOXGraphicsViewZoom::gentleZoom(double factor)
{
    m_view->scale(factor, factor);
    m_view->centerOn(m_targetScenePos);
    // In a viewport of 400 by 300 with the mouse at (300, 100), delta is (100, -50). The target,
    // just centred at (200, 150), gives the new centre (100, 200); centring there moves the target
    // to (300, 100).
    const QPointF delta = m_targetViewportPos
                          - QPointF(m_view->viewport()->width() / 2.0, m_view->viewport()->height() / 2.0);
    const QPointF centre = m_view->mapFromScene(m_targetScenePos) - delta;
    m_view->centerOn(m_view->mapToScene(centre.toPoint()));
}

bool WOXGraphicsViewZoom::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport still gets events (hide, leave) while the view's destructor runs; by then the
    // view is no longer a QGraphicsView, and the zoom leaves them alone.
    if (qobject_cast<QGraphicsView *>(parent()) != m_view || watched != m_view->viewport())
        return false;
    switch (event->type()) {
    case QEvent::Paint: {
        const bool scrolls =
            m_view->horizontalScrollBar()->isVisible() || m_view->verticalScrollBar()->isVisible();
        // Only these two modes are exchanged, so a view set to rubber-band dragging keeps it.
        if (m_view->dragMode() == QGraphicsView::NoDrag && scrolls)
            m_view->setDragMode(QGraphicsView::ScrollHandDrag);
        else if (m_view->dragMode() == QGraphicsView::ScrollHandDrag && !scrolls)
            m_view->setDragMode(QGraphicsView::NoDrag);
        return false;
    }
    case QEvent::MouseMove: {
        const QPointF pos = static_cast<QMouseEvent *>(event)->localPos();
        // Within 5 pixels on both axes the old target stays, so slight jitter between wheel steps
        // does not shift the zoom point.
        if (qAbs(pos.x() - m_targetViewportPos.x()) > 5 || qAbs(pos.y() - m_targetViewportPos.y()) > 5) {
            m_targetViewportPos = pos;
            m_targetScenePos = m_view->mapToScene(pos.toPoint());
        }
        return false;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
        const int delta = wheel->angleDelta().y();
        // Any vertical step zooms, also the small ones of touchpads and fine wheels.
        if ((modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) && delta != 0
            && wheel->angleDelta().x() == 0) {
            gentleZoom(factorOfDelta(delta));
            // Consumed, or the view would scroll as well.
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
