/*
 * Sets up the report form: it connects the buttons and grids to the form's slots, gives the text
 * fields their word completion and forwards the commands on whole reports to a separate object.
 * That object comes from a factory shared by all forms, which has to be set before a form is
 * constructed. The grids are described by one table, entrygrids::specs(), which the setup loops
 * walk through. The current row is an index into the open diary's model of all reports, and -1
 * means no report. Help and photos count as available when something is connected to their
 * signals.
 */
#include "kaventrywidget.h"
#include "kavdocumentmodels.h"

#include "completerlists.h"
#include "kavallentrytablemodel.h"
#include "kavcompleter.h"
#include "kavdatawidgetmapper.h"
#include "kaventryreportcommands.h"
#include "kaventrywidgetgrids.h"
#include "kavshellglobals.h"
#include "kavservices.h"
#include "kavspellcheckercompletertextedit.h"

#include <QMetaMethod>

namespace {
// The static inside the function is created on first use, so the factory can be set at any time,
// even during static initialisation. The reference serves both the setter and the constructor.
KAVEntryWidget::ReportCommandsFactory &reportCommandsFactory()
{
    static KAVEntryWidget::ReportCommandsFactory factory;
    return factory;
}

// Word-list numbers of the report's own fields.
constexpr int EntryTableNumber = 14;
// Edit triggers of an editable grid: double click, selected click, edit key, any key.
constexpr QAbstractItemView::EditTriggers EditableTriggers(30);
// Fields whose width follows the display scale outside 0.9 to 1.1.
constexpr int NarrowFieldWidth = 52;
// Applied to two photo buttons, and only when the display scale lies outside the same limits.
constexpr int PhotoButtonHeight = 24;
} // namespace

// Defined beside the form, which holds such an object, so the form can be linked without an
// implementation of the commands.
KAVEntryReportCommands::~KAVEntryReportCommands() = default;

namespace entrygrids {
// One entry for each grid: its view in the form, the document's model for it, the function that
// appends a row, and its columns. The order is binding, because connectGrids pairs the entries
// with its slots by position.
const QVector<Spec> &specs()
{
    using Ui = Ui::KAVEntryWidgetClass;
    using D = KAVDocumentModels;
    // Fixed widths and shares can be mixed in one grid: the workforce grid gives person_count 30
    // and man_hours 70 as fixed widths, and its other three columns share the rest as 30, 30 and
    // 40.
    constexpr ovx::ColumnWidth Px = ovx::ColumnWidth::Fixed;
    constexpr ovx::ColumnWidth Pc = ovx::ColumnWidth::ShareOfRest;
    // Built once and used by every form. The entries hold pointers to members instead of objects,
    // so the same table fits any form and any diary.
    static const QVector<Spec> grids{
        {&Ui::entrydataAttendees, &D::modelEntryAttendee, &D::appendEntryAttendee,
         {{"company_id", Pc, 50}, {"comment", Pc, 50}}},
        {&Ui::entrydataWorkforce, &D::modelEntryWorkforce, &D::appendEntryWorkforce,
         {{"company_id", Pc, 30}, {"comment", Pc, 30}, {"person_count", Px, 30}, {"person_type", Pc, 40},
          {"man_hours", Px, 70}}},
        {&Ui::entrydataDelay, &D::modelEntryDelay, &D::appendEntryDelay,
         {{"description", Pc, 37}, {"company_id", Pc, 37}, {"date", Pc, 16}}},
        {&Ui::entrydataObstruction, &D::modelEntryObstruction, &D::appendEntryObstruction,
         {{"description", Pc, 37}, {"company_id", Pc, 37}, {"date", Pc, 16}}},
        {&Ui::entrydataDfcy, &D::modelEntryDfcy, &D::appendEntryDfcy,
         {{"roomname", Pc, 15}, {"roombook_number", Pc, 15}, {"description", Pc, 40}, {"company_id", Pc, 30},
          {"date", Px, 70}, {"image_cnt", Px, 40}}},
        {&Ui::entrydataAcceptance, &D::modelEntryAcceptance, &D::appendEntryAcceptance,
         {{"description", Pc, 50}, {"company_id", Pc, 50}}},
        {&Ui::entrydataDirective, &D::modelEntryDirective, &D::appendEntryDirective,
         {{"description", Pc, 50}, {"company_id", Pc, 50}}},
        {&Ui::entrydataAuxiliaryService, &D::modelEntryAuxiliaryservice, &D::appendEntryAuxiliaryservice,
         {{"description", Pc, 50}, {"company_id", Pc, 50}}},
        {&Ui::entrydataConstructionMeasures, &D::modelEntryConstructionmeasure, &D::appendEntryConstructionmeasure,
         {{"description", Pc, 18}, {"timefrom", Pc, 14}, {"timeto", Pc, 14}, {"location", Pc, 18}, {"kks", Pc, 18},
          {"company_id", Pc, 18}}},
        {&Ui::entrydataConstructionMaterial, &D::modelEntryConstructionmaterial, &D::appendEntryConstructionmaterial,
         {{"company_id", Pc, 17}, {"material", Pc, 21}, {"quantity", Px, 60}, {"unit", Px, 60}, {"process", Pc, 12},
          {"note", Pc, 14}, {"material_temperature", Px, 35}, {"conditions", Pc, 12}, {"workflow", Pc, 12},
          {"document", Pc, 12}}},
        {&Ui::entrydataScheduledDelivery, &D::modelEntryScheduleddelivery, &D::appendEntryScheduleddelivery,
         {{"deliverynumber", Pc, 10}, {"deliveryindex", Pc, 10}, {"deliverydate", Pc, 20}, {"company_id", Pc, 20},
          {"comment", Pc, 20}, {"document", Pc, 20}}},
        {&Ui::entrydataTelephoneNotice, &D::modelEntryTelephoneNotice, &D::appendEntryTelephoneNotice,
         {{"description", Pc, 42}, {"company_id", Pc, 42}, {"time", Pc, 16}}},
        {&Ui::entrydataConcern, &D::modelEntryConcern, &D::appendEntryConcern,
         {{"description", Pc, 50}, {"company_id", Pc, 50}}},
        {&Ui::entrydataEquipment, &D::modelEntryEquipment, &D::appendEntryEquipment,
         {{"equipment", Pc, 20}, {"operating_zone", Pc, 21}, {"company_id", Pc, 20}, {"entry_time", Px, 50},
          {"exit_time", Px, 50}, {"operating_time", Px, 60}, {"downtime", Px, 60}, {"downtime_reasons", Pc, 22},
          {"comment", Pc, 17}}},
    };
    return grids;
}
} // namespace entrygrids

// Takes effect for forms constructed afterwards; an existing form keeps the command object it has,
// or none, because the constructor asks the factory just once.
void KAVEntryWidget::setReportCommandsFactory(ReportCommandsFactory factory)
{
    reportCommandsFactory() = std::move(factory);
}

// setupUi has to come first, as all later steps use the widgets it creates.
KAVEntryWidget::KAVEntryWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::KAVEntryWidgetClass>())
{
    ui->setupUi(this);
    connectButtons();
    // The factory receives the form while it is still being set up, before the grids and
    // completers are ready, so it should do no more than keep the pointer, as the constructor of
    // KAVEntryReportActions does.
    if (reportCommandsFactory())
        m_reportCommands.reset(reportCommandsFactory()(this));

    const float scale = kavDisplayScale();
    // Between 0.9 and 1.1 the fields keep the widths of the form file; both limits themselves
    // already count as outside.
    if (scale <= 0.9f || scale >= 1.1f) {
        // At a scale of 1.5 this gives 52 * 0.9 * 1.5 = 70.2, cut to 70; at 0.8 it gives 37.44,
        // cut to 37.
        const int width = int(NarrowFieldWidth * 0.9f * scale);
        for (QWidget *field : {static_cast<QWidget *>(ui->entrydataInspectionTimeFrom),
                               static_cast<QWidget *>(ui->entrydataInspectionTimeTo),
                               static_cast<QWidget *>(ui->entrydataEnvTemperature),
                               static_cast<QWidget *>(ui->entrydataEnvHumidity),
                               static_cast<QWidget *>(ui->entrydataEnvTime)})
            field->setMaximumWidth(width);
        ui->pushButtonPhotos2->setMaximumHeight(PhotoButtonHeight);
        ui->pushButtonPhotos3->setMaximumHeight(PhotoButtonHeight);
    }

    // The titles are collected in page order, since tabName later asks for them by page index.
    QStringList titles;
    for (int page = 0; page < ui->tabWidget->count(); ++page)
        titles << ui->tabWidget->tabText(page);
    setReportTabTitles(titles);
    updateGui();

    connectGrids();
    connect(ui->pushButtonSave, &QPushButton::clicked, this, &KAVEntryWidget::actionSubmit);
    // Each button stands next to its slot, so the order of this list has no effect, unlike that of
    // the add slots in connectGrids.
    const QList<QPair<QPushButton *, void (KAVEntryWidget::*)()>> printButtons{
        {ui->pbPrintTimeRecording, &KAVEntryWidget::slot_pbPrintTimeRecordingClicked},
        {ui->pbPrintEquipmentList, &KAVEntryWidget::slot_pbPrintEquipmentListClicked},
        {ui->pbPrintDfcyList, &KAVEntryWidget::slot_pbPrintDfcyListClicked},
        {ui->pbPrintObstructionList, &KAVEntryWidget::slot_pbPrintObstructionListClicked},
        {ui->pbPrintDelayList, &KAVEntryWidget::slot_pbPrintDelayListClicked},
        {ui->pbPrintDirectiveList, &KAVEntryWidget::slot_pbPrintDirectiveListClicked},
        {ui->pbPrintAuxiliaryServiceList, &KAVEntryWidget::slot_pbPrintAuxiliaryServiceListClicked},
        {ui->pbPrintMaterialList, &KAVEntryWidget::slot_pbPrintMaterialListClicked},
        {ui->pbPrintMeasureList, &KAVEntryWidget::slot_pbPrintMeasureListClicked},
        {ui->pbPrintDeliveryList, &KAVEntryWidget::slot_pbPrintDeliveryListClicked},
    };
    for (const auto &button : printButtons)
        connect(button.first, &QPushButton::clicked, this, button.second);
    connect(ui->entrydataWorkforce, &KAVTableView::mouseClick4TimeRecording, this,
            &KAVEntryWidget::slot_entrydataWorkforce_startTimeRecording);
    connect(ui->entrydataDfcy, &KAVTableView::mouseClick4DeficienyImageDialog, this,
            &KAVEntryWidget::slot_entrydataDfcy_startImageAssignDialog);
    // The grid announces a removal before it marks the row.
    connect(ui->entrydataWorkforce, &KAVTableView::signalButtonDeleteClicked, this,
            &KAVEntryWidget::updateWorkforceCount);

    for (const entrygrids::Spec &spec : entrygrids::specs()) {
        // The table's member pointer is applied to this form's own ui object, which yields this
        // form's grid.
        KAVTableView *grid = (*ui).*spec.view;
        // Like the report list, the grids hear of a row to select and of the editable state
        // after the event loop.
        connect(this, &KAVEntryWidget::listRowSelected, grid, &KAVTableView::selectRowById, Qt::QueuedConnection);
        connect(this, &KAVEntryWidget::editableChanged, grid, &KAVTableView::setButtonsEnabled, Qt::QueuedConnection);
        // The value 30 is 2 + 4 + 8 + 16, which leaves out CurrentChanged (1): merely moving to
        // another cell does not open an editor.
        grid->setEditTriggers(EditableTriggers);
        grid->setDragEnabled(true);
        grid->setAcceptDrops(true);
        grid->setDropIndicatorShown(true);
        // Together with the next line this limits a grid to one selected row, selected over its
        // whole width.
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    }

    // Needs the fields from setupUi, whose editors become the targets of the completers.
    setUpCompleters();

    // Save and revert start both disabled and hidden. These are separate states, so code that
    // offers the buttons has to change both; their clicks are already connected.
    ui->pushButtonSave->setEnabled(false);
    ui->pushButtonSave->hide();
    ui->pushButtonRevert->setEnabled(false);
    ui->pushButtonRevert->hide();
    ui->pbSynch->setStyleSheet(QStringLiteral("text-align:left;"));
    // Hidden until setSynchButtonVisible shows it.
    ui->pbSynch->hide();

    for (KAVRichTextEdit *field : {ui->entrydataProgress, ui->entrydataSpecialIncident, ui->entrydataIntervention,
                                   ui->entrydataTests, ui->entrydataNotice}) {
        field->editor()->setLargeEditorButtonEnabled(true);
        field->editor()->placeLargeEditorButton();
    }
}

// Defaulted here, where the types behind the form's owning pointers are complete, as a unique_ptr
// needs to delete them.
KAVEntryWidget::~KAVEntryWidget() = default;

// Help topics, photo groups and sketch groups count from 1 while the arrays count from 0, hence
// the index minus 1 in each loop. The position of a button in its array therefore decides what it
// opens.
void KAVEntryWidget::connectButtons()
{
    const QPushButton *const help[] = {ui->pushButton_help1, ui->pushButton_help2, ui->pushButton_help3,
                                       ui->pushButton_help4, ui->pushButton_help5, ui->pushButton_help6,
                                       ui->pushButton_help7, ui->pushButton_help8};
    // The lambda captures topic by value, because the loop variable no longer exists when the
    // button is clicked.
    for (int topic = 1; topic <= 8; ++topic)
        connect(help[topic - 1], &QPushButton::clicked, this, [this, topic] { emit doOpenHelp(topic); });
    const QPushButton *const photos[] = {ui->pushButtonPhotos1, ui->pushButtonPhotos2, ui->pushButtonPhotos3,
                                         ui->pushButtonPhotos4, ui->pushButtonPhotos5};
    // The button belongs to a group as a whole, so -1 is sent in place of a row.
    for (int group = 1; group <= 5; ++group)
        connect(photos[group - 1], &QPushButton::clicked, this, [this, group] { emitDisplayPhotos(group, -1); });
    const QPushButton *const sketches[] = {ui->pushButtonSketch1, ui->pushButtonSketch2, ui->pushButtonSketch3};
    for (int group = 1; group <= 3; ++group)
        connect(sketches[group - 1], &QPushButton::clicked, this, [this, group] { createSketch(group); });
    connect(ui->pushButtonRevert, &QPushButton::clicked, this, &KAVEntryWidget::revertAfterAsking);
    // Goes to the form's own slot, not to the command object, so the connection also holds for a
    // form without commands, where the click does nothing.
    connect(ui->pushButtonFinish, &QPushButton::clicked, this, &KAVEntryWidget::finishReport);
    connect(ui->pbAudio, &QPushButton::clicked, this, &KAVEntryWidget::runProgressDictation);
    connect(ui->pbStartVelmora, &QPushButton::clicked, this, &KAVEntryWidget::startVelmora);
    connect(ui->pbSynch, &QPushButton::clicked, this, &KAVEntryWidget::synchronise);
}

void KAVEntryWidget::connectGrids()
{
    // Must keep the order of entrygrids::specs(): index 4, for example, is the entrydataDfcy grid
    // in both. Swapping two entries would make one grid's add button run another grid's slot.
    const QList<void (KAVEntryWidget::*)()> addSlots{
        &KAVEntryWidget::slot_entrydataAttendees_addButtonClicked,
        &KAVEntryWidget::slot_entrydataWorkforce_addButtonClicked,
        &KAVEntryWidget::slot_entrydataDelay_addButtonClicked,
        &KAVEntryWidget::slot_entrydataObstruction_addButtonClicked,
        &KAVEntryWidget::slot_entrydataDfcy_addButtonClicked,
        &KAVEntryWidget::slot_entrydataAcceptance_addButtonClicked,
        &KAVEntryWidget::slot_entrydataDirective_addButtonClicked,
        &KAVEntryWidget::slot_entrydataAuxiliaryService_addButtonClicked,
        &KAVEntryWidget::slot_entrydataConstructionMeasures_addButtonClicked,
        &KAVEntryWidget::slot_entrydataConstructionMaterial_addButtonClicked,
        &KAVEntryWidget::slot_entrydataScheduledDelivery_addButtonClicked,
        &KAVEntryWidget::slot_entrydataTelephoneNotice_addButtonClicked,
        &KAVEntryWidget::slot_entrydataConcern_addButtonClicked,
        &KAVEntryWidget::slot_entrydataEquipment_addButtonClicked,
    };
    const QVector<entrygrids::Spec> &specs = entrygrids::specs();
    // The loop runs to GridCount and not to the length of either list, so a further grid needs an
    // entry in specs(), a slot at the same position and a matching GridCount.
    for (int grid = 0; grid < entrygrids::GridCount; ++grid)
        connect((*ui).*specs[grid].view, &KAVTableView::signalButtonAddClicked, this, addSlots[grid]);
}

// All fields here use the same table number, EntryTableNumber, and are told apart by a column
// number: 1 to 3 for the weather fields, 5 to 9 for the long texts.
void KAVEntryWidget::setUpCompleters()
{
    const QList<QPair<KAVCompleterLineEdit *, QString>> weather{
        {ui->entrydataEnvWeather1, tr("Witterung Bewölkung")},
        {ui->entrydataEnvWeather2, tr("Witterung Niederschlag")},
        {ui->entrydataEnvWeather3, tr("Witterung Wind")},
    };
    for (int i = 0; i < weather.size(); ++i) {
        // i + 1 turns the list position into the column number, so entrydataEnvWeather1 gets 1 and
        // entrydataEnvWeather3 gets 3.
        weather[i].first->setCompleterInfo(0, weather[i].second, EntryTableNumber, QString(), i + 1);
        // Takes no arguments and so relies on the information set just before.
        weather[i].first->createCompleter();
    }
    // regIdx does not identify a field, since 0 and 4 each occur twice below; the column does.
    struct LongText {
        KAVRichTextEdit *field;
        int regIdx;
        QString tableGroup;
        int column;
    };
    const QList<LongText> texts{
        {ui->entrydataProgress, 0, tr("Leistungsstand"), 5},
        {ui->entrydataTests, 4, tr("Prüfungen"), 6},
        {ui->entrydataIntervention, 3, tr("Eingriffe"), 7},
        {ui->entrydataSpecialIncident, 0, tr("Vorkommnisse"), 8},
        {ui->entrydataNotice, 4, tr("Notizen"), 9},
    };
    for (const LongText &text : texts) {
        // The long texts are edited in an inner editor, so the completer is given that editor and
        // not the surrounding field.
        auto *completer = new KAVCompleter(text.regIdx, text.tableGroup, EntryTableNumber, QString(), text.column,
                                           text.field->editor());
        text.field->setCompleter(completer);
    }
}

QString KAVEntryWidget::tabName(int index)
{
    return reportTabTitle(index);
}

void KAVEntryWidget::setSynchButtonVisible(bool visible)
{
    ui->pbSynch->setVisible(visible);
}

void KAVEntryWidget::setMainWindow(KAVMainWindow *window)
{
    m_mainWindow = window;
}

// 0 means no diary, no report model or no current report. The report commands use the same value
// for a report that was not made.
int KAVEntryWidget::currentEntryId() const
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports || m_currentRow < 0)
        return 0;
    return reports->valueAt(m_currentRow, QStringLiteral("id"), Qt::EditRole).toInt();
}

bool KAVEntryWidget::hasPrevious() const
{
    // Row 0 is the first report, so only rows from 1 on have one before them; without a report the
    // answer is false as well.
    return m_currentRow != -1 && m_currentRow > 0;
}

bool KAVEntryWidget::hasNext() const
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports || m_currentRow == -1)
        return false;
    // Without this, rowCount could cover just the rows loaded so far, and the last loaded report
    // would pass for the last one of the diary.
    reports->fetchAll();
    // With five reports, row 3 gives 3 < 4 and has a next one, row 4 does not.
    return m_currentRow < reports->rowCount() - 1;
}

// Each group has a signal of its own, which lets photosAvailable ask for a single group whether
// anyone listens. A group outside 1 to 5 is ignored.
void KAVEntryWidget::emitDisplayPhotos(int group, int row)
{
    switch (group) {
    case 1:
        emit displayPhotos1(row);
        break;
    case 2:
        emit displayPhotos2(row);
        break;
    case 3:
        emit displayPhotos3(row);
        break;
    case 4:
        emit displayPhotos4(row);
        break;
    case 5:
        emit displayPhotos5(row);
        break;
    default:
        break;
    }
}

bool KAVEntryWidget::photosAvailable(int group) const
{
    // Listed in group order, since the group minus 1 is the index. The array is built once, as the
    // signals are the same for all forms.
    static const QMetaMethod photoSignals[] = {QMetaMethod::fromSignal(&KAVEntryWidget::displayPhotos1),
                                               QMetaMethod::fromSignal(&KAVEntryWidget::displayPhotos2),
                                               QMetaMethod::fromSignal(&KAVEntryWidget::displayPhotos3),
                                               QMetaMethod::fromSignal(&KAVEntryWidget::displayPhotos4),
                                               QMetaMethod::fromSignal(&KAVEntryWidget::displayPhotos5)};
    // The range is tested first, because group 0 or 6 would read outside the array.
    return group >= 1 && group <= 5 && isSignalConnected(photoSignals[group - 1]);
}

// Looks at the connections, the services and the diary at the moment of the call. A receiver
// connected later, or a diary opened or closed, shows in the buttons only after another call.
void KAVEntryWidget::applyAvailability()
{
    // The main window shows the help page of a topic once the help is there.
    const bool help = isSignalConnected(QMetaMethod::fromSignal(&KAVEntryWidget::doOpenHelp));
    for (QPushButton *button : {ui->pushButton_help1, ui->pushButton_help2, ui->pushButton_help3, ui->pushButton_help4,
                                ui->pushButton_help5, ui->pushButton_help6, ui->pushButton_help7, ui->pushButton_help8})
        button->setEnabled(help);
    const KAVServices &services = kavServices();
    const bool lists = services.lists;
    // Printing a list needs both the list service and an open diary, so without either of them
    // these buttons are disabled.
    for (QPushButton *button : {ui->pbPrintTimeRecording, ui->pbPrintEquipmentList, ui->pbPrintDfcyList,
                                ui->pbPrintObstructionList, ui->pbPrintDelayList, ui->pbPrintDirectiveList,
                                ui->pbPrintAuxiliaryServiceList, ui->pbPrintMaterialList, ui->pbPrintMeasureList,
                                ui->pbPrintDeliveryList})
        button->setEnabled(lists && m_document);
    // Depends on a service of its own and can therefore be enabled while the list buttons are not.
    ui->pbStartVelmora->setEnabled(services.reportEditor && m_document);
}

// ---- Commands on whole reports -----------------------------------------------------------

int KAVEntryWidget::actionNew()
{
    // Without a command object the result is the same -1 as for a report that was not made, so a
    // caller needs no separate case.
    return m_reportCommands ? m_reportCommands->actionNew() : -1;
}

void KAVEntryWidget::actionInsert()
{
    // Without a command object the call does nothing and gives no message; the other forwarding
    // slots below do the same.
    if (m_reportCommands)
        m_reportCommands->actionInsert();
}

void KAVEntryWidget::actionCopy()
{
    if (m_reportCommands)
        m_reportCommands->actionCopy();
}

void KAVEntryWidget::actionDelete()
{
    if (m_reportCommands)
        m_reportCommands->actionDelete();
}

void KAVEntryWidget::actionAlterNumber()
{
    if (m_reportCommands)
        m_reportCommands->actionAlterNumber();
}

void KAVEntryWidget::actionSettingsChangeUID()
{
    if (m_reportCommands)
        m_reportCommands->actionSettingsChangeUID();
}

void KAVEntryWidget::actionEntryChangeUID()
{
    if (m_reportCommands)
        m_reportCommands->actionEntryChangeUID();
}

// Reached by a click on pushButtonFinish as well as by a direct call; the question, the
// transaction and showing the report again are all up to the command object.
void KAVEntryWidget::finishReport()
{
    if (m_reportCommands)
        m_reportCommands->finishReport();
}
