// Locking a report: the draft mark leaves its number and every person and company its rows
// name is frozen as an archived copy (category -1 or -2) that later edits of the lists miss.
#include "kavreportoperations.h"

#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"

#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"

namespace {
const QString IdField = QStringLiteral("id");
const QString PosField = QStringLiteral("pos");
const QString CategoryField = QStringLiteral("category");
const QString LockedField = QStringLiteral("locked");

int entryIdOfRow(KAVSqlTableModel *reports, int row)
{
    return reports->valueAt(row, IdField, Qt::EditRole).toInt();
}
} // namespace

// Locking and reopening take the same path; the flag decides only the value written and the text
// shown after a failure. The companies are therefore looked through again on reopening, where rows
// that already are archived copies are passed over in archiveCompanies.
bool KAVReportOperations::setEntryLocked(int row, bool locked)
{
    if (!m_document.models().modelEntryAll())
        return false;
    // Cleared first, so that a failure reported below cannot show the error of an earlier
    // operation.
    m_document.transactions().operationError() = QSqlError();
    // Read before anything is written: submitting the reports may sort them again, after which the
    // row number can mean another report, while the reload needs this one.
    const int entryId = entryIdOfRow(m_document.models().modelEntryAll(), row);
    m_document.transactions().begin();
    m_document.models().modelEntryAll()->setValueAt(row, LockedField, locked);
    m_document.numbers().updateEntryDraftMark(row);
    // The companies come first. If freezing them fails, the report row is not submitted at all,
    // and finish receives false for the whole bracket.
    const bool ok = freezeCompaniesOfEntry(row) && m_document.transactions().submitModel(m_document.models().modelEntryAll());
    if (m_document.transactions().finish(ok))
        return true;
    m_document.models().reloadModels({entryId});
    m_document.transactions().reportOperationError(locked ? tr("Der Bericht konnte nicht abgeschlossen werden.") : tr("Der Bericht konnte nicht wieder geöffnet werden."));
    return false;
}

bool KAVReportOperations::freezeCompaniesOfEntry(int row)
{
    // Key is the company id found in the report's rows, value the id that replaces it. If company
    // 7 is copied as 31, archiveCompanies turns the entry into 7 -> 31 and
    // replaceCompanyInEntryTables applies it.
    QMap<int, int> companyIds;
    collectEntryCompanyIds(row, companyIds);
    if (!archiveCompanies(companyIds) || !replaceCompanyInEntryTables(row, companyIds))
        return false;
    if (!companyIds.isEmpty())
        m_document.marks().setLockedReportArchived();
    return true;
}

void KAVReportOperations::collectEntryCompanyIds(int row, QMap<int, int> &companyIds)
{
    if (!m_document.models().modelEntryAll())
        return;
    for (KAVSqlTableModel *model : m_document.models().companyModelsOfEntry(entryIdOfRow(m_document.models().modelEntryAll(), row)))
        model->collectCompanyIds(companyIds);
}

bool KAVReportOperations::archiveCompanies(QMap<int, int> &companyIds)
{
    if (!m_document.models().modelCompany1() || !m_document.models().modelCompany2())
        return false;
    // Both lists are loaded completely, because the loop below sees only loaded rows and would
    // miss a company further down.
    m_document.models().modelCompany1()->fetchAll();
    m_document.models().modelCompany2()->fetchAll();
    const struct {
        KAVSqlTableModel *model;
        int list;
        int archivedCategory;
    } lists[] = {{m_document.models().modelCompany2(), 2, -2}, {m_document.models().modelCompany1(), 1, -1}};
    for (const auto &list : lists) {
        // The count is taken before the loop: archiveCompany appends its copies to this same
        // model, and they must not be visited as sources.
        const int rows = list.model->rowCount();
        for (int row = 0; row < rows; ++row) {
            const int id = list.model->valueAt(row, IdField, Qt::EditRole).toInt();
            // A row that already is an archived copy keeps its id, so repeated locking does not
            // make copies of copies.
            if (!companyIds.contains(id) ||
                list.model->valueAt(row, CategoryField, Qt::EditRole).toInt() == list.archivedCategory)
                continue;
            const int copyId = archiveCompany(row, list.list);
            if (copyId >= 0)
                companyIds[id] = copyId;
        }
        // The copies of the list are written at once, behind its rows; one that did not reach
        // the table leaves its row pending in the list.
        if (list.model->isDirty() && !list.model->submitAllFetched()) {
            m_document.transactions().operationError() = list.model->lastError();
            return false;
        }
    }
    return true;
}

int KAVReportOperations::archiveCompany(int row, int list)
{
    KAVSqlTableModel *model = list == 1 ? m_document.models().modelCompany1() : list == 2 ? m_document.models().modelCompany2() : nullptr;
    if (!model)
        return -1;
    // Only a company with a positive id can be copied; for others the map entry stays as it was
    // collected.
    if (model->valueAt(row, IdField, Qt::EditRole).toInt() <= 0)
        return -1;
    const int newRow = list == 1 ? m_document.models().appendCompany1(QStringLiteral("")) : m_document.models().appendCompany2();
    if (newRow < 0)
        return -1;
    const QSqlRecord fields = model->record();
    // Every field goes over except id and pos, where the copy keeps the values its append gave it.
    for (int column = 0; column < fields.count(); ++column) {
        const QString field = fields.fieldName(column);
        if (field == IdField || field == PosField)
            continue;
        model->setValueAt(newRow, field, model->valueAt(row, field, Qt::EditRole), Qt::EditRole);
    }
    // Has to follow the loop, which has just copied the category of the source row.
    model->setValueAt(newRow, CategoryField, list == 1 ? -1 : -2);
    return model->valueAt(newRow, IdField, Qt::EditRole).toInt();
}

bool KAVReportOperations::replaceCompanyInEntryTables(int row, const QMap<int, int> &companyIds)
{
    if (!m_document.models().modelEntryAll())
        return false;
    for (KAVSqlTableModel *model : m_document.models().companyModelsOfEntry(entryIdOfRow(m_document.models().modelEntryAll(), row))) {
        model->replaceCompanyId(companyIds);
        // A model that still holds pending changes after the replacement counts as a failed write,
        // and its error is kept for the report to the user.
        if (model->isDirty()) {
            m_document.transactions().operationError() = model->lastError();
            return false;
        }
    }
    return true;
}
