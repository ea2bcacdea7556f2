// Opening and saving a large diary, next to copying the same file with cp and checking it with
// sqlite3 in the same run:
//   bench_lifecycle <new folder> [reports] [photos] [rows per category] [photo KB]
// (defaults 3000 reports with 20 rows in each category table and 5000 photos of about 200 KB,
// about 1 GB; "3000 6000 3 350" gives a diary of about 2.1 GB with few rows and large photos).
// The diary is generated in the folder, which is deleted at the end, and saved after as many
// opens as it keeps backups at the default setting (the setting is removed for the run and put
// back at the end), so that every backup is on the disk. Prints milliseconds and the peak
// resident memory of the program, and each step's ratio to its baseline with the goal it has:
// cp + quick_check for opening, cp + a sync of the copy for saving (a save flushes the file to
// the disk). The saves, each timed with the change before it:
//   right after opening: the change waits for the open's working copy to reach the disk (two
//     files reach it), the save drops the oldest backup, whose pages are not in memory;
//   first save of a diary opened earlier: the working copy is on the disk, the backups are on
//     the disk but not in memory (dropped with posix_fadvise), the save drops the oldest;
//   repeated: the save drops the previous version of the diary, in memory;
//   over a backup unlike the diary: a repeated save whose dropped backup has no page in common
//     with the diary (every page written).
// Each is taken alone and with another program writing to the same disk (in the folder, passes
// of 512 MB each flushed, started anew for each step and once under way), against cp + sync
// alone and with that writer. Program and baseline alternate which goes first; before each
// timed step a file of the diary's size is written and removed and everything is synced, so
// that both find the memory and the disk alike. Every step but the very first open (which
// tidies every report) is taken three times and its median compared.
#include "kavconstants.h"
#include "windowport.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxdocfiles.h"
#include "benchdiary.h"
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

namespace {
// Backup names looked at when counting and dropping them from memory.
constexpr int BackupNames = 16;

enum Line { AfterOpening, OpenedEarlier, Repeated, Unlike, Lines };
const char *const LineNames[Lines] = {"save right after opening", "first save of a diary opened earlier",
                                      "repeated save", "save over a backup unlike the diary"};
// Goals as multiples of cp + sync: right after opening two files reach the disk.
const double Goals[Lines] = {2.2, 1.2, 1.2, 1.2};
} // namespace

int main(int argc, char **argv)
{
    bench::runCompetingWriterIfAsked(argc, argv);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_lifecycle <new folder> [reports] [photos] [rows per category] [photo KB]\n");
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
    // The run takes the default number of backups; the user's test setting is put back at the end.
    const QVariant backups = QSettings().value(KavKeys::NumberOfBackups);
    QSettings().remove(KavKeys::NumberOfBackups);
    bench::CompetingWriter writer(folder + QStringLiteral("/Competing.bin"), true);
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
        constexpr int Rounds = 3;
        const qint64 size = QFileInfo(path).size();
        const auto prepare = [&] { bench::sameMemoryState(folder, size); };
        const auto backupCount = [&] {
            int count = 0;
            for (int i = 0; i < BackupNames; ++i)
                count += QFileInfo::exists(OvxDocFiles::backupPath(path, i));
            return count;
        };
        const auto dropBackups = [&] {
            for (int i = 0; i < BackupNames; ++i)
                bench::dropFromMemory(OvxDocFiles::backupPath(path, i));
        };
        QByteArray check;
        QList<qint64> openBaselines;
        QList<qint64> saveBaselines[2];
        // cp + quick_check as the open; cp + sync as a save, alone and with the other writer,
        // each from the same state.
        const auto baseline = [&] {
            prepare();
            const qint64 cp = bench::runTimed(QStringLiteral("/usr/bin/cp"), {path, copy});
            const qint64 quick = bench::runTimed(QStringLiteral("/usr/bin/sqlite3"),
                                                 {copy, QStringLiteral("PRAGMA quick_check")}, &check);
            QFile::remove(copy);
            out << "baseline: cp " << cp << " ms + sqlite3 quick_check " << quick << " ms (" << check
                << ") = " << cp + quick << " ms";
            openBaselines << cp + quick;
            for (const bool competing : {false, true}) {
                prepare();
                if (competing)
                    writer.start();
                const qint64 cpAgain = bench::runTimed(QStringLiteral("/usr/bin/cp"), {path, copy});
                const qint64 flush = bench::runTimed(QStringLiteral("/usr/bin/sync"), {copy});
                writer.stop();
                QFile::remove(copy);
                out << "; cp " << cpAgain << " ms + sync of the copy " << flush << " ms = " << cpAgain + flush
                    << " ms" << (competing ? " with the other writer" : " alone");
                saveBaselines[competing] << cpAgain + flush;
            }
            out << "\n";
            out.flush();
        };

        bench::resetPeak();
        // Hands what the diary tells to the port installed process-wide.
        static ovx::WindowPort installedPort;
        KAVDocument document(installedPort);
        bool reportFailure = true;
        prepare();
        timer.restart();
        bool ok = document.open(path, reportFailure);
        const qint64 open = timer.elapsed();
        out << "open (first, tidying every report) " << open << " ms, peak " << bench::peakMB() << " MB"
            << (ok ? "" : " FAILED") << "\n";
        out.flush();
        // Saved after as many opens as there are backups to keep, each first save shifting them.
        if (ok) {
            timer.restart();
            ok = document.save(QString()) == ovx::SaveResult::Saved;
            document.close();
            for (int before = -1; ok && backupCount() > before;) {
                before = backupCount();
                ok = document.open(path, reportFailure) && document.save(QString()) == ovx::SaveResult::Saved;
                document.close();
            }
            out << "saved until the backups were complete (not compared): " << backupCount()
                << " backups at the default setting, " << timer.elapsed() << " ms" << (ok ? "" : " FAILED") << "\n";
        }
        if (ok) {
            QList<qint64> opens;
            QList<qint64> times[2][Lines];
            const auto change = [&](const QString &value) {
                QSqlQuery update(document.connection());
                update.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
                update.addBindValue(value);
                return update.exec();
            };
            // The change and the save, timed from start when given, else from now.
            const auto save = [&](bool competing, Line line, const QString &value, bool fromStart = false) {
                if (!fromStart)
                    timer.restart();
                const bool changed = change(value);
                const qint64 changing = timer.elapsed();
                const bool saved = changed && document.save(QString()) == ovx::SaveResult::Saved;
                times[competing][line] << timer.elapsed();
                writer.stop();
                out << LineNames[line] << (competing ? " with the other writer " : " ") << times[competing][line].last()
                    << " ms (the change " << changing << " ms), peak " << bench::peakMB() << " MB"
                    << (saved ? "" : " FAILED") << "\n";
                ok = ok && saved;
            };
            // Opens alone are compared with cp + quick_check.
            const auto reopen = [&](bool compared) {
                timer.restart();
                const bool reopened = document.open(path, reportFailure);
                if (compared) {
                    opens << timer.elapsed();
                    out << "open " << opens.last() << " ms, peak " << bench::peakMB() << " MB"
                        << (reopened ? "" : " FAILED") << "\n";
                }
                ok = ok && reopened;
                return reopened;
            };
            const auto program = [&](int round) {
                for (const bool competing : {false, true}) {
                    const QString tag = QStringLiteral("%1 %2 ").arg(round).arg(competing);
                    // Right after opening: the other writer is under way before the open, the
                    // timing starts where the open ends.
                    prepare();
                    dropBackups();
                    if (competing)
                        writer.start();
                    if (!reopen(!competing))
                        return;
                    timer.restart();
                    save(competing, AfterOpening, tag + QStringLiteral("opening"), true);
                    prepare();
                    if (competing)
                        writer.start();
                    save(competing, Repeated, tag + QStringLiteral("again"));
                    ok = ok && bench::overwriteWithJunk(OvxDocFiles::backupPath(path, 0));
                    prepare();
                    if (competing)
                        writer.start();
                    save(competing, Unlike, tag + QStringLiteral("unlike"));
                    document.close();
                    // Opened earlier: a change waits for the working copy to be on the disk,
                    // then the backups leave the memory.
                    prepare();
                    if (!reopen(false) || !change(tag + QStringLiteral("edited")))
                        return;
                    prepare();
                    dropBackups();
                    if (competing)
                        writer.start();
                    save(competing, OpenedEarlier, tag + QStringLiteral("earlier"));
                    document.close();
                    out.flush();
                }
            };
            for (int round = 0; round < Rounds && ok; ++round) {
                out << "round " << round + 1 << (round % 2 == 0 ? " (program first)" : " (baseline first)") << "\n";
                if (round % 2 == 0) {
                    program(round);
                    baseline();
                } else {
                    baseline();
                    program(round);
                }
            }
            if (ok && backupCount() != 5) {
                out << "FAILED: " << backupCount() << " backups after the rounds\n";
                ok = false;
            }
            status = ok ? 0 : 1;
            const qint64 openBaseline = bench::median(openBaselines);
            out << "ratios (medians of " << Rounds << "): first open " << bench::ratio(open, openBaseline) << ", open "
                << bench::ratio(bench::median(opens), openBaseline) << " (to cp + quick_check " << openBaseline
                << " ms)\n";
            for (const bool competing : {false, true}) {
                const qint64 saveBaseline = bench::median(saveBaselines[competing]);
                out << (competing ? "with another program writing to the disk" : "alone") << " (to cp + sync "
                    << saveBaseline << " ms):";
                for (int line = 0; line < Lines; ++line) {
                    const qint64 step = bench::median(times[competing][line]);
                    out << (line ? "; " : " ") << LineNames[line] << " " << bench::ratio(step, saveBaseline)
                        << (double(step) <= Goals[line] * saveBaseline ? " (goal " : " (MISSED goal ")
                        << Goals[line] << ")";
                }
                out << "\n";
            }
        }
        document.models().releaseModels();
    } else {
        std::fprintf(stderr, "cannot generate the diary\n");
    }
    writer.stop();
    if (backups.isValid())
        QSettings().setValue(KavKeys::NumberOfBackups, backups);
    QDir(folder).removeRecursively();
    return status;
}
