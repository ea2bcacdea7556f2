// Deleting a report with everything that belongs only to it, in one transaction.
#include "kavreportoperations.h"

#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentimages.h"
#include "kavattacheddocuments.h"
#include "kavdocumentmodels.h"

#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"

namespace {
const QString IdField = QStringLiteral("id");
const QString PhotoImageIdField = QStringLiteral("photo_image_id");
const QString AudioIdField = QStringLiteral("progress_audio_id");
} // namespace

// Works from the dependent rows towards the report: categories, photos with their pictures,
// dictation, and the report row last, since the dictation id is still read from it. The first
// failing step clears ok, the later ones are skipped, and finish takes everything back.
bool KAVReportOperations::deleteEntry(int row)
{
    KAVAllEntryTableModel *reports = m_document.models().modelEntryAll();
    if (!reports)
        return false;
    m_document.transactions().operationError() = QSqlError();
    // Kept because the row is gone by the time the attached documents are marked.
    const int entryId = reports->valueAt(row, IdField, Qt::EditRole).toInt();
    m_document.models().ensureEntryModels(entryId);
    // These two counts are not put back by the rollback of the database, so they are remembered
    // here and restored by hand after a failure.
    const int deletedImages = m_document.images().deletedImageCount();
    const int deletedAudios = m_document.images().deletedAudioCount();

    // Everything is fetched before the removal, as rows not yet loaded would otherwise stay in the
    // table without their report.
    const auto removeAll = [this](KAVSqlTableModel *model) {
        model->fetchAll();
        model->removeRows(0, model->rowCount());
        return m_document.transactions().submitModel(model);
    };
    // The picture and audio calls give back no SQL error, so one is made from the text for
    // reportOperationError to show. The result is always false and can be assigned to ok directly.
    const auto stepFailed = [this](const QString &text) {
        m_document.transactions().operationError() = QSqlError(QString(), text, QSqlError::StatementError);
        return false;
    };

    m_document.transactions().begin();
    bool ok = true;
    // The photo categories are missing here on purpose: their pictures can be shared and need the
    // row-by-row handling below.
    for (const KAVDocumentModels::EntryCategory category :
         {KAVDocumentModels::CatAttendee, KAVDocumentModels::CatWorkforce, KAVDocumentModels::CatTimeRecording, KAVDocumentModels::CatDelay, KAVDocumentModels::CatObstruction, KAVDocumentModels::CatDefect, KAVDocumentModels::CatAcceptance, KAVDocumentModels::CatDirective,
          KAVDocumentModels::CatAuxiliaryService, KAVDocumentModels::CatConstructionMeasure, KAVDocumentModels::CatConstructionMaterial, KAVDocumentModels::CatScheduledDelivery,
          KAVDocumentModels::CatTelephoneNotice, KAVDocumentModels::CatConcern, KAVDocumentModels::CatEquipment}) {
        ok = removeAll(m_document.models().entryModel(category, entryId));
        if (!ok)
            break;
    }
    for (const KAVDocumentModels::EntryCategory category : {KAVDocumentModels::CatPhoto1, KAVDocumentModels::CatPhoto2, KAVDocumentModels::CatPhoto3, KAVDocumentModels::CatPhoto4, KAVDocumentModels::CatPhoto5}) {
        KAVSqlTableModel *photos = m_document.models().entryModel(category, entryId);
        photos->fetchAll();
        // Runs from the last row to the first, so that a removal does not shift the rows still to
        // be visited.
        for (int photo = photos->rowCount() - 1; ok && photo >= 0; --photo) {
            const int imageId = photos->valueAt(photo, PhotoImageIdField, Qt::EditRole).toInt();
            // Counted while the row still exists: 1 means this row is the picture's last user.
            const int users = m_document.images().imageUseCount(imageId);
            // A negative count means that counting failed. It must not reach the test for fewer
            // than two users, which would delete a picture that may still be in use.
            if (users < 0) {
                ok = stepFailed(tr("Die Verwendung des Bildes %1 konnte nicht gezählt werden.").arg(imageId));
                break;
            }
            photos->removeRows(photo, 1);
            // Each row is submitted on its own so that the next count is right. If two photos of
            // this report share a picture, the first finds 2 users and leaves it, the second finds
            // 1 and deletes it.
            ok = m_document.transactions().submitModel(photos);
            if (ok && users < 2 && !m_document.images().deleteImage(imageId))
                ok = stepFailed(tr("Das Bild %1 konnte nicht gelöscht werden.").arg(imageId));
        }
        if (!ok)
            break;
    }
    if (ok) {
        const int audioId = reports->valueAt(row, AudioIdField, Qt::EditRole).toInt();
        if (!m_document.images().deleteAudio(audioId))
            ok = stepFailed(tr("Das Diktat %1 konnte nicht gelöscht werden.").arg(audioId));
    }
    if (ok) {
        reports->removeRows(row, 1);
        ok = m_document.transactions().submitModel(reports);
    }
    if (!m_document.transactions().finish(ok)) {
        m_document.images().restoreDeletionCounts(deletedImages, deletedAudios);
        m_document.models().reloadModels({entryId});
        m_document.transactions().reportOperationError(tr("Der Bericht konnte nicht gelöscht werden."));
        return false;
    }
    // The documents database is another file: its rows are marked only once the report is
    // gone for good, so that a failed deletion can never take a report's documents with it.
    // A failure there is shown by the documents database itself.
    KAVAttachedDocuments::setDocumentsStatusOfEntry(&m_document, entryId);
    return true;
}
