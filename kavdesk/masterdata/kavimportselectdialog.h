#pragma once
// Where imported addresses come from: another diary or an address file. The two imports are
// also the main window's commands; the choice offers both from the project data dialog.
#include <QDialog>

class KAVDocument;

// Asks for a diary file and runs its import; true when addresses were imported. writes: the
// import writes the lists (else they stay pending for the caller).
bool kavImportCompaniesFromDiary(QWidget *parent, KAVDocument *document, bool writes);
// Asks for an address file (starting in the documents folder) and runs its import.
bool kavImportAddressFile(QWidget *parent, KAVDocument *document, bool writes);

class KAVImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    // The imports leave their rows pending in the lists: the project data dialog writes them.
    KAVImportSelectDialog(KAVDocument *document, QWidget *parent = nullptr);

private slots:
    void btnImportExternalData_clicked();
    void btnImportOvxData_clicked();

private:
    void finish(bool imported);

    KAVDocument *m_document;
};
