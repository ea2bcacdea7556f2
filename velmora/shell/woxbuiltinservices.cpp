/*
 * Runs Velmora's dialogs for the defect code. Each dialog lives on the stack for one call, and its
 * results are read after it has closed, before it is destroyed. Where a dialog can be cancelled,
 * the caller's out parameter is written only after Accepted. The preview calls look up the main
 * window anew each time.
 */
#include "woxbuiltinservices.h"

#include "dialogrunner.h"
#include "woxhelpers.h"
#include "ovxwindowstate.h"
#include "woxcompanydialog.h"
#include "woxmainwindow.h"
#include "woxphotoinfodialog.h"
#include "woxplaneditor.h"
#include "woxplaninfodialog.h"
#include "woxplaninfoeditor.h"
#include "woxprintdefects.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

namespace {
// Null when no main window is set or it is of another class, so callers test it first.
WOXMainWindow *mainWindow()
{
    return qobject_cast<WOXMainWindow *>(ovxMainWindow());
}
} // namespace

bool WOXBuiltInDefectHost::runCompanyDialog(QWidget *parent, WOXNewCompany *company)
{
    WOXCompanyDialog dialog(parent);
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return false;
    *company = {dialog.company(), dialog.lastname(), dialog.firstname(), dialog.type()};
    return true;
}

int WOXBuiltInDefectHost::runPhotoList(WOXProject *project, int defectId, QWidget *parent)
{
    WOXPhotoInfoDialog dialog(project, defectId, parent);
    dialog.initTableView();
    ovx::execDialog(&dialog);
    // Read however the dialog was closed, as its result code is not looked at.
    return dialog.photoCount();
}

void WOXBuiltInDefectHost::runPlanList(WOXProject *project, int defectId, QWidget *parent)
{
    WOXPlanInfoDialog dialog(project, defectId, parent);
    dialog.initTableView();
    ovx::execDialog(&dialog);
}

QDate WOXBuiltInDefectHost::captureDate(const QString &path)
{
    return planFileDate(path);
}

bool WOXBuiltInDefectHost::runPlanDataDialog(QWidget *parent, const QString &name, const QDate &date, WOXPlanData *data)
{
    WOXPlanInfoEditor dialog(parent);
    // Name and date are preset from the caller; the plan index comes only from the dialog.
    dialog.setPlanName(name);
    dialog.setDate(date);
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return false;
    *data = {dialog.planName(), dialog.planIndex(), dialog.date()};
    return true;
}

int WOXBuiltInDefectHost::runPlanEditor(const WOXPlanEditorCall &call)
{
    WOXPlanEditor editor(call.previewScene, call.project, call.planInfoId, call.plan, call.defectId, call.submitOnOk,
                         call.forceNewMarker, call.parent);
    // Without this, Qt sends the editor no pan or pinch gesture events.
    editor.grabGestures({Qt::PanGesture, Qt::PinchGesture});
    return ovx::execDialog(&editor);
}

// The preview draws a marker in its defect's status colour: shown again, it takes the new one.
void WOXBuiltInDefectHost::updatePreviewMarkerColors(int defectId)
{
    WOXMainWindow *window = mainWindow();
    // Without a window this stays null, and the test below stops before window is used.
    WOXSqlTableModel *defects = window ? window->project()->models().defectModel() : nullptr;
    // The id is turned into a row first, as the window knows its current defect by row: with
    // defect 57 in row 3, the preview is drawn again only while row 3 is current.
    if (defects && window->currentDefectRow() == defects->rowOfId(defectId))
        window->showPlanPreview(window->currentDefectRow());
}

void WOXBuiltInDefectHost::setPreviewItemsEditable(bool editable)
{
    if (WOXMainWindow *window = mainWindow())
        window->setPreviewItemsEditable(editable);
}

void WOXBuiltInDefectHost::printDefects(const WOXDefectPrintJob &job)
{
    WOXPrintDefects printout(job.project, job.parent);
    printout.print(job.output, job.records, job.layout, job.photosInList, job.photosAsAnnex, job.plansAsAnnex);
}
