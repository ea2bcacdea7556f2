#pragma once
// The main window's exchange commands: the import of an exchange file of the mobile app into the
// diary it belongs to (also from the cloud folder), the exports of master data and diary, the
// follow-up diary, the master-data export notice, and the window's side of the exchange engine.
#include "kavwindowcommands.h"

#include <QStringList>
#include <functional>
#include <memory>

class KAVCloudSync;
class KAVExchangeHost;
class KAVReportSynchronisation;

class KAVExchangeCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    explicit KAVExchangeCommands(KAVMainWindow *window);
    ~KAVExchangeCommands() override;

    // The exchange commands that work while the document store is there.
    QStringList commands() const;

    // What the exchange engine asks of the window.
    KAVExchangeHost *exchangeHost();
    // Imports an exchange file (a null path asks for it) into the diary it belongs to, which is
    // opened first when another one is open.
    void importExchangeFileDialog(const QString &path);
    // An exchange file of the cloud folder into its diary, which is synchronised first.
    void importCloudExchangeFile(const QString &path, const QString &cloudFolder);
    // The first diary of the automatic or of the manual synchronisation list whose file name is
    // the given name; null when none is.
    QString syncFileContaining(const QString &fileName) const;
    QString manualSyncFileContaining(const QString &fileName) const;
    // The notice that the devices need the changed master data, offering their export at once;
    // the diary's master-data marks are reset whatever the answer.
    void askMasterDataExport(bool companyOrderChanged, bool reportsClosed);
    // "Stammdaten in neue Datei kopieren": the follow-up diary, which is opened afterwards.
    void exportMasterDataToNewFile();

private:
    KAVCloudSync *sync() const;
    // The steps of the exchange-file import: the open diary is new and has no input; the owning
    // diary opened in place of the open one, chosen by hand, or made new under the owner's name
    // in a folder the user chooses; the import itself.
    bool documentUntouched() const;
    bool openOwningDiary(const QString &path);
    void chooseOwningDiary(const QString &exchangePath, const QString &owner);
    // cloud: the variant of the cloud's first import (asked outside the cloud folder, then
    // synchronised automatically).
    bool createOwningDiary(const QString &owner, bool cloud = false);
    void importIntoOpenDiary(const QString &path);
    // An exchange engine for the open diary with the window as its host, given to the operation;
    // the export commands of the menus run through it.
    void runExchangeEngine(const std::function<void(KAVReportSynchronisation &)> &operation);
    void connectExport(QAction *action, const std::function<void(KAVReportSynchronisation &)> &operation);

    std::unique_ptr<KAVExchangeHost> m_exchangeHost;
};
