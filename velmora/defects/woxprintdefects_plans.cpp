// The plan annex of the defect list printout: one page for each plan that a printed defect lies
// on, the plan drawn with the markers and marker texts of the printed defects by the plan scene
// of the plan editor, scaled to the page, and a line with the plan's name, index and date under
// it. Another defect's marker or text on the same plan is left out: a list printed for one
// company shows that company nothing of the others. A landscape plan lies turned on the portrait
// page, so that it fills the page's height rather than only its width.
#include "woxprintdefects.h"

#include "ovxphotopages.h"
#include "woxplangraphicsscene.h"
#include "woxplangraphicsview.h"
#include "woxprinttexts.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QSet>

namespace {
// Whether a plan of that size prints at least a fifth larger turned a quarter than upright on an
// area of that size: a landscape plan on a portrait page, which upright fills only its width.
bool turnsOnPage(const QSize &plan, const QSize &area)
{
    if (plan.width() <= plan.height() || plan.isEmpty() || area.isEmpty())
        return false;
    const double upright = qMin(double(area.width()) / plan.width(), double(area.height()) / plan.height());
    const double turned = qMin(double(area.width()) / plan.height(), double(area.height()) / plan.width());
    return turned >= 1.2 * upright;
}
} // namespace

int WOXPrintDefects::paintPlanAnnex(QPainter &painter, QList<int> planInfoIds, bool dryRun)
{
    if (!m_planModel || !m_project)
        return 0;
    WOXPrintTexts *texts = WOXPrintTexts::instance();
    const QString none = texts->text(3);
    const int W = content_width;
    QSet<int> listed;
    for (const DefectPrintRecord &record : qAsConst(m_records))
        listed.insert(record.value(0).toInt());
    int pages = 0;
    for (const int planInfoId : qAsConst(planInfoIds)) {
        // A plan whose picture cannot be read is skipped before its page starts, so that it is
        // neither painted nor counted. Counting reads only the picture's header.
        const int planId = fieldText(m_planModel, planInfoId, "plan_id").toInt();
        if (dryRun) {
            if (!OvxPicture::storedSize(m_project->images().readPlanBytes(planId)).isEmpty())
                ++pages;
            continue;
        }
        const QByteArray bytes = m_project->images().readPlanBytes(planId);
        const QSize planSize = OvxPicture::storedSize(bytes);
        if (planSize.isEmpty())
            continue;
        auto valueOf = [&](const char *field) {
            const QString value = fieldText(m_planModel, planInfoId, field);
            return value.isEmpty() ? none : value;
        };
        QString name = valueOf("plan_name");
        QString index = valueOf("plan_index");
        const QString date = WOXSqlTableModel::storedDateText(valueOf("date"));
        const QString labels[3] = {texts->text(19), texts->text(20), texts->text(21)};
        int labelWidth[3];
        int labelH = 0;
        painter.setFont(m_bodyBoldFont);
        for (int i = 0; i < 3; ++i) {
            const QRect box = measured(painter, labels[i]);
            labelWidth[i] = box.width();
            labelH = qMax(labelH, box.height());
        }
        painter.setFont(body_font);
        int valueWidth[3];
        int textH = labelH;
        const QString values[3] = {name, index, date};
        for (int i = 0; i < 3; ++i) {
            const QRect box = measured(painter, values[i]);
            valueWidth[i] = box.width();
            textH = qMax(textH, box.height());
        }

        const int availH = body_height - m_lineH - textH;
        // A landscape plan is turned a quarter to the left where that prints it larger: its top
        // lies along the page's left edge, read with the sheet turned clockwise.
        const bool turned = turnsOnPage(planSize, QSize(W, availH));
        // The plan is decoded at no more than the photos' print resolution of the area it is
        // drawn into, and stretched back to its own size in the scene, where the markers lie in
        // the plan's pixels.
        const int dpi = painter.device() ? painter.device()->logicalDpiX() : 0;
        const QSize printed = turned ? planSize.transposed().scaled(W, availH, Qt::KeepAspectRatio).transposed()
                                     : planSize.scaled(W, availH, Qt::KeepAspectRatio);
        const QSize decoded = ovx::sizeForPrint(planSize, printed, dpi);
        // Into the buffer of the plan before, which no page holds any more: plan after plan
        // reuses its memory instead of mapping it anew. A plan too large to read is left out.
        const QImage picture = OvxPicture::decodeAt(bytes, decoded, &m_planBuffers);
        if (picture.isNull())
            continue;
        startPage(painter);

        WOXPlanGraphicsScene scene;
        QGraphicsPixmapItem *planItem = scene.addPixmap(QPixmap::fromImage(QImage(picture)));
        planItem->setTransform(QTransform::fromScale(double(planSize.width()) / picture.width(),
                                                     double(planSize.height()) / picture.height()));
        scene.setMarkerScale(planSize.height() / 600.0 * 0.09);
        scene.setMarkerLineWidth(9.0);
        WOXPlanGraphicsView view;
        view.setPlanScene(&scene);
        view.setProject(m_project);
        view.setPlanInfoId(planInfoId);
        view.showOnlyDefects(listed);
        view.loadMarkers();
        view.loadMarkerTexts();
        const QRectF source = scene.itemsBoundingRect();
        scene.setSceneRect(source);
        // The drawing's width and height on the page.
        const QSizeF onPage = turned ? source.size().transposed() : source.size();

        const double sx = W / onPage.width();
        const double sy = availH / onPage.height();
        int planBottom;
        int x0;
        if (sx > sy) {
            planBottom = int(onPage.height() * sy + content_top);
            x0 = int((W - onPage.width() * sy) * 0.5);
        } else {
            planBottom = int(onPage.height() * sx + content_top);
            x0 = 0;
        }
        clipToPage(painter);
        if (turned) {
            const double scale = qMin(sx, sy);
            painter.save();
            painter.translate(x0, content_top + onPage.height() * scale);
            painter.rotate(-90);
            scene.render(&painter, QRectF(0, 0, source.width() * scale, source.height() * scale), source,
                         Qt::KeepAspectRatio);
            painter.restore();
        } else {
            scene.render(&painter, QRectF(QRect(x0, content_top, W, availH)), source, Qt::KeepAspectRatio);
        }

        const int baseline = planBottom + m_halfLineH + textH;
        const int total = labelWidth[0] + labelWidth[1] + labelWidth[2] + valueWidth[0] + valueWidth[1] + valueWidth[2]
                          + 2 * m_hx;
        const int planW = int(onPage.width() * qMin(sx, sy));
        int x = 0;
        bool wide = true;
        if (total <= planW)
            x = x0;
        else if (x0 != 0 && total <= W)
            x = int((W - total) * 0.5);
        else
            wide = false;
        if (!wide) {
            // The plan fills the width, or the line is wider than the page: name and index
            // share columns and are shortened to them.
            const int column = (W - 3 * m_hx) / 4;
            const int nameRoom = 2 * column + m_hx - labelWidth[0];
            int spare = 0;
            if (valueWidth[0] > nameRoom) {
                name = elideFirstLine(painter, nameRoom, name);
                valueWidth[0] = nameRoom;
            } else {
                spare = nameRoom - valueWidth[0];
            }
            const int indexRoom = column + spare - labelWidth[1];
            if (valueWidth[1] > indexRoom) {
                index = elideFirstLine(painter, indexRoom, index);
                valueWidth[1] = indexRoom;
            }
        }
        // Nothing of the info line is cut by a clip of the plan.
        clipToPage(painter);
        const QString shown[3] = {name, index, date};
        const int gaps[2] = {m_hx, m_xyWidth};
        for (int i = 0; i < 3; ++i) {
            painter.setFont(m_bodyBoldFont);
            painter.drawText(QPoint(x, baseline), labels[i]);
            x += labelWidth[i];
            painter.setFont(body_font);
            painter.drawText(QPoint(x, baseline), shown[i]);
            x += valueWidth[i];
            if (i < 2)
                x += gaps[i];
        }
        paintPageFooter(painter);
        paintPageNumberLine(painter);
        ++pages;
    }
    m_planBuffers.clear();
    return pages;
}
