// What the form's grids and buttons start: new rows, the check boxes, the list printouts, the
// time recording, the defect photos, sketches, the dictation, the defect-tracking program and
// the synchronisation of the diary. The dialogs come from the subsystems that own them (their
// services in kavServices()); a finished report is changed by none of them.
#include "kaventrywidget.h"
#include "kavdocumentmodels.h"
#include "kaveditmarks.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavcloudsync.h"
#include "kaventrywidgetgrids.h"
#include "kavhelpers.h"
#include "kavmainwindow.h"
#include "kavreportrowdialogs.h"
#include "kavdictationservice.h"
#include "kavlistservice.h"
#include "kavphotoservice.h"
#include "kavreporteditorservice.h"
#include "kavservices.h"

#include <QPixmap>

namespace {
// printList() finds the project's name under this id in modelKav().
constexpr int ProjectRowId = 1;
} // namespace

// The order of the tests matters: && stops at a missing diary, so kavIsReportLocked() is not
// called with a null document, and currentEntryId() is read only once a row is selected. With
// m_currentRow at -1 the answer is false before any lock is looked up.
bool KAVEntryWidget::acceptsNewRows() const
{
    return m_document && m_currentRow != -1 && !kavIsReportLocked(m_document, currentEntryId());
}

// The Grid value is used directly as an index into specs(), whose entry holds a pointer to a
// KAVDocumentModels member; that member is called on this diary's models with the current report
// id. So grid must be an enumerator below GridCount, and specs() must keep the order of Grid, or a
// button would add its row to another table. The int returned by the append operation is not used.
void KAVEntryWidget::appendRow(int grid)
{
    // A finished report takes no rows, by whatever way they are asked for.
    if (!acceptsNewRows())
        return;
    (m_document->models().*entrygrids::specs()[grid].append)(currentEntryId());
}

// The fourteen add slots differ only in the enumerator they hand to appendRow(), which makes the
// check for a locked or missing report in one place for all of them.
void KAVEntryWidget::slot_entrydataAttendees_addButtonClicked()
{
    appendRow(entrygrids::Attendees);
}

void KAVEntryWidget::slot_entrydataWorkforce_addButtonClicked()
{
    appendRow(entrygrids::Workforce);
}

void KAVEntryWidget::slot_entrydataDelay_addButtonClicked()
{
    appendRow(entrygrids::Delay);
}

void KAVEntryWidget::slot_entrydataObstruction_addButtonClicked()
{
    appendRow(entrygrids::Obstruction);
}

// The defect grid is called Dfcy in slot and widget names but Defects in Grid and in KAVListKind.
void KAVEntryWidget::slot_entrydataDfcy_addButtonClicked()
{
    appendRow(entrygrids::Defects);
}

void KAVEntryWidget::slot_entrydataAcceptance_addButtonClicked()
{
    appendRow(entrygrids::Acceptance);
}

void KAVEntryWidget::slot_entrydataDirective_addButtonClicked()
{
    appendRow(entrygrids::Directive);
}

void KAVEntryWidget::slot_entrydataAuxiliaryService_addButtonClicked()
{
    appendRow(entrygrids::AuxiliaryService);
}

void KAVEntryWidget::slot_entrydataConstructionMeasures_addButtonClicked()
{
    appendRow(entrygrids::ConstructionMeasures);
}

void KAVEntryWidget::slot_entrydataConstructionMaterial_addButtonClicked()
{
    appendRow(entrygrids::ConstructionMaterial);
}

void KAVEntryWidget::slot_entrydataScheduledDelivery_addButtonClicked()
{
    appendRow(entrygrids::ScheduledDelivery);
}

void KAVEntryWidget::slot_entrydataTelephoneNotice_addButtonClicked()
{
    appendRow(entrygrids::TelephoneNotice);
}

void KAVEntryWidget::slot_entrydataConcern_addButtonClicked()
{
    appendRow(entrygrids::Concern);
}

void KAVEntryWidget::slot_entrydataEquipment_addButtonClicked()
{
    appendRow(entrygrids::Equipment);
}

// Unlike appendRow(), this asks neither for a selected report nor for an unlocked one, so the
// lists can be printed from a finished report too. It needs only an open diary and the list
// service.
void KAVEntryWidget::printList(KAVListKind listKind)
{
    KAVListService *lists = kavServices().lists;
    if (!m_document || !lists)
        return;
    // A missing project model costs only the name: the printout still runs, with an empty one.
    KAVSqlTableModel *project = m_document->models().modelKav();
    const QString name = project ? project->valueById(ProjectRowId, QStringLiteral("name"), Qt::EditRole).toString()
                                 : QString();
    lists->runListPrintout(this, m_document, currentEntryId(), listKind, name);
}

void KAVEntryWidget::slot_pbPrintDfcyListClicked()
{
    printList(KAVListKind::Defects);
}

void KAVEntryWidget::slot_pbPrintObstructionListClicked()
{
    printList(KAVListKind::Obstructions);
}

void KAVEntryWidget::slot_pbPrintDelayListClicked()
{
    printList(KAVListKind::Delays);
}

void KAVEntryWidget::slot_pbPrintDirectiveListClicked()
{
    printList(KAVListKind::Directives);
}

void KAVEntryWidget::slot_pbPrintAuxiliaryServiceListClicked()
{
    printList(KAVListKind::AuxiliaryServices);
}

void KAVEntryWidget::slot_pbPrintMaterialListClicked()
{
    printList(KAVListKind::Materials);
}

void KAVEntryWidget::slot_pbPrintMeasureListClicked()
{
    printList(KAVListKind::Measures);
}

void KAVEntryWidget::slot_pbPrintDeliveryListClicked()
{
    printList(KAVListKind::Deliveries);
}

void KAVEntryWidget::slot_pbPrintTimeRecordingClicked()
{
    printList(KAVListKind::TimeRecording);
}

void KAVEntryWidget::slot_pbPrintEquipmentListClicked()
{
    printList(KAVListKind::Equipment);
}

// Both ids come with the signal and not from the current row; the first int is ignored. The
// workforce label is summed again only when the recording returns true, otherwise it keeps its
// text.
void KAVEntryWidget::slot_entrydataWorkforce_startTimeRecording(int, int workforceID, int entryID)
{
    if (m_document && kavRunTimeRecording(this, m_document, workforceID, entryID))
        updateWorkforceCount();
}

void KAVEntryWidget::slot_entrydataDfcy_startImageAssignDialog(int, int, int entryId)
{
    kavRunDefectPhotos(this, m_document, entryId);
}

// Opens the sketch editor on a blank sheet, then looks up the new image in the photo model of its
// group and has it displayed. A group outside 1 to 3 returns before anything opens, which lets the
// model selection below treat "neither 1 nor 2" as 3.
void KAVEntryWidget::createSketch(int group)
{
    KAVPhotoService *photoService = kavServices().photos;
    if (!m_document || !photoService || group < 1 || group > 3 || !acceptsNewRows())
        return;
    QPixmap pixmap(kavSketchSize());
    // A new QPixmap has undefined content, so it must be filled before the editor shows it.
    pixmap.fill(Qt::white);
    // Read once before the editor opens, so that the sketch and the photo model searched
    // afterwards belong to the same report.
    const int entryId = currentEntryId();
    const int imageId = photoService->runSketchEditor(this, m_document, entryId, pixmap, group);
    if (imageId == -1)
        return;
    KAVSqlTableModel *photos = group == 1   ? m_document->models().modelEntryPhoto1(entryId)
                               : group == 2 ? m_document->models().modelEntryPhoto2(entryId)
                                            : m_document->models().modelEntryPhoto3(entryId);
    if (!photos)
        return;
    // The search goes by rowCount(), so the rows are loaded first; a photo not yet fetched would
    // be missed.
    photos->fetchAll();
    // The loop ends at the first match because row is then no longer -1. Without a match, -1 is
    // passed on to emitDisplayPhotos().
    int row = -1;
    for (int r = 0; r < photos->rowCount() && row == -1; ++r) {
        if (photos->valueAt(r, QStringLiteral("photo_image_id"), Qt::EditRole).toInt() == imageId)
            row = r;
    }
    emitDisplayPhotos(group, row);
}

// Records first if the report has no dictation yet, then opens the player. An empty
// progress_audio_id converts to 0 and so counts as none; with an id of 5 the recording is skipped.
// If recordDictation() returns false, nothing is played.
void KAVEntryWidget::runProgressDictation()
{
    KAVDictationService *dictation = kavServices().dictation;
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports || m_currentRow == -1 || !dictation)
        return;
    // Fixed here so that the recording, the caption and both cells given to the player refer to
    // the same report.
    const int row = m_currentRow;
    if (reports->valueAt(row, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt() < 1
        && !dictation->recordDictation(this, m_document, row))
        return;

    const QString number = reports->valueAt(row, QStringLiteral("number"), Qt::EditRole).toString();
    // Cuts the number at its first bracket: "12 (3)" becomes "12". Without a bracket indexOf()
    // gives -1, and left(-1) returns the whole string. An author "AB" then makes it "12-AB".
    QString shown = number.left(number.indexOf(QLatin1Char('('))).trimmed();
    const QString author = reports->valueAt(row, QStringLiteral("user_id"), Qt::EditRole).toString().trimmed();
    if (!author.isEmpty())
        shown += QLatin1Char('-') + author;
    const QString caption = tr("Diktat zum Leistungsstand") + tr(" (Baubericht %1)").arg(shown);
    // The cell indexes are taken only now, so none is held while the recording dialog runs.
    if (dictation->playDictation(this, m_document, reports->fieldCellIndex(row, QStringLiteral("progress_audio_id")),
                                 reports->fieldCellIndex(row, QStringLiteral("progress")), caption))
        updateGui();
    else
        ovx::warning(this, tr("Audioplayer"), tr("Initialisierung des Audioplayers fehlgeschlagen."), ovx::BoxButton::Ok);
}

void KAVEntryWidget::startVelmora()
{
    KAVReportEditorService *editor = kavServices().reportEditor;
    if (m_document && editor)
        editor->startVelmora(this, m_document);
}

// The order is fixed: submit the form's edits, ask, import, set the master data mark, save. The
// save at the end runs whether or not there was anything to import.
void KAVEntryWidget::synchronise()
{
    if (!m_document || !m_mainWindow)
        return;
    const QString title = tr("Automatische Synchronisation");
    const QString question = tr("Die Datei wird vor dem Synchronisieren gespeichert!\nSynchronisieren fortsetzen?");
    // The report's edits are written first: they are what the question is about.
    const bool changed = !actionAskForSubmit() || m_document->changes().isChanged();
    // A false result of actionAskForSubmit() also counts as changed. A diary without changes is
    // synchronised without a question.
    if (changed && ovx::question(this, title, question, ovx::BoxButton::Yes | ovx::BoxButton::No) == ovx::BoxButton::No)
        return;

    KAVCloudSync *sync = m_mainWindow->cloudSync();
    const QString path = m_document->filepath();
    bool imported = false;
    bool masterDataIn = false;
    if (sync && sync->isSyncFile(path)) {
        // An empty folder name stands for no cloud folder and gives an empty list, so
        // pendingExchangeFiles() is asked only with a real one.
        const QString folder = sync->cloudFolder(false);
        const QStringList files = folder.isEmpty() ? QStringList() : sync->pendingExchangeFiles(path, folder);
        if (!files.isEmpty()) {
            masterDataIn = sync->importAllExchangeFiles(folder, files);
            imported = true;
            m_mainWindow->updateWindowTitle();
            // The import can bring in other reports, so the form returns to the first one instead
            // of keeping its old row.
            actionToFirst();
            updateGui();
        }
    }
    if (masterDataIn)
        m_document->marks().setMasterDataChanged();
    // The mark has to be set before this call, so that the save already runs with it.
    m_mainWindow->saveDocument(false, true);
    if (!imported)
        ovx::information(this, title, tr("Es liegen keine Importdateien vor."), ovx::BoxButton::Ok);
}
