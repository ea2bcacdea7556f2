#pragma once
// A radial context menu: icon items in a ring between an inner and an outer radius, popped up
// centred on a screen position. Choosing an enabled item hides the menu and calls what the item
// was inserted with; a click into the hole in the middle or outside the ring only hides it.
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class OvxPieMenu : public QWidget
{
    Q_OBJECT
public:
    OvxPieMenu(const QString &title, QWidget *parent = nullptr, const char *name = nullptr, int innerRadius = 15,
               int outerRadius = 75);

    QString title() const { return m_title; }
    int innerRadius() const { return m_innerRadius; }
    int outerRadius() const { return m_outerRadius; }

    // Inserts an item before index (appends for -1 or an index past the end) that calls a member
    // function (a slot or a signal) without arguments of the receiver while the receiver exists.
    template <typename Receiver>
    void insertItem(const QIcon &icon, Receiver *receiver, void (Receiver::*member)(), int index = -1)
    {
        insertItem(icon, receiver, std::function<void()>([receiver, member] { (receiver->*member)(); }), index);
    }
    // An item that calls action while context exists.
    void insertItem(const QIcon &icon, QObject *context, std::function<void()> action, int index = -1);
    int count() const { return m_items.size(); }
    QIcon itemIcon(int index) const;
    void setItemEnabled(bool enabled, int index);
    bool isItemEnabled(int index) const;

    // Shows the menu with its centre on the global position.
    void popup(const QPoint &globalPos);

    // Chooses an item as a click on it does: an enabled item hides the menu and calls its slot;
    // a disabled item or an index outside the menu does nothing.
    void activateItem(int index);

    // The item under a point of the widget; -1 in the hole, outside the ring or without items.
    int itemAt(const QPoint &pos) const;
    // The sector of count equal sectors that holds a point given relative to the centre (x to the
    // right, y downwards). Sector 0 is centred straight above the centre, the others follow
    // clockwise. -1 in the hole, outside the ring or without sectors.
    static int sectorAt(const QPointF &offset, int count, int innerRadius, int outerRadius);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Item {
        QIcon icon;
        QPointer<QObject> receiver;
        std::function<void()> action;
        bool enabled = true;
    };
    void insertItem(const Item &item, int index);

    QPointF centre() const;
    // Centre angle of an item in degrees, counter-clockwise from three o'clock.
    qreal itemAngle(int index) const;

    QString m_title;
    int m_innerRadius;
    int m_outerRadius;
    QVector<Item> m_items;
    int m_hovered = -1;
};
