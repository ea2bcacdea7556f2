#pragma once
// Collects what the program logs while one lives, one collector at a time. DebugLines keeps the
// debug lines and passes every other message on to the handler before it; AllOutput keeps every
// message (debug, info, warning, critical) with its category instead of printing it: what would
// reach standard output or error.
#include <QStringList>
#include <QtGlobal>

namespace ovxtest {

enum class Collected { DebugLines, Everything };

template <Collected What>
class LogCollector
{
public:
    LogCollector()
    {
        lines().clear();
        previous() = qInstallMessageHandler(collect);
    }
    ~LogCollector() { qInstallMessageHandler(previous()); }
    LogCollector(const LogCollector &) = delete;
    LogCollector &operator=(const LogCollector &) = delete;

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
        if constexpr (What == Collected::Everything)
            lines().append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), message));
        else if (type == QtDebugMsg)
            lines().append(message);
        else if (previous())
            previous()(type, context, message);
    }
};

using DebugLines = LogCollector<Collected::DebugLines>;
using AllOutput = LogCollector<Collected::Everything>;

} // namespace ovxtest
