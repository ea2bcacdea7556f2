#include "kavdatarepair.h"

#include "kavdocument.h"
#include "kavtableids.h"
#include "kavsqlexec.h"

#include <QSqlQuery>
#include <QStringList>

#include <iterator>

namespace {
const QString ProgressTable = QStringLiteral("entry_progress");

bool run(QSqlDatabase db, QSqlError *error, const QString &sql, const QVariantMap &bindings = QVariantMap(),
         int *changed = nullptr)
{
    QSqlQuery query(db);
    if (!KavSql::execPrepared(query, sql, bindings)) {
        if (error)
            *error = query.lastError();
        return false;
    }
    if (changed)
        *changed = query.numRowsAffected();
    return true;
}

// Whether the query gives a row; false with the error when it fails.
bool anyRow(QSqlDatabase db, QSqlError *error, const QString &sql, bool *found)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!KavSql::execPrepared(query, sql)) {
        if (error)
            *error = query.lastError();
        return false;
    }
    *found = query.next();
    return true;
}

bool runAll(QSqlDatabase db, QSqlError *error, const QStringList &statements)
{
    for (const QString &sql : statements) {
        if (!run(db, error, sql))
            return false;
    }
    return true;
}

// The id before the first one that the rows to come will take; -1 when it cannot be read.
int idBase(QSqlDatabase db, QSqlError *error)
{
    const int next = KAVTableIds::nextTableId(db, ProgressTable);
    if (next > 0)
        return next - 1;
    if (error)
        *error = QSqlError(QString(), QStringLiteral("id_generator: entry_progress"), QSqlError::StatementError);
    return -1;
}

bool storeCounter(QSqlDatabase db, QSqlError *error, int lastId)
{
    if (KAVTableIds::storeTableIdCounter(db, ProgressTable, lastId))
        return true;
    if (error)
        *error = QSqlError(QString(), QStringLiteral("id_generator: entry_progress"), QSqlError::StatementError);
    return false;
}

// The record of the checks of opening, and the set of checks it stands for: a program whose
// checks differ writes another value, and a diary recorded with another set is checked again.
const QString ChecksKey = QStringLiteral("openChecks");
const QString ChecksSet = QStringLiteral("1");

// What each trigger watches: a table and the statement on it (for an update, the columns the
// checks read). Each drops the record.
const struct {
    const char *name;
    const char *event;
} ChecksTriggers[] = {
    {"kav_checked_entry_insert", "INSERT ON entry"},
    {"kav_checked_entry_delete", "DELETE ON entry"},
    {"kav_checked_entry_update",
     "UPDATE OF id, number, deficiencies, progress, tests, interventions, special_incidents, notice ON entry"},
    {"kav_checked_photo_insert", "INSERT ON entry_photo"},
    {"kav_checked_photo_delete", "DELETE ON entry_photo"},
    {"kav_checked_photo_update", "UPDATE OF id, entry_id, type, pos, relation_id, company_id ON entry_photo"},
    {"kav_checked_progress_insert", "INSERT ON entry_progress"},
    {"kav_checked_progress_delete", "DELETE ON entry_progress"},
    {"kav_checked_progress_update", "UPDATE OF id, entry_id, type, company_id ON entry_progress"},
};

// The largest pos of each report's defects (at least 0), joined as "last" on the report id
// given; a report without defects has none.
const QString LastDefectPos = QStringLiteral(
    "LEFT JOIN (SELECT entry_id, MAX(0, MAX(pos)) AS pos FROM entry_progress WHERE type = 4 GROUP BY entry_id) "
    "AS last ON last.entry_id = %1");
} // namespace

namespace KavDataRepair {

bool renumberPhotoPositions(QSqlDatabase db, QSqlError *error)
{
    // A report's photos of a kind numbered 1, 2, 3 ... already have the positions the ranking
    // gives them: one grouping finds whether any report's are otherwise, where the ranking
    // sorts every photo and looks each one up again.
    bool unnumbered = true;
    if (!anyRow(db, error,
                QStringLiteral("SELECT 1 FROM entry_photo p JOIN entry e ON e.id = p.entry_id "
                               "WHERE p.type IN (1, 2, 3, 4, 5) GROUP BY p.entry_id, p.type "
                               "HAVING MIN(p.pos) <> 1 OR MAX(p.pos) <> COUNT(*) OR COUNT(DISTINCT p.pos) <> COUNT(*) "
                               "OR SUM(typeof(p.pos) <> 'integer') > 0 LIMIT 1"),
                &unnumbered))
        return false;
    if (!unnumbered)
        return true;
    return run(db, error,
               QStringLiteral("UPDATE entry_photo SET pos = ranked.position "
                              "FROM (SELECT p.id AS photo_id, ROW_NUMBER() OVER "
                              "(PARTITION BY p.entry_id, p.type ORDER BY p.pos, p.id) AS position "
                              "FROM entry_photo p JOIN entry e ON e.id = p.entry_id "
                              "WHERE p.type IN (1, 2, 3, 4, 5)) AS ranked "
                              "WHERE entry_photo.id = ranked.photo_id AND entry_photo.pos IS NOT ranked.position"));
}

bool copyDefectCompanyToPhotos(QSqlDatabase db, QSqlError *error)
{
    return run(db, error,
               QStringLiteral("UPDATE entry_photo SET company_id = linked.company "
                              "FROM (SELECT p.id AS photo_id, IFNULL((SELECT d.company_id FROM entry_progress d "
                              "WHERE d.id = p.relation_id AND d.entry_id = p.entry_id AND d.type = 4), 0) AS company "
                              "FROM entry_photo p JOIN entry e ON e.id = p.entry_id "
                              "WHERE p.type = 2 AND p.relation_id > 0) AS linked "
                              "WHERE entry_photo.id = linked.photo_id "
                              "AND IFNULL(entry_photo.company_id, 0) <> linked.company"));
}

bool linkDefectPhotos(QSqlDatabase db, QSqlError *error)
{
    const QStringList drop = {
        QStringLiteral("DROP TABLE IF EXISTS temp.kav_repair_defect"),
        QStringLiteral("DROP TABLE IF EXISTS temp.kav_repair_photo"),
        QStringLiteral("DROP TABLE IF EXISTS temp.kav_repair_new"),
    };
    // The defects as they stand, with the key photos are matched by.
    const QStringList prepare = {
        QStringLiteral("CREATE TEMP TABLE kav_repair_defect AS SELECT id, entry_id, description, "
                       "IFNULL(company_id, 0) AS company, pos FROM entry_progress WHERE type = 4"),
        QStringLiteral("CREATE INDEX temp.kav_repair_defect_key ON kav_repair_defect "
                       "(entry_id, description, company, pos, id)"),
        // The photos to link in the order they are taken, each with the first defect that matches.
        QStringLiteral("CREATE TEMP TABLE kav_repair_photo AS SELECT p.id AS photo_id, p.entry_id AS entry_id, "
                       "p.comment AS comment, IFNULL(p.company_id, 0) AS company, p.company_id AS company_raw, "
                       "ROW_NUMBER() OVER (ORDER BY p.entry_id, p.pos, p.id) AS seq, "
                       "(SELECT d.id FROM kav_repair_defect d WHERE d.entry_id = p.entry_id "
                       "AND d.description = p.comment AND d.company = IFNULL(p.company_id, 0) "
                       "ORDER BY d.pos, d.id LIMIT 1) AS defect_id "
                       "FROM entry_photo p JOIN entry e ON e.id = p.entry_id "
                       "WHERE p.type = 2 AND p.comment IS NOT NULL AND p.comment <> ''"),
    };
    if (!runAll(db, error, drop) || !runAll(db, error, prepare))
        return false;
    const int base = idBase(db, error);
    if (base < 0)
        return false;
    // One new defect for each text and company without a match, made by its first photo;
    // the later photos of the group find it, so it counts them all.
    if (!run(db, error,
             QStringLiteral("CREATE TEMP TABLE kav_repair_new AS SELECT g.entry_id AS entry_id, g.comment AS comment, "
                            "g.company AS company, g.photos AS photos, ph.company_raw AS company_raw, "
                            ":base + ROW_NUMBER() OVER (ORDER BY g.first_seq) AS new_id, "
                            "IFNULL(last.pos, 0) + ROW_NUMBER() OVER (PARTITION BY g.entry_id ORDER BY g.first_seq) "
                            "AS new_pos FROM (SELECT entry_id, comment, company, MIN(seq) AS first_seq, COUNT(*) AS "
                            "photos FROM kav_repair_photo WHERE defect_id IS NULL GROUP BY entry_id, comment, company) "
                            "AS g JOIN kav_repair_photo ph ON ph.seq = g.first_seq %1")
                 .arg(LastDefectPos.arg(QStringLiteral("g.entry_id"))),
             {{QStringLiteral(":base"), base}}))
        return false;
    int created = 0;
    const QStringList apply = {
        QStringLiteral("UPDATE entry_progress SET image_cnt = IFNULL(entry_progress.image_cnt, 0) + linked.photos "
                       "FROM (SELECT defect_id, COUNT(*) AS photos FROM kav_repair_photo "
                       "WHERE defect_id IS NOT NULL GROUP BY defect_id) AS linked "
                       "WHERE entry_progress.id = linked.defect_id"),
        QStringLiteral("UPDATE entry_photo SET relation_id = target.defect, comment = '' "
                       "FROM (SELECT ph.photo_id AS photo_id, IFNULL(ph.defect_id, n.new_id) AS defect "
                       "FROM kav_repair_photo ph LEFT JOIN kav_repair_new n ON n.entry_id = ph.entry_id "
                       "AND n.comment = ph.comment AND n.company = ph.company) AS target "
                       "WHERE entry_photo.id = target.photo_id"),
    };
    if (!run(db, error,
             QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, roomname, roombook_number, description, "
                            "company_id, date, pos, image_cnt) SELECT new_id, entry_id, 4, '', '', comment, "
                            "company_raw, NULL, new_pos, photos FROM kav_repair_new ORDER BY new_id"),
             {}, &created) ||
        !runAll(db, error, apply))
        return false;
    if (created > 0 && !storeCounter(db, error, base + created))
        return false;
    return runAll(db, error, drop);
}

bool convertDeficienciesText(QSqlDatabase db, QSqlError *error)
{
    // Most diaries have no old text left; the conversion would still rank every report's defects.
    bool found = true;
    if (!anyRow(db, error,
                QStringLiteral("SELECT 1 FROM entry WHERE deficiencies IS NOT NULL AND deficiencies <> '' LIMIT 1"),
                &found))
        return false;
    if (!found)
        return true;
    const int base = idBase(db, error);
    if (base < 0)
        return false;
    int created = 0;
    if (!run(db, error,
             QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, roomname, roombook_number, description, "
                            "company_id, date, pos, image_cnt) SELECT :base + ROW_NUMBER() OVER (ORDER BY e.id), "
                            "e.id, 4, '', '', e.deficiencies, NULL, NULL, IFNULL(last.pos, 0) + 1, 0 FROM entry e %1 "
                            "WHERE e.deficiencies IS NOT NULL AND e.deficiencies <> '' ORDER BY e.id")
                 .arg(LastDefectPos.arg(QStringLiteral("e.id"))),
             {{QStringLiteral(":base"), base}}, &created))
        return false;
    if (created == 0)
        return true;
    return storeCounter(db, error, base + created) &&
           run(db, error,
               QStringLiteral("UPDATE entry SET deficiencies = '' WHERE deficiencies IS NOT NULL AND deficiencies <> ''"));
}

bool checksRecorded(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!KavSql::execPrepared(query, QStringLiteral("SELECT value FROM meta WHERE key = :key"),
                              {{QStringLiteral(":key"), ChecksKey}}) ||
        !query.next() || query.value(0).toString() != ChecksSet)
        return false;
    // A table built again loses its triggers, and with them the watch over its rows.
    QStringList names;
    for (const auto &trigger : ChecksTriggers)
        names << QStringLiteral("'%1'").arg(QLatin1String(trigger.name));
    query.finish();
    return KavSql::execPrepared(query, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' "
                                                      "AND name IN (%1)")
                                           .arg(names.join(QLatin1Char(',')))) &&
           query.next() && query.value(0).toInt() == int(std::size(ChecksTriggers));
}

bool recordChecks(QSqlDatabase db, QSqlError *error)
{
    QStringList statements;
    for (const auto &trigger : ChecksTriggers)
        statements << QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER %2 BEGIN DELETE FROM meta WHERE key = "
                                     "'%3'; END")
                          .arg(QLatin1String(trigger.name), QLatin1String(trigger.event), ChecksKey);
    return runAll(db, error, statements) &&
           run(db, error, QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (:key, :value)"),
               {{QStringLiteral(":key"), ChecksKey}, {QStringLiteral(":value"), ChecksSet}});
}

} // namespace KavDataRepair
