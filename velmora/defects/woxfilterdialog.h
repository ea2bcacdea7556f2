#pragma once
// "Mängelliste drucken": the filter and sort of the printed defect list. Filters by creation
// date, deadline, company (with or without defects of no company), status, type, room,
// room-book number, priority and reduction, sorts by creation date, deadline or company, and
// chooses photos and plans in the list or as annexes. The whole choice is stored in the project
// (table filter_state) before every printout and on "Speichern und beenden" and restored when
// the dialog is built.
#include "woxdefectfilter.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class WOXDateEdit;
class WOXProject;

class WOXFilterDialog : public QDialog
{
    Q_OBJECT
public:
    // The filter of the list of that layout.
    WOXFilterDialog(WOXProject *project, WOXDefectListLayout layout, QWidget *parent = nullptr);

    // Runs the filter and hands the records to the printout for the output.
    void filterDefectRecords(ovx::PrintOutput output);
    // Restores the check boxes and choices from the stored filter.
    void loadFilterStates();
    // The filter as the controls hold it now.
    WOXDefectFilterSettings settings() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void slotCreationDateStateChanged(int state);
    void slotDeadlineStateChanged(int state);
    void slotCompanyStateChanged(int state);
    void slotDefectsWithoutCompanyStateChanged(int state);
    void slotTypeStateChanged(int state);
    void slotRoomnameStateChanged(int state);
    void slotRoombookNoStateChanged(int state);
    void slotPriorityStateChanged(int state);
    void slotStatusStateChanged(int state);
    void slotReductionStateChanged(int state);
    void slotSelectionListCheckAllClicked();
    void slotSelectionListUncheckAllClicked();
    void slotSelectionListReverseSeletionClicked();
    void slotResetFiltersClicked();
    void slotPDFClicked();
    void slotPrintClicked();
    void slotPrintPreviewClicked();
    void slotSaveClicked();
    void slotPrintPhotosInListChanged(int state);
    void slotPrintPhotosAsAnnexChanged(int state);
    void slotPrintPlansAsAnnexChanged(int state);
    void slotCreationDateFromEditingFinished();
    void slotCreationDateToEditingFinished();

private:
    void buildForm();
    // Today's date in the three date fields, all disabled; "mit Minderung", both choices disabled.
    void resetDatesAndReduction();
    void populate(QStandardItemModel *list, const QVector<WOXFilterChoice> &choices);
    QList<int> selectedIds(QStandardItemModel *list) const;
    QStringList selectedTexts(QStandardItemModel *list) const;
    void showList(QStandardItemModel *list);
    // The list of the first ticked list filter (company, status, type, room, room-book number,
    // priority), enabled; else the empty list, disabled.
    void showFirstTickedList();
    void setListEnabled(bool enabled);
    void listFilterStateChanged(QCheckBox *box, QStandardItemModel *list, int state);
    void setAllEntries(Qt::CheckState state);
    void showFilterUncheckNotice();
    void updateToolTips();
    void connectListFilters(bool on);
    void creationDateEdited(WOXDateEdit *edited);

    // The stored filter (table filter_state).
    void saveFilterStates();
    void restoreFilterState();
    void restoreListSelection(const QString &key);
    void restoreIds(QStandardItemModel *list, const QString &key);

    WOXProject *m_project;
    WOXDefectListLayout m_listLayout;
    QStandardItemModel *m_companies = nullptr;
    QStandardItemModel *m_statuses = nullptr;
    QStandardItemModel *m_types = nullptr;
    QStandardItemModel *m_roomnames = nullptr;
    QStandardItemModel *m_roombookNos = nullptr;
    QStandardItemModel *m_priorities = nullptr;
    QStandardItemModel *m_emptyList = nullptr;
    QStandardItemModel *m_currentList = nullptr;
    bool m_listTipShown = false;
    bool m_dateWarningPending = true;

    QCheckBox *cbCreationDate;
    WOXDateEdit *deCreationDateFrom;
    WOXDateEdit *deCreationDateTo;
    QCheckBox *cbDeadline;
    WOXDateEdit *deDeadline;
    QCheckBox *cbCompany;
    QCheckBox *cbDefectsWithoutCompany;
    QCheckBox *cbStatus;
    QCheckBox *cbType;
    QCheckBox *cbRoomname;
    QCheckBox *cbRoombookNo;
    QCheckBox *cbPriority;
    QCheckBox *cbReduction;
    QRadioButton *rbWithReduction;
    QRadioButton *rbWithoutReduction;
    QListView *lvSelectionList;
    QPushButton *pbSelectionListCheckAll;
    QPushButton *pbSelectionListUncheckAll;
    QPushButton *pbSelectionListReverseSeletion;
    QRadioButton *rbSortByCreationDate;
    QRadioButton *rbSortByDeadline;
    QRadioButton *rbSortByCompany;
    QRadioButton *rbSortAsc;
    QRadioButton *rbSortDesc;
    QButtonGroup *buttonGroup;
    QButtonGroup *buttonGroup_2;
    QCheckBox *cbPrintPhotosInList;
    QCheckBox *cbPrintPhotosAsAnnex;
    QCheckBox *cbPrintPlansAsAnnex;
    QLabel *lblFilterText;
    QPushButton *pbResetFilters;
    QPushButton *pbPrintPreview;
    QPushButton *pbPDF;
    QPushButton *pbPrint;
    QPushButton *pbSave;
    QPushButton *pbCancel;
};
