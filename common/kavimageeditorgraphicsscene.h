#pragma once
// The scene of the photo editor: the picture with everything drawn on it, the attributes of the
// next item (colour, widths, text attributes, the typed text waiting to be placed) and the
// unfinished item of a two-click tool, which follows the mouse between the clicks.
#include "kavimageeditorport.h"

#include <QColor>
#include <QGraphicsScene>
#include <QPointF>
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;

class KAVImageEditorGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit KAVImageEditorGraphicsScene(QObject *parent = nullptr);
    ~KAVImageEditorGraphicsScene() override;

    // Progress of a two-click tool: the editor arms it with 1, 3, 5, 7, 9, 11 or 13, the first
    // click makes it even, finishing makes it 0.
    void setDrawingState(int state) { m_drawingState = state; }
    int drawingState() const { return m_drawingState; }
    void setDrawingColor(const QColor &colour) { m_drawingColour = colour; }
    QColor drawingColor() const { return m_drawingColour; }
    void setLineWidth(int width) { m_lineWidth = width; }
    int lineWidth() const { return m_lineWidth; }
    void setOutlineWidth(double width) { m_outlineWidth = width; }
    double outlineWidth() const { return m_outlineWidth; }
    void setSymbolScale(double scale) { m_symbolScale = scale; }
    double symbolScale() const { return m_symbolScale; }

    // Attributes of the next text item.
    void setTextColor(const QColor &colour) { m_textColour = colour; }
    QColor textColor() const { return m_textColour; }
    QString fontFamily() const { return m_fontFamily; }
    int fontSize() const { return m_fontSize; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool underline() const { return m_underline; }

    // The typed text waiting to be placed: a copy of the given document, owned by the scene
    // until an item takes it; a new one replaces (and deletes) the one before.
    void setPendingDocument(QTextDocument *document);
    QTextDocument *pendingDocument() const { return m_pendingDocument; }
    // Deletes the waiting text.
    void clearPendingDocument();
    // Hands the waiting text to its new owner; the scene then has none.
    QTextDocument *takePendingDocument(QObject *owner);

    // Removes the unfinished item of a two-click tool and the waiting text; state 0 and the
    // cursor of an armed tool popped.
    void cancelDrawing();

    // The program's text editor, for text items edited by a double click.
    void setTextEditorFactory(const KAVTextEditorFactory &factory) { m_textEditorFactory = factory; }
    const KAVTextEditorFactory &textEditorFactory() const { return m_textEditorFactory; }

public slots:
    void slotTextBold(bool bold);
    void slotTextItalic(bool italic);
    void slotTextUnderline(bool underline);
    void slotTextColor(QColor *colour);
    void slotFontFamily(const QString &family);
    void slotFontSize(int size);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The view finishes the items that the scene previews.
    friend class KAVImageEditorGraphicsView;

    // Starts the path in progress at p, or continues it to p.
    void startPath(const QPointF &p, const QPen &pen);
    void extendPath(const QPointF &p);

    QPointer<QTextDocument> m_pendingDocument;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QColor m_textColour;
    QString m_fontFamily;
    int m_fontSize = 0;
    QColor m_drawingColour = Qt::red;
    int m_lineWidth = 5;
    double m_outlineWidth = 1.3;
    double m_symbolScale = 1.0;
    QGraphicsLineItem *m_previewLine = nullptr;
    QGraphicsRectItem *m_previewRect = nullptr;
    QGraphicsEllipseItem *m_previewEllipse = nullptr;
    QGraphicsPathItem *m_pathInProgress = nullptr;
    // The path in progress as drawn so far: an item cannot hold a path of a lone start point.
    QPainterPath m_path;
    int m_drawingState = 0;
    QPointF m_startPoint;
    KAVTextEditorFactory m_textEditorFactory;
};
