// The report shown: changing it, the navigation, the modified flag, submit and revert, and the
// editable state.
#include "kaventrywidget.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumenttransactions.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavdatawidgetmapper.h"
#include "kavhelpers.h"
#include "kavservices.h"
#include "kaventrywidgetgrids.h"
#include "kavspellcheckercompletertextedit.h"
#include "ovxerrorboxes.h"

#include <QHeaderView>
#include <QSqlError>

namespace {
const QString IdField = QStringLiteral("id");
constexpr QAbstractItemView::EditTriggers EditableTriggers(30);
constexpr QAbstractItemView::EditTriggers LockedTriggers(31);

// Puts roomname and roombook_number of a defect grid right after the description; a header
// that kept its moves (the same model again) stays as it is.
void moveDefectColumns(KAVTableView *grid)
{
    QHeaderView *header = grid->horizontalHeader();
    if (header->count() <= 7 || header->sectionsMoved())
        return;
    // moveSection works on visual positions. Starting from 0 1 2 3 4 5 6 7, the first move gives 0
    // 1 2 3 6 4 5 7 and the second 0 1 2 3 6 7 4 5. Swapping the two calls would give another
    // order.
    header->moveSection(6, 4);
    header->moveSection(7, 5);
}
} // namespace

// The order matters to actionSubmit, which passes the list on as it stands. The report model comes
// first and the grids last.
QList<KAVSqlTableModel *> KAVEntryWidget::reportModels(int entryId) const
{
    // The report row, then the rows that ride on rows of the grids (the time recording of the
    // workforce rows, the photos of the defects), written before the grids whose removals clean
    // them up, then the grids in their order.
    QList<KAVSqlTableModel *> models{m_document->models().modelEntryAll(), m_document->models().modelEntryTimeRecording(entryId),
                                     m_document->models().modelEntryPhoto2(entryId)};
    for (const entrygrids::Spec &spec : entrygrids::specs())
        models << (m_document->models().*spec.model)(entryId);
    // A report may lack one of these models; dropping null pointers here lets callers use each
    // entry unchecked.
    models.removeAll(nullptr);
    return models;
}

// Leaves the old report completely before entering the new one: signals off, edits reverted, row
// and id cleared, then fields, grids and texts bound and signals connected again. Edits not yet
// submitted are lost here, even when the target is the row already shown, so a caller that wants
// to keep them settles the report first, as gotoListRow does. A row that does not exist ends in
// the state without a report.
void KAVEntryWidget::actionGoto(int row, int tab)
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;

    if (m_currentRow != -1 && reports) {
        // The id has to be read while m_currentRow still names the old report, since the category
        // models are looked up by it.
        const int entryId = currentEntryId();
        // Disconnecting before actionRevert keeps the model signals of the revert from reaching
        // dataChangedHandler and followShownReport in the middle of the change.
        for (KAVSqlTableModel *model : reportModels(entryId))
            disconnect(model, nullptr, this, nullptr);
        // The receiver of these connections is the grid, not the form, so the loop above does not
        // remove them. Left in place, they would pile up with each visit to the same report.
        for (const entrygrids::Spec &spec : entrygrids::specs())
            disconnect((m_document->models().*spec.model)(entryId),
                       qOverload<const QModelIndex &>(&KAVSqlTableModel::setItemFocus), (*ui).*spec.view, nullptr);
        actionRevert();
    }

    m_currentRow = -1;
    m_shownEntryId = 0;
    // With 10 reports, rows 0 to 9 are accepted, while -1 and 10 leave m_currentRow at -1.
    // Fetching all rows first keeps a row that is not loaded yet from counting as missing.
    if (row >= -1 && reports) {
        reports->fetchAll();
        if (row < reports->rowCount())
            m_currentRow = row;
    }

    if (m_currentRow == -1) {
        for (const entrygrids::Spec &spec : entrygrids::specs())
            ((*ui).*spec.view)->setModel(nullptr);
        // The fields show no report's values.
        if (m_mapper)
            m_mapper->setCurrentRow(-1);
    } else {
        m_mapper->setCurrentRow(m_currentRow);
        const int entryId = currentEntryId();
        showReportInGrids(entryId);
        connect(reports, &QAbstractItemModel::dataChanged, this, &KAVEntryWidget::dataChangedHandler);
        // The time recording is saved and discarded with the report.
        if (KAVSqlTableModel *timeRecording = m_document->models().modelEntryTimeRecording(entryId))
            connect(timeRecording, &QAbstractItemModel::dataChanged, this, &KAVEntryWidget::dataChangedHandler);
        for (const entrygrids::Spec &spec : entrygrids::specs()) {
            KAVSqlTableModel *model = (m_document->models().*spec.model)(entryId);
            connect(model, &QAbstractItemModel::dataChanged, this, &KAVEntryWidget::dataChangedHandler);
            connect(model, qOverload<const QModelIndex &>(&KAVSqlTableModel::setItemFocus), (*ui).*spec.view,
                    &QAbstractItemView::setCurrentIndex);
        }
        // The tab argument counts from 1, so 3 opens the page at index 2. The default of -1 leaves
        // the current tab open.
        if (tab >= 1 && tab <= 7)
            ui->tabWidget->setCurrentIndex(tab - 1);

        bindReportTexts();
        // A sort of the report list reads the model anew: the form follows its report.
        m_shownEntryId = entryId;
        connect(reports, &QAbstractItemModel::modelReset, this, &KAVEntryWidget::followShownReport);
    }

    // Binding the fields and texts may have raised the flag through the new connections. It is
    // cleared last, before updateGui, and listeners of currentRowChanged find the form complete.
    m_modified = false;
    updateGui();
    emit currentRowChanged(m_currentRow);
}

void KAVEntryWidget::bindReportTexts()
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    const QList<QPair<KAVRichTextEdit *, QString>> texts{
        {ui->entrydataProgress, QStringLiteral("progress")},
        {ui->entrydataSpecialIncident, QStringLiteral("special_incidents")},
        {ui->entrydataIntervention, QStringLiteral("interventions")},
        {ui->entrydataTests, QStringLiteral("tests")},
        {ui->entrydataNotice, QStringLiteral("notice")},
    };
    // The position in the list doubles as the title kind, 0 for progress up to 4 for notice, so
    // reordering the list changes the titles.
    for (int position = 0; position < texts.size(); ++position) {
        KAVSpellCheckerCompleterTextEdit *editor = texts[position].first->editor();
        editor->setModel(reports);
        // The index belongs to one row of the model, so this has to run again whenever
        // m_currentRow changes or the model is reset.
        editor->setModelIndex(reports->fieldCellIndex(m_currentRow, texts[position].second));
        editor->setColumnName(texts[position].second);
        editor->setTitleKind(position);
    }
}

// Keeps the form on its report when rows change places: if the report with id 42 stood in row 2
// and stands in row 5 after the reset, only the row number and the bindings move. The modified
// flag stays as it is and currentRowChanged is not emitted. While actionGoto is under way
// m_shownEntryId is 0, and the function does nothing.
void KAVEntryWidget::followShownReport()
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports || m_currentRow == -1 || m_shownEntryId <= 0)
        return;
    // Edits not yet written stay in the fields, bound to the row the report stands in now.
    const int row = reports->rowById(m_shownEntryId);
    // When the id is no longer in the model, the old row number and bindings are kept.
    if (row < 0)
        return;
    // Set before bindReportTexts, which takes its cells from m_currentRow.
    m_currentRow = row;
    if (m_mapper)
        m_mapper->followRow(row);
    bindReportTexts();
}

void KAVEntryWidget::showReportInGrids(int entryId)
{
    for (int index = 0; index < entrygrids::GridCount; ++index) {
        const entrygrids::Spec &spec = entrygrids::specs()[index];
        KAVTableView *grid = (*ui).*spec.view;
        grid->setModel((m_document->models().*spec.model)(entryId));
        // Columns start hidden and are shown by name, so a column that the grid's spec does not
        // list stays out of sight.
        grid->hideAllColumns();
        for (const entrygrids::Column &column : spec.columns) {
            grid->setColumnHiddenByName(QString::fromLatin1(column.field), false);
            grid->setColumnWidthByName(QString::fromLatin1(column.field), column.width, column.value);
        }
        // A new model brings the header's own order back: the defect grid repeats its moves.
        if (index == entrygrids::Defects)
            moveDefectColumns(grid);
        grid->adjustColumnWidths();
        grid->setSortingEnabled(false);
    }
}

// The target function is asked only when there is at least one report, so it may rely on a count
// of 1 or more. The move itself goes through actionGoto and therefore drops unsubmitted edits.
void KAVEntryWidget::gotoAndPost(const std::function<int(int count)> &target)
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    int count = 0;
    if (reports) {
        reports->fetchAll();
        count = reports->rowCount();
    }
    if (count == 0) {
        actionGoto(-1);
        return;
    }
    const int row = target(count);
    actionGoto(row);
    emit listRowSelected(row);
}

void KAVEntryWidget::actionToFirst()
{
    gotoAndPost([](int) { return 0; });
}

void KAVEntryWidget::actionToLast()
{
    gotoAndPost([](int count) { return count - 1; });
}

void KAVEntryWidget::actionToNext()
{
    const int current = m_currentRow;
    // With 5 reports, row 3 leads to 4 and row 4 stays at 4. Without a report shown, -1 leads to
    // row 0.
    gotoAndPost([current](int count) { return qMin(count - 1, current + 1); });
}

void KAVEntryWidget::actionToPrevious()
{
    const int current = m_currentRow;
    // Row 0 stays at 0, and -1 also ends at row 0.
    gotoAndPost([current](int) { return qMax(0, current - 1); });
}

void KAVEntryWidget::actionToInvalid()
{
    actionGoto(-1);
}

// Scans in the model's current row order, so among several matches the first in that order wins.
// Without a match actionGoto is not called, and the report shown keeps its edits.
bool KAVEntryWidget::gotoFirstMatch(const std::function<bool(int row)> &matches)
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports)
        return false;
    reports->fetchAll();
    for (int row = 0; row < reports->rowCount(); ++row) {
        if (matches(row)) {
            actionGoto(row);
            emit listRowSelected(row);
            return true;
        }
    }
    return false;
}

bool KAVEntryWidget::actionGotoNumber(const QString &number)
{
    return gotoFirstMatch([this, &number](int row) { return m_document->numbers().entryNumberText(row) == number; });
}

bool KAVEntryWidget::actionGotoDate(const QDate &date)
{
    return gotoFirstMatch([this, &date](int row) {
        // A value that is no date converts to an invalid QDate, which equals another invalid one.
        // Called with an invalid date, the search stops at the first report without a date.
        return m_document->models().modelEntryAll()->valueAt(row, QStringLiteral("inspection_date"), Qt::EditRole).toDate()
               == date;
    });
}

// Relies on sender(), so it works only as a slot of the models' dataChanged signals.
void KAVEntryWidget::dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    auto *model = qobject_cast<KAVSqlTableModel *>(sender());
    if (model && model->tableName() == QLatin1String("entry")) {
        // The entry model holds all reports, so only a change that covers the shown row counts. A
        // change of rows 3 to 5 marks row 4 as modified, but not row 6. The other connected models
        // hold rows of the shown report alone, and any change there counts.
        if (m_currentRow >= topLeft.row() && m_currentRow <= bottomRight.row())
            m_modified = true;
    } else {
        m_modified = true;
    }
    updateGui();
}

bool KAVEntryWidget::actionSubmit()
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!m_mapper || !reports)
        return true;
    // Brings the field values into the report model before anything is written; submitTogether
    // sees only what the models hold.
    m_mapper->submit();
    // Without a report shown there is no id to look up category models by, so the report model
    // goes alone.
    const QList<KAVSqlTableModel *> models =
        m_currentRow != -1 ? reportModels(currentEntryId()) : QList<KAVSqlTableModel *>{reports};
    QSqlError error;
    if (!m_document->transactions().submitTogether(models, &error)) {
        reportSqlError(tr("Der Bericht konnte nicht gespeichert werden."), error);
        // Nothing was written: the edits stay in the form, and the report stays modified.
        m_modified = true;
        updateGui();
        return false;
    }
    showSettledReport();
    return true;
}

// Reverts the category models first and the report model last, then refills the fields from it.
// revertAll on the report model covers pending changes in all its rows, not just the shown one.
void KAVEntryWidget::actionRevert()
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports)
        return;
    if (m_currentRow != -1) {
        for (KAVSqlTableModel *model : reportModels(currentEntryId())) {
            if (model != reports)
                model->revertAll();
        }
    }
    reports->revertAll();
    showSettledReport();
}

// The flag is cleared after the mapper has reloaded the row, because signals sent during a submit
// or revert may have set it.
void KAVEntryWidget::showSettledReport()
{
    if (m_mapper)
        m_mapper->setCurrentRow(m_currentRow);
    m_modified = false;
    updateGui();
}

// Taking the focus away from an open cell editor makes it hand over its value, which is why this
// comes before the mapper's submit.
void KAVEntryWidget::setFormFocus()
{
    setFocus(Qt::OtherFocusReason);
}

// True means the caller may go on: nothing is shown, nothing was changed, or the changes were
// written. False means the submit failed and the edits are still in the form.
bool KAVEntryWidget::actionAskForSubmit()
{
    if (!m_mapper || !m_document || m_currentRow == -1)
        return true;
    setFormFocus();
    // A field changed while it had no focus (a completion, a colour) hands its value over too.
    m_mapper->submit();
    // m_modified is up to date here because the submit above reaches dataChangedHandler through
    // the model's signal.
    return !m_modified || actionSubmit();
}

void KAVEntryWidget::selectRowInLists(int row)
{
    emit listRowSelected(row);
}

void KAVEntryWidget::saveGridLayouts(int reportId)
{
    for (const entrygrids::Spec &spec : entrygrids::specs())
        ((*ui).*spec.view)->saveLayoutOfReport(reportId);
}

void KAVEntryWidget::restoreGridLayouts(int reportId)
{
    for (const entrygrids::Spec &spec : entrygrids::specs())
        ((*ui).*spec.view)->restoreLayoutOfReport(reportId);
}

// Unlike the other navigation, this saves first: the revert inside actionGoto then finds nothing
// left to discard.
void KAVEntryWidget::gotoListRow(int row)
{
    if (m_mapper && m_document && m_currentRow != -1) {
        // A cell editor or field still open hands its value over first: only then is it known
        // whether the report was changed.
        setFormFocus();
        m_mapper->submit();
        if (m_modified && !actionSubmit()) {
            // The report stays shown with its edits; the list selects it again.
            emit listRowSelected(m_currentRow);
            return;
        }
    }
    actionGoto(row);
}

void KAVEntryWidget::revertAfterAsking()
{
    if (ovx::question(this, tr("Änderungen verwerfen"), tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No)
        != ovx::BoxButton::No)
        actionRevert();
}

// Changes only widget states and m_editable, which is set before the signal so that receivers
// already read the new value.
void KAVEntryWidget::setEditable(bool editable)
{
    m_editable = editable;
    emit editableChanged(editable);

    for (QWidget *field : std::initializer_list<QWidget *>{
             ui->entrydataInspectionDate, ui->entrydataInspectionTimeFrom, ui->entrydataInspectionTimeTo,
             ui->entrydataEnvWeather1, ui->entrydataEnvWeather2, ui->entrydataEnvWeather3,
             ui->entrydataEnvTemperature, ui->entrydataEnvHumidity, ui->entrydataEnvTime, ui->entrydataProgress,
             ui->entrydataSpecialIncident, ui->entrydataIntervention, ui->entrydataTests, ui->entrydataNotice,
             ui->entrydataConstructionMaterialSample, ui->entrydataPrintTelephoneNotice, ui->entrydataPrintNotice})
        field->setEnabled(editable);
    // Buttons whose part of the program is missing stay disabled. A finished report's photos
    // can still be looked at: the photo manager shows them read-only.
    const QList<QPushButton *> photos{ui->pushButtonPhotos1, ui->pushButtonPhotos2, ui->pushButtonPhotos3,
                                      ui->pushButtonPhotos4, ui->pushButtonPhotos5};
    // Groups count from 1 and the list from 0, so group 1 is the button at index 0. These buttons
    // depend on a report being shown, not on editable.
    for (int group = 1; group <= photos.size(); ++group)
        photos[group - 1]->setEnabled(m_document && m_currentRow != -1 && photosAvailable(group));
    const KAVServices &services = kavServices();
    // A sketch ends up as a photo of its group, so the sketch buttons need the photo service.
    const bool sketches = services.photos;
    for (QPushButton *button : {ui->pushButtonSketch1, ui->pushButtonSketch2, ui->pushButtonSketch3})
        button->setEnabled(editable && sketches);
    ui->pbAudio->setEnabled(editable && services.dictation);
    ui->pushButtonFinish->setEnabled(editable && hasReportCommands());

    for (const entrygrids::Spec &spec : entrygrids::specs()) {
        KAVTableView *grid = (*ui).*spec.view;
        grid->setDragEnabled(editable);
        grid->setAcceptDrops(editable);
        grid->setDropIndicatorShown(editable);
        if (editable) {
            grid->setEditTriggers(EditableTriggers);
            grid->setSelectionMode(QAbstractItemView::SingleSelection);
            grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        } else {
            grid->setEditTriggers(LockedTriggers);
            grid->setSelectionMode(QAbstractItemView::NoSelection);
        }
    }
}
