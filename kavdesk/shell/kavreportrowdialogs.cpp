/*
 * Opens the dialogs for rows of a report's grids through the services, and does nothing when the
 * document or the service is null. For the time recording it also carries the confirmed result
 * back into the workforce model, unless the report is locked.
 */
#include "kavreportrowdialogs.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavphotoservice.h"
#include "kavreporteditorservice.h"
#include "kavservices.h"

#include <QCoreApplication>

// Without a document or a report model the answer is false, that is, not finished.
bool kavIsReportLocked(KAVDocument *document, int entryId)
{
    KAVAllEntryTableModel *reports = document ? document->models().modelEntryAll() : nullptr;
    return reports && reports->valueById(entryId, QStringLiteral("locked"), Qt::EditRole).toBool();
}

bool kavRunTimeRecording(QWidget *parent, KAVDocument *document, int workforceId, int entryId)
{
    KAVReportEditorService *editor = kavServices().reportEditor;
    if (!document || !editor)
        return false;
    const bool readOnly = kavIsReportLocked(document, entryId);
    KAVTimeRecordingResult result;
    // The dialog runs for a finished report too, since it is called before readOnly is tested;
    // only its result is dropped.
    if (!editor->runTimeRecording(parent, document, workforceId, entryId, readOnly, &result) || readOnly)
        return false;
    KAVSqlTableModel *workforce = document->models().modelEntryWorkforce(entryId);
    // These calls only set values in the model; submitting is left to the caller. Without a valid
    // total the hours become an empty text, which stays distinct from 0.0 hours.
    workforce->setValueById(workforceId, QStringLiteral("person_count"), result.personCount);
    workforce->setValueById(workforceId, QStringLiteral("man_hours"),
                            result.hasValidTotal ? QVariant(result.totalHours) : QVariant(QString()));
    workforce->setValueById(workforceId, QStringLiteral("person_type"), result.personType);
    return true;
}

void kavRunDefectPhotos(QWidget *parent, KAVDocument *document, int entryId)
{
    KAVPhotoService *photos = kavServices().photos;
    // A finished report's photos open read-only.
    if (!document || !photos)
        return;
    photos->runPhotoManager(parent, document, KAVPhotoCategory::Defects, entryId,
                            QCoreApplication::translate("KAVEntryWidget", "Bilder Mängel"));
}
