/*
 * Turns mouse and key input into scene items. A release inside the view is mapped to a scene point
 * and goes to drawTwoClick() for tool codes from Shapes::Line upwards, and to placeSymbol() for
 * lower ones. Progress is kept in two places that must agree: the tool code here and the drawing
 * state in the scene, which has to hold the tool's odd start value before the first click.
 * Finished items pass through finish(), after which the tool is disarmed, so the next item needs a
 * newly armed tool.
 */
#include "kavimageeditorgraphicsview.h"

#include "kavgraphicstextitem.h"
#include "kavimageeditorgraphicsscene.h"
#include "kavimageeditorshapes.h"
#include "kavimageeditorwidget.h"
#include "ovxhelpers.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace Shapes = KAVImageEditorShapes;

namespace KAVImageEditorItems {

// Reads the bounds once, so the item's geometry or text must be final before the call; a later
// change would leave the pivot off centre. The selectable flag has to come before setSelected(),
// which Qt ignores on an item that cannot be selected.
void finish(QGraphicsItem *item)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    const QRectF bounds = item->boundingRect();
    item->setTransformOriginPoint(bounds.x() + bounds.width() * 0.5, bounds.y() + bounds.height() * 0.5);
    item->setSelected(true);
}

// The pivot set by finish() is in item coordinates, so subtracting it from the point puts the
// centre there wherever the shape was built. A filled circle clicked at (100, 50) spans 84.5 to
// 117.5 in x, centre 101; its position becomes x = -1 and the centre lands on 100.
void finishAt(QGraphicsItem *item, const QPointF &scenePoint)
{
    finish(item);
    item->setPos(scenePoint - item->transformOriginPoint());
}

} // namespace KAVImageEditorItems

using KAVImageEditorItems::finish;
using KAVImageEditorItems::finishAt;

KAVImageEditorGraphicsView::KAVImageEditorGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    // No button is held between the two clicks of a shape, and without tracking Qt would send no
    // moves for the growing preview.
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// For a tool given up before its item is done. Unlike disarm(), it pops no cursor itself but
// leaves the clean-up to the scene's cancelDrawing().
void KAVImageEditorGraphicsView::cancelTool()
{
    m_tool = 0;
    if (m_editorScene)
        m_editorScene->cancelDrawing();
}

// The tool code is cleared last because it decides whether the scene's state belongs to this tool.
void KAVImageEditorGraphicsView::disarm()
{
    restoreCursor();
    if (m_tool >= Shapes::Line && m_editorScene)
        m_editorScene->m_drawingState = 0;
    m_tool = 0;
}

void KAVImageEditorGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_editorScene && m_tool > 0 && m_tool <= Shapes::LastTool) {
        const QPointF local = event->localPos();
        // Fractions are cut off, so (120.7, 45.2) maps from pixel (120, 45); only
        // placeOutlinePath() receives the uncut position.
        const QPoint truncated(int(local.x()), int(local.y()));
        const QPointF scenePoint = mapToScene(truncated);
        if (m_tool >= Shapes::Line)
            drawTwoClick(scenePoint, event->button(), event->modifiers());
        else if (placeSymbol(scenePoint, local))
            disarm();
    }
    // The base class gets the release in every case, after the new item is already in the scene.
    QGraphicsView::mouseReleaseEvent(event);
}

// The result tells the caller whether to disarm. The text tools return false even after placing,
// because placeText() has then already restored the cursor and cleared the tool.
bool KAVImageEditorGraphicsView::placeSymbol(const QPointF &scenePoint, const QPointF &viewPoint)
{
    KAVImageEditorGraphicsScene *scene = m_editorScene;
    const QColor colour = scene->drawingColor();
    const QPen pen = Shapes::toolPen(m_tool, colour, scene->lineWidth(), scene->outlineWidth());
    const QBrush brush = Shapes::toolBrush(m_tool, colour);
    if (Shapes::isPolygonSymbol(m_tool)) {
        QGraphicsPolygonItem *item = scene->addPolygon(Shapes::symbolPolygon(m_tool), pen, brush);
        item->setFillRule(Qt::WindingFill);
        finishAt(item, scenePoint);
        // Scaling comes after finishAt() and works about the pivot, so the centre stays on the
        // clicked point at any symbol scale.
        item->setScale(scene->symbolScale());
    } else if (m_tool >= 5 && m_tool <= 8) {
        QPainterPath path;
        const QPolygonF outline = Shapes::symbolPolygon(m_tool);
        path.moveTo(outline.first());
        for (int i = 1; i < outline.size(); ++i)
            path.lineTo(outline.at(i));
        // The outline is mapped as if it were in view pixels, which keeps its size on screen
        // independent of the zoom; finishAt() then corrects the position. The path is not closed,
        // whereas a polygon item would draw the last side itself.
        QGraphicsPathItem *item = scene->addPath(mapToScene(path), pen, brush);
        finishAt(item, scenePoint);
    } else if (m_tool == Shapes::SymbolX || m_tool == Shapes::Asterisk) {
        // Uses finish() and not finishAt(), as the path is already built around the click and must
        // not be moved again.
        finish(placeOutlinePath(viewPoint));
    } else if (m_tool == Shapes::FilledCircle) {
        QGraphicsEllipseItem *item =
            scene->addEllipse(QRectF(scenePoint.x() - 15.5, scenePoint.y() - 15.5, 33, 33), pen, brush);
        finishAt(item, scenePoint);
        item->setScale(scene->symbolScale());
    } else if (m_tool == Shapes::Text || m_tool == Shapes::OwnSymbol) {
        // The text tools disarm themselves once the text is placed, and stay armed without text.
        placeText(scenePoint);
        // Calling disarm() here would drop a text tool that is still waiting for its text.
        return false;
    } else if (Shapes::glyph(m_tool, nullptr)) {
        placeGlyph(scenePoint);
    }
    return true;
}

// Builds the sign in view pixels around the click and maps it to the scene, so it measures 33
// pixels on screen when placed: at a zoom of 2 the circle is 16.5 scene units wide. The asterisk
// is three strokes about 60 degrees apart.
QGraphicsItem *KAVImageEditorGraphicsView::placeOutlinePath(const QPointF &viewPoint)
{
    const qreal cx = viewPoint.x();
    const qreal cy = viewPoint.y();
    QPainterPath path;
    if (m_tool == Shapes::SymbolX) {
        path.moveTo(cx - 7.5, cy - 7.5);
        path.lineTo(cx + 7.5, cy + 7.5);
        path.moveTo(cx - 7.5, cy + 7.5);
        path.lineTo(cx + 7.5, cy - 7.5);
        path.addEllipse(QRectF(cx - 16.5, cy - 16.5, 33, 33));
    } else {
        path.moveTo(cx, cy - 16.5);
        path.lineTo(cx, cy + 16.5);
        path.moveTo(cx - 14.14, cy - 7.86);
        path.lineTo(cx + 14.14, cy + 7.86);
        path.moveTo(cx - 14.14, cy + 7.86);
        path.lineTo(cx + 14.14, cy - 7.86);
    }
    const QColor colour = m_editorScene->drawingColor();
    return m_editorScene->addPath(mapToScene(path),
                                  Shapes::toolPen(m_tool, colour, m_editorScene->lineWidth(),
                                                  m_editorScene->outlineWidth()),
                                  Shapes::toolBrush(m_tool, colour));
}

// Expects a tool code that has a glyph, which placeSymbol() has checked. The symbol scale goes
// into the font size here, not into the item's scale.
void KAVImageEditorGraphicsView::placeGlyph(const QPointF &scenePoint)
{
    Shapes::Glyph glyph;
    Shapes::glyph(m_tool, &glyph);
    auto *item = new KAVGraphicsTextItem;
    item->setEditorScene(m_editorScene);
    item->setFont(Shapes::glyphFont(glyph, m_editorScene->symbolScale()));
    item->setPlainText(Shapes::glyphText(glyph));
    item->setSymbol(true);
    m_editorScene->addItem(item);
    // The text and font are set by now, so the measured centre is that of the finished glyph.
    finishAt(item, scenePoint);
    QTextCursor cursor(item->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(QBrush(m_editorScene->drawingColor(), Qt::SolidPattern));
    // Merging changes the foreground alone and keeps the other character formats.
    cursor.mergeCharFormat(format);
}

// Without text it returns before creating an item and leaves the tool armed, so a later click can
// still place one.
bool KAVImageEditorGraphicsView::placeText(const QPointF &scenePoint)
{
    KAVImageEditorGraphicsScene *scene = m_editorScene;
    QTextDocument *pending = scene->pendingDocument();
    if (!pending || pending->isEmpty())
        return false;
    auto *item = new KAVGraphicsTextItem;
    item->setEditorScene(scene);
    item->setBold(scene->bold());
    item->setItalic(scene->italic());
    item->setUnderline(scene->underline());
    item->setFontFamily(scene->fontFamily());
    item->setFontSize(scene->fontSize());
    scene->addItem(item);
    // The document moves from the scene to the item, so the same text cannot be placed twice. It
    // has to be in the item before finishAt() measures the bounds.
    item->adoptDocument(scene->takePendingDocument(item));
    finishAt(item, scenePoint);
    item->setTextColor(scene->textColor());
    if (m_tool == Shapes::OwnSymbol)
        item->setSymbol(true);
    restoreCursor();
    m_tool = 0;
    return true;
}

void KAVImageEditorGraphicsView::drawTwoClick(const QPointF &p, Qt::MouseButton button,
                                              Qt::KeyboardModifiers modifiers)
{
    KAVImageEditorGraphicsScene *scene = m_editorScene;
    const QColor colour = scene->drawingColor();
    const QPen pen = Shapes::toolPen(m_tool, colour, scene->lineWidth(), scene->outlineWidth());
    const QBrush none(Qt::NoBrush);
    const int state = scene->m_drawingState;

    // Disarms even when the preview is gone, so the tool cannot get stuck between its clicks.
    auto finishPreview = [this](QGraphicsItem *item) {
        if (item)
            finish(item);
        disarm();
    };

    switch (m_tool) {
    case Shapes::Line:
        if (state == 1) {
            scene->m_previewLine = scene->addLine(QLineF(p, p), pen);
            scene->m_startPoint = p;
            scene->m_drawingState = 2;
        } else if (state == 2) {
            QGraphicsLineItem *line = scene->m_previewLine;
            // The scene lets go of the item before it is finished, so later mouse moves no longer
            // reshape it; the item itself stays in the scene.
            scene->m_previewLine = nullptr;
            if (line)
                line->setLine(QLineF(scene->m_startPoint, p));
            finishPreview(line);
        }
        break;
    case Shapes::Square:
    case Shapes::Rectangle: {
        const int first = m_tool == Shapes::Square ? 3 : 5;
        if (state == first) {
            scene->m_previewRect = scene->addRect(QRectF(p, QSizeF(0, 0)), pen, none);
            scene->m_startPoint = p;
            scene->m_drawingState = first + 1;
        } else if (state == first + 1) {
            QGraphicsRectItem *rect = scene->m_previewRect;
            scene->m_previewRect = nullptr;
            if (rect)
                rect->setRect(m_tool == Shapes::Square ? Shapes::squareRect(scene->m_startPoint, p)
                                                       : Shapes::spannedRect(scene->m_startPoint, p));
            finishPreview(rect);
        }
        break;
    }
    case Shapes::Circle:
    case Shapes::Ellipse: {
        const int first = m_tool == Shapes::Circle ? 7 : 9;
        if (state == first) {
            const QRectF start = m_tool == Shapes::Circle ? QRectF() : QRectF(p, QSizeF(0, 0));
            scene->m_previewEllipse = scene->addEllipse(start, pen, none);
            scene->m_startPoint = p;
            scene->m_drawingState = first + 1;
        } else if (state == first + 1) {
            QGraphicsEllipseItem *ellipse = scene->m_previewEllipse;
            scene->m_previewEllipse = nullptr;
            if (ellipse)
                ellipse->setRect(m_tool == Shapes::Circle ? Shapes::circleRect(scene->m_startPoint, p)
                                                          : Shapes::spannedRect(scene->m_startPoint, p));
            finishPreview(ellipse);
        }
        break;
    }
    case Shapes::Polygon:
        if (state == 11) {
            scene->startPath(p, pen);
            // The line is a rubber band from the latest corner, while the path holds the corners
            // already set.
            scene->m_previewLine = scene->addLine(QLineF(p, p), pen);
            scene->m_previewLine->setFlag(QGraphicsItem::ItemIsMovable, true);
            scene->m_startPoint = p;
            scene->m_drawingState = 12;
        } else if (state == 12) {
            const bool ctrl = (modifiers | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier;
            if (ctrl || button == Qt::RightButton) {
                // Ctrl with another button adds the clicked point as the last corner, the right
                // button ends at the corner before: A, B, Ctrl+C gives A-B-C, but A, B, right
                // click gives A-B.
                if (ctrl && button != Qt::RightButton && scene->m_pathInProgress)
                    scene->extendPath(p);
                finishPath();
            } else {
                if (scene->m_pathInProgress)
                    scene->extendPath(p);
                // The band shrinks to the new corner, from which the next side starts.
                if (scene->m_previewLine)
                    scene->m_previewLine->setLine(QLineF(p, p));
                scene->m_startPoint = p;
            }
        }
        break;
    case Shapes::Freehand:
        if (state == 13) {
            scene->startPath(p, pen);
            scene->m_drawingState = 14;
        } else if (state == 14) {
            if (scene->m_pathInProgress)
                scene->extendPath(p);
            finishPath();
        }
        break;
    default:
        break;
    }
}

// Reached by the closing click and by the Return key; with Return the path ends where it was last
// extended.
void KAVImageEditorGraphicsView::finishPath()
{
    KAVImageEditorGraphicsScene *scene = m_editorScene;
    QGraphicsPathItem *path = scene->m_pathInProgress;
    scene->m_pathInProgress = nullptr;
    if (path)
        finish(path);
    if (scene->m_drawingState == 12 && scene->m_previewLine) {
        // removeItem() hands ownership back to the caller, so the band must be deleted here. This
        // precedes disarm(), which resets the state tested above.
        scene->removeItem(scene->m_previewLine);
        delete scene->m_previewLine;
        scene->m_previewLine = nullptr;
    }
    disarm();
}

void KAVImageEditorGraphicsView::keyPressEvent(QKeyEvent *event)
{
    const int state = m_editorScene ? m_editorScene->drawingState() : 0;
    if (event->key() == Qt::Key_Return && (state == 12 || state == 14)) {
        finishPath();
        event->accept();
        return;
    }
    // Escape works in steps: an armed tool is dropped first, palettes are closed only when no tool
    // is armed, and otherwise the key goes on to the base class.
    if (event->key() == Qt::Key_Escape) {
        if (m_tool != 0) {
            cancelTool();
            event->accept();
            return;
        }
        for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
            if (auto *editor = qobject_cast<KAVImageEditorWidget *>(w)) {
                if (editor->hidePalettes()) {
                    event->accept();
                    return;
                }
                // Only the nearest enclosing editor is asked, even if it had no palettes to hide.
                break;
            }
        }
    }
    QGraphicsView::keyPressEvent(event);
}

void KAVImageEditorGraphicsView::enterEvent(QEvent *event)
{
    if (m_tool != 0) {
        // The old override is removed before a new one is set, so repeated entering and leaving
        // does not pile up cursors that disarm() would not remove.
        restoreCursor();
        setOverrideCursorShape(QCursor(Qt::DragCopyCursor));
    }
    QGraphicsView::enterEvent(event);
}

void KAVImageEditorGraphicsView::leaveEvent(QEvent *event)
{
    if (m_tool != 0) {
        restoreCursor();
        setOverrideCursorShape(QCursor(Qt::ForbiddenCursor));
    }
    QGraphicsView::leaveEvent(event);
}

void KAVImageEditorGraphicsView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // Fits the picture at each showing; the class does not refit on a resize. The zoom set here is
    // what mapToScene() undoes for every click.
    if (m_editorScene)
        fitInView(m_editorScene->sceneRect(), Qt::KeepAspectRatio);
}
