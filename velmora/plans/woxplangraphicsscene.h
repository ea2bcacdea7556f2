#pragma once
// The scene of a plan display: the plan picture with its markers and marker texts, and the
// settings that new markers and texts of this plan are built with.
#include <QColor>
#include <QHash>
#include <QGraphicsScene>

class QTextDocument;
class WOXMarkerItem;

class WOXPlanGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    WOXPlanGraphicsScene();
    ~WOXPlanGraphicsScene() override;

    void setMarkerColor(const QColor &colour) { m_markerColor = colour; }
    QColor markerColor() const { return m_markerColor; }
    void setMarkerLineWidth(double width) { m_markerLineWidth = width; }
    double markerLineWidth() const { return m_markerLineWidth; }
    void setMarkerScale(double scale) { m_markerScale = scale; }
    double markerScale() const { return m_markerScale; }
    void setTextScale(double scale) { m_textScale = scale; }
    double textScale() const { return m_textScale; }
    void setTextOffset(double offset) { m_textOffset = offset; }
    double textOffset() const { return m_textOffset; }

    // The first marker, topmost first, of that row id; null when none.
    WOXMarkerItem *markerItemById(int markerId) const;
    // The same for every row id at once, for lookups of many markers.
    QHash<int, WOXMarkerItem *> markerItemsById() const;

    // The last document the text format dialog sent while a marker text is edited; the scene
    // keeps it until it is taken or dropped.
    QTextDocument *pendingDocument() const { return m_pendingDocument; }
    // Keeps a copy of the document, in place of a previous one.
    void setPendingDocument(const QTextDocument *document);
    // Hands the document over to the caller; null when there is none.
    QTextDocument *takePendingDocument();
    void clearPendingDocument();

    // Told by a marker that the user has dragged it and let it go.
    void markerDropped(WOXMarkerItem *marker) { emit markerLetGo(marker); }

signals:
    void markerLetGo(WOXMarkerItem *marker);

private:
    QTextDocument *m_pendingDocument = nullptr;
    QColor m_markerColor;
    double m_markerLineWidth = 5.0;
    double m_markerScale = 1.0;
    double m_textScale = 1.0;
    double m_textOffset = 0.0;
};
