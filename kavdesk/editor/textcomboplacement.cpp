/*
 * Computes window positions in which the text part and the list fit the screen, and remembers the
 * positions before each move so that listShown and listHidden can return to them.
 */
#include "textcomboplacement.h"

ScreenFit fitIntoScreen(QPoint position, QSize size, const QRect &screen)
{
    ScreenFit fit;
    // Summed by hand because QRect::bottom() and right() lie one less. With a bottom of 1080, a
    // window at y 1000 with height 200 would end at 1200 and moves to y 800.
    const int screenBottom = screen.y() + screen.height();
    const int screenRight = screen.x() + screen.width();
    if (position.y() + size.height() > screenBottom) {
        position.ry() -= size.height();
        fit.moved = true;
    }
    if (position.x() < screen.x()) {
        position.setX(screen.x());
        fit.moved = true;
    }
    if (position.x() + size.width() > screenRight) {
        position.setX(screenRight - size.width());
        fit.moved = true;
    }
    fit.position = position;
    return fit;
}

QPoint TextComboPlacement::textPartShown(const QPoint &position, const QSize &textPartSize, const QRect &screen)
{
    m_positionAdjusted = false;
    const ScreenFit fit = fitIntoScreen(position, textPartSize, screen);
    if (fit.moved) {
        m_savedPosition = position;
        m_positionAdjusted = true;
    }
    return fit.position;
}

QPoint TextComboPlacement::listShown(const QPoint &position, const QSize &listSize, const QRect &screen)
{
    m_listSavedPosition = position;
    const QPoint start = m_positionAdjusted ? m_savedPosition : position;
    const ScreenFit fit = fitIntoScreen(start, listSize, screen);
    m_listMoved = fit.moved;
    return fit.position;
}

QPoint TextComboPlacement::listHidden(const QPoint &position) const
{
    return m_listMoved ? m_listSavedPosition : position;
}
