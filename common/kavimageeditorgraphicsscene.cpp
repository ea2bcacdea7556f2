/*
 * Holds the editor state that outlives a single mouse event: the shape being drawn, the text style
 * and one edited document waiting for confirmation. The drawing state number decides which preview
 * item a mouse move reshapes, measured from the start point or, for a freehand path, by adding to
 * it. cancelDrawing() brings all drawing state back to idle. A waiting document belongs to the
 * scene until it is cleared or taken by a new owner.
 */
#include "kavimageeditorgraphicsscene.h"

#include "kavimageeditorshapes.h"
#include "ovxhelpers.h"
#include "ovxtextdocument.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QTextDocument>

namespace Shapes = KAVImageEditorShapes;

KAVImageEditorGraphicsScene::KAVImageEditorGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

KAVImageEditorGraphicsScene::~KAVImageEditorGraphicsScene() = default;

// Keeps a copy, so the caller's document may change or go afterwards. The previous one is deleted
// first, so the waiting document itself must not be passed in; null just clears.
void KAVImageEditorGraphicsScene::setPendingDocument(QTextDocument *document)
{
    clearPendingDocument();
    if (document) {
        m_pendingDocument = OvxTextDocument::copyOf(*document, this);
    }
}

void KAVImageEditorGraphicsScene::clearPendingDocument()
{
    // A document that has been given another parent is only forgotten, not deleted.
    if (m_pendingDocument && m_pendingDocument->parent() == this)
        delete m_pendingDocument.data();
    m_pendingDocument = nullptr;
}

QTextDocument *KAVImageEditorGraphicsScene::takePendingDocument(QObject *owner)
{
    // Forgotten here before it is handed over, so a later clear cannot delete it; the result is
    // null when nothing waits.
    QTextDocument *document = m_pendingDocument;
    m_pendingDocument = nullptr;
    if (document)
        document->setParent(owner);
    return document;
}

namespace {
template <typename Item> void dropItem(QGraphicsScene *scene, Item *&item)
{
    if (!item)
        return;
    // removeItem() passes ownership to the caller, hence the delete. The reference resets the
    // member itself, so dropping twice does nothing.
    scene->removeItem(item);
    delete item;
    item = nullptr;
}
} // namespace

void KAVImageEditorGraphicsScene::cancelDrawing()
{
    clearPendingDocument();
    dropItem(this, m_pathInProgress);
    dropItem(this, m_previewLine);
    dropItem(this, m_previewRect);
    dropItem(this, m_previewEllipse);
    m_drawingState = 0;
    restoreCursor();
}

void KAVImageEditorGraphicsScene::startPath(const QPointF &p, const QPen &pen)
{
    m_path = QPainterPath();
    m_path.moveTo(p);
    // The item holds its own copy of the path, so extendPath() has to set it again after each
    // added point.
    m_pathInProgress = addPath(m_path, pen, QBrush(Qt::NoBrush));
}

void KAVImageEditorGraphicsScene::extendPath(const QPointF &p)
{
    m_path.lineTo(p);
    if (m_pathInProgress)
        m_pathInProgress->setPath(m_path);
}

void KAVImageEditorGraphicsScene::slotTextBold(bool bold)
{
    m_bold = bold;
}

void KAVImageEditorGraphicsScene::slotTextItalic(bool italic)
{
    m_italic = italic;
}

void KAVImageEditorGraphicsScene::slotTextUnderline(bool underline)
{
    m_underline = underline;
}

void KAVImageEditorGraphicsScene::slotTextColor(QColor *colour)
{
    if (colour)
        m_textColour = *colour;
}

void KAVImageEditorGraphicsScene::slotFontFamily(const QString &family)
{
    m_fontFamily = family;
}

void KAVImageEditorGraphicsScene::slotFontSize(int size)
{
    m_fontSize = size;
}

void KAVImageEditorGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    // A handled move returns without the base class, so items get no hover or drag from it. State
    // 6 with a preview rectangle resizes it; state 0, or a missing preview item, falls through to
    // the normal handling.
    switch (m_drawingState) {
    case 2:
    case 12:
        if (m_previewLine) {
            m_previewLine->setLine(QLineF(m_startPoint, p));
            return;
        }
        break;
    case 4:
        if (m_previewRect) {
            m_previewRect->setRect(Shapes::squareRect(m_startPoint, p));
            return;
        }
        break;
    case 6:
        if (m_previewRect) {
            m_previewRect->setRect(Shapes::spannedRect(m_startPoint, p));
            return;
        }
        break;
    case 8:
        if (m_previewEllipse) {
            m_previewEllipse->setRect(Shapes::circleRect(m_startPoint, p));
            return;
        }
        break;
    case 10:
        if (m_previewEllipse) {
            m_previewEllipse->setRect(Shapes::spannedRect(m_startPoint, p));
            return;
        }
        break;
    case 14:
        if (m_pathInProgress) {
            extendPath(p);
            return;
        }
        break;
    default:
        break;
    }
    QGraphicsScene::mouseMoveEvent(event);
}
