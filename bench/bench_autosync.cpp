// Times the start-up run of the automatic synchronisation over 20 synchronised diaries that
// changed on neither side: the decision reads the file times only and copies nothing. The
// baseline is a plain stat() of the same 40 files. The run is checked to leave every file (its
// inode and time) as it was.
// Usage: bench_autosync [diaries, default 20] [megabytes per diary, default 20]
#include "kavautosync.h"
#include "userport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>

namespace {
// Writes the file in blocks of 1 MiB (1 << 20 bytes) and gives it the wanted time.
bool writeDiary(const QString &path, int megabytes, const QDateTime &time)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(1 << 20, 'd');
    for (int i = 0; i < megabytes; ++i)
        file.write(block);
    // The flush comes first: data still buffered would be written after the time was set and would
    // move it again.
    return file.flush() && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// A file replaced by a copy gets another inode even if the copy keeps the old time. 0 stands for a
// file that cannot be read by stat().
ino_t inode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int diaries = argc > 1 ? atoi(argv[1]) : 20;
    const int megabytes = argc > 2 ? atoi(argv[2]) : 20;
    QTemporaryDir dir;
    QCoreApplication::setOrganizationName(QStringLiteral("OvxBench"));
    // Applies to QSettings objects made from here on, so it precedes the first KAVAutoSync.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + "/settings");

    const QString local = dir.path() + "/local";
    const QString cloud = dir.path() + "/cloud";
    QDir().mkpath(local);
    QDir().mkpath(cloud);
    // One time an hour back for both sides: they look equally old, and a write during the run
    // would show as a newer time.
    const QDateTime time = QDateTime::currentDateTime().addSecs(-3600);
    QStringList files;
    // Run without a user: messages are printed.
    ovx::PrintingUserPort port;
    {
        KAVAutoSync lists(port);
        for (int i = 0; i < diaries; ++i) {
            const QString name = QStringLiteral("Baustelle %1.qk2").arg(i + 1);
            if (!writeDiary(local + "/" + name, megabytes, time) || !writeDiary(cloud + "/" + name, megabytes, time)) {
                std::fprintf(stderr, "cannot write the diaries\n");
                return 1;
            }
            // The registered time is cut to whole seconds, so 12:00:00.345 is handed over as
            // 12:00:00.000, while the files keep the finer time.
            lists.addSyncFile(local + "/" + name, QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch()));
            files << local + "/" + name << cloud + "/" + name;
        }
    }
    QList<ino_t> before;
    for (const QString &file : qAsConst(files))
        before << inode(file);

    const int rounds = 50;
    QElapsedTimer timer;
    timer.start();
    int changed = 0;
    for (int round = 0; round < rounds; ++round) {
        // Built anew in each round, so loading the lists is part of the measured time.
        KAVAutoSync sync(port);
        // Adds one per result other than InSync over all rounds; 20 diaries in 50 rounds can bring
        // it to 1000.
        for (const QString &path : sync.syncFiles())
            changed += sync.syncOneFile(path, cloud) != KAVSyncResult::InSync;
    }
    const double syncMs = timer.nsecsElapsed() / 1e6 / rounds;

    timer.restart();
    long long sizes = 0;
    for (int round = 0; round < rounds; ++round)
        for (const QString &file : qAsConst(files)) {
            struct stat info {};
            if (::stat(QFile::encodeName(file).constData(), &info) == 0)
                sizes += info.st_size;
        }
    const double statMs = timer.nsecsElapsed() / 1e6 / rounds;

    int copies = 0;
    // Inodes are matched by index, so files must keep its order. A file counts once, even if both
    // inode and time differ.
    for (int i = 0; i < files.size(); ++i)
        copies += inode(files.at(i)) != before.at(i) || QFileInfo(files.at(i)).lastModified() != time;
    std::printf("start-up run, %d synchronised diaries of %d MB, unchanged\n", diaries, megabytes);
    std::printf("  decision run (lists loaded, 2 files each): %8.3f ms\n", syncMs);
    std::printf("  plain stat() of the same %d files:          %8.3f ms\n", int(files.size()), statMs);
    std::printf("  ratio run / stat:                           %8.1f\n", statMs > 0 ? syncMs / statMs : 0.0);
    std::printf("  files copied or touched: %d, results other than 0: %d\n", copies, changed);
    // Success also needs a size above 0, which shows that the baseline did reach files with
    // content.
    return copies == 0 && changed == 0 && sizes > 0 ? 0 : 1;
}
