// Deleting a row of the defect, status or company table together with what depends on it, so
// that no row is left pointing at a deleted one.
#include "woxproject.h"

#include "windowport.h"
#include "ovxstate.h"
#include "woxsqltablemodel.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString IdField = QStringLiteral("id");

// Sets the field to the value in every row where it holds id; whether a row changed.
bool replaceReferences(WOXSqlTableModel *model, const QString &field, int id, const QVariant &value)
{
    fetchAllRows(model);
    bool changed = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant current = model->fieldData(row, field);
        // A null field must be left out explicitly: its toInt() gives 0 and would match an id of
        // 0.
        if (!current.isNull() && current.toInt() == id) {
            // Changes only the model; the caller submits when true is returned.
            model->setFieldData(row, field, value);
            changed = true;
        }
    }
    return changed;
}
} // namespace

// Works from the dependents inwards: markers and marker texts, photo rows, their images, and the
// defect row last. The first failing step turns ok false, which skips the remaining ones, and
// finishDeletion rolls everything back.
bool WOXProject::deleteDefect(int row)
{
    WOXSqlTableModel *defects = m_defectModel;
    if (!defects || !m_markerModel || !m_markerTextModel || !m_photoInfoModel || row < 0 || row >= defects->rowCount())
        return false;
    // Read before anything is deleted, because the entry for the deleted defect further down needs
    // these values.
    const int defectId = defects->fieldData(row, IdField).toInt();
    const int ostrelId = defects->fieldData(row, QStringLiteral("ostrel_id")).toInt();
    const QString number = defects->fieldData(row, QStringLiteral("number")).toString();
    const int importedReportId = defects->fieldData(row, QStringLiteral("imported_report_id")).toInt();

    beginTransaction();
    removeMarkersOfDefect(defectId);
    removeMarkerTextsOfDefect(defectId);
    bool ok = m_markerModel->submitChanges(true) && m_markerTextModel->submitChanges(true);
    QList<int> images;
    fetchAllRows(m_photoInfoModel);
    // Runs backwards, so that removing a row does not shift those still to be visited: going
    // forwards, removing row 3 would move row 4 into its place and the loop would skip it.
    for (int photo = m_photoInfoModel->rowCount() - 1; ok && photo >= 0; --photo) {
        if (m_photoInfoModel->fieldData(photo, QStringLiteral("defect_id")).toInt() != defectId)
            continue;
        const QVariant image = m_photoInfoModel->fieldData(photo, QStringLiteral("image_id"));
        if (!image.isNull())
            images << image.toInt();
        m_photoInfoModel->removeRow(photo);
    }
    ok = ok && m_photoInfoModel->submitChanges(true);
    // The images go only after the photo rows that refer to them have been submitted.
    for (int image : qAsConst(images))
        ok = ok && deleteImage(image);
    // A missing ostrel_id reads as 0, so such a defect leaves no entry among the deleted ones.
    if (ok && ostrelId > 0 && m_deletedOstrelDefectModel)
        ok = appendDeletedOstrelDefect(ostrelId, number, importedReportId) >= 0
             && m_deletedOstrelDefectModel->submitChanges(true);
    if (ok) {
        defects->removeRow(row);
        ok = defects->submitChanges(true);
    }
    return finishDeletion(ok);
}

// Defects with this status are set to status 0 and submitted before the status row goes, all in
// one transaction.
bool WOXProject::deleteStatus(int row)
{
    if (!m_statusModel || !m_defectModel || row < 0 || row >= m_statusModel->rowCount())
        return false;
    const int statusId = m_statusModel->fieldData(row, IdField).toInt();
    beginTransaction();
    bool ok = true;
    if (replaceReferences(m_defectModel, QStringLiteral("status_id"), statusId, 0))
        ok = m_defectModel->submitChanges(true);
    if (ok) {
        m_statusModel->removeRow(row);
        ok = m_statusModel->submitChanges(true);
    }
    return finishDeletion(ok);
}

// Deletes the statuses of type 2 and returns how many there were: 0 when there are none, -1 when
// the deletion failed and was rolled back.
int WOXProject::deleteUserStatuses()
{
    if (!m_statusModel)
        return 0;
    fetchAllRows(m_statusModel);
    QList<int> ids;
    for (int row = 0; row < m_statusModel->rowCount(); ++row)
        if (m_statusModel->fieldData(row, QStringLiteral("type")).toInt() == 2)
            ids << m_statusModel->fieldData(row, IdField).toInt();
    if (ids.isEmpty())
        return 0;
    beginTransaction();
    // Looked up by id each time, since row numbers collected earlier may no longer fit after a
    // removal.
    for (int id : qAsConst(ids))
        m_statusModel->removeRow(m_statusModel->rowOfId(id));
    bool ok = m_statusModel->submitChanges(true);
    // Kept now, because the reload after a failure runs new queries on the models and can replace
    // their last error.
    QSqlError error = m_statusModel->lastError();
    if (ok && m_defectModel) {
        bool changed = false;
        // The call stands left of ||, so it runs for each id. The other way round, with ids 7 and
        // 9, a hit for 7 would skip 9 and leave defects pointing at a deleted status.
        for (int id : qAsConst(ids))
            changed = replaceReferences(m_defectModel, QStringLiteral("status_id"), id, 0) || changed;
        if (changed && !m_defectModel->submitChanges(true)) {
            ok = false;
            error = m_defectModel->lastError();
        }
    }
    if (!ok) {
        finishDeletion(false);
        ovx::critical(mainWindow(), tr("Datenbankfehler"), error.text());
        return -1;
    }
    return finishDeletion(true) ? ids.size() : -1;
}

// Changes only the models and notes the id; nothing is submitted here. submitCompanyList later
// writes the deletion and detaches the defects, while revertCompanyList drops it.
bool WOXProject::deleteCompany(int row)
{
    if (!m_companyModel || row < 0 || row >= m_companyModel->rowCount())
        return false;
    m_companyListChanged = true;
    const QVariant companyId = m_companyModel->fieldData(row, IdField);
    const int ostrelId = m_companyModel->fieldData(row, QStringLiteral("ostrel_id")).toInt();
    if (ostrelId > 0 && m_deletedOstrelCompanyModel)
        appendDeletedOstrelCompany(ostrelId);
    if (!m_companyModel->removeRow(row))
        return false;
    if (!companyId.isNull())
        m_deletedCompanyIds << companyId.toInt();
    return true;
}

// Writes the edited company list in one transaction, defects first, then the companies and the
// entries for deleted ones. When a submit fails, its error is stored in the optional error
// argument.
bool WOXProject::submitCompanyList(QSqlError *error)
{
    if (!m_companyModel)
        return true;
    beginTransaction();
    bool ok = true;
    bool defectsChanged = false;
    if (m_defectModel && !m_deletedCompanyIds.isEmpty()) {
        // Defects of a deleted company keep no id of a row that is gone: they have no company.
        const QSet<int> deleted(m_deletedCompanyIds.cbegin(), m_deletedCompanyIds.cend());
        const QString field = QStringLiteral("company_id");
        fetchAllRows(m_defectModel);
        for (int row = 0; row < m_defectModel->rowCount(); ++row) {
            const QVariant current = m_defectModel->fieldData(row, field);
            if (!current.isNull() && deleted.contains(current.toInt())) {
                // A null integer, not 0 as for a deleted status.
                m_defectModel->setFieldData(row, field, QVariant(QVariant::Int));
                defectsChanged = true;
            }
        }
        if (defectsChanged && !m_defectModel->submitChanges(true)) {
            ok = false;
            if (error)
                *error = m_defectModel->lastError();
        }
    }
    for (WOXSqlTableModel *model : {m_companyModel, m_deletedOstrelCompanyModel}) {
        if (ok && model && !model->submitChanges(true)) {
            ok = false;
            if (error)
                *error = model->lastError();
        }
    }
    if (!ok) {
        // Rolled back before the select below, which would otherwise read the changed rows again.
        // The defect model is reloaded only if it was touched.
        rollbackTransaction();
        if (m_defectModel && defectsChanged) {
            m_defectModel->revertAll();
            m_defectModel->select();
            fetchAllRows(m_defectModel);
        }
        return false;
    }
    if (!endTransaction()) {
        reloadModels();
        return false;
    }
    // Forgotten only after the commit; after a failure the ids remain noted.
    m_deletedCompanyIds.clear();
    return true;
}

void WOXProject::revertCompanyList()
{
    for (WOXSqlTableModel *model : {m_companyModel, m_deletedOstrelCompanyModel})
        if (model)
            model->revertAll();
    m_deletedCompanyIds.clear();
}

// Counts in the database, so changes still pending in the defect model are not included. A failed
// query also gives 0.
int WOXProject::defectCountOfCompany(int companyId)
{
    QSqlQuery query(projectDatabase());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM defect WHERE company_id = ?"));
    query.addBindValue(companyId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Ends the transaction of a deletion: committed when everything worked, rolled back otherwise.
bool WOXProject::finishDeletion(bool ok)
{
    // The rollback precedes reloadModels, so that the models read the restored rows. A commit that
    // fails takes the same way back to the stored state.
    if (!ok)
        rollbackTransaction();
    if (!ok || !endTransaction()) {
        reloadModels();
        return false;
    }
    setUserInputModified(true);
    return true;
}

// After a rolled-back change the models show what the working copy holds again.
void WOXProject::reloadModels()
{
    // The company models are not in this list, so a reload leaves the pending edits of the company
    // list alone.
    for (WOXSqlTableModel *model :
         {m_defectModel, m_statusModel, m_photoInfoModel, m_markerModel, m_markerTextModel, m_deletedOstrelDefectModel}) {
        if (model) {
            // Drops the pending edits before select reads the table anew; fetchAllRows then
            // completes the rows, as the searches by row number expect.
            model->revertAll();
            model->select();
            fetchAllRows(model);
        }
    }
}
