#pragma once
// The main window as the automatic synchronisation's host: its boxes and progress over the
// window, the window's diary and cloud, and the menus and commands that follow the lists.
#include "kavsyncswitchhost.h"

class KAVMainWindow;

class KAVWindowSyncHost : public KAVSyncSwitchHost
{
public:
    // The port (the window's, not owned) outlives the host.
    KAVWindowSyncHost(KAVMainWindow *window, ovx::UserPort &port);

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
    bool diaryOpen() override;
    bool isSampleDiary() override;
    bool isNewDiary() override;
    bool isEarlierVersion() override;
    void setEarlierVersion(bool earlier) override;
    bool submitEdits() override;
    ovx::SaveResult saveDiary(const QString &path) override;
    bool openDiary(const QString &path, bool *errorToReport) override;
    bool closeDiary() override;
    void diaryStateChanged() override;
    void diaryImported(bool masterDataChanged) override;
    ovx::SaveResult saveDocument() override;
    void addRecentFile(const QString &path) override;
    QString chooseSaveFile(const QString &caption, const QString &name, const QString &filter) override;
    QString chooseFolder(const QString &caption) override;

private:
    KAVMainWindow *m_window;
    ovx::UserPort &m_port;
};
