#pragma once
// Trades and construction companies from another project file or a diary document: the file is
// opened read-only, its company rows are read into memory and the file is closed again before
// a check table shows them; every ticked row becomes a new company of the open project.
#include "ovxcompanyimportresult.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class QTableWidget;
class WOXProject;

class WOXCompanyImportDBDialog : public QDialog
{
    Q_OBJECT
public:
    enum SourceKind { ProjectFile = 0, Diary = 1 };

    WOXCompanyImportDBDialog(WOXProject *project, QWidget *parent = nullptr);

    // Reads the companies of the file, ready to show (ListUnreadable also for an unknown kind).
    ovx::CompanyImportResult openImportDatabase(const QString &path, int kind);

    QTableWidget *table() const { return m_table; }
    // The rows read: type, firstname, lastname, company, street, plz, city, telephone,
    // telefax, mobile, email (a null text for an SQL NULL).
    QList<QStringList> sourceCompanies() const { return m_sourceCompanies; }

private slots:
    void slot_pbSelectAllCompanies_clicked();
    void slot_pbClearCompanySelection_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

private:
    // False after its message when table company is missing or lacks a column the kind needs.
    bool checkCompanyTable(int kind);
    QStringList companyTableColumns();
    bool readCompanies(int kind);
    void closeImportDatabase();
    void fillTable();
    void setAllChecked(bool checked);
    void setHelpToolTips();

    WOXProject *m_project;
    QList<QStringList> m_sourceCompanies;
    bool m_sourceLacksPos = false;
    QTableWidget *m_table;
    QPushButton *m_pbSelectAll;
    QPushButton *m_pbClearSelection;
    QPushButton *m_pbImport;
    QPushButton *m_pbCancel;
};
