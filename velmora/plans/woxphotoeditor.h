#pragma once
// Velmora's build of the photo editor: the shared editor and canvas under Velmora's names,
// opened on an existing photo of a defect and storing it in the open project, with Velmora's
// object names, help tool tips, text format dialog and project-modified flag.
#include "kavgraphicstextitem.h"
#include "kavimageeditorgraphicsscene.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorport.h"
#include "kavimageeditorwidget.h"

#include <memory>

class WOXProject;

using WOXPhotoEditorGraphicsScene = KAVImageEditorGraphicsScene;
using WOXPhotoEditorGraphicsView = KAVImageEditorGraphicsView;
using WOXGraphicsTextItem = KAVGraphicsTextItem;

// The photo editor's side of the project: pictures replaced unscaled, the project-modified
// flag, the registered text format dialog and the numbered help texts.
class WOXProjectImagePort : public KAVImageEditorPort
{
public:
    explicit WOXProjectImagePort(WOXProject *project);

    bool storeImage(int imageId, const QPixmap &picture, QString *error) override;
    // Velmora edits stored photos only; there are no sketches.
    int insertSketch(int entryId, int photoCategory, const QPixmap &picture, QString *error) override;
    void setModified() override;
    std::unique_ptr<KAVTextEditorSession> createTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent) override;
    // The help text while Velmora's help tool tips are on, else none.
    QString toolTip(int helpIndex, const QString &ownText) const override;
    bool helpToolTips() const override;

private:
    WOXProject *m_project;
};

class WOXPhotoEditor : public KAVImageEditorWidget
{
    Q_OBJECT
public:
    WOXPhotoEditor(WOXProject *project, int imageId, const QPixmap &picture, QWidget *parent = nullptr);
    ~WOXPhotoEditor() override;

    // Velmora's object names: "tb" and "pb" for the editor's "toolButton" and "pushButton",
    // "gvImageEditor" for the view and "lbl" names for the group labels.
    static QString velmoraObjectName(const QString &name);

private:
    WOXPhotoEditor(WOXProjectImagePort *port, int imageId, const QPixmap &picture, QWidget *parent);

    std::unique_ptr<WOXProjectImagePort> m_port;
};
