// Opening a large current diary: bench_opendiary [reports] (default 5000; ten photos and five
// defects each, some with the old free-text defects). Two lines, each timed next to plain SQLite
// (QSqlQuery on a connection of its own) from the same state, the same file just written:
// - the diary as built, whose repairs have work to do: the schema upgrade pass, the master
//   models and the data repairs, against opening the file and reading every row of every table;
// - the same diary opened again, repaired by the first open (its checks recorded, so they are
//   not run again): what the user waits for, the document opened (connection, upgrade pass,
//   master models, repairs) and the first report shown in the report form, against opening the
//   file and reading the rows those models read (the master tables, every report row, the
//   first report's rows of its twenty categories).
// Five rounds, the two taking turns to go first; the medians compared.
#include "benchsupport.h"
#include "windowport.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kaventrywidget.h"
#include "kavschema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {
bool fill(QSqlDatabase db, int reports)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    query.prepare("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                  "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                  "deficiencies, construction_material_sample, print_notice, print_telephone_notice) VALUES "
                  "(?, 0, ?, '2020-01-01', '07:00', '16:00', '07:00', '', '', '', '', '', '', ?, 0, 1, 1)");
    for (int id = 1; id <= reports; ++id) {
        query.addBindValue(id);
        query.addBindValue(QString::number(id).rightJustified(5, QLatin1Char('0')));
        query.addBindValue(id % 10 == 0 ? QStringLiteral("Altes Mängelfeld") : QStringLiteral(""));
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO entry_progress (id, entry_id, type, description, company_id, roomname, "
                  "roombook_number, pos, image_cnt) VALUES (?, ?, 4, ?, ?, '', '', ?, 1)");
    int progressId = 0;
    for (int entry = 1; entry <= reports; ++entry) {
        for (int i = 0; i < 5; ++i) {
            query.addBindValue(++progressId);
            query.addBindValue(entry);
            query.addBindValue(QStringLiteral("Mangel %1").arg(i));
            query.addBindValue(i + 1);
            query.addBindValue(i % 3);
            if (!query.exec())
                return false;
        }
    }
    query.prepare("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, company_id, date, "
                  "relation_id) VALUES (?, ?, ?, ?, '', '', ?, '2020-01-01', ?)");
    int photoId = 0;
    for (int entry = 1; entry <= reports; ++entry) {
        for (int i = 0; i < 10; ++i) {
            query.addBindValue(++photoId);
            query.addBindValue(entry);
            query.addBindValue(i % 4);
            query.addBindValue(1 + i % 5);
            query.addBindValue(i);
            query.addBindValue(i % 5 == 1 ? QVariant((entry - 1) * 5 + 1 + i % 5) : QVariant(-1));
            if (!query.exec())
                return false;
        }
    }
    query.prepare("INSERT INTO id_generator (id_table, id_counter) VALUES ('entry_progress', ?)");
    query.addBindValue(progressId);
    return query.exec() && query.exec("COMMIT");
}

// Every row of the executed query read, each value once; the number of rows. first: the first
// column of the first row.
qint64 readRows(QSqlQuery &query, QVariant *first = nullptr)
{
    qint64 rows = 0;
    const int columns = query.record().count();
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            query.value(c);
        if (first && rows == 0)
            *first = query.value(0);
        ++rows;
    }
    return rows;
}

// The file opened in plain SQLite (QSqlQuery on a connection of its own, reading forward) and
// read by the reader, which answers the number of rows read (0 when a statement failed); the
// milliseconds, -1 for nothing read.
qint64 plainRead(const QString &path, const std::function<qint64(QSqlQuery &)> &reader)
{
    QElapsedTimer timer;
    timer.start();
    qint64 rows = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            rows = reader(query);
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return rows > 0 ? timer.elapsed() : -1;
}

// The diary opened in plain SQLite: its schema, then every row of every table read once.
qint64 plainOpen(const QString &path)
{
    return plainRead(path, [](QSqlQuery &query) {
        QStringList tables;
        if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            while (query.next())
                tables << query.value(0).toString();
        qint64 rows = 0;
        for (const QString &table : tables) {
            if (query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
                rows += readRows(query);
        }
        return rows;
    });
}

// The rows the models of an open diary and the report form showing its first report read, in
// plain SQLite: the master tables as their models select them (both company lists, sorted), every
// report row, then the first report's rows of each of its twenty categories, sorted. Every value
// is read once.
qint64 plainModelRows(const QString &path)
{
    return plainRead(path, [](QSqlQuery &query) {
        qint64 rows = 0;
        bool ok = true;
        const auto read = [&](const QString &sql, const QVariant &bound = QVariant(), QVariant *first = nullptr) {
            ok = ok && query.prepare(sql);
            if (ok && bound.isValid())
                query.addBindValue(bound);
            ok = ok && query.exec();
            if (ok)
                rows += readRows(query, first);
        };
        read(QStringLiteral("SELECT * FROM meta"));
        read(QStringLiteral("SELECT * FROM kav"));
        read(QStringLiteral("SELECT * FROM addresslist"));
        read(QStringLiteral("SELECT * FROM company WHERE category = '1' OR category = '-1' ORDER BY pos"));
        read(QStringLiteral("SELECT * FROM company WHERE category = '2' OR category = '-2' ORDER BY pos"));
        QVariant firstReport;
        read(QStringLiteral("SELECT * FROM entry"), QVariant(), &firstReport);
        read(QStringLiteral("SELECT * FROM external_entry_number"));
        ok = ok && firstReport.isValid();
        const struct {
            const char *table;
            int type;
        } categories[] = {
            {"entry_attendee", 0},          {"entry_workforce", 0},           {"entry_time_recording", 0},
            {"entry_progress", 1},          {"entry_progress", 2},            {"entry_progress", 4},
            {"entry_progress", 3},          {"entry_photo", 1},               {"entry_photo", 2},
            {"entry_photo", 3},             {"entry_photo", 4},               {"entry_photo", 5},
            {"entry_task", 1},              {"entry_task", 2},                {"entry_telephone_notice", 0},
            {"entry_concern", 0},           {"entry_constructionmeasure", 0}, {"entry_constructionmaterial", 0},
            {"entry_scheduleddelivery", 0}, {"entry_equipment", 0},
        };
        for (const auto &category : categories) {
            const QString type = category.type ? QStringLiteral(" AND type = %1").arg(category.type) : QString();
            read(QStringLiteral("SELECT * FROM %1 WHERE entry_id = ?%2 ORDER BY pos")
                     .arg(QString::fromLatin1(category.table), type),
                 firstReport);
        }
        return ok ? rows : 0;
    });
}

// The steps of opening, each timed: the connection with the upgrade pass, the master models,
// the repairs and, given a form, the first report shown in it (as the open diary's form does).
struct Steps {
    qint64 upgrade = -1;
    qint64 masters = -1;
    qint64 repairs = -1;
    qint64 shown = 0;
    qint64 total() const { return upgrade + masters + repairs + shown; }
};

Steps openSteps(const QString &path, KAVEntryWidget *form = nullptr)
{
    Steps steps;
    bool done = false;
    {
        QElapsedTimer timer;
        timer.start();
        // Hands what the diary tells to the port installed process-wide.
        static ovx::WindowPort installedPort;
        KAVDocument document(installedPort);
        if (document.openDocumentConnection(path)) {
            const bool upgraded = document.upgrade().upgradeSchema(path, document.upgrade().tableSchemas());
            steps.upgrade = timer.restart();
            document.models().setupMasterModels();
            document.meta().fileVersion();
            steps.masters = timer.restart();
            const bool repaired = document.upgrade().repairData();
            steps.repairs = timer.restart();
            if (form) {
                form->slotDocumentOpened(&document);
                steps.shown = timer.restart();
                done = form->currentRow() == 0;
                form->slotDocumentClosed(&document);
            } else {
                done = true;
            }
            done = done && upgraded && repaired;
            document.models().releaseModels();
        }
    }
    KAVDocument::closeDocumentConnection();
    // The form posts the row it shows for the report list.
    QCoreApplication::processEvents();
    return done ? steps : Steps();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    QTemporaryDir dir;
    const QString built = dir.filePath(QStringLiteral("built.qk2"));
    const QString path = dir.filePath(QStringLiteral("bench.qk2"));
    QTextStream out(stdout);

    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(built);
        if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok ||
            !fill(db, reports)) {
            std::fprintf(stderr, "cannot build the diary\n");
            return 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    out << "reports " << reports << ", diary built in " << timer.restart() << " ms\n";

    // The report form exists before any diary is opened, as the window's does. One untimed pass
    // of every step first, on a copy: the process has then made its first allocations of this
    // size, its caches and the form's first use behind it, as a program that has run a while.
    KAVEntryWidget form;
    const QString plainPath = dir.filePath(QStringLiteral("plain.qk2"));
    const auto fresh = [&](const QString &copy) {
        return (!QFile::exists(copy) || QFile::remove(copy)) && QFile::copy(built, copy);
    };
    if (!fresh(plainPath) || openSteps(plainPath).upgrade < 0 || plainOpen(plainPath) < 0 ||
        openSteps(plainPath, &form).upgrade < 0 || plainModelRows(plainPath) < 0) {
        std::fprintf(stderr, "the untimed pass failed\n");
        return 1;
    }
    constexpr int Rounds = 5;
    QList<qint64> plains;
    QList<qint64> totals;
    QList<qint64> repairedPlains;
    QList<qint64> repairedTotals;
    for (int round = 0; round < Rounds; ++round) {
        // The first open of each round is of the diary as built, whose repairs have work to do;
        // the second one opens the same file again, repaired by the first, and shows its first
        // report. Plain SQLite reads every table of a copy as built next to the first, and the
        // rows the models read of the repaired file next to the second.
        if (!fresh(path) || !fresh(plainPath)) {
            std::fprintf(stderr, "cannot copy the diary\n");
            return 1;
        }
        const bool programFirst = round % 2 == 0;
        Steps first;
        Steps second;
        qint64 plain = 0;
        qint64 repairedPlain = 0;
        if (programFirst) {
            first = openSteps(path);
            plain = plainOpen(plainPath);
            second = openSteps(path, &form);
            repairedPlain = plainModelRows(path);
        } else {
            plain = plainOpen(plainPath);
            first = openSteps(path);
            repairedPlain = plainModelRows(path);
            second = openSteps(path, &form);
        }
        if (first.upgrade < 0 || second.upgrade < 0 || plain < 0 || repairedPlain < 0) {
            std::fprintf(stderr, "a step failed\n");
            return 1;
        }
        out << "round " << round + 1 << (programFirst ? " (program first)" : " (baseline first)") << "\n";
        out << "  diary as built: schema upgrade pass " << first.upgrade << " ms, master models " << first.masters
            << " ms, data repairs " << first.repairs << " ms, together " << first.total()
            << " ms; plain SQLite open and read of every table " << plain << " ms, "
            << bench::ratio(first.total(), plain) << " x\n";
        out << "  the same diary opened again: schema upgrade pass " << second.upgrade << " ms, master models "
            << second.masters << " ms, data repairs " << second.repairs << " ms, first report shown "
            << second.shown << " ms, together " << second.total()
            << " ms; plain SQLite open and read of the rows these models read " << repairedPlain << " ms, "
            << bench::ratio(second.total(), repairedPlain) << " x\n";
        out.flush();
        totals << first.total();
        plains << plain;
        repairedTotals << second.total();
        repairedPlains << repairedPlain;
    }
    // A goal of 0: the line has none.
    const auto summary = [&](const char *what, const char *baseline, const QList<qint64> &steps,
                             const QList<qint64> &baselines, double goal) {
        const qint64 total = bench::median(steps);
        const qint64 plain = bench::median(baselines);
        out << what << " " << total << " ms, plain SQLite " << baseline << " " << plain << " ms (medians of "
            << Rounds << "), " << bench::ratio(total, plain) << " x";
        if (goal > 0)
            out << (double(total) <= goal * plain ? " (goal " : " (MISSED goal ") << goal << " x)";
        out << "\n";
    };
    summary("diary as built: the three steps", "reading every table", totals, plains, 0);
    summary("opened again: open and first report shown", "reading the rows of those models", repairedTotals,
            repairedPlains, 1.5);
    return 0;
}
