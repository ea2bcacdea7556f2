#pragma once
// Hands the master-data dialogs to the shell: the project data dialog that the main window keeps,
// the logo dialog, the address imports and the text export of the company lists. Called once
// by main before the main window is built.
#include "kavmasterdataservice.h"

// The master data's side of the shell's master-data service.
class KAVMasterDataProvider : public KAVMasterDataService
{
public:
    KAVProjectDataView *createProjectData(KAVMainWindow *window) override;
    void runProjectLogos(QWidget *parent, KAVDocument *document) override;
    bool importCompaniesFromDiary(QWidget *parent, KAVDocument *document) override;
    bool importAddressFile(QWidget *parent, KAVDocument *document) override;
    void exportCompanyList(KAVDocument *document) override;
    bool exportCompanyListToMobile(QWidget *parent, KAVDocument *document) override;
};

// Registers KAVMasterDataProvider.
void kavWireMasterData();
