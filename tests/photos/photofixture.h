#pragma once
// Ground of the photo tests: a port that records what the editor stores, an editor shown
// offscreen over a picture, clicks and moves at scene points, and the text editor answered by
// the test.
#include "kavimageeditorport.h"
#include "kavimageeditorwidget.h"

#include <QObject>
#include <QPixmap>
#include <memory>

class KAVImageEditorGraphicsView;

namespace phototest {

// Stores nothing: records the pictures it is given and fails when told to.
class RecordingPort : public KAVImageEditorPort
{
public:
    bool storeImage(int imageId, const QPixmap &picture, QString *error) override;
    int insertSketch(int entryId, int photoCategory, const QPixmap &picture, QString *error) override;
    void setModified() override { ++modifiedCount; }
    std::unique_ptr<KAVTextEditorSession> createTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent) override;
    QString toolTip(int helpIndex, const QString &ownText) const override;
    bool helpToolTips() const override { return help; }

    bool fail = false;
    bool help = false;
    int storedId = 0;
    QPixmap stored;
    int modifiedCount = 0;
    QList<OvxTextEditorPurpose> textEditorPurposes;
};

// A picture of one colour.
QPixmap plainPicture(int width, int height, const QColor &colour = Qt::white);

// The editor over a picture, shown offscreen at a fixed size.
class EditorFixture
{
public:
    EditorFixture(int width, int height, int imageId = 7, int entryId = 0, int category = 0);
    KAVImageEditorWidget *editor() const { return m_editor.get(); }
    KAVImageEditorGraphicsView *view() const;
    KAVImageEditorGraphicsScene *scene() const { return m_editor->editorScene(); }
    // Presses the tool button or palette entry of that object name.
    void click(const char *objectName);

    RecordingPort port;

private:
    std::unique_ptr<KAVImageEditorWidget> m_editor;
};

// Mouse press and release at a scene point of the view; a move there without buttons.
void clickScene(KAVImageEditorGraphicsView *view, const QPointF &scenePoint, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void moveScene(KAVImageEditorGraphicsView *view, const QPointF &scenePoint);
// The scene point the view maps a click there to (click positions are whole view pixels).
QPointF clickedPoint(KAVImageEditorGraphicsView *view, const QPointF &scenePoint);

// Answers the text editor dialogs: types the text and presses OK, or cancels when the text is
// null. Every dialog the runner sees is counted.
void answerTextEditor(const QString &text, int *runs = nullptr);

// Base of the photo test classes: resources, fresh settings and no installed runner or services.
class PhotoTestCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace phototest
