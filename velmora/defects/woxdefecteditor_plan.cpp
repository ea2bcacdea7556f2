// The plan assignment of the defect editor: choosing, importing or removing the defect's plan
// in cbxPlan, the plan list in assign mode ("Planverwaltung") and the plan editor ("Marker
// bearbeiten"), with the main window's plan preview following every change.
#include "woxdefecteditor.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "woxdefecthost.h"
#include "ovxfiledialogs.h"
#include "woxhelpers.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxwindowhost.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

// When slotSelectedPlanChanged gives up a choice, this puts the box back: m_currentPlanInfoId
// changes only once a choice has gone through, so it still names the previous plan.
void WOXDefectEditor::selectCurrentPlan()
{
    selectData(cbxPlan, m_currentPlanInfoId);
}

// Needed after every change of m_currentPlanInfoId. Plan info ids count from 1, so both -1
// (assignment removed) and 0 (an empty plan_info_id read through toInt) disable the marker editor.
void WOXDefectEditor::updatePlanEditorButton()
{
    const bool host = m_host != nullptr;
    pbPlanEditor->setEnabled(m_currentPlanInfoId >= 1 && host);
    pbPlanDialog->setEnabled(host);
    pbPhotoEditor->setEnabled(host);
}

// Markers and their texts go together. The flag lets runPlanEditor repeat the removal after a
// cancelled plan editor has brought the rows back.
void WOXDefectEditor::removeMarkersOfDefect()
{
    m_project->records().removeMarkersOfDefect(m_defectId);
    m_project->records().removeMarkerTextsOfDefect(m_defectId);
    m_markersDropped = true;
}

// Copies the current ids, so m_currentPlanInfoId and m_currentPlanId must already name the plan
// being confirmed.
void WOXDefectEditor::confirmPlan()
{
    m_planConfirmed = true;
    m_confirmedPlanInfoId = m_currentPlanInfoId;
    m_confirmedPlanId = m_currentPlanId;
}

// Takes the plan id explicitly, so the preview can follow a choice at once; without a window host
// nothing happens.
void WOXDefectEditor::loadPreview(int planId)
{
    if (WOXWindowHost *window = m_project->windowHost())
        window->loadPlanPreview(planId, defectRow());
}

void WOXDefectEditor::showPreviewOfRow()
{
    if (WOXWindowHost *window = m_project->windowHost())
        window->showPlanPreview(defectRow());
}

void WOXDefectEditor::setPreviewItemsEditable(bool editable)
{
    if (WOXDefectHost *host = m_host)
        host->setPreviewItemsEditable(editable);
}

// A missing host and an unreadable plan both come back as Rejected, so callers handle them like a
// cancelled editor. These early returns leave the markers and m_markersDropped as they are.
int WOXDefectEditor::runPlanEditor(int planInfoId, int planId, bool forceNewMarker)
{
    WOXDefectHost *host = m_host;
    if (!host)
        return QDialog::Rejected;
    WOXPlanEditorCall call;
    call.previewScene = m_previewScene;
    call.project = m_project;
    call.planInfoId = planInfoId;
    QString reason;
    call.plan = m_project->images().readPlanPixmap(planId, &reason);
    // Markers lie in the plan's pixels: none is set on a plan that cannot be read.
    if (call.plan.isNull()) {
        ovx::warning(this, tr("Plan"), tr("Der Plan kann nicht gezeigt werden.") + QStringLiteral("\n\n") + reason);
        return QDialog::Rejected;
    }
    call.defectId = m_defectId;
    call.submitOnOk = true;
    call.forceNewMarker = forceNewMarker;
    call.parent = this;
    // A default text made now reads as the description the row holds at this moment.
    const QString label = m_project->records().defaultMarkerLabelOfDefect(m_defectId);
    // Remembered before the editor opens, because the description behind the default label may
    // change later while this dialog is still open. The test keeps a label from being listed twice
    // when the editor is opened repeatedly.
    if (!m_formerLabels.contains(label))
        m_formerLabels << label;
    const int result = host->runPlanEditor(call);
    // OK wrote the marker rows, removals too; Cancel took back every pending one, also the
    // removals this editor made before.
    if (result == QDialog::Accepted)
        m_markersDropped = false;
    else if (m_markersDropped)
        removeMarkersOfDefect();
    return result;
}

void WOXDefectEditor::slotPlanDialogButtonClicked()
{
    WOXDefectHost *host = m_host;
    if (!host)
        return;
    if (m_planInfoModel)
        m_planInfoModel->submitChanges(true);
    // Read before the list opens, since the list works on the same defect and the comparison below
    // needs the old value. With 4 before and 4 after, only the box is refreshed; with 4 before and
    // 7 after, preview and plan editor follow.
    const int oldPlanInfoId = defectValue(QStringLiteral("plan_info_id")).toInt();
    host->runPlanList(m_project, m_defectId, this);
    // The box is refilled before the selection, because the newly assigned plan may not have had
    // an entry yet.
    fillPlanComboBox();
    const int newPlanInfoId = defectValue(QStringLiteral("plan_info_id")).toInt();
    selectData(cbxPlan, newPlanInfoId);
    if (newPlanInfoId != oldPlanInfoId) {
        // The row already carries the new assignment at this point, so the plan id is taken from
        // it instead of being written here.
        const int planId = defectValue(QStringLiteral("plan_id")).toInt();
        loadPreview(planId);
        m_currentPlanInfoId = newPlanInfoId;
        m_newMarker = true;
        m_currentPlanId = planId;
        runPlanEditor(newPlanInfoId, planId, true);
        confirmPlan();
        loadPreview(planId);
        setPreviewItemsEditable(false);
    }
    updatePlanEditorButton();
}

void WOXDefectEditor::slotPlanEditorButtonClicked()
{
    if (m_currentPlanInfoId < 1)
        return;
    // m_newMarker is cleared only by an accepted editor. If it was set and the user cancels, the
    // next click asks for a new marker again.
    if (runPlanEditor(m_currentPlanInfoId, m_currentPlanId, m_newMarker) == QDialog::Accepted) {
        m_newMarker = false;
        confirmPlan();
    }
    showPreviewOfRow();
    setPreviewItemsEditable(false);
}

// Expects the row and m_currentPlanInfoId to hold the chosen plan already, as both the editor call
// and confirmPlan work with the member. samePlan decides only what a cancelled editor does to the
// markers.
void WOXDefectEditor::placeOnChosenPlan(int planId, bool samePlan)
{
    loadPreview(planId);
    if (runPlanEditor(m_currentPlanInfoId, planId, m_newMarker) == QDialog::Accepted) {
        m_newMarker = false;
        confirmPlan();
    } else if (!samePlan) {
        // A plan chosen anew and not confirmed keeps no markers; the plan the defect already lay
        // on keeps its markers, as after "Marker bearbeiten".
        removeMarkersOfDefect();
    }
    // Loaded a second time because the editor or the removal above may have changed the markers
    // since the first load.
    loadPreview(planId);
    setPreviewItemsEditable(false);
}

// The entry's data selects the path: -3 removes the assignment, -2 imports a plan from a file,
// anything else is the id of a listed plan info. The last two set the row and the members first
// and then meet in placeOnChosenPlan; each abandoned choice returns through selectCurrentPlan with
// the assignment untouched.
void WOXDefectEditor::slotSelectedPlanChanged(int index)
{
    const int chosen = cbxPlan->itemData(index).toInt();
    const auto askReplace = [this] {
        return ovx::question(this, tr("Plan austauschen"),
                             tr("Dem Mangel ist bereits ein Plan zugeordnet.\nSoll der Plan tatsächlich ausgetauscht "
                                "werden?"),
                             ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
               == ovx::BoxButton::Ok;
    };
    bool replace = false;
    bool samePlan = false;
    int planId = -1;

    if (chosen == -3) {
        m_currentPlanInfoId = -1;
        m_currentPlanId = -1;
        setDefectValue(QStringLiteral("plan_info_id"), -1);
        setDefectValue(QStringLiteral("plan_id"), -1);
        // Leaves the box empty, so that the entry for removing does not stay on display as if it
        // were a plan.
        cbxPlan->setCurrentIndex(-1);
        removeMarkersOfDefect();
        if (WOXWindowHost *window = m_project->windowHost())
            window->clearPlanPreview();
        m_newMarker = true;
        updatePlanEditorButton();
        return;
    }

    if (chosen == -2) {
        WOXDefectHost *host = m_host;
        // The question comes before the file dialog, but the answer is only noted in replace. The
        // old markers go after the import has succeeded, so cancelling a later dialog leaves them
        // in place.
        if (m_currentPlanInfoId > 0) {
            if (!askReplace()) {
                selectCurrentPlan();
                return;
            }
            replace = true;
        }
        // Without a host the path stays empty and the check below returns, which is why host can
        // be used after it without another test.
        const QString path =
            host ? ovx::chooseOpenFile(this, tr("Plan auswählen"), QString(),
                                       tr("Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"),
                                       ovx::FolderPurpose::PlanAdd)
                 : QString();
        if (path.isEmpty() || !m_planInfoModel) {
            selectCurrentPlan();
            return;
        }
        const QFileInfo file(path);
        // Compared in upper case, so "plan.pdf" and "plan.PDF" both count. A PDF proposes the
        // file's modification date, an image the capture date the host finds.
        const bool pdf = file.suffix().toUpper() == QLatin1String("PDF");
        WOXPlanData data;
        if (!host->runPlanDataDialog(this, file.fileName(), pdf ? file.lastModified().date() : host->captureDate(path),
                                     &data)) {
            selectCurrentPlan();
            return;
        }
        setWaitCursor();
        // A plan not imported has been told, with why.
        planId = m_project->images().importPlan(path, -1, false, -1);
        // Restored before the result is tested, so the failure return cannot leave the wait cursor
        // on.
        restoreCursor();
        if (planId == -1) {
            selectCurrentPlan();
            return;
        }
        const int planInfoRow = m_project->records().appendPlanInfo(planId, data.name, data.index, data.date);
        const int planInfoId = m_planInfoModel->fieldData(planInfoRow, QStringLiteral("id")).toInt();
        setDefectValue(QStringLiteral("plan_info_id"), planInfoId);
        setDefectValue(QStringLiteral("plan_id"), planId);
        m_planInfoModel->submitChanges(true);
        m_currentPlanInfoId = planInfoId;
        m_currentPlanId = planId;
        cbxPlan->addItem(planDisplayText(m_planInfoModel, planInfoId, QStringLiteral("/")), planInfoId);
        // addItem appends, so the new plan is the last entry.
        cbxPlan->setCurrentIndex(cbxPlan->count() - 1);
        if (replace) {
            removeMarkersOfDefect();
            m_newMarker = true;
        }
    } else {
        if (!m_planInfoModel) {
            selectCurrentPlan();
            return;
        }
        const auto planOf = [this](int planInfoId) {
            return m_planInfoModel->fieldData(m_planInfoModel->rowOfId(planInfoId), QStringLiteral("plan_id")).toInt();
        };
        // First assignment: nothing is replaced, so there is no question and no marker removal
        // beforehand.
        if (m_currentPlanInfoId < 1) {
            setDefectValue(QStringLiteral("plan_info_id"), chosen);
            planId = planOf(chosen);
            setDefectValue(QStringLiteral("plan_id"), planId);
        } else if (defectValue(QStringLiteral("plan_info_id")).toInt() == chosen) {
            // The plan already assigned was picked again: the row needs no change, and samePlan
            // keeps its markers if the editor is cancelled.
            planId = planOf(chosen);
            samePlan = true;
        } else {
            if (!askReplace()) {
                selectCurrentPlan();
                return;
            }
            setDefectValue(QStringLiteral("plan_info_id"), chosen);
            planId = planOf(chosen);
            setDefectValue(QStringLiteral("plan_id"), planId);
            replace = true;
        }
        // Set only after the last possible return, because selectCurrentPlan relies on the old id
        // until then.
        m_currentPlanInfoId = chosen;
        m_currentPlanId = planId;
        if (replace) {
            removeMarkersOfDefect();
            m_newMarker = true;
        }
    }
    placeOnChosenPlan(planId, samePlan);
    updatePlanEditorButton();
}
