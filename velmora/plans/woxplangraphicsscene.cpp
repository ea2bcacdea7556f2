/*
 * Looks up markers among the scene's items by row id and owns at most one pending text document.
 * That document is a copy of the one passed in; it stays the scene's until taking hands it to the
 * caller, or until clearing, setting another or destroying the scene deletes it.
 */
#include "woxplangraphicsscene.h"

#include "ovxtextdocument.h"
#include "woxmarkeritem.h"

#include <QTextDocument>

WOXPlanGraphicsScene::WOXPlanGraphicsScene() : QGraphicsScene(), m_markerColor(Qt::yellow) {}

WOXPlanGraphicsScene::~WOXPlanGraphicsScene()
{
    clearPendingDocument();
}

WOXMarkerItem *WOXPlanGraphicsScene::markerItemById(int markerId) const
{
    for (QGraphicsItem *item : items()) {
        if (item->type() == WOXMarkerItem::Type) {
            auto *marker = static_cast<WOXMarkerItem *>(item);
            if (marker->markerId == markerId)
                return marker;
        }
    }
    return nullptr;
}

QHash<int, WOXMarkerItem *> WOXPlanGraphicsScene::markerItemsById() const
{
    QHash<int, WOXMarkerItem *> markers;
    for (QGraphicsItem *item : items()) {
        if (item->type() == WOXMarkerItem::Type) {
            auto *marker = static_cast<WOXMarkerItem *>(item);
            // items() runs from the topmost item down, so the first marker met for an id stays,
            // the same one markerItemById returns.
            if (!markers.contains(marker->markerId))
                markers.insert(marker->markerId, marker);
        }
    }
    return markers;
}

void WOXPlanGraphicsScene::setPendingDocument(const QTextDocument *document)
{
    clearPendingDocument();
    if (document)
        m_pendingDocument = OvxTextDocument::copyOf(*document);
}

QTextDocument *WOXPlanGraphicsScene::takePendingDocument()
{
    QTextDocument *document = m_pendingDocument;
    m_pendingDocument = nullptr;
    return document;
}

void WOXPlanGraphicsScene::clearPendingDocument()
{
    delete m_pendingDocument;
    m_pendingDocument = nullptr;
}
