// A second Velmora on a project, started by the lifecycle tests:
//   projectchild hold <project>          opens the project, prints "open" and keeps it open
//                                        until its standard input closes, then closes it;
//   projectchild save <project> <value>  opens the project, writes the value as the meta key
//                                        "content", prints "saving" and saves; prints "saved".
//   projectchild limit <bytes> open|save|saveas <file> [<target>]
//                                    the same work with writes beyond the size limit failing
//                                    (RLIMIT_FSIZE, SIGXFSZ ignored): opens (or opens and saves,
//                                    or saves under the target) with the limit, prints "failed"
//                                    or "done", waits for a line on standard input, lifts the
//                                    limit and does it again, then prints "again" and closes.
// Every box is answered with its first button and printed to standard error.
#include "asker.h"
#include "childprogram.h"
#include "woxproject.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <QSqlQuery>


using ovxtest::PrintingAsker;
using ovxtest::say;

namespace {
// Writes beyond bytes fail with EFBIG from now on (the limit is soft, so it can be lifted).
void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void liftFileSizeLimit()
{
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void waitForLine()
{
    int c;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
    }
}

bool writeContent(const QString &value)
{
    QSqlQuery update(projectDatabase());
    update.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
    update.addBindValue(value);
    return update.exec();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    PrintingAsker asker;
    ovx::Asker::setInstance(&asker);

    int result = 0;
    if (mode == QLatin1String("limit") && argc > 4) {
        const rlim_t bytes = rlim_t(QByteArray(argv[2]).toLongLong());
        const QString what = QString::fromLocal8Bit(argv[3]);
        const QString file = QString::fromLocal8Bit(argv[4]);
        const QString target = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();
        WOXProject project;
        bool reportFailure = true;
        // Once with the limit, once without: the program goes on working after the failure.
        for (int round = 0; round < 2; ++round) {
            if (round == 0 && what == QLatin1String("open"))
                limitFileSize(bytes);
            bool ok = project.isValid() || project.openProject(file, reportFailure);
            if (ok && what != QLatin1String("open")) {
                ok = writeContent(QStringLiteral("round %1").arg(round));
                if (round == 0)
                    limitFileSize(bytes);
                ok = ok && project.saveProject(what == QLatin1String("saveas") ? target : QString()) == 0;
                // After a failed save the document is open as before.
                if (!ok && !project.isValid())
                    return 5;
            }
            say(round == 1 ? (ok ? "again" : "failed again") : (ok ? "done" : "failed"));
            if (round == 0) {
                waitForLine();
                liftFileSizeLimit();
                if (what != QLatin1String("open") && !ok)
                    continue;
            }
            if (project.isValid()) {
                project.closeProject();
            }
        }
        ovx::Asker::setInstance(nullptr);
        return 0;
    }
    {
        WOXProject project;
        bool reportError = true;
        if (!project.openProject(path, reportError))
            return 3;
        if (mode == QLatin1String("hold")) {
            say("open");
            while (std::fgetc(stdin) != EOF) {
            }
        } else if (mode == QLatin1String("save") && argc > 3) {
            {
                QSqlQuery update(projectDatabase());
                update.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
                update.addBindValue(QString::fromLocal8Bit(argv[3]));
                if (!update.exec())
                    return 4;
            }
            say("saving");
            result = project.saveProject();
            say("saved");
        }
        project.closeProject();
    }
    ovx::Asker::setInstance(nullptr);
    return result;
}
