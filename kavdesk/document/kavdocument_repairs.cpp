// Opening's data repairs: the companies of locked reports in files of the first versions,
// then the set-based repairs of kavdatarepair.h, all in one transaction.
#include "kavdocument.h"
#include "kavreportoperations.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"

#include "kavallentrytablemodel.h"
#include "kavdatarepair.h"
#include "kavsqltablemodel.h"
#include "kavuserinput.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"

bool KAVDocument::repairData()
{
    KAVAllEntryTableModel *reports = models().modelEntryAll();
    if (!reports)
        return false;
    m_operationError = QSqlError();
    QSqlDatabase db = database();
    beginTransaction();
    bool ok = true;
    const bool oldVersion = meta().fileVersionText() == QLatin1String("0.1") || meta().fileVersionText() == QLatin1String("0.0");
    if (oldVersion) {
        reports->fetchAll();
        const int count = reports->rowCount();
        for (int row = 0; ok && row < count; ++row) {
            if (!reports->valueAt(row, QStringLiteral("locked"), Qt::EditRole).toBool())
                continue;
            models().ensureEntryModels(reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt());
            ok = m_reports->freezeCompaniesOfEntry(row);
        }
        if (ok)
            setUserInputModified(true);
    }
    // A diary that records its checks was repaired and is as the repairs left it.
    const bool checked = m_checksRecorded;
    ok = ok && (checked || (KavDataRepair::renumberPhotoPositions(db, &m_operationError) &&
                            KavDataRepair::copyDefectCompanyToPhotos(db, &m_operationError))) &&
         (!m_defectLinkAdded || KavDataRepair::linkDefectPhotos(db, &m_operationError)) &&
         (checked || KavDataRepair::convertDeficienciesText(db, &m_operationError));
    // Recorded with the repairs, so that neither is kept without the other.
    ok = ok && (checked || !m_entryRowsTidied || KavDataRepair::recordChecks(db, &m_operationError));
    const bool done = finishTransaction(ok);
    // The statements wrote past the models: every model reads its rows again.
    if (!checked || m_defectLinkAdded || !done || oldVersion)
        models().reloadModels(models().entryIdsInUse());
    if (done)
        return true;
    restoreCursor();
    tellDatabaseError(tr("Die Daten des Dokuments konnten nicht berichtigt werden."), m_operationError);
    return false;
}
