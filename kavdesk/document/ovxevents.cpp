/*
 * Sends notifications from publishers to receivers that subscribed by event type. A post looks up
 * the type's receivers and queues a separate OvxEvent for each, so handlers run later from the
 * receiver's event loop. Values are wrapped on construction so that object pointers can outlive
 * their objects in the queue. The subscriber sets hold plain pointers, so a receiver must
 * unsubscribe before it is destroyed.
 */
#include "ovxevents.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// An object travels as a guarded pointer: the event may arrive after the object is gone, and
// reading it as QObject * then gives null instead of touching freed memory.
QVariant guarded(const QVariant &value)
{
    if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject)
        return QVariant::fromValue(QPointer<QObject>(value.value<QObject *>()));
    return value;
}
} // namespace

OvxEvent::OvxEvent(int type, const QVariant &value)
    : QEvent(static_cast<QEvent::Type>(type))
{
    values << guarded(value);
}

OvxEvent::OvxEvent(int type, const QVariant &first, const QVariant &second)
    : QEvent(static_cast<QEvent::Type>(type))
{
    values << guarded(first) << guarded(second);
}

OvxEvent::OvxEvent(int type, const QVector<QVariant> &values)
    : QEvent(static_cast<QEvent::Type>(type))
{
    // The parameter hides the member of the same name, hence this->.
    this->values.reserve(values.size());
    for (const QVariant &value : values)
        this->values << guarded(value);
}

OvxEvent::~OvxEvent() = default;

OvxEventsController *OvxEventsController::instance()
{
    // The application object owns the controller and deletes it; the guarded pointer then turns
    // null instead of dangling.
    static QPointer<OvxEventsController> controller;
    if (!controller) {
        controller = new OvxEventsController;
        controller->setParent(QCoreApplication::instance());
    }
    return controller;
}

bool OvxEventsController::subscribe(QObject *receiver, int type)
{
    return m_subscribers[type].insert(receiver).second;
}

void OvxEventsController::unsubscribe(QObject *receiver)
{
    // Goes through every type, as a receiver may have several. Events already posted to it stay in
    // its queue and still arrive.
    for (auto it = m_subscribers.begin(); it != m_subscribers.end(); ++it)
        it.value().erase(receiver);
}

template <typename Make> void OvxEventsController::postEach(int type, Make make)
{
    const auto it = m_subscribers.constFind(type);
    if (it == m_subscribers.constEnd())
        return;
    // make() runs once per receiver because postEvent takes ownership of the event and deletes it
    // after delivery.
    for (QObject *receiver : it.value())
        QCoreApplication::postEvent(receiver, make(), Qt::NormalEventPriority);
}

void OvxEventsController::post(int type, const QVariant &value)
{
    postEach(type, [&] { return new OvxEvent(type, value); });
}

void OvxEventsController::postPair(int type, const QVariant &first, const QVariant &second)
{
    postEach(type, [&] { return new OvxEvent(type, first, second); });
}

void OvxEventsController::postValues(int type, const QVector<QVariant> &values)
{
    postEach(type, [&] { return new OvxEvent(type, values); });
}
