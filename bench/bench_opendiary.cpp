// Time of the upgrade pass and the data repairs that opening runs, on a large current diary:
// bench_opendiary [reports] (default 5000; ten photos and five defects each, some with the
// old free-text defects). Prints milliseconds per step.
#include "kavdocument.h"
#include "kavschema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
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
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qk2"));
    QTextStream out(stdout);

    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok ||
            !fill(db, reports)) {
            std::fprintf(stderr, "cannot build the diary\n");
            return 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    out << "reports " << reports << ", diary built in " << timer.restart() << " ms\n";

    KAVDocument document;
    if (!document.openDocumentConnection(path))
        return 1;
    const bool upgraded = document.upgradeSchema(path, KAVDocument::tableSchemas());
    out << "schema upgrade pass " << timer.restart() << " ms" << (upgraded ? "" : " (failed)") << "\n";
    document.setupMasterModels();
    document.fileVersion();
    out << "master models " << timer.restart() << " ms\n";
    const bool repaired = document.repairData();
    out << "data repairs " << timer.restart() << " ms" << (repaired ? "" : " (failed)") << "\n";
    document.releaseModels();
    KAVDocument::closeDocumentConnection();
    return upgraded && repaired ? 0 : 1;
}
