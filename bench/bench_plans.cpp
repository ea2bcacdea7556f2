// Time of showing one plan with its markers and of opening the plan editor on it, in a project
// with many defects: bench_plans [defects] [markers on the plan] [repaints] (default 3000, 300 and 3). Every
// defect has a marker; those of the plan also a text. Prints milliseconds per step.
#include "woxmarkeritem.h"
#include "woxplaneditor.h"
#include "woxplangraphicsscene.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {
bool fill(WOXProject &project, int defects, int onPlan, int &planInfoId, int &planId)
{
    QTemporaryDir folder;
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString file = folder.path() + QStringLiteral("/plan.jpg");
    if (!picture.save(file, "JPEG"))
        return false;
    planId = project.storePlan(file, 5000, false, -1);
    QSqlQuery query(projectDatabase());
    if (planId < 0 || !query.exec(QStringLiteral("BEGIN")))
        return false;
    planInfoId = 900000;
    query.prepare(QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, date, plan_id, pos) VALUES "
                                 "(?, 'EG', '', '2024-01-01', ?, 1)"));
    query.addBindValue(planInfoId);
    query.addBindValue(planId);
    if (!query.exec())
        return false;
    for (int id = 1; id <= defects; ++id) {
        const bool here = id <= onPlan;
        query.prepare(QStringLiteral("INSERT INTO defect (id, number, description, status_id, plan_info_id, plan_id) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"));
        query.addBindValue(id);
        query.addBindValue(QString::number(id).rightJustified(4, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("Riss in der Wand neben der Tür, Putz lose"));
        query.addBindValue(1 + id % 8);
        query.addBindValue(here ? planInfoId : 1);
        query.addBindValue(here ? planId : 1);
        if (!query.exec())
            return false;
        query.prepare(QStringLiteral("INSERT INTO marker (type, pos_x, pos_y, scale_factor, rotation_angle, color1, "
                                     "color2, linewidth, transform_point_x, transform_point_y, plan_info_id, defect_id) "
                                     "VALUES (?, ?, ?, 0.45, 0, '#ffff00', '#000000', 9, 160, 512, ?, ?)"));
        query.addBindValue(1 + id % 4);
        query.addBindValue((id * 37) % 3800);
        query.addBindValue((id * 53) % 2800);
        query.addBindValue(here ? planInfoId : 1);
        query.addBindValue(id);
        if (!query.exec())
            return false;
        if (!here)
            continue;
        query.prepare(QStringLiteral("INSERT INTO marker_text (pos_x, pos_y, scale_factor, rotation_angle, "
                                     "transform_point_x, transform_point_y, text, color, text_properties, font_family, "
                                     "font_size, plan_info_id, defect_id) VALUES (?, ?, 5, 0, 0, 0, ?, '#000000', 0, "
                                     "'Arial', 8, ?, ?)"));
        query.addBindValue((id * 37) % 3800);
        query.addBindValue((id * 53) % 2800 + 40);
        query.addBindValue(QStringLiteral("%1: Riss in der Wand").arg(id));
        query.addBindValue(planInfoId);
        query.addBindValue(id);
        if (!query.exec())
            return false;
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return false;
    for (WOXSqlTableModel *model : {project.defectModel(), project.planInfoModel(), project.markerModel(),
                                    project.markerTextModel()})
        if (!model->select())
            return false;
    return true;
}

double elapsed(QElapsedTimer &timer)
{
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    const int onPlan = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 300;
    const int repaints = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 3;
    WOXProject project;
    int planInfoId = 0, planId = 0;
    if (!project.createProject() || !fill(project, defects, onPlan, planInfoId, planId)) {
        std::fprintf(stderr, "The project could not be filled\n");
        return 1;
    }
    std::printf("%d defects, %d markers and texts on the plan\n", defects, onPlan);

    QElapsedTimer timer;
    timer.start();
    const QPixmap plan = project.readPlanPixmap(planId);
    std::printf("read plan picture: %.1f ms\n", elapsed(timer));

    WOXPlanGraphicsScene scene;
    WOXPlanGraphicsView view;
    view.resize(900, 700);
    view.setScene(&scene);
    view.setPlanScene(&scene);
    view.setProject(&project);
    view.setPlanInfoId(planInfoId);
    view.setCurrentDefectId(1);
    scene.addPixmap(plan);
    scene.setMarkerScale(plan.height() / 600.0 * 0.09);
    scene.setMarkerLineWidth(9);
    view.loadMarkers();
    view.loadMarkerTexts();
    scene.setSceneRect(scene.itemsBoundingRect());
    std::printf("load markers and texts: %.1f ms (%d items)\n", elapsed(timer), int(scene.items().size()));

    // Through the view's own paint path into the window's backing store, as the screen gets it.
    view.fitPlan();
    elapsed(timer);
    view.show();
    QCoreApplication::processEvents();
    std::printf("show the view (first paint): %.1f ms\n", elapsed(timer));
    for (int round = 0; round < repaints; ++round) {
        view.viewport()->repaint();
        std::printf("repaint %d through the view: %.1f ms\n", round + 1, elapsed(timer));
    }
    view.updateMarkerColors();
    std::printf("status colours of every marker: %.1f ms\n", elapsed(timer));

    // A defect of the plan without marker and text gets both when the editor opens.
    project.removeMarkersOfDefect(onPlan);
    project.removeMarkerTextsOfDefect(onPlan);
    timer.restart();
    {
        WOXPlanEditor editor(&scene, &project, planInfoId, plan, onPlan, true, false);
        std::printf("open the plan editor: %.1f ms\n", elapsed(timer));
        QImage shown(1000, 800, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&shown);
        scene.render(&painter);
        painter.end();
        std::printf("paint the editor's plan: %.1f ms\n", elapsed(timer));
        editor.findChild<QWidget *>(QStringLiteral("pbOk"))->metaObject()->invokeMethod(
            editor.findChild<QWidget *>(QStringLiteral("pbOk")), "click");
        std::printf("OK (writes and submits): %.1f ms\n", elapsed(timer));
    }
    project.closeProject();
    return 0;
}
