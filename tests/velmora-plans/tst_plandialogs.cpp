// The standard marker settings, and the plans as the real main window shows and opens them.
#include "dialogrunner.h"
#include "documentresults.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "planfixture.h"
#include "recordedboxes.h"
#include "woxmainwindow.h"
#include "woxmarkeritem.h"
#include "woxmarkertextitem.h"
#include "woxplaneditor.h"
#include "woxplangraphicsview.h"
#include "woxsqltablemodel.h"
#include "woxstandardmarkerdialog.h"
#include "woxtableview.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>

using plantest::PlanProject;

namespace {
// The box's buttons are reached by role, through the child named buttonBox. That lookup is used
// unchecked, so the dialog passed in must have such a child; a role the box lacks comes back as
// null.
QPushButton *boxButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>("buttonBox")->button(which);
}

// QGraphicsScene::items() lists the topmost item first, so the order says nothing about age or id.
// Callers that take the first entry therefore rely on the scene holding a single marker. Pixmaps,
// texts and other item types fail the cast and are skipped.
QList<WOXMarkerItem *> markersOf(QGraphicsScene *scene)
{
    QList<WOXMarkerItem *> markers;
    for (QGraphicsItem *item : scene->items())
        if (auto *marker = qgraphicsitem_cast<WOXMarkerItem *>(item))
            markers << marker;
    return markers;
}

// Picks a colour in the colour dialogs that come, one name after the other.
void pickColours(QStringList names)
{
    // The lambda owns its copy of the names and takes one off per colour dialog, hence mutable.
    // With two names the third colour dialog is rejected, as is a dialog of another class, so an
    // unexpected dialog cannot pass as a choice.
    ovx::setDialogRunner([names](QDialog *dialog) mutable {
        auto *chooser = qobject_cast<QColorDialog *>(dialog);
        if (!chooser || names.isEmpty())
            return int(QDialog::Rejected);
        chooser->setCurrentColor(QColor(names.takeFirst()));
        return int(QDialog::Accepted);
    });
}
} // namespace

class TestStandardMarkerDialog : public QObject
{
    Q_OBJECT
private slots:
    // Several tests check that a settings key is absent after OK, which works only when no value
    // of an earlier test survives.
    void init() { ovxtest::clearSettings(); }
    // The runner is global and would otherwise answer the dialogs of the next test. QTest calls
    // cleanup even when a check has returned early from the test.
    void cleanup() { ovx::setDialogRunner({}); }

    void opensWithTheStoredValues()
    {
        // Both values must be stored before the dialog is built, because the checks read its state
        // straight after construction. No project is passed, so what it shows can come only from
        // the settings.
        QSettings().setValue("Marker/StandardMarkerType", 3);
        QSettings().setValue("Marker/StandardMarkerColor", "#ff0000");
        WOXStandardMarkerDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Standardmarker bearbeiten"));
        QVERIFY(dialog.findChild<QRadioButton *>("rbMarkerType3")->isChecked());
        QCOMPARE(dialog.currentKind(), 3);
        QCOMPARE(dialog.currentColor(), QStringLiteral("#ff0000"));
        WOXMarkerItem *preview = dialog.previewMarker();
        QVERIFY(preview);
        QCOMPARE(preview->kind, 3);
        QCOMPARE(preview->scale(), 0.4);
        QCOMPARE(preview->outerItem->brush().color(), QColor("#ff0000"));
        QCOMPARE(preview->innerItem->brush().color(), QColor(Qt::gray));
        QVERIFY(!(preview->flags() & QGraphicsItem::ItemIsMovable));
        QCOMPARE(boxButton(&dialog, QDialogButtonBox::RestoreDefaults)->text(), QStringLiteral("Werkseinstellungen"));
    }

    void restoreDefaultsThenCancelStoresNothing()
    {
        QSettings().setValue("Marker/StandardMarkerType", 2);
        QSettings().setValue("Marker/StandardMarkerColor", "#0000ff");
        PlanProject p;
        // Settings and project records start with the same choice, so a write to either place
        // would show. Restoring the defaults changes the dialog to kind 1 and #ffff00, yet both
        // places must still hold 2 and #0000ff after Cancel.
        p->records().setStandardMarkerType(2);
        p->records().setStandardMarkerColor("#0000ff");
        WOXStandardMarkerDialog dialog(&p.project);
        boxButton(&dialog, QDialogButtonBox::RestoreDefaults)->click();
        QCOMPARE(dialog.currentKind(), 1);
        QCOMPARE(dialog.currentColor(), QStringLiteral("#ffff00"));
        QVERIFY(dialog.findChild<QRadioButton *>("rbMarkerType1")->isChecked());
        boxButton(&dialog, QDialogButtonBox::Cancel)->click();
        QCOMPARE(QSettings().value("Marker/StandardMarkerType").toInt(), 2);
        QCOMPARE(QSettings().value("Marker/StandardMarkerColor").toString(), QStringLiteral("#0000ff"));
        QCOMPARE(p->records().standardMarkerType(), 2);
        QCOMPARE(p->records().standardMarkerColor(), QStringLiteral("#0000ff"));
    }

    void sameColourAgainWritesNothing()
    {
        PlanProject p;
        WOXStandardMarkerDialog dialog(&p.project);
        // The second colour is the default #ffff00, so after two clicks the dialog is back where
        // it opened. OK then compares with the start, not with the number of clicks, and must
        // write neither key. The checks use contains(), since value() could not tell an absent key
        // from a stored default.
        pickColours({"#00ff00", "#ffff00"});
        dialog.findChild<QToolButton *>("tbMarkerColor")->click();
        QCOMPARE(dialog.currentColor(), QStringLiteral("#00ff00"));
        QCOMPARE(dialog.previewMarker()->outerItem->brush().color(), QColor("#00ff00"));
        dialog.findChild<QToolButton *>("tbMarkerColor")->click();
        boxButton(&dialog, QDialogButtonBox::Ok)->click();
        QVERIFY(!QSettings().contains("Marker/StandardMarkerColor"));
        QVERIFY(!QSettings().contains("Marker/StandardMarkerType"));
    }

    void onlyTheChangedKindIsWritten()
    {
        PlanProject p;
        WOXStandardMarkerDialog dialog(&p.project);
        dialog.findChild<QRadioButton *>("rbMarkerType4")->click();
        QCOMPARE(dialog.previewMarker()->kind, 4);
        QVERIFY(dialog.previewMarker()->crosshairItem);
        boxButton(&dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(QSettings().value("Marker/StandardMarkerType").toInt(), 4);
        // Kind and colour are written separately: choosing kind 4 must not also store the colour
        // that was merely shown.
        QVERIFY(!QSettings().contains("Marker/StandardMarkerColor"));
        QCOMPARE(p->records().standardMarkerType(), 4);
    }

    // A stored kind outside the four is damage: it is gone from the settings and the default
    // kind 1 is shown, which OK leaves as the default.
    void storedKindOutsideTheRange()
    {
        QSettings().setValue("Marker/StandardMarkerType", 5);
        WOXStandardMarkerDialog dialog(nullptr);
        // One button is checked and the other three are not: the comparison expects true for kind
        // 1 and false for kinds 2, 3 and 4.
        for (int kind = 1; kind <= 4; ++kind)
            QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("rbMarkerType%1").arg(kind))->isChecked(), kind == 1);
        QVERIFY(!dialog.previewMarker()->outerItem->path().isEmpty());
        QVERIFY(!QSettings().contains("Marker/StandardMarkerType"));
        boxButton(&dialog, QDialogButtonBox::Ok)->click();
        // The fallback of 1 lets the check pass whether OK leaves the key absent or writes the
        // default; both mean kind 1 to a reader.
        QCOMPARE(QSettings().value("Marker/StandardMarkerType", 1).toInt(), 1);
    }

    void newMarkersTakeTheChoice()
    {
        PlanProject p;
        const int plan = p.addPlan(600, 600);
        const int defect = p.addDefect("Riss", plan);
        WOXStandardMarkerDialog dialog(&p.project);
        pickColours({"#00ffff"});
        dialog.findChild<QRadioButton *>("rbMarkerType2")->click();
        dialog.findChild<QToolButton *>("tbMarkerColor")->click();
        boxButton(&dialog, QDialogButtonBox::Ok)->click();
        WOXPlanGraphicsScene scene;
        const QPixmap plan600 = p->images().readPlanPixmap(p.planIdOf(plan));
        scene.addPixmap(plan600);
        // The defect has no marker yet, so building the editor creates one. The dialog's OK has to
        // come first, because the new marker takes its kind and colour at that moment. The row is
        // read from the model, as the editor has not been confirmed.
        WOXPlanEditor editor(&scene, &p.project, plan, plan600, defect, true, false);
        QCOMPARE(markersOf(&scene).value(0)->kind, 2);
        const int row = p->models().markerModel()->rowOfId(markersOf(&scene).value(0)->markerId);
        QCOMPARE(p->models().markerModel()->fieldData(row, "color1").toString(), QStringLiteral("#00ffff"));
    }
};

class TestMainWindowPlans : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
    }
    void cleanup() { ovx::setDialogRunner({}); }

    void previewShowsThePlanWithItsMarkers()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Haus.fxp";
        int defect = 0, marker = 0;
        {
            // The fixture project lives in this block, so it is gone before the main window opens
            // the saved file. Just the path and the two ids needed later are kept outside.
            PlanProject p;
            const int plan = p.addPlan(1200, 1200);
            const int other = p.addPlan(600, 600, "OG");
            defect = p.addDefect("Riss", plan);
            // This defect has to follow "Riss" directly: further down the test reaches it as the
            // row after that one.
            p.addDefect("Ohne Plan");
            marker = p.addMarker(defect, plan, 1, QPointF(100, 100), 0.18);
            // A marker on the other plan, with a defect of its own. If the preview did not filter
            // by plan, it would show two markers instead of one.
            p.addMarker(p.addDefect("Oben", other), other, 2, QPointF(5, 5));
            p.addMarkerText(defect, plan, "Riss", QPointF(100, 300));
            QCOMPARE(p->saveProject(path), ovx::SaveResult::Saved);
        }
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        QCOMPARE(window.openProjectFile(path, false, true), ovx::OpenResult::Opened);
        WOXTableView *table = window.defectTable();
        WOXSqlTableModel *defects = window.project()->models().defectModel();
        table->selectRowAndFocus(defects->rowOfId(defect));
        WOXPlanGraphicsScene *scene = window.planPreviewScene();
        QCOMPARE(markersOf(scene).size(), 1);
        WOXMarkerItem *m = markersOf(scene).first();
        QCOMPARE(m->markerId, marker);
        QVERIFY(m->highlighted);
        // The plan is 1200 high, and 1200 / 600.0 * 0.09 gives 0.18, the same formula the Caller
        // in tst_planeditor.cpp uses.
        QCOMPARE(scene->markerScale(), 0.18);
        QCOMPARE(scene->markerLineWidth(), 9.0);
        QCOMPARE(window.planPreview()->currentDefectId(), defect);
        QCOMPARE(window.planPreview()->editable(), 0);
        int texts = 0;
        for (QGraphicsItem *item : scene->items())
            texts += dynamic_cast<WOXMarkerTextItem *>(item) ? 1 : 0;
        QCOMPARE(texts, 1);

        // A double click on the plan opens the plan editor on the preview's scene.
        int runs = 0;
        // Starts at -1, which is neither the preview's 0 nor the editor's 1, so a runner that was
        // not called cannot look like a result.
        int editable = -1;
        // Stands in for the dialog's event loop: it moves the marker, clicks OK and hands back the
        // result the click has set. It captures locals by reference and must not be called after
        // this test ends. Dialogs other than the editor are rejected without being counted.
        ovx::setDialogRunner([&runs, &editable](QDialog *dialog) {
            auto *editor = qobject_cast<WOXPlanEditor *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            ++runs;
            editable = editor->view()->editable();
            // The marker moves and OK writes it.
            for (QGraphicsItem *item : editor->view()->scene()->items())
                if (auto *marker = qgraphicsitem_cast<WOXMarkerItem *>(item))
                    marker->setPos(400, 500);
            editor->findChild<QPushButton *>("pbOk")->click();
            return editor->result();
        });
        // Without a position QTest clicks the middle of the viewport. The runner is called within
        // the double click, so the editor is already closed when the next line runs.
        QTest::mouseDClick(window.planPreview()->viewport(), Qt::LeftButton);
        QCOMPARE(runs, 1);
        QCOMPARE(editable, 1);
        QCOMPARE(defects->rowCount(), 3);
        WOXSqlTableModel *markers = window.project()->models().markerModel();
        QCOMPARE(markers->fieldData(markers->rowOfId(marker), "pos_x").toDouble(), 400.0);
        // The preview was built again, read-only.
        QVERIFY(!(markersOf(scene).first()->flags() & QGraphicsItem::ItemIsMovable));
        QCOMPARE(markersOf(scene).first()->pos(), QPointF(400, 500));

        // A defect without plan shows the hint; the double click does not open the editor.
        table->selectRowAndFocus(defects->rowOfId(defect) + 1);
        QVERIFY(markersOf(scene).isEmpty());
        QTest::mouseDClick(window.planPreview()->viewport(), Qt::LeftButton);
        QCOMPARE(runs, 1);
        window.closeProject(false);
        setOvxMainWindow(nullptr);
    }

    void longFormatLeavesNoEmptyBand_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize(1013, 571);
        QTest::newRow("laptop") << QSize(1366, 720);
        QTest::newRow("full hd") << QSize(1920, 1040);
    }
    void longFormatLeavesNoEmptyBand()
    {
        QFETCH(QSize, size);
        const QString path = ovxtest::freshDir() + "/Haus.fxp";
        {
            PlanProject p;
            const int plan = p.addPlan(1600, 1000);
            const int defect = p.addDefect("Riss", plan);
            // For a plan 1000 high the scale is 1000 / 600 * 0.09 = 0.15. The marker stands well
            // inside the picture and does not widen the items' bounding rectangle.
            p.addMarker(defect, plan, 1, QPointF(700, 400), 0.15);
            QCOMPARE(p->saveProject(path), ovx::SaveResult::Saved);
        }
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        window.resize(size);
        // The checks below compare real widget geometry, which needs a window that has been shown
        // and laid out.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QWidget *central = window.centralWidget();
        QWidget *table = window.defectTable();
        WOXPlanGraphicsView *preview = window.planPreview();
        auto *format = window.findChild<QPushButton *>("pbDefectTableDisplayFormat");
        const int spacing = central->layout()->spacing();
        const QMargins margins = central->layout()->contentsMargins();
        // The table reaches the preview, the preview the window's right edge, and the whole plan
        // is seen, filling the preview in one direction.
        const auto measure = [&](const QString &shown) {
            const QRect t = table->geometry();
            const QRect v = preview->geometry();
            // QRect::right() is the last column inside the rectangle, so the gap needs the extra
            // -1: a table ending at column 499 and a preview starting at 506 leave 6 pixels.
            QVERIFY2(v.left() - t.right() - 1 <= spacing,
                     qPrintable(QStringLiteral("%1: band of %2 px").arg(shown).arg(v.left() - t.right() - 1)));
            // The same counting from zero applies here: with a width of 1013 and a right margin of
            // 9, the last usable column is 1003.
            QCOMPARE(v.right(), central->width() - margins.right() - 1);
            QCOMPARE(t.left(), margins.left());
            const QRect plan = preview->mapFromScene(window.planPreviewScene()->itemsBoundingRect()).boundingRect();
            // One pixel is added on each side, because mapping the plan to whole view pixels may
            // round outwards.
            const QRect seen = preview->viewport()->rect().adjusted(-1, -1, 1, 1);
            const QString where = QStringLiteral("%1: plan %2,%3 %4x%5 in %6x%7")
                                      .arg(shown)
                                      .arg(plan.x())
                                      .arg(plan.y())
                                      .arg(plan.width())
                                      .arg(plan.height())
                                      .arg(seen.width())
                                      .arg(seen.height());
            QVERIFY2(seen.contains(plan), qPrintable(where));
            // One direction is enough, as a plan that keeps its proportions fills both only when
            // the viewport has the same ratio. Six pixels of slack are allowed.
            QVERIFY2(plan.width() >= seen.width() - 6 || plan.height() >= seen.height() - 6, qPrintable(where));
        };
        // The table starts in the short format, so the first click leads to the long one. Long
        // comes twice to see that switching back gives the same layout. The button's text names
        // what the next click does, not the present state.
        for (const QString shown : {"long", "short", "long"}) {
            format->click();
            QCoreApplication::processEvents();
            QCOMPARE(format->text(), shown == "long" ? QStringLiteral("Spalten ausblenden")
                                                     : QStringLiteral("Alle Spalten einblenden"));
            measure(shown);
            // A failed check inside the lambda returns from the lambda alone, so the loop has to
            // ask whether the test has failed.
            if (QTest::currentTestFailed())
                return;
        }
        // A smaller window keeps the plan whole.
        window.resize(size - QSize(150, 80));
        QCoreApplication::processEvents();
        measure("smaller window");
        window.closeProject(false);
        setOvxMainWindow(nullptr);
    }

    void standardMarkerCommand()
    {
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        QAction *action = window.commands().actionStandardMarker;
        QVERIFY(action->isEnabled());
        QString shown;
        // The class name is recorded first, so that the check after the trigger can tell which
        // dialog the command opened. The choice is confirmed with accept() instead of a click on
        // OK, and must reach both the project's records and the settings.
        ovx::setDialogRunner([&shown](QDialog *dialog) {
            shown = dialog->metaObject()->className();
            dialog->findChild<QRadioButton *>("rbMarkerType3")->click();
            dialog->accept();
            return dialog->result();
        });
        action->trigger();
        QCOMPARE(shown, QStringLiteral("WOXStandardMarkerDialog"));
        QCOMPARE(window.project()->records().standardMarkerType(), 3);
        QCOMPARE(QSettings().value("Marker/StandardMarkerType").toInt(), 3);
        window.closeProject(false);
        setOvxMainWindow(nullptr);
    }
};

OVX_TEST_CLASS(TestStandardMarkerDialog)
OVX_TEST_CLASS(TestMainWindowPlans)
#include "tst_plandialogs.moc"
