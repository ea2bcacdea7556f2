// The main window's defect commands: adding a defect, copying the current one and editing one
// in the defect editor (also by a double click in the table), the word-list editor, and the
// filter of the printed defect list.
#include "woxmainwindow.h"

#include "dialogrunner.h"
#include "woxcompleterdialog.h"
#include "woxdefectstep.h"
#include "woxdefecteditor.h"
#include "woxfilterdialog.h"
#include "woxprintmodeselectdialog.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QHeaderView>

// Creates, copies and edits defects, following them by id because a row number may change when the
// model is written or sorted. Adding and copying take the same path: a WOXDefectStep is opened, a
// row appended, its id given to the step and the changes submitted, and then editCreatedDefect
// runs the editor. A cancelled editor leads to the new defect being deleted and the earlier one
// focused again. The defect model must exist before a defect is focused here.
void WOXMainWindow::focusDefect(int id)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    m_defectTable->selectRowAndFocus(defects->rowOfId(id));
    const QModelIndex current = m_defectTable->currentIndex();
    if (current.isValid())
        m_defectTable->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void WOXMainWindow::addDefect()
{
    slotDefectTableAddButtonClicked();
}

void WOXMainWindow::slotDefectTableAddButtonClicked()
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects)
        return;
    fetchAllRows(defects);
    const int current = currentDefectRow();
    // With no current row the previous id is -1, and a cancelled editor then focuses no earlier
    // defect.
    const int previousId = current >= 0 ? defects->fieldData(current, QStringLiteral("id")).toInt() : -1;
    // The step is made before the row is appended, so that it spans the writes that follow; it
    // learns the id once the row exists.
    WOXDefectStep step(*m_project);
    const int row = m_project->records().appendNewDefect();
    // A negative row means no defect was appended, so nothing is submitted and no editor opens.
    if (row < 0)
        return;
    const int id = defects->fieldData(row, QStringLiteral("id")).toInt();
    step.setDefect(id);
    defects->submitChanges(true);
    editCreatedDefect(id, previousId, step);
}

void WOXMainWindow::slotDefectTableCopyButtonClicked()
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    const int current = currentDefectRow();
    if (!defects || current < 0)
        return;
    fetchAllRows(defects);
    // The source is remembered by id, because its row is looked up again after the append.
    const int sourceId = defects->fieldData(current, QStringLiteral("id")).toInt();
    WOXDefectStep step(*m_project);
    const int newRow = m_project->records().appendNewDefect();
    if (newRow < 0)
        return;
    const int newId = defects->fieldData(newRow, QStringLiteral("id")).toInt();
    step.setDefect(newId);
    const int sourceRow = defects->rowOfId(sourceId);
    // Only these fields are taken from the source. The id and the plan fields plan_id and
    // plan_info_id are not among them, so the copy does not take over the source's plan.
    for (const char *name : {"description", "company_id", "type", "user_id", "roomname", "roombook_number",
                             "correction_instruction", "priority", "reduction", "creation_date", "correction_date",
                             "deadline_1", "deadline_2", "deadline_3", "status_id"}) {
        const QString field = QString::fromLatin1(name);
        // The edit role is used for reading and writing, so the value meant for editing is copied
        // and not a text made for display.
        defects->setFieldData(newRow, field, defects->fieldData(sourceRow, field, Qt::EditRole), Qt::EditRole);
    }
    defects->submitChanges(true);
    editCreatedDefect(newId, sourceId, step);
}

// Relies on focusDefect making the new defect current, since the editor is opened on the table's
// current index. The cleanup after a cancel runs only when deleteDefect reports success.
void WOXMainWindow::editCreatedDefect(int id, int previousId, WOXDefectStep &step)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    focusDefect(id);
    // Every result but Accepted counts as a cancel, also the Rejected that openDefectEditor
    // returns for an invalid index without showing a dialog.
    if (openDefectEditor(m_defectTable->currentIndex()) == QDialog::Accepted)
        return;
    // Cancelled: the defect and whatever was stored for it meanwhile go in one transaction, and
    // with them the marks of the step's writes; a company, status or plan made meanwhile stays
    // marked.
    if (m_project->records().deleteDefect(defects->rowOfId(id))) {
        step.cancelled();
        slotDefectTableDeleteButtonClicked();
        if (previousId >= 0)
            focusDefect(previousId);
        showCurrentPlanPreview();
    }
}

void WOXMainWindow::slotOpenDefectEditor(const QModelIndex &index)
{
    openDefectEditor(index);
}

// Returns Rejected when there is no model or no valid index. The id is read before the editor
// runs, so that the same defect can be focused afterwards even if its row has moved.
int WOXMainWindow::openDefectEditor(const QModelIndex &index)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects || !index.isValid())
        return QDialog::Rejected;
    const int id = defects->fieldData(index.row(), QStringLiteral("id")).toInt();
    int result = QDialog::Rejected;
    {
        // The editor gets the index of the id column, whichever column was clicked, and works on
        // the preview's own scene. The enclosing block destroys it before the table is touched
        // again.
        WOXDefectEditor editor(defects->index(index.row(), defects->fieldIndex(QStringLiteral("id"))), m_project,
                               defectHost(), defects, &m_previewScene, id, this);
        result = ovx::execDialog(&editor);
    }
    m_defectTable->updateGeometry();
    focusDefect(id);
    return result;
}

void WOXMainWindow::editCompleterTexts()
{
    WOXCompleterDialog dialog(this);
    ovx::execDialog(&dialog);
}

// The short and the long list use the same filter dialog and differ only in the layout passed.
void WOXMainWindow::printDefectListShort()
{
    WOXFilterDialog dialog(m_project, defectHost(), WOXDefectListLayout::Compact, this);
    ovx::execDialog(&dialog);
}

void WOXMainWindow::printDefectListLong()
{
    WOXFilterDialog dialog(m_project, defectHost(), WOXDefectListLayout::Detailed, this);
    ovx::execDialog(&dialog);
}

void WOXMainWindow::showPrintPreview()
{
    WOXPrintModeSelectDialog dialog(m_project, defectHost(), this);
    ovx::execDialog(&dialog);
}
