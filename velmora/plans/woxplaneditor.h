#pragma once
// The dialog "Plan bearbeiten" in which the user locates one defect on one plan: it shows the
// caller's plan scene, gives the defect a marker and a text when it has none, and lets the user
// move, turn, scale, recolour, exchange and delete markers and texts. OK writes what changed
// into the marker and marker_text rows and submits them; every other way out asks when
// something changed and reverts both models.
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPointF>

class QPushButton;
class QTextDocument;
class WOXMarkerItem;
class WOXMarkerTextItem;
class WOXPlanGraphicsScene;
class WOXPlanGraphicsView;
class WOXProject;

class WOXPlanEditor : public QDialog
{
    Q_OBJECT
public:
    WOXPlanEditor(WOXPlanGraphicsScene *scene, WOXProject *project, int planInfoId, QPixmap planPixmap,
                  int defectId, bool submitOnOk, bool forceNewMarker, QWidget *parent = nullptr);

    void grabGestures(const QList<Qt::GestureType> &gestures);
    WOXPlanGraphicsView *view() const { return m_view; }
    QWidget *markerPalette() const { return m_palette; }
    // Whether a marker, a text or the view carries a change that OK would write.
    bool hasChanges() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void reject() override;

private slots:
    void writeChangesAndAccept();
    void rotateLeft();
    void rotateRight();
    void enlargeSelection();
    void reduceSelection();
    void chooseSelectionColour();
    void showMarkerPalette();
    void slotMarker1Clicked();
    void slotMarker2Clicked();
    void slotMarker3Clicked();
    void slotMarker4Clicked();
    void fitPlanToWindow();
    void showZoomInfo();
    void slotTextDocumentChanged(QTextDocument *document);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void buildMarkerPalette();
    void warnAboutMissingFonts();
    void placeNewMarkerAndText(bool forceNewMarker);
    // Puts a new text just below the marker as drawn, inside the plan: above it at the bottom
    // edge, beside it where neither fits.
    void placeTextBelowMarker(WOXMarkerTextItem *text, const WOXMarkerItem *marker) const;
    // A marker let go after a drag: the text it took along is placed anew when it went past
    // the plan's edge.
    void keepTextOnPlan(WOXMarkerItem *marker);
    int appendMarkerRow(WOXMarkerItem *marker, const QPointF &locatingPoint);
    int appendMarkerTextRow(WOXMarkerTextItem *text);
    bool exchangeMarker(WOXMarkerItem *marker, int kind);
    void exchangeSelectedMarkers(int kind);
    // Rotates or scales every selected marker and text; a box titled title when none is.
    void transformSelection(const QString &title, double rotation, double scale);
    bool hidePalette();
    void fitPlan();
    void updateHelpToolTips();

    WOXPlanGraphicsScene *m_scene;
    WOXProject *m_project;
    int m_planInfoId;
    int m_defectId;
    bool m_submitOnOk;
    bool m_helpTipShown = false;
    WOXPlanGraphicsView *m_view = nullptr;
    QWidget *m_palette = nullptr;
    QList<QPushButton *> m_paletteButtons;
};
