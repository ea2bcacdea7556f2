/*
 * Builds a new diary database from the open one and keeps the link between the two in their meta
 * tables. build() works in three transactions on the target: the schema, then the copied content,
 * then one new report with its id counter. Each stage is committed before the next starts, so a
 * late failure leaves a partly filled file behind. Whole tables go through copyTableRows(), while
 * meta, logo pictures and report numbers are written by statements of their own because they are
 * filtered or changed on the way. Failures are told through the user port and end the build with
 * false.
 */
#include "kavfollowupdiary.h"

#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavreportnumber.h"
#include "kavschema.h"
#include "kavsqltablemodel.h"
#include "ovxsqlerror.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

namespace {
// The two ends of the link: "exportedTo" is written into the source diary, "exportedFrom" into the
// new one. build() leaves both out when it copies meta, so the new diary does not inherit the
// links of its source.
const QString ExportedToKey = QStringLiteral("exportedTo");
const QString ExportedFromKey = QStringLiteral("exportedFrom");

void sqlError(ovx::UserPort &port, const QSqlError &error)
{
    ovx::warning(port, QCoreApplication::translate("OvxSqlError", "Datenbankfehler"),
                 databaseErrorText(KAVFollowUpDiary::tr("Die Export-Datenbank konnte nicht geschrieben werden."), error));
}

// Returns false so that a caller can tell the user and leave in one statement.
bool notCreated(ovx::UserPort &port)
{
    ovx::critical(port, KAVFollowUpDiary::tr("Fehler"),
                  KAVFollowUpDiary::tr("Export-Datenbank konnte nicht erstellt werden!"));
    return false;
}

// Runs a prepared statement with named values; false after the box that says why not.
bool run(ovx::UserPort &port, QSqlQuery &query, const QString &sql, const QVariantMap &values)
{
    if (!query.prepare(sql)) {
        sqlError(port, query.lastError());
        return false;
    }
    // Binding follows prepare(), and the map's keys carry the leading colon of the placeholders.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec()) {
        sqlError(port, query.lastError());
        return false;
    }
    return true;
}

// Gives an empty list for a table the database does not have.
QStringList columnsOf(QSqlDatabase db, const QString &table)
{
    QStringList columns;
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}
} // namespace

// A missing table or a lack of shared columns gives false without a message; only a failing
// statement is told here. build() therefore adds its own general message after a false, and the
// user may see two boxes for an SQL failure.
bool KAVFollowUpDiary::copyTableRows(QSqlDatabase source, QSqlDatabase target, const QString &table,
                                     const QString &condition, ovx::UserPort &port)
{
    // The table name is checked against the schema of both files.
    if (table.isEmpty() || !source.tables().contains(table) || !target.tables().contains(table))
        return false;
    const QStringList targetColumns = columnsOf(target, table);
    // Shared columns in the order of the source. This one list shapes both the SELECT and the
    // INSERT, so position i means the same column in both.
    QStringList columns;
    for (const QString &column : columnsOf(source, table)) {
        if (targetColumns.contains(column))
            columns << column;
    }
    if (columns.isEmpty())
        return false;
    // Identifiers cannot be bound as values, so they are quoted into the statement text; the
    // values themselves go through one "?" per column.
    QStringList quoted;
    QStringList placeholders;
    for (const QString &column : qAsConst(columns)) {
        quoted << source.driver()->escapeIdentifier(column, QSqlDriver::FieldName);
        placeholders << QStringLiteral("?");
    }
    const QString name = source.driver()->escapeIdentifier(table, QSqlDriver::TableName);
    QSqlQuery select(source);
    // The rows are read once from first to last, so the query need not cache them, which matters
    // for tables with large contents.
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("SELECT %1 FROM %2 %3").arg(quoted.join(QStringLiteral(", ")), name, condition))) {
        sqlError(port, select.lastError());
        return false;
    }
    QSqlQuery insert(target);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(name, quoted.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))))) {
        sqlError(port, insert.lastError());
        return false;
    }
    // The INSERT is prepared once and rebound for each row. When a row fails, the rows before it
    // stay in whatever transaction the caller has open; nothing is rolled back here.
    while (select.next()) {
        for (int i = 0; i < columns.size(); ++i)
            insert.bindValue(i, select.value(i));
        if (!insert.exec()) {
            sqlError(port, insert.lastError());
            return false;
        }
    }
    return true;
}

QString KAVFollowUpDiary::exportedToPath(KAVDocument *document, bool &found, ovx::UserPort &port)
{
    // Cleared first, so that each early return, after a failed statement as well as for a missing
    // key, leaves it false. A stored but empty path is thus told apart from no entry at all.
    found = false;
    QSqlQuery query(document->connection());
    if (!query.prepare(QStringLiteral("SELECT key, value FROM meta WHERE key=:key"))) {
        sqlError(port, query.lastError());
        return QString();
    }
    query.bindValue(QStringLiteral(":key"), ExportedToKey);
    if (!query.exec()) {
        sqlError(port, query.lastError());
        return QString();
    }
    if (!query.next())
        return QString();
    found = true;
    return query.value(1).toString();
}

bool KAVFollowUpDiary::markExportedTo(KAVDocument *document, const QString &targetPath, ovx::UserPort &port)
{
    bool found = false;
    exportedToPath(document, found, port);
    // An entry that exists is kept, even when it names another path than targetPath, and counts as
    // success.
    if (found)
        return true;
    QSqlQuery query(document->connection());
    if (!run(port, query, QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :value)"),
             {{QStringLiteral(":key"), ExportedToKey}, {QStringLiteral(":value"), targetPath}}))
        return false;
    // The row was written past the table model, so the model is read again to show it. fetchAll()
    // matters because an SQL model otherwise loads large results in portions.
    if (KAVSqlTableModel *meta = document->models().modelMeta()) {
        meta->select();
        meta->fetchAll();
    }
    return true;
}

bool KAVFollowUpDiary::build(KAVDocument *document, QSqlDatabase target, ovx::UserPort &port)
{
    QSqlDatabase source = document->connection();
    if (!target.open())
        return notCreated(port);
    // In this mode SQLite keeps its file locks between transactions, so no other connection can
    // get in between the stages below.
    QSqlQuery(target).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));

    // The schema.
    if (!target.transaction())
        return notCreated(port);
    QSqlError error;
    const KavSchema::ScriptResult schema = KavSchema::runScript(target, KavSchema::DiaryCreateScript, &error);
    // A missing script has no SQL error to show, hence the general message instead of the database
    // text.
    if (schema == KavSchema::ScriptResult::ResourceMissing)
        return notCreated(port);
    if (schema != KavSchema::ScriptResult::Ok) {
        sqlError(port, error);
        return false;
    }
    if (!target.commit()) {
        sqlError(port, target.lastError());
        return false;
    }

    // The content.
    if (!target.transaction())
        return notCreated(port);
    // Brings the id counters of the source along; the counter for "entry" is raised further down,
    // when the new report takes its id.
    if (!copyTableRows(source, target, QStringLiteral("id_generator")))
        return notCreated(port);
    {
        QSqlQuery meta(source);
        if (!run(port, meta, QStringLiteral("SELECT key, value FROM meta WHERE key <> :key1 AND key <> :key2"),
                 {{QStringLiteral(":key1"), ExportedToKey}, {QStringLiteral(":key2"), ExportedFromKey}}))
            return false;
        // A failing row does not stop the loop: each failure is told, the remaining rows are still
        // tried, and the build ends afterwards if there was at least one.
        int failed = 0;
        while (meta.next()) {
            const QString key = meta.value(0).toString();
            QSqlQuery insert(target);
            insert.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :value)"));
            insert.bindValue(QStringLiteral(":key"), key);
            // The new file has the schema of the create script, so its version is set to "0.4"
            // here whatever the source says; other keys keep their value.
            insert.bindValue(QStringLiteral(":value"),
                             key == QLatin1String("fileversion") ? QVariant(QStringLiteral("0.4")) : meta.value(1));
            if (!insert.exec()) {
                sqlError(port, insert.lastError());
                ++failed;
            }
        }
        if (failed > 0)
            return notCreated(port);
    }
    // The "kav" rows carry the logo ids whose pictures are copied below.
    for (const char *table : {"addresslist", "addresslist_item", "kav"}) {
        if (!copyTableRows(source, target, QString::fromLatin1(table)))
            return notCreated(port);
    }
    // Companies with category 0, a negative one or NULL stay behind.
    if (!copyTableRows(source, target, QStringLiteral("company"), QStringLiteral("WHERE category > 0")))
        return notCreated(port);
    // Only the pictures that the first "kav" row names as logos are taken from the image table,
    // under their old ids so that the copied references still fit.
    for (const char *column : {"logo_image_id", "logo2_image_id"}) {
        QSqlQuery logo(source);
        // A source without this column or without a "kav" row simply has no such logo.
        if (!logo.exec(QStringLiteral("SELECT %1 FROM kav").arg(QString::fromLatin1(column))) || !logo.next())
            continue;
        const int id = logo.value(0).toInt();
        // NULL converts to 0, so an unset logo is skipped here too.
        if (id <= 0)
            continue;
        QSqlQuery picture(source);
        if (!run(port, picture,
                 QStringLiteral("SELECT image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                                "thumbnail_width, thumbnail_height FROM image WHERE id=:id"),
                 {{QStringLiteral(":id"), id}}))
            return false;
        const bool exists = picture.next();
        QSqlQuery insert(target);
        QVariantMap values{{QStringLiteral(":id"), id}};
        for (const char *field : {"image", "image_ct", "image_width", "image_height", "thumbnail", "thumbnail_ct",
                                  "thumbnail_width", "thumbnail_height"})
            values.insert(QLatin1Char(':') + QString::fromLatin1(field),
                          exists ? picture.value(QString::fromLatin1(field)) : QVariant());
        // A logo whose picture is missing is refused by the schema: the export stops.
        if (!run(port, insert,
                 QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:id, :image, :image_ct, "
                                ":image_width, :image_height, :thumbnail, :thumbnail_ct, :thumbnail_width, "
                                ":thumbnail_height)"),
                 values))
            return false;
    }
    // First the numbers that the open diary already holds as external, with their own file paths;
    // then, below, the numbers of its own reports with its path. The new diary so knows the whole
    // chain of earlier numbers without containing the reports.
    if (!copyTableRows(source, target, QStringLiteral("external_entry_number")))
        return notCreated(port);
    {
        QSqlQuery numbers(source);
        numbers.setForwardOnly(true);
        if (!numbers.exec(QStringLiteral("SELECT number FROM entry"))) {
            sqlError(port, numbers.lastError());
            return false;
        }
        QSqlQuery insert(target);
        insert.prepare(QStringLiteral("INSERT INTO external_entry_number (number, filepath) VALUES (:number, :filepath)"));
        while (numbers.next()) {
            insert.bindValue(QStringLiteral(":number"), numbers.value(0).toString());
            insert.bindValue(QStringLiteral(":filepath"), document->filepath());
            if (!insert.exec()) {
                sqlError(port, insert.lastError());
                return false;
            }
        }
    }
    {
        // The way back to the open diary, in the same transaction as the content it describes.
        QSqlQuery from(target);
        if (!run(port, from, QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :value)"),
                 {{QStringLiteral(":key"), ExportedFromKey}, {QStringLiteral(":value"), document->filepath()}}))
            return false;
    }
    if (!target.commit()) {
        sqlError(port, target.lastError());
        return false;
    }

    // The new draft report, numbered after the highest report of the open diary.
    const int highest = document->numbers().maxEntryNumber();
    if (!target.transaction())
        return notCreated(port);
    int newId = 1;
    {
        QSqlQuery counter(source);
        counter.prepare(QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"));
        counter.bindValue(QStringLiteral(":tablename"), QStringLiteral("entry"));
        QSqlQuery store(target);
        // The id continues the source's counter instead of starting anew: a counter of 17 gives
        // the draft id 18, and 18 is stored in the row copied with id_generator. Without a counter
        // row the draft keeps id 1 and a row with 1 is inserted.
        if (counter.exec() && counter.next()) {
            newId = counter.value(1).toInt() + 1;
            store.prepare(QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"));
            store.bindValue(QStringLiteral(":newid"), newId);
        } else {
            store.prepare(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 1)"));
        }
        store.bindValue(QStringLiteral(":tablename"), QStringLiteral("entry"));
        store.exec();
    }
    // Read once, so that the start and end of the inspection are exactly equal.
    const QTime now = QTime::currentTime();
    const QString empty = QStringLiteral("");
    QVariantMap report{
        {QStringLiteral(":id"), newId},
        {QStringLiteral(":locked"), 0},
        {QStringLiteral(":persistent_document"), QByteArray("")},
        {QStringLiteral(":persistent_document_ct"), empty},
        {QStringLiteral(":number"), KavReportNumber::padded(highest + 1, KavReportNumber::MinWidth)},
        {QStringLiteral(":inspection_date"), QDate::currentDate()},
        {QStringLiteral(":inspection_time_from"), now},
        {QStringLiteral(":inspection_time_to"), now},
        {QStringLiteral(":env_time"), QTime(0, 0)},
        {QStringLiteral(":construction_material_sample"), false},
        {QStringLiteral(":print_notice"), false},
        {QStringLiteral(":print_telephone_notice"), false},
    };
    for (const char *text : {"env_weather1", "env_weather2", "env_weather3", "env_temperature", "env_humidity", "progress",
                             "deficiencies", "tests", "interventions", "special_incidents", "notice"})
        report.insert(QLatin1Char(':') + QString::fromLatin1(text), empty);
    // The column list comes from the map's own keys without their colon, so a field added to the
    // map reaches the statement by itself. Each key must therefore be a column of "entry".
    QStringList columns;
    for (auto it = report.constBegin(); it != report.constEnd(); ++it)
        columns << it.key().mid(1);
    QSqlQuery insert(target);
    // The colon before %2 serves the first name and the separator ", :" the others: columns id and
    // number give "(:id, :number)".
    if (!run(port, insert,
             QStringLiteral("INSERT INTO entry (%1) VALUES (:%2)")
                 .arg(columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :"))),
             report))
        return false;
    if (!target.commit()) {
        sqlError(port, target.lastError());
        return false;
    }
    return true;
}
