/*
 * Subscribes a QObject to chosen bus event types for its lifetime and appends what arrives to a
 * list, which can be read back as short texts or numbers.
 */
#include "busrecorder.h"

#include "ovxevents.h"

namespace ovxtest {

BusRecorder::BusRecorder(std::initializer_list<int> types)
{
    for (int type : types)
        OvxEventsController::instance()->subscribe(this, type);
}

BusRecorder::~BusRecorder()
{
    OvxEventsController::instance()->unsubscribe(this);
}

QStringList BusRecorder::summary() const
{
    QStringList lines;
    for (const Event &event : events) {
        // An event without values gives an invalid variant here, so type 7 with none reads "7:-".
        const QVariant first = event.values.value(0);
        lines << QStringLiteral("%1:%2").arg(event.type).arg(first.isValid() ? first.toString() : QStringLiteral("-"));
    }
    return lines;
}

QList<int> BusRecorder::firstValues() const
{
    QList<int> values;
    for (const Event &event : events)
        values << event.values.value(0).toInt();
    return values;
}

void BusRecorder::customEvent(QEvent *event)
{
    // Custom events that are not bus events are dropped.
    if (auto *busEvent = dynamic_cast<OvxEvent *>(event))
        events << Event{int(event->type()), busEvent->values};
}

} // namespace ovxtest
