// The radial menu: which item a point hits, enabling, and choosing an item.
#include "ovxtest.h"
#include "ovxpiemenu.h"

#include <QtMath>

namespace {
// Logs the names of its slots in the order they run, so a comparison with the log checks which
// slots ran, how often and in what sequence. The signal leaves nothing in the log and has to be
// watched with a spy.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
signals:
    void chosen();
public slots:
    void first() { calls << QStringLiteral("first"); }
    void second() { calls << QStringLiteral("second"); }
};

// A point at a distance from the centre, at an angle clockwise from twelve o'clock.
QPointF polar(qreal distance, qreal clockwiseDegrees)
{
    // Qt's y axis points down, so the cosine is negated to put 0 degrees at the top: polar(50, 0)
    // is (0, -50), and polar(50, 90) is, up to rounding, (50, 0).
    const qreal radians = qDegreesToRadians(clockwiseDegrees);
    return QPointF(distance * qSin(radians), -distance * qCos(radians));
}

QIcon someIcon()
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::blue);
    return QIcon(pixmap);
}
} // namespace

class TestPieMenu : public QObject
{
    Q_OBJECT
private slots:
    void sectors_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sector");
        // With seven items a sector spans 360 / 7, about 51.4 degrees, and sector 0 is centred on
        // twelve o'clock. It reaches about 25.7 degrees to either side, so the rows at -25 and 25
        // lie just within it.
        QTest::newRow("straight up") << polar(50, 0) << 7 << 0;
        QTest::newRow("just left of up") << polar(50, -25) << 7 << 0;
        QTest::newRow("just right of up") << polar(50, 25) << 7 << 0;
        QTest::newRow("second clockwise") << polar(50, 360.0 / 7) << 7 << 1;
        QTest::newRow("last, left of up") << polar(50, -360.0 / 7) << 7 << 6;
        // Sector 3 is centred on about 154.3 degrees and runs from about 128.6 to 180, so 160
        // falls into it.
        QTest::newRow("fourth of seven") << polar(50, 160) << 7 << 3;
        QTest::newRow("right of four") << polar(50, 90) << 4 << 1;
        QTest::newRow("left of four") << polar(50, 270) << 4 << 3;
        // Both radii belong to the ring: 10 and 90 hit an item, while 9 and 91 give -1, the value
        // for no item.
        QTest::newRow("in the hole") << polar(9, 90) << 7 << -1;
        QTest::newRow("on the inner edge") << polar(10, 0) << 7 << 0;
        QTest::newRow("on the outer edge") << polar(90, 0) << 7 << 0;
        QTest::newRow("outside the ring") << polar(91, 0) << 7 << -1;
        QTest::newRow("no items") << polar(50, 0) << 0 << -1;
    }
    void sectors()
    {
        QFETCH(QPointF, offset);
        QFETCH(int, count);
        QFETCH(int, sector);
        QCOMPARE(OvxPieMenu::sectorAt(offset, count, 10, 90), sector);
    }

    void constructionAndItems()
    {
        // Declared before the menu so that it is destroyed after it: a parent that went first
        // would delete a child living on the stack.
        QWidget parent;
        OvxPieMenu menu(QString(), &parent, nullptr, 10, 90);
        QCOMPARE(menu.title(), QString());
        QCOMPARE(menu.innerRadius(), 10);
        QCOMPARE(menu.outerRadius(), 90);
        QVERIFY(menu.objectName().isEmpty());
        QVERIFY(menu.windowFlags() & Qt::Popup);
        Receiver receiver;
        menu.insertItem(someIcon(), &receiver, &Receiver::second);
        // Index 0 puts this item in front, which moves the earlier one to index 1. The checks
        // below rely on this order.
        menu.insertItem(someIcon(), &receiver, &Receiver::first, 0);
        QCOMPARE(menu.count(), 2);
        QVERIFY(!menu.itemIcon(0).isNull());
        QVERIFY(menu.isItemEnabled(1));
        menu.setItemEnabled(false, 1);
        QVERIFY(!menu.isItemEnabled(1));
        // With two items, index 2 is past the end and has to read as not enabled.
        QVERIFY(!menu.isItemEnabled(2));
        menu.activateItem(1);
        QVERIFY(receiver.calls.isEmpty());
        menu.activateItem(0);
        QCOMPARE(receiver.calls, QStringList{"first"});
    }

    // An item given a signal emits it when chosen.
    void signalItems()
    {
        QWidget parent;
        OvxPieMenu menu(QString(), &parent, nullptr, 10, 90);
        Receiver receiver;
        QSignalSpy chosen(&receiver, &Receiver::chosen);
        menu.insertItem(someIcon(), &receiver, &Receiver::first);
        menu.insertItem(someIcon(), &receiver, &Receiver::chosen);
        menu.activateItem(1);
        QCOMPARE(chosen.count(), 1);
        // Item 0 has a slot on the same receiver; an empty log shows that choosing item 1 did not
        // run it.
        QVERIFY(receiver.calls.isEmpty());
    }

    // Items given a member function or a function: called when chosen, only while the receiver
    // (the function's context) exists.
    void memberFunctionItems()
    {
        QWidget parent;
        OvxPieMenu menu(QString(), &parent, nullptr, 10, 90);
        Receiver receiver;
        // On the heap so that the test can delete it while the menu still holds its item.
        auto *gone = new Receiver;
        QStringList calls;
        menu.insertItem(someIcon(), &receiver, &Receiver::second);
        menu.insertItem(someIcon(), gone, std::function<void()>([&calls] { calls << QStringLiteral("gone"); }));
        // Inserted last but placed first, so the final order is first, second, gone.
        menu.insertItem(someIcon(), &receiver, &Receiver::first, 0);
        QCOMPARE(menu.count(), 3);
        menu.activateItem(0);
        menu.activateItem(1);
        QCOMPARE(receiver.calls, (QStringList{"first", "second"}));
        menu.activateItem(2);
        QCOMPARE(calls, QStringList{"gone"});
        delete gone;
        // The item's context no longer exists, so the function must not run again: the list keeps
        // its single entry from the call before the deletion.
        menu.activateItem(2);
        QCOMPARE(calls, QStringList{"gone"});
    }

    void popupAndClicks()
    {
        QWidget parent;
        OvxPieMenu menu(QString(), &parent, nullptr, 10, 90);
        Receiver receiver;
        menu.insertItem(someIcon(), &receiver, &Receiver::first);
        menu.insertItem(someIcon(), &receiver, &Receiver::second);
        menu.setItemEnabled(false, 1);
        const QPoint at(300, 200);
        menu.popup(at);
        QVERIFY(menu.isVisible());
        // The menu is centred on the given point and not placed with its corner there. At radius
        // 90 it is 181 pixels wide, so its left edge lies at 300 - 90 = 210.
        QCOMPARE(menu.geometry().center(), at);

        // The disabled item: nothing happens, the menu stays.
        const QPoint centre(menu.outerRadius(), menu.outerRadius());
        // With two items each sector spans 180 degrees, so straight down is the middle of item 1.
        // The click lands at (90, 90) + (0, 50) = (90, 140).
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, centre + polar(50, 180).toPoint());
        QVERIFY(receiver.calls.isEmpty());
        QVERIFY(menu.isVisible());
        // An enabled item: the menu goes, then the slot runs.
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, centre + polar(50, 0).toPoint());
        QCOMPARE(receiver.calls, QStringList{"first"});
        QVERIFY(!menu.isVisible());
        // The hole only hides it.
        menu.popup(at);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(!menu.isVisible());
        // Still the one call from the earlier click: a click at distance 0, inside the inner
        // radius, chooses nothing.
        QCOMPARE(receiver.calls.size(), 1);
        menu.popup(at);
        QTest::keyClick(&menu, Qt::Key_Escape);
        QVERIFY(!menu.isVisible());
    }

    // The icons are drawn in every state without complaint.
    void paints()
    {
        OvxPieMenu menu(QStringLiteral("Bericht"), nullptr, "pie", 10, 90);
        Receiver receiver;
        for (int i = 0; i < 7; ++i)
            menu.insertItem(someIcon(), &receiver, &Receiver::first);
        menu.setItemEnabled(false, 4);
        QCOMPARE(menu.objectName(), QStringLiteral("pie"));
        // Grabbing renders the widget without showing it, so the painting code runs here with
        // enabled items and a disabled one.
        const QImage image = menu.grab().toImage();
        // Twice the outer radius plus one pixel for the centre: 2 * 90 + 1 = 181.
        QCOMPARE(image.size(), QSize(181, 181));
    }
};

OVX_TEST_CLASS(TestPieMenu)
#include "tst_piemenu.moc"
