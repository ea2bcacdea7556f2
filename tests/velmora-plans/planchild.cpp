// A plan shown as the main window shows it, started by the plan tests to measure its memory:
//   planchild <markers>   creates a project with a plan of 2400 x 1800 pixels and that many
//                         defects on it, each with a marker and a text of its number and
//                         description; shows the plan with every marker and text in a plan view
//                         and paints it; prints "painted <markers> markers, <texts> texts" and ends
//                         with 0 (1 when the project could not be made).
#include "messageboxport.h"
#include "woxmarkeritem.h"
#include "woxmarkerlabel.h"
#include "woxmarkertextitem.h"
#include "woxplangraphicsscene.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxprojectimages.h"
#include "woxprojectmodels.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The id of the single plan_info row. The defects, markers and texts refer to it, and the view is
// given the same value to load them.
constexpr int PlanInfoId = 1;

// Runs a query that is already prepared and bound. A failed statement is printed to stderr, which
// keeps stdout for the one line with the counts.
bool run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastQuery()));
    return false;
}

// The plan and the defects with their markers and texts, written in one transaction, and the
// models read as the window reads them.
bool fill(WOXProject &project, const QString &folder, int markers)
{
    QImage picture(2400, 1800, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter lines(&picture);
    for (int x = 0; x < picture.width(); x += 200)
        lines.drawLine(x, 0, x, picture.height());
    // The painter has to let go of the picture before the file is written from it.
    lines.end();
    const QString file = folder + QStringLiteral("/plan.jpg");
    if (!picture.save(file, "JPEG"))
        return false;
    // A negative id means that the plan could not be stored. It is stored before BEGIN, so only
    // the rows that follow belong to the transaction.
    const int plan = project.images().storePlan(file, 5000, false, -1);
    QSqlQuery query(project.connection());
    if (plan < 0 || !query.exec(QStringLiteral("BEGIN")))
        return false;
    query.prepare(QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, date, plan_id, pos) VALUES "
                                 "(?, 'EG', '', '2024-01-01', ?, 1)"));
    query.addBindValue(PlanInfoId);
    query.addBindValue(plan);
    if (!run(query))
        return false;
    const QString description = QStringLiteral("Riss in der Wand neben der Tür, Putz lose");
    // Each pass writes three rows that share the id of the defect, so 1000 markers take 3000
    // inserts; committed one by one, they would take far longer.
    for (int id = 1; id <= markers; ++id) {
        // Pads to four digits, so 7 becomes "0007"; longer numbers are kept whole.
        const QString number = QString::number(id).rightJustified(4, QLatin1Char('0'));
        // Spreads the markers over the plan, always the same way: defect 1 lies at (37, 53),
        // defect 63 at (31, 1639). The remainders keep x below 2300 and y below 1700, so even the
        // text, 40 lower, starts inside the 2400 x 1800 pixels.
        const QPointF at((id * 37) % 2300, (id * 53) % 1700);
        query.prepare(QStringLiteral("INSERT INTO defect (id, number, description, status_id, plan_info_id, plan_id) "
                                     "VALUES (?, ?, ?, 1, ?, ?)"));
        query.addBindValue(id);
        query.addBindValue(number);
        query.addBindValue(description);
        query.addBindValue(PlanInfoId);
        query.addBindValue(plan);
        if (!run(query))
            return false;
        query.prepare(QStringLiteral("INSERT INTO marker (type, pos_x, pos_y, scale_factor, rotation_angle, color1, "
                                     "color2, linewidth, transform_point_x, transform_point_y, plan_info_id, defect_id) "
                                     "VALUES (?, ?, ?, 0.27, 0, '#ffff00', '#000000', 9, 160, 512, ?, ?)"));
        // Goes through the types 1 to 4 in turn: defect 1 gets type 2, defect 4 gets type 1.
        query.addBindValue(1 + id % 4);
        query.addBindValue(at.x());
        query.addBindValue(at.y());
        query.addBindValue(PlanInfoId);
        query.addBindValue(id);
        if (!run(query))
            return false;
        query.prepare(QStringLiteral("INSERT INTO marker_text (pos_x, pos_y, scale_factor, rotation_angle, text, color, "
                                     "text_properties, font_family, font_size, plan_info_id, defect_id) "
                                     "VALUES (?, ?, 3, 0, ?, '#000000', 0, 'Arial', 8, ?, ?)"));
        query.addBindValue(at.x());
        query.addBindValue(at.y() + 40);
        // Font, size and properties repeat the values of the row's own columns, so the formatted
        // text and the columns agree.
        query.addBindValue(woxMarkerTextHtml(woxDefaultMarkerLabel(number, description), QStringLiteral("Arial"), 8, 0));
        query.addBindValue(PlanInfoId);
        query.addBindValue(id);
        if (!run(query))
            return false;
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return false;
    WOXProjectModels &models = project.models();
    for (WOXSqlTableModel *model :
         {models.defectModel(), models.planInfoModel(), models.markerModel(), models.markerTextModel()}) {
        if (!model->select())
            return false;
        // Qt's SQL models may load only a first portion of the rows on select(); the rest has to
        // be fetched, or a large number of markers would be shown in part.
        fetchAllRows(model);
    }
    return true;
}
} // namespace

// Sets up a private place for the settings, builds the project, shows and paints the plan and
// prints what the scene holds. The inner block ends the view, the scene and the project while the
// application and the message port still exist.
int main(int argc, char **argv)
{
    QTemporaryDir folder;
    // Done before the application and the project exist, so that no setting is read from or
    // written to the user's own configuration.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // Text that is not a number gives 0, and the plan is then painted without markers.
    const int markers = QString::fromLocal8Bit(argv[1]).toInt();
    ovx::UnattendedPort quiet;
    // Nobody is there to answer a message box, which would stop the measurement, so this port is
    // in place before the project is created.
    ovx::UserPort::setInstance(&quiet);
    int result = 1;
    {
        WOXProject project;
        if (project.createProject() && fill(project, folder.path(), markers)) {
            const QPixmap plan = project.images().readPlanPixmap(project.models().planInfoModel()->fieldData(0, QStringLiteral("plan_id")).toInt());
            // Declared before the view, so the view is destroyed first and does not outlive the
            // scene it shows.
            WOXPlanGraphicsScene scene;
            WOXPlanGraphicsView view;
            view.setScene(&scene);
            view.setPlanScene(&scene);
            view.setProject(&project);
            view.setPlanInfoId(PlanInfoId);
            view.setCurrentDefectId(1);
            scene.addPixmap(plan);
            view.setPlanPixmap(plan);
            // For a plan 1800 pixels high this is 1800 / 600 * 0.09 = 0.27, the scale_factor
            // fill() writes for the markers; the line width of 9 matches as well.
            scene.setMarkerScale(plan.height() / 600.0 * 0.09);
            scene.setMarkerLineWidth(9);
            view.loadMarkers();
            view.loadMarkerTexts();
            // Taken after the loading, so that texts reaching beyond the plan's edge are inside
            // the scene too.
            scene.setSceneRect(scene.itemsBoundingRect());
            view.resize(900, 650);
            view.show();
            view.fitPlan();
            // Painted as the screen paints it, every marker and text in sight.
            QImage shown(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::white);
            QPainter painter(&shown);
            // Paints into the image, so the items are really drawn even when the platform shows no
            // window.
            view.render(&painter);
            painter.end();
            int markerItems = 0;
            int textItems = 0;
            // Counts what the scene really holds instead of repeating the argument, so a marker or
            // text that was not loaded shows in the printed line.
            for (QGraphicsItem *item : scene.items()) {
                markerItems += item->type() == WOXMarkerItem::Type ? 1 : 0;
                textItems += dynamic_cast<WOXMarkerTextItem *>(item) ? 1 : 0;
            }
            std::printf("painted %d markers, %d texts\n", markerItems, textItems);
            result = 0;
        }
    }
    // The port is a local object, so the pointer to it is withdrawn before it goes, and only after
    // the project that may use it has ended.
    ovx::UserPort::setInstance(nullptr);
    return result;
}
