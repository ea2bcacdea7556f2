#pragma once
// The synchronisation of the program as far as it is built: the exchange engine imports the
// exchange files of the mobile app and writes master-data files, and the cloud folder of the
// chosen cloud is known, while no synchronisation list exists yet (those parts answer as a
// program without synchronisation).
#include "kavcloudsync.h"

class KAVAutoSyncHost;

class KAVExchangeSync : public KAVNoCloudSync
{
public:
    // Without a host nothing is imported and no folder is known.
    explicit KAVExchangeSync(KAVAutoSyncHost *host);
    void setHost(KAVAutoSyncHost *host) override { m_host = host; }

    QString cloudFolder(bool quiet) override;
    QStringList pendingExchangeFiles(const QString &diaryPath, const QString &cloudFolder) override;
    // The run of the exchange engine; the files imported whole are deleted after the next save.
    bool importAllExchangeFiles(const QString &cloudFolder, const QStringList &files) override;
    bool buildMasterDataFile(QSqlDatabase database) override;
    // The word lists through the cloud file, while documents are synchronised automatically.
    void syncCompleterTexts() override;

protected:
    KAVAutoSyncHost *host() const { return m_host; }

private:
    KAVAutoSyncHost *m_host;
};
