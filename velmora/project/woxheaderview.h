#pragma once
// The sortable horizontal header of the dialogs' tables. It tells whether a mouse button is held
// on it, so that a dialog stores column widths only when the user drags a section border, not
// when code changes them.
#include <QHeaderView>

class WOXHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit WOXHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    // A mouse button went down on the header and has not been released.
    bool isPressed() const { return m_pressed; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
