// Time of the upgrade pass and the data repairs that opening runs, on a large current diary:
// bench_opendiary [reports] (default 5000; ten photos and five defects each, some with the
// old free-text defects). Prints milliseconds per step, next to a plain read of the whole file
// in the same run, and the ratio of the three steps together to that read.
#include "kavdocument.h"
#include "kavschema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

    qint64 read = 0;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            timer.restart();
            while (!file.read(1 << 20).isEmpty()) {
            }
            read = timer.elapsed();
        }
    }
    out << "baseline, a plain read of the " << QFileInfo(path).size() / 1048576 << " MiB file " << read << " ms\n";
    timer.restart();

    KAVDocument document;
    if (!document.openDocumentConnection(path))
        return 1;
    const bool upgraded = document.upgradeSchema(path, KAVDocument::tableSchemas());
    const qint64 upgrade = timer.restart();
    out << "schema upgrade pass " << upgrade << " ms" << (upgraded ? "" : " (failed)") << "\n";
    document.setupMasterModels();
    document.fileVersion();
    const qint64 masters = timer.restart();
    out << "master models " << masters << " ms\n";
    const bool repaired = document.repairData();
    const qint64 repairs = timer.restart();
    out << "data repairs " << repairs << " ms" << (repaired ? "" : " (failed)") << "\n";
    out << "the three steps " << upgrade + masters + repairs << " ms, "
        << QString::number(double(upgrade + masters + repairs) / qMax<qint64>(read, 1), 'f', 2)
        << " x the plain read\n";
    document.releaseModels();
    KAVDocument::closeDocumentConnection();
    return upgraded && repaired ? 0 : 1;
}
