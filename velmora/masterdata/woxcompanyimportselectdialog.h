#pragma once
// The small chooser "Quelle wählen" of the master data dialog's company import: an external
// address file, another project file or a diary document. Each button asks for the file and
// runs the import dialog of that source.
#include <QDialog>

class QPushButton;
class WOXProject;

// The address file to import, asked for in the documents folder (or the home folder); the
// folder is not remembered. Empty when cancelled.
QString askAddressFile(QWidget *parent);

// How an import from another project file or a diary ended.
enum class WOXDatabaseImportResult { NoFile, NotOpened, Accepted, Rejected };
// Asks for the file of the kind (WOXCompanyImportDBDialog::SourceKind), starting at the open
// project's file in the folder remembered for opening projects, and runs its company import.
WOXDatabaseImportResult runDatabaseCompanyImport(WOXProject *project, int kind, QWidget *parent);

class WOXCompanyImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    WOXCompanyImportSelectDialog(WOXProject *project, QWidget *parent = nullptr);

private slots:
    void pbImportExternalData_clicked();
    void pbImportVelmoraData_clicked();
    void pbImportOstrelData_clicked();

private:
    void setHelpToolTips();

    WOXProject *m_project;
    QPushButton *m_pbExternal;
    QPushButton *m_pbVelmora;
    QPushButton *m_pbOstrel;
};
