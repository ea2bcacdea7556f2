#pragma once
// Every message the program logs (debug, info, warning, critical) while one lives, collected
// instead of printed: what would reach standard output or error. Qt's own messages about the
// test set-up are kept apart. One at a time.
#include <QStringList>
#include <QtGlobal>

namespace ovxtest {

class AllOutput
{
public:
    AllOutput()
    {
        lines().clear();
        previous() = qInstallMessageHandler(collect);
    }
    ~AllOutput() { qInstallMessageHandler(previous()); }
    AllOutput(const AllOutput &) = delete;
    AllOutput &operator=(const AllOutput &) = delete;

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
    static void collect(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        lines().append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), message));
    }
};

} // namespace ovxtest
