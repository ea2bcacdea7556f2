// Opening a large diary in the main window as the user does (File > Open, until the window
// shows the diary's name and has drawn itself), next to copying the same file with cp and
// checking it with sqlite3 PRAGMA quick_check in the same round:
//   bench_openwindow <new folder> [reports] [photos] [photo KB]
// (defaults 3000 reports and 6000 photos of about 350 KB, about 2 GB). The window is built
// with every subsystem wired as the program wires it; its settings are the test settings in
// the user's home. Rounds alternate which of the two goes first; before each timed step the
// memory and the disk are brought into the same state. The diary is first opened and saved once
// in the window, untimed (that first open tidies every generated report, as it would a diary
// of an older version), so that the rounds open a diary this program saved, as the user's is.
// Prints each step, each round's ratio and the ratio of the medians. The folder is deleted at
// the end.
#include "messageboxport.h"
#include "benchdiary.h"
#include "filechooser.h"
#include "kavmainwindow.h"
#include "kavprogramwiring.h"
#include "kavresources.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char **argv)
{
    kavInitResources();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_openwindow <new folder> [reports] [photos] [photo KB]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int reports = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3000;
    const int photos = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 6000;
    const int photoKB = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 350;
    bench::RowsPerCategory = 3;
    if (reports < 1 || photos < 0 || photoKB < 1) {
        std::fprintf(stderr, "reports must be at least 1, photo KB at least 1\n");
        return 2;
    }
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s must be a new folder\n", qPrintable(folder));
        return 2;
    }
    ovx::UnattendedPort recorded;
    ovx::UserPort::setInstance(&recorded);
    const QString path = folder + QStringLiteral("/Bench.qk2");
    const QString copy = folder + QStringLiteral("/Copy.qk2");
    QTextStream out(stdout);
    int status = 1;

    QElapsedTimer timer;
    timer.start();
    const bool generated = bench::generate(path, reports, photos, photoKB);
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    if (!generated) {
        std::fprintf(stderr, "cannot generate the diary\n");
        QDir(folder).removeRecursively();
        return 1;
    }
    const qint64 size = QFileInfo(path).size();
    out << "diary of " << reports << " reports, " << photos << " photos, " << size / 1048576 << " MiB generated in "
        << timer.elapsed() << " ms; settings in " << QSettings().fileName() << "\n";
    out.flush();

    // The notice about a large file would stop the open with a dialog.
    QSettings().setValue(QStringLiteral("file/FileSize"), 1000000);
    const QString programDir = QCoreApplication::applicationDirPath();
    kavWireProgram(programDir);
    {
        KAVMainWindow window;
        window.show();
        QCoreApplication::processEvents();
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        QAction *open = window.form().actionFileOpen;
        const QString title = QFileInfo(path).fileName();

        // Until the window names the diary and has drawn itself.
        const auto openInWindow = [&]() -> qint64 {
            timer.restart();
            open->trigger();
            if (!window.windowTitle().startsWith(title))
                return -1;
            window.repaint();
            QCoreApplication::processEvents();
            return timer.elapsed();
        };
        const auto baseline = [&](qint64 *cp, qint64 *quick, QByteArray *check) {
            *cp = bench::runTimed(QStringLiteral("/usr/bin/cp"), {path, copy});
            *quick = bench::runTimed(QStringLiteral("/usr/bin/sqlite3"), {copy, QStringLiteral("PRAGMA quick_check")},
                                     check);
        };

        // Opened and saved once, untimed: the diary as this program leaves it.
        {
            timer.restart();
            const bool opened = openInWindow() >= 0;
            const qint64 firstOpen = timer.restart();
            window.form().actionFileSave->trigger();
            out << "first open " << firstOpen << " ms" << (opened ? "" : " FAILED") << ", save " << timer.elapsed()
                << " ms (not compared)\n";
            out.flush();
            if (!opened) {
                window.closeDocument(false);
                ovx::UserPort::setInstance(nullptr);
                QDir(folder).removeRecursively();
                return 1;
            }
        }

        constexpr int Rounds = 3;
        QList<qint64> opens;
        QList<qint64> baselines;
        bool ok = true;
        for (int round = 0; round < Rounds; ++round) {
            qint64 opened = -1;
            qint64 cp = -1;
            qint64 quick = -1;
            QByteArray check;
            for (int step = 0; step < 2; ++step) {
                // The document closes and the copy goes before each step, untimed.
                window.closeDocument(false);
                QFile::remove(copy);
                bench::sameMemoryState(folder, size);
                if ((step == 0) == (round % 2 == 0))
                    opened = openInWindow();
                else
                    baseline(&cp, &quick, &check);
            }
            ok = ok && opened >= 0 && cp >= 0 && quick >= 0;
            opens << opened;
            baselines << cp + quick;
            out << "round " << round + 1 << (round % 2 == 0 ? " (window first)" : " (baseline first)")
                << ": open in the window " << opened << " ms; cp " << cp << " ms + sqlite3 quick_check " << quick
                << " ms (" << check << ") = " << cp + quick << " ms; ratio " << bench::ratio(opened, cp + quick)
                << "\n";
            out.flush();
        }
        window.closeDocument(false);
        ovx::setFileChooser({});
        out << "open in the window, median of " << Rounds << ": " << bench::median(opens) << " ms, baseline "
            << bench::median(baselines) << " ms, ratio " << bench::ratio(bench::median(opens), bench::median(baselines))
            << (ok ? "" : " (a step FAILED)") << "\n";
        status = ok ? 0 : 1;
    }
    ovx::UserPort::setInstance(nullptr);
    QFile::remove(copy);
    QDir(folder).removeRecursively();
    return status;
}
