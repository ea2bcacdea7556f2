#pragma once
// The main window as the automatic synchronisation's host: its boxes and progress over the
// window, the window's diary and cloud, and the window's commands and menus it keeps up to date.
#include "askeruserport.h"
#include "kavautosynchost.h"

class KAVMainWindow;

class KAVWindowSyncHost : public KAVAutoSyncHost
{
public:
    explicit KAVWindowSyncHost(KAVMainWindow *window);

    ovx::UserPort &userPort() override { return m_port; }
    KAVDocument *document() override;
    QString documentPath() const override;
    KAVExchangeHost *exchangeHost() override;
    KAVCloudFolders *cloudFolders() override;
    QString cloudFolder(bool quiet) override;
    bool stopCloudSync(bool askUser) override;
    void syncStateChanged(bool synchronised) override;
    void syncListsChanged() override;
    bool syncCompleterTexts() override;
    bool createCloudCompleterFile() override;
    bool removeCloudCompleterFile() override;
    void importExchangeFileDialog(const QString &path) override;
    void askMasterDataExport(bool companyOrderChanged, bool reportsClosed) override;
    void exportMasterData() override;

private:
    KAVMainWindow *m_window;
    ovx::AskerUserPort m_port;
};
