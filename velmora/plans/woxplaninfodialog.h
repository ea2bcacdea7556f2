#pragma once
// The dialog "Pläne": the plans of the project with a preview of the selected one and its
// markers; adds plans from image and PDF files, loads a new version of a plan, removes plans
// and, opened for one defect, assigns the selected plan to it.
#include "woxlistpreviewdialog.h"
#include "woxplangraphicsscene.h"

#include <QModelIndex>
#include <QPixmap>

class QPushButton;
class WOXPlanGraphicsView;

class WOXPlanInfoDialog : public WOXListPreviewDialog
{
    Q_OBJECT
public:
    // A defect id above 0 opens the dialog to assign a plan to that defect.
    WOXPlanInfoDialog(WOXProject *project, int defectId, QWidget *parent = nullptr);

    void initTableView();
    bool assignMode() const { return m_defectId > 0; }
    WOXPlanGraphicsView *planView() const { return m_view; }
    WOXPlanGraphicsScene *planScene() { return &m_scene; }
    int lastPlanShown() const { return m_lastPlanId; }
    // Shows the plan picture with the markers and texts of the row's plan; -1 when there is
    // no picture.
    int showPlan(int planId, int row);
    // The number of defects located on a plan.
    int countDefectsOnPlan(int planInfoId);

public slots:
    void addPlans();
    void loadNewPlanVersion();
    void storeAndClose();
    void showClickedPlan(const QModelIndex &index);
    void assignPlanToDefect();
    void editPlanSize();
    void slotReselectRows(int row, int cnt) override;
    void rowChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    bool askRowRemoval(const QList<int> &rows) override;
    bool removeRecord(int row) override;
    void rowsRemoved() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void clearPreview() override;

private:
    void buildForm();
    void unassignDefectsOfPlan(int planInfoId);
    void removeMarkersOfDefect(int defectId);
    // The plan's stored size when no picture is shown.
    QSize storedPlanSize(int planId) const;
    void fitPlan();
    // A plan that cannot be read: a placeholder with the reason in words.
    void showUnreadable(const QString &reason);
    void openPlanEditorAfterNewVersion(int planInfoId);

    int m_defectId;
    WOXPlanGraphicsScene m_scene;
    WOXPlanGraphicsView *m_view = nullptr;
    int m_lastPlanId = 0;
    QPixmap m_previewPixmap;
};
