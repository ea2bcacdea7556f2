// How the paths that append a report's rows through the table model grow: a report copied with
// its category rows and its workforce with the time recording (a row per workforce row), a
// report locked with every company its rows name archived, and the time recording of one
// workforce row filled row by row; each at its usual size and at ten times that, in wall and
// processor time.
//   bench_reportrows [rows] [rounds]   (default 30 rows of each category, 3 rounds)
#include "benchdiary.h"
#include "benchopendiary.h"
#include "benchsupport.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumenttransactions.h"
#include "kavreportoperations.h"
#include "kavresources.h"
#include "kavschema.h"
#include "kavsqltablemodel.h"
#include "messageboxport.h"
#include "windowport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
using bench::exec;

QString folder;

// Wall and processor milliseconds of a step.
using bench::Cost;

// Rows 1..count of the table: every column a value of its type, the given ones as the function
// gives them for row n.
bool insertRows(QSqlDatabase db, const QString &table, int count,
                const std::function<QVariantMap(int n)> &values)
{
    QStringList columns;
    QStringList types;
    {
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return false;
        while (info.next()) {
            columns << info.value(1).toString();
            types << info.value(2).toString();
        }
    }
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QLatin1Char(',')),
                                 QStringList(QVector<QString>(columns.size(), QStringLiteral("?")).toList())
                                     .join(QLatin1Char(',')))))
        return false;
    for (int n = 1; n <= count; ++n) {
        const QVariantMap given = values(n);
        for (int i = 0; i < columns.size(); ++i)
            insert.addBindValue(given.contains(columns.at(i)) ? given.value(columns.at(i))
                                                               : bench::valueOfType(types.at(i), n));
        if (!insert.exec()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(table), qPrintable(insert.lastError().text()));
            return false;
        }
    }
    return true;
}

// A diary with report 1 holding the rows: attendees, workforce with one time recording each,
// progress rows of every kind, concerns and equipment, every row naming a company of its own.
bool createDiary(const QString &path, int rows)
{
    QFile::remove(path);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-file"));
        db.setDatabaseName(path);
        ok = db.open() && KavSchema::runScript(db, KavSchema::DiaryCreateScript) == KavSchema::ScriptResult::Ok
             && db.transaction();
        QSqlQuery query(db);
        ok = ok
             && exec(query, QStringLiteral("INSERT INTO kav (id, name, logo_align, headline_left, headline_center, "
                                           "headline_right, footer_left, footer_center, footer_right, createdate, "
                                           "entrycounter, email_subject, email_body, display_empty_categories) VALUES (1, "
                                           "'Haus', 0, '', '', '', '', '', '', '2015-01-01T00:00:00', 1, '', '', 0)"))
             && insertRows(db, QStringLiteral("entry"), 1, [](int) {
                    return QVariantMap{{"id", 1}, {"locked", 0}, {"number", "001"}, {"inspection_date", "2021-04-05"},
                                       {"user_id", ""}, {"creation_date", QVariant()}, {"import_version", QVariant()},
                                       {"persistent_document", QVariant()}, {"persistent_document_ct", QVariant()},
                                       {"progress_audio_id", 0}};
                })
             && insertRows(db, QStringLiteral("company"), rows, [](int n) {
                    return QVariantMap{{"id", n}, {"category", 2}, {"pos", n}};
                })
             && insertRows(db, QStringLiteral("entry_attendee"), rows, [](int n) {
                    return QVariantMap{{"id", 1000 + n}, {"entry_id", 1}, {"company_id", n}, {"pos", n}};
                })
             && insertRows(db, QStringLiteral("entry_workforce"), rows, [](int n) {
                    return QVariantMap{{"id", 20000 + n}, {"entry_id", 1}, {"company_id", n}, {"pos", n}};
                })
             && insertRows(db, QStringLiteral("entry_time_recording"), rows, [](int n) {
                    return QVariantMap{{"id", 30000 + n}, {"entry_id", 1}, {"workforce_id", 20000 + n}, {"pos", n}};
                })
             && insertRows(db, QStringLiteral("entry_progress"), rows, [](int n) {
                    return QVariantMap{{"id", 40000 + n}, {"entry_id", 1}, {"type", 1 + n % 4}, {"company_id", n},
                                       {"pos", n}, {"image_cnt", 0}};
                })
             && insertRows(db, QStringLiteral("entry_concern"), rows, [](int n) {
                    return QVariantMap{{"id", 50000 + n}, {"entry_id", 1}, {"company_id", n}, {"pos", n}};
                })
             && insertRows(db, QStringLiteral("entry_equipment"), rows, [](int n) {
                    return QVariantMap{{"id", 60000 + n}, {"entry_id", 1}, {"pos", n}};
                });
        query.finish();
        ok = ok && db.commit();
        if (!ok)
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(db.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-file"));
    return ok;
}

// The diary opened as the window opens it for these commands, its reports read.
struct OpenDiary : bench::OpenDiary {
    explicit OpenDiary(const QString &path) : bench::OpenDiary(path)
    {
        if (document)
            document->models().modelEntryAll()->fetchAll();
    }
};

int rowOfReport(KAVDocument *doc, int id)
{
    return doc->models().modelEntryAll()->rowById(id);
}

// Median milliseconds of the step over the rounds, each on a fresh copy of the diary, wall and
// processor time each on its own; -1 when it failed.
Cost timed(int rows, int roundCount, const std::function<bool(KAVDocument *)> &step)
{
    const QString source = folder + QStringLiteral("/quelle.qk2");
    const QString target = folder + QStringLiteral("/Bench.qk2");
    if (!createDiary(source, rows))
        return {};
    QVector<QPair<double, double>> times;
    for (int round = 0; round < roundCount; ++round) {
        QFile::remove(target);
        QFile::copy(source, target);
        OpenDiary diary(target);
        if (!diary.document)
            return {};
        QElapsedTimer timer;
        const double cpuBefore = bench::cpuMs();
        timer.start();
        if (!step(diary.document))
            return {};
        times.append({timer.nsecsElapsed() / 1e6, bench::cpuMs() - cpuBefore});
    }
    const QPair<double, double> median = bench::medianOfEach(times);
    return {median.first, median.second};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    bench::useOwnSettings(dir);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand bench"));
    kavInitResources();
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    const int roundCount = qMax(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3);
    folder = dir.filePath(QStringLiteral("files"));
    QDir().mkpath(folder);
    ovx::UnattendedPort quiet;
    ovx::UserPort::setInstance(&quiet);
    std::printf("medians of %d rounds, each on a fresh copy of the diary\n", roundCount);

    const auto copy = [](KAVDocument *doc) { return doc->reports().copyEntry(rowOfReport(doc, 1)) >= 0; };
    const auto lock = [](KAVDocument *doc) {
        doc->models().ensureEntryModels(1);
        return doc->reports().setEntryLocked(rowOfReport(doc, 1), true);
    };
    // The time recording of the first workforce row grown by as many rows as the report has,
    // one at a time as its dialog adds them, then written.
    const auto times = [rows](KAVDocument *doc) {
        KAVSqlTableModel *model = doc->models().modelEntryTimeRecording(1);
        for (int i = 0; i < rows; ++i) {
            if (doc->models().appendEntryTimeRecording(1, 2001) < 0)
                return false;
        }
        return doc->transactions().submitTogether({model});
    };
    bool ok = true;
    ok = bench::reportGrowth("kavdesk, a report copied (its category rows, workforce and time recording)", rows,
                             timed(rows, roundCount, copy), timed(rows * 10, roundCount, copy)) && ok;
    ok = bench::reportGrowth("kavdesk, a report locked (every company its rows name archived)", rows, timed(rows, roundCount, lock),
                             timed(rows * 10, roundCount, lock)) && ok;
    ok = bench::reportGrowth("kavdesk, time recording rows appended one by one and written", rows, timed(rows, roundCount, times),
                             timed(rows * 10, roundCount, times)) && ok;
    ovx::UserPort::setInstance(nullptr);
    std::printf("peak memory %ld MB\n", bench::peakKilobytes() / 1024);
    return ok ? 0 : 1;
}
