// Times the import of one exchange file (reports x photos, with attendees, workforce, time
// recording and defects) into a diary of many reports through the exchange engine, next to two
// baselines over a copy of the same diary in the same run:
// - the bulk copy: INSERT ... SELECT of the same rows, table by table;
// - the row-by-row import: the same rows read from the exchange file and inserted one by one
//   with statements prepared once, in one transaction, with the same durability as the engine's
//   (the plainest honest per-row import).
// Both baselines write the rows the diary keeps, as the import does: the five report texts in
// their rich-text form (converted as the diary converts them), a report's deficiencies text as a
// defect row of its own, the report numbers in the diary's width (its own numbers widened first
// when the file holds a longer one). After the first round the bench checks that each baseline's
// diary holds the rows the import's holds. Each baseline is also timed writing the rows as they
// are in the file (plain texts, numbers and deficiencies as they come), printed for comparison.
// Usage: bench_exchangeimport [folder] [diaryReports reports photos [once] | progress]
// Without a shape it takes each of five in turn: a 5000-report diary and 50 reports x 20
// photos, a 300-report diary and 200 reports x 5 photos, a 300-report diary and 50 reports
// without photos (goal: import <= 2x the bulk copy), and a 300-report diary with 2,000 and with
// 10,000 reports without photos (goals: import <= 3x the row-by-row import; 10,000 reports cost
// <= 5.5x what 2,000 do, both imported again in turns for it; the import's working memory flat
// in the number of reports), then the
// progress box's share of the import of 2,000 reports as the window runs it (goal: <= 10 %; alone
// with "progress" as the shape). Every goal is printed beside its figure. "once" after a shape runs
// each side of it a single time (for callgrind: --toggle-collect on the import or the row-by-row
// copy gives instruction counts that the machine's load does not change) and keeps the diary the
// import wrote as Imported.qk2 in the folder.
#include "benchsupport.h"
#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavreportsynchronisation.h"
#include "kavschema.h"
#include "messageboxport.h"
#include "ovxstartup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlRecord>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <malloc.h>

namespace {
using bench::exec;

bool createFile(const QString &path, const QString &schema, const std::function<bool(QSqlDatabase)> &fill)
{
    QFile::remove(path);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-create"));
        db.setDatabaseName(path);
        ok = db.open() && KavSchema::runScript(db, schema) == KavSchema::ScriptResult::Ok && db.transaction()
             && fill(db) && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-create"));
    return ok;
}

// A diary of many reports, each with two attendees and two photos of small pictures, its texts
// stored as the diary stores them (rich text, so that opening it converts nothing).
bool fillDiary(QSqlDatabase db, int reports)
{
    QSqlQuery query(db);
    if (!exec(query, QStringLiteral("INSERT INTO kav (id, name, logo_align, headline_left, headline_center, "
                                    "headline_right, footer_left, footer_center, footer_right, createdate, entrycounter, "
                                    "email_subject, email_body, display_empty_categories) VALUES (1, 'Haus', 0, '', '', "
                                    "'', '', '', '', '2015-01-01T00:00:00', 0, '', '', 0)")))
        return false;
    QSqlQuery entry(db), attendee(db), photo(db), image(db);
    entry.prepare(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, tests, interventions, special_incidents, "
        "notice) VALUES (?, 1, ?, ?, '08:00:00.000', '16:00:00.000', '08:00:00.000', '', '', '', '', '', ?, '', 0, 1, 1, "
        "?, ?, ?, ?)"));
    attendee.prepare(QStringLiteral("INSERT INTO entry_attendee (id, entry_id, comment, pos) VALUES (?, ?, 'da', ?)"));
    image.prepare(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                                 "thumbnail_width, thumbnail_height) VALUES (?, 'image/jpeg', 8, 8, ?, 'image/jpeg', 8, 8)"));
    photo.prepare(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, date) "
                                 "VALUES (?, ?, ?, 1, ?, '', '', '2015-01-01')"));
    const QByteArray small(300, 'p');
    const QString text = KAVDocumentModels::richTextOf(QStringLiteral("Text"));
    const QString empty = KAVDocumentModels::richTextOf(QString());
    int rowId = 1;
    for (int r = 1; r <= reports; ++r) {
        entry.addBindValue(r);
        entry.addBindValue(QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')));
        entry.addBindValue(QDate(2000, 1, 1).addDays(r).toString(Qt::ISODate));
        entry.addBindValue(text);
        for (int field = 0; field < 4; ++field)
            entry.addBindValue(empty);
        if (!entry.exec())
            return false;
        for (int i = 1; i <= 2; ++i) {
            attendee.addBindValue(rowId++);
            attendee.addBindValue(r);
            attendee.addBindValue(i);
            image.addBindValue(small);
            image.addBindValue(small);
            if (!attendee.exec() || !image.exec())
                return false;
            photo.addBindValue(rowId++);
            photo.addBindValue(r);
            photo.addBindValue(i);
            photo.addBindValue(image.lastInsertId());
            if (!photo.exec())
                return false;
        }
    }
    for (const char *table : {"entry", "entry_attendee", "entry_photo", "entry_workforce", "entry_time_recording",
                              "entry_progress", "company"}) {
        if (!exec(query, QStringLiteral("INSERT INTO id_generator VALUES ('%1', %2)")
                             .arg(QString::fromLatin1(table))
                             .arg(QString::fromLatin1(table) == QLatin1String("entry") ? reports : rowId)))
            return false;
    }
    return true;
}

// The exchange file: reports (dated before the diary's, so none asks to be renumbered) with
// photos of distinct pictures, attendees, workforce with time recording and defects.
bool fillExchange(QSqlDatabase db, int reports, int photos, const QByteArray &jpeg, const QByteArray &thumb)
{
    QSqlQuery query(db);
    for (const auto &meta : {qMakePair(QStringLiteral("database"), QStringLiteral("Bench.qk2")),
                             qMakePair(QStringLiteral("fileversion"), QStringLiteral("0.2")),
                             qMakePair(QStringLiteral("creationDateTime"), QStringLiteral("2016-05-04T10:22:33"))}) {
        query.prepare(QStringLiteral("INSERT INTO meta VALUES (?, ?)"));
        query.addBindValue(meta.first);
        query.addBindValue(meta.second);
        if (!query.exec())
            return false;
    }
    QSqlQuery entry(db), image(db), photo(db), row(db);
    entry.prepare(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, user_id, creation_date) VALUES (?, 0, ?, "
        "?, '08:00:00', '16:00:00', '08:00:00', 'sonnig', '', '', '20', '50', ?, ?, 0, 1, 1, 'AB', ?)"));
    image.prepare(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                                 "thumbnail_width, thumbnail_height) VALUES (?, 'image/jpeg', 1600, 1200, ?, 'image/jpeg', "
                                 "160, 120)"));
    photo.prepare(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, date) "
                                 "VALUES (?, ?, ?, ?, ?, 'Foto', '', '2000-01-01')"));
    int rowId = 1;
    for (int r = 1; r <= reports; ++r) {
        entry.addBindValue(r);
        entry.addBindValue(QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
        entry.addBindValue(QDate(1999, 1, 1).addDays(r).toString(Qt::ISODate));
        // Texts of their own in each report; the other texts are empty.
        entry.addBindValue(QStringLiteral("Fortschritt am Tag %1:\nDecke über Achse %1 betoniert").arg(r));
        entry.addBindValue(QStringLiteral("Riss in Wand %1").arg(r));
        entry.addBindValue(QDateTime(QDate(2016, 5, 1), QTime(0, 0)).addSecs(r).toString(Qt::ISODate));
        if (!entry.exec())
            return false;
        for (int p = 1; p <= photos; ++p) {
            QByteArray bytes = jpeg;
            bytes.append(QByteArray::number(r * 1000 + p));
            image.addBindValue(bytes);
            image.addBindValue(thumb);
            if (!image.exec())
                return false;
            photo.addBindValue(rowId++);
            photo.addBindValue(r);
            photo.addBindValue(p);
            photo.addBindValue(1 + p % 5);
            photo.addBindValue(image.lastInsertId());
            if (!photo.exec())
                return false;
        }
        for (int i = 1; i <= 2; ++i) {
            const int attendeeId = rowId++, workforceId = rowId++, recordingId = rowId++, defectId = rowId++;
            if (!exec(row, QStringLiteral("INSERT INTO entry_attendee VALUES (%1, %2, NULL, 'da', %3)").arg(attendeeId).arg(r).arg(i))
                || !exec(row, QStringLiteral("INSERT INTO entry_workforce VALUES (%1, %2, NULL, '', 3, 'Maurer', 24, %3)")
                                  .arg(workforceId).arg(r).arg(i))
                || !exec(row, QStringLiteral("INSERT INTO entry_time_recording VALUES (%1, %2, %3, 3, 'Maurer', '07:00:00', "
                                             "'15:00:00', 30, 24, 1)")
                                  .arg(recordingId).arg(r).arg(workforceId))
                || !exec(row, QStringLiteral("INSERT INTO entry_progress VALUES (%1, %2, 4, 'Riss', NULL, NULL, '', '', %3, 0)")
                                  .arg(defectId).arg(r).arg(i)))
                return false;
        }
    }
    return true;
}

// Which rows a baseline writes: those the diary keeps (as the import writes them), or the rows
// as they are in the exchange file.
enum class Rows { AsTheDiaryKeeps, AsInTheFile };

constexpr int Offset = 1000000;
// Ids of the defect rows made of the reports' deficiencies texts.
constexpr int DeficiencyOffset = 2000000;

const QStringList &richTextFields()
{
    static const QStringList fields{QStringLiteral("progress"), QStringLiteral("tests"), QStringLiteral("interventions"),
                                    QStringLiteral("special_incidents"), QStringLiteral("notice")};
    return fields;
}

// The width of the diary's report numbers (all numbers of a diary have one width: one row tells
// it) and the width they take with the file's reports: the longer of both. 0 when unreadable.
QPair<int, int> numberWidths(QSqlDatabase diary, QSqlDatabase exchange, const QString &exchangeSchema)
{
    QSqlQuery own(diary), longest(exchange);
    if (!exec(own, QStringLiteral("SELECT ifnull((SELECT length(number) FROM main.entry LIMIT 1), 4)")) || !own.next()
        || !exec(longest, QStringLiteral("SELECT ifnull(max(length(number)), 0) FROM %1.entry").arg(exchangeSchema))
        || !longest.next())
        return qMakePair(0, 0);
    const int diaryWidth = own.value(0).toInt();
    return qMakePair(diaryWidth, qMax(diaryWidth, longest.value(0).toInt()));
}

// The diary's own numbers widened to the width, as a widening leaves them.
bool widenDiaryNumbers(QSqlDatabase db, int width)
{
    QSqlQuery widen(db);
    widen.prepare(QStringLiteral("UPDATE main.entry SET number = substr('0000000000' || number, -?) "
                                 "WHERE length(number) < ?"));
    widen.addBindValue(width);
    widen.addBindValue(width);
    if (widen.exec())
        return true;
    std::fprintf(stderr, "widening: %s\n", qPrintable(widen.lastError().text()));
    return false;
}

// The same rows by INSERT ... SELECT into a copy of the diary, ids moved past the diary's. The
// rich texts come from a table of each distinct text of the file and its rich-text form.
bool insertSelect(const QString &diaryPath, const QString &exchangePath, Rows rows)
{
    const bool kept = rows == Rows::AsTheDiaryKeeps;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-baseline"));
        db.setDatabaseName(diaryPath);
        QSqlQuery query(db);
        ok = db.open() && exec(query, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"))
             && exec(query, QStringLiteral("ATTACH DATABASE '%1' AS x").arg(exchangePath))
             && exec(query, QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"))
             && exec(query, QStringLiteral("CREATE TEMP TABLE imap AS SELECT id AS old, id + (SELECT ifnull(max(id), 0) "
                                           "FROM main.image) AS new FROM x.image"))
             && exec(query, QStringLiteral("INSERT INTO main.image (id, image, image_ct, image_width, image_height, thumbnail, "
                                           "thumbnail_ct, thumbnail_width, thumbnail_height) SELECT m.new, image, image_ct, "
                                           "image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
                                           "thumbnail_height FROM x.image JOIN imap m ON m.old = x.image.id"));
        QString number = QStringLiteral("number");
        QString deficiencies = QStringLiteral("deficiencies");
        QStringList texts = richTextFields();
        if (ok && kept) {
            const QPair<int, int> widths = numberWidths(db, db, QStringLiteral("x"));
            const int width = widths.second;
            ok = width > 0 && (width == widths.first || widenDiaryNumbers(db, width))
                 && exec(query, QStringLiteral("CREATE TEMP TABLE rich (plain TEXT PRIMARY KEY, html TEXT NOT NULL)"));
            QStringList plainOnes;
            for (const QString &field : richTextFields())
                plainOnes << QStringLiteral("SELECT ifnull(%1, '') FROM x.entry").arg(field);
            QStringList distinct;
            ok = ok && exec(query, plainOnes.join(QStringLiteral(" UNION ")));
            while (ok && query.next())
                distinct << query.value(0).toString();
            KAVDocumentModels::RichTexts richTexts(KAVDocumentModels::TextSource::ExchangeFile);
            QSqlQuery insert(db);
            ok = ok && insert.prepare(QStringLiteral("INSERT INTO rich VALUES (?, ?)"));
            for (const QString &text : qAsConst(distinct)) {
                insert.addBindValue(text);
                insert.addBindValue(richTexts.of(text));
                ok = ok && insert.exec();
            }
            number = QStringLiteral("substr('0000000000' || number, -%1)").arg(width);
            deficiencies = QStringLiteral("''");
            for (QString &field : texts)
                field = QStringLiteral("(SELECT html FROM rich WHERE plain = ifnull(%1, ''))").arg(field);
        }
        ok = ok
             && exec(query, QStringLiteral("INSERT INTO main.entry SELECT id + %1, 0, persistent_document, "
                                           "persistent_document_ct, %2, inspection_date, inspection_time_from, "
                                           "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                           "env_temperature, env_humidity, %3, %4, %5, %6, %7, "
                                           "construction_material_sample, %8, print_notice, print_telephone_notice, "
                                           "progress_audio_id, user_id, creation_date, 0, '2016-05-04T10:22:33' FROM x.entry")
                                .arg(Offset)
                                .arg(number, texts.at(0), deficiencies, texts.at(1), texts.at(2), texts.at(3), texts.at(4)))
             && exec(query, QStringLiteral("INSERT INTO main.entry_photo SELECT p.id + 1000000, entry_id + 1000000, pos, "
                                           "type, m.new, caption, comment, company_id, date, relation_id FROM "
                                           "x.entry_photo p JOIN imap m ON m.old = p.photo_image_id"))
             && exec(query, QStringLiteral("INSERT INTO main.entry_attendee SELECT id + 1000000, entry_id + 1000000, "
                                           "company_id, comment, pos FROM x.entry_attendee"))
             && exec(query, QStringLiteral("INSERT INTO main.entry_workforce SELECT id + 1000000, entry_id + 1000000, "
                                           "company_id, comment, person_count, person_type, man_hours, pos FROM "
                                           "x.entry_workforce"))
             && exec(query, QStringLiteral("INSERT INTO main.entry_time_recording SELECT id + 1000000, entry_id + 1000000, "
                                           "workforce_id + 1000000, person_count, person_type, time_from, time_to, "
                                           "breaks, hours, pos FROM x.entry_time_recording"))
             && exec(query, QStringLiteral("INSERT INTO main.entry_progress SELECT id + 1000000, entry_id + 1000000, type, "
                                           "description, company_id, date, roomname, roombook_number, pos, image_cnt "
                                           "FROM x.entry_progress"));
        // A deficiencies text becomes a defect of its own behind the report's others.
        if (ok && kept)
            ok = exec(query, QStringLiteral("CREATE TEMP TABLE lastpos AS SELECT entry_id, max(pos) AS pos FROM "
                                            "x.entry_progress GROUP BY entry_id"))
                 && exec(query, QStringLiteral("INSERT INTO main.entry_progress SELECT e.id + %1, e.id + %2, 4, "
                                               "e.deficiencies, NULL, NULL, '', '', ifnull(l.pos, 0) + 1, 0 FROM x.entry e "
                                               "LEFT JOIN lastpos l ON l.entry_id = e.id WHERE ifnull(e.deficiencies, '') "
                                               "<> ''")
                                    .arg(DeficiencyOffset)
                                    .arg(Offset));
        ok = ok && exec(query, QStringLiteral("COMMIT TRANSACTION"));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-baseline"));
    return ok;
}

// The same rows read from the exchange file and inserted one by one into a copy of the diary,
// each statement prepared once, in one exclusive transaction on a connection set up as the
// document's (exclusive locking, SQLite's default durability: a full sync at the commit). Ids
// are moved past the diary's; pictures get new ids that the photos follow. Texts are converted
// as they come, each distinct text once.
bool rowByRow(const QString &diaryPath, const QString &exchangePath, Rows rows)
{
    const bool kept = rows == Rows::AsTheDiaryKeeps;
    bool ok = false;
    {
        QSqlDatabase diary = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-rows"));
        diary.setDatabaseName(diaryPath);
        QSqlDatabase exchange = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-rows-x"));
        exchange.setDatabaseName(exchangePath);
        exchange.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ok = diary.open() && exchange.open();
        QSqlQuery run(diary);
        ok = ok && exec(run, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"))
             && exec(run, QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
        int width = 0;
        if (ok && kept) {
            // The longest number of the file, read first, sets the width the diary's numbers take.
            const QPair<int, int> widths = numberWidths(diary, exchange, QStringLiteral("main"));
            width = widths.second;
            ok = width > 0 && (width == widths.first || widenDiaryNumbers(diary, width));
        }
        QHash<int, int> images;
        KAVDocumentModels::RichTexts richTexts(KAVDocumentModels::TextSource::ExchangeFile);
        // Deficiencies texts by report, and the last defect position of each report.
        QHash<int, QString> deficiencies;
        QHash<int, int> lastDefect;
        // One table: every row read, its values bound (ids moved, pictures translated) and inserted.
        const auto copy = [&](const QString &table, const std::function<void(const QString &, QVariant &)> &adjust) {
            QSqlQuery read(exchange);
            read.setForwardOnly(true);
            if (!exec(read, QStringLiteral("SELECT * FROM %1").arg(table)))
                return false;
            const QSqlRecord columns = read.record();
            QStringList names, marks;
            for (int c = 0; c < columns.count(); ++c) {
                if (table == QLatin1String("image") && columns.fieldName(c) == QLatin1String("id"))
                    continue;
                names << columns.fieldName(c);
                marks << QStringLiteral("?");
            }
            if (table == QLatin1String("entry")) {
                names << QStringLiteral("import_version");
                marks << QStringLiteral("?");
            }
            QSqlQuery insert(diary);
            if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))))) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(table), qPrintable(insert.lastError().text()));
                return false;
            }
            while (read.next()) {
                int position = 0;
                for (int c = 0; c < columns.count(); ++c) {
                    const QString name = columns.fieldName(c);
                    if (table == QLatin1String("image") && name == QLatin1String("id"))
                        continue;
                    QVariant value = read.value(c);
                    adjust(name, value);
                    insert.bindValue(position++, value);
                }
                if (table == QLatin1String("entry"))
                    insert.bindValue(position, QStringLiteral("2016-05-04T10:22:33"));
                if (!insert.exec()) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(table), qPrintable(insert.lastError().text()));
                    return false;
                }
                if (table == QLatin1String("image"))
                    images.insert(read.value(QStringLiteral("id")).toInt(), insert.lastInsertId().toInt());
                if (kept && table == QLatin1String("entry_progress")) {
                    int &last = lastDefect[read.value(QStringLiteral("entry_id")).toInt()];
                    last = qMax(last, read.value(QStringLiteral("pos")).toInt());
                }
            }
            return true;
        };
        const auto moved = [](const QString &name, QVariant &value) {
            if ((name == QLatin1String("id") || name == QLatin1String("entry_id") || name == QLatin1String("workforce_id"))
                && !value.isNull())
                value = value.toInt() + Offset;
        };
        int entryId = 0;
        ok = ok && copy(QStringLiteral("image"), [](const QString &, QVariant &) {})
             && copy(QStringLiteral("entry"), [&](const QString &name, QVariant &value) {
                    if (name == QLatin1String("id"))
                        entryId = value.toInt();
                    moved(name, value);
                    if (name == QLatin1String("locked") || name == QLatin1String("exported_by_app"))
                        value = 0;
                    if (!kept)
                        return;
                    if (richTextFields().contains(name)) {
                        value = richTexts.of(value.toString());
                    } else if (name == QLatin1String("number")) {
                        value = value.toString().rightJustified(width, QLatin1Char('0'));
                    } else if (name == QLatin1String("deficiencies")) {
                        if (!value.toString().isEmpty())
                            deficiencies.insert(entryId, value.toString());
                        value = QString(QLatin1String(""));
                    }
                });
        for (const char *table : {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress",
                                  "entry_photo", "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
                                  "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern", "entry_equipment"}) {
            ok = ok && copy(QString::fromLatin1(table), [&](const QString &name, QVariant &value) {
                     moved(name, value);
                     if (name == QLatin1String("photo_image_id") && !value.isNull())
                         value = images.value(value.toInt());
                 });
        }
        // A deficiencies text becomes a defect of its own behind the report's others.
        if (ok && !deficiencies.isEmpty()) {
            QSqlQuery defect(diary);
            ok = defect.prepare(QStringLiteral("INSERT INTO entry_progress VALUES (?, ?, 4, ?, NULL, NULL, '', '', ?, 0)"));
            for (auto it = deficiencies.cbegin(); ok && it != deficiencies.cend(); ++it) {
                defect.addBindValue(it.key() + DeficiencyOffset);
                defect.addBindValue(it.key() + Offset);
                defect.addBindValue(it.value());
                defect.addBindValue(lastDefect.value(it.key()) + 1);
                ok = defect.exec();
            }
            if (!ok)
                std::fprintf(stderr, "defects: %s\n", qPrintable(defect.lastError().text()));
        }
        ok = ok && exec(run, QStringLiteral("COMMIT TRANSACTION"));
        run.finish();
        diary.close();
        exchange.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-rows"));
    QSqlDatabase::removeDatabase(QStringLiteral("bench-rows-x"));
    return ok;
}

// Whether a baseline's diary holds the rows the import's holds: the same number of rows in
// each table, and every report (numbers, dates, texts) and defect the same, ids aside.
bool keepsTheImportsRows(const QString &importedPath, const QString &baselinePath, const char *baseline)
{
    bool same = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-compare"));
        db.setDatabaseName(baselinePath);
        QSqlQuery query(db);
        same = db.open() && exec(query, QStringLiteral("ATTACH DATABASE '%1' AS i").arg(importedPath));
        for (const char *table : {"entry", "entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress",
                                  "entry_photo", "image"}) {
            same = same
                   && exec(query, QStringLiteral("SELECT (SELECT count(*) FROM main.%1), (SELECT count(*) FROM i.%1)")
                                      .arg(QString::fromLatin1(table)))
                   && query.next();
            if (same && query.value(0) != query.value(1)) {
                std::fprintf(stderr, "%s: table %s has %d rows, the import's %d\n", baseline, table,
                             query.value(0).toInt(), query.value(1).toInt());
                same = false;
            }
        }
        const QString reports = QStringLiteral("SELECT number, inspection_date, ifnull(progress, ''), ifnull(tests, ''), "
                                               "ifnull(interventions, ''), ifnull(special_incidents, ''), "
                                               "ifnull(notice, ''), deficiencies FROM %1.entry");
        const QString defects = QStringLiteral("SELECT e.inspection_date, p.type, p.description, p.pos FROM "
                                               "%1.entry_progress p JOIN %1.entry e ON e.id = p.entry_id");
        for (const QString &rows : {reports, defects}) {
            for (const auto &order : {qMakePair(QStringLiteral("main"), QStringLiteral("i")),
                                      qMakePair(QStringLiteral("i"), QStringLiteral("main"))}) {
                same = same && exec(query, QStringLiteral("SELECT count(*) FROM (%1 EXCEPT %2)")
                                               .arg(rows.arg(order.first), rows.arg(order.second)))
                       && query.next();
                if (same && query.value(0).toInt() != 0) {
                    std::fprintf(stderr, "%s: %d rows of \"%s\" in %s only\n", baseline, query.value(0).toInt(),
                                 qPrintable(rows.arg(order.first)),
                                 order.first == QLatin1String("main") ? baseline : "the import's diary");
                    same = false;
                }
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-compare"));
    return same;
}

// One import through the engine: its time, and when asked its memory (its peak above the
// resident size it started from, and what it left resident), from memory given back to the
// system first.
struct EngineRun {
    double ms = -1;
    qint64 peakMB = -1;
    qint64 afterMB = -1;
};

// The diary opened as the main window opens it, its models built and every report row read
// (as the window's calendar reads them); null when it cannot be opened.
std::unique_ptr<KAVDocument> openAsTheWindowDoes(const QString &diary)
{
    // Hands what the diary tells to the port installed process-wide.
    static ovx::WindowPort installedPort;
    std::unique_ptr<KAVDocument> document(new KAVDocument(installedPort));
    if (!document->openDocumentConnection(diary)) {
        std::fprintf(stderr, "cannot open the diary\n");
        return nullptr;
    }
    document->setFilepath(diary);
    document->models().setupMasterModels();
    document->models().modelEntryAll()->reportDates();
    return document;
}

// The exchange file imported into the diary through the engine, the diary opened as the window
// opens it; ms -1 when a step failed.
EngineRun importThroughEngine(const QString &diary, const QString &exchange, int reports, bool measureMemory)
{
    EngineRun run;
    std::unique_ptr<KAVDocument> document = openAsTheWindowDoes(diary);
    if (!document)
        return run;
    if (measureMemory)
        malloc_trim(0);
    const qint64 before = bench::residentMB();
    bench::resetPeak();
    QElapsedTimer timer;
    timer.start();
    int imported = 0;
    {
        KAVReportSynchronisation engine(document.get());
        bool masterData = false;
        int inFile = 0;
        engine.importOneFile(exchange, reports, 0, inFile, masterData);
        for (const KAVReportSynchronisationResult &result : engine.results())
            imported += result.status == KAVReportSynchronisationResult::Status::Imported;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    if (measureMemory) {
        run.peakMB = bench::peakMB() - before;
        malloc_trim(0);
        run.afterMB = bench::residentMB() - before;
    }
    document.reset();
    KAVDocument::closeDocumentConnection();
    if (imported != reports) {
        std::fprintf(stderr, "only %d of %d reports came in\n", imported, reports);
        return run;
    }
    run.ms = ms;
    return run;
}

// The growth of the import's time from the smaller file to the larger, both imported into the
// same diary in turns (the order changing each round), so that changes of the machine's speed
// meet both alike; the ratio of the medians, -1 when a step failed. The shapes' own medians,
// timed a minute apart, follow the machine's speed too much to compare.
double growthInTurns(const QString &folder, int diaryReports, int smaller, int larger)
{
    struct Side {
        int reports;
        QString exchange;
        QString diary;
        QVector<double> times;
    };
    const QString template_ = folder + QStringLiteral("/growth-template.qk2");
    if (!createFile(template_, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, diaryReports); }))
        return -1;
    QVector<Side> sides;
    for (const int reports : {smaller, larger}) {
        const QString subfolder = folder + QStringLiteral("/growth-%1").arg(reports);
        QDir().mkpath(subfolder);
        Side side{reports, subfolder + QStringLiteral("/Bench.2016-05-04T10-22-33.qkz"),
                  subfolder + QStringLiteral("/Bench.qk2"), {}};
        if (!createFile(side.exchange, KAVReportSynchronisation::ExchangeSchema,
                        [&](QSqlDatabase db) { return fillExchange(db, reports, 0, QByteArray(), QByteArray()); }))
            return -1;
        sides.append(side);
    }
    std::printf("growth: diary of %d reports, %d and %d reports without photos imported in turns\n", diaryReports,
                smaller, larger);
    std::fflush(stdout);
    const int rounds = 5;
    for (int round = 0; round <= rounds; ++round) {
        double times[2] = {};
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (turn + round) % 2;
            Side &side = sides[which];
            QFile::remove(side.diary);
            QFile::copy(template_, side.diary);
            times[which] = importThroughEngine(side.diary, side.exchange, side.reports, false).ms;
            if (times[which] < 0)
                return -1;
            if (round > 0)
                side.times.append(times[which]);
        }
        std::printf("round %d: %d reports %.0f ms, %d reports %.0f ms%s\n", round + 1, smaller, times[0], larger,
                    times[1], round == 0 ? " (warming up)" : "");
        std::fflush(stdout);
    }
    QVector<double> medians;
    for (Side &side : sides) {
        std::sort(side.times.begin(), side.times.end());
        medians.append(side.times.at(side.times.size() / 2));
        QFile::remove(side.diary);
        QFile::remove(side.exchange);
        QDir().rmdir(QFileInfo(side.diary).path());
    }
    QFile::remove(template_);
    std::printf("growth: %d reports %.0f ms, %d reports %.0f ms (medians of %d rounds)\n", smaller, medians.at(0),
                larger, medians.at(1), rounds);
    return medians.at(1) / medians.at(0);
}

struct ShapeResult {
    double importMs = -1;
    double bulkMs = -1;
    double rowsMs = -1;
    // The baselines writing the rows as they are in the file.
    double fileBulkMs = -1;
    double fileRowsMs = -1;
    // Above the resident size the import started from: its peak, and what it left resident.
    qint64 peakMB = -1;
    qint64 afterMB = -1;
};

// One shape: the medians of its rounds, importMs -1 when a step failed.
// Once: a single round of each side, without warming up and without the memory round (for a
// run under callgrind, whose instruction counts need no warming).
ShapeResult timeShape(const QString &folder, int diaryReports, int reports, int photos, bool once)
{
    ShapeResult result;
    const QByteArray jpeg = bench::gradientJpeg(1600, 1200);
    const QByteArray thumb = bench::gradientJpeg(160, 120);
    const QString template_ = folder + QStringLiteral("/template.qk2");
    const QString diary = folder + QStringLiteral("/Bench.qk2");
    const QString bulk = folder + QStringLiteral("/Bulk.qk2");
    const QString rows = folder + QStringLiteral("/Rows.qk2");
    const QString fileBulk = folder + QStringLiteral("/FileBulk.qk2");
    const QString fileRows = folder + QStringLiteral("/FileRows.qk2");
    const QString exchange = folder + QStringLiteral("/Bench.2016-05-04T10-22-33.qkz");
    if (!createFile(template_, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, diaryReports); })
        || !createFile(exchange, KAVReportSynchronisation::ExchangeSchema,
                       [&](QSqlDatabase db) { return fillExchange(db, reports, photos, jpeg, thumb); })) {
        std::fprintf(stderr, "cannot create the files\n");
        return result;
    }
    std::printf("diary of %d reports, exchange file of %d reports x %d photos (%lld KB per picture, %lld MB)\n",
                diaryReports, reports, photos, qint64(jpeg.size() / 1024), QFileInfo(exchange).size() / 1000000);
    std::fflush(stdout);

    // One round to warm the page cache, then rounds that count, the five sides taking turns to
    // go first; the medians are compared. The warming round checks the baselines' rows. A last round of the import alone measures its memory,
    // from memory given back to the system first (which the timed rounds do not pay for).
    const int rounds = once ? 1 : reports >= 2000 ? 5 : 7;
    QVector<double> engineTimes, bulkTimes, rowTimes, fileBulkTimes, fileRowTimes;
    for (int round = 0; round <= rounds; ++round) {
        if (once && round == rounds)
            break;
        const bool memoryRound = round == rounds;
        for (const QString &copy : {diary, bulk, rows, fileBulk, fileRows}) {
            QFile::remove(copy);
            QFile::copy(template_, copy);
        }
        qint64 peak = -1, after = -1;
        const auto runEngine = [&]() -> double {
            const EngineRun run = importThroughEngine(diary, exchange, reports, memoryRound);
            peak = run.peakMB;
            after = run.afterMB;
            return run.ms;
        };
        const auto runBulk = [&](const QString &path, Rows kind) -> double {
            QElapsedTimer timer;
            timer.start();
            return insertSelect(path, exchange, kind) ? timer.nsecsElapsed() / 1e6 : -1;
        };
        const auto runRows = [&](const QString &path, Rows kind) -> double {
            QElapsedTimer timer;
            timer.start();
            return rowByRow(path, exchange, kind) ? timer.nsecsElapsed() / 1e6 : -1;
        };
        if (memoryRound) {
            if (runEngine() < 0)
                return result;
            result.peakMB = peak;
            result.afterMB = after;
            std::printf("memory round: the import's peak +%lld MB, left +%lld MB above where it started\n", peak, after);
            break;
        }
        double times[5] = {};
        const std::function<double()> sides[5] = {
            runEngine, [&] { return runBulk(bulk, Rows::AsTheDiaryKeeps); },
            [&] { return runRows(rows, Rows::AsTheDiaryKeeps); }, [&] { return runBulk(fileBulk, Rows::AsInTheFile); },
            [&] { return runRows(fileRows, Rows::AsInTheFile); }};
        for (int side = 0; side < 5; ++side) {
            const int turn = (side + round) % 5;
            times[turn] = sides[turn]();
            if (times[turn] < 0)
                return result;
        }
        if (round == 0 && (!keepsTheImportsRows(diary, bulk, "INSERT ... SELECT") || !keepsTheImportsRows(diary, rows, "row by row"))) {
            std::fprintf(stderr, "a baseline does not keep the rows the import keeps\n");
            return result;
        }
        std::printf("round %d: import %.0f ms, INSERT ... SELECT %.0f ms, row by row %.0f ms; with the rows as in the "
                    "file: INSERT ... SELECT %.0f ms, row by row %.0f ms%s\n",
                    round + 1, times[0], times[1], times[2], times[3], times[4],
                    round == 0 && !once ? " (warming up)" : "");
        std::fflush(stdout);
        if (round > 0 || once) {
            engineTimes.append(times[0]);
            bulkTimes.append(times[1]);
            rowTimes.append(times[2]);
            fileBulkTimes.append(times[3]);
            fileRowTimes.append(times[4]);
        }
    }
    const auto median = [](auto values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    result.importMs = median(engineTimes);
    result.bulkMs = median(bulkTimes);
    result.rowsMs = median(rowTimes);
    result.fileBulkMs = median(fileBulkTimes);
    result.fileRowsMs = median(fileRowTimes);
    std::printf("import %.0f ms, INSERT ... SELECT %.0f ms, row by row %.0f ms (medians of %d rounds); import / "
                "INSERT ... SELECT %.2f, import / row by row %.2f; with the rows as in the file: INSERT ... SELECT "
                "%.0f ms, row by row %.0f ms, import / INSERT ... SELECT %.2f, import / row by row %.2f\n",
                result.importMs, result.bulkMs, result.rowsMs, int(engineTimes.size()), result.importMs / result.bulkMs,
                result.importMs / result.rowsMs, result.fileBulkMs, result.fileRowsMs,
                result.importMs / result.fileBulkMs, result.importMs / result.fileRowsMs);
    // A single round keeps the diary the import wrote, to compare the rows of two builds.
    if (once) {
        QFile::remove(folder + QStringLiteral("/Imported.qk2"));
        QFile::rename(diary, folder + QStringLiteral("/Imported.qk2"));
    }
    for (const QString &file : {template_, diary, bulk, rows, fileBulk, fileRows, exchange})
        QFile::remove(file);
    return result;
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// The progress box's share of an import as the window runs it ("Austauschdatei importieren":
// the box shown, its label and bar set as the reports go by, events run): the same import of
// reports without photos with the desktop's progress dialog (drawn, offscreen) and with a port
// whose progress draws nothing, in turns; the share is the difference of the medians over the
// import with the box. Negative: below what the machine's noise lets measure.
// False when a step failed.
bool progressShare(const QString &folder, int diaryReports, int reports, double *share)
{
    const QString template_ = folder + QStringLiteral("/template.qk2");
    const QString diary = folder + QStringLiteral("/Bench.qk2");
    const QString exchange = folder + QStringLiteral("/Bench.2016-05-04T10-22-33.qkz");
    if (!createFile(template_, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, diaryReports); })
        || !createFile(exchange, KAVReportSynchronisation::ExchangeSchema,
                       [&](QSqlDatabase db) { return fillExchange(db, reports, 0, QByteArray(), QByteArray()); })) {
        std::fprintf(stderr, "cannot create the files\n");
        return false;
    }
    std::printf("progress box: diary of %d reports, exchange file of %d reports without photos, imported as the "
                "window imports a chosen file, with the progress dialog and with a progress that draws nothing\n",
                diaryReports, reports);
    std::fflush(stdout);
    ovx::UnattendedPort boxes;
    ovx::AnsweringUserPort noBoxes;
    const auto run = [&](ovx::UserPort &port) -> double {
        QFile::remove(diary);
        QFile::copy(template_, diary);
        std::unique_ptr<KAVDocument> document = openAsTheWindowDoes(diary);
        if (!document)
            return -1;
        ovx::UserPort::setInstance(&port);
        QElapsedTimer timer;
        timer.start();
        {
            KAVReportSynchronisation engine(document.get());
            bool masterData = false;
            engine.importExchangeFile(exchange, masterData);
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        ovx::UserPort::setInstance(nullptr);
        QSqlQuery count(QStringLiteral("SELECT count(*) FROM entry"), document->connection());
        const bool imported = count.next() && count.value(0).toInt() == diaryReports + reports;
        count.finish();
        document.reset();
        KAVDocument::closeDocumentConnection();
        if (!imported)
            std::fprintf(stderr, "not every report came in\n");
        return imported ? ms : -1;
    };
    const int rounds = 5;
    QVector<double> with, without;
    for (int round = 0; round <= rounds; ++round) {
        const bool boxFirst = round % 2 == 0;
        const double first = run(boxFirst ? static_cast<ovx::UserPort &>(boxes) : noBoxes);
        const double second = run(boxFirst ? static_cast<ovx::UserPort &>(noBoxes) : boxes);
        if (first < 0 || second < 0)
            return false;
        const double withBox = boxFirst ? first : second;
        const double withoutBox = boxFirst ? second : first;
        std::printf("round %d: with the progress box %.0f ms, without %.0f ms%s\n", round + 1, withBox, withoutBox,
                    round == 0 ? " (warming up)" : "");
        std::fflush(stdout);
        if (round > 0) {
            with.append(withBox);
            without.append(withoutBox);
        }
    }
    std::sort(with.begin(), with.end());
    std::sort(without.begin(), without.end());
    const double withMs = with.at(with.size() / 2);
    const double withoutMs = without.at(without.size() / 2);
    for (const QString &file : {template_, diary, exchange})
        QFile::remove(file);
    std::printf("import with the progress box %.0f ms, without %.0f ms (medians of %d rounds)\n", withMs, withoutMs,
                rounds);
    *share = (withMs - withoutMs) / withMs;
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    // The process set up as the programs set it up (SQLite among it).
    ovxPrepareProcess();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    QTemporaryDir temporary;
    const QString folder = args.value(1).isEmpty() ? temporary.path() : args.value(1);
    struct Shape {
        int diaryReports;
        int reports;
        int photos;
    };
    QList<Shape> shapes;
    const bool once = args.value(5) == QLatin1String("once");
    const bool onlyProgress = args.value(2) == QLatin1String("progress");
    if (!onlyProgress && args.size() > 2)
        shapes << Shape{args.value(2).toInt(), args.value(3, QStringLiteral("50")).toInt(),
                        args.value(4, QStringLiteral("20")).toInt()};
    else if (!onlyProgress)
        shapes << Shape{5000, 50, 20} << Shape{300, 200, 5} << Shape{300, 50, 0} << Shape{300, 2000, 0}
               << Shape{300, 10000, 0};
    QDir().mkpath(folder);
    QStringList summary;
    bool allMet = true;
    ShapeResult at2000, at10000;
    for (const Shape &shape : shapes) {
        const ShapeResult result = timeShape(folder, shape.diaryReports, shape.reports, shape.photos, once);
        if (result.importMs < 0)
            return 1;
        const double bulkRatio = result.importMs / result.bulkMs;
        const double rowsRatio = result.importMs / result.rowsMs;
        QString line = QStringLiteral("%1 reports into %2, %3 photos each: import %4 ms; / INSERT ... SELECT %5, / row "
                                      "by row %6 (with the rows as in the file: %7 and %8)")
                           .arg(shape.reports)
                           .arg(shape.diaryReports)
                           .arg(shape.photos)
                           .arg(result.importMs, 0, 'f', 0)
                           .arg(bulkRatio, 0, 'f', 2)
                           .arg(rowsRatio, 0, 'f', 2)
                           .arg(result.importMs / result.fileBulkMs, 0, 'f', 2)
                           .arg(result.importMs / result.fileRowsMs, 0, 'f', 2);
        // The many-report shapes against the row-by-row import, the others against the bulk copy.
        if (shape.reports >= 2000) {
            const bool met = rowsRatio <= 3.0;
            allMet = allMet && met;
            line += QStringLiteral(" (goal <= 3 against row by row: %1)").arg(QLatin1String(verdict(met)));
        } else {
            const bool met = bulkRatio <= 2.0;
            allMet = allMet && met;
            line += QStringLiteral(" (goal <= 2 against INSERT ... SELECT: %1)").arg(QLatin1String(verdict(met)));
        }
        summary << line;
        if (shape.diaryReports == 300 && shape.photos == 0 && shape.reports == 2000)
            at2000 = result;
        if (shape.diaryReports == 300 && shape.photos == 0 && shape.reports == 10000)
            at10000 = result;
    }
    const bool bothSizes = at2000.importMs > 0 && at10000.importMs > 0;
    const double growth = bothSizes ? growthInTurns(folder, 300, 2000, 10000) : 0;
    if (growth < 0)
        return 1;
    std::printf("\n");
    for (const QString &line : qAsConst(summary))
        std::printf("%s\n", qPrintable(line));
    if (bothSizes) {
        const bool linear = growth <= 5.5;
        std::printf("growth from 2,000 to 10,000 reports, imported in turns: %.2f x the time (goal <= 5.5: %s)\n", growth,
                    verdict(linear));
        // The import's working memory: its peak above where it started, less what stays once it
        // ended (the report list of the larger diary, as after opening it).
        const qint64 working2000 = at2000.peakMB - at2000.afterMB;
        const qint64 working10000 = at10000.peakMB - at10000.afterMB;
        const bool flat = working10000 <= working2000 + qMax<qint64>(8, working2000 / 4);
        std::printf("import's working memory (peak above the start less what stays): 2,000 reports %lld MB, 10,000 "
                    "reports %lld MB (goal: flat, 10,000 <= 2,000 + max(8 MB, 25 %%): %s); left resident: %lld MB and "
                    "%lld MB\n",
                    working2000, working10000, verdict(flat), at2000.afterMB, at10000.afterMB);
        allMet = allMet && linear && flat;
    }
    if (args.size() <= 2 || onlyProgress) {
        double share = 0;
        if (!progressShare(folder, 300, 2000, &share))
            return 1;
        const bool met = share <= 0.10;
        allMet = allMet && met;
        std::printf("the progress box's share of the import of 2,000 reports: %.1f %% (goal <= 10 %%: %s)\n",
                    100 * share, verdict(met));
    }
    std::printf("all goals: %s\n", allMet ? "met" : "NOT all met");
    std::printf("peak memory %ld MB\n", bench::peakKilobytes() / 1024);
    return 0;
}
