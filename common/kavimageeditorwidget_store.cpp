// OK: every drawn item is painted into the picture as the view showed it, and the picture is
// stored through the port. A failed store keeps the editor open with everything drawn.
#include "kavimageeditorwidget.h"

#include "windowport.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorport.h"

#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

QPixmap KAVImageEditorWidget::paintedPicture() const
{
    QPixmap painted = m_picture;
    QPainter painter(&painted);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRect visible = visibleRect();
    // Scene coordinates are picture pixels: the picture lies at the scene's origin.
    for (QGraphicsItem *item : m_scene.items(Qt::AscendingOrder)) {
        if (item == m_pictureItem || !item->isVisible())
            continue;
        painter.save();
        painter.setClipRect(visible);
        painter.setTransform(item->sceneTransform());
        // Painted unselected: the selection frame is no part of the drawing.
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_None;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    painter.end();
    return painted;
}

void KAVImageEditorWidget::storeEdits()
{
    cancelTool();
    if (!hasChanges()) {
        accept();
        return;
    }
    const bool sketch = m_imageId == -1;
    if (!sketch) {
        const ovx::BoxButton answer = ovx::question(
            this, tr("Änderungen übernehmen"),
            tr("Ihre Änderungen werden jetzt in das Bild übernommen.\nDieser Vorgang lässt sich nicht rückgängig machen."),
            ovx::BoxButton::Ok | ovx::BoxButton::Abort);
        if (answer != ovx::BoxButton::Ok)
            return;
    }

    const QPixmap painted = paintedPicture();
    QString error;
    if (sketch) {
        const int imageId = m_port->insertSketch(m_entryId, m_photoCategory, painted, &error);
        if (imageId < 0) {
            ovx::critical(this, windowTitle(), tr("Die Skizze konnte nicht gespeichert werden.") + QLatin1Char('\n') + error);
            return;
        }
        m_newImageId = imageId;
    } else if (!m_port->storeImage(m_imageId, painted, &error)) {
        ovx::critical(this, windowTitle(), tr("Das Bild konnte nicht gespeichert werden.") + QLatin1Char('\n') + error);
        return;
    }
    m_changesApplied = !sketch;
    m_picture = painted;
    m_pictureItem->setPixmap(m_picture);
    m_pictureItem->update();
    m_port->setModified();
    accept();
}
