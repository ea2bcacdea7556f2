// Opening's data repairs: the companies of locked reports in files of the first versions,
// then the set-based repairs of kavdatarepair.h, all in one transaction.
#include "kavdocumentupgrade.h"

#include "kavdocument.h"
#include "kavreportoperations.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavdocumenttransactions.h"

#include "kavallentrytablemodel.h"
#include "kavdatarepair.h"
#include "kavsqltablemodel.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"

bool KAVDocumentUpgrade::repairData()
{
    KAVAllEntryTableModel *reports = m_document.models().modelEntryAll();
    if (!reports)
        return false;
    QSqlError &error = m_document.transactions().operationError();
    error = QSqlError();
    const QSqlDatabase db = m_document.connection();
    m_document.transactions().begin();
    bool ok = true;
    const QString version = m_document.meta().fileVersionText();
    const bool oldVersion = version == QLatin1String("0.1") || version == QLatin1String("0.0");
    if (oldVersion) {
        reports->fetchAll();
        const int count = reports->rowCount();
        for (int row = 0; ok && row < count; ++row) {
            if (!reports->valueAt(row, QStringLiteral("locked"), Qt::EditRole).toBool())
                continue;
            m_document.models().ensureEntryModels(reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt());
            ok = m_document.reports().freezeCompaniesOfEntry(row);
        }
        if (ok)
            m_document.changes().mark();
    }
    // A diary that records its checks was repaired and is as the repairs left it.
    const bool checked = m_checksRecorded;
    ok = ok && (checked || (KavDataRepair::renumberPhotoPositions(db, &error) &&
                            KavDataRepair::copyDefectCompanyToPhotos(db, &error))) &&
         (!m_defectLinkAdded || KavDataRepair::linkDefectPhotos(db, &error)) &&
         (checked || KavDataRepair::convertDeficienciesText(db, &error));
    // Recorded with the repairs, so that neither is kept without the other.
    ok = ok && (checked || !m_entryRowsTidied || KavDataRepair::recordChecks(db, &error));
    const bool done = m_document.transactions().finish(ok);
    // The statements wrote past the models: every model reads its rows again.
    if (!checked || m_defectLinkAdded || !done || oldVersion)
        m_document.models().reloadModels(m_document.models().entryIdsInUse());
    if (done)
        return true;
    restoreCursor();
    m_document.tellDatabaseError(tr("Die Daten des Dokuments konnten nicht berichtigt werden."), error);
    return false;
}
