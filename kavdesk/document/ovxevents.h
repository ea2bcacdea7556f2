#pragma once
// Process-wide publish/subscribe bus: posts OvxEvent notifications through the receivers'
// event queues (never delivered synchronously). A value that is a QObject pointer is carried
// guarded: read with value<QObject *>() it is null once the object is gone.
#include <QEvent>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <QVector>
#include <set>

// Event types of the bus (1004 and 1005 are not used).
enum OvxEventType {
    OvxGotoReport = 1001,         // row of the report in the report list
    OvxCurrentRowChanged = 1002,  // current row, previous row, the posting view (QObject *, null once gone)
    OvxSelectRow = 1003,          // row
    OvxEditableState = 1006,      // editable
    OvxSaveGridLayout = 1007,     // report id
    OvxRestoreGridLayout = 1008,  // report id
};

class OvxEvent : public QEvent
{
public:
    OvxEvent(int type, const QVariant &value);
    OvxEvent(int type, const QVariant &first, const QVariant &second);
    OvxEvent(int type, const QVector<QVariant> &values);
    ~OvxEvent() override;

    QVector<QVariant> values;
};

class OvxEventsController : public QObject
{
    Q_OBJECT
public:
    static OvxEventsController *instance();

    // True when newly subscribed; false when the receiver had that type already.
    bool subscribe(QObject *receiver, int type);
    void unsubscribe(QObject *receiver);
    void post(int type, const QVariant &value);
    void postPair(int type, const QVariant &first, const QVariant &second);
    // Posts the values in their order; for events that carry more than two.
    void postValues(int type, const QVector<QVariant> &values);

private:
    OvxEventsController() = default;
    template <typename Make> void postEach(int type, Make make);

    QMap<int, std::set<QObject *>> m_subscribers;
};
