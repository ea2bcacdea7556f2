/*
 * Drives the photo and sketch editor as a user would, with button clicks, scene clicks and key
 * presses, then checks the scene items, the dialog result and what arrived at the recording port.
 * Most tests build an editor in a fixture of their own, so no drawing carries over from one to the
 * next. Questions and error boxes are met by recorded answers, and the colour dialog by a runner;
 * both are set up before the click that opens the box. Painted results are judged by single pixels
 * of the stored picture, which starts out white, so coordinates in scene and picture have to
 * agree.
 */
#include "dialogrunner.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorshapes.h"
#include "ovxtest.h"
#include "photofixture.h"
#include "recordedboxes.h"

#include <QAction>
#include <QColorDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QToolButton>

using namespace phototest;
namespace Shapes = KAVImageEditorShapes;

namespace {
// Looks the palette up by object name, so 7 finds the widget named "palette7"; findChild gives
// null when no child has that name.
QWidget *palette(KAVImageEditorWidget *editor, int number)
{
    return editor->findChild<QWidget *>(QStringLiteral("palette%1").arg(number));
}

// A rectangle drawn by two clicks, left selected.
QGraphicsRectItem *drawRectangle(EditorFixture &f, const QPointF &from, const QPointF &to)
{
    // The tool has to be chosen before the scene clicks, because the two clicks only mean opposite
    // corners while that tool is active.
    f.click("toolButtonRect");
    clickScene(f.view(), from);
    clickScene(f.view(), to);
    // value(0) gives null for an empty selection, and the cast gives null when the selected item
    // is of another kind, so a failed drawing shows up as a null pointer.
    return qgraphicsitem_cast<QGraphicsRectItem *>(f.scene()->selectedItems().value(0));
}

// Works like drawRectangle; the two points are opposite corners of the box around the ellipse, not
// its centre and radius.
QGraphicsEllipseItem *drawEllipse(EditorFixture &f, const QPointF &from, const QPointF &to)
{
    f.click("toolButtonEllipse");
    clickScene(f.view(), from);
    clickScene(f.view(), to);
    return qgraphicsitem_cast<QGraphicsEllipseItem *>(f.scene()->selectedItems().value(0));
}

// Lets a test get past the colour dialog without a user. Call it before the click that opens the
// dialog.
void answerColourDialog(const QColor &colour)
{
    ovx::setDialogRunner([colour](QDialog *dialog) {
        auto *chooser = qobject_cast<QColorDialog *>(dialog);
        // A dialog of another kind is turned down, so it can't pass for an accepted colour choice.
        if (!chooser)
            return int(QDialog::Rejected);
        chooser->setCurrentColor(colour);
        return int(QDialog::Accepted);
    });
}

// Accepts slightly blended reds but not a half covered edge pixel: red mixed evenly with white is
// about (255, 128, 128) and fails on green and blue.
bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the test of the same name. Where a test needs RecordedBoxes, it is declared before the fixture:
// locals are destroyed in reverse order, so the boxes are still being recorded while the editor
// goes away. QVERIFY leaves the test function on failure, which is why pointers are checked with
// it before use.
class TestImageEditor : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // A tall portrait photo shows and paints only the 3:4 band; a symbol moved above it is cut
    // off when OK paints.
    void portraitShowsItsBand()
    {
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(600, 1000);
        // At a width of 600 the 3:4 band is 800 high; the remaining 200 of the 1000 are split
        // evenly, so the band starts at y = 100.
        QCOMPARE(f.editor()->visibleRect(), QRect(0, 100, 600, 800));
        QCOMPARE(f.scene()->sceneRect(), QRectF(0, 100, 600, 800));
        QCOMPARE(f.view()->sceneRect(), QRectF(0, 100, 600, 800));
        QCOMPARE(f.editor()->windowTitle(), QStringLiteral("Foto bearbeiten"));

        f.click("toolButtonSymbolFilledCircle");
        clickScene(f.view(), QPointF(300, 500));
        QGraphicsItem *circle = f.scene()->selectedItems().value(0);
        QVERIFY(circle);
        // Moves the centre from about y = 500 to about y = 50, and the next check makes sure that
        // the whole circle lies above the band's upper edge at 100.
        circle->moveBy(0, -450);
        QVERIFY(circle->sceneBoundingRect().bottom() < 100);
        recorded.answer(ovx::BoxButton::Ok);
        f.click("pushButtonOk");
        QCOMPARE(f.editor()->result(), int(QDialog::Accepted));
        QCOMPARE(f.port.storedId, 7);
        const QImage stored = f.port.stored.toImage();
        const QPointF centre = circle->sceneBoundingRect().center();
        // The circle's scene position is used directly as a pixel position in the stored picture.
        // White there shows that the part outside the band was not painted.
        QCOMPARE(stored.pixelColor(centre.toPoint()), QColor(Qt::white));
    }

    // A new sketch of 800 x 600: symbol scale 4/3, line width 6; menu entry 5 gives 7 to new
    // items and to the selected outline, not to a filled symbol.
    void sketchWidths()
    {
        EditorFixture f(800, 600, -1, 10, 1);
        QCOMPARE(f.editor()->windowTitle(), QStringLiteral("Skizze erstellen"));
        QCOMPARE(f.scene()->symbolScale(), 800 / 600.0);
        QCOMPARE(f.scene()->lineWidth(), 6);
        QCOMPARE(f.scene()->outlineWidth(), 3.0);
        QCOMPARE(f.scene()->drawingColor(), QColor(Qt::red));

        QGraphicsRectItem *rect = drawRectangle(f, QPointF(100, 100), QPointF(200, 200));
        QVERIFY(rect);
        QCOMPARE(rect->pen().width(), 6);
        f.click("toolButtonSymbolDiamond");
        clickScene(f.view(), QPointF(500, 300));
        auto *diamond = qgraphicsitem_cast<QGraphicsPolygonItem *>(f.scene()->selectedItems().value(0));
        QVERIFY(diamond);
        // setSelected adds to the selection without clearing it, so the outline and the filled
        // symbol are both selected when the width changes.
        rect->setSelected(true);

        auto *menu = f.editor()->findChild<QMenu *>(QStringLiteral("lineWidthMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 16);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("  1pt"));
        QCOMPARE(menu->actions().at(15)->text(), QStringLiteral("16pt"));
        // Index 4 is the fifth entry. With the symbol scale of 4/3, 5 becomes 6.67, which rounds
        // to the 7 expected below.
        menu->actions().at(4)->trigger();
        QCOMPARE(f.scene()->lineWidth(), 7);
        QCOMPARE(rect->pen().width(), 7);
        // Width 0 is Qt's cosmetic pen, drawn one pixel wide at any zoom; the diamond has to keep
        // it although it was selected.
        QCOMPARE(diamond->pen().widthF(), 0.0);
    }

    // Palette buttons toggle their palette; Escape closes an open palette only, a second one
    // closes the editor.
    void palettesAndEscape()
    {
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600);
        f.click("toolButtonArrow7");
        QVERIFY(palette(f.editor(), 7)->isVisible());
        f.click("toolButtonArrow7");
        QVERIFY(!palette(f.editor(), 7)->isVisible());
        f.click("toolButtonArrow3");
        QVERIFY(palette(f.editor(), 3)->isVisible());
        // Opening another palette has to close the one already open: palette 3 goes and palette 8
        // appears with one click.
        f.click("toolButtonTriangle");
        QVERIFY(!palette(f.editor(), 3)->isVisible());
        QVERIFY(palette(f.editor(), 8)->isVisible());

        // The key goes to the view, not to the palette, so the editor itself has to decide what
        // Escape closes first.
        QTest::keyClick(f.view(), Qt::Key_Escape);
        QVERIFY(!palette(f.editor(), 8)->isVisible());
        QVERIFY(f.editor()->isVisible());
        QTest::keyClick(f.view(), Qt::Key_Escape);
        QVERIFY(!f.editor()->isVisible());
        QCOMPARE(f.editor()->result(), int(QDialog::Rejected));
        // Nothing was drawn or turned, so leaving by Escape must not bring up a question.
        QVERIFY(recorded.asked.isEmpty());
    }

    // Escape, cancel and the close button ask before drawn items or a turned picture are
    // dropped; abort keeps the editor open.
    void discardingAsksFirst_data()
    {
        // The number selects the way out in the test's lambda: 0 is Escape, 1 the cancel button, 2
        // closing the window. With drawn set to false the picture is turned instead, so that a
        // change without any drawn item counts too.
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("escape, drawn") << 0 << true;
        QTest::newRow("cancel, drawn") << 1 << true;
        QTest::newRow("close, drawn") << 2 << true;
        QTest::newRow("escape, turned picture") << 0 << false;
        QTest::newRow("cancel, turned picture") << 1 << false;
    }
    void discardingAsksFirst()
    {
        QFETCH(int, way);
        QFETCH(bool, drawn);
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600);
        if (drawn)
            drawRectangle(f, QPointF(100, 100), QPointF(300, 200));
        else
            f.click("toolButtonImageRotateRight");
        // Kept as a lambda because the same way out is taken twice, first answered with abort and
        // then with OK.
        auto leave = [&] {
            if (way == 0)
                QTest::keyClick(f.view(), Qt::Key_Escape);
            else if (way == 1)
                f.click("pushButtonCancel");
            else
                f.editor()->close();
        };
        recorded.answer(ovx::BoxButton::Abort);
        leave();
        // The whole list is compared, so a second box for the same attempt would fail the test as
        // well.
        QCOMPARE(recorded.titles(), QStringList{"Änderungen verwerfen"});
        QVERIFY(f.editor()->isVisible());
        recorded.answer(ovx::BoxButton::Ok);
        leave();
        QVERIFY(!f.editor()->isVisible());
        QCOMPARE(f.editor()->result(), int(QDialog::Rejected));
        QVERIFY(f.port.stored.isNull());
    }

    // OK with nothing drawn accepts without storing; a sketch then has no new image.
    void okWithoutChanges()
    {
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600, -1, 10, 2);
        f.click("pushButtonOk");
        QCOMPARE(f.editor()->result(), int(QDialog::Accepted));
        // -1 stands for no image: the sketch was opened with it, and it must still be there
        // because nothing was stored.
        QCOMPARE(f.editor()->newImageId(), -1);
        QVERIFY(f.port.stored.isNull());
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(f.port.modifiedCount, 0);
    }

    // OK on a photo asks; abort keeps the editor open with its items, OK stores the painting.
    void okOnAPhotoAsks()
    {
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600);
        drawRectangle(f, QPointF(100, 100), QPointF(300, 200));
        recorded.answer(ovx::BoxButton::Abort);
        f.click("pushButtonOk");
        QCOMPARE(recorded.titles(), QStringList{"Änderungen übernehmen"});
        QVERIFY(f.editor()->isVisible());
        // The picture is itself a scene item, so one drawn rectangle makes two.
        QCOMPARE(f.scene()->items().size(), 2);
        QVERIFY(f.port.stored.isNull());

        recorded.answer(ovx::BoxButton::Ok);
        f.click("pushButtonOk");
        QCOMPARE(f.editor()->result(), int(QDialog::Accepted));
        QVERIFY(f.editor()->changesApplied());
        QCOMPARE(f.port.storedId, 7);
        // One after two presses of OK: the aborted attempt must not count as a modification.
        QCOMPARE(f.port.modifiedCount, 1);
    }

    // A failed store keeps the editor open with everything drawn and says why.
    void failedStoreKeepsTheEditorOpen_data()
    {
        QTest::addColumn<int>("imageId");
        QTest::newRow("photo") << 7;
        QTest::newRow("sketch") << -1;
    }
    void failedStoreKeepsTheEditorOpen()
    {
        QFETCH(int, imageId);
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600, imageId, 10, 1);
        f.port.fail = true;
        drawRectangle(f, QPointF(100, 100), QPointF(300, 200));
        // Only the photo brings up a question before storing. For a sketch no answer is prepared,
        // since the failure message is the box to expect.
        if (imageId != -1)
            recorded.answer(ovx::BoxButton::Ok);
        f.click("pushButtonOk");
        QVERIFY(f.editor()->isVisible());
        // The last box is checked because a photo has already recorded its question before the
        // error appears.
        QCOMPARE(recorded.asked.last().icon, ovx::BoxIcon::Critical);
        QVERIFY(recorded.texts().last().contains("disk full"));
        QCOMPARE(f.scene()->items().size(), 2);
        QCOMPARE(f.editor()->newImageId(), -1);
        // (100, 150) in the check below lies on the left edge of the rectangle from (100, 100) to
        // (300, 200). It would no longer be white if the failed attempt had painted into the
        // editor's own picture.
        QCOMPARE(f.port.modifiedCount, 0);
        // The picture itself is untouched: a second OK paints the items once.
        QCOMPARE(f.editor()->picture().toImage().pixelColor(100, 150), QColor(Qt::white));
    }

    // Turning the picture and pressing OK stores it turned.
    void turnedPictureIsStored()
    {
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600);
        f.click("toolButtonImageRotateLeft");
        QCOMPARE(f.editor()->picture().size(), QSize(600, 800));
        // 600 x 800 is exactly 3:4, so the band covers the whole turned picture and starts at 0.
        QCOMPARE(f.scene()->sceneRect(), QRectF(0, 0, 600, 800));
        recorded.answer(ovx::BoxButton::Ok);
        f.click("pushButtonOk");
        QCOMPARE(f.port.stored.size(), QSize(600, 800));
    }

    // Scaling up and down leaves a rectangle at 1.00001 and an ellipse at its centre.
    void scalingTheSelection()
    {
        EditorFixture f(800, 600);
        QGraphicsRectItem *rect = drawRectangle(f, QPointF(100, 100), QPointF(300, 200));
        f.click("toolButtonUpscale");
        f.click("toolButtonDownscale");
        // The tolerance is far smaller than the extra 0.00001, so a scale of exactly 1.0 would
        // fail here; the ellipse below does have to return to 1.0.
        QVERIFY(qAbs(rect->scale() - 1.00001) < 1e-9);

        QGraphicsEllipseItem *ellipse = drawEllipse(f, QPointF(400, 300), QPointF(600, 400));
        const QPointF centre = ellipse->sceneBoundingRect().center();
        f.click("toolButtonUpscale");
        // Compares the distance between the centres, since scaling about any other point would
        // shift the centre even if the size were right.
        QVERIFY(QLineF(ellipse->sceneBoundingRect().center(), centre).length() < 1e-9);
        f.click("toolButtonDownscale");
        QVERIFY(QLineF(ellipse->sceneBoundingRect().center(), centre).length() < 1e-9);
        QCOMPARE(ellipse->scale(), 1.0);
    }

    // Without a selection turning and scaling explain how to select.
    void editingNeedsASelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("rotate") << "toolButtonRotateLeft" << "Objekte drehen";
        QTest::newRow("upscale") << "toolButtonUpscale" << "Objekt vergrößern";
        QTest::newRow("downscale") << "toolButtonDownscale" << "Objekt verkleinern";
    }
    void editingNeedsASelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600);
        f.click(qPrintable(button));
        QCOMPARE(recorded.titles(), QStringList{title});
        QVERIFY(recorded.texts().first().startsWith("Sie haben kein Objekt ausgewählt."));
    }

    // A new colour: a white outline stays white, a cosmetic outline of the fill colour follows.
    void recolouringFilledSymbols()
    {
        EditorFixture f(800, 600);
        // The first button opens the palette and the second picks a tool from it; only then does a
        // click in the scene place the arrow.
        f.click("toolButtonArrow1");
        f.click("paletteTool1");
        clickScene(f.view(), QPointF(200, 200));
        auto *arrow = qgraphicsitem_cast<QGraphicsPolygonItem *>(f.scene()->selectedItems().value(0));
        f.click("toolButtonSymbolFilledCircle");
        clickScene(f.view(), QPointF(500, 300));
        auto *dot = qgraphicsitem_cast<QGraphicsEllipseItem *>(f.scene()->selectedItems().value(0));
        QVERIFY(arrow && dot);
        // Placing the dot leaves the dot selected, so the arrow has to be added for the new colour
        // to reach both.
        arrow->setSelected(true);
        answerColourDialog(Qt::blue);
        f.click("toolButtonColor");
        QCOMPARE(f.scene()->drawingColor(), QColor(Qt::blue));
        QCOMPARE(arrow->brush().color(), QColor(Qt::blue));
        QCOMPARE(arrow->pen().color(), QColor(Qt::white));
        QCOMPARE(dot->brush().color(), QColor(Qt::blue));
        QCOMPARE(dot->pen().color(), QColor(Qt::blue));
    }

    // Delete removes the selected items, never the picture.
    void deleteRemovesTheSelection()
    {
        EditorFixture f(800, 600);
        drawRectangle(f, QPointF(100, 100), QPointF(300, 200));
        QCOMPARE(f.scene()->items().size(), 2);
        QTest::keyClick(f.view(), Qt::Key_Delete);
        // The item left over is the picture.
        QCOMPARE(f.scene()->items().size(), 1);
    }

    // What OK paints is what the view showed: a turned rectangle is painted turned, a turned
    // ellipse too, and the selection frame is not painted.
    void paintingFollowsTheItemsTransform()
    {
        ovxtest::RecordedBoxes recorded;
        EditorFixture f(800, 600);
        QGraphicsRectItem *rect = drawRectangle(f, QPointF(100, 250), QPointF(300, 290));
        QGraphicsEllipseItem *ellipse = drawEllipse(f, QPointF(450, 430), QPointF(750, 460));
        QVERIFY(rect && ellipse);
        rect->setSelected(true);
        ellipse->setSelected(true);
        // Six clicks have to add up to 90 degrees, so one click turns by 15. Both shapes are much
        // wider than high, which makes a quarter turn easy to tell from none.
        for (int i = 0; i < 6; ++i)
            f.click("toolButtonRotateRight");
        QCOMPARE(rect->rotation(), 90.0);
        QCOMPARE(ellipse->rotation(), 90.0);
        // The selection must still exist when OK is pressed; otherwise the search for a painted
        // selection frame at the end would prove nothing.
        QVERIFY(rect->isSelected() && ellipse->isSelected());
        recorded.answer(ovx::BoxButton::Ok);
        f.click("pushButtonOk");
        const QImage stored = f.port.stored.toImage();
        QVERIFY(!stored.isNull());

        struct Check {
            QGraphicsItem *item;
            QPointF unturnedEnd;
        };
        // The start points come from clickedPoint instead of the nominal coordinates, so the pixel
        // checks use the positions belonging to the clicks.
        const QPointF rectStart = clickedPoint(f.view(), QPointF(100, 250));
        const QPointF ellipseStart = clickedPoint(f.view(), QPointF(450, 430));
        // A turn about the centre leaves the centre's height unchanged, so the start x with that
        // height gives the left end of the unturned outline. For the rectangle this is about (100,
        // 270), while the turned one only spans x from about 180 to 220.
        for (const Check &check : {Check{rect, QPointF(rectStart.x(), rect->sceneBoundingRect().center().y())},
                                   Check{ellipse, QPointF(ellipseStart.x(), ellipse->sceneBoundingRect().center().y())}}) {
            const QRectF shown = check.item->sceneBoundingRect();
            QVERIFY2(shown.height() > shown.width(), "turned upright");
            // The top of the turned outline is red; the end of the unturned one stays white.
            const QPoint top(qRound(shown.center().x()), qRound(shown.top() + 3));
            QVERIFY2(isRed(stored.pixelColor(top)), qPrintable(QStringLiteral("%1,%2").arg(top.x()).arg(top.y())));
            QCOMPARE(stored.pixelColor(check.unturnedEnd.toPoint()), QColor(Qt::white));
        }
        // No selection frame beside the ellipse's top.
        const QRectF frame = ellipse->sceneBoundingRect();
        // Searches the upper left corner of the bounding rectangle, where a frame would run but
        // the ellipse, which touches the top only in the middle, does not reach. Qt draws its
        // selection frame dashed, so eight columns are checked to keep a gap between dashes from
        // hiding it.
        for (int x = qCeil(frame.left()); x < qCeil(frame.left()) + 8; ++x) {
            for (int y = qFloor(frame.top()) - 1; y <= qCeil(frame.top()) + 1; ++y)
                QCOMPARE(stored.pixelColor(x, y), QColor(Qt::white));
        }
    }

    // With the program's help tool tips on, the controls explain themselves with its texts.
    void helpToolTips()
    {
        phototest::RecordingPort port;
        port.help = true;
        // The editors are built directly here so that help is already switched on when the
        // constructor runs. Each port is declared before its editor because the editor gets a
        // pointer to it and is destroyed first.
        KAVImageEditorWidget editor(&port, 7, 0, plainPicture(400, 300), 0);
        QCOMPARE(editor.findChild<QToolButton *>("toolButtonLine")->toolTip(), QStringLiteral("Hilfe 98"));
        QCOMPARE(editor.findChild<QToolButton *>("toolButtonLineWidth")->toolTip(), QStringLiteral("Hilfe 124"));
        QCOMPARE(editor.view()->toolTip(), QStringLiteral("Hilfe 94"));
        phototest::RecordingPort plain;
        KAVImageEditorWidget own(&plain, 7, 0, plainPicture(400, 300), 0);
        // Without help the control shows its own text. The comparison is exact, including the two
        // spaces between the words.
        QCOMPARE(own.findChild<QToolButton *>("toolButtonSquare")->toolTip(), QStringLiteral("Quadrat  einfügen"));
    }
};

OVX_TEST_CLASS(TestImageEditor)
#include "tst_imageeditor.moc"
