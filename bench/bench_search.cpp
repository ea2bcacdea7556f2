// Times the full-text search of the search dock over a diary of 10,000 reports (each with a
// few texts, an attendee, a workforce row, a defect, a directive and a photo caption): the
// first search, which reads the diary, and repeated searches, against the baseline of one
// plain SQL LIKE query over the same columns.
// Usage: bench_search [reports, default 10000]
#include "kavallentrytablemodel.h"
#include "windowport.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavschema.h"
#include "kavsearchindex.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// The values go to the ? marks by position, so each list passed in fill() has to follow the order
// of the marks in its statement. An empty list serves a statement without marks.
bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// All rows go in within one transaction, because SQLite would otherwise commit, and wait for the
// disk, at each of the six inserts per report. After a false result the transaction is still open;
// main() then gives the diary up.
bool fill(QSqlDatabase db, int reports)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    const QStringList words = {"Decke", "Wand", "Estrich", "Schalung", "Bewehrung", "Dach", "Fenster", "Putz"};
    // The attendee, workforce, defect and directive rows below all refer to company 1, so it goes
    // in before them.
    exec(query, "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
                "telefax, mobile, email, pos) VALUES (1, 2, 'Rohbau', '', 'Meier', 'Bau GmbH', '', '', '', '', '', '', "
                "'', 1)",
         {});
    for (int i = 1; i <= reports; ++i) {
        // The eight words take turns: report 1 gets "Wand", report 2 "Estrich", report 8 "Decke"
        // again. With 10,000 reports each word stands in 1,250 of them, which makes the hit counts
        // predictable.
        const QString word = words.at(i % words.size());
        // Each child row takes the id of its report, as there is one of each kind per report; the
        // photo's relation_id i is therefore the defect with id i. The report number is padded to
        // five digits, 42 becoming "00042".
        bool ok = exec(query,
                       "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                       "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                       "deficiencies, construction_material_sample, print_notice, print_telephone_notice, user_id, notice) "
                       "VALUES (?, 1, ?, '2024-03-05', '07:00:00', '16:00:00', '08:00:00', 'sonnig', '', '', '12', '60', ?, "
                       "?, 0, 0, 0, 'AB', ?)",
                       {i, QString("%1").arg(i, 5, 10, QChar('0')), word + " im Geschoss " + QString::number(i % 7) + " fertig",
                        "keine Störungen", "Vermerk " + word})
                  && exec(query,
                          "INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) VALUES (?, ?, 1, 'Polier', 1)",
                          {i, i})
                  && exec(query,
                          "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, pos) "
                          "VALUES (?, ?, 1, '', 4, 'Maurer', 1)",
                          {i, i})
                  && exec(query,
                          "INSERT INTO entry_progress (id, entry_id, type, description, company_id, roomname, "
                          "roombook_number, pos) VALUES (?, ?, 4, ?, 1, 'Raum 1', '', 1)",
                          {i, i, "Riss in " + word})
                  && exec(query,
                          "INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) "
                          "VALUES (?, ?, 1, 'Baustelle aufräumen', 1, 1)",
                          {i, i})
                  && exec(query,
                          "INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, date, relation_id) "
                          "VALUES (?, ?, 1, 2, 'Foto', ?, '2024-03-05', ?)",
                          {i, i, "Ansicht " + word, i});
        // The && chain stops at the first insert that fails, so lastQuery() still holds the
        // statement to blame.
        if (!ok) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastQuery()));
            return false;
        }
    }
    return query.exec("COMMIT");
}

double milliseconds(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Moves the standard paths to Qt's test locations, so that the run does not read or write the
    // user's own settings there.
    QStandardPaths::setTestModeEnabled(true);
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qk2"));
    {
        // The handle lives in a block of its own: removeDatabase() below needs every QSqlDatabase
        // copy and query on the connection gone, fill()'s included.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok
            || !fill(db, reports)) {
            std::fprintf(stderr, "cannot build the diary\n");
            return 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));

    // Hands what the diary tells to the port installed process-wide.
    static ovx::WindowPort installedPort;
    // The port is static and so outlives the document, a local that is built on it.
    KAVDocument document(installedPort);
    if (!document.openDocumentConnection(path))
        return 1;
    document.models().setupMasterModels();
    KAVSearchIndex index(&document);
    // Timed before the first search, so that reading the reports' model shows as a figure of its
    // own.
    const double reportModel = milliseconds([&] { document.models().modelEntryAll()->fetchAll(); });
    int hits = 0;
    const double first = milliseconds([&] { hits = index.search("estrich", false, false).size(); });
    const int repeats = 10;
    double repeated = 0;
    for (int i = 0; i < repeats; ++i)
        repeated += milliseconds([&] { index.search("Wand", false, false); });
    const double word = milliseconds([&] { index.search("Wand", false, true); });
    // Stays -1 when the baseline query fails, which tells a failure from a count of 0.
    int sqlHits = -1;
    const double sql = milliseconds([&] {
        QSqlQuery query(document.connection());
        // UNION drops duplicates, so a report that matches in its progress, its defect and its
        // photo comment counts once. LIKE ignores the case of ASCII letters in SQLite.
        query.prepare("SELECT COUNT(*) FROM (SELECT id FROM entry WHERE progress LIKE ? OR notice LIKE ? "
                      "OR deficiencies LIKE ? UNION SELECT entry_id FROM entry_progress WHERE description LIKE ? "
                      "UNION SELECT entry_id FROM entry_task WHERE description LIKE ? "
                      "UNION SELECT entry_id FROM entry_photo WHERE caption LIKE ? OR comment LIKE ?)");
        // Seven marks: three columns of entry, one each of entry_progress and entry_task, two of
        // entry_photo.
        for (int i = 0; i < 7; ++i)
            query.addBindValue(QStringLiteral("%Wand%"));
        if (query.exec() && query.next())
            sqlHits = query.value(0).toInt();
    });
    std::printf("reports %d, reading the model of all reports %.1f ms\n", reports, reportModel);
    std::printf("first search %.1f ms (%d reports with hits)\n", first, hits);
    std::printf("repeated search %.1f ms (mean of %d), whole word %.1f ms\n", repeated / repeats, repeats, word);
    std::printf("SQL LIKE baseline %.1f ms (%d reports), ratio repeated / baseline %.2f\n", sql, sqlHits,
                repeated / repeats / sql);
    // The models are released while the connection they read from is still open.
    document.models().releaseModels();
    KAVDocument::closeDocumentConnection();
    return 0;
}
