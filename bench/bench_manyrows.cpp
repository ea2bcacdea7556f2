// How Velmora's changes of many existing rows grow: the user statuses deleted (every defect
// losing its status), a company deleted from the company list and the list written (every defect
// naming it losing it), and OK in the plan editor with every marker moved (each written, then the
// plan's items torn down as the window shows the plan again); each at its usual size and at ten
// times it, in wall and processor time, with the growth beside its goal. The baseline, in the
// same run at the usual size: the same change of every defect made through Qt's own table model,
// row by row, as the project's models did before. The plan's markers also give the memory they
// take per marker once loaded.
//   bench_manyrows [defects] [markers]   (default 3000 defects, 300 markers)
#include "benchsupport.h"
#include "woxmarkeritem.h"
#include "woxplaneditor.h"
#include "woxplangraphicsscene.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxprojectmodels.h"
#include "woxprojectrecords.h"
#include "woxsqltablemodel.h"

#include "messageboxport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
constexpr int PlanInfoId = 900000;
constexpr int FirstUserStatus = 9;

using bench::Cost;

// Runs the step once and gives its wall and processor time; -1 when it failed.
Cost measured(const std::function<bool()> &step)
{
    QElapsedTimer wall;
    const double cpuBefore = bench::cpuMs();
    wall.start();
    if (!step())
        return {};
    return {wall.nsecsElapsed() / 1e6, bench::cpuMs() - cpuBefore};
}

// A project of defects, each with a user status and company 1 (of companies), the first markers
// of them on one plan; its models read as the window reads them.
bool fill(WOXProject &project, int defects, int companies, int markers, int *planId = nullptr)
{
    QSqlQuery query(project.connection());
    if (!bench::exec(query, QStringLiteral("BEGIN")))
        return false;
    int plan = 1;
    if (markers > 0) {
        QTemporaryDir folder;
        QImage picture(4000, 3000, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString file = folder.path() + QStringLiteral("/plan.jpg");
        if (!picture.save(file, "JPEG"))
            return false;
        bench::exec(query, QStringLiteral("COMMIT"));
        plan = project.images().storePlan(file, 5000, false, -1);
        if (plan < 0 || !bench::exec(query, QStringLiteral("BEGIN")))
            return false;
        query.prepare(QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, date, plan_id, pos) VALUES "
                                     "(?, 'EG', '', '2024-01-01', ?, 1)"));
        query.addBindValue(PlanInfoId);
        query.addBindValue(plan);
        if (!query.exec())
            return false;
    }
    if (planId)
        *planId = plan;
    for (int id = FirstUserStatus; id < FirstUserStatus + 4; ++id) {
        query.prepare(QStringLiteral("INSERT INTO status (id, status, color, type, reduction_option, pos) VALUES "
                                     "(?, ?, '#ff8800', 2, 0, ?)"));
        query.addBindValue(id);
        query.addBindValue(QStringLiteral("Eigener Status %1").arg(id));
        query.addBindValue(id);
        if (!query.exec())
            return false;
    }
    for (int id = 1; id <= companies; ++id) {
        query.prepare(QStringLiteral("INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
                                     "telephone, telefax, mobile, email, pos) VALUES (?, 'Rohbau', 'Eva', 'Kern', ?, "
                                     "'Hauptstr. 1', '12345', 'Bremen', '0421 1', '', '', 'eva@example.org', ?)"));
        query.addBindValue(id);
        query.addBindValue(QStringLiteral("Firma %1").arg(id));
        query.addBindValue(id);
        if (!query.exec())
            return false;
    }
    for (int id = 1; id <= defects; ++id) {
        const bool onPlan = id <= markers;
        query.prepare(QStringLiteral("INSERT INTO defect (id, number, description, status_id, company_id, "
                                     "plan_info_id, plan_id) VALUES (?, ?, ?, ?, 1, ?, ?)"));
        query.addBindValue(id);
        query.addBindValue(QString::number(id).rightJustified(5, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("Riss in der Wand neben der Tür, Putz lose"));
        query.addBindValue(FirstUserStatus + id % 4);
        query.addBindValue(onPlan ? PlanInfoId : -1);
        query.addBindValue(onPlan ? plan : -1);
        if (!query.exec())
            return false;
        if (!onPlan)
            continue;
        query.prepare(QStringLiteral("INSERT INTO marker (type, pos_x, pos_y, scale_factor, rotation_angle, color1, "
                                     "color2, linewidth, transform_point_x, transform_point_y, plan_info_id, defect_id) "
                                     "VALUES (?, ?, ?, 0.45, 0, '#ffff00', '#000000', 9, 160, 512, ?, ?)"));
        query.addBindValue(1 + id % 4);
        query.addBindValue((id * 37) % 3800);
        query.addBindValue((id * 53) % 2800);
        query.addBindValue(PlanInfoId);
        query.addBindValue(id);
        if (!query.exec())
            return false;
    }
    if (!bench::exec(query, QStringLiteral("COMMIT")))
        return false;
    WOXProjectModels &models = project.models();
    for (WOXSqlTableModel *model : {models.defectModel(), models.statusModel(), models.companyModel(),
                                    models.planInfoModel(), models.markerModel(), models.markerTextModel()}) {
        if (!model->select())
            return false;
        fetchAllRows(model);
    }
    return true;
}

// The user statuses deleted, as the status list's "Delete user statuses" does.
Cost deleteUserStatuses(int defects)
{
    WOXProject project;
    if (!project.createProject() || !fill(project, defects, 1, 0))
        return {};
    return measured([&project] {
        return project.records().deleteUserStatuses() == 4
               && project.records().defectCountOfCompany(1) == project.models().defectModel()->rowCount();
    });
}

// Company 1, named by every defect, deleted in the company list, and the list written (OK).
Cost deleteCompany(int defects)
{
    WOXProject project;
    if (!project.createProject() || !fill(project, defects, qMax(1, defects / 10), 0))
        return {};
    WOXSqlTableModel *companies = project.models().companyModel();
    return measured([&project, companies] {
        return project.records().deleteCompany(companies->rowOfId(1)) && project.records().submitCompanyList()
               && project.records().defectCountOfCompany(1) == 0;
    });
}

// The former road: the status of every defect changed through Qt's table model, row by row.
Cost baseline(int defects)
{
    WOXProject project;
    if (!project.createProject() || !fill(project, defects, 1, 0))
        return {};
    QSqlTableModel plain(nullptr, project.connection());
    plain.setEditStrategy(QSqlTableModel::OnManualSubmit);
    plain.setTable(QStringLiteral("defect"));
    if (!plain.select())
        return {};
    while (plain.canFetchMore())
        plain.fetchMore();
    const int column = plain.fieldIndex(QStringLiteral("status_id"));
    return measured([&plain, column] {
        for (int row = 0; row < plain.rowCount(); ++row)
            if (!plain.data(plain.index(row, column)).isNull())
                plain.setData(plain.index(row, column), 0);
        return plain.submitAll();
    });
}

struct PlanCosts {
    Cost ok;
    Cost teardown;
    double kbPerMarker = -1;
};

// OK in the plan editor with every marker moved, then the plan's items torn down as the main
// window does when it shows the plan again.
PlanCosts planEditorOk(int markers)
{
    PlanCosts costs;
    WOXProject project;
    int planId = 0;
    if (!project.createProject() || !fill(project, markers, 1, markers, &planId))
        return costs;
    const QPixmap plan = project.images().readPlanPixmap(planId);
    WOXPlanGraphicsScene scene;
    WOXPlanGraphicsView view;
    view.setScene(&scene);
    view.setPlanScene(&scene);
    view.setProject(&project);
    view.setPlanInfoId(PlanInfoId);
    view.setCurrentDefectId(1);
    scene.addPixmap(plan);
    scene.setMarkerScale(plan.height() / 600.0 * 0.09);
    scene.setMarkerLineWidth(9);
    const qint64 before = bench::residentMB();
    view.loadMarkers();
    scene.setSceneRect(scene.itemsBoundingRect());
    QCoreApplication::processEvents();
    costs.kbPerMarker = double(bench::residentMB() - before) * 1024 / markers;
    {
        WOXPlanEditor editor(&scene, &project, PlanInfoId, plan, 1, true, false);
        for (QGraphicsItem *item : scene.items()) {
            if (item->type() != WOXMarkerItem::Type)
                continue;
            auto *marker = static_cast<WOXMarkerItem *>(item);
            marker->setPos(marker->pos() + QPointF(5, 5));
            marker->moved = true;
        }
        auto *ok = editor.findChild<QPushButton *>(QStringLiteral("pbOk"));
        if (!ok)
            return costs;
        costs.ok = measured([ok] {
            ok->click();
            return true;
        });
    }
    costs.teardown = measured([&scene] {
        scene.clear();
        return scene.items().isEmpty();
    });
    QSqlQuery moved(project.connection());
    if (!moved.exec(QStringLiteral("SELECT COUNT(*) FROM marker WHERE pos_x <> (defect_id * 37) % 3800 + 5")) || !moved.next()
        || moved.value(0).toInt() != 0)
        costs.ok = {};
    return costs;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    bench::useOwnSettings(dir);
    QApplication app(argc, argv);
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    const int markers = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    ovx::UnattendedPort quiet;
    ovx::UserPort::setInstance(&quiet);
    bool ok = true;
    const Cost former = baseline(defects);
    std::printf("baseline: the status of %d defects changed row by row through Qt's table model: %.1f ms wall, "
                "%.1f ms CPU\n",
                defects, former.wall, former.cpu);
    ok = bench::reportGrowth("Velmora, the user statuses deleted (every defect loses its status)", defects,
                             deleteUserStatuses(defects), deleteUserStatuses(defects * 10), "defects") && ok;
    ok = bench::reportGrowth("Velmora, a company deleted in the company list and OK (every defect names it)", defects,
                             deleteCompany(defects), deleteCompany(defects * 10), "defects") && ok;
    const PlanCosts small = planEditorOk(markers);
    const PlanCosts large = planEditorOk(markers * 10);
    ok = bench::reportGrowth("Velmora, OK in the plan editor with every marker moved", markers, small.ok, large.ok, "markers") && ok;
    ok = bench::reportGrowth("Velmora, the plan's items torn down after the editor", markers, small.teardown, large.teardown,
                             "markers") && ok;
    std::printf("memory of the loaded markers: %.1f kB per marker at %d, %.1f kB at %d (goal: flat)\n",
                small.kbPerMarker, markers, large.kbPerMarker, markers * 10);
    ovx::UserPort::setInstance(nullptr);
    std::printf("peak memory %ld MB\n", bench::peakKilobytes() / 1024);
    return ok ? 0 : 1;
}
