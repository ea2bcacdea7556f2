// Deleting a report with everything that belongs only to it, in one transaction.
#include "kavdocument.h"

#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"

namespace {
const QString IdField = QStringLiteral("id");
const QString PhotoImageIdField = QStringLiteral("photo_image_id");
const QString AudioIdField = QStringLiteral("progress_audio_id");
} // namespace

bool KAVDocument::deleteEntry(int row)
{
    KAVAllEntryTableModel *reports = m_modelEntryAll;
    if (!reports)
        return false;
    m_operationError = QSqlError();
    const int entryId = reports->valueAt(row, IdField, Qt::EditRole).toInt();
    ensureEntryModels(entryId);
    const int deletedImages = m_deletedImages;
    const int deletedAudios = m_deletedAudios;

    const auto removeAll = [this](KAVSqlTableModel *model) {
        model->fetchAll();
        model->removeRows(0, model->rowCount());
        return submitModel(model);
    };
    const auto stepFailed = [this](const QString &text) {
        m_operationError = QSqlError(QString(), text, QSqlError::StatementError);
        return false;
    };

    beginTransaction();
    bool ok = true;
    for (const EntryCategory category :
         {CatAttendee, CatWorkforce, CatTimeRecording, CatDelay, CatObstruction, CatDefect, CatAcceptance, CatDirective,
          CatAuxiliaryService, CatConstructionMeasure, CatConstructionMaterial, CatScheduledDelivery,
          CatTelephoneNotice, CatConcern, CatEquipment}) {
        ok = removeAll(entryModel(category, entryId));
        if (!ok)
            break;
    }
    for (const EntryCategory category : {CatPhoto1, CatPhoto2, CatPhoto3, CatPhoto4, CatPhoto5}) {
        KAVSqlTableModel *photos = entryModel(category, entryId);
        photos->fetchAll();
        for (int photo = photos->rowCount() - 1; ok && photo >= 0; --photo) {
            const int imageId = photos->valueAt(photo, PhotoImageIdField, Qt::EditRole).toInt();
            // Counted while the row still exists: 1 means this row is the picture's last user.
            const int users = imageUseCount(imageId);
            if (users < 0) {
                ok = stepFailed(tr("Die Verwendung des Bildes %1 konnte nicht gezählt werden.").arg(imageId));
                break;
            }
            photos->removeRows(photo, 1);
            ok = submitModel(photos);
            if (ok && users < 2 && !deleteImage(imageId))
                ok = stepFailed(tr("Das Bild %1 konnte nicht gelöscht werden.").arg(imageId));
        }
        if (!ok)
            break;
    }
    if (ok) {
        const int audioId = reports->valueAt(row, AudioIdField, Qt::EditRole).toInt();
        if (!deleteAudio(audioId))
            ok = stepFailed(tr("Das Diktat %1 konnte nicht gelöscht werden.").arg(audioId));
    }
    if (ok) {
        reports->removeRows(row, 1);
        ok = submitModel(reports);
    }
    if (!finishTransaction(ok)) {
        m_deletedImages = deletedImages;
        m_deletedAudios = deletedAudios;
        reloadModels({entryId});
        reportOperationError(QStringLiteral("deleteEntry"), __LINE__);
        return false;
    }
    // The documents database is another file: its rows are marked only once the report is
    // gone for good, so that a failed deletion can never take a report's documents with it.
    // A failure there is shown by the documents database itself.
    setDocumentsStatusOfEntry(this, entryId);
    return true;
}
