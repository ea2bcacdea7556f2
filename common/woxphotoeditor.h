#pragma once
// Velmora's names of the photo editor and its canvas: the same classes, opened on an existing
// photo of a defect through Velmora's port.
#include "kavgraphicstextitem.h"
#include "kavimageeditorgraphicsscene.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorwidget.h"

using WOXPhotoEditorGraphicsScene = KAVImageEditorGraphicsScene;
using WOXPhotoEditorGraphicsView = KAVImageEditorGraphicsView;
using WOXGraphicsTextItem = KAVGraphicsTextItem;

class WOXPhotoEditor : public KAVImageEditorWidget
{
    Q_OBJECT
public:
    WOXPhotoEditor(KAVImageEditorPort *port, int imageId, const QPixmap &picture, QWidget *parent = nullptr)
        : KAVImageEditorWidget(port, imageId, 0, picture, 0, parent)
    {
    }
};
