#pragma once
// The master data of the open project in one modal window with three tabs: the project data
// (name, number, header and footer texts of the printout), the company list in a sortable grid
// with adding and importing of companies, and the company output format with its example.
// OK writes the project data and the companies and stores the format; Cancel, Escape and the
// close button discard the dialog's changes and restore the format and the modified flag.
// "Firmen importieren" writes the pending changes before the import only when the user agrees.
#include <QDialog>
#include <QStringList>

#include <memory>

#include "ovxdocumentchanges.h"

class QCheckBox;
class QComboBox;
class QDataWidgetMapper;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class WOXProject;
class WOXSqlTableModel;
class WOXTableView;

class WOXMasterDataDialog : public QDialog
{
    Q_OBJECT
public:
    WOXMasterDataDialog(WOXProject *project, QWidget *parent = nullptr);

    // Prepares the company grid and takes the project data as they are now.
    void loadData();
    // 0 project data, 1 company list, any other the company output format.
    void setCurrentTab(int tab);

    // The stored format read into (and the current one written from) the process-wide format.
    void loadCompanyOutputFormat();
    void saveCompanyOutputFormat();

    WOXTableView *companyGrid() const { return m_tvCompanies; }

public slots:
    void reject() override;
    bool eventFilter(QObject *obj, QEvent *event) override;

protected slots:
    // Writes the companies and the project data; false (dialog stays open) when one could not
    // be written, told to the user.
    bool actionSubmit();
    void actionRevert();

protected:
    // On first start the dialog widens for the company list's headers once its layout stands.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape with company rows not yet written asks before they are dropped.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void remindOfProjectNameInHeader();
    void submitAndAccept();
    void slotAddCompany();
    void slotImportCompanyData();
    void slotUpdateCompanyOutputFormatFieldIdx1(int index);
    void slotUpdateCompanyOutputFormatFieldIdx2(int index);
    void slotUpdateCompanyOutputFormatFieldIdx3(int index);
    void slotUpdateCompanyOutputFormatField2InBrackets(int state);
    void slotUpdateCompanyOutputFormatField3InBrackets(int state);
    void restoreCompanyOutputFormatDefaults();
    void slotScrollAfterSorting(int column, Qt::SortOrder order);

private:
    void buildForm();
    void fillCompanyOutputSamples();
    void updateCompanyOutputExample();
    void showCompanyOutputFormat();
    void setHelpToolTips();
    void storeDialogSettings();
    // The project data as written now, to tell edits from them.
    void holdProjectData();
    // Companies or project data edited and not yet written.
    bool hasPendingChanges() const;
    // Cancel's steps: the stored format back, the modified flag as at opening, the settings.
    void restoreOnCancel();

    WOXProject *m_project;
    WOXSqlTableModel *m_companyModel;
    QSortFilterProxyModel *m_sortProxy;
    QDataWidgetMapper *m_mapper = nullptr;
    QStringList m_heldProjectData;
    // The list's pending edits, whose marks Cancel takes back.
    std::unique_ptr<OvxChangesStep> m_pendingEdits;
    QStringList m_samples;
    bool m_toolTipShown = false;
    bool m_cancelling = false;
    bool m_widenForHeaders = false;

    QTabWidget *m_tabWidget;
    QLineEdit *m_leProjectName;
    QLineEdit *m_leProjectNumber;
    QLineEdit *m_leHeaderLeft;
    QLineEdit *m_leHeaderCenter;
    QLineEdit *m_leHeaderRight;
    QLineEdit *m_leFooterLeft;
    QLineEdit *m_leFooterCenter;
    QLineEdit *m_leFooterRight;
    WOXTableView *m_tvCompanies;
    QComboBox *m_cbxField1;
    QComboBox *m_cbxField2;
    QComboBox *m_cbxField3;
    QCheckBox *m_chbxField2InBrackets;
    QCheckBox *m_chbxField3InBrackets;
    QLineEdit *m_leExample;
    QPushButton *m_pbDefaults;
    QPushButton *m_pbImport;
    QPushButton *m_pbOk;
    QPushButton *m_pbCancel;
};
