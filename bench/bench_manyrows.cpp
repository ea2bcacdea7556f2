// How Velmora's changes of many existing rows grow: the user statuses deleted (every defect
// losing its status), a company deleted from the company list and the list written (every defect
// naming it losing it), and OK in the plan editor with every marker moved (each written, then the
// plan's items torn down as the window shows the plan again); each at its usual size and at ten
// times it, in wall and processor time, with the growth beside its goal. The baseline, in the
// same run at the usual size: the same change of every defect made through Qt's own table model,
// row by row, as the project's models did before. The plan's part runs in the main window of a
// child process for each size, every defect with a marker and a text: the editor's OK, the plan
// shown again after it and the shown plan's items torn down, and the resident memory the markers
// take with the plan painted, per marker above the same window with one (goal: flat).
//   bench_manyrows [defects] [markers]   (default 3000 defects, 300 markers)
#include "benchsupport.h"
#include "dialogrunner.h"
#include "ovxwindowstate.h"
#include "woxmainwindow.h"
#include "woxmarkerlabel.h"
#include "woxtableview.h"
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
#include <QMouseEvent>
#include <QProcess>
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
        const QString number = QString::number(id).rightJustified(5, QLatin1Char('0'));
        query.prepare(QStringLiteral("INSERT INTO marker_text (pos_x, pos_y, scale_factor, rotation_angle, text, color, "
                                     "text_properties, font_family, font_size, plan_info_id, defect_id) "
                                     "VALUES (?, ?, 5, 0, ?, '#000000', 0, 'Arial', 8, ?, ?)"));
        query.addBindValue((id * 37) % 3800);
        query.addBindValue((id * 53) % 2800 + 60);
        query.addBindValue(woxMarkerTextHtml(woxDefaultMarkerLabel(number, QStringLiteral("Riss in der Wand neben der "
                                                                                          "Tür, Putz lose")),
                                             QStringLiteral("Arial"), 8, 0));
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

// Sends a double click to the widget, as the mouse makes it.
void doubleClick(QWidget *widget)
{
    const QPoint at(widget->width() / 2, widget->height() / 2);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &click);
}

// The child: the project opened in the main window, the first defect's plan shown and painted;
// then a double click on the plan, every marker moved in the plan editor and OK, the plan shown
// again and painted; last the plan's items torn down in the shown view. Prints the resident
// memory before opening and with the plan painted, the peak, and each step's wall and CPU time.
int runPlanWindow(const QString &path)
{
    WOXMainWindow window;
    setOvxMainWindow(&window);
    window.resize(1280, 800);
    window.show();
    window.startWithNewProject();
    QCoreApplication::processEvents();
    const qint64 before = bench::statusKilobytes("VmRSS:");
    if (window.openProjectFile(path, true, true) != ovx::OpenResult::Opened)
        return 1;
    WOXSqlTableModel *defects = window.project()->models().defectModel();
    window.defectTable()->selectRowAndFocus(defects->rowOfId(1));
    QWidget *preview = window.planPreview()->viewport();
    QCoreApplication::processEvents();
    preview->repaint();
    std::printf("memory %lld %lld %lld\n", bench::statusKilobytes("VmRSS:") - before, before, bench::statusKilobytes("VmHWM:"));

    Cost ok;
    QElapsedTimer wall;
    double cpu = 0;
    ovx::setDialogRunner([&ok, &wall, &cpu](QDialog *dialog) {
        auto *editor = qobject_cast<WOXPlanEditor *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        for (QGraphicsItem *item : editor->view()->scene()->items()) {
            if (item->type() != WOXMarkerItem::Type)
                continue;
            auto *marker = static_cast<WOXMarkerItem *>(item);
            marker->setPos(marker->pos() + QPointF(5, 5));
            marker->moved = true;
        }
        auto *button = editor->findChild<QPushButton *>(QStringLiteral("pbOk"));
        if (!button)
            return int(QDialog::Rejected);
        ok = measured([button] {
            button->click();
            return true;
        });
        // From here the editor closes and the window shows the plan again.
        cpu = bench::cpuMs();
        wall.start();
        return editor->result();
    });
    doubleClick(preview);
    preview->repaint();
    const Cost reload{wall.nsecsElapsed() / 1e6, bench::cpuMs() - cpu};
    ovx::setDialogRunner({});
    QSqlQuery moved(window.project()->connection());
    if (ok.wall < 0 || !moved.exec(QStringLiteral("SELECT COUNT(*) FROM marker WHERE pos_x <> (defect_id * 37) % 3800 + 5"))
        || !moved.next() || moved.value(0).toInt() != 0)
        return 1;
    std::printf("ok %.2f %.2f\nreload %.2f %.2f\n", ok.wall, ok.cpu, reload.wall, reload.cpu);
    WOXPlanGraphicsScene *scene = window.planPreviewScene();
    const Cost teardown = measured([scene] {
        scene->clear();
        return scene->items().isEmpty();
    });
    std::printf("teardown %.2f %.2f\n", teardown.wall, teardown.cpu);
    window.closeProject(false);
    setOvxMainWindow(nullptr);
    return 0;
}

struct PlanCosts {
    Cost ok;
    Cost reload;
    Cost teardown;
    qint64 kilobytes = -1; // the resident memory the open project with its plan painted added
    qint64 peak = -1;      // the peak of the whole child
};

// A project of that many defects, each with a marker and a text on one plan, saved and opened
// in the main window of a child of this program (so that each size starts from a fresh process).
PlanCosts planWindow(int markers)
{
    PlanCosts costs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Plan.fxp"));
    {
        WOXProject project;
        if (!project.createProject() || !fill(project, markers, 1, markers)
            || project.saveProject(path) != ovx::SaveResult::Saved || !project.closeProject())
            return costs;
    }
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--plan-window"), path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return costs;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        const auto cost = [&words] { return Cost{words.value(1).toDouble(), words.value(2).toDouble()}; };
        if (words.first() == "memory") {
            costs.kilobytes = words.value(1).toLongLong();
            costs.peak = words.value(3).toLongLong();
        } else if (words.first() == "ok") {
            costs.ok = cost();
        } else if (words.first() == "reload") {
            costs.reload = cost();
        } else if (words.first() == "teardown") {
            costs.teardown = cost();
        }
    }
    return costs;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    bench::useOwnSettings(dir);
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--plan-window") {
        ovx::UnattendedPort quiet;
        ovx::UserPort::setInstance(&quiet);
        const int result = runPlanWindow(QString::fromLocal8Bit(argv[2]));
        ovx::UserPort::setInstance(nullptr);
        return result;
    }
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
    const PlanCosts one = planWindow(1);
    const PlanCosts small = planWindow(markers);
    const PlanCosts large = planWindow(markers * 10);
    ok = bench::reportGrowth("Velmora, OK in the plan editor with every marker moved (writes and submits)", markers,
                             small.ok, large.ok, "markers") && ok;
    ok = bench::reportGrowth("Velmora, the editor closed and the window's plan shown again (torn down, loaded, painted)",
                             markers, small.reload, large.reload, "markers") && ok;
    ok = bench::reportGrowth("Velmora, the shown plan's items torn down", markers, small.teardown, large.teardown,
                             "markers") && ok;
    if (one.kilobytes < 0 || small.kilobytes < 0 || large.kilobytes < 0) {
        std::printf("memory of the markers: FAILED\n");
        ok = false;
    } else {
        // Each marker comes with its defect row and its text; the base is the same window with the
        // plan and one of them.
        const double smallEach = double(small.kilobytes - one.kilobytes) / (markers - 1);
        const double largeEach = double(large.kilobytes - one.kilobytes) / (markers * 10 - 1);
        std::printf("memory of the markers with their texts, the plan shown and painted (resident, above the %lld kB "
                    "of one):\n  %6d markers: %.1f kB per marker\n  %6d markers: %.1f kB per marker\n"
                    "  growth of the memory per marker: %.2f (goal: flat, <= 1.25)\n"
                    "  peak of the window's process: %lld kB at one marker, %lld kB at %d, %lld kB at %d\n",
                    one.kilobytes, markers, smallEach, markers * 10, largeEach, largeEach / qMax(smallEach, 0.1),
                    one.peak, small.peak, markers, large.peak, markers * 10);
    }
    ovx::UserPort::setInstance(nullptr);
    std::printf("peak memory %ld MB\n", bench::peakKilobytes() / 1024);
    return ok ? 0 : 1;
}
