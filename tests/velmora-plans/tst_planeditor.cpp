// The plan editor: the new marker and text of a defect, the tools, OK that writes only what
// changed, and every way out that asks and reverts.
#include "dialogrunner.h"
#include "ovxtest.h"
#include "planfixture.h"
#include "recordedboxes.h"
#include "woxmarkeritem.h"
#include "woxmarkertextitem.h"
#include "woxplaneditor.h"
#include "woxplangraphicsscene.h"
#include "woxplangraphicsview.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QPushButton>
#include <QSettings>

using plantest::PlanProject;

namespace {
// The caller's side: a scene with the plan picture and its loaded markers and texts.
struct Caller {
    // The scene's line width and marker scale are set before the markers and texts are loaded. The
    // scale follows the plan's height: 600 gives 0.09, and 900 gives 0.135. The pixmap is read by
    // plan id, while everything else here uses the plan info id, hence planIdOf.
    Caller(PlanProject &p, int planInfoId, int currentDefectId) : project(p)
    {
        pixmap = p->images().readPlanPixmap(p.planIdOf(planInfoId));
        scene.addPixmap(pixmap);
        view.setScene(&scene);
        view.setPlanScene(&scene);
        view.setProject(&p.project);
        view.setPlanInfoId(planInfoId);
        view.setCurrentDefectId(currentDefectId);
        scene.setMarkerLineWidth(9);
        scene.setMarkerScale(pixmap.height() / 600.0 * 0.09);
        view.loadMarkers();
        view.loadMarkerTexts();
    }
    // The editor gets no parent, so the test owns it. It works on this object's scene and project,
    // so it must be destroyed before the Caller; the tests get that order by declaring project,
    // Caller and editor one after the other.
    WOXPlanEditor *editor(int planInfoId, int defectId, bool force = false)
    {
        return new WOXPlanEditor(&scene, &project.project, planInfoId, pixmap, defectId, true, force);
    }
    PlanProject &project;
    QPixmap pixmap;
    // The scene is declared before the view, so the view that shows it is destroyed first.
    WOXPlanGraphicsScene scene;
    WOXPlanGraphicsView view;
};

// Topmost marker first, as QGraphicsScene::items() orders them. Where a test has several markers,
// it looks them up by id instead.
QList<WOXMarkerItem *> markersOf(QGraphicsScene &scene)
{
    QList<WOXMarkerItem *> markers;
    for (QGraphicsItem *item : scene.items())
        if (auto *marker = qgraphicsitem_cast<WOXMarkerItem *>(item))
            markers << marker;
    return markers;
}

// Gives the topmost text of the defect, or null when it has none. The tests keep to one text per
// defect on the scene, so the match is unique.
WOXMarkerTextItem *textOf(QGraphicsScene &scene, int defectId)
{
    for (QGraphicsItem *item : scene.items())
        if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item))
            if (text->defectId == defectId)
                return text;
    return nullptr;
}

void click(QWidget *dialog, const char *name)
{
    QPushButton *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    // A failed check returns from this helper but not from the test that called it: the test is
    // marked as failed and runs on. A disabled button ignores click() silently, so a tool that
    // should be enabled shows up in the later checks.
    QVERIFY2(button, name);
    button->click();
}

// The editor selects the marker and text it creates, and its tools work on the selection. Clearing
// first keeps the text out of what a tool is about to change.
void selectOnly(QGraphicsScene &scene, QGraphicsItem *item)
{
    scene.clearSelection();
    item->setSelected(true);
}

// Drags the marker by the mouse from the middle of its shape in a few steps; the distance it
// went in the scene.
QPointF dragMarker(QGraphicsView *view, WOXMarkerItem *marker, const QPoint &step, int steps = 4)
{
    QWidget *viewport = view->viewport();
    // Whole pixels are used throughout, so the press point is the rounded centre of the marker's
    // bounding rectangle, not its tip.
    const QPoint from = view->mapFromScene(marker->mapToScene(marker->boundingRect().center()));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QPoint to = from;
    for (int i = 0; i < steps; ++i) {
        to += step;
        // The move events are built by hand so that they report the left button as held.
        // QGraphicsItem drags a movable item only while that button is among the pressed ones.
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    // Both ends are mapped back from the pixels actually used, so rounding and the view's zoom are
    // already in the result. Four steps of (10, 5) are 40 by 20 pixels, whatever that is in scene
    // units.
    return view->mapToScene(to) - view->mapToScene(from);
}
} // namespace

class TestPlanEditor : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
    }
    // Some runners set below capture locals of their test by reference, so none may stay set after
    // it.
    void cleanup() { ovx::setDialogRunner({}); }

    void newMarkerAtThePlanCentre()
    {
        QSettings().setValue("Marker/StandardMarkerType", 1);
        // Green differs from the default yellow, so a new marker that ignored the standard colour
        // would fail at color1.
        QSettings().setValue("Marker/StandardMarkerColor", "#00ff00");
        PlanProject p;
        const int plan = p.addPlan(1200, 900);
        const int defect = p.addDefect("Riss in der Wand", plan);
        p->records().setStandardMarkerType(1);
        p->records().setStandardMarkerColor("#00ff00");
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));

        const QList<WOXMarkerItem *> markers = markersOf(c.scene);
        QCOMPARE(markers.size(), 1);
        WOXMarkerItem *m = markers.first();
        // The plan's height counts, not its width: 900 / 600.0 * 0.09 = 0.135.
        QCOMPARE(m->scale(), 900 / 600.0 * 0.09);
        QVERIFY(m->highlighted && m->isSelected());
        // The marker just created does not count as a change of the user's. That is what lets
        // Cancel leave without a question in cancelWithoutChangesAsksNothing.
        QVERIFY(!m->hasChanges());
        // The tip lies on the centre of the plan.
        QCOMPARE(m->mapToScene(m->transformOriginPoint()), QPointF(600, 450));
        QCOMPARE(c.scene.markerLineWidth(), 9.0);
        // The text scale follows the height as well: 900 / 600 = 1.5. The offset below is the gap
        // left between marker and text.
        QCOMPARE(c.scene.textScale(), 1.5);
        QCOMPARE(c.scene.textOffset(), 15.0);

        WOXSqlTableModel *rows = p->models().markerModel();
        const int row = rows->rowOfId(m->markerId);
        QVERIFY(row >= 0);
        QCOMPARE(rows->fieldData(row, "type").toInt(), 1);
        QCOMPARE(rows->fieldData(row, "color1").toString(), QStringLiteral("#00ff00"));
        QCOMPARE(rows->fieldData(row, "color2").toString(), QStringLiteral("#000000"));
        QCOMPARE(rows->fieldData(row, "linewidth").toDouble(), 9.0);
        QCOMPARE(rows->fieldData(row, "scale_factor").toDouble(), 900 / 600.0 * 0.09);
        QCOMPARE(rows->fieldData(row, "plan_info_id").toInt(), plan);
        QCOMPARE(rows->fieldData(row, "defect_id").toInt(), defect);
        // The transform point is stored in the marker's own coordinates, not in those of the
        // scene.
        QCOMPARE(QPointF(rows->fieldData(row, "transform_point_x").toDouble(),
                         rows->fieldData(row, "transform_point_y").toDouble()),
                 m->transformOriginPoint());

        WOXMarkerTextItem *t = textOf(c.scene, defect);
        QVERIFY(t && t->highlighted && t->isSelected());
        QCOMPARE(t->editable, 1);
        QCOMPARE(t->scale(), 1.5);
        // The text starts at the left edge of the marker's scene rectangle, 15 below its bottom
        // edge, so scale and shape of the marker are already taken into account.
        QCOMPARE(t->pos(), QPointF(m->sceneBoundingRect().left(), m->sceneBoundingRect().bottom() + 15));
        QCOMPARE(m->textItem.data(), t);
        QVERIFY(p->models().markerTextModel()->rowOfId(t->markerTextId) >= 0);
        // Pending until OK.
        QCOMPARE(p.storedCount("marker"), 0);
        click(editor.data(), "pbOk");
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QCOMPARE(p.storedCount("marker"), 1);
        QCOMPARE(p.storedCount("marker_text"), 1);
        // The marker can still be used after OK, as the scene belongs to the Caller and not to the
        // editor. Looking it up by markerId also shows that the pending row's id is the one it is
        // stored under.
        QCOMPARE(p.stored("marker", m->markerId, "linewidth").toDouble(), 9.0);
        QCOMPARE(p.stored("marker", m->markerId, "color2").toString(), QStringLiteral("#000000"));
    }

    void newTextStandsBelowItsMarker_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("plan");
        const QSize photo(1200, 900), pdfPage(5000, 3536);
        // Four kinds on the small plan and three on the large one make seven rows. The plan sizes
        // differ about fourfold in height, so a gap that did not grow with the plan would show.
        for (int kind = 1; kind <= 4; ++kind)
            QTest::addRow("kind %d on a picture", kind) << kind << photo;
        for (int kind = 1; kind <= 3; ++kind)
            QTest::addRow("kind %d on a converted PDF page", kind) << kind << pdfPage;
    }
    void newTextStandsBelowItsMarker()
    {
        QFETCH(int, kind);
        QFETCH(QSize, plan);
        PlanProject p;
        const int planInfo = p.addPlan(plan.width(), plan.height());
        const int defect = p.addDefect("Riss in der Wand", planInfo);
        p->records().setStandardMarkerType(kind);
        Caller c(p, planInfo, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(planInfo, defect));
        WOXMarkerItem *m = markersOf(c.scene).value(0);
        WOXMarkerTextItem *t = textOf(c.scene, defect);
        QVERIFY(m && t);
        const QRectF marker = m->sceneBoundingRect();
        const QRectF text = t->sceneBoundingRect();
        QVERIFY2(QRectF(QPointF(0, 0), plan).contains(text), "the text lies inside the plan");
        QVERIFY2(!text.intersects(marker), "the text leaves the marker free");
        QVERIFY(text.top() >= marker.bottom());
        // The gap may be anything from zero to the scene's text offset; the 0.01 absorbs rounding
        // in the scaled rectangles.
        QVERIFY(text.top() - marker.bottom() <= c.scene.textOffset() + 0.01);
        QCOMPARE(text.left(), marker.left());
    }

    void textAtThePlanEdgeStaysInside_data()
    {
        QTest::addColumn<QPointF>("tip");
        QTest::addColumn<bool>("above");
        // With the tip at 895 on a plan 900 high, 5 units are left below, less than the offset of
        // 15, so the text must go above. At the right edge there is room below but just 2 units to
        // the right, so the text has to shift left and stay below the marker's top.
        QTest::newRow("bottom edge") << QPointF(600, 895) << true;
        QTest::newRow("bottom right corner") << QPointF(1195, 898) << true;
        QTest::newRow("right edge") << QPointF(1198, 450) << false;
    }
    void textAtThePlanEdgeStaysInside()
    {
        QFETCH(QPointF, tip);
        QFETCH(bool, above);
        PlanProject p;
        const int planInfo = p.addPlan(1200, 900);
        const int defect = p.addDefect("Abplatzung am Sockel neben der Tür", planInfo);
        // A stored pin whose tip lies at the point; it has no text yet.
        const double scale = 900 / 600.0 * 0.09;
        // Scaling leaves an item's transform origin in place, so its scene position is pos plus
        // origin, whatever the scale. The pin's origin is (160, 512): for the tip (600, 895) the
        // position is (440, 383).
        const int id = p.addMarker(defect, planInfo, 1, tip - QPointF(160, 512), scale);
        Caller c(p, planInfo, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(planInfo, defect));
        WOXMarkerItem *m = c.scene.markerItemById(id);
        QVERIFY(m);
        QCOMPARE(m->mapToScene(m->transformOriginPoint()), tip);
        WOXMarkerTextItem *t = textOf(c.scene, defect);
        QVERIFY(t);
        const QRectF marker = m->sceneBoundingRect();
        const QRectF text = t->sceneBoundingRect();
        QVERIFY2(QRectF(0, 0, 1200, 900).contains(text), "the text lies inside the plan");
        QVERIFY2(!text.intersects(marker), "the text leaves the marker free");
        // The comparison works both ways: for the right edge it requires that the text is not
        // above the marker.
        QCOMPARE(text.bottom() <= marker.top(), above);
    }

    void draggedMarkerAloneStaysSelected()
    {
        PlanProject p;
        const int planInfo = p.addPlan(1200, 900);
        const int defect = p.addDefect("Riss", planInfo);
        Caller c(p, planInfo, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(planInfo, defect));
        // The drag goes through real view coordinates, so the editor needs a size and an exposed
        // window first.
        editor->resize(900, 700);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
        WOXMarkerItem *m = markersOf(c.scene).value(0);
        WOXMarkerTextItem *t = textOf(c.scene, defect);
        QVERIFY(m && t && m->isSelected() && t->isSelected());
        const QPointF markerAt = m->pos();
        const QPointF textAt = t->pos();
        QGraphicsView *view = editor->view();
        const QPoint from = view->mapFromScene(m->mapToScene(m->boundingRect().center()));
        // Makes sure the press will land on the marker or one of its child items. If the text or
        // the plan lay on top there, the drag would test something else.
        QCOMPARE(view->itemAt(from) == m || m->isAncestorOf(view->itemAt(from)), true);
        const QPointF moved = dragMarker(view, m, QPoint(10, 5));
        QVERIFY(moved.x() > 10);
        QVERIFY(m->isSelected());
        // By default Qt drags the whole selection when a selected item is pressed. The text
        // already follows its marker, so if it stayed selected it could be moved a second time.
        QVERIFY2(!t->isSelected(), "only the dragged marker stays selected");
        QCOMPARE(c.scene.selectedItems().size(), 1);
        // Marker and text moved once, by the same distance.
        QVERIFY(qAbs((m->pos() - markerAt - moved).manhattanLength()) < 0.5);
        QVERIFY(qAbs((t->pos() - textAt - moved).manhattanLength()) < 0.5);
        QVERIFY(m->moved && t->moved);
        // Hidden, not closed: closing is one of the ways out that ask about changes, and the
        // marker has just been moved.
        editor->hide();
    }

    // Mend: a marker dragged to the plan's edge does not carry its text past the edge; the text
    // is placed anew inside the plan, above or beside the marker.
    void textOfAMarkerDraggedToTheEdgeStaysOnThePlan_data()
    {
        QTest::addColumn<QPointF>("target");
        // The targets are for the middle of the marker's rectangle, the point dragMarker takes
        // hold of, not for its tip.
        QTest::newRow("bottom edge") << QPointF(600, 870);
        QTest::newRow("right edge") << QPointF(1180, 450);
        QTest::newRow("bottom right corner") << QPointF(1180, 870);
    }
    void textOfAMarkerDraggedToTheEdgeStaysOnThePlan()
    {
        QFETCH(QPointF, target);
        PlanProject p;
        const int plan = p.addPlan(1200, 900);
        const int defect = p.addDefect("Abplatzung am Sockel neben der Tür", plan);
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        editor->resize(900, 700);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
        WOXMarkerItem *m = markersOf(c.scene).value(0);
        WOXMarkerTextItem *t = textOf(c.scene, defect);
        QVERIFY(m && t && m->textItem == t);
        QGraphicsView *view = editor->view();
        const QPointF centre = m->mapToScene(m->boundingRect().center());
        // dragMarker makes four steps, so the way is divided by 4. Dividing a QPoint rounds to
        // whole pixels, and after four steps the end may be off by up to 2 pixels in each
        // direction; the 40 by 40 square checked below leaves room for that.
        dragMarker(view, m, (view->mapFromScene(target) - view->mapFromScene(centre)) / 4);
        const QRectF marker = m->sceneBoundingRect();
        const QRectF text = t->sceneBoundingRect();
        QVERIFY2(marker.intersects(QRectF(target - QPointF(20, 20), QSizeF(40, 40))), "the marker went there");
        QVERIFY2(QRectF(0, 0, 1200, 900).contains(text), "the text lies inside the plan");
        QVERIFY2(!text.intersects(marker), "the text leaves the marker free");
        click(editor.data(), "pbOk");
        // The text's rectangle was taken before OK, so a match shows that the corrected place is
        // stored, not the one the drag would have led to.
        const QPointF stored(p.stored("marker_text", t->markerTextId, "pos_x").toDouble(),
                             p.stored("marker_text", t->markerTextId, "pos_y").toDouble());
        QCOMPARE(stored, text.topLeft());
    }

    void markerOnAnotherPlan_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("kept") << false;
        QTest::newRow("forced") << true;
    }
    void markerOnAnotherPlan()
    {
        QFETCH(bool, force);
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int other = p.addPlan(600, 600, "OG");
        const int defect = p.addDefect("Riss", plan);
        p.addMarker(defect, other, 1, QPointF(0, 0));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect, force));
        // The defect's marker lies on the other plan, so this scene loads none. Without force the
        // editor leaves it at that and adds no text either; with force it creates a marker at the
        // centre of this plan, (300, 300).
        QCOMPARE(markersOf(c.scene).size(), force ? 1 : 0);
        QCOMPARE(textOf(c.scene, defect) != nullptr, force);
        if (force)
            QCOMPARE(markersOf(c.scene).first()->mapToScene(markersOf(c.scene).first()->transformOriginPoint()),
                     QPointF(300, 300));
    }

    void defaultTextUnderAnExistingMarker()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(40, 40));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        QCOMPARE(markersOf(c.scene).size(), 1);
        // The defect has a marker but no text. The editor creates the text and must link it to the
        // loaded marker, or it would not move along.
        WOXMarkerTextItem *t = textOf(c.scene, defect);
        QVERIFY(t);
        QCOMPARE(c.scene.markerItemById(marker)->textItem.data(), t);
    }

    void okWritesOnlyWhatChanged()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(40, 40), 0.09);
        const int text = p.addMarkerText(defect, plan, "Riss", QPointF(5, 5));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        WOXMarkerItem *m = c.scene.markerItemById(marker);
        // A move counts; a scale set without the tool does not.
        m->setPos(70, 80);
        // Scaling the item directly does not mark it as scaled, so OK must keep the stored 0.09. A
        // position set the same way is picked up, as the first two checks show.
        m->setScale(3);
        click(editor.data(), "pbOk");
        QCOMPARE(p.stored("marker", marker, "pos_x").toDouble(), 70.0);
        QCOMPARE(p.stored("marker", marker, "pos_y").toDouble(), 80.0);
        QCOMPARE(p.stored("marker", marker, "scale_factor").toDouble(), 0.09);
        // Moving the marker in code does not write a new place for its text.
        QCOMPARE(p.stored("marker_text", text, "pos_x").toDouble(), 5.0);
        QVERIFY(p->changes().isChanged());
    }

    void okWithoutChangesKeepsTheModifiedFlag()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        p.addMarker(defect, plan, 1, QPointF(40, 40));
        p.addMarkerText(defect, plan, "Riss", QPointF(5, 5));
        // Drops whatever building the rows has left in the flag, so that it can be set again only
        // by opening the editor or by its OK.
        p->changes().clear();
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        click(editor.data(), "pbOk");
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QVERIFY(!p->changes().isChanged());
        QVERIFY(!p->models().markerModel()->isDirty());
    }

    void transforms_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("title");
        // One click turns by 15 degrees, or scales by 1.1 or by 0.9091, which is 1 / 1.1 rounded
        // to four places.
        QTest::newRow("left") << "pbRotateLeft" << -15.0 << 1.0 << "Objekte drehen";
        QTest::newRow("right") << "pbRotateRight" << 15.0 << 1.0 << "Objekte drehen";
        QTest::newRow("up") << "pbUpscale" << 0.0 << 1.1 << "Objekt vergrößern";
        QTest::newRow("down") << "pbDownscale" << 0.0 << 0.9091 << "Objekt verkleinern";
    }
    void transforms()
    {
        QFETCH(QString, button);
        QFETCH(double, rotation);
        QFETCH(double, scale);
        QFETCH(QString, title);
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(40, 40), 0.5);
        const int text = p.addMarkerText(defect, plan, "Riss", QPointF(5, 5));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        // With nothing selected the click must only show the box, titled after the tool. Had it
        // changed something, the values after the two real clicks would be off by one step.
        c.scene.clearSelection();
        click(editor.data(), button.toLatin1());
        QCOMPARE(recorded.titles(), QStringList{title});
        QVERIFY(recorded.texts().first().startsWith("Sie haben kein Objekt ausgewählt."));

        WOXMarkerItem *m = c.scene.markerItemById(marker);
        WOXMarkerTextItem *t = textOf(c.scene, defect);
        m->setSelected(true);
        t->setSelected(true);
        click(editor.data(), button.toLatin1());
        click(editor.data(), button.toLatin1());
        QCOMPARE(m->rotation(), 2 * rotation);
        // Two clicks multiply the factor twice: 0.5 * 1.1 * 1.1 = 0.605 for up and 0.5 * 0.9091 *
        // 0.9091, about 0.4132, for down. The rotation adds up instead, to 30 or -30 degrees.
        QCOMPARE(m->scale(), 0.5 * scale * scale);
        QCOMPARE(t->rotation(), 2 * rotation);
        QCOMPARE(m->rotated || m->scaled, true);
        click(editor.data(), "pbOk");
        QCOMPARE(p.stored("marker", marker, "rotation_angle").toDouble(), 2 * rotation);
        QCOMPARE(p.stored("marker", marker, "scale_factor").toDouble(), 0.5 * scale * scale);
        QCOMPARE(p.stored("marker_text", text, "rotation_angle").toDouble(), 2 * rotation);
        // The text started at scale 1, so its stored value is the squared factor alone, 1.21 for
        // up.
        QCOMPARE(p.stored("marker_text", text, "scale_factor").toDouble(), scale * scale);
    }

    void upThenDownIsNotOne()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(40, 40), 1.0);
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        selectOnly(c.scene, c.scene.markerItemById(marker));
        click(editor.data(), "pbUpscale");
        click(editor.data(), "pbDownscale");
        QCOMPARE(c.scene.markerItemById(marker)->scale(), 1.1 * 0.9091);
        // 1.1 * 0.9091 is 1.00001, so one step up and one down do not cancel out. The exact
        // comparison with 1.0 pins that down.
        QVERIFY(c.scene.markerItemById(marker)->scale() != 1.0);
    }

    void colour()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(40, 40));
        const int text = p.addMarkerText(defect, plan, "Riss", QPointF(5, 5));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        QString title;
        // The click on pbColor runs this before it returns, so the title is known on the next
        // line. The cast is unchecked: this test expects the colour dialog and no other.
        ovx::setDialogRunner([&title](QDialog *dialog) {
            title = dialog->windowTitle();
            qobject_cast<QColorDialog *>(dialog)->setCurrentColor(QColor("#336699"));
            return int(QDialog::Accepted);
        });
        c.scene.markerItemById(marker)->setSelected(true);
        textOf(c.scene, defect)->setSelected(true);
        click(editor.data(), "pbColor");
        QCOMPARE(title, QStringLiteral("Objektfarbe wählen"));
        QCOMPARE(c.scene.markerColor(), QColor("#336699"));
        // The marker belongs to the current defect and was drawn highlighted; the chosen colour
        // must be visible at once all the same.
        QCOMPARE(c.scene.markerItemById(marker)->outerItem->brush().color(), QColor("#336699"));
        click(editor.data(), "pbOk");
        QCOMPARE(p.stored("marker", marker, "color1").toString(), QStringLiteral("#336699"));
        QCOMPARE(p.stored("marker_text", text, "color").toString(), QStringLiteral("#336699"));
    }

    void exchangeKeepsIdAndGeometry_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The four rows use every kind once as the old marker and once as the new one.
        QTest::newRow("pin to target") << 1 << 4;
        QTest::newRow("target to flag") << 4 << 3;
        QTest::newRow("flag to needle") << 3 << 2;
        QTest::newRow("needle to pin") << 2 << 1;
    }
    void exchangeKeepsIdAndGeometry()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, from, QPointF(40, 40), 0.2, "#00ff00");
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        WOXMarkerItem *old = c.scene.markerItemById(marker);
        // Drawn red as the current defect's marker, exchanged in its stored colour.
        QVERIFY(old->highlighted);
        // The order matters: the origin is set before the rotation so that the marker turns around
        // the point it locates. The scene position of that point is taken last, and the exchange
        // must keep it although the kinds have different shapes.
        old->setTransformOriginPoint(old->locatingPoint());
        old->setRotation(30);
        const QPointF located = old->mapToScene(old->transformOriginPoint());
        selectOnly(c.scene, old);
        click(editor.data(), QStringLiteral("pbMarker%1").arg(to).toLatin1());
        QCOMPARE(markersOf(c.scene).size(), 1);
        // The exchange puts a new item in the scene, so the checks go on with this one and no
        // longer use the old pointer.
        WOXMarkerItem *n = markersOf(c.scene).first();
        QCOMPARE(n->markerId, marker);
        QCOMPARE(n->kind, to);
        QCOMPARE(n->scale(), 0.2);
        QCOMPARE(n->rotation(), 30.0);
        const QPointF now = n->mapToScene(n->transformOriginPoint());
        QVERIFY(qAbs(now.x() - located.x()) < 1e-6 && qAbs(now.y() - located.y()) < 1e-6);
        // OK writes what is marked as changed. The new item therefore carries every flag, even for
        // the scale and rotation it has taken over unchanged.
        QVERIFY(n->kindChanged && n->moved && n->scaled && n->rotated && n->colorChanged && n->lineWidthChanged
                && n->originChanged);
        QVERIFY(n->highlighted && n->isSelected());
        // The new marker keeps the old one's text.
        QVERIFY(n->textItem);
        QCOMPARE(n->textItem.data(), textOf(c.scene, defect));
        click(editor.data(), "pbOk");
        QCOMPARE(p.stored("marker", marker, "type").toInt(), to);
        // The stored green must survive: taking the colour from the highlighted drawing would have
        // written red.
        QCOMPARE(p.stored("marker", marker, "color1").toString(), QStringLiteral("#00ff00"));
        QCOMPARE(p.stored("marker", marker, "scale_factor").toDouble(), 0.2);
        QCOMPARE(p.storedCount("marker"), 1);
    }

    // Mend: a new defect's marker exchanged for a needle, a flag or a target keeps its text,
    // which moves along when the new marker is dragged.
    void exchangedMarkerTakesItsTextAlong_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("needle") << 2;
        QTest::newRow("flag") << 3;
        QTest::newRow("target") << 4;
    }
    void exchangedMarkerTakesItsTextAlong()
    {
        QFETCH(int, kind);
        PlanProject p;
        const int plan = p.addPlan(1200, 900);
        const int defect = p.addDefect("Tuer klemmt", plan);
        // Pinned to kind 1, so that kinds 2, 3 and 4 are real exchanges; choosing a marker's own
        // kind does nothing.
        p->records().setStandardMarkerType(1);
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        editor->resize(900, 700);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
        WOXMarkerTextItem *t = textOf(c.scene, defect);
        QVERIFY(t);
        selectOnly(c.scene, markersOf(c.scene).value(0));
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pbExchangeMarker")), Qt::LeftButton);
        QVERIFY(editor->markerPalette()->isVisible());
        QTest::mouseClick(editor->markerPalette()->findChild<QPushButton *>(QStringLiteral("pbMarker%1").arg(kind)),
                          Qt::LeftButton);
        WOXMarkerItem *m = markersOf(c.scene).value(0);
        QVERIFY(m && m->kind == kind);
        const QPointF textAt = t->pos();
        // Four steps of (-12, -9) lead from the plan's centre up and left, away from the edges, so
        // the text has no reason to be placed anew and should move by exactly the same distance.
        const QPointF moved = dragMarker(editor->view(), m, QPoint(-12, -9));
        // Without this check a drag that failed to move anything would let the next comparison
        // pass with zero on both sides.
        QVERIFY(moved.manhattanLength() > 20);
        QVERIFY2((t->pos() - textAt - moved).manhattanLength() < 0.5, "the text went with its marker");
        click(editor.data(), "pbOk");
        QCOMPARE(p.stored("marker", m->markerId, "type").toInt(), kind);
        QCOMPARE(QPointF(p.stored("marker_text", t->markerTextId, "pos_x").toDouble(),
                         p.stored("marker_text", t->markerTextId, "pos_y").toDouble()),
                 t->pos());
    }

    void exchangeEdgeCases()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int first = p.addMarker(defect, plan, 1, QPointF(40, 40));
        const int second = p.addMarker(defect, plan, 1, QPointF(90, 40));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        // The own kind changes nothing.
        selectOnly(c.scene, c.scene.markerItemById(first));
        click(editor.data(), "pbMarker1");
        QVERIFY(!c.scene.markerItemById(first)->kindChanged);
        // Nothing selected.
        c.scene.clearSelection();
        click(editor.data(), "pbMarker2");
        QCOMPARE(recorded.titles(), QStringList{"Marker austauschen"});
        // Two selected: asked once, Abort leaves both.
        c.scene.markerItemById(first)->setSelected(true);
        c.scene.markerItemById(second)->setSelected(true);
        // The answer is prepared before the click, because the box is asked and answered while the
        // click is still running.
        recorded.answer(ovx::BoxButton::Abort);
        click(editor.data(), "pbMarker2");
        // The count includes the earlier box about the empty selection: one then, one question now
        // for both markers together. The repeat with Ok makes it three.
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(c.scene.markerItemById(first)->kind, 1);
        QCOMPARE(c.scene.markerItemById(second)->kind, 1);
        recorded.answer(ovx::BoxButton::Ok);
        click(editor.data(), "pbMarker2");
        QCOMPARE(recorded.asked.size(), 3);
        // Looked up by id again, since the exchange replaces the items and keeps their ids.
        QCOMPARE(c.scene.markerItemById(first)->kind, 2);
        QCOMPARE(c.scene.markerItemById(second)->kind, 2);
    }

    void highlightedPinStoresItsOwnWidth()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(40, 40));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        WOXMarkerItem *m = c.scene.markerItemById(marker);
        // The current defect's marker is drawn half as thick again: 9 * 1.5 = 13.5.
        QCOMPARE(m->outerItem->pen().widthF(), 13.5);
        // Set by hand so that OK writes the line width at all. It must store the 9 of the marker
        // and not the 13.5 of the highlighted pen.
        m->lineWidthChanged = true;
        click(editor.data(), "pbOk");
        QCOMPARE(p.stored("marker", marker, "linewidth").toDouble(), 9.0);
    }

    // Cancel, the close button and Escape leave alike: asked when something changed, and the
    // rows appended or changed in the editor are reverted.
    void leavingWithoutOk_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close") << "close";
        QTest::newRow("escape") << "escape";
    }
    void leavingWithoutOk()
    {
        QFETCH(QString, way);
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int kept = p.addDefect("Alt", plan);
        const int marker = p.addMarker(kept, plan, 1, QPointF(40, 40));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        editor->show();
        // The model is dirty before anything is touched: the defect has no marker, so the editor
        // has appended one as a pending row.
        QVERIFY(p->models().markerModel()->isDirty());
        const auto leave = [&] {
            if (way == "cancel")
                click(editor.data(), "pbCancel");
            else if (way == "close")
                editor->close();
            else
                QTest::keyClick(editor.data(), Qt::Key_Escape);
        };
        // The marker of the other defect is stored already, so leaving has two things to undo:
        // this move and the rows the editor appended.
        c.scene.markerItemById(marker)->setPos(300, 300);
        recorded.answer(ovx::BoxButton::Abort);
        leave();
        QCOMPARE(recorded.titles(), QStringList{"Änderungen verwerfen"});
        QCOMPARE(recorded.texts(), QStringList{"Sollen die Änderungen verworfen werden?"});
        QVERIFY(editor->isVisible());
        // Abort must keep the pending rows as well as the window, or going on and pressing OK
        // would lose them.
        QVERIFY(p->models().markerModel()->isDirty());

        recorded.answer(ovx::BoxButton::Ok);
        leave();
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        QVERIFY(!p->models().markerModel()->isDirty());
        QVERIFY(!p->models().markerTextModel()->isDirty());
        // The one marker left is the one that was there before, back at 40; the editor's own
        // marker and text have not reached the database.
        QCOMPARE(p.storedCount("marker"), 1);
        QCOMPARE(p.storedCount("marker_text"), 0);
        QCOMPARE(p.stored("marker", marker, "pos_x").toDouble(), 40.0);
    }

    void cancelWithoutChangesAsksNothing()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        // A dirty model alone is no reason to ask. The rows come from opening the editor, and
        // Cancel drops them without a question.
        QVERIFY(p->models().markerModel()->isDirty());
        click(editor.data(), "pbCancel");
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        QVERIFY(!p->models().markerModel()->isDirty());
        QCOMPARE(p->models().markerModel()->rowCount(), 0);
    }

    void cancelAfterDeletingAsks()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(40, 40));
        p.addMarkerText(defect, plan, "Riss", QPointF(5, 5));
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        selectOnly(c.scene, c.scene.markerItemById(marker));
        // Answers the question about deleting, which comes up during the key press; the answer for
        // discarding the changes is prepared separately further down.
        recorded.answer(ovx::BoxButton::Ok);
        QTest::keyClick(editor->view(), Qt::Key_Delete);
        QVERIFY(!c.scene.markerItemById(marker));
        recorded.answer(ovx::BoxButton::Ok);
        click(editor.data(), "pbCancel");
        QCOMPARE(recorded.titles(), QStringList({"Marker/Texte löschen", "Änderungen verwerfen"}));
        // The deleted row is back as the first and only one, so its index is 0.
        QCOMPARE(p->models().markerModel()->rowOfId(marker), 0);
        QVERIFY(!p->models().markerModel()->isDirty());
    }

    void paletteOpensAndCloses()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        Caller c(p, plan, defect);
        QScopedPointer<WOXPlanEditor> editor(c.editor(plan, defect));
        // A child widget counts as visible only while its window is shown, so without this the
        // palette checks could not succeed.
        editor->show();
        QVERIFY(!editor->markerPalette()->isVisible());
        click(editor.data(), "pbExchangeMarker");
        QVERIFY(editor->markerPalette()->isVisible());
        QCOMPARE(editor->markerPalette()->minimumSize(), QSize(120, 30));
        click(editor.data(), "pbExchangeMarker");
        QVERIFY(!editor->markerPalette()->isVisible());
        click(editor.data(), "pbExchangeMarker");
        // Using another tool closes the palette. The new marker and text are still selected from
        // the start, so the rotation works without a box about an empty selection.
        click(editor.data(), "pbRotateLeft");
        QVERIFY(!editor->markerPalette()->isVisible());
        // Ends with OK because the rotation is a change, and Cancel would ask about it.
        click(editor.data(), "pbOk");
    }
};

OVX_TEST_CLASS(TestPlanEditor)
#include "tst_planeditor.moc"
