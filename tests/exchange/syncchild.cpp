// A second program for the synchronisation tests, killed in the middle of a copy:
//   syncchild up <diary> <cloud copy>    copies the diary into the cloud folder; prints "copying"
//                                        once part of it is written and waits there
//   syncchild down <cloud copy> <diary>  copies the cloud copy over the diary; prints "backing up"
//                                        once part of the diary's backup is written and waits there
//   syncchild lock <file>                holds the file locked; prints "locked" and waits
// It waits until its standard input closes (or it is killed).
#include "childprogram.h"
#include "filelock.h"
#include "kavautosync.h"
#include "userport.h"

#include <QApplication>

#include <cstdio>

using ovxtest::say;

namespace {
void waitForInputEnd()
{
    while (std::fgetc(stdin) != EOF) {
    }
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString first = QString::fromLocal8Bit(argv[2]);
    const QString second = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    if (mode == QLatin1String("lock")) {
        ovx::FileLock lock;
        if (lock.lock(first) != ovx::FileLock::Result::Locked)
            return 3;
        say("locked");
        waitForInputEnd();
        return 0;
    }
    const bool up = mode == QLatin1String("up");
    KAVAutoSync::CopyHooks hooks;
    hooks.written = [up](const QString &target, qint64) {
        if (up || target.endsWith(QLatin1String(".bak"))) {
            say(up ? "copying" : "backing up");
            waitForInputEnd();
        }
    };
    KAVAutoSync::setCopyHooks(hooks);
    ovx::PrintingUserPort port;
    KAVAutoSync sync(port);
    // The exit code: 0 copied, else the failure's place in its result.
    int result = 0;
    if (up)
        result = int(sync.copyLocalFileToCloud(first, second, true));
    else if (mode == QLatin1String("down"))
        result = int(sync.copyCloudFileToLocal(first, second, true));
    else
        return 2;
    say("done");
    return result;
}
