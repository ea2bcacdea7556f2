// Copying a report into a new draft, in one transaction: the report row, thirteen categories,
// the workforce with its time recording; photos, dictation and documents stay behind.
#include "kavdocument.h"

#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"

#include <QSet>

namespace {
// Copies one report by appending a new report and then filling its rows through the table models,
// category by category. Each step runs only while ok is still true, and one transaction encloses
// them all, so that the copy appears whole or not at all. The workforce comes after the plain
// categories because its time records must be pointed at the new workforce ids. Errors are
// collected in m_operationError and reported once at the end.
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString WorkforceIdField = QStringLiteral("workforce_id");

// Sets every field of the source row that is not withheld into the target row (edit role).
void copyFields(KAVSqlTableModel *source, int sourceRow, KAVSqlTableModel *target, int targetRow,
                const QSet<QString> &withheld)
{
    // Fields are matched by name, so the target's columns need not stand in the source's order.
    // Withheld fields keep what the append put there.
    const QSqlRecord fields = source->record();
    for (int column = 0; column < fields.count(); ++column) {
        const QString field = fields.fieldName(column);
        if (!withheld.contains(field))
            target->setValueAt(targetRow, field, source->valueAt(sourceRow, field, Qt::EditRole), Qt::EditRole);
    }
}
} // namespace

// Returns the copy's row in the report model, or -1 when there is no report model, the append was
// refused or a step failed.
int KAVDocument::copyEntry(int row)
{
    KAVAllEntryTableModel *reports = m_modelEntryAll;
    if (!reports)
        return -1;
    // Clears an error of an earlier operation, so that a report at the end cannot show a stale
    // one.
    m_operationError = QSqlError();
    const int sourceId = reports->valueAt(row, IdField, Qt::EditRole).toInt();
    int newId = 0;

    beginTransaction();
    const int newRow = appendEntry();
    // A refused append has told the user why; nothing is left to report.
    bool ok = newRow >= 0;
    if (ok) {
        // The withheld fields keep the values of the newly appended report, so the copy does not
        // take over the source's number, user, creation date or lock.
        copyFields(reports, row, reports, newRow,
                   {IdField, QStringLiteral("number"), QStringLiteral("progress_audio_id"), QStringLiteral("user_id"),
                    QStringLiteral("creation_date"), QStringLiteral("exported_by_app"),
                    QStringLiteral("import_version"), QStringLiteral("locked")});
        // The id is read before the submit, because writing sorts the reports again and newRow may
        // then stand for another one.
        newId = reports->valueAt(newRow, IdField, Qt::EditRole).toInt();
        ok = submitModel(reports);
    }

    // Pairs each category with the member function that appends a row to it. Workforce and time
    // recording are missing here because they need the id mapping further down.
    const struct {
        EntryCategory category;
        int (KAVDocument::*append)(int);
    } categories[] = {
        {CatAttendee, &KAVDocument::appendEntryAttendee},
        {CatDelay, &KAVDocument::appendEntryDelay},
        {CatObstruction, &KAVDocument::appendEntryObstruction},
        {CatDefect, &KAVDocument::appendEntryDfcy},
        {CatAcceptance, &KAVDocument::appendEntryAcceptance},
        {CatDirective, &KAVDocument::appendEntryDirective},
        {CatAuxiliaryService, &KAVDocument::appendEntryAuxiliaryservice},
        {CatConstructionMeasure, &KAVDocument::appendEntryConstructionmeasure},
        {CatConstructionMaterial, &KAVDocument::appendEntryConstructionmaterial},
        {CatScheduledDelivery, &KAVDocument::appendEntryScheduleddelivery},
        {CatTelephoneNotice, &KAVDocument::appendEntryTelephoneNotice},
        {CatConcern, &KAVDocument::appendEntryConcern},
        {CatEquipment, &KAVDocument::appendEntryEquipment},
    };
    // A copied entry_id would put the row back into the source report, and a copied id would
    // collide with the source row.
    const QSet<QString> rowWithheld{IdField, EntryIdField, QStringLiteral("document")};
    for (const auto &category : categories) {
        if (!ok)
            break;
        KAVSqlTableModel *source = entryModel(category.category, sourceId);
        KAVSqlTableModel *target = entryModel(category.category, newId);
        // All rows must be loaded first, as the loop below is bounded by rowCount().
        source->fetchAll();
        for (int sourceRow = 0; ok && sourceRow < source->rowCount(); ++sourceRow) {
            // The append creates the row with its own id and the new report's id; copyFields then
            // adds the rest.
            const int targetRow = (this->*category.append)(newId);
            ok = targetRow >= 0;
            if (ok)
                copyFields(source, sourceRow, target, targetRow, rowWithheld);
            else
                m_operationError = target->lastError();
        }
        // Submits once per category, after its last row; after a failed append nothing more is
        // submitted.
        ok = ok && submitModel(target);
    }

    if (ok) {
        KAVSqlTableModel *sourceWorkforce = entryModel(CatWorkforce, sourceId);
        KAVSqlTableModel *sourceTimes = entryModel(CatTimeRecording, sourceId);
        KAVSqlTableModel *workforce = entryModel(CatWorkforce, newId);
        KAVSqlTableModel *times = entryModel(CatTimeRecording, newId);
        sourceWorkforce->fetchAll();
        sourceTimes->fetchAll();
        // For each workforce row the source's time records are searched for its id. If row 7 has
        // two time records and its copy gets id 31, both are appended again with workforce_id 31.
        // A time record whose workforce_id matches no workforce row of the source is not copied.
        for (int sourceRow = 0; ok && sourceRow < sourceWorkforce->rowCount(); ++sourceRow) {
            const int workforceRow = appendEntryWorkforce(newId);
            ok = workforceRow >= 0;
            if (!ok) {
                m_operationError = workforce->lastError();
                break;
            }
            copyFields(sourceWorkforce, sourceRow, workforce, workforceRow, {IdField, EntryIdField});
            const int oldWorkforceId = sourceWorkforce->valueAt(sourceRow, IdField, Qt::EditRole).toInt();
            // Available before the submit, since the append has already given the row its id.
            const int newWorkforceId = workforce->valueAt(workforceRow, IdField, Qt::EditRole).toInt();
            for (int timeRow = 0; ok && timeRow < sourceTimes->rowCount(); ++timeRow) {
                if (sourceTimes->valueAt(timeRow, WorkforceIdField, Qt::EditRole).toInt() != oldWorkforceId)
                    continue;
                const int newTimeRow = appendEntryTimeRecording(newId, newWorkforceId);
                ok = newTimeRow >= 0;
                // workforce_id is withheld here, otherwise the copy's time record would point back
                // to the source's workforce row.
                if (ok)
                    copyFields(sourceTimes, timeRow, times, newTimeRow, {IdField, WorkforceIdField, EntryIdField});
                else
                    m_operationError = times->lastError();
            }
        }
        // The workforce is written before the time records that refer to it.
        ok = ok && submitModel(workforce) && submitModel(times);
    }

    if (ok) {
        // The defect photos stay with the source, so no defect of the copy counts any.
        KAVSqlTableModel *defects = entryModel(CatDefect, newId);
        // image_cnt came over with the other defect fields above, so it is set to 0 in a second
        // pass and submitted again.
        defects->fetchAll();
        for (int defect = 0; defect < defects->rowCount(); ++defect)
            defects->setValueAt(defect, QStringLiteral("image_cnt"), 0);
        ok = submitModel(defects);
    }

    // Writing the reports sorted them again: the copy is found by its id.
    if (finishTransaction(ok))
        return reports->rowById(newId);
    // After a failure the models may still hold rows that the database does not have, so both
    // reports are read again.
    reloadModels({sourceId, newId});
    if (newRow >= 0)
        reportOperationError(QStringLiteral("copyEntry"), __LINE__);
    return -1;
}
