#pragma once
// Where imported addresses come from: another diary or an address file. The two imports are
// also the main window's commands; the choice offers both from the project data dialog.
#include <QDialog>

class KAVDocument;

// Asks for a diary file and runs its import, which writes the company lists; true when
// addresses were imported.
bool kavImportCompaniesFromDiary(QWidget *parent, KAVDocument *document);
// Asks for an address file (starting in the documents folder) and runs its import.
bool kavImportAddressFile(QWidget *parent, KAVDocument *document);

class KAVImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    // The imports write the lists when they report the addresses added; an accepted import marks
    // the master data changed.
    KAVImportSelectDialog(KAVDocument *document, QWidget *parent = nullptr);

private slots:
    void btnImportExternalData_clicked();
    void btnImportOvxData_clicked();

private:
    void finish(bool imported);

    KAVDocument *m_document;
};
