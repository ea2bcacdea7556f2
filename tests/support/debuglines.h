#pragma once
// Collects the debug lines the program writes while one lives; every other message goes on to
// the handler before it. One at a time.
#include <QStringList>
#include <QtGlobal>

namespace ovxtest {

class DebugLines
{
public:
    DebugLines()
    {
        lines().clear();
        previous() = qInstallMessageHandler(collect);
    }
    ~DebugLines() { qInstallMessageHandler(previous()); }
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;

    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtDebugMsg)
            lines().append(message);
        else if (previous())
            previous()(type, context, message);
    }
};

} // namespace ovxtest
