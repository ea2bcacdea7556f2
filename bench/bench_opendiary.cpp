// Time of the upgrade pass and the data repairs that opening runs, on a large current diary:
// bench_opendiary [reports] (default 5000; ten photos and five defects each, some with the
// old free-text defects). Prints milliseconds per step next to opening the same diary in plain
// SQLite (a connection of its own, its schema read and every row of every table read once) in
// the same run, and the ratio of the three steps together to that: for the diary as built, whose
// repairs have work to do, and for the same diary opened a second time, repaired by the first
// open, which recorded that its checks ran (they are not run again). Three rounds, the two taking turns to go first; the medians compared.
#include "benchsupport.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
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

// The diary opened in plain SQLite: its schema, then every row of every table read once.
qint64 plainOpen(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    qint64 rows = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(path);
        if (!db.open())
            return -1;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        QStringList tables;
        if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            while (query.next())
                tables << query.value(0).toString();
        for (const QString &table : tables) {
            if (!query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
                continue;
            const int columns = query.record().count();
            while (query.next()) {
                for (int c = 0; c < columns; ++c)
                    query.value(c);
                ++rows;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return rows > 0 ? timer.elapsed() : -1;
}

// The upgrade pass, the master models and the repairs of opening, each timed.
struct Steps {
    qint64 upgrade = -1;
    qint64 masters = -1;
    qint64 repairs = -1;
    qint64 total() const { return upgrade + masters + repairs; }
};

Steps openSteps(const QString &path)
{
    Steps steps;
    QElapsedTimer timer;
    timer.start();
    KAVDocument document;
    if (!document.openDocumentConnection(path))
        return steps;
    const bool upgraded = document.upgrade().upgradeSchema(path, document.upgrade().tableSchemas());
    steps.upgrade = timer.restart();
    document.models().setupMasterModels();
    document.meta().fileVersion();
    steps.masters = timer.restart();
    const bool repaired = document.upgrade().repairData();
    steps.repairs = timer.restart();
    document.models().releaseModels();
    KAVDocument::closeDocumentConnection();
    if (!upgraded || !repaired)
        steps = Steps();
    return steps;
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

    constexpr int Rounds = 3;
    QList<qint64> plains;
    QList<qint64> totals;
    QList<qint64> repairedPlains;
    QList<qint64> repairedTotals;
    const QString plainPath = dir.filePath(QStringLiteral("plain.qk2"));
    const auto fresh = [&](const QString &copy) {
        return (!QFile::exists(copy) || QFile::remove(copy)) && QFile::copy(built, copy);
    };
    for (int round = 0; round < Rounds; ++round) {
        // The first open of each round is of the diary as built, whose repairs have work to do;
        // the second one opens the same file again, repaired by the first. Plain SQLite reads a
        // copy as built next to the first and the repaired file next to the second.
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
            second = openSteps(path);
            repairedPlain = plainOpen(path);
        } else {
            plain = plainOpen(plainPath);
            first = openSteps(path);
            repairedPlain = plainOpen(path);
            second = openSteps(path);
        }
        if (first.upgrade < 0 || second.upgrade < 0 || plain < 0 || repairedPlain < 0) {
            std::fprintf(stderr, "a step failed\n");
            return 1;
        }
        const auto line = [&](const char *what, const Steps &steps, qint64 baseline) {
            out << "  " << what << ": schema upgrade pass " << steps.upgrade << " ms, master models " << steps.masters
                << " ms, data repairs " << steps.repairs << " ms, together " << steps.total()
                << " ms; plain SQLite open and read of every table " << baseline << " ms, "
                << bench::ratio(steps.total(), baseline) << " x\n";
        };
        out << "round " << round + 1 << (programFirst ? " (program first)" : " (baseline first)") << "\n";
        line("diary as built", first, plain);
        line("the same diary opened again", second, repairedPlain);
        out.flush();
        totals << first.total();
        plains << plain;
        repairedTotals << second.total();
        repairedPlains << repairedPlain;
    }
    const auto summary = [&](const char *what, const QList<qint64> &steps, const QList<qint64> &baselines) {
        const qint64 total = bench::median(steps);
        const qint64 plain = bench::median(baselines);
        out << what << ": the three steps " << total << " ms, plain SQLite " << plain << " ms (medians of " << Rounds
            << "), " << bench::ratio(total, plain) << " x\n";
    };
    summary("diary as built", totals, plains);
    summary("opened again", repairedTotals, repairedPlains);
    return 0;
}
