#pragma once
// The daily report form, the main window's central report editor: one report (a row of table
// entry) at a time on eight tabs, its seventeen report-level fields bound to the row through a
// data widget mapper, its fourteen category grids pointed at the report's models. Edits stay
// in the models until the report is submitted; every change of report discards what was not.
// Topics: kaventrywidget.cpp (construction, tabs, buttons, availability), kaventrywidget_report.cpp
// (changing the report, navigation, submit and revert, editable state),
// kaventrywidget_state.cpp (diary opened and closed, the state line), kaventrywidget_rows.cpp
// (new rows, time recording, photos, sketches, list printouts, dictation, synchronisation).
#include "kavreporteditorport.h"

#include <QDate>
#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <memory>

class KAVDataWidgetMapper;
enum class KAVListKind;
class KAVDocument;
class KAVEntryReportCommands;
class KAVMainWindow;
class KAVSqlTableModel;
namespace Ui {
class KAVEntryWidgetClass;
}

class KAVEntryWidget : public QWidget, public KAVReportEditorPort
{
    Q_OBJECT
public:
    explicit KAVEntryWidget(QWidget *parent = nullptr);
    ~KAVEntryWidget() override;

    // The title of the tab at that index in display order, as the last form built them; empty
    // outside the eight tabs.
    static QString tabName(int index);
    // Shows or hides "Synchronisieren" and nothing else.
    void setSynchButtonVisible(bool visible) override;

    KAVDocument *document() const { return m_document; }
    int currentRow() const override { return m_currentRow; }
    // The id of the report shown; 0 without one.
    int currentEntryId() const;
    // The report shown has changes that are not written to the working copy.
    bool isModified() const { return m_modified; }
    bool hasPrevious() const;
    bool hasNext() const;
    // Forgets the row shown without a change of report (no revert, the grids keep their
    // models); the commands on whole reports use it before they go to a report again.
    void clearCurrentRow() { m_currentRow = -1; }

    // The window whose synchronisation and saving the synchronisation button uses (not owned).
    void setMainWindow(KAVMainWindow *window);

    // The maker of the commands on whole reports, installed once by the program; forms built
    // later own the object it makes. Without one those commands are not offered.
    using ReportCommandsFactory = std::function<KAVEntryReportCommands *(KAVEntryWidget *form)>;
    static void setReportCommandsFactory(ReportCommandsFactory factory);
    bool hasReportCommands() const override { return m_reportCommands != nullptr; }

    // The line over the tabs: "<b>Projekt: …, Baubericht … vom …</b>", with the author on a
    // second line when there is one and " (Entwurf)" after the number of a draft. The values
    // are shown as typed (no HTML of their own).
    static QString entryInfoText(const QString &project, const QString &number, const QString &author,
                                 const QDate &date, bool finished);
    // The dictation button's icon for a recording status (1 pending, 2 completed, else none).
    static QString dictationIcon(int status);

signals:
    void currentRowChanged(int row);
    // The report list and the form's grids select that row (selectRowInLists).
    void listRowSelected(int row);
    // The report shown became editable or read-only; the form's grids follow.
    void editableChanged(bool editable);
    void displayPhotos1(int row);
    void displayPhotos2(int row);
    void displayPhotos3(int row);
    void displayPhotos4(int row);
    void displayPhotos5(int row);
    void doOpenHelp(int tab);

public slots:
    void updateGui() override;
    void slotDocumentOpened(KAVDocument *document);
    void slotDocumentClosed(KAVDocument *document);
    void actionToFirst() override;
    void actionToLast();
    void actionToNext();
    void actionToPrevious();
    void actionToInvalid();
    void actionGoto(int row, int tab = -1) override;
    bool actionGotoNumber(const QString &number);
    bool actionGotoDate(const QDate &date) override;
    int actionNew() override;
    void actionInsert() override;
    void actionCopy() override;
    void actionDelete() override;
    // Writes the shown report with all its category rows in one transaction. False when that
    // failed: the error was shown, nothing was written, and the edits stay, modified.
    bool actionSubmit();
    void actionRevert();
    void actionAlterNumber() override;
    void actionSettingsChangeUID() override;
    void actionEntryChangeUID() override;
    bool actionAskForSubmit() override;
    void selectRowInLists(int row) override;
    void slot_rehighlight();

    // The report list moves to another report: the grids store their layout for the report
    // left; a modified report is settled, then the row is shown; the grids take the layout
    // stored for the report entered. A report that cannot be written stays shown, and the list
    // selects it again.
    void saveGridLayouts(int reportId);
    void gotoListRow(int row);
    void restoreGridLayouts(int reportId);

    // Enables or disables everything that changes the report and tells the grids.
    void setEditable(bool editable);
    void updateWorkforceCount();
    // The grid hooks: the time recording of a workforce row and the defect photos of a report.
    void slot_entrydataWorkforce_startTimeRecording(int row, int workforceID, int entryID);
    void slot_entrydataDfcy_startImageAssignDialog(int row, int dfcyId, int entryId);

private slots:
    // The form's buttons: discard the edits after asking, finish the report, the progress
    // dictation, Velmora on this diary, the synchronisation of the diary.
    void revertAfterAsking();
    void finishReport();
    void runProgressDictation();
    void startVelmora();
    void synchronise();
    void dataChangedHandler(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    // New rows of the grids, at the end of the current report's category.
    void slot_entrydataAttendees_addButtonClicked();
    void slot_entrydataWorkforce_addButtonClicked();
    void slot_entrydataDelay_addButtonClicked();
    void slot_entrydataObstruction_addButtonClicked();
    void slot_entrydataDfcy_addButtonClicked();
    void slot_entrydataAcceptance_addButtonClicked();
    void slot_entrydataDirective_addButtonClicked();
    void slot_entrydataAuxiliaryService_addButtonClicked();
    void slot_entrydataConstructionMeasures_addButtonClicked();
    void slot_entrydataConstructionMaterial_addButtonClicked();
    void slot_entrydataScheduledDelivery_addButtonClicked();
    void slot_entrydataTelephoneNotice_addButtonClicked();
    void slot_entrydataConcern_addButtonClicked();
    void slot_entrydataEquipment_addButtonClicked();
    // The list printouts of the current report's categories.
    void slot_pbPrintDfcyListClicked();
    void slot_pbPrintObstructionListClicked();
    void slot_pbPrintDelayListClicked();
    void slot_pbPrintDirectiveListClicked();
    void slot_pbPrintAuxiliaryServiceListClicked();
    void slot_pbPrintMaterialListClicked();
    void slot_pbPrintMeasureListClicked();
    void slot_pbPrintDeliveryListClicked();
    void slot_pbPrintTimeRecordingClicked();
    void slot_pbPrintEquipmentListClicked();

private:
    // The help, photo, sketch, dictation, Velmora, synchronisation, discard and finish buttons.
    void connectButtons();
    void connectGrids();
    void setUpCompleters();
    // Binds the seventeen report-level fields to their columns of the model of all reports.
    void bindEntryFields();
    // Points the five report texts at their cells of the row shown.
    void bindReportTexts();
    // After the report model was read anew (a sort): the row shown is the row of the report
    // shown, found by its id; the fields keep what they hold.
    void followShownReport();
    // Points the grids at the report's category models with their columns and width rules.
    void showReportInGrids(int entryId);
    // The report model and the models of a report's rows, in submit order.
    QList<KAVSqlTableModel *> reportModels(int entryId) const;
    // Goes to row r of a non-empty diary and lets the lists select it; an empty diary shows none.
    void gotoAndPost(const std::function<int(int count)> &target);
    // Goes to the first report for which the test holds and lets the lists select its row;
    // false when there is none.
    bool gotoFirstMatch(const std::function<bool(int row)> &matches);
    // After a submit or a revert: the fields show the row again, the report is unmodified.
    void showSettledReport();
    void appendRow(int grid);
    void printList(KAVListKind listKind);
    // Lets the user draw a sketch for photo group 1 to 3 and shows its photo.
    void createSketch(int group);
    void emitDisplayPhotos(int group, int row);
    // The buttons whose part of the program is there.
    bool photosAvailable(int group) const;
    void applyAvailability();
    // Whether the report shown may take new rows (a report is shown and it is not finished).
    bool acceptsNewRows() const;
    void setFormFocus();

    std::unique_ptr<Ui::KAVEntryWidgetClass> ui;
    KAVDocument *m_document = nullptr;
    KAVDataWidgetMapper *m_mapper = nullptr;
    int m_currentRow = -1;
    // The id of the report shown, by which the form finds its row again after a sort.
    int m_shownEntryId = 0;
    bool m_modified = false;
    // Whether the report shown is editable, as updateGui last found it.
    bool m_editable = false;
    // The window is the form's ancestor and outlives it.
    KAVMainWindow *m_mainWindow = nullptr;
    std::unique_ptr<KAVEntryReportCommands> m_reportCommands;
};
