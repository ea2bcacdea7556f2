#pragma once
// The master-data commands of the main window: the project data dialog it keeps, shown on one of
// its pages, the logo dialog, the address imports and the text export of the company lists, and
// the printout texts.
#include "kavwindowcommands.h"

#include <QStringList>

class KAVProjectDataView;

class KAVMasterDataCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    // Builds the project data dialog when the master data are wired in.
    explicit KAVMasterDataCommands(KAVMainWindow *window);

    // The commands the wired dialogs carry out.
    QStringList commands() const;

    // The project data dialog on a page: 0 the project, 1 the companies, 2 their output format.
    void showProjectData(int page);
    void runProjectLogos();
    void importCompaniesFromDiary();
    void importAddressFile();
    void exportCompanyList();
    void runPrintTexts();

private:
    KAVProjectDataView *m_projectData = nullptr;
};
