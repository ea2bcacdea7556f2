// Time of the CSV export of the defects of a large diary in every sort order, through the
// export dialog as the window runs it, against Python: bench_csvexport [defects] [reports]
// [rounds] (default 30000 defects over 10000 reports, 5 rounds). The export is timed from the
// click on "Daten exportieren" until the file is complete (the save dialog answered through the
// file chooser, the closing box through the recorded boxes). The baseline reads the same rows with
// Python's sqlite3 module, sorted by SQLite (ORDER BY; with the rows without a company, as the
// export is asked for), writes them with its csv writer and flushes the file to the disk, as the
// export does with its file, timed inside Python (its time without the flush is printed too).
// The rounds alternate; the medians of the export, of its part before the save dialog and of
// the baseline are printed with the ratio, and the peak memory.
#include "benchsupport.h"
#include "windowport.h"
#include "filechooser.h"
#include "messageboxport.h"
#include "kavcompanyformat.h"
#include "kavcsvexport.h"
#include "kavcsvexportdialog.h"
#include "kavdocument.h"
#include "kavschema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>
#include <QWindow>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {
// Answers every box with OK without a word.
class SilentPort : public ovx::UnattendedPort
{
public:
    ovx::Reply ask(const ovx::Message &) override
    {
        ovx::Reply answer;
        answer.button = ovx::BoxButton::Ok;
        return answer;
    }
};

bool fill(QSqlDatabase db, int defects, int reports)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    query.exec("INSERT INTO kav (id, name, logo_align, headline_left, headline_center, headline_right, footer_left, "
               "footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
               "display_empty_categories) VALUES (1, 'Bench', 0, '', '', '', '', '', '', '2024-01-01', 1, '', '', 0)");
    const int firms = 50;
    query.prepare("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
                  "telefax, mobile, email, pos) VALUES (?, 2, ?, '', ?, ?, 'Hauptstr. 1', '12345', 'Berlin', '', '', "
                  "'', '', ?)");
    for (int i = 1; i <= firms; ++i) {
        query.addBindValue(i);
        query.addBindValue(QStringLiteral("Gewerk %1").arg(i % 7));
        query.addBindValue(QStringLiteral("Maier %1").arg(i));
        query.addBindValue(QStringLiteral("Firma %1 GmbH").arg((i * 37) % firms));
        query.addBindValue(i);
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                  "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                  "deficiencies, construction_material_sample, print_notice, print_telephone_notice) VALUES (?, 0, ?, "
                  "?, '07:00', '16:00', '10:00', '', '', '', '12', '60', '', '', 0, 1, 1)");
    for (int i = 1; i <= reports; ++i) {
        query.addBindValue(i);
        query.addBindValue(QString::number(i).rightJustified(5, '0'));
        query.addBindValue(QDate(2010, 1, 1).addDays(i).toString(Qt::ISODate));
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
                  "roombook_number, pos, image_cnt) VALUES (?, ?, 4, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 1; i <= defects; ++i) {
        query.addBindValue(i);
        query.addBindValue(1 + (i * 7919) % reports);
        query.addBindValue(QStringLiteral("Mangel %1: Riss im Putz der Nordfassade; nachbessern bis zur Abnahme").arg(i));
        query.addBindValue(i % 97 == 0 ? QVariant(QVariant::Int) : QVariant(1 + i % firms));
        query.addBindValue(i % 3 == 0 ? QVariant(QVariant::String)
                                      : QVariant(QDate(2010, 6, 1).addDays(i % 4000).toString(Qt::ISODate)));
        query.addBindValue(QStringLiteral("Raum %1").arg(i % 40));
        query.addBindValue(QStringLiteral("R-%1").arg(i));
        query.addBindValue(i);
        query.addBindValue(i % 5);
        if (!query.exec())
            return false;
    }
    return query.exec("COMMIT");
}

// The baseline: Python's sqlite3 reads the rows SQLite sorted, its csv writer writes them, and
// the file is flushed to the disk as the export's own file is (fsync): the milliseconds Python
// measured without and with the flush, {-1, -1} on failure. One Python process, started before
// the first export, runs every round (a line of diary, file and query each), so that no fork of
// this process during the rounds makes its pages copy-on-write for the export that follows.
struct Baseline {
    qint64 written = -1;
    qint64 flushed = -1;
};

class PythonCsv
{
public:
    PythonCsv()
    {
        static const char *const script = "import csv, os, sqlite3, sys, time\n"
                                          "for line in sys.stdin:\n"
                                          "    diary, path, sql = line.rstrip('\\n').split('\\t')\n"
                                          "    start = time.perf_counter()\n"
                                          "    db = sqlite3.connect(diary)\n"
                                          "    with open(path, 'w', newline='', encoding='cp1252', errors='replace') as f:\n"
                                          "        out = csv.writer(f, delimiter=';')\n"
                                          "        for row in db.execute(sql):\n"
                                          "            out.writerow(row)\n"
                                          "        f.flush()\n"
                                          "        written = time.perf_counter()\n"
                                          "        os.fsync(f.fileno())\n"
                                          "    end = time.perf_counter()\n"
                                          "    db.close()\n"
                                          "    print(int((written - start) * 1000), int((end - start) * 1000), flush=True)\n";
        m_python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(script)});
        m_python.waitForStarted();
    }
    ~PythonCsv()
    {
        m_python.closeWriteChannel();
        m_python.waitForFinished();
    }
    Baseline run(const QString &diary, const QString &path, const QString &orderBy)
    {
        const QString sql = QStringLiteral("SELECT entry.number, entry.inspection_date, entry_progress.description, "
                                           "entry_progress.roomname, entry_progress.roombook_number, company.lastname, "
                                           "company.company, company.type, entry_progress.date, entry_progress.image_cnt "
                                           "FROM entry_progress JOIN entry ON entry.id = entry_progress.entry_id LEFT JOIN company "
                                           "ON company.id = entry_progress.company_id WHERE entry_progress.type = 4 ORDER BY ")
                            + orderBy;
        m_python.write((diary + QLatin1Char('\t') + path + QLatin1Char('\t') + sql + QLatin1Char('\n')).toUtf8());
        while (!m_python.canReadLine())
            if (!m_python.waitForReadyRead(600000)) {
                std::fprintf(stderr, "%s\n", m_python.readAllStandardError().constData());
                return {};
            }
        const QList<QByteArray> times = m_python.readLine().trimmed().split(' ');
        Baseline baseline;
        if (times.size() == 2) {
            baseline.written = times.at(0).toLongLong();
            baseline.flushed = times.at(1).toLongLong();
        }
        return baseline;
    }

private:
    QProcess m_python;
};

qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("OstrandBench"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    const int reports = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    const int rounds = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qk2"));
    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok ||
            !fill(db, defects, reports)) {
            std::fprintf(stderr, "cannot build the diary\n");
            return 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    out << "diary with " << defects << " defects over " << reports << " reports built in " << timer.restart()
        << " ms" << Qt::endl;

    PythonCsv python;
    loadCompanyOutputFormats();
    // Hands what the diary tells to the port installed process-wide.
    static ovx::WindowPort installedPort;
    KAVDocument document(installedPort);
    if (!document.openDocumentConnection(path))
        return 1;
    SilentPort recorded;
    ovx::UserPort::setInstance(&recorded);
    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    // The time from the start of an export until its save dialog comes up.
    qint64 beforeDialog = 0;
    ovx::setFileChooser([&](const ovx::FileChoice &) {
        beforeDialog = timer.elapsed();
        return csv;
    });

    struct Mode {
        const char *name;
        int mode;
        bool ascending;
        const char *orderBy;
    };
    const Mode modes[] = {
        {"date ascending", 0, true, "entry.inspection_date ASC, lower(company.company) ASC"},
        {"date descending", 0, false, "entry.inspection_date DESC, lower(company.company) ASC"},
        {"second date ascending", 1, true,
         "entry_progress.date IS NULL, entry_progress.date ASC, entry.inspection_date ASC, lower(company.company) ASC"},
        {"second date descending", 1, false,
         "entry_progress.date IS NULL, entry_progress.date DESC, entry.inspection_date DESC, "
         "lower(company.company) ASC"},
        {"company ascending", 2, true, "lower(company.company) ASC, entry.inspection_date ASC"},
        {"company descending", 2, false, "lower(company.company) DESC, entry.inspection_date ASC"},
    };
    // The dialog as the window opens it, on the screen before the first click.
    auto *dialog = new KAVCDataExportDialog(nullptr, 1, 2, &document);
    dialog->projectName = QStringLiteral("Bench");
    dialog->show();
    QElapsedTimer exposure;
    exposure.start();
    while (!(dialog->windowHandle() && dialog->windowHandle()->isExposed()) && exposure.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    dialog->allReportsRadio->setChecked(true);
    dialog->noCompanyBox->setChecked(true);
    for (const Mode &mode : modes) {
        QVector<qint64> exports;
        QVector<qint64> firstParts;
        QVector<qint64> baselines;
        QVector<qint64> flushedBaselines;
        const auto runBaseline = [&] {
            const Baseline b = python.run(path, dir.filePath(QStringLiteral("python.csv")), QLatin1String(mode.orderBy));
            baselines << b.written;
            flushedBaselines << b.flushed;
        };
        (mode.mode == 0 ? dialog->firstKeyRadio : mode.mode == 1 ? dialog->secondKeyRadio : dialog->companyKeyRadio)
            ->setChecked(true);
        (mode.ascending ? dialog->ascendingRadio : dialog->descendingRadio)->setChecked(true);
        qint64 bytes = 0;
        for (int round = 0; round < rounds; ++round) {
            // The sides take turns to go first.
            if (round % 2 == 1)
                runBaseline();
            QFile::remove(csv);
            timer.restart();
            QTest::mouseClick(dialog->exportButton, Qt::LeftButton);
            exports << timer.elapsed();
            firstParts << beforeDialog;
            bytes = QFile(csv).size();
            if (bytes == 0)
                return 1;
            if (round % 2 == 0)
                runBaseline();
        }
        const qint64 exported = median(exports);
        const qint64 python = median(baselines);
        const qint64 flushed = median(flushedBaselines);
        // The whole command as the window runs it, to the file on the disk.
        constexpr double Goal = 2;
        const auto ratio = [](qint64 a, qint64 b) { return QString::number(b > 0 ? double(a) / b : 0.0, 'f', 2); };
        out << mode.name << ": export " << exported << " ms (" << median(firstParts) << " ms before the dialog, "
            << bytes / 1024 << " KB), Python sqlite3 + csv + fsync " << flushed << " ms, ratio "
            << ratio(exported, flushed) << (double(exported) <= Goal * flushed ? " (goal " : " (MISSED goal ") << Goal
            << ") (without the fsync: " << python << " ms, " << ratio(exported, python)
            << ")" << Qt::endl;
    }
    out << "peak memory: " << bench::peakKilobytes() / 1024 << " MB" << Qt::endl;
    delete dialog;
    ovx::setFileChooser({});
    ovx::UserPort::setInstance(nullptr);
    KAVDocument::closeDocumentConnection();
    return 0;
}
