// Deleting a row of the defect, status or company table together with what depends on it, so
// that no row is left pointing at a deleted one.
#include "woxprojectrecords.h"

#include "woxproject.h"
#include "woxprojectimages.h"
#include "woxprojectmodels.h"

#include "windowport.h"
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
        if (!current.isNull() && current.toInt() == id) {
            model->setFieldData(row, field, value);
            changed = true;
        }
    }
    return changed;
}
} // namespace

bool WOXProjectRecords::deleteDefect(int row)
{
    WOXSqlTableModel *defects = models().defectModel();
    if (!defects || !models().markerModel() || !models().markerTextModel() || !models().photoInfoModel() || row < 0 || row >= defects->rowCount())
        return false;
    const int defectId = defects->fieldData(row, IdField).toInt();
    const int ostrelId = defects->fieldData(row, QStringLiteral("ostrel_id")).toInt();
    const QString number = defects->fieldData(row, QStringLiteral("number")).toString();
    const int importedReportId = defects->fieldData(row, QStringLiteral("imported_report_id")).toInt();

    beginTransaction();
    removeMarkersOfDefect(defectId);
    removeMarkerTextsOfDefect(defectId);
    bool ok = models().markerModel()->submitChanges(true) && models().markerTextModel()->submitChanges(true);
    QList<int> images;
    fetchAllRows(models().photoInfoModel());
    for (int photo = models().photoInfoModel()->rowCount() - 1; ok && photo >= 0; --photo) {
        if (models().photoInfoModel()->fieldData(photo, QStringLiteral("defect_id")).toInt() != defectId)
            continue;
        const QVariant image = models().photoInfoModel()->fieldData(photo, QStringLiteral("image_id"));
        if (!image.isNull())
            images << image.toInt();
        models().photoInfoModel()->removeRow(photo);
    }
    ok = ok && models().photoInfoModel()->submitChanges(true);
    for (int image : qAsConst(images))
        ok = ok && m_project.images().deleteImage(image);
    if (ok && ostrelId > 0 && models().deletedOstrelDefectModel())
        ok = appendDeletedOstrelDefect(ostrelId, number, importedReportId) >= 0
             && models().deletedOstrelDefectModel()->submitChanges(true);
    if (ok) {
        defects->removeRow(row);
        ok = defects->submitChanges(true);
    }
    return finishDeletion(ok);
}

bool WOXProjectRecords::deleteStatus(int row)
{
    if (!models().statusModel() || !models().defectModel() || row < 0 || row >= models().statusModel()->rowCount())
        return false;
    const int statusId = models().statusModel()->fieldData(row, IdField).toInt();
    beginTransaction();
    bool ok = true;
    if (replaceReferences(models().defectModel(), QStringLiteral("status_id"), statusId, 0))
        ok = models().defectModel()->submitChanges(true);
    if (ok) {
        models().statusModel()->removeRow(row);
        ok = models().statusModel()->submitChanges(true);
    }
    return finishDeletion(ok);
}

int WOXProjectRecords::deleteUserStatuses()
{
    if (!models().statusModel())
        return 0;
    fetchAllRows(models().statusModel());
    QList<int> ids;
    for (int row = 0; row < models().statusModel()->rowCount(); ++row)
        if (models().statusModel()->fieldData(row, QStringLiteral("type")).toInt() == 2)
            ids << models().statusModel()->fieldData(row, IdField).toInt();
    if (ids.isEmpty())
        return 0;
    beginTransaction();
    for (int id : qAsConst(ids))
        models().statusModel()->removeRow(models().statusModel()->rowOfId(id));
    bool ok = models().statusModel()->submitChanges(true);
    QSqlError error = models().statusModel()->lastError();
    if (ok && models().defectModel()) {
        bool changed = false;
        for (int id : qAsConst(ids))
            changed = replaceReferences(models().defectModel(), QStringLiteral("status_id"), id, 0) || changed;
        if (changed && !models().defectModel()->submitChanges(true)) {
            ok = false;
            error = models().defectModel()->lastError();
        }
    }
    if (!ok) {
        finishDeletion(false);
        ovx::critical(mainWindow(), tr("Datenbankfehler"), error.text());
        return -1;
    }
    return finishDeletion(true) ? ids.size() : -1;
}

bool WOXProjectRecords::deleteCompany(int row)
{
    if (!models().companyModel() || row < 0 || row >= models().companyModel()->rowCount())
        return false;
    m_companyListChanged = true;
    const QVariant companyId = models().companyModel()->fieldData(row, IdField);
    const int ostrelId = models().companyModel()->fieldData(row, QStringLiteral("ostrel_id")).toInt();
    if (ostrelId > 0 && models().deletedOstrelCompanyModel())
        appendDeletedOstrelCompany(ostrelId);
    if (!models().companyModel()->removeRow(row))
        return false;
    if (!companyId.isNull())
        m_deletedCompanyIds << companyId.toInt();
    return true;
}

bool WOXProjectRecords::submitCompanyList(QSqlError *error)
{
    if (!models().companyModel())
        return true;
    beginTransaction();
    bool ok = true;
    bool defectsChanged = false;
    if (models().defectModel() && !m_deletedCompanyIds.isEmpty()) {
        // Defects of a deleted company keep no id of a row that is gone: they have no company.
        const QSet<int> deleted(m_deletedCompanyIds.cbegin(), m_deletedCompanyIds.cend());
        const QString field = QStringLiteral("company_id");
        fetchAllRows(models().defectModel());
        for (int row = 0; row < models().defectModel()->rowCount(); ++row) {
            const QVariant current = models().defectModel()->fieldData(row, field);
            if (!current.isNull() && deleted.contains(current.toInt())) {
                models().defectModel()->setFieldData(row, field, QVariant(QVariant::Int));
                defectsChanged = true;
            }
        }
        if (defectsChanged && !models().defectModel()->submitChanges(true)) {
            ok = false;
            if (error)
                *error = models().defectModel()->lastError();
        }
    }
    for (WOXSqlTableModel *model : {models().companyModel(), models().deletedOstrelCompanyModel()}) {
        if (ok && model && !model->submitChanges(true)) {
            ok = false;
            if (error)
                *error = model->lastError();
        }
    }
    if (!ok) {
        rollbackTransaction();
        if (models().defectModel() && defectsChanged) {
            models().defectModel()->revertAll();
            models().defectModel()->select();
            fetchAllRows(models().defectModel());
        }
        return false;
    }
    if (!endTransaction()) {
        models().reloadModels();
        return false;
    }
    m_deletedCompanyIds.clear();
    return true;
}

bool WOXProjectRecords::companyListPending() const
{
    for (WOXSqlTableModel *model : {models().companyModel(), models().deletedOstrelCompanyModel()})
        if (model && model->isDirty())
            return true;
    return !m_deletedCompanyIds.isEmpty();
}

void WOXProjectRecords::revertCompanyList()
{
    for (WOXSqlTableModel *model : {models().companyModel(), models().deletedOstrelCompanyModel()})
        if (model)
            model->revertAll();
    m_deletedCompanyIds.clear();
}

int WOXProjectRecords::defectCountOfCompany(int companyId)
{
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM defect WHERE company_id = ?"));
    query.addBindValue(companyId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Ends the transaction of a deletion: committed when everything worked, rolled back otherwise.
bool WOXProjectRecords::finishDeletion(bool ok)
{
    if (!ok)
        rollbackTransaction();
    if (!ok || !endTransaction()) {
        models().reloadModels();
        return false;
    }
    return true;
}
