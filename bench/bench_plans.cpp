// Time of showing one plan with its markers and of opening the plan editor on it, in a project
// with many defects: bench_plans [defects] [markers on the plan] [repaints] (default 3000, 300 and 30).
// Every defect has a marker; those of the plan also a text. Prints milliseconds per step; the
// repaints of the view as median and maximum beside the baseline, a bare QPainter::drawPixmap of the
// same plan picture, already in the screen's format, to the same place in a widget of the same
// size, repainted as often in the same run, and their ratio; ten zoom steps of 1.15 beside ten
// repaints at the scale they reached, and ten further zoom steps beside repaints at theirs. A zoom
// step is a repaint at a new scale; its goal is that of a smooth repaint, a median under 16 ms.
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
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
bool fill(WOXProject &project, int defects, int onPlan, int &planInfoId, int &planId)
{
    QTemporaryDir folder;
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString file = folder.path() + QStringLiteral("/plan.jpg");
    if (!picture.save(file, "JPEG"))
        return false;
    planId = project.images().storePlan(file, 5000, false, -1);
    QSqlQuery query(project.connection());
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
    for (WOXSqlTableModel *model : {project.models().defectModel(), project.models().planInfoModel(), project.models().markerModel(),
                                    project.models().markerTextModel()})
        if (!model->select())
            return false;
    return true;
}

// The baseline: the plan picture drawn as it is, smoothly scaled into place, and nothing else.
class BarePlan : public QWidget
{
public:
    BarePlan(const QPixmap &plan, const QRectF &target) : m_plan(plan), m_target(target) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(m_target, m_plan, QRectF(m_plan.rect()));
    }

private:
    QPixmap m_plan;
    QRectF m_target;
};

// Until the window is on the screen (a window system maps it some time after show()).
void waitForExposure(QWidget *widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

// The median a zoom step is to stay under: a repaint of a screen refreshed 60 times a second.
constexpr double ZoomStepGoal = 16;

struct Spread {
    double median = 0;
    double max = 0;
};

// Median and maximum of the times of repaints of widget, each into the window's backing store.
Spread repaintTimes(QWidget *widget, int repaints)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int round = 0; round < repaints; ++round) {
        timer.start();
        widget->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    if (times.empty())
        return {};
    return {times[times.size() / 2], times.back()};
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
    const int repaints = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 30;
    WOXProject project;
    int planInfoId = 0, planId = 0;
    if (!project.createProject() || !fill(project, defects, onPlan, planInfoId, planId)) {
        std::fprintf(stderr, "The project could not be filled\n");
        return 1;
    }
    std::printf("%d defects, %d markers and texts on the plan\n", defects, onPlan);

    QElapsedTimer timer;
    timer.start();
    const QPixmap plan = project.images().readPlanPixmap(planId);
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
    waitForExposure(&view);
    view.viewport()->repaint();
    std::printf("show the view (first paint): %.1f ms\n", elapsed(timer));
    const Spread shown = repaintTimes(view.viewport(), repaints);
    std::printf("%d repaints through the view: median %.1f ms, max %.1f ms\n", repaints, shown.median, shown.max);
    {
        const QPixmap converted = QPixmap::fromImage(plan.toImage().convertToFormat(QImage::Format_RGB32),
                                                     Qt::NoFormatConversion);
        BarePlan bare(converted, view.mapFromScene(QRectF(plan.rect())).boundingRect());
        bare.resize(view.viewport()->size());
        bare.show();
        waitForExposure(&bare);
        bare.repaint();
        const Spread baseline = repaintTimes(&bare, repaints);
        std::printf("baseline, %d repaints of the bare picture: median %.1f ms, max %.1f ms\n", repaints,
                    baseline.median, baseline.max);
        std::printf("ratio to the baseline: median %.2f, max %.2f\n", shown.median / baseline.median,
                    shown.max / baseline.max);
    }
    timer.restart();
    {
        // Zooming in step by step, as the mouse wheel does: each step repaints at a new scale.
        std::vector<double> steps;
        for (int step = 0; step < 10; ++step) {
            view.scale(1.15, 1.15);
            QElapsedTimer zoom;
            zoom.start();
            view.viewport()->repaint();
            steps.push_back(zoom.nsecsElapsed() / 1e6);
        }
        std::sort(steps.begin(), steps.end());
        std::printf("10 zoom steps through the view: median %.1f ms (goal < %.0f ms), max %.1f ms\n",
                    steps[steps.size() / 2], ZoomStepGoal, steps.back());
        // The reference: repaints at the scale the steps reached, where nothing is new but the scale.
        const Spread reached = repaintTimes(view.viewport(), 10);
        std::printf("10 repaints at the reached scale: median %.1f ms, max %.1f ms; zoom steps to them: median "
                    "%.2f\n",
                    reached.median, reached.max, steps[steps.size() / 2] / reached.median);
        // Further in, where the texts' glyphs grow past the raster engine's glyph cache.
        std::vector<double> deeper;
        for (int step = 0; step < 10; ++step) {
            view.scale(1.15, 1.15);
            QElapsedTimer zoom;
            zoom.start();
            view.viewport()->repaint();
            deeper.push_back(zoom.nsecsElapsed() / 1e6);
        }
        std::sort(deeper.begin(), deeper.end());
        const Spread deepest = repaintTimes(view.viewport(), 10);
        std::printf("10 further zoom steps (large glyphs): median %.1f ms (goal < %.0f ms), max %.1f ms; 10 repaints "
                    "at the reached scale: median %.1f ms, max %.1f ms\n",
                    deeper[deeper.size() / 2], ZoomStepGoal, deeper.back(), deepest.median, deepest.max);
        view.fitPlan();
        timer.restart();
    }
    view.updateMarkerColors();
    std::printf("status colours of every marker: %.1f ms\n", elapsed(timer));

    // A defect of the plan without marker and text gets both when the editor opens.
    project.records().removeMarkersOfDefect(onPlan);
    project.records().removeMarkerTextsOfDefect(onPlan);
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
