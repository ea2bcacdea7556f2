// Opening and saving a large diary, next to copying the same file with cp and checking it with
// sqlite3 in the same run:
//   bench_lifecycle [--competing-writer] <new folder> [reports] [photos] [rows per category] [photo KB]
// (defaults 3000 reports with 20 rows in each category table and 5000 photos of about 200 KB,
// about 1 GB; "3000 6000 3 350" gives a diary of about 2.1 GB with few rows and large photos).
// The diary is generated in the folder, which is deleted at the end. Prints milliseconds and
// the peak resident memory of the program while it opens and saves, and each step's ratio to
// its baseline: cp + quick_check for opening, cp + a sync of the copy for saving (a save
// flushes the file to the disk). Every save is compared with that plain cp + sync: a save
// right after an open also waits for what the open left to be written, as the user's does,
// which is the program's own cost. A save writes over the backup it drops only the pages that
// differ from those of it in memory: two more saves find that backup's pages not in memory,
// and in memory but with nothing in common with the diary. Program and baseline alternate which goes first; before each
// timed step but that save a file of the diary's size is written and removed and everything is
// synced, so that both find the memory and the disk alike. Every step but the very first open
// (which tidies every report) is taken three times and its median compared.
// With --competing-writer another program writes to the same disk (in the folder, passes of
// 512 MB each flushed) during both saves and during cp + sync, started anew for each of these
// steps once it is under way; the diary then keeps one backup, to spare the disk.
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxdocfiles.h"
#include "benchdiary.h"
#include "benchsupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    bench::runCompetingWriterIfAsked(argc, argv);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const bool competing = argc > 1 && QByteArray(argv[1]) == "--competing-writer";
    if (competing) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_lifecycle [--competing-writer] <new folder> [reports] [photos] [rows per "
                             "category] [photo KB]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int reports = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3000;
    const int photos = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5000;
    bench::RowsPerCategory = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 20;
    const int photoKB = argc > 5 ? QString::fromLocal8Bit(argv[5]).toInt() : 200;
    if (reports < 1 || photos < 0 || bench::RowsPerCategory < 0 || photoKB < 1) {
        std::fprintf(stderr, "reports must be at least 1, photo KB at least 1\n");
        return 2;
    }
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s must be a new folder\n", qPrintable(folder));
        return 2;
    }
    // The setting is the user's test setting: it is put back at the end.
    const QVariant backups = QSettings().value(KavKeys::NumberOfBackups);
    if (competing)
        QSettings().setValue(KavKeys::NumberOfBackups, 1);
    bench::CompetingWriter writer(folder + QStringLiteral("/Competing.bin"), competing);
    const QString path = folder + QStringLiteral("/Bench.qk2");
    const QString copy = folder + QStringLiteral("/Copy.qk2");
    QTextStream out(stdout);
    int status = 1;

    QElapsedTimer timer;
    timer.start();
    const bool generated = bench::generate(path, reports, photos, photoKB);
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    if (generated) {
        out << "diary of " << reports << " reports, " << photos << " photos, " << QFileInfo(path).size() / 1048576
            << " MiB generated in " << timer.elapsed() << " ms\n";
        // The machine may be shared: every step is taken three times, program and baseline in
        // alternating order, and the medians are compared.
        constexpr int Rounds = 3;
        const qint64 size = QFileInfo(path).size();
        const auto prepare = [&] { bench::sameMemoryState(folder, size); };
        QByteArray check;
        QList<qint64> openBaselines;
        QList<qint64> saveBaselines;
        // cp + quick_check as the open; cp + sync as a save, each from the same state.
        const auto baseline = [&] {
            prepare();
            const qint64 cp = bench::runTimed(QStringLiteral("/usr/bin/cp"), {path, copy});
            const qint64 quick = bench::runTimed(QStringLiteral("/usr/bin/sqlite3"),
                                                 {copy, QStringLiteral("PRAGMA quick_check")}, &check);
            QFile::remove(copy);
            prepare();
            writer.start();
            const qint64 cpAgain = bench::runTimed(QStringLiteral("/usr/bin/cp"), {path, copy});
            const qint64 flush = bench::runTimed(QStringLiteral("/usr/bin/sync"), {copy});
            writer.stop();
            QFile::remove(copy);
            out << "baseline: cp " << cp << " ms + sqlite3 quick_check " << quick << " ms (" << check
                << ") = " << cp + quick << " ms; cp " << cpAgain << " ms + sync of the copy " << flush
                << " ms = " << cpAgain + flush << " ms\n";
            out.flush();
            openBaselines << cp + quick;
            saveBaselines << cpAgain + flush;
        };

        bench::resetPeak();
        KAVDocument document;
        bool reportFailure = true;
        prepare();
        timer.restart();
        const bool opened = document.open(path, reportFailure);
        const qint64 open = timer.elapsed();
        out << "open (first, tidying every report) " << open << " ms, peak " << bench::peakMB() << " MB"
            << (opened ? "" : " FAILED") << "\n";
        out.flush();
        // Saved once, so that the later opens find every report tidied.
        if (opened) {
            timer.restart();
            const bool tidied = document.save(QString()) == ovx::SaveResult::Saved;
            out << "save after the first open (not compared) " << timer.elapsed() << " ms"
                << (tidied ? "" : " FAILED") << "\n";
        }
        document.close();
        if (opened) {
            bool ok = true;
            QList<qint64> opens;
            QList<qint64> firstSaves;
            QList<qint64> saves;
            QList<qint64> coldSaves;
            QList<qint64> unlikeSaves;
            // Open, save at once (the save waits for what the open left to write, as the user
            // would), then save again; each save rotates the backups.
            const auto program = [&](int round) {
                prepare();
                timer.restart();
                const bool reopened = document.open(path, reportFailure);
                opens << timer.elapsed();
                out << "open " << opens.last() << " ms, peak " << bench::peakMB() << " MB" << (reopened ? "" : " FAILED")
                    << "\n";
                ok = ok && reopened;
                if (!reopened)
                    return;
                QSqlQuery(document.connection())
                    .exec(QStringLiteral("UPDATE meta SET value = 'first %1' WHERE key = 'content'").arg(round));
                writer.start();
                timer.restart();
                const bool saved = document.save(QString()) == ovx::SaveResult::Saved;
                firstSaves << timer.elapsed();
                writer.stop();
                out << "save right after opening " << firstSaves.last() << " ms, peak " << bench::peakMB() << " MB"
                    << (saved ? "" : " FAILED") << "\n";
                QSqlQuery(document.connection())
                    .exec(QStringLiteral("UPDATE meta SET value = 'again %1' WHERE key = 'content'").arg(round));
                prepare();
                writer.start();
                timer.restart();
                const bool savedAgain = document.save(QString()) == ovx::SaveResult::Saved;
                saves << timer.elapsed();
                writer.stop();
                out << "save (repeated) " << saves.last() << " ms, peak " << bench::peakMB() << " MB"
                    << (savedAgain ? "" : " FAILED") << "\n";
                ok = ok && saved && savedAgain;
                // A save writes over the backup it drops only what differs from the diary: again
                // with that backup's pages not in memory, and with a backup in memory that has no
                // page in common with the diary (every page written).
                const QString backup = OvxDocFiles::backupPath(path, 0);
                for (const bool unlike : {false, true}) {
                    QSqlQuery(document.connection())
                        .exec(QStringLiteral("UPDATE meta SET value = 'over %1 %2' WHERE key = 'content'")
                                  .arg(round)
                                  .arg(unlike));
                    if (unlike && !bench::overwriteWithJunk(backup))
                        ok = false;
                    prepare();
                    if (!unlike)
                        bench::dropFromMemory(backup);
                    writer.start();
                    timer.restart();
                    const bool savedOver = document.save(QString()) == ovx::SaveResult::Saved;
                    (unlike ? unlikeSaves : coldSaves) << timer.elapsed();
                    writer.stop();
                    out << (unlike ? "save over a backup unlike the diary " : "save over a backup not in memory ")
                        << (unlike ? unlikeSaves : coldSaves).last() << " ms, peak " << bench::peakMB() << " MB"
                        << (savedOver ? "" : " FAILED") << "\n";
                    ok = ok && savedOver;
                }
                document.close();
                out.flush();
            };
            for (int round = 0; round < Rounds; ++round) {
                out << "round " << round + 1 << (round % 2 == 0 ? " (program first)" : " (baseline first)") << "\n";
                if (round % 2 == 0) {
                    program(round);
                    baseline();
                } else {
                    baseline();
                    program(round);
                }
            }
            status = ok ? 0 : 1;
            const qint64 openBaseline = bench::median(openBaselines);
            const qint64 saveBaseline = bench::median(saveBaselines);
            out << "ratios (medians of " << Rounds << "): first open " << bench::ratio(open, openBaseline) << ", open "
                << bench::ratio(bench::median(opens), openBaseline) << " (to cp + quick_check " << openBaseline
                << " ms); save right after opening " << bench::ratio(bench::median(firstSaves), saveBaseline)
                << ", repeated save " << bench::ratio(bench::median(saves), saveBaseline)
                << ", save over a backup not in memory " << bench::ratio(bench::median(coldSaves), saveBaseline)
                << ", save over a backup unlike the diary " << bench::ratio(bench::median(unlikeSaves), saveBaseline)
                << " (to cp + sync "
                << saveBaseline << " ms)" << (competing ? ", another program writing to the disk meanwhile" : "")
                << "\n";
        }
        document.models().releaseModels();
    } else {
        std::fprintf(stderr, "cannot generate the diary\n");
    }
    writer.stop();
    if (competing && backups.isValid())
        QSettings().setValue(KavKeys::NumberOfBackups, backups);
    else if (competing)
        QSettings().remove(KavKeys::NumberOfBackups);
    QDir(folder).removeRecursively();
    return status;
}
