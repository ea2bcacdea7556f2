#pragma once
// A large diary for the timing programs that open and save one, and the timing of an outside
// program beside it.
#include "benchsupport.h"
#include "kavschema.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {
// Tables of a report's categories, each filled with this many rows per report.
inline const char *const CategoryTables[] = {"entry_attendee",         "entry_workforce",           "entry_time_recording",
                                      "entry_progress",         "entry_task",                "entry_constructionmeasure",
                                      "entry_constructionmaterial", "entry_scheduleddelivery", "entry_telephone_notice",
                                      "entry_concern",          "entry_equipment"};
inline int RowsPerCategory = 20;

inline QVariant valueOfType(const QString &declared, int n)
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
inline bool fillCategory(QSqlDatabase db, const QString &table, int reports)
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
inline QByteArray jpeg(int width, int height)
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
inline QByteArray jpegOfSize(int kilobytes, int *width, int *height)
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

inline bool generate(const QString &path, int reports, int photos, int photoKB)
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

inline qint64 runTimed(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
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

// Writes bytes copies of fill from the descriptor's position on; false when a write failed.
inline bool writeFill(int fd, qint64 bytes, char fill)
{
    const QByteArray block(1 << 20, fill);
    for (qint64 done = 0; done < bytes;) {
        const ssize_t written = ::write(fd, block.constData(), size_t(qMin<qint64>(block.size(), bytes - done)));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Puts every timed step into the same state of the memory and the disk: a file of the given
// size is written beside and removed (what the step before took of the page cache is taken and
// freed alike), and nothing is left waiting to be written.
inline void sameMemoryState(const QString &folder, qint64 bytes)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/.memory-state"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeFill(fd, bytes, 'x');
        ::close(fd);
        ::unlink(path.constData());
    }
    ::sync();
}

// Overwrites every byte of an existing file in place with bytes no diary holds.
inline bool overwriteWithJunk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool ok = ::fstat(fd, &info) == 0 && writeFill(fd, info.st_size, 'z');
    return ::close(fd) == 0 && ok;
}

// Drops a file's pages from memory (after a sync), so that the next read comes from the disk.
inline void dropFromMemory(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Another program writing to the same disk: the timing program run again as a child
// ("<program> --competing-writer-child <file>") that writes the file in passes of 512 MB, each cut
// back to nothing first and flushed at its end, until it is ended. The disk holds at most one
// pass of it.
constexpr const char *CompetingWriterOption = "--competing-writer-child";

// The child's part; call first thing in main(): runs the writer (never returning) when the
// program was started as one.
inline void runCompetingWriterIfAsked(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], CompetingWriterOption) != 0)
        return;
    const int fd = ::open(argv[2], O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        ::_exit(1);
    const QByteArray block(1 << 20, 'w');
    bool told = false;
    for (;;) {
        if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
            ::_exit(1);
        for (int i = 0; i < 512; ++i) {
            if (::write(fd, block.constData(), size_t(block.size())) != block.size())
                ::_exit(1);
            // The parent starts its timing once the writer is under way.
            if (!told && i == 63) {
                std::fputs("writing\n", stdout);
                std::fflush(stdout);
                told = true;
            }
        }
        ::fdatasync(fd);
    }
}

// The writer as seen from the timing program: start() before a timed step, stop() after it
// (also when disabled, both do nothing). Its file is removed when it stops.
class CompetingWriter
{
public:
    CompetingWriter(const QString &file, bool enabled)
        : m_file(file)
        , m_enabled(enabled)
    {
    }
    ~CompetingWriter() { stop(); }
    void start()
    {
        if (!m_enabled)
            return;
        stop();
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(CompetingWriterOption), m_file});
        if (!m_process.waitForStarted(-1) || !m_process.waitForReadyRead(-1))
            std::fprintf(stderr, "the competing writer did not start\n");
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
        if (m_enabled)
            QFile::remove(m_file);
    }

private:
    QString m_file;
    bool m_enabled;
    QProcess m_process;
};
} // namespace bench
