#pragma once
// "Mangel bearbeiten": the modal editor of one defect row. Most fields are bound to the row
// through a data-widget mapper; company, plan and status are chosen in combo boxes whose
// special entries create a company, import a plan, remove the plan assignment or create a
// status on the spot. Edits stay pending in the project's models: OK submits them and decides
// whether the project and the defect's diary-change mark count as modified; Cancel reverts them
// but keeps what sub-dialogs stored already (the photo count, a confirmed plan assignment).
#include <QDialog>
#include <QHash>
#include <QModelIndex>
#include <QStringList>
#include <QVariant>

class QAction;
class QCheckBox;
class QComboBox;
class QDataWidgetMapper;
class QDialogButtonBox;
class WOXPlanGraphicsScene;
class QLabel;
class QLineEdit;
class QPushButton;
class WOXCompleterLineEdit;
class WOXDateEdit;
class WOXDefectHost;
class WOXProject;
class WOXSpellCheckerCompleterTextEdit;
class WOXSqlTableModel;

// The plain text of a description: rich text (HTML) converted, plain text as it is, so that
// its line breaks stay.
QString woxDescriptionPlainText(const QString &stored);

class WOXDefectEditor : public QDialog
{
    Q_OBJECT
public:
    // host: the dialogs and the preview the editor opens (not owned, outlives the editor); null
    // leaves the commands that need it disabled.
    WOXDefectEditor(const QModelIndex &index, WOXProject *project, WOXDefectHost *host, WOXSqlTableModel *defectModel,
                    WOXPlanGraphicsScene *previewScene, int defectId, QWidget *parent = nullptr);
    ~WOXDefectEditor() override;

    // The plan assignment as the dialog sees it.
    int currentPlanInfoId() const { return m_currentPlanInfoId; }
    int currentPlanId() const { return m_currentPlanId; }
    bool newMarker() const { return m_newMarker; }

    // Once OK or Cancel decided, the fields write nothing more to the row: a field that still
    // holds the focus would otherwise commit its text as it goes, after Cancel's revert.
    void done(int result) override;

private slots:
    void slotAccepted();
    void slotRejected();
    void slotPlanDialogButtonClicked();
    void slotPlanEditorButtonClicked();
    void slotImageEditorButtonClicked();
    void slotSelectedStatusChanged(int index);
    void slotSelectedCompanyChanged(int index);
    void slotSelectedPlanChanged(int index);
    void showUserIdHelp();
    void capitaliseUserId(const QString &str);
    void slotTypeEditingFinished();
    void slotRoomNameEditingFinished();
    void slotRoomBookNoEditingFinished();
    void slotPriorityEditingFinished();

private:
    void buildForm();
    void detachFields();
    void fillComboBoxes();
    void fillCompanyComboBox();
    void fillPlanComboBox();
    void fillStatusComboBox();
    void updateReductionOption();
    void setupToolTips();
    // Whether a field differs in what it shows from its opening value; a changed field the diary
    // also holds flags the row (ostrel_data_modified) for the submit.
    bool noteChangedFields();
    void trimField(const QString &field, const QString &openingValue);
    void selectData(QComboBox *box, const QVariant &data);
    void selectCurrentPlan();
    int defectRow();
    QVariant defectValue(const QString &field);
    void setDefectValue(const QString &field, const QVariant &value);
    void removeMarkersOfDefect();
    void confirmPlan();
    // Opens the plan editor; its result, Rejected when there is none.
    int runPlanEditor(int planInfoId, int planId, bool forceNewMarker);
    // The common end of a plan choice: preview, plan editor, flags.
    void placeOnChosenPlan(int planId, bool samePlan);
    void loadPreview(int planId);
    void showPreviewOfRow();
    void setPreviewItemsEditable(bool editable);
    void updatePlanEditorButton();

    // The form.
    WOXSpellCheckerCompleterTextEdit *teDescription;
    QComboBox *cbxCompany;
    WOXCompleterLineEdit *leType;
    WOXCompleterLineEdit *leUserId;
    QPushButton *pbUserIdInfo;
    WOXDateEdit *deCreationDate;
    QLineEdit *leNumber;
    WOXCompleterLineEdit *leRoomName;
    WOXCompleterLineEdit *leRoomBookNo;
    QComboBox *cbxPlan;
    QPushButton *pbPlanDialog;
    QPushButton *pbPlanEditor;
    QLineEdit *lePhotos;
    QPushButton *pbPhotoEditor;
    WOXCompleterLineEdit *leCorrectionInstruction;
    WOXCompleterLineEdit *lePriority;
    QComboBox *cbxStatus;
    QCheckBox *cbReduction;
    WOXDateEdit *deCorrectionDate;
    WOXDateEdit *deDeadline1;
    WOXDateEdit *deDeadline2;
    QDialogButtonBox *buttonBox;

    WOXProject *m_project;
    WOXDefectHost *m_host;
    int m_defectId;
    WOXPlanGraphicsScene *m_previewScene;
    WOXSqlTableModel *m_defectModel;
    WOXSqlTableModel *m_planInfoModel;
    WOXSqlTableModel *m_statusModel;
    WOXSqlTableModel *m_companyModel;
    bool m_newMarker = true;
    QDataWidgetMapper *m_mapper = nullptr;
    QAction *m_photoAction = nullptr;
    bool m_photoCountChanged = false;
    int m_newPhotoCount = -1;
    // Opening values of the row, by field name (descriptions as plain text).
    QHash<QString, QVariant> m_opening;
    // Default marker labels the defect had while open; texts still reading so follow on OK.
    QStringList m_formerLabels;
    int m_openingOstrelDataModified = 0;
    int m_currentPlanInfoId = -1;
    int m_currentPlanId = -1;
    // The plan a plan editor's OK confirmed (its markers are written): Cancel keeps the defect
    // on it, not on a plan chosen after it and not confirmed.
    bool m_planConfirmed = false;
    int m_confirmedPlanInfoId = -1;
    int m_confirmedPlanId = -1;
    // The defect's markers and texts are taken away, not yet written: a plan editor cancelled
    // meanwhile takes back every pending marker row, so they are taken away again.
    bool m_markersDropped = false;
};
