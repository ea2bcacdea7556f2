/*
 * Brackets related diary writes in one transaction and looks up the inspection date of a report.
 */
#include "kavphototransaction.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"

bool kavInDocumentTransaction(KAVDocument *document, const std::function<bool()> &work)
{
    const bool begun = document->transactions().begin();
    // The work does not run when the transaction could not begin; that case ends in the rollback
    // like failed work.
    if (begun && work())
        return document->transactions().end();
    document->transactions().rollback();
    return false;
}

QDate kavReportDate(KAVDocument *document, int entryId)
{
    KAVAllEntryTableModel *reports = document ? document->models().modelEntryAll() : nullptr;
    // Without a document, a model or a positive id the date is invalid.
    if (!reports || entryId <= 0)
        return QDate();
    return reports->valueById(entryId, QStringLiteral("inspection_date"), Qt::EditRole).toDate();
}
