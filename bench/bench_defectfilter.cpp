// Time of the defect-list filter and its sort orders on a large project:
// bench_defectfilter [defects] (default 20000; 40 companies, 8 statuses, 12 rooms, deadlines on
// two thirds). Prints milliseconds per rule.
#include "woxdefectfilter.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QSqlRecord>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstdio>

namespace {
// Fills companies and defects inside one transaction, with every value derived from the running
// number, so that each run measures the same data. A failed insert returns before the COMMIT, and
// main then gives up.
bool fill(QSqlDatabase db, int defects)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    query.prepare("INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, telephone, "
                  "telefax, mobile, email, pos) VALUES (?, ?, '', '', ?, '', '', '', '', '', '', '', ?)");
    for (int id = 1; id <= 40; ++id) {
        // Ids run from 1001 to 1040. The names are padded to two digits, so "Firma 02" sorts
        // before "Firma 10" as text too.
        query.addBindValue(1000 + id);
        query.addBindValue(QStringLiteral("Gewerk %1").arg(id % 7));
        query.addBindValue(QStringLiteral("Firma %1").arg(id, 2, 10, QLatin1Char('0')));
        query.addBindValue(id);
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO defect (id, number, description, company_id, type, roomname, roombook_number, "
                  "priority, creation_date, correction_date, deadline_1, deadline_2, status_id, reduction, image_cnt) "
                  "VALUES (?, ?, 'Mangel', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QDate start(2020, 1, 1);
    for (int i = 1; i <= defects; ++i) {
        query.addBindValue(10000 + i);
        query.addBindValue(QString::number(i).rightJustified(5, QLatin1Char('0')));
        // Every 41st defect gets company 0, which matches no company row. The others get 1001 to
        // 1040: defect 39 has 1040, defect 40 has 1001.
        query.addBindValue(i % 41 == 0 ? QVariant(0) : QVariant(1000 + i % 40 + 1));
        query.addBindValue(QStringLiteral("Typ %1").arg(i % 5));
        query.addBindValue(QStringLiteral("Raum %1").arg(i % 12));
        query.addBindValue(QStringLiteral("EG-%1").arg(i % 30));
        query.addBindValue(i % 3 == 0 ? QStringLiteral("Hoch") : QStringLiteral("Normal"));
        query.addBindValue(start.addDays(i % 900).toString(Qt::ISODate));
        // Gives NULL to the third of the defects whose i % 3 equals step, otherwise a day that
        // lies 30 days later per step. For defect 4, date(0) is 2020-01-05, date(1) is NULL and
        // date(2) is 2020-03-05.
        const auto date = [&](int step) {
            return i % 3 == step ? QVariant(QVariant::String) : QVariant(start.addDays(i % 700 + step * 30).toString(Qt::ISODate));
        };
        query.addBindValue(date(0));
        query.addBindValue(date(1));
        // Only every fourth defect can have a second deadline, and date(2) empties a third of
        // those, which leaves about one in six.
        query.addBindValue(i % 4 == 0 ? date(2) : QVariant(QVariant::String));
        query.addBindValue(i % 8 + 1);
        query.addBindValue(i % 5 == 0 ? 1 : 0);
        query.addBindValue(i % 4);
        if (!query.exec())
            return false;
    }
    return query.exec("COMMIT");
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    WOXProject project;
    if (!project.createProject() || !fill(project.connection(), defects)) {
        std::fprintf(stderr, "cannot build the project\n");
        return 1;
    }
    // Loaded before the rules start, so that the first one does not bear the time of this select.
    project.models().companyModel()->select();
    std::printf("%d defects\n", defects);

    struct Rule {
        const char *name;
        WOXDefectFilterSettings settings;
    };
    QList<Rule> rules;
    for (bool ascending : {true, false}) {
        // Each Rule takes a copy of the settings, so s can be changed for the next one without
        // touching those already listed.
        WOXDefectFilterSettings s;
        s.ascending = ascending;
        s.sortKey = WOXDefectFilterSettings::SortByCreationDate;
        rules << Rule{ascending ? "all, by creation date ascending" : "all, by creation date descending", s};
        s.sortKey = WOXDefectFilterSettings::SortByDeadline;
        rules << Rule{ascending ? "all, by deadline ascending" : "all, by deadline descending", s};
        s.sortKey = WOXDefectFilterSettings::SortByCompany;
        rules << Rule{ascending ? "all, by company ascending" : "all, by company descending", s};
    }
    WOXDefectFilterSettings s;
    s.creationDate = true;
    // Creation dates spread over 900 days from 2020-01-01; these limits are days 60 and 425 of
    // them.
    s.creationDateFrom = QDate(2020, 3, 1);
    s.creationDateTo = QDate(2021, 3, 1);
    rules << Rule{"creation date", s};
    // Back to the defaults, or the creation date limits would still apply to the next rule.
    s = WOXDefectFilterSettings();
    s.deadline = true;
    s.deadlineDate = QDate(2021, 1, 1);
    rules << Rule{"deadline", s};
    s = WOXDefectFilterSettings();
    // Takes the first 20 of the 40 companies together with the defects that have company 0.
    s.company = s.withoutCompany = true;
    for (int id = 1001; id <= 1020; ++id)
        s.companyIds << id;
    s.sortKey = WOXDefectFilterSettings::SortByCompany;
    rules << Rule{"20 companies or none, by company", s};
    s = WOXDefectFilterSettings();
    // Status, type and room narrow the result: 2000 of the default 20000 defects meet all of them.
    // The 30 room book numbers and the two priorities cover every defect, so they lengthen the
    // query without removing a row.
    s.status = s.type = s.roomname = s.roombookNo = s.priority = true;
    s.statusIds = {1, 2, 3, 4};
    s.types = QStringList{"Typ 1", "Typ 2"};
    for (int i = 0; i < 12; i += 2)
        s.roomnames << QStringLiteral("Raum %1").arg(i);
    for (int i = 0; i < 30; ++i)
        s.roombookNos << QStringLiteral("EG-%1").arg(i);
    s.priorities = QStringList{"Hoch", "Normal"};
    s.sortKey = WOXDefectFilterSettings::SortByDeadline;
    rules << Rule{"every list filter, by deadline", s};

    // Each filter next to its own query run plainly: executed with its bindings and every row
    // and column read once.
    for (const Rule &rule : qAsConst(rules)) {
        // The baseline includes building and preparing the statement, not only stepping through
        // its rows.
        QElapsedTimer timer;
        timer.start();
        const WOXDefectQuery plain = WOXDefectFilter::buildQuery(rule.settings);
        QSqlQuery query(project.connection());
        // Rows are read once from first to last, so Qt need not keep those already passed.
        query.setForwardOnly(true);
        int rows = 0;
        if (query.prepare(plain.statement)) {
            for (auto it = plain.bindings.cbegin(); it != plain.bindings.cend(); ++it)
                query.bindValue(it.key(), it.value());
            if (query.exec()) {
                const int columns = query.record().count();
                while (query.next()) {
                    // Each value is fetched though nothing uses it, so the baseline bears the cost
                    // of reading the columns too.
                    for (int c = 0; c < columns; ++c)
                        query.value(c);
                    ++rows;
                }
            }
        }
        // restart() returns the baseline's time and starts the filter's in one call. The filter
        // runs second and can find pages of the database already cached.
        const qint64 baseline = timer.restart();
        const WOXDefectFilter::Result result = WOXDefectFilter::run(rule.settings, project.connection(), project.models().companyModel());
        const qint64 filter = timer.elapsed();
        // Both counts are printed so that they can be compared; a query that fails shows 0 rows. A
        // baseline of 0 ms counts as 1 in the ratio, and 30 ms against 20 ms gives 1.50.
        std::printf("%-40s %6d records %6lld ms; its query plainly %6d rows %6lld ms; ratio %.2f\n", rule.name,
                    result.records.size(), filter, rows, baseline, double(filter) / qMax<qint64>(baseline, 1));
    }
    project.closeProject();
    return 0;
}
