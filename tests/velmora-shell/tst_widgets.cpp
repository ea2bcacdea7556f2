// The small widgets of Velmora: the date field and the plan-view zoom.
#include "ovxtest.h"
#include "scriptedasker.h"
#include "woxdateedit.h"
#include "woxgraphicsviewzoom.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWheelEvent>

class TestVelmoraWidgets : public QObject
{
    Q_OBJECT
private slots:
    void dateRoundTrip()
    {
        WOXDateEdit field;
        field.setDate(QDate(2031, 12, 24));
        QVERIFY(field.text().contains("2031"));
        QCOMPARE(field.date(), QDate(2031, 12, 24));
        field.setDate(QDate());
        QVERIFY(field.text().contains("2031"));
    }

    void mistypedDateWarnsOnceAndIsRemoved()
    {
        ovxtest::ScriptedAsker asker;
        QWidget window;
        auto *field = new WOXDateEdit(&window);
        auto *other = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        field->setText("31.02.x");
        QVERIFY(!field->date().isValid());
        other->setFocus();
        QTRY_COMPARE(asker.titles(), QStringList{"Format-Fehler"});
        QTest::qWait(50);
        QCOMPARE(asker.asked.size(), 1);
        QCOMPARE(field->text(), QString());
        QVERIFY(!field->date().isValid());
    }

    void anyWheelStepZooms_data()
    {
        QTest::addColumn<int>("delta");
        QTest::newRow("notch") << 120;
        QTest::newRow("touchpad") << 15;
        QTest::newRow("back") << -40;
    }
    void anyWheelStepZooms()
    {
        QFETCH(int, delta);
        QGraphicsScene scene(0, 0, 2000, 2000);
        QGraphicsView view(&scene);
        view.resize(400, 300);
        new WOXGraphicsViewZoom(&view);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const double before = view.transform().m11();
        const QPointF pos(100, 100);
        QWheelEvent wheel(pos, view.viewport()->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        QVERIFY(qAbs(view.transform().m11() - before * WOXGraphicsViewZoom::factorOfDelta(delta)) < 1e-9);
    }
};

OVX_TEST_CLASS(TestVelmoraWidgets)
#include "tst_widgets.moc"
