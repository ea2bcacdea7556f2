#pragma once
// The view of a plan display. Besides showing the plan scene it builds the scene's markers and
// marker texts from the project's tables (all of one plan, one row, a new marker, a defect's
// default text), highlights the current defect's items, deletes selected items with the Delete
// key while editable, and zooms and pans by touch gestures.
#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>

class QGestureEvent;
class WOXMarkerItem;
class WOXMarkerTextItem;
class WOXPlanGraphicsScene;
class WOXProject;

class WOXPlanGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit WOXPlanGraphicsView(QWidget *parent = nullptr);

    void setProject(WOXProject *project) { m_project = project; }
    WOXProject *project() const { return m_project; }
    void setPlanScene(WOXPlanGraphicsScene *scene) { m_planScene = scene; }
    WOXPlanGraphicsScene *planScene() const { return m_planScene; }
    void setEditable(int editable) { m_editable = editable; }
    int editable() const { return m_editable; }
    void setPlanPixmap(const QPixmap &pixmap) { m_planPixmap = pixmap; }
    QPixmap planPixmap() const { return m_planPixmap; }
    void setPlanInfoId(int id) { m_planInfoId = id; }
    int planInfoId() const { return m_planInfoId; }
    void setCurrentDefectId(int id) { m_currentDefectId = id; }
    int currentDefectId() const { return m_currentDefectId; }
    void setZoomFactor(double factor) { m_zoomFactor = factor; }
    double zoomFactor() const { return m_zoomFactor; }
    // Set when markers or texts were deleted with the Delete key.
    bool isModified() const { return m_modified; }

    // Limits the loaders to the markers and texts of these defects (a printout shows only the
    // defects it lists); until called, every defect's are loaded.
    void showOnlyDefects(const QSet<int> &defectIds);
    // The markers and texts of every row of the plan's plan_info id, added to the plan scene.
    void loadMarkers();
    void loadMarkerTexts();
    // The item of one row, added to the plan scene; null without project, model or row.
    WOXMarkerItem *createMarkerItem(int markerId);
    WOXMarkerTextItem *createMarkerTextItem(int markerTextId);
    // A marker of that kind in the scene's marker colour, added to the plan scene; not yet
    // placed, scaled or stored.
    WOXMarkerItem *createNewMarker(int kind, int defectId);
    // A text with the defect's number and description in the standard text format, added to
    // the plan scene and linked to the defect's marker in the given scene; null without defect
    // model.
    WOXMarkerTextItem *createDefaultMarkerText(int defectId, WOXPlanGraphicsScene *scene);
    // The label of a defect's default text: number and description, cut at 100 characters.
    static QString defaultMarkerLabel(const QString &number, const QString &plainDescription);
    // Draws the item as the current defect's (red; outlines wider once).
    void highlightMarker(WOXMarkerItem *marker);
    void highlightMarkerText(WOXMarkerTextItem *text);

    void setItemsEditable(bool editable);
    void updateMarkerColors();
    void clearMovedFlags();
    void resetInteraction();
    void grabGestures(const QList<Qt::GestureType> &gestures);
    // Fits the scene rectangle into the view and resets the zoom factor.
    void fitPlan();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void gestureEvent(QGestureEvent *event);
    void addToScene(QGraphicsItem *item);
    bool isShown(int defectId) const { return !m_onlyListedDefects || m_shownDefects.contains(defectId); }

    WOXProject *m_project = nullptr;
    WOXPlanGraphicsScene *m_planScene = nullptr;
    int m_editable = 0;
    QPixmap m_planPixmap;
    int m_planInfoId = 0;
    int m_currentDefectId = -1;
    bool m_modified = false;
    double m_zoomFactor = 1.0;
    bool m_onlyListedDefects = false;
    QSet<int> m_shownDefects;
};
