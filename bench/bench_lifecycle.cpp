// Opening and saving a large diary, next to copying the same file with cp and checking it with
// sqlite3 in the same run:
//   bench_lifecycle <new folder> [reports] [photos] [rows per category] [photo KB]
// (defaults 3000 reports with 20 rows in each category table and 5000 photos of about 200 KB,
// about 1 GB; "3000 6000 3 350" gives a diary of about 2.1 GB with few rows and large photos).
// The diary is generated in the folder, which is deleted at the end. Prints milliseconds and
// the peak resident memory of the program while it opens and saves, and each step's ratio to
// its baseline: cp + quick_check for opening, cp + a sync of the copy for saving (a save
// flushes the file to the disk). Each timed step starts after a sync; every step but the very
// first open (which tidies every report) is taken several times and its median compared.
// A first save rotates the backups and so writes a file into blocks the disk has not just
// freed; on a thinly provisioned virtual disk such blocks are written much more slowly than
// blocks freed a moment before. Its baseline is therefore also taken the same way: cp + sync
// of the working copy right after each first save, with nothing freed in between.
#include "asker.h"
#include "kavdocument.h"
#include "kavschema.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {
// Tables of a report's categories, each filled with this many rows per report.
const char *const CategoryTables[] = {"entry_attendee",         "entry_workforce",           "entry_time_recording",
                                      "entry_progress",         "entry_task",                "entry_constructionmeasure",
                                      "entry_constructionmaterial", "entry_scheduleddelivery", "entry_telephone_notice",
                                      "entry_concern",          "entry_equipment"};
int RowsPerCategory = 20;

QVariant valueOfType(const QString &declared, int n)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("DATE")))
        return QStringLiteral("2020-01-01");
    if (type.contains(QLatin1String("TIME")))
        return QStringLiteral("08:00:00.000");
    if (type.contains(QLatin1String("INT")))
        return n % 7;
    if (type.contains(QLatin1String("REAL")))
        return 1.5;
    return QStringLiteral("Eintrag %1").arg(n);
}

// Rows for every report: id and entry_id set, every other column with a value of its type.
bool fillCategory(QSqlDatabase db, const QString &table, int reports)
{
    QStringList columns;
    QStringList types;
    {
        QSqlQuery info(db);
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next()) {
            columns << info.value(1).toString();
            types << info.value(2).toString();
        }
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        return false;
    int id = 0;
    for (int entry = 1; entry <= reports; ++entry) {
        for (int row = 0; row < RowsPerCategory; ++row) {
            ++id;
            for (int c = 0; c < columns.size(); ++c) {
                const QString &column = columns.at(c);
                if (column == QLatin1String("id"))
                    insert.addBindValue(id);
                else if (column == QLatin1String("entry_id"))
                    insert.addBindValue(entry);
                else if (column == QLatin1String("pos"))
                    insert.addBindValue(row);
                else if (column == QLatin1String("type") && table == QLatin1String("entry_progress"))
                    insert.addBindValue(1 + row % 8);
                else
                    insert.addBindValue(valueOfType(types.at(c), id));
            }
            if (!insert.exec()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(table), qPrintable(insert.lastError().text()));
                return false;
            }
        }
    }
    QSqlQuery counter(db);
    counter.prepare(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (?, ?)"));
    counter.addBindValue(table);
    counter.addBindValue(id);
    return counter.exec();
}

// A photo of noise, which JPEG cannot shrink much: about 200 KB at 820 x 615.
QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    auto *random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / width, int(random->bounded(256)), y * 255 / height);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 60);
    return bytes;
}

// A photo of about the given size: the noise picture grown until it is that large.
QByteArray jpegOfSize(int kilobytes, int *width, int *height)
{
    *width = 820;
    *height = 615;
    QByteArray bytes = jpeg(*width, *height);
    while (bytes.size() < kilobytes * 1024 * 9 / 10) {
        const double scale = std::sqrt(double(kilobytes * 1024) / qMax(bytes.size(), 1));
        *width = int(*width * scale) + 1;
        *height = int(*height * scale) + 1;
        bytes = jpeg(*width, *height);
    }
    return bytes;
}

bool generate(const QString &path, int reports, int photos, int photoKB)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generate"));
    db.setDatabaseName(path);
    if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok)
        return false;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    query.exec(QStringLiteral("BEGIN"));
    query.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '0.4'), "
                              "('documentImport', 'noAction'), ('content', 'old')"));
    query.exec(QStringLiteral("INSERT INTO kav (id, name, logo_align, headline_left, headline_center, headline_right, "
                              "footer_left, footer_center, footer_right, createdate, entrycounter, email_subject, "
                              "email_body, display_empty_categories) VALUES (1, 'Großbaustelle', 2, '', '', '', '', '', "
                              "'', '2020-01-01', 0, '', '', 0)"));
    query.prepare(QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                                 "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                 "env_temperature, env_humidity, progress, deficiencies, construction_material_sample, "
                                 "print_notice, print_telephone_notice) VALUES (?, ?, ?, '2020-01-01', '07:00', "
                                 "'16:00', '07:00', '', '', '', '', '', '', '', 0, 1, 1)"));
    for (int id = 1; id <= reports; ++id) {
        query.addBindValue(id);
        query.addBindValue(id % 3 == 0 ? 0 : 1);
        query.addBindValue(QString::number(id).rightJustified(4, QLatin1Char('0')));
        if (!query.exec())
            return false;
    }
    for (const char *table : CategoryTables)
        if (!fillCategory(db, QString::fromLatin1(table), reports))
            return false;

    int width = 0;
    int height = 0;
    const QByteArray picture = jpegOfSize(photoKB, &width, &height);
    const QByteArray thumbnail = jpeg(150, 112);
    std::printf("photo %d KB, thumbnail %d KB\n", picture.size() / 1024, thumbnail.size() / 1024);
    QSqlQuery image(db);
    image.prepare(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                 "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', %1, "
                                 "%2, ?, 'image/jpeg', 150, 112)")
                      .arg(width)
                      .arg(height));
    QSqlQuery photo(db);
    photo.prepare(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, "
                                 "date) VALUES (?, ?, ?, ?, ?, '', '', '2020-01-01')"));
    for (int id = 1; id <= photos; ++id) {
        image.addBindValue(id);
        image.addBindValue(picture);
        image.addBindValue(thumbnail);
        photo.addBindValue(id);
        photo.addBindValue(1 + (id - 1) % reports);
        photo.addBindValue(id / reports);
        photo.addBindValue(1 + id % 5);
        photo.addBindValue(id);
        if (!image.exec() || !photo.exec())
            return false;
    }
    query.exec(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES ('entry', %1), "
                              "('entry_photo', %2)")
                   .arg(reports)
                   .arg(photos));
    const bool committed = query.exec(QStringLiteral("COMMIT"));
    db.close();
    return committed;
}

qint64 runTimed(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return timer.elapsed();
}

// Peak resident memory since the last reset, in MB.
qint64 peakMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

// Every timed step starts with nothing waiting to be written, so that none pays for the
// writing of the steps before it.
void settle()
{
    ::sync();
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_lifecycle <new folder> [reports] [photos] [rows per category] [photo KB]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int reports = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3000;
    const int photos = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5000;
    RowsPerCategory = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 20;
    const int photoKB = argc > 5 ? QString::fromLocal8Bit(argv[5]).toInt() : 200;
    if (reports < 1 || photos < 0 || RowsPerCategory < 0 || photoKB < 1) {
        std::fprintf(stderr, "reports must be at least 1, photo KB at least 1\n");
        return 2;
    }
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s must be a new folder\n", qPrintable(folder));
        return 2;
    }
    ovx::PrintingAsker asker;
    ovx::Asker::setInstance(&asker);
    const QString path = folder + QStringLiteral("/Bench.qk2");
    const QString copy = folder + QStringLiteral("/Copy.qk2");
    QTextStream out(stdout);
    int status = 1;

    QElapsedTimer timer;
    timer.start();
    const bool generated = generate(path, reports, photos, photoKB);
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    if (generated) {
        out << "diary of " << reports << " reports, " << photos << " photos, " << QFileInfo(path).size() / 1048576
            << " MiB generated in " << timer.elapsed() << " ms\n";
        // The machine may be shared: baselines and repeated steps are taken three times and
        // their median is compared.
        constexpr int Rounds = 3;
        QByteArray check;
        QList<qint64> openBaselines;
        QList<qint64> saveBaselines;
        for (int round = 0; round < Rounds; ++round) {
            settle();
            const qint64 cp = runTimed(QStringLiteral("/usr/bin/cp"), {path, copy});
            const qint64 quick =
                runTimed(QStringLiteral("/usr/bin/sqlite3"), {copy, QStringLiteral("PRAGMA quick_check")}, &check);
            QFile::remove(copy);
            // A save flushes the new file to the disk, which cp does not: the same copy with its flush.
            settle();
            const qint64 cpAgain = runTimed(QStringLiteral("/usr/bin/cp"), {path, copy});
            const qint64 flush = runTimed(QStringLiteral("/usr/bin/sync"), {copy});
            QFile::remove(copy);
            out << "baseline: cp " << cp << " ms + sqlite3 quick_check " << quick << " ms (" << check
                << ") = " << cp + quick << " ms; cp " << cpAgain << " ms + sync of the copy " << flush
                << " ms = " << cpAgain + flush << " ms\n";
            out.flush();
            openBaselines << cp + quick;
            saveBaselines << cpAgain + flush;
        }
        const qint64 openBaseline = median(openBaselines);
        const qint64 saveBaseline = median(saveBaselines);

        resetPeak();
        KAVDocument document;
        bool reportFailure = true;
        settle();
        timer.restart();
        const bool opened = document.open(path, reportFailure);
        const qint64 open = timer.elapsed();
        out << "open (first, tidying every report) " << open << " ms, peak " << peakMB() << " MB"
            << (opened ? "" : " FAILED") << "\n";
        out.flush();
        // cp + sync of the working copy into blocks taken now, as a first save takes them.
        QList<qint64> firstSaveBaselines;
        const auto takeFirstSaveBaseline = [&] {
            settle();
            const qint64 cp = runTimed(QStringLiteral("/usr/bin/cp"), {document.filepathWorkingCopy(), copy});
            const qint64 flush = runTimed(QStringLiteral("/usr/bin/sync"), {copy});
            QFile::remove(copy);
            firstSaveBaselines << cp + flush;
            out << "baseline of the first save: cp " << cp << " ms + sync of the copy " << flush << " ms = "
                << cp + flush << " ms\n";
        };
        QList<qint64> firstSaves;
        // The first save after an open: it rotates the backups.
        const auto firstSave = [&](const QString &content, const char *label) {
            QSqlQuery(KAVDocument::database())
                .exec(QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'content'").arg(content));
            settle();
            timer.restart();
            const int saved = document.save(QString());
            firstSaves << timer.elapsed();
            out << label << firstSaves.last() << " ms, peak " << peakMB() << " MB" << (saved == 0 ? "" : " FAILED")
                << "\n";
            if (saved == 0)
                takeFirstSaveBaseline();
            return saved == 0;
        };
        if (opened) {
            bool ok = firstSave(QStringLiteral("new"), "save (first, rotating the backups) ");
            QList<qint64> saves;
            for (int round = 0; round < Rounds; ++round) {
                QSqlQuery(KAVDocument::database())
                    .exec(QStringLiteral("UPDATE meta SET value = 'again %1' WHERE key = 'content'").arg(round));
                settle();
                timer.restart();
                const int savedAgain = document.save(QString());
                saves << timer.elapsed();
                ok = ok && savedAgain == 0;
                out << "save (repeated) " << saves.last() << " ms, peak " << peakMB() << " MB"
                    << (savedAgain == 0 ? "" : " FAILED") << "\n";
            }
            document.close();
            // Each later round opens the diary and saves it once, rotating the backups again.
            QList<qint64> opens;
            for (int round = 0; round < Rounds; ++round) {
                settle();
                timer.restart();
                const bool reopened = document.open(path, reportFailure);
                opens << timer.elapsed();
                ok = ok && reopened;
                out << "open (again) " << opens.last() << " ms, peak " << peakMB() << " MB"
                    << (reopened ? "" : " FAILED") << "\n";
                if (reopened)
                    ok = firstSave(QStringLiteral("reopened %1").arg(round), "save (first after opening again) ") && ok;
                document.close();
            }
            out.flush();
            status = ok ? 0 : 1;
            const auto ratio = [](qint64 step, qint64 baseline) {
                return QString::number(double(step) / qMax<qint64>(baseline, 1), 'f', 2);
            };
            const qint64 firstSaveBaseline = median(firstSaveBaselines);
            out << "ratios (medians of " << Rounds << " or more): first open " << ratio(open, openBaseline)
                << ", open " << ratio(median(opens), openBaseline) << " (to cp + quick_check " << openBaseline
                << " ms); first save " << ratio(median(firstSaves), firstSaveBaseline)
                << " (to cp + sync into blocks taken alike " << firstSaveBaseline << " ms; to cp + sync "
                << ratio(median(firstSaves), saveBaseline) << "), repeated save " << ratio(median(saves), saveBaseline)
                << " (to cp + sync " << saveBaseline << " ms)\n";
        }
        document.releaseModels();
    } else {
        std::fprintf(stderr, "cannot generate the diary\n");
    }
    ovx::Asker::setInstance(nullptr);
    QDir(folder).removeRecursively();
    return status;
}
