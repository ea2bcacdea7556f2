// Time of the photo manager's import of camera-size photos next to the scaling alone done on
// the same files to the same size by libvips's vipsthumbnail (Debian libvips-tools) and by
// ImageMagick's convert, each on every core (one process per core, the files shared out among
// them): bench_photoimport [photos] (default 200, 12 megapixels each, every third turned by
// EXIF). Prints seconds, the threads each side uses, the ratios and the peak memory of the
// import itself.
#include "filechooser.h"
#include "windowport.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavimagemanagerwidget.h"
#include "kavphotofiles.h"
#include "kavresources.h"
#include "kavschema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QtEndian>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>
#include <cstdio>

namespace {
// An APP1 block with the Orientation 6 (turned clockwise), as a camera held upright writes it.
QByteArray turnedExif()
{
    // The lengths here and below are given explicitly because the data contains zero bytes; a
    // QByteArray made from the bare literal would end at the first one.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const char entry[] = {1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    tiff.append(entry, sizeof entry);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // A JPEG segment's length counts its own two bytes but not the marker. The payload is 6 + 8 +
    // 18 = 32 bytes, so the length is 34, written high byte first as 0x00 0x22.
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    return segment + payload;
}

// A 4000 x 3000 photo with detail, so that its JPEG has a camera's size.
QByteArray cameraJpeg(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    // Seeded with the photo's number: each photo differs from the others, yet a second run makes
    // the same ones.
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(random.bounded(40));
            // Slow gradients with noise of 0 to 39 on top; the noise is what keeps the JPEG from
            // becoming tiny. The remainder keeps each channel below 256: at x = 3999 with noise 39
            // and seed 199, red is 249 + 39 + 199 = 487, which wraps to 231.
            line[x] = qRgb((x / 16 + noise + seed) % 256, (y / 12 + noise) % 256, ((x + y) / 24 + noise) % 256);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    // Photos 0, 3, 6 and so on get the block. It goes directly behind the two bytes that start
    // every JPEG. The pixels stay as they are, so turning the photo is left to whoever reads it.
    if (seed % 3 == 0)
        bytes = bytes.left(2) + turnedExif() + bytes.mid(2);
    return bytes;
}

// The highest resident memory of this process so far, from the VmHWM line that Linux keeps in kB:
// "VmHWM:   2048 kB" gives 2048. Returns -1 if the file or the line is not there.
long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
} // namespace

// Makes the photos, imports them through the photo manager's own button, then lets the two tools
// scale the same files. The import comes first and has the process to itself; the tools run as
// separate processes, so their memory is not in the peak printed.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    kavInitResources();
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString photos = dir.filePath(QStringLiteral("photos"));
    QDir().mkpath(photos);

    QElapsedTimer timer;
    timer.start();
    // All names are put together before the first task starts, so the tasks only read the list and
    // need no lock. The number is padded to four digits, as in IMG_0007.JPG, and each task writes
    // a file of its own.
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << QStringLiteral("%1/IMG_%2.JPG").arg(photos).arg(i, 4, 10, QLatin1Char('0'));
    std::atomic<qint64> bytes{0};
    for (int i = 0; i < count; ++i) {
        // i is captured by value because the loop moves on while the task waits for a thread. The
        // list and the atomic sum are shared by reference and stay alive past waitForDone().
        QThreadPool::globalInstance()->start([&files, &bytes, i] {
            const QByteArray jpeg = cameraJpeg(i);
            bytes += jpeg.size();
            QFile file(files.at(i));
            if (file.open(QIODevice::WriteOnly))
                file.write(jpeg);
        });
    }
    // The sum and the files are complete only after this; the import must not meet a photo that is
    // still being written.
    QThreadPool::globalInstance()->waitForDone();
    out << count << " photos of 4000 x 3000, " << bytes / count / 1024 << " KiB each, made in " << timer.restart()
        << " ms\n";
    out.flush();

    double importSeconds = 0;
    {
        const QString path = dir.filePath(QStringLiteral("bench.qk2"));
        {
            // The connection and its query end with this block, so that the connection can be
            // removed before the document opens the same file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
            db.setDatabaseName(path);
            QSqlQuery query(db);
            if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok
                || !query.exec(QStringLiteral(
                    "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                    "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                    "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                    "print_telephone_notice) VALUES (1, 0, '001', '2024-03-04', '07:00', '16:00', '07:00', '', '', "
                    "'', '', '', '', '', 0, 1, 1)"))) {
                std::fprintf(stderr, "cannot build the diary\n");
                return 1;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
        // Hands what the diary tells to the port installed process-wide.
        static ovx::WindowPort installedPort;
        KAVDocument document(installedPort);
        if (!document.openDocumentConnection(path)) {
            std::fprintf(stderr, "cannot open the diary\n");
            return 1;
        }
        document.models().setupMasterModels();
        KAVImageManagerWidget manager(1);
        manager.slotDocumentOpened(&document);
        // Refers to the report with id 1 inserted above, which the imported photos are attached
        // to.
        manager.setCategoryAndEntry(1, 1);
        manager.show();
        // Several files travel as one string with a line break between the paths, so the import
        // gets all the photos from a single answer.
        ovx::setFileChooser([&files](const ovx::FileChoice &) { return files.join(QLatin1Char('\n')); });
        // The peak from here on is the import's, not the making of the photos'.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // Writing 5 makes Linux set VmHWM back to the memory in use at this moment, so the peak
        // still includes what the open diary and the window already hold.
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        // QFile may buffer the write, so the reset is sure to reach the kernel only with the
        // close, which therefore comes before the clock and the click.
        clear.close();
        timer.restart();
        // click() calls the connected slot directly and comes back when that returns; the time
        // until then is taken as the import's.
        manager.findChild<QAbstractButton *>(QStringLiteral("toolButtonAddImages"))->click();
        importSeconds = timer.restart() / 1000.0;
        // Counted in the diary itself, so that a short time caused by photos that were not stored
        // shows in the output.
        QSqlQuery stored(document.connection());
        stored.exec(QStringLiteral("SELECT count(*) FROM entry_photo"));
        stored.next();
        out << "import into the diary: " << importSeconds << " s (" << stored.value(0).toInt() << " photos stored; "
            << QThreadPool::globalInstance()->maxThreadCount()
            << " threads read and scale, the window's thread writes the diary)\n";
        out << "peak memory of the import: " << peakMemoryKiB() / 1024 << " MiB\n";
    }
    KAVDocument::closeDocumentConnection();
    out.flush();

    // Each tool on every core: one process per core, each given its share of the files.
    const int cores = QThread::idealThreadCount();
    // Runs one tool over all the files and returns the seconds from the first start to the last
    // exit, or -1 if the tool is not installed or a process failed. The callers print a ratio only
    // for a positive result.
    const auto everyCore = [&](const QString &program, const std::function<QStringList(const QStringList &)> &arguments,
                               const QString &label) -> double {
        const QString tool = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/bin")});
        if (tool.isEmpty()) {
            out << program << " is not installed: no comparison with it\n";
            return -1;
        }
        // Files are dealt out in turn: with 8 cores, the first share gets files 0, 8, 16 and so
        // on. Shares differ by at most one file, and the turned photos are spread among them.
        QVector<QStringList> shares(cores);
        for (int i = 0; i < files.size(); ++i)
            shares[i % cores] << files.at(i);
        QElapsedTimer clock;
        clock.start();
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QStringList &share : qAsConst(shares)) {
            // With fewer photos than cores some shares stay empty, and a tool started without a
            // file would have nothing to do.
            if (share.isEmpty())
                continue;
            // Held by pointer because a QProcess can be neither copied nor moved when the vector
            // grows.
            processes.push_back(std::make_unique<QProcess>());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // One thread in each process: the processes share the cores.
            environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
            environment.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
            processes.back()->setProcessEnvironment(environment);
            // Only started here and waited for further down, so that the processes run side by
            // side.
            processes.back()->start(tool, arguments(share));
        }
        bool ok = true;
        // ok stands last on purpose: the wait comes first and is never skipped, so every process
        // is waited for even after one has failed. There is no time limit.
        for (auto &process : processes)
            ok = process->waitForFinished(-1) && process->exitCode() == 0 && ok;
        const double seconds = clock.elapsed() / 1000.0;
        out << label << ", " << processes.size() << " processes of one thread: " << seconds << " s"
            << (ok ? "" : " (FAILED)") << "\n";
        out.flush();
        return ok ? seconds : -1;
    };
    const QString scaled = dir.filePath(QStringLiteral("scaled"));
    QDir().mkpath(scaled);
    const double vipsSeconds = everyCore(
        QStringLiteral("vipsthumbnail"),
        [&](const QStringList &share) {
            // vipsthumbnail puts the name of each input in place of %s. The size is a box the
            // photo is fitted into, and quality 100 matches what the other tool is told.
            return QStringList{QStringLiteral("--size"), QStringLiteral("1000x1000"), QStringLiteral("--output"),
                               scaled + QStringLiteral("/%s.jpg[Q=100]")} +
                   share;
        },
        QStringLiteral("vipsthumbnail --size 1000x1000 Q=100"));
    const double convertSeconds = everyCore(
        QStringLiteral("mogrify"),
        [&](const QStringList &share) {
            // With -path the results go to another folder; without it mogrify would overwrite the
            // photos themselves.
            return QStringList{QStringLiteral("-path"),   scaled,          QStringLiteral("-resize"),
                               QStringLiteral("1000x1000"), QStringLiteral("-quality"), QStringLiteral("100")} +
                   share;
        },
        QStringLiteral("ImageMagick mogrify -resize 1000x1000 -quality 100"));
    // Compares the whole import, storing included, with scaling alone: 12 s against 10 s prints
    // 1.2, and a value below 1 means the import was faster.
    if (vipsSeconds > 0)
        out << "import / vipsthumbnail: " << importSeconds / vipsSeconds << " (goal <= 1.0)\n";
    if (convertSeconds > 0)
        out << "import / ImageMagick: " << importSeconds / convertSeconds << "\n";
    return 0;

}
