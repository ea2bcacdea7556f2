// Copying a report into a new draft, in one transaction: the report row, thirteen categories,
// the workforce with its time recording; photos, dictation and documents stay behind.
#include "kavreportoperations.h"

#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"

#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"

#include <QHash>
#include <QSet>
#include <QVector>

namespace {
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString WorkforceIdField = QStringLiteral("workforce_id");

// Sets every field of the source row that is not withheld into the target row (edit role).
void copyFields(KAVSqlTableModel *source, int sourceRow, KAVSqlTableModel *target, int targetRow,
                const QSet<QString> &withheld)
{
    // The fields are matched by name, so the order of the columns in the two models does not
    // matter.
    const QSqlRecord fields = source->record();
    for (int column = 0; column < fields.count(); ++column) {
        const QString field = fields.fieldName(column);
        if (!withheld.contains(field))
            target->setValueAt(targetRow, field, source->valueAt(sourceRow, field, Qt::EditRole), Qt::EditRole);
    }
}
} // namespace

// Appends a report, then copies category by category from the models of the source id to those of
// the new id, submitting as it goes. Once ok is false the remaining steps are skipped and finish
// ends the bracket as failed, so no half copy stays behind.
int KAVReportOperations::copyEntry(int row)
{
    KAVAllEntryTableModel *reports = m_document.models().modelEntryAll();
    if (!reports)
        return -1;
    m_document.transactions().operationError() = QSqlError();
    // From here on the source is addressed by id, since the row number may no longer fit once the
    // reports have been submitted.
    const int sourceId = reports->valueAt(row, IdField, Qt::EditRole).toInt();
    // Stays 0 when the append is refused.
    int newId = 0;

    m_document.transactions().begin();
    const int newRow = m_document.models().appendEntry();
    // A refused append has told the user why; nothing is left to report.
    bool ok = newRow >= 0;
    if (ok) {
        // The withheld fields keep what appendEntry set, so the copy has its own number and does
        // not inherit the lock. The dictation must not be shared: deleteEntry deletes the audio a
        // report names without counting its users, so deleting one report would take the recording
        // from the other.
        copyFields(reports, row, reports, newRow,
                   {IdField, QStringLiteral("number"), QStringLiteral("progress_audio_id"), QStringLiteral("user_id"),
                    QStringLiteral("creation_date"), QStringLiteral("exported_by_app"),
                    QStringLiteral("import_version"), QStringLiteral("locked")});
        // Read before the submit, which can move the new row to another place.
        newId = reports->valueAt(newRow, IdField, Qt::EditRole).toInt();
        ok = m_document.transactions().submitModel(reports);
    }

    // Pairs each category with the method that appends a row to it, so one loop serves them all.
    // Workforce and time recording are handled separately below, because their rows refer to each
    // other by id.
    const struct {
        KAVDocumentModels::EntryCategory category;
        int (KAVDocumentModels::*append)(int);
    } categories[] = {
        {KAVDocumentModels::CatAttendee, &KAVDocumentModels::appendEntryAttendee},
        {KAVDocumentModels::CatDelay, &KAVDocumentModels::appendEntryDelay},
        {KAVDocumentModels::CatObstruction, &KAVDocumentModels::appendEntryObstruction},
        {KAVDocumentModels::CatDefect, &KAVDocumentModels::appendEntryDfcy},
        {KAVDocumentModels::CatAcceptance, &KAVDocumentModels::appendEntryAcceptance},
        {KAVDocumentModels::CatDirective, &KAVDocumentModels::appendEntryDirective},
        {KAVDocumentModels::CatAuxiliaryService, &KAVDocumentModels::appendEntryAuxiliaryservice},
        {KAVDocumentModels::CatConstructionMeasure, &KAVDocumentModels::appendEntryConstructionmeasure},
        {KAVDocumentModels::CatConstructionMaterial, &KAVDocumentModels::appendEntryConstructionmaterial},
        {KAVDocumentModels::CatScheduledDelivery, &KAVDocumentModels::appendEntryScheduleddelivery},
        {KAVDocumentModels::CatTelephoneNotice, &KAVDocumentModels::appendEntryTelephoneNotice},
        {KAVDocumentModels::CatConcern, &KAVDocumentModels::appendEntryConcern},
        {KAVDocumentModels::CatEquipment, &KAVDocumentModels::appendEntryEquipment},
    };
    // The entry_id set by the append must survive, or the copied row would belong to the source
    // report. In a category without a document column that name simply matches nothing.
    const QSet<QString> rowWithheld{IdField, EntryIdField, QStringLiteral("document")};
    for (const auto &category : categories) {
        if (!ok)
            break;
        KAVSqlTableModel *source = m_document.models().entryModel(category.category, sourceId);
        KAVSqlTableModel *target = m_document.models().entryModel(category.category, newId);
        source->fetchAll();
        for (int sourceRow = 0; ok && sourceRow < source->rowCount(); ++sourceRow) {
            const int targetRow = (m_document.models().*category.append)(newId);
            ok = targetRow >= 0;
            if (ok)
                copyFields(source, sourceRow, target, targetRow, rowWithheld);
            else
                m_document.transactions().operationError() = target->lastError();
        }
        // Submitted once per category, after its last row; a failed append skips the submit.
        ok = ok && m_document.transactions().submitModel(target);
    }

    if (ok) {
        KAVSqlTableModel *sourceWorkforce = m_document.models().entryModel(KAVDocumentModels::CatWorkforce, sourceId);
        KAVSqlTableModel *sourceTimes = m_document.models().entryModel(KAVDocumentModels::CatTimeRecording, sourceId);
        KAVSqlTableModel *workforce = m_document.models().entryModel(KAVDocumentModels::CatWorkforce, newId);
        KAVSqlTableModel *times = m_document.models().entryModel(KAVDocumentModels::CatTimeRecording, newId);
        sourceWorkforce->fetchAll();
        sourceTimes->fetchAll();
        // The time recordings by the workforce row they belong to, in row order: gathered once,
        // not looked for among all of them for each workforce row.
        QHash<int, QVector<int>> timeRowsOf;
        const int timeRows = sourceTimes->rowCount();
        // Time rows 0, 1 and 2 with workforce ids 5, 8 and 5 give 5 -> [0, 2] and 8 -> [1].
        for (int timeRow = 0; timeRow < timeRows; ++timeRow)
            timeRowsOf[sourceTimes->valueAt(timeRow, WorkforceIdField, Qt::EditRole).toInt()].append(timeRow);
        for (int sourceRow = 0; ok && sourceRow < sourceWorkforce->rowCount(); ++sourceRow) {
            const int workforceRow = m_document.models().appendEntryWorkforce(newId);
            ok = workforceRow >= 0;
            if (!ok) {
                m_document.transactions().operationError() = workforce->lastError();
                break;
            }
            copyFields(sourceWorkforce, sourceRow, workforce, workforceRow, {IdField, EntryIdField});
            // The pair of ids carries the link over: if workforce row 5 is copied as 12, its time
            // rows 0 and 2 are appended for 12.
            const int oldWorkforceId = sourceWorkforce->valueAt(sourceRow, IdField, Qt::EditRole).toInt();
            const int newWorkforceId = workforce->valueAt(workforceRow, IdField, Qt::EditRole).toInt();
            // A workforce row without time recordings gets an empty list here, and the inner loop
            // does nothing.
            const QVector<int> ownTimes = timeRowsOf.value(oldWorkforceId);
            for (int i = 0; ok && i < ownTimes.size(); ++i) {
                const int timeRow = ownTimes.at(i);
                const int newTimeRow = m_document.models().appendEntryTimeRecording(newId, newWorkforceId);
                ok = newTimeRow >= 0;
                // The workforce id is withheld because copying it would tie the new time row to
                // the workforce row of the source report.
                if (ok)
                    copyFields(sourceTimes, timeRow, times, newTimeRow, {IdField, WorkforceIdField, EntryIdField});
                else
                    m_document.transactions().operationError() = times->lastError();
            }
        }
        ok = ok && m_document.transactions().submitModel(workforce) && m_document.transactions().submitModel(times);
    }

    if (ok) {
        // The defect photos stay with the source, so no defect of the copy counts any.
        KAVSqlTableModel *defects = m_document.models().entryModel(KAVDocumentModels::CatDefect, newId);
        defects->fetchAll();
        // The count came over with the other fields in the category loop and has been submitted
        // already, hence this second pass and second submit.
        for (int defect = 0; defect < defects->rowCount(); ++defect)
            defects->setValueAt(defect, QStringLiteral("image_cnt"), 0);
        ok = m_document.transactions().submitModel(defects);
    }

    // Writing the reports sorted them again: the copy is found by its id.
    if (m_document.transactions().finish(ok))
        return reports->rowById(newId);
    // After the rollback the models still hold rows the database no longer has, so both reports
    // are loaded again.
    m_document.models().reloadModels({sourceId, newId});
    if (newRow >= 0)
        m_document.transactions().reportOperationError(tr("Der Bericht konnte nicht kopiert werden."));
    return -1;
}
