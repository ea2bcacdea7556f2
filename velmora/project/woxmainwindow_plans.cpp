// The main window's side of the plans: the double click on the plan preview that leads to the
// plan editor, and the standard marker settings.
#include "woxmainwindow.h"

#include "dialogrunner.h"
#include "woxplaneditor.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxstandardmarkerdialog.h"
#include "woxtableview.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>

namespace {
// Passes double clicks on the preview to the window.
class PreviewDoubleClickWatcher : public QObject
{
public:
    PreviewDoubleClickWatcher(WOXMainWindow *window, QObject *parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_window->planPreviewDoubleClicked();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WOXMainWindow *m_window;
};
} // namespace

void WOXMainWindow::watchPreviewDoubleClicks()
{
    m_preview->viewport()->installEventFilter(new PreviewDoubleClickWatcher(this, m_preview));
}

void WOXMainWindow::planPreviewDoubleClicked()
{
    WOXSqlTableModel *defects = m_project->defectModel();
    if (!defects)
        return;
    // A defect without plan gets one in plan management, which this build lacks.
    if (m_noPlanLabel->isVisible())
        return;
    if (m_previewPixmap.isNull() || m_shownPlanId == -1)
        return;
    const int row = currentDefectRow();
    if (row >= 0)
        runPlanEditor(row);
}

void WOXMainWindow::runPlanEditor(int row)
{
    WOXSqlTableModel *defects = m_project->defectModel();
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

void WOXMainWindow::on_actionStandardMarker_triggered()
{
    WOXStandardMarkerDialog dialog(m_project, this);
    ovx::execDialog(&dialog);
}
