/*
 * Checks how the image editor's canvas turns clicks, moves and keys into scene items. A test
 * builds its own EditorFixture, arms a tool through a button or palette entry, sends input at
 * scene points, and then reads the items back from the scene along with the tool number and
 * drawing state. A tool number and drawing state of 0 mean that nothing is armed or half drawn.
 * Text tools need a dialog runner installed before their button is pressed, because the press runs
 * the text editor at once. Expected positions go through clickedPoint, since a click lands on a
 * whole view pixel.
 */
#include "kavgraphicstextitem.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorshapes.h"
#include "ovxtest.h"
#include "photofixture.h"
#include "dialogrunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

using namespace phototest;
namespace Shapes = KAVImageEditorShapes;

namespace {
// Finds items by qgraphicsitem_cast, which compares the item's type number. A subclass with a type
// number of its own is therefore not found under its base class. The list runs from the bottom of
// the stacking order to the top.
template <typename Item> QList<Item *> itemsOf(QGraphicsScene *scene)
{
    QList<Item *> found;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (auto *typed = qgraphicsitem_cast<Item *>(item))
            found.append(typed);
    }
    return found;
}

// dynamic_cast goes by the C++ class, so this search does not depend on the text item having a
// type number of its own.
QList<KAVGraphicsTextItem *> textItems(QGraphicsScene *scene)
{
    QList<KAVGraphicsTextItem *> found;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (auto *text = dynamic_cast<KAVGraphicsTextItem *>(item))
            found.append(text);
    }
    return found;
}

void pressKey(QWidget *widget, int key)
{
    QTest::keyClick(widget, Qt::Key(key));
}

// The vertices of a path, in order.
QList<QPointF> vertices(const QPainterPath &path)
{
    QList<QPointF> points;
    // The starting moveTo is element 0, so a path of straight lines has one element for each
    // vertex. A curve would add three elements, which makes this fit for polylines only.
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    return points;
}

void doubleClickScene(KAVImageEditorGraphicsView *view, const QPointF &scenePoint)
{
    const QPoint local = view->mapFromScene(scenePoint);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, local);
}
} // namespace

// The inherited init() and cleanup() run around each test function, so a dialog runner installed
// in one test, with its pointer to a local counter, is gone before the next.
class TestDrawingCanvas : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // Arrow 1 right: the outline of its table, white outline, filled with the drawing colour,
    // centred on the click and grown by the symbol scale; the tool is then disarmed.
    void polygonSymbolIsCentredAndScaled()
    {
        EditorFixture f(800, 600);
        f.click("toolButtonArrow1");
        f.click("paletteTool2");
        QCOMPARE(f.view()->tool(), 2);
        // The view rounds a click to a whole pixel, so the symbol's centre is compared with this
        // mapped point and not with (400, 300) itself.
        const QPointF at = clickedPoint(f.view(), QPointF(400, 300));
        clickScene(f.view(), QPointF(400, 300));

        const QList<QGraphicsPolygonItem *> polygons = itemsOf<QGraphicsPolygonItem>(f.scene());
        QCOMPARE(polygons.size(), 1);
        QGraphicsPolygonItem *arrow = polygons.first();
        QCOMPARE(arrow->polygon(), Shapes::symbolPolygon(2));
        QCOMPARE(arrow->pen().color(), QColor(Qt::white));
        QCOMPARE(arrow->pen().widthF(), 3.0);
        QCOMPARE(arrow->brush().color(), QColor(Qt::red));
        QCOMPARE(arrow->fillRule(), Qt::WindingFill);
        // The symbol scale is the picture width over 600: 800 / 600 is about 1.33. The pictures
        // 1200 wide further down expect 2.0, with a height of 900 as well as 600.
        QCOMPARE(arrow->scale(), 800 / 600.0);
        QVERIFY(arrow->isSelected());
        QVERIFY(arrow->flags() & QGraphicsItem::ItemIsMovable);
        // Scaling works around the transform origin and leaves that point where it is, so its
        // scene position shows the centring whatever the scale. The tolerance absorbs
        // floating-point error.
        const QPointF centre = arrow->mapToScene(arrow->transformOriginPoint());
        QVERIFY(qAbs(centre.x() - at.x()) < 1e-6 && qAbs(centre.y() - at.y()) < 1e-6);
        QCOMPARE(f.view()->tool(), 0);
    }

    // After one symbol the next click places nothing until a tool is armed again.
    void oneShotToolsDisarm_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("filled circle") << "toolButtonSymbolFilledCircle";
        QTest::newRow("symbol x") << "toolButtonSymbolX";
        QTest::newRow("check mark glyph") << "toolButtonTextSymbol4";
    }
    void oneShotToolsDisarm()
    {
        QFETCH(QString, button);
        EditorFixture f(800, 600);
        f.click(qPrintable(button));
        // Counted after the tool is chosen, so the difference comes from the canvas click alone.
        const int before = f.scene()->items().size();
        clickScene(f.view(), QPointF(200, 200));
        QCOMPARE(f.scene()->items().size(), before + 1);
        // Far from the first symbol, so an unchanged count means the tool is disarmed and not that
        // the click hit the placed item.
        clickScene(f.view(), QPointF(500, 400));
        QCOMPARE(f.scene()->items().size(), before + 1);
        QCOMPARE(f.view()->tool(), 0);
    }

    // A square whose second click lies up and left grows from the first click, with the larger
    // distance as side; the pointer's moves show it before.
    void squareFollowsThePointer()
    {
        EditorFixture f(800, 600);
        f.click("toolButtonSquare");
        // The state steps through the drawing: 3 while the square waits for its first click, 4
        // while it follows the pointer, and 0 once it is finished.
        QCOMPARE(f.scene()->drawingState(), 3);
        const QPointF start = clickedPoint(f.view(), QPointF(400, 300));
        clickScene(f.view(), QPointF(400, 300));
        QCOMPARE(f.scene()->drawingState(), 4);
        // The list is fetched once and its item is checked after the move and again after the
        // second click, so the canvas must resize this same item and not replace it.
        const QList<QGraphicsRectItem *> rects = itemsOf<QGraphicsRectItem>(f.scene());
        QCOMPARE(rects.size(), 1);
        moveScene(f.view(), QPointF(500, 320));
        const QPointF moved = clickedPoint(f.view(), QPointF(500, 320));
        QCOMPARE(rects.first()->rect(), Shapes::squareRect(start, moved));

        // Apart from pixel rounding, the distances from (400, 300) are 30 across and 80 up. The
        // larger one wins, so the square has side 80 and runs from (320, 220) to (400, 300), with
        // the first click as its bottom right corner.
        const QPointF end = clickedPoint(f.view(), QPointF(370, 220));
        clickScene(f.view(), QPointF(370, 220));
        const QRectF square = rects.first()->rect();
        QCOMPARE(square, Shapes::squareRect(start, end));
        QCOMPARE(square.bottomRight(), start);
        QCOMPARE(square.width(), qMax(start.x() - end.x(), start.y() - end.y()));
        QVERIFY(rects.first()->isSelected());
        QCOMPARE(f.view()->tool(), 0);
        QCOMPARE(f.scene()->drawingState(), 0);
    }

    // Releasing twice at one point leaves a selected item of zero size.
    void zeroSizedItems_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("line") << "toolButtonLine";
        QTest::newRow("rectangle") << "toolButtonRect";
        QTest::newRow("circle") << "toolButtonCircle";
        QTest::newRow("ellipse") << "toolButtonEllipse";
    }
    void zeroSizedItems()
    {
        QFETCH(QString, button);
        EditorFixture f(800, 600);
        f.click(qPrintable(button));
        clickScene(f.view(), QPointF(300, 300));
        clickScene(f.view(), QPointF(300, 300));
        const QList<QGraphicsItem *> selected = f.scene()->selectedItems();
        QCOMPARE(selected.size(), 1);
        // The bounding rectangle includes the pen, so even an item of zero size has some width;
        // the limit leaves room for the outline.
        QCOMPARE(selected.first()->boundingRect().size().width() <= 6.0, true);
        QCOMPARE(f.view()->tool(), 0);
    }

    // The polygon keeps the clicked vertices; right button ends it without a vertex, Ctrl adds
    // the last one, Return drops the rubber band; the path is never closed.
    void polygonEnds_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("vertexCount");
        // Three vertices are always clicked first. Only the Ctrl click adds its own point, which
        // gives 3 + 1 = 4; the right button and Return leave 3.
        QTest::newRow("right button") << 0 << 3;
        QTest::newRow("ctrl click") << 1 << 4;
        QTest::newRow("return") << 2 << 3;
    }
    void polygonEnds()
    {
        QFETCH(int, ending);
        QFETCH(int, vertexCount);
        EditorFixture f(800, 600);
        f.click("toolButtonPolygon");
        const QList<QPointF> clicks{{100, 100}, {300, 120}, {300, 400}, {120, 380}};
        for (int i = 0; i < 3; ++i)
            clickScene(f.view(), clicks.at(i));
        // This line item is the rubber band from the last vertex to the pointer. It is separate
        // from the path and has to be gone when the polygon ends.
        QCOMPARE(itemsOf<QGraphicsLineItem>(f.scene()).size(), 1);
        if (ending == 0)
            clickScene(f.view(), clicks.at(3), Qt::RightButton);
        else if (ending == 1)
            clickScene(f.view(), clicks.at(3), Qt::LeftButton, Qt::ControlModifier);
        else
            pressKey(f.view(), Qt::Key_Return);

        const QList<QGraphicsPathItem *> paths = itemsOf<QGraphicsPathItem>(f.scene());
        QCOMPARE(paths.size(), 1);
        const QList<QPointF> points = vertices(paths.first()->path());
        // Closing the path would add a line back to the start and raise the count by one, so this
        // also shows that the path stays open.
        QCOMPARE(points.size(), vertexCount);
        for (int i = 0; i < vertexCount; ++i)
            QCOMPARE(points.at(i), clickedPoint(f.view(), clicks.at(i)));
        QVERIFY(itemsOf<QGraphicsLineItem>(f.scene()).isEmpty());
        QVERIFY(paths.first()->isSelected());
        QCOMPARE(f.view()->tool(), 0);
        QCOMPARE(f.scene()->drawingState(), 0);
    }

    // The freehand path follows the pointer between its two clicks.
    void freehandFollowsThePointer()
    {
        EditorFixture f(800, 600);
        f.click("toolButtonFreehand");
        const QPointF start = clickedPoint(f.view(), QPointF(100, 100));
        clickScene(f.view(), QPointF(100, 100));
        moveScene(f.view(), QPointF(150, 130));
        moveScene(f.view(), QPointF(200, 100));
        clickScene(f.view(), QPointF(260, 160));
        const QList<QGraphicsPathItem *> paths = itemsOf<QGraphicsPathItem>(f.scene());
        QCOMPARE(paths.size(), 1);
        // The first click starts the path, two moves and the last click extend it: 1 + 2 + 1 = 4
        // elements.
        QCOMPARE(paths.first()->path().elementCount(), 4);
        QCOMPARE(QPointF(paths.first()->path().elementAt(0)), start);
        QCOMPARE(f.view()->tool(), 0);
    }

    // Return does not finish a half-drawn rectangle; Escape removes it and disarms.
    void escapeDropsAHalfDrawnItem()
    {
        EditorFixture f(800, 600);
        f.click("toolButtonRect");
        const int before = f.scene()->items().size();
        clickScene(f.view(), QPointF(300, 300));
        QCOMPARE(f.scene()->items().size(), before + 1);
        pressKey(f.view(), Qt::Key_Return);
        // Return ends an open polygon but must not end a two-click shape, so the rectangle tool is
        // still armed here.
        QCOMPARE(f.view()->tool(), int(Shapes::Rectangle));
        pressKey(f.view(), Qt::Key_Escape);
        QCOMPARE(f.scene()->items().size(), before);
        QCOMPARE(f.view()->tool(), 0);
        QCOMPARE(f.scene()->drawingState(), 0);
        // Escape is used up by the unfinished drawing and must not close the editor as well.
        QVERIFY(f.editor()->isVisible());
    }

    // Choosing another tool drops an open polyline.
    void anotherToolDropsAnOpenPath()
    {
        EditorFixture f(800, 600);
        f.click("toolButtonPolygon");
        clickScene(f.view(), QPointF(100, 100));
        clickScene(f.view(), QPointF(200, 100));
        f.click("toolButtonLine");
        // An open polygon consists of two items, the path and its rubber band, and the tool change
        // has to remove both.
        QVERIFY(itemsOf<QGraphicsPathItem>(f.scene()).isEmpty());
        QVERIFY(itemsOf<QGraphicsLineItem>(f.scene()).isEmpty());
        QCOMPARE(f.view()->tool(), int(Shapes::Line));
        QCOMPARE(f.scene()->drawingState(), 1);
    }

    // Typed text is placed by the next click, in the text editor's size times the symbol
    // scale; the item owns its document.
    void textToolPlacesTypedText()
    {
        EditorFixture f(1200, 900);
        int runs = 0;
        answerTextEditor(QStringLiteral("Riss"), &runs);
        f.click("toolButtonText");
        QCOMPARE(runs, 1);
        QCOMPARE(f.port.textEditorPurposes, QList<OvxTextEditorPurpose>{OvxTextEditorPurpose::NewText});
        QCOMPARE(f.view()->tool(), int(Shapes::Text));
        // Between the editor's OK and the placing click, the typed text waits in the scene as the
        // pending document.
        QVERIFY(f.scene()->pendingDocument());
        clickScene(f.view(), QPointF(600, 450));

        const QList<KAVGraphicsTextItem *> texts = textItems(f.scene());
        QCOMPARE(texts.size(), 1);
        KAVGraphicsTextItem *text = texts.first();
        QCOMPARE(text->toPlainText(), QStringLiteral("Riss"));
        QCOMPARE(text->document()->parent(), static_cast<QObject *>(text));
        QTextCursor cursor(text->document());
        // charFormat() describes the character before the cursor, so from the end it gives the
        // format of the last typed character. The picture is 1200 wide, so size 16 becomes 16 * 2
        // = 32.
        cursor.movePosition(QTextCursor::End);
        QCOMPARE(cursor.charFormat().fontPointSize(), 16 * 2.0);
        QCOMPARE(text->fontFamily(), QStringLiteral("Arial"));
        QCOMPARE(text->textColor(), QColor(Qt::black));
        QVERIFY(!text->isSymbol());
        QVERIFY(!f.scene()->pendingDocument());
        QCOMPARE(f.view()->tool(), 0);

        // The document goes with its item.
        QPointer<QTextDocument> document = text->document();
        // removeItem() hands the item over to the caller, so the test deletes it. The QPointer
        // turns null only if the document is destroyed along with its parent item.
        f.scene()->removeItem(text);
        delete text;
        QVERIFY(document.isNull());
    }

    // Without text the text tool places nothing and stays armed.
    void textToolWithoutTextStaysArmed()
    {
        EditorFixture f(800, 600);
        // Setting the tool directly skips the button and its text editor, so the tool is armed
        // with no pending document.
        f.view()->setTool(Shapes::Text);
        const int before = f.scene()->items().size();
        clickScene(f.view(), QPointF(300, 300));
        QCOMPARE(f.scene()->items().size(), before);
        QCOMPARE(f.view()->tool(), int(Shapes::Text));

        // A cancelled text editor arms nothing.
        answerTextEditor(QString());
        f.click("toolButtonText");
        // The text tool was still armed from the steps above, so 0 shows that it does not survive
        // the cancelled editor.
        QCOMPARE(f.view()->tool(), 0);
        QVERIFY(!f.scene()->pendingDocument());
    }

    // The own symbol: text editor in symbol mode, the item marked as symbol in the drawing
    // colour; a double click on it opens nothing.
    void ownSymbolIsNotEdited()
    {
        EditorFixture f(800, 600);
        int runs = 0;
        answerTextEditor(QStringLiteral("J"), &runs);
        f.click("toolButtonOtherTextSymbols");
        f.click("paletteTool64");
        QCOMPARE(f.port.textEditorPurposes, QList<OvxTextEditorPurpose>{OvxTextEditorPurpose::NewSymbol});
        QCOMPARE(f.view()->tool(), int(Shapes::OwnSymbol));
        clickScene(f.view(), QPointF(300, 300));
        const QList<KAVGraphicsTextItem *> texts = textItems(f.scene());
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first()->isSymbol());
        QCOMPARE(texts.first()->textColor(), QColor(Qt::red));
        doubleClickScene(f.view(), texts.first()->sceneBoundingRect().center());
        // The one run is the editor that asked for the symbol; the double click must not add a
        // second.
        QCOMPARE(runs, 1);
    }

    // Glyph symbols: one character of the stand-in family in the drawing colour, never edited.
    void glyphSymbol()
    {
        EditorFixture f(1200, 600);
        // The runner is there only to count. It must stay at 0, because a glyph asks for no text
        // when it is chosen and opens no editor on a double click.
        int runs = 0;
        answerTextEditor(QStringLiteral("x"), &runs);
        f.click("toolButtonNumberSymbols");
        f.click("paletteTool41");
        clickScene(f.view(), QPointF(500, 300));
        const QList<KAVGraphicsTextItem *> texts = textItems(f.scene());
        QCOMPARE(texts.size(), 1);
        KAVGraphicsTextItem *glyph = texts.first();
        QVERIFY(glyph->isSymbol());
        QCOMPARE(glyph->toPlainText(), QString(QChar(0x2462)));
        QCOMPARE(glyph->font().family(), QStringLiteral("Symbola"));
        QCOMPARE(glyph->font().pointSizeF(), 36 * 2.0);
        QTextCursor cursor(glyph->document());
        cursor.movePosition(QTextCursor::End);
        // The drawing colour has to be in the character format of the glyph itself, so it is read
        // from the document and not from the item.
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));
        doubleClickScene(f.view(), glyph->sceneBoundingRect().center());
        QCOMPARE(runs, 0);
    }

    // A double click on typed text edits it; cancelling restores the item's attributes.
    void editingPlacedText()
    {
        EditorFixture f(800, 600);
        answerTextEditor(QStringLiteral("alt"));
        f.click("toolButtonText");
        clickScene(f.view(), QPointF(300, 300));
        // value(0) gives null for an empty list where first() would not be allowed, so a missing
        // item fails the next check instead of crashing.
        KAVGraphicsTextItem *text = textItems(f.scene()).value(0);
        QVERIFY(text);
        text->setBold(true);
        text->setFontFamily(QStringLiteral("Arial"));

        // The user unticks bold, then cancels.
        ovx::setDialogRunner([](QDialog *dialog) {
            // The click changes bold while the dialog is open, so the check after the cancel can
            // tell a restored attribute from one that was never touched.
            if (auto *bold = dialog->findChild<QAbstractButton *>(QStringLiteral("pushButtonTextBold")))
                bold->click();
            dialog->reject();
            return int(QDialog::Rejected);
        });
        doubleClickScene(f.view(), text->sceneBoundingRect().center());
        QVERIFY(text->isBold());
        QCOMPARE(text->toPlainText(), QStringLiteral("alt"));
        QCOMPARE(f.port.textEditorPurposes.last(), OvxTextEditorPurpose::EditText);

        // Confirmed text replaces the document, and the replaced one goes.
        const QPointer<QTextDocument> replaced = text->document();
        // The new runner replaces the cancelling one; without it the next double click would be
        // rejected again and the text would stay "alt".
        answerTextEditor(QStringLiteral("neu"));
        doubleClickScene(f.view(), text->sceneBoundingRect().center());
        QCOMPARE(text->toPlainText(), QStringLiteral("neu"));
        QCOMPARE(text->document()->parent(), static_cast<QObject *>(text));
        QVERIFY(replaced.isNull());
        // An edit puts its text straight into the item. A document left pending would be placed
        // again by the next click of the text tool.
        QVERIFY(!f.scene()->pendingDocument());
    }
};

OVX_TEST_CLASS(TestDrawingCanvas)
#include "tst_canvas.moc"
