#pragma once
// The master-data dialogs as the shell uses them: the project data dialog the window keeps, the
// logo dialog, the address imports and the exports of the company lists. Implemented by the
// master data (kavmasterdatawiring.h).
#include <QDialog>

class KAVDocument;
class KAVMainWindow;

// The project data dialog; it follows the window's document.
class KAVProjectDataView : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;
    // Selects the page shown by the next run: 0 project data, 1 company lists, 2 output formats.
    virtual void showTab(int tab) = 0;
};

class KAVMasterDataService
{
public:
    virtual ~KAVMasterDataService();
    // The project data dialog, built once with the window as parent; run with exec.
    virtual KAVProjectDataView *createProjectData(KAVMainWindow *window) = 0;
    // The dialog of the two project logos, run modally on the document's open diary.
    virtual void runProjectLogos(QWidget *parent, KAVDocument *document) = 0;
    // The address imports into the company lists (from another diary, from an address file),
    // each asking for its file; true when addresses were imported and written.
    virtual bool importCompaniesFromDiary(QWidget *parent, KAVDocument *document) = 0;
    virtual bool importAddressFile(QWidget *parent, KAVDocument *document) = 0;
    // The text export of the company lists, run modally without a parent.
    virtual void exportCompanyList(KAVDocument *document) = 0;
    // The company lists for the mobile device, written into a file the user chooses; true when
    // written.
    virtual bool exportCompanyListToMobile(QWidget *parent, KAVDocument *document) = 0;
};
