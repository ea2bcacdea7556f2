#pragma once
// The view of the photo editor's scene. A mouse release with an armed tool draws that tool's
// item: symbols and texts with one click, lines, shapes and paths with two (the scene shows
// them growing in between). Every tool is armed for one item. Return ends an open path,
// Escape drops the tool or closes the editor's palettes.
#include <QGraphicsView>

class KAVImageEditorGraphicsScene;
class QGraphicsItem;

class KAVImageEditorGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit KAVImageEditorGraphicsView(QWidget *parent = nullptr);

    void setEditorScene(KAVImageEditorGraphicsScene *scene) { m_editorScene = scene; }
    KAVImageEditorGraphicsScene *editorScene() const { return m_editorScene; }
    void setTool(int code) { m_tool = code; }
    int tool() const { return m_tool; }
    // No tool; the scene drops an unfinished item and waiting text.
    void cancelTool();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // One-click tools; false when nothing was placed (a text tool without text).
    bool placeSymbol(const QPointF &scenePoint, const QPointF &viewPoint);
    bool placeText(const QPointF &scenePoint);
    void placeGlyph(const QPointF &scenePoint);
    QGraphicsItem *placeOutlinePath(const QPointF &viewPoint);
    // Two-click tools; Ctrl (held at the click or now) or the right button ends a polygon.
    void drawTwoClick(const QPointF &scenePoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The finished path of the polygon or freehand tool.
    void finishPath();
    // The tool is done: cursor popped, no tool, and for the two-click tools state 0.
    void disarm();

    KAVImageEditorGraphicsScene *m_editorScene = nullptr;
    int m_tool = 0;
};

namespace KAVImageEditorItems {
// A finished item: selectable, movable, turned and scaled about the centre of its bounds,
// and selected.
void finish(QGraphicsItem *item);
// A finished one-click item, its centre moved onto the point.
void finishAt(QGraphicsItem *item, const QPointF &scenePoint);
} // namespace KAVImageEditorItems
