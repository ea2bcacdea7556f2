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
// Ids bound in one statement, well below SQLite's limit of bound values.
constexpr int IdsPerStatement = 500;
} // namespace

// Runs inside the caller's open transaction and neither begins nor ends one, so a false return
// obliges the caller to roll back. The error pointer is written without a check and must not be
// null.
bool WOXProjectRecords::replaceDefectReferences(const QString &field, const QList<int> &ids, const QVariant &value,
                                                QSqlError *error)
{
    WOXSqlTableModel *defects = models().defectModel();
    // An empty id list counts as success, which lets submitCompanyList write a list from which no
    // company was deleted.
    if (!defects || ids.isEmpty())
        return true;
    // Changes the list holds are written first: reading the rows again would drop them, and one
    // written after the statement could name a row that is gone.
    if (defects->isDirty() && !defects->submitChanges(true)) {
        *error = defects->lastError();
        return false;
    }
    bool changed = false;
    QSqlQuery query(connection());
    // The ids go out in slices of at most 500: with 1200 ids the statement runs three times, for
    // 500, 500 and 200 of them. mid() shortens the last slice by itself.
    for (int first = 0; first < ids.size(); first += IdsPerStatement) {
        const QList<int> part = ids.mid(first, IdsPerStatement);
        QStringList marks;
        for (int i = 0; i < part.size(); ++i)
            marks << QStringLiteral("?");
        // The field is one of the defect table's own columns, named by the code.
        if (!query.prepare(QStringLiteral("UPDATE defect SET %1 = ? WHERE %1 IN (%2)")
                               .arg(field, marks.join(QLatin1Char(','))))) {
            *error = query.lastError();
            return false;
        }
        // Values bind by position: the new value belongs to the SET placeholder and has to come
        // before the ids of the IN list.
        query.addBindValue(value);
        for (int id : part)
            query.addBindValue(id);
        if (!query.exec()) {
            *error = query.lastError();
            return false;
        }
        // Collected over all slices. When no defect held one of the ids, the project is not marked
        // and the model is not read again.
        changed = changed || query.numRowsAffected() > 0;
    }
    if (changed)
        m_project.markWritten(QStringLiteral("defect"));
    // Nothing is pending now: the rows are only read again, between the notices to its views.
    if (changed && !defects->submitChanges(true)) {
        *error = defects->lastError();
        return false;
    }
    return true;
}

bool WOXProjectRecords::deleteDefect(int row)
{
    WOXSqlTableModel *defects = models().defectModel();
    if (!defects || !models().markerModel() || !models().markerTextModel() || !models().photoInfoModel() || row < 0 || row >= defects->rowCount())
        return false;
    // The defect's own values are read up front, because the diary record below needs them and the
    // row itself is removed at the end.
    const int defectId = defects->fieldData(row, IdField).toInt();
    const int ostrelId = defects->fieldData(row, QStringLiteral("ostrel_id")).toInt();
    const QString number = defects->fieldData(row, QStringLiteral("number")).toString();
    const int importedReportId = defects->fieldData(row, QStringLiteral("imported_report_id")).toInt();

    beginTransaction();
    removeMarkersOfDefect(defectId);
    removeMarkerTextsOfDefect(defectId);
    bool ok = models().markerModel()->submitChanges(true) && models().markerTextModel()->submitChanges(true);
    QList<int> images;
    // The loop below sees only rows the model has already loaded, so the rest are fetched first; a
    // photo left out would keep pointing at the deleted defect.
    fetchAllRows(models().photoInfoModel());
    // Counting down keeps the indexes still to be visited valid, whether or not a removed row
    // leaves the model at once.
    for (int photo = models().photoInfoModel()->rowCount() - 1; ok && photo >= 0; --photo) {
        if (models().photoInfoModel()->fieldData(photo, QStringLiteral("defect_id")).toInt() != defectId)
            continue;
        // The image id has to be taken before its photo row is removed. A photo without an image
        // has null here and adds nothing to the list.
        const QVariant image = models().photoInfoModel()->fieldData(photo, QStringLiteral("image_id"));
        if (!image.isNull())
            images << image.toInt();
        models().photoInfoModel()->removeRow(photo);
    }
    ok = ok && models().photoInfoModel()->submitChanges(true);
    // Images go only after the photo rows naming them are written. Once one deletion fails, the
    // short-circuit skips the remaining ones.
    for (int image : qAsConst(images))
        ok = ok && m_project.images().deleteImage(image);
    // A null or zero ostrel_id means the defect did not come from the diary, and no record is
    // kept. The append reports failure as -1, hence the test for >= 0.
    if (ok && ostrelId > 0 && models().deletedOstrelDefectModel())
        ok = appendDeletedOstrelDefect(ostrelId, number, importedReportId) >= 0
             && models().deletedOstrelDefectModel()->submitChanges(true);
    if (ok) {
        // The defect goes last, after everything that refers to it has been written.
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
    QSqlError error;
    // Defects are moved to status 0 before the status row goes: deleting status 7 turns each
    // status_id of 7 into 0.
    bool ok = replaceDefectReferences(QStringLiteral("status_id"), {statusId}, 0, &error);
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
    // Ids were collected first because row numbers can shift with each removal; the row is
    // therefore looked up again for every id.
    for (int id : qAsConst(ids))
        models().statusModel()->removeRow(models().statusModel()->rowOfId(id));
    bool ok = models().statusModel()->submitChanges(true);
    // Holds the status model's error in case its submit failed; otherwise a failing update of the
    // defects overwrites it.
    QSqlError error = models().statusModel()->lastError();
    if (ok)
        ok = replaceDefectReferences(QStringLiteral("status_id"), ids, 0, &error);
    if (!ok) {
        // The transaction is closed before the message appears, so it is not held open while the
        // user reads.
        finishDeletion(false);
        ovx::critical(mainWindow(), tr("Datenbankfehler"), error.text());
        return -1;
    }
    // A failed commit also gives -1, but without a second message, since ending the transaction
    // reports that itself.
    return finishDeletion(true) ? ids.size() : -1;
}

bool WOXProjectRecords::deleteCompany(int row)
{
    if (!models().companyModel() || row < 0 || row >= models().companyModel()->rowCount())
        return false;
    m_companyListChanged = true;
    // Kept as a variant to tell a missing id from a number: a row without an id cannot be named by
    // a defect, so nothing is remembered for it.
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
    // Defects of a deleted company keep no id of a row that is gone: they have no company.
    QSqlError defectError;
    // The value is a null integer, so company_id becomes NULL, whereas defects of a deleted status
    // get 0.
    bool ok = replaceDefectReferences(QStringLiteral("company_id"), m_deletedCompanyIds, QVariant(QVariant::Int),
                                      &defectError);
    if (!ok && error)
        *error = defectError;
    // After the first failure the remaining model is not submitted, and the error of that first
    // failure is the one reported.
    for (WOXSqlTableModel *model : {models().companyModel(), models().deletedOstrelCompanyModel()}) {
        if (ok && model && !model->submitChanges(true)) {
            ok = false;
            if (error)
                *error = model->lastError();
        }
    }
    if (!ok) {
        rollbackTransaction();
        // The defects show the file's rows again.
        if (models().defectModel()) {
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
    // Forgotten only after the commit, so that a write that was rolled back can be repeated with
    // the same ids.
    m_deletedCompanyIds.clear();
    return true;
}

bool WOXProjectRecords::companyListPending() const
{
    for (WOXSqlTableModel *model : {models().companyModel(), models().deletedOstrelCompanyModel()})
        if (model && model->isDirty())
            return true;
    // Remembered ids count as pending by themselves, because defects may still name those
    // companies.
    return !m_deletedCompanyIds.isEmpty();
}

void WOXProjectRecords::revertCompanyList()
{
    for (WOXSqlTableModel *model : {models().companyModel(), models().deletedOstrelCompanyModel()})
        if (model)
            model->revertAll();
    // Ids left here would make the next submitCompanyList take the company from defects whose
    // company has just come back.
    m_deletedCompanyIds.clear();
}

int WOXProjectRecords::defectCountOfCompany(int companyId)
{
    // Asks the database, so defect edits not yet submitted by the model are not counted. A failed
    // query gives 0, like a company without defects.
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
    // After a rollback endTransaction must not run, as that would close a second level. The models
    // are reloaded because they may already show changes the database no longer has.
    if (!ok || !endTransaction()) {
        models().reloadModels();
        return false;
    }
    return true;
}
