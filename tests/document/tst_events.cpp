/*
 * Exercises the application-wide event bus with small receivers that record what reaches them. A
 * post only queues an event; processEvents then delivers it to customEvent, where type and values
 * are stored for the checks. The bus is one object shared by all tests, so each receiver takes
 * itself off it when destroyed. The tests cover queueing, double subscription, order, values, and
 * receivers or posted objects that are gone before delivery.
 */
#include "ovxevents.h"
#include "ovxtest.h"

namespace {
class Receiver : public QObject
{
public:
    struct Got {
        int type;
        QVector<QVariant> values;
    };
    QList<Got> got;
    // Every receiver that got an event, in order (outlives the receivers).
    static QList<const void *> &deliveries()
    {
        // Holds bare addresses for comparison only. They may belong to deleted receivers and must
        // not be followed.
        static QList<const void *> list;
        return list;
    }
    // The bus outlives the receivers of a test, so without this it would keep a subscription for a
    // destroyed object.
    ~Receiver() override { OvxEventsController::instance()->unsubscribe(this); }

protected:
    void customEvent(QEvent *e) override
    {
        // Other custom events end up in this handler too; the cast lets just those of the bus
        // through.
        if (auto *ev = dynamic_cast<OvxEvent *>(e)) {
            got << Got{int(ev->type()), ev->values};
            deliveries() << this;
        }
    }
};
} // namespace

class TestEventBus : public QObject
{
    Q_OBJECT
private slots:
    void singleton()
    {
        QCOMPARE(OvxEventsController::instance(), OvxEventsController::instance());
        // Being a child of the application object ties the lifetime of the bus to it.
        QCOMPARE(OvxEventsController::instance()->parent(), QCoreApplication::instance());
    }
    void deliveryIsQueued()
    {
        Receiver r;
        auto *bus = OvxEventsController::instance();
        QVERIFY(bus->subscribe(&r, OvxGotoReport));
        bus->post(OvxGotoReport, 5);
        QCOMPARE(r.got.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(r.got.size(), 1);
        // Compares with the plain number, so renumbering the event types makes the test fail.
        QCOMPARE(r.got.at(0).type, 1001);
        QCOMPARE(r.got.at(0).values, QVector<QVariant>({5}));
    }
    void doubleSubscriptionDeliversOnce()
    {
        Receiver r;
        auto *bus = OvxEventsController::instance();
        QVERIFY(bus->subscribe(&r, OvxSelectRow));
        // The refused second subscription is reported as false and leaves the first one in force.
        QVERIFY(!bus->subscribe(&r, OvxSelectRow));
        bus->post(OvxSelectRow, 3);
        QCoreApplication::processEvents();
        QCOMPARE(r.got.size(), 1);
    }
    void pairKeepsOrderAndPostingOrder()
    {
        Receiver r;
        auto *bus = OvxEventsController::instance();
        // The subscription order differs from the posting order, so the checks show that posting
        // decides. The pair arrives as one event with two values, which makes three events and not
        // four.
        bus->subscribe(&r, OvxCurrentRowChanged);
        bus->subscribe(&r, OvxSaveGridLayout);
        bus->subscribe(&r, OvxRestoreGridLayout);
        bus->post(OvxSaveGridLayout, 10);
        bus->postPair(OvxCurrentRowChanged, 4, 2);
        bus->post(OvxRestoreGridLayout, 11);
        QCoreApplication::processEvents();
        QCOMPARE(r.got.size(), 3);
        QCOMPARE(r.got.at(0).type, 1007);
        QCOMPARE(r.got.at(1).type, 1002);
        QCOMPARE(r.got.at(1).values, QVector<QVariant>({4, 2}));
        QCOMPARE(r.got.at(2).type, 1008);
    }
    void moreValuesInTheirOrder()
    {
        Receiver r;
        QObject sender;
        auto *bus = OvxEventsController::instance();
        bus->subscribe(&r, OvxCurrentRowChanged);
        bus->postValues(OvxCurrentRowChanged, {4, 2, QVariant::fromValue(&sender)});
        QCoreApplication::processEvents();
        QCOMPARE(r.got.size(), 1);
        QCOMPARE(r.got.at(0).values.size(), 3);
        QCOMPARE(r.got.at(0).values.at(0).toInt(), 4);
        QCOMPARE(r.got.at(0).values.at(1).toInt(), 2);
        QCOMPARE(r.got.at(0).values.at(2).value<QObject *>(), &sender);
    }
    // An object posted on the bus may be gone when the event arrives: it reads as null then.
    void objectGoneBeforeDeliveryReadsNull()
    {
        Receiver r;
        auto *bus = OvxEventsController::instance();
        bus->subscribe(&r, OvxCurrentRowChanged);
        auto *sender = new QObject;
        bus->postValues(OvxCurrentRowChanged, {4, 2, QVariant::fromValue(sender)});
        bus->postPair(OvxCurrentRowChanged, QVariant::fromValue(sender), 1);
        // Deleted while both events are still queued. The pointer sits at index 2 in one and index
        // 0 in the other, so it must read as null wherever it stands, with the numbers beside it
        // intact.
        delete sender;
        QCoreApplication::processEvents();
        QCOMPARE(r.got.size(), 2);
        QCOMPARE(r.got.at(0).values.at(2).value<QObject *>(), nullptr);
        QCOMPARE(r.got.at(1).values.at(0).value<QObject *>(), nullptr);
        QCOMPARE(r.got.at(1).values.at(1).toInt(), 1);
    }
    void unsubscribe()
    {
        Receiver r, never;
        auto *bus = OvxEventsController::instance();
        bus->subscribe(&r, OvxEditableState);
        bus->post(OvxEditableState, true);  // queued before unsubscribing: still delivered
        bus->unsubscribe(&r);
        // Unsubscribing a receiver that never subscribed must do no harm; the destructor of
        // Receiver depends on that.
        bus->unsubscribe(&never);
        bus->post(OvxEditableState, false);
        QCoreApplication::processEvents();
        QCOMPARE(r.got.size(), 1);
        QCOMPARE(r.got.at(0).values.at(0).toBool(), true);
    }
    void unusedTypesReachNobody()
    {
        Receiver r;
        auto *bus = OvxEventsController::instance();
        bus->subscribe(&r, OvxGotoReport);
        bus->post(1004, 1);
        bus->post(1005, 1);
        // A type in use, but one this receiver did not subscribe to.
        bus->post(OvxSelectRow, 1);
        QCoreApplication::processEvents();
        QCOMPARE(r.got.size(), 0);
    }
    void destroyedReceiverLosesQueuedEvents()
    {
        // The list is static and still holds deliveries from earlier tests.
        Receiver::deliveries().clear();
        // On the heap, so that it can be destroyed between posting and delivery. It subscribes
        // first and would therefore be expected ahead of the other in the list.
        auto *gone = new Receiver;
        Receiver stays;
        auto *bus = OvxEventsController::instance();
        bus->subscribe(gone, OvxGotoReport);
        bus->subscribe(&stays, OvxGotoReport);
        bus->post(OvxGotoReport, 1);
        delete gone;
        QCoreApplication::processEvents();
        // The event queued for the deleted receiver was dropped with it; the other one got its own.
        QCOMPARE(Receiver::deliveries(), QList<const void *>{&stays});
        QCOMPARE(stays.got.size(), 1);
        // And it is off the bus: a later event reaches only the living receiver.
        bus->post(OvxGotoReport, 2);
        QCoreApplication::processEvents();
        QCOMPARE(Receiver::deliveries(), (QList<const void *>{&stays, &stays}));
    }
};

OVX_TEST_CLASS(TestEventBus)
#include "tst_events.moc"
