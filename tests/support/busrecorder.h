#pragma once
// Records the event-bus events of chosen types in the order they reach it.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>

namespace ovxtest {

class BusRecorder : public QObject
{
public:
    explicit BusRecorder(std::initializer_list<int> types);
    ~BusRecorder() override;

    struct Event {
        int type;
        QVector<QVariant> values;
    };
    QList<Event> events;

    // "type:first value" of each event; "-" stands for an invalid value.
    QStringList summary() const;
    // The first values of the events.
    QList<int> firstValues() const;

protected:
    void customEvent(QEvent *event) override;
};

} // namespace ovxtest
