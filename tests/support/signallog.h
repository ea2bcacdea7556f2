#pragma once
// Records the int signals it is given, in the order they are emitted, as "name:value" lines.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ovxtest {

class SignalLog : public QObject
{
public:
    template <typename Sender, typename Base>
    void record(Sender *sender, void (Base::*signal)(int), const QString &name)
    {
        connect(sender, signal, this, [this, name](int value) {
            lines << QStringLiteral("%1:%2").arg(name).arg(value);
            values << value;
        });
    }
    void clear()
    {
        lines.clear();
        values.clear();
    }

    QStringList lines;
    QList<int> values;
};

} // namespace ovxtest
