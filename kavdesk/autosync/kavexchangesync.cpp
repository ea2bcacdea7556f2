/*
 * Passes the synchronisation calls on to the host or to a KAVReportSynchronisation engine, which
 * is built for a single import or master-data run on the open diary. Without a host these calls do
 * nothing and answer empty or false.
 */
#include "kavexchangesync.h"

#include "kavautosynchost.h"
#include "kavexchangehost.h"
#include "kavreportsynchronisation.h"

KAVExchangeSync::KAVExchangeSync(KAVAutoSyncHost *host)
    : m_host(host)
{
}

QString KAVExchangeSync::cloudFolder(bool quiet)
{
    return m_host ? m_host->cloudFolder(quiet) : QString();
}

QStringList KAVExchangeSync::pendingExchangeFiles(const QString &diaryPath, const QString &cloudFolder)
{
    return KAVReportSynchronisation::pendingExchangeFiles(diaryPath, cloudFolder);
}

bool KAVExchangeSync::importAllExchangeFiles(const QString &cloudFolder, const QStringList &files)
{
    if (!m_host)
        return false;
    KAVReportSynchronisation engine(m_host->document());
    engine.setHost(m_host->exchangeHost());
    bool masterDataChanged = false;
    engine.importAllExchangeFiles(cloudFolder, files, masterDataChanged);
    // The files are only noted here and stay in the cloud folder until diarySaved; a diary closed
    // without saving can thus import them again.
    removeAfterSave(engine.importedFiles());
    return masterDataChanged;
}

bool KAVExchangeSync::buildMasterDataFile(QSqlDatabase database)
{
    if (!m_host)
        return false;
    KAVReportSynchronisation engine(m_host->document());
    engine.setHost(m_host->exchangeHost());
    return engine.buildMasterDataFile(database);
}

void KAVExchangeSync::syncCompleterTexts()
{
    if (m_host)
        m_host->syncCompleterTexts();
}
