#pragma once
// The dialog "Standardmarker bearbeiten": kind and colour of the markers the plan editor gives
// defects that have none, with a preview. Accepting stores a changed value in the settings and
// in the open project.
#include <QDialog>
#include <QGraphicsScene>
#include <QString>

class QGraphicsView;
class QRadioButton;
class WOXMarkerItem;
class WOXProject;

class WOXStandardMarkerDialog : public QDialog
{
    Q_OBJECT
public:
    WOXStandardMarkerDialog(WOXProject *project, QWidget *parent = nullptr);

    int currentKind() const { return m_currentKind; }
    QString currentColor() const { return m_currentColor; }
    // The marker the preview shows; null when the kind has no shape.
    WOXMarkerItem *previewMarker() const;

protected slots:
    void slotAccepted();

private slots:
    void slotMarkerType1Clicked();
    void slotMarkerType2Clicked();
    void slotMarkerType3Clicked();
    void slotMarkerType4Clicked();
    void slotResetClicked();
    void chooseMarkerColour();

private:
    void buildForm();
    void updatePreview();
    WOXMarkerItem *buildPreviewMarker(int kind);
    void setKind(int kind);

    WOXProject *m_project;
    QGraphicsScene m_previewScene;
    QGraphicsView *m_view = nullptr;
    QRadioButton *m_kindButtons[4] = {};
    int m_storedKind = 1;
    int m_currentKind = 1;
    QString m_storedColor;
    QString m_currentColor;
};
