// The main window's side of the plans: the double click on the plan preview that leads to plan
// management or the plan editor, the plan list and the standard marker settings.
#include "woxmainwindow.h"

#include "dialogrunner.h"
#include "woxplaneditor.h"
#include "woxplaninfodialog.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxstandardmarkerdialog.h"
#include "woxtableview.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>

// Leads from the plan preview to plan management or the plan editor and brings the preview up to
// date afterwards. A visible no-plan label sends the double click to plan management first, and
// the editor follows at once if a plan was chosen there and its picture loaded. Preview and editor
// share m_previewScene and m_previewPixmap, so the preview must be loaded before the editor opens.
void WOXMainWindow::planPreviewDoubleClicked()
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects)
        return;
    const int row = currentDefectRow();
    if (row < 0)
        return;
    // A defect without plan gets one in plan management first.
    if (!m_noPlanLabel->isHidden()) {
        {
            WOXPlanInfoDialog dialog(m_project, defects->fieldData(row, QStringLiteral("id")).toInt(), this);
            dialog.initTableView();
            ovx::execDialog(&dialog);
        }
        const int defectId = defects->fieldData(row, QStringLiteral("id")).toInt();
        defects->submitChanges(true);
        // The row is looked up by id after the submit, as it may have changed.
        const int shown = defects->rowOfId(defectId);
        showPlanPreview(shown);
        // An empty plan_info_id reads as 0, so leaving plan management without a plan opens no
        // editor.
        if (defects->fieldData(shown, QStringLiteral("plan_info_id")).toInt() > 0 && !m_previewPixmap.isNull())
            runPlanEditor(shown);
        return;
    }
    // Without a picture, or with -1 as the shown plan, there is nothing to edit.
    if (m_previewPixmap.isNull() || m_shownPlanId == -1)
        return;
    runPlanEditor(row);
}

// The editor works on the preview's scene, so once it is destroyed the plan is loaded anew and the
// items are locked again. The editor takes plan_info_id, the preview plan_id.
void WOXMainWindow::runPlanEditor(int row)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    const int defectId = defects->fieldData(row, QStringLiteral("id")).toInt();
    const int planInfoId = defects->fieldData(row, QStringLiteral("plan_info_id")).toInt();
    {
        WOXPlanEditor editor(&m_previewScene, m_project, planInfoId, m_previewPixmap, defectId, true, false, this);
        editor.grabGestures({Qt::PanGesture, Qt::PinchGesture});
        ovx::execDialog(&editor);
    }
    loadPlanPreview(defects->fieldData(row, QStringLiteral("plan_id")).toInt(), row);
    m_preview->setItemsEditable(false);
}

void WOXMainWindow::setPreviewItemsEditable(bool editable)
{
    m_preview->setItemsEditable(editable);
}

void WOXMainWindow::grabPreviewGestures(const QList<Qt::GestureType> &gestures)
{
    m_preview->grabGestures(gestures);
}

// Passes -1 where the double click passes a defect's id. The current preview is shown again
// afterwards, as its plan may have been changed.
void WOXMainWindow::editPlans()
{
    {
        WOXPlanInfoDialog dialog(m_project, -1, this);
        dialog.initTableView();
        ovx::execDialog(&dialog);
    }
    showCurrentPlanPreview();
}

void WOXMainWindow::editStandardMarker()
{
    WOXStandardMarkerDialog dialog(m_project, this);
    ovx::execDialog(&dialog);
}
