#pragma once
// Where the stock-text field's window stands on the screen. The field is a window of its own
// over a grid cell; its text part and its larger drop-down list are kept inside the screen, and
// closing the list puts the window back where the text part stood. Plain arithmetic on
// rectangles, so it runs against any screen.
#include <QPoint>
#include <QRect>
#include <QSize>

// A window position after the screen tests.
struct ScreenFit {
    QPoint position;
    bool moved = false;
};

// The three screen tests, in this order: a window reaching below the screen's bottom moves up
// by its own height; one starting left of the screen moves to its left edge; one reaching beyond
// the right edge moves to end there.
ScreenFit fitIntoScreen(QPoint position, QSize size, const QRect &screen);

// The positions of the field's window as its parts show and hide. Each call takes the window's
// current position and gives the one it moves to.
class TextComboPlacement
{
public:
    // The text part shows: the window is kept inside the screen with the text part's size.
    QPoint textPartShown(const QPoint &position, const QSize &textPartSize, const QRect &screen);
    void textPartHidden() { m_positionAdjusted = false; }
    // The list opens: the window starts from where the owner placed it (undoing the text part's
    // move) and is kept inside the screen with the list's size.
    QPoint listShown(const QPoint &position, const QSize &listSize, const QRect &screen);
    // The list closes: back to where the window stood when it opened, if the list moved it.
    QPoint listHidden(const QPoint &position) const;

    bool positionAdjusted() const { return m_positionAdjusted; }
    bool listMoved() const { return m_listMoved; }

private:
    bool m_positionAdjusted = false; // the text part moved the window
    QPoint m_savedPosition;          // the window's position before that move
    bool m_listMoved = false;        // the open list moved the window
    QPoint m_listSavedPosition;      // the window's position when the list opened
};
