#pragma once
// "Tabellen exportieren": the choice of one report category, the current or all reports, the
// persons or companies, rows without a company, a date range and the order of a CSV export;
// the writer of the category does the export. Every choice is kept in the settings group
// DataExportDialog; the dialog stays open after an export.
#include <QDialog>

class KAVDateEdit;
class KAVDocument;
struct COvxListChoices;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class KAVCDataExportDialog : public QDialog
{
    Q_OBJECT
public:
    // tableIndex -1 takes the category stored under selectedTable (0 without one). The rows are
    // read from the document's connection.
    KAVCDataExportDialog(QWidget *parent, int entryId, int tableIndex, KAVDocument *document);

    // The first part of the proposed file name.
    QString projectName;

    int category() const { return m_category; }
    // 0 not filled yet, 1 persons, 2 companies, 3 persons and companies.
    int companyListKind() const { return m_listKind; }
    // The proposed file name of the current category.
    QString proposedFileName() const;
    // The German file name part of a category (0 to 12); null outside.
    static const char *fileNamePart(int category);

    // The widgets, for the tests.
    QComboBox *tableChoice = nullptr;
    QRadioButton *currentReportRadio = nullptr;
    QRadioButton *allReportsRadio = nullptr;
    QCheckBox *companyFilterBox = nullptr;
    QCheckBox *noCompanyBox = nullptr;
    QCheckBox *dateFilterBox = nullptr;
    KAVDateEdit *fromDateEdit = nullptr;
    KAVDateEdit *toDateEdit = nullptr;
    QRadioButton *firstKeyRadio = nullptr;
    QRadioButton *secondKeyRadio = nullptr;
    QRadioButton *companyKeyRadio = nullptr;
    QRadioButton *ascendingRadio = nullptr;
    QRadioButton *descendingRadio = nullptr;
    QListWidget *companyList = nullptr;
    QPushButton *checkAllButton = nullptr;
    QPushButton *uncheckAllButton = nullptr;
    QPushButton *reverseButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *cancelButton = nullptr;

public slots:
    void populateCompanyList();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void tableSelectionIndexChanged(int index);
    void companyFilterChanged(int state);
    void dateFilterChanged(int state);
    void exportDataClicked();
    void pbCheckAllCompaniesClicked();
    void pbUncheckAllCompaniesClicked();
    void pbReverseCompanySelectionClicked();

private:
    COvxListChoices choices() const;
    void fillTableChoice();
    void labelSortKeys();
    bool hasSecondKey() const;
    bool checkedCompanyIds(QList<int> &ids) const;
    void loadCompanySelection();
    void saveCompanySelection();
    void loadSettings();
    void saveSettings();

    int m_entryId;
    KAVDocument *m_document;
    int m_category = 0;
    int m_listKind = 0;
};
