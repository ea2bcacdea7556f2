#pragma once
// For the second programs that lifecycle tests start: a port that answers every box with its
// first button and prints it to standard error, the line a child prints when it reaches a step,
// and the work of a document under a file-size limit.
#include "messageboxport.h"
#include "ovxdocumentresult.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace ovxtest {

class FirstButtonPort : public ovx::UnattendedPort
{
public:
    FirstButtonPort()
        : ovx::UnattendedPort(ovx::BoxButton::Ok, true)
    {
    }
};

inline void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// A save's result as the child's exit code: 0 saved, 1 cancelled, 2 failed.
inline int exitCode(ovx::SaveResult result)
{
    switch (result) {
    case ovx::SaveResult::Saved:
        return 0;
    case ovx::SaveResult::Cancelled:
        return 1;
    case ovx::SaveResult::Failed:
        break;
    }
    return 2;
}

// What a child does with its document.
struct ChildDocument {
    std::function<bool(const QString &path)> open;
    std::function<ovx::SaveResult(const QString &newPath)> save;
    std::function<bool()> isValid;
    std::function<void()> close;
    std::function<QSqlDatabase()> database;
};

// "limit <bytes> open|save|saveas <file> [<target>]": the work once with writes beyond bytes
// failing (RLIMIT_FSIZE, SIGXFSZ ignored), as on a full disk: opens (or opens, writes the meta
// key "content" and saves, or saves under the target); prints "failed" or "done", waits for a
// line on standard input, lifts the limit and does it again ("again" or "failed again"), then
// closes. 0, or 5 when a failed save left the document closed.
inline int runUnderSizeLimit(int argc, char **argv, const ChildDocument &document)
{
    const auto setLimit = [](bool limited, rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limited ? bytes : limit.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto writeContent = [&document](const QString &value) {
        QSqlQuery update(document.database());
        update.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
        update.addBindValue(value);
        return update.exec();
    };
    const rlim_t bytes = rlim_t(QByteArray(argv[2]).toLongLong());
    const QString what = QString::fromLocal8Bit(argv[3]);
    const QString file = QString::fromLocal8Bit(argv[4]);
    const QString target = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
    for (int round = 0; round < 2; ++round) {
        if (round == 0 && what == QLatin1String("open"))
            setLimit(true, bytes);
        bool ok = document.isValid() || document.open(file);
        if (ok && what != QLatin1String("open")) {
            ok = writeContent(QStringLiteral("round %1").arg(round));
            if (round == 0)
                setLimit(true, bytes);
            ok = ok && document.save(what == QLatin1String("saveas") ? target : QString()) == ovx::SaveResult::Saved;
            // After a failed save the document is open as before.
            if (!ok && !document.isValid())
                return 5;
        }
        say(round == 1 ? (ok ? "again" : "failed again") : (ok ? "done" : "failed"));
        if (round == 0) {
            int c;
            while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
            }
            setLimit(false, bytes);
            if (what != QLatin1String("open") && !ok)
                continue;
        }
        if (document.isValid())
            document.close();
    }
    return 0;
}

} // namespace ovxtest
