#pragma once
// Wheel zoom about the point under the mouse for a plan view, and a hand for dragging the plan
// while it is larger than the view. Lives as the view's child.
#include <QObject>
#include <QPointF>

class QGraphicsView;
class QWidget;

class WOXGraphicsViewZoom : public QObject
{
    Q_OBJECT
public:
    explicit WOXGraphicsViewZoom(QGraphicsView *view);
    // Scales the view by the factor and keeps the scene point under the mouse in its place.
    void gentleZoom(double factor);
    // The zoom factor of a wheel's vertical angle delta: 1.001 to its power.
    static double factorOfDelta(int angleDelta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGraphicsView *m_view;
    QWidget *m_viewport;
    double m_zoomBase = 1.001;
    QPointF m_targetScenePos;
    QPointF m_targetViewportPos;
};
