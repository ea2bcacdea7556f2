// The editor's tools: arming the drawing tools, the text and own-symbol tools, colour and line
// width, turning and scaling the selected items, and turning the picture.
#include "kavimageeditorwidget.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavgraphicstextitem.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorport.h"
#include "kavimageeditorshapes.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QTextCursor>
#include <QTextDocument>

namespace Shapes = KAVImageEditorShapes;

namespace {
// QGraphicsItem::pen() returns a copy, so the changed pen has to be set back. Colour and style of
// the outline stay as they were.
template <typename Item> void setPenWidth(Item *item, int width)
{
    QPen pen = item->pen();
    pen.setWidth(width);
    item->setPen(pen);
}

template <typename Item> void setPenColour(Item *item, const QColor &colour)
{
    QPen pen = item->pen();
    pen.setColor(colour);
    item->setPen(pen);
}

// Filled shapes whose outline is their fill colour follow it; a white outline stays.
template <typename Item> void recolourShape(Item *item, const QColor &colour)
{
    // Without a brush the outline is all there is to see, so the pen takes the colour and the
    // brush stays empty.
    if (item->brush().style() == Qt::NoBrush) {
        setPenColour(item, colour);
        return;
    }
    // This test has to run before the brush changes, because it compares the outline with the old
    // fill. A red shape with a red pen of width 0 turned blue gets a blue pen and a blue brush;
    // with a white pen only the brush turns blue.
    if (item->pen().color() == item->brush().color() && item->pen().widthF() == 0)
        setPenColour(item, colour);
    QBrush brush = item->brush();
    brush.setColor(colour);
    item->setBrush(brush);
}
} // namespace

void KAVImageEditorWidget::cancelTool()
{
    m_view->cancelTool();
    hidePalettes();
}

// Cancelling comes first, since it would otherwise drop the tool just set. A drawingState of 0
// leaves the scene's state as cancelTool left it; the symbol tools pass none, while line to
// freehand pass the odd values 1 to 13.
void KAVImageEditorWidget::armTool(int code, int drawingState)
{
    cancelTool();
    m_view->setTool(code);
    if (drawingState)
        m_scene.setDrawingState(drawingState);
}

void KAVImageEditorWidget::armPaletteTool(int code)
{
    armTool(code);
}

void KAVImageEditorWidget::armLine()
{
    armTool(Shapes::Line, 1);
}

void KAVImageEditorWidget::armSquare()
{
    armTool(Shapes::Square, 3);
}

void KAVImageEditorWidget::armRectangle()
{
    armTool(Shapes::Rectangle, 5);
}

void KAVImageEditorWidget::armCircle()
{
    armTool(Shapes::Circle, 7);
}

void KAVImageEditorWidget::armEllipse()
{
    armTool(Shapes::Ellipse, 9);
}

void KAVImageEditorWidget::armPolygon()
{
    armTool(Shapes::Polygon, 11);
}

void KAVImageEditorWidget::armFreehand()
{
    armTool(Shapes::Freehand, 13);
}

void KAVImageEditorWidget::armSymbolX()
{
    armTool(Shapes::SymbolX);
}

void KAVImageEditorWidget::armFilledCircle()
{
    armTool(Shapes::FilledCircle);
}

void KAVImageEditorWidget::armAsterisk()
{
    armTool(Shapes::Asterisk);
}

void KAVImageEditorWidget::armDiamond()
{
    armTool(Shapes::Diamond);
}

void KAVImageEditorWidget::armTextSymbol1()
{
    armTool(35);
}

void KAVImageEditorWidget::armTextSymbol2()
{
    armTool(36);
}

void KAVImageEditorWidget::armTextSymbol3()
{
    armTool(37);
}

void KAVImageEditorWidget::armTextSymbol4()
{
    armTool(38);
}

// Connected in runTextTool while the editor exists: the scene holds the edited document as pending
// until the text is placed or the pending document is cleared.
void KAVImageEditorWidget::slotTextDocumentChanged(QTextDocument *document)
{
    m_scene.setPendingDocument(document);
}

void KAVImageEditorWidget::writeText()
{
    runTextTool(false);
}

void KAVImageEditorWidget::slotTextSymbol16Clicked()
{
    runTextTool(true);
}

// Runs the text editor for plain text or for an own symbol. The scene collects document and format
// through the editor's signals during exec(), and the matching tool is armed only when the editor
// was accepted.
void KAVImageEditorWidget::runTextTool(bool ownSymbol)
{
    cancelTool();
    m_scene.clearPendingDocument();
    const QString family = ownSymbol ? QStringLiteral("Wingdings") : QStringLiteral("Arial");
    const int size = ownSymbol ? 36 : 16;
    QColor textColour = ownSymbol ? m_scene.drawingColor() : QColor(Qt::black);
    // The scene gets the same starting format as the editor below, so nothing from an earlier text
    // carries over if the user changes no setting.
    m_scene.slotTextBold(false);
    m_scene.slotTextItalic(false);
    m_scene.slotTextUnderline(false);
    m_scene.setTextColor(textColour);
    m_scene.slotFontFamily(family);
    m_scene.slotFontSize(size);

    std::unique_ptr<KAVTextEditorSession> editor = m_port->createTextEditor(Qt::black, ownSymbol ? OvxTextEditorPurpose::NewSymbol : OvxTextEditorPurpose::NewText, this);
    // Connected before the setters below, so that a signal sent by one of them also reaches the
    // scene.
    connect(editor.get(), &KAVTextEditorSession::textDocumentChanged, this,
            &KAVImageEditorWidget::slotTextDocumentChanged);
    connect(editor.get(), &KAVTextEditorSession::textBold, &m_scene, &KAVImageEditorGraphicsScene::slotTextBold);
    connect(editor.get(), &KAVTextEditorSession::textItalic, &m_scene, &KAVImageEditorGraphicsScene::slotTextItalic);
    connect(editor.get(), &KAVTextEditorSession::textUnderline, &m_scene,
            &KAVImageEditorGraphicsScene::slotTextUnderline);
    connect(editor.get(), &KAVTextEditorSession::colorChanged, &m_scene, &KAVImageEditorGraphicsScene::slotTextColor);
    connect(editor.get(), &KAVTextEditorSession::fontFamilyChanged, &m_scene,
            &KAVImageEditorGraphicsScene::slotFontFamily);
    connect(editor.get(), &KAVTextEditorSession::fontSizeChanged, &m_scene, &KAVImageEditorGraphicsScene::slotFontSize);
    editor->setBold(false);
    editor->setItalic(false);
    editor->setUnderline(false);
    editor->setContextValue(m_scene.symbolScale());
    editor->setFontSize(size);
    editor->setFontFamily(family);
    if (ownSymbol)
        editor->setTextColor(textColour);
    const int result = editor->exec();
    editor.reset();
    // The old tool was cancelled at the start, so a rejected editor leaves no tool armed by this
    // method and no pending document.
    if (result == QDialog::Accepted)
        m_view->setTool(ownSymbol ? Shapes::OwnSymbol : Shapes::Text);
    else
        m_scene.clearPendingDocument();
}

void KAVImageEditorWidget::setLineWidth(int width)
{
    // The width is held at 1 or more, so 0 becomes 1. In Qt a pen of width 0 is a hairline, and
    // recolourShape reads that width as part of the sign that an outline belongs to its fill.
    width = qMax(width, 1);
    m_scene.setLineWidth(width);
    for (QGraphicsItem *item : m_scene.selectedItems()) {
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
            // Filled ellipses and polygons keep their pen: a width above 0 would stop
            // recolourShape from changing a matching outline together with the fill.
            if (ellipse->brush().style() == Qt::NoBrush)
                setPenWidth(ellipse, width);
        } else if (auto *polygon = qgraphicsitem_cast<QGraphicsPolygonItem *>(item)) {
            if (polygon->brush().style() == Qt::NoBrush)
                setPenWidth(polygon, width);
        } else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            setPenWidth(line, width);
        } else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
            setPenWidth(rect, width);
        } else if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(item)) {
            setPenWidth(path, width);
        }
    }
}

void KAVImageEditorWidget::changeColour()
{
    cancelTool();
    // The list is taken before the tool is reset and the dialog opens, so the colour goes to the
    // items that were selected when the command began.
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    m_view->setTool(0);
    const QColor colour = ovx::chooseColor(this, m_scene.drawingColor(), tr("Objektfarbe wählen"));
    // An invalid colour ends the command with the drawing colour and the items unchanged; the tool
    // stays cancelled.
    if (!colour.isValid())
        return;
    m_scene.setDrawingColor(colour);
    for (QGraphicsItem *item : selected) {
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
            recolourShape(ellipse, colour);
        } else if (auto *polygon = qgraphicsitem_cast<QGraphicsPolygonItem *>(item)) {
            recolourShape(polygon, colour);
        } else if (auto *text = dynamic_cast<KAVGraphicsTextItem *>(item)) {
            QTextCursor cursor(text->document());
            cursor.select(QTextCursor::Document);
            // The format holds nothing but the foreground, so merging it over the whole document
            // keeps font, size and emphasis of each passage.
            QTextCharFormat format;
            format.setForeground(QBrush(colour, Qt::SolidPattern));
            cursor.mergeCharFormat(format);
            text->setTextColor(colour);
        } else if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            setPenColour(line, colour);
        } else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
            setPenColour(rect, colour);
        } else if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(item)) {
            setPenColour(path, colour);
        }
    }
}

// Common start of turning and scaling: drops the tool and fills the list with the selection. On
// false the user has already been told under the given title, and the caller just returns.
bool KAVImageEditorWidget::selectionForEdit(const QString &title, QList<QGraphicsItem *> *items)
{
    cancelTool();
    m_view->setTool(0);
    *items = m_scene.selectedItems();
    if (items->isEmpty()) {
        ovx::information(this, title,
                         tr("Sie haben kein Objekt ausgewählt.\nSie wählen ein Objekt aus, indem Sie es anklicken.\n"
                            "Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.\n"));
        return false;
    }
    return true;
}

void KAVImageEditorWidget::rotateSelection(qreal degrees)
{
    QList<QGraphicsItem *> items;
    if (!selectionForEdit(tr("Objekte drehen"), &items))
        return;
    for (QGraphicsItem *item : items) {
        // The angle is added to the current one, so six steps of 15 degrees make a quarter turn.
        // Pixmap items are left out, which keeps the picture itself from being turned this way.
        if (!qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
            item->setRotation(item->rotation() + degrees);
    }
}

// Ellipses get a new rectangle, which leaves their line width alone; other items get a new scale
// factor, which enlarges or shrinks their outline too.
void KAVImageEditorWidget::scaleSelection(bool up)
{
    QList<QGraphicsItem *> items;
    if (!selectionForEdit(up ? tr("Objekt vergrößern") : tr("Objekt verkleinern"), &items))
        return;
    for (QGraphicsItem *item : items) {
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
            const QPointF before = ellipse->boundingRect().center();
            QRectF rect = ellipse->rect();
            const qreal factor = up ? 1.1 : 0.9;
            // Setting the size keeps the top left corner, so the centre moves: a rectangle at 0,0
            // of 100 by 100 grows to 110 by 110 and its centre goes from 50 to 55. The item is
            // therefore moved by -5 each way, and its transform origin follows to the new centre,
            // so that later turns run about it.
            rect.setSize(rect.size() * factor);
            ellipse->setRect(rect);
            const QPointF after = ellipse->boundingRect().center();
            ellipse->moveBy(before.x() - after.x(), before.y() - after.y());
            ellipse->setTransformOriginPoint(ellipse->boundingRect().center());
        } else {
            // 0.9091 is close to 1 / 1.1, so enlarging once and shrinking once brings the scale
            // back to almost exactly its old value.
            item->setScale(item->scale() * (up ? 1.1 : 0.9091));
        }
    }
}

void KAVImageEditorWidget::rotateSelectionLeft()
{
    rotateSelection(-15);
}

void KAVImageEditorWidget::rotateSelectionRight()
{
    rotateSelection(15);
}

void KAVImageEditorWidget::enlargeSelection()
{
    scaleSelection(true);
}

void KAVImageEditorWidget::shrinkSelection()
{
    scaleSelection(false);
}

// Turns the stored pixmap, not just its display, because paintedPicture starts from m_picture. The
// item needs the turned pixmap as well, or the view would differ from what is stored.
void KAVImageEditorWidget::rotatePicture(qreal degrees)
{
    QTransform turn;
    turn.rotate(degrees, Qt::ZAxis);
    m_picture = m_picture.transformed(turn, Qt::FastTransformation);
    m_pictureItem->setPixmap(m_picture);
    m_pictureChanged = true;
    // A quarter turn swaps the sides, 400 by 300 becoming 300 by 400, so the scene rectangle and
    // the zoom have to be set anew.
    showPicture();
}

// Scene and view get the same rectangle, the one paintedPicture clips the drawn items to. The zoom
// then fits it in whole without distorting it.
void KAVImageEditorWidget::showPicture()
{
    const QRect visible = visibleRect();
    m_scene.setSceneRect(visible);
    m_view->setSceneRect(visible);
    m_view->fitInView(visible, Qt::KeepAspectRatio);
}

void KAVImageEditorWidget::rotatePictureLeft()
{
    // Qt turns clockwise for positive angles, so 270 degrees is a quarter turn to the left.
    rotatePicture(270);
}

void KAVImageEditorWidget::rotatePictureRight()
{
    rotatePicture(90);
}
