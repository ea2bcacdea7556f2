// Time of Velmora's initial import of a diary with real-sized JPEG photos next to a plain SQLite
// copy of the same rows (companies, reports, defects, photo rows and pictures) into the same
// empty project file, in one transaction through an attached diary; then the time of an update
// import that finds nothing changed.
//   bench_updateimport [defects] [photos] [rounds]   (default 3000 defects, 10000 photos, 3)
// Every photo has a picture row of its own: a 1000 x 750 JPEG of about 115 kB (the stored photo
// size) and its thumbnail, so the default diary holds about 1.15 GB. The rounds alternate which
// of the two goes first; the medians and their ratio (import / plain copy) are printed.
//   bench_updateimport growth [defects] [photos] [rounds]   (default 3000, 10000, 3)
// The same at that size and at ten times it, with pictures of 200 x 150 (the rows, not the
// picture bytes, grow), and besides the update that finds nothing changed an update after every
// defect's description changed in the diary; it prints the growth of each from one size to the
// other.
#include "messageboxport.h"
#include "dialogrunner.h"
#include "kavschema.h"
#include "woxostreldataimport.h"
#include "woxproject.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace {
// Answers every box with its last button ("Später speichern", "Nein") and prints nothing.
class QuietPort : public ovx::UnattendedPort
{
public:
    ovx::Reply ask(const ovx::Message &request) override
    {
        ovx::Reply answer;
        // The last of the custom buttons is picked by its index, so with three buttons the answer
        // is 2. A box without custom buttons gets Ok. Nothing waits for a user, who would
        // otherwise be part of the measured time.
        if (!request.customButtons.isEmpty())
            answer.customButton = request.customButtons.size() - 1;
        else
            answer.button = ovx::BoxButton::Ok;
        return answer;
    }
};

// Processor time of this process so far (user and system), in milliseconds.
qint64 cpuMs()
{
    rusage usage{};
    // RUSAGE_SELF adds up all threads of the process, so the processor time can exceed the elapsed
    // time when work runs in parallel.
    getrusage(RUSAGE_SELF, &usage);
    // The microseconds of both parts are added before the division: 1.7 s user and 2.6 s system
    // give 3 * 1000 + 1,300,000 / 1000 = 4300 ms.
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Encodes in memory: the buffer writes straight into bytes, which are later bound as a blob
// without a detour through a file.
QByteArray jpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// A site photo as the diary stores it: 1000 x 750 with fine detail, about 115 kB as JPEG.
QImage sitePhoto(int seed)
{
    // Format_RGB32 stores 32 bits a pixel, which is what lets the loop below write a scan line as
    // an array of QRgb.
    QImage image(1000, 750, QImage::Format_RGB32);
    // A fixed seed gives the same picture on each run, so the diaries of two runs can be compared.
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Values from 0 to 12, drawn anew for each pixel. Without this noise the smooth
            // gradients would shrink to a far smaller JPEG than a real photo.
            const int noise = int(random.bounded(13));
            // The % 256 keeps each channel in range. At x = 999, seed 15 and noise 12, red is 199
            // + 12 + 255 = 466, which wraps to 210.
            line[x] = qRgb((x / 5 + noise + seed * 17) % 256, (y / 4 + noise) % 256, ((x + y) / 7 + noise) % 256);
        }
    }
    return image;
}

// Both members hold encoded JPEG bytes, ready to bind, so filling the diary costs no further
// encoding per photo.
struct Picture {
    QByteArray image;
    QByteArray thumbnail;
};

// Ten defects a report, the photos spread over the defects; the pictures come from a pool of
// distinct JPEGs, but every photo gets a row of its own.
bool fill(QSqlDatabase db, int defects, int photos, const QVector<Picture> &pool)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    // Rounds up, so that the last defects have a report too: 3000 defects give 300 reports, 3001
    // give 301. The report id computed for a defect below, (id - 1) / 10 + 1, relies on this.
    const int reports = (defects + 9) / 10;
    // Prepared once and run for each row; every pass binds the full set of values again, in the
    // order of the marks.
    query.prepare("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                  "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                  "deficiencies, construction_material_sample, print_notice, print_telephone_notice, user_id, "
                  "creation_date, exported_by_app) VALUES (?, 0, ?, ?, '07:00', '16:00', '07:00', '', '', '', '', '', "
                  "'', '', 0, 1, 1, 'ab', ?, 0)");
    for (int id = 1; id <= reports; ++id) {
        query.addBindValue(id);
        query.addBindValue(QString::number(id).rightJustified(4, QLatin1Char('0')));
        query.addBindValue(QDate(2020, 1, 1).addDays(id));
        query.addBindValue(QDateTime(QDate(2020, 1, 1).addDays(id), QTime(8, 0)));
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
                  "telephone, telefax, mobile, email, pos) VALUES (?, 2, 'Gewerk', '', '', ?, '', '', '', '', '', '', "
                  "'', ?)");
    // Category 2 is also what the plain copy selects by, so it takes all twenty companies. The
    // defects below use the ids 1 to 20.
    for (int id = 1; id <= 20; ++id) {
        query.addBindValue(id);
        query.addBindValue(QStringLiteral("Firma %1").arg(id));
        query.addBindValue(id);
        if (!query.exec())
            return false;
    }
    // Spreads the remainder over the first defects. With 10000 photos and 3000 defects, the first
    // 1000 get 4 and the other 2000 get 3, which makes 10000 again. The division needs at least
    // one defect, and the lambda is called just from the loops over the defects.
    const auto photosOf = [defects, photos](int defect) { return photos / defects + (defect <= photos % defects ? 1 : 0); };
    query.prepare("INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
                  "roombook_number, pos, image_cnt) VALUES (?, ?, 4, ?, ?, '2020-02-01', ?, '', ?, ?)");
    for (int id = 1; id <= defects; ++id) {
        query.addBindValue(id);
        // Defects 1 to 10 belong to report 1, 11 to 20 to report 2; pos below restarts at 1 in
        // each report. The fixed type 4 in the statement is what the plain copy selects defects
        // by.
        query.addBindValue((id - 1) / 10 + 1);
        query.addBindValue(QStringLiteral("Mangel %1").arg(id));
        query.addBindValue(1 + id % 20);
        query.addBindValue(QStringLiteral("Raum %1").arg(id % 7));
        query.addBindValue((id - 1) % 10 + 1);
        // The stored count has to agree with the photo rows written further down, so both come
        // from photosOf().
        query.addBindValue(photosOf(id));
        if (!query.exec())
            return false;
    }
    // A query object holds one prepared statement at a time. The picture and photo inserts
    // alternate, so a second object saves preparing them again for each photo.
    QSqlQuery image(db);
    image.prepare("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                  "thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', 1000, 750, ?, 'image/jpeg', 160, 120)");
    query.prepare("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, date, "
                  "relation_id) VALUES (?, ?, ?, 2, ?, ?, '', '2020-02-01', ?)");
    int photoId = 0;
    for (int defect = 1; defect <= defects; ++defect) {
        for (int i = 0; i < photosOf(defect); ++i) {
            ++photoId;
            // With a pool of 16, photo 1 takes picture 1 and photo 16 takes picture 0. The bytes
            // repeat, but each photo gets its own image row, so an import has the full volume to
            // write.
            const Picture &picture = pool.at(photoId % pool.size());
            image.addBindValue(photoId);
            image.addBindValue(picture.image);
            image.addBindValue(picture.thumbnail);
            if (!image.exec())
                return false;
            query.addBindValue(photoId);
            // The photo has to name the same report as its defect, hence the formula used for the
            // defects above. Its relation_id, bound last, is the defect's own id.
            query.addBindValue((defect - 1) / 10 + 1);
            query.addBindValue(i + 1);
            query.addBindValue(photoId);
            query.addBindValue(QStringLiteral("Foto %1").arg(photoId));
            query.addBindValue(defect);
            if (!query.exec())
                return false;
        }
    }
    return query.exec("COMMIT");
}

// Encodes the pool of sixteen photos first, then creates the tables and fills them. A false result
// means that opening, the create script or an insert failed.
bool buildDiary(const QString &path, int defects, int photos, bool smallPictures = false)
{
    QVector<Picture> pool;
    for (int seed = 0; seed < 16; ++seed) {
        // Thumbnails are scaled from this image after any reduction. 1000 x 750, 200 x 150 and 160
        // x 120 are all 4:3, so keeping the aspect ratio still gives exactly the sizes asked for.
        QImage photo = sitePhoto(seed);
        if (smallPictures)
            photo = photo.scaled(200, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pool.append({jpeg(photo, 85), jpeg(photo.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation), 85)});
    }
    bool built = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        built = db.open() && KavSchema::runScript(db, KavSchema::DiaryCreateScript) == KavSchema::ScriptResult::Ok
                && fill(db, defects, photos, pool);
        db.close();
    }
    // Comes after the block because the connection can be removed cleanly just when no handle or
    // query on it is left; the name "bench" is then free for the next diary.
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return built;
}

// The plain copy: the rows the import writes, copied by SQL from the attached diary into a copy
// of the empty project file, in one transaction.
qint64 plainCopy(const QString &emptyProject, const QString &target, const QString &diary)
{
    // QFile::copy() does not overwrite, so a leftover target would make the copy fail.
    QFile::remove(target);
    if (!QFile::copy(emptyProject, target))
        return -1;
    QElapsedTimer timer;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(target);
        // Started after the project file was copied, so that its creation is not measured; opening
        // and attaching are.
        timer.start();
        if (db.open()) {
            QSqlQuery query(db);
            // Attaching puts both files on one connection, so each INSERT ... SELECT moves its
            // rows inside SQLite. The path is bound as a value and needs no quoting.
            query.prepare(QStringLiteral("ATTACH DATABASE ? AS diary"));
            query.addBindValue(diary);
            ok = query.exec();
            // Companies and reports come before the defects that refer to them, and pictures
            // before the photo rows. The diary's ids are kept as they are, so references such as
            // company_id and image_id hold without any mapping; this works because the target
            // starts empty.
            const char *const statements[] = {
                "BEGIN EXCLUSIVE TRANSACTION",
                "INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, telephone, telefax, "
                "mobile, email, pos, modified, ostrel_id) SELECT id, type, firstname, lastname, company, street, plz, "
                "city, telephone, telefax, mobile, email, pos, 0, id FROM diary.company WHERE category = 2",
                "INSERT INTO imported_report (id, ostrel_id, number, locked, user_id, creation_date, exported_by_app, "
                "import_version) SELECT id, id, number, locked, user_id, creation_date, exported_by_app, "
                "import_version FROM diary.entry WHERE id IN (SELECT entry_id FROM diary.entry_progress WHERE type = 4)",
                "INSERT INTO defect (id, number, description, company_id, type, user_id, creation_date, roomname, "
                "roombook_number, image_cnt, correction_instruction, priority, correction_date, status_id, reduction, "
                "ostrel_data_modified, imported_report_id, ostrel_id) SELECT p.id, printf('%04d', p.id), "
                "p.description, p.company_id, '', e.user_id, e.inspection_date, p.roomname, p.roombook_number, "
                "p.image_cnt, '', 'Normal', p.date, 1, 0, 0, p.entry_id, p.id FROM diary.entry_progress p JOIN "
                "diary.entry e ON p.entry_id = e.id WHERE p.type = 4",
                "INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                "thumbnail_width, thumbnail_height) SELECT i.id, i.image, i.image_ct, i.image_width, i.image_height, "
                "i.thumbnail, i.thumbnail_ct, i.thumbnail_width, i.thumbnail_height FROM diary.entry_photo f JOIN "
                "diary.image i ON i.id = f.photo_image_id WHERE f.type = 2",
                "INSERT INTO photo_info (id, caption, comment, date, defect_id, image_id, pos, ostrel_id) SELECT id, "
                "caption, '', date, relation_id, photo_image_id, pos, id FROM diary.entry_photo WHERE type = 2",
                "COMMIT TRANSACTION"};
            for (const char *statement : statements) {
                // Also covers a failed ATTACH: no statement runs then. After an error COMMIT is
                // not reached, and closing the connection drops the unfinished transaction.
                if (!ok)
                    break;
                ok = query.exec(QString::fromLatin1(statement));
                if (!ok)
                    std::fprintf(stderr, "plain copy: %s\n", qPrintable(query.lastError().text()));
            }
            query.exec(QStringLiteral("DETACH DATABASE diary"));
        }
        db.close();
    }
    // Read after the commit and the close, so writing the data out counts, but before the target
    // is deleted.
    const qint64 elapsed = timer.elapsed();
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    QFile::remove(target);
    // Failure is reported as -1, which runCopy in timeSize() tests for; an elapsed time is 0 or
    // more.
    return ok ? elapsed : -1;
}

int photoRows(const WOXProject &project)
{
    QSqlQuery count(project.connection());
    // A failed query gives -1, which cannot be mistaken for a number of photos.
    const int rows = count.exec("SELECT COUNT(*) FROM photo_info") && count.next() ? count.value(0).toInt() : -1;
    // Ends the read on the project's own connection before the work on it goes on.
    count.finish();
    return rows;
}

// The initial import into a new project saved beside the diary; with an update, also the time
// of an update import that finds nothing changed.
bool importOnce(const QString &folder, const QString &diary, int photos, qint64 *initialMs, qint64 *initialCpuMs,
                qint64 *updateMs, qint64 *changedMs = nullptr, int defects = 0)
{
    const QString path = folder + QStringLiteral("/import.fxp");
    WOXProject project;
    // The project is created and saved before the clock starts, so the time covers the import
    // alone.
    if (!project.createProject() || project.saveProject(path) != ovx::SaveResult::Saved)
        return false;
    QElapsedTimer timer;
    const qint64 cpu = cpuMs();
    timer.start();
    bool ok = false;
    {
        // The block ends this import object before an update import on the same project is made.
        // Both times are taken ahead of the checks, so counting the photo rows is not measured.
        WOXOstrelDataImport import(&project, nullptr);
        import.initialImport(WOXOstrelDataImport::DiarySource, diary);
        *initialMs = timer.elapsed();
        *initialCpuMs = cpuMs() - cpu;
        // An import that stopped early would look fast, so it has to be committed, and both its
        // own counter and the rows in the project must equal the number of photos.
        ok = import.committed() && import.counts().newPhotos == photos && photoRows(project) == photos;
    }
    // A null updateMs skips this step; timeSize() passes null in the rounds that do not measure
    // updates.
    if (ok && updateMs) {
        // Clears the change records left by the initial import before the update is timed.
        project.changes().clear();
        timer.restart();
        WOXOstrelDataImport update(&project, nullptr);
        update.updateImport(false, 0, WOXOstrelDataImport::DiarySource);
        *updateMs = timer.elapsed();
        // New defects or photos would mean the update had work to do, and its time would not be
        // that of an unchanged diary.
        ok = update.committed() && update.counts().newDefects == 0 && update.counts().newPhotos == 0;
    }
    if (ok && changedMs) {
        // Every defect's description changed in the diary: each is written again.
        bool changed = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
            db.setDatabaseName(diary);
            // Appending makes each description differ from the one just imported. The diary file
            // is shared by all rounds, so the suffix piles up: round 2 imports "Mangel 1
            // (geändert)" and then adds a second one. The temporary query is gone by the end of
            // the statement, before the connection closes.
            changed = db.open()
                      && QSqlQuery(db).exec(QStringLiteral("UPDATE entry_progress SET description = description || "
                                                           "' (geändert)' WHERE type = 4"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("change"));
        project.changes().clear();
        timer.restart();
        WOXOstrelDataImport update(&project, nullptr);
        update.updateImport(false, 0, WOXOstrelDataImport::DiarySource);
        *changedMs = timer.elapsed();
        // Each defect has to count as updated. The caller must therefore pass the real number of
        // defects along with changedMs, as the default of 0 would not match.
        ok = changed && update.committed() && update.counts().updatedDefects == defects;
    }
    project.changes().clear();
    project.closeProject();
    // Removes the project and any file beside it named import.*, so that the next round starts
    // from nothing.
    for (const QString &name : QDir(folder).entryList({QStringLiteral("import.*")}, QDir::Files))
        QFile::remove(folder + QLatin1Char('/') + name);
    return ok;
}

// Takes a copy, since it sorts. An even number of values gives the upper of the middle two: with
// four, index 2, the third. The list must not be empty; main() ensures at least one round, and the
// last round always measures an update.
qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Two decimals, so 1234 ms reads "1.23 s".
QString seconds(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 2) + QStringLiteral(" s");
}
// The medians of one diary size.
struct SizeTimes {
    qint64 import = -1;
    qint64 copy = -1;
    qint64 update = -1;
    // Measured in growth runs alone; otherwise it stays -1.
    qint64 changed = -1;
};

// Builds the diary of that size and times the rounds; false when a step failed.
bool timeSize(const QString &folder, int defects, int photos, int rounds, bool growth, QTextStream &out,
              SizeTimes *times)
{
    const QString diary = folder + QStringLiteral("/bench.qk2");
    // Both sizes use the same file names in one folder, so nothing of an earlier diary may be
    // left.
    QFile::remove(diary);
    if (!buildDiary(diary, defects, photos, growth)) {
        std::fprintf(stderr, "the diary could not be built\n");
        return false;
    }
    // Made once per size. plainCopy() starts each round from a copy of this file, while
    // importOnce() creates its own new project the same way.
    const QString emptyProject = folder + QStringLiteral("/empty.fxp");
    {
        WOXProject project;
        if (!project.createProject() || project.saveProject(emptyProject) != ovx::SaveResult::Saved) {
            std::fprintf(stderr, "the empty project could not be made\n");
            return false;
        }
        project.closeProject();
    }
    out << defects << " defects, " << photos << " photos, diary of "
        << QString::number(double(QFileInfo(diary).size()) / 1e9, 'f', 2) << " GB\n";
    // Flushed here and after each round so that progress shows during a long run.
    out.flush();

    QVector<qint64> imports;
    QVector<qint64> copies;
    QVector<qint64> updates;
    QVector<qint64> changes;
    for (int round = 0; round < rounds; ++round) {
        qint64 import = -1;
        qint64 copy = -1;
        qint64 importCpu = 0;
        qint64 copyCpu = 0;
        qint64 update = -1;
        qint64 changed = -1;
        // Growth takes the updates in every round, else in the last.
        const bool updating = growth || round == rounds - 1;
        // The null pointers switch off the updates that this round does not measure.
        const auto runImport = [&] {
            return importOnce(folder, diary, photos, &import, &importCpu, updating ? &update : nullptr,
                              growth ? &changed : nullptr, defects);
        };
        const auto runCopy = [&] {
            // Taken around the whole of plainCopy(), so the processor time includes copying the
            // empty project, which the elapsed time leaves out.
            const qint64 cpu = cpuMs();
            copy = plainCopy(emptyProject, folder + QStringLiteral("/plain.fxp"), diary);
            copyCpu = cpuMs() - cpu;
            return copy >= 0;
        };
        // The plain copy goes first in rounds 1 and 3, the import in round 2, so that neither
        // always profits from a file cache the other has warmed. The && skips the second when the
        // first fails.
        const bool ok = round % 2 == 0 ? runCopy() && runImport() : runImport() && runCopy();
        if (!ok) {
            std::fprintf(stderr, "round %d failed\n", round + 1);
            return false;
        }
        imports << import;
        copies << copy;
        if (updating)
            updates << update;
        if (growth)
            changes << changed;
        out << "round " << round + 1 << ": initial import " << seconds(import) << " (processor "
            << seconds(importCpu) << "), plain SQLite copy " << seconds(copy) << " (processor " << seconds(copyCpu)
            << ")";
        if (growth)
            out << ", updates " << seconds(update) << " and " << seconds(changed);
        out << "\n";
        out.flush();
    }
    // Each median is taken on its own, so the import and the copy in the ratio may come from
    // different rounds. Without growth the updates hold one value, that of the last round.
    times->import = median(imports);
    times->copy = median(copies);
    times->update = median(updates);
    times->changed = growth ? median(changes) : -1;
    out << "median: initial import " << seconds(times->import) << ", plain SQLite copy " << seconds(times->copy) << "\n";
    // The divisor is at least 1 ms, as a very small diary can be copied in 0 ms.
    out << "ratio initial import / plain copy: "
        << QString::number(double(times->import) / qMax<qint64>(1, times->copy), 'f', 2) << "\n";
    out << "update import that finds nothing changed: " << seconds(times->update) << "\n";
    if (growth)
        out << "update import after every defect's description changed: " << seconds(times->changed) << "\n";
    out.flush();
    QFile::remove(diary);
    QFile::remove(emptyProject);
    return true;
}

// The factor from the small size to the large one: 5500 ms after 500 ms gives "11.0".
QString growthOf(qint64 large, qint64 small)
{
    return QString::number(double(large) / qMax<qint64>(1, small), 'f', 1);
}
} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication exists, whose constructor picks the platform;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QuietPort recorded;
    ovx::UserPort::setInstance(&recorded);
    // Dialogs count as accepted without being run, so none of them blocks the timing.
    ovx::setDialogRunner([](QDialog *) { return int(QDialog::Accepted); });
    QStringList args = app.arguments().mid(1);
    const bool growth = !args.isEmpty() && args.first() == QLatin1String("growth");
    // With the word taken out, the numbers stand at the same positions in both modes.
    if (growth)
        args.removeFirst();
    const int defects = args.size() > 0 ? args.at(0).toInt() : 3000;
    const int photos = args.size() > 1 ? args.at(1).toInt() : 10000;
    // At least one round, because median() needs a value.
    const int rounds = qMax(1, args.size() > 2 ? args.at(2).toInt() : 3);
    QTemporaryDir dir;
    QTextStream out(stdout);

    SizeTimes usual;
    if (!timeSize(dir.path(), defects, photos, rounds, growth, out, &usual))
        return 1;
    if (growth) {
        SizeTimes large;
        // With the defaults this is 30000 defects and 100000 photos. The first size has removed
        // its diary and empty project by now, which frees the disk space.
        if (!timeSize(dir.path(), defects * 10, photos * 10, rounds, growth, out, &large))
            return 1;
        // Strictly linear work would give 10.0; the goal of 11 leaves a tenth more for overhead
        // and noise.
        out << "growth for ten times the defects and photos: initial import " << growthOf(large.import, usual.import)
            << ", plain copy " << growthOf(large.copy, usual.copy) << ", update finding nothing changed "
            << growthOf(large.update, usual.update) << ", update after every description changed "
            << growthOf(large.changed, usual.changed) << " (goal: each <= 11, linear)\n";
    }
    // The port is a local of main(), so its pointer is withdrawn before it goes out of scope.
    ovx::UserPort::setInstance(nullptr);
    return 0;
}
