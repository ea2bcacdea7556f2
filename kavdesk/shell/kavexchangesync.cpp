/*
 * Answers the cloud synchronisation's requests by passing them to the main window or to an
 * exchange engine. An engine lives for one call only, is made for the window's open document and
 * gets the window's exchange host before it runs.
 */
#include "kavexchangesync.h"

#include "kavmainwindow.h"
#include "kavexchangehost.h"
#include "kavreportsynchronisation.h"

KAVExchangeSync::KAVExchangeSync(KAVMainWindow *window)
    : m_window(window)
{
}

QString KAVExchangeSync::cloudFolder(bool quiet)
{
    return m_window->cloudFolder(quiet);
}

QStringList KAVExchangeSync::pendingExchangeFiles(const QString &diaryPath, const QString &cloudFolder)
{
    return KAVReportSynchronisation::pendingExchangeFiles(diaryPath, cloudFolder);
}

bool KAVExchangeSync::importAllExchangeFiles(const QString &cloudFolder, const QStringList &files)
{
    KAVReportSynchronisation engine(m_window->document());
    engine.setHost(m_window->exchangeHost());
    // The engine reports through this reference, so it starts as false and becomes the result.
    bool masterDataChanged = false;
    engine.importAllExchangeFiles(cloudFolder, files, masterDataChanged);
    // What the engine lists as imported is passed on, not the requested files, so a file it did
    // not import is not handed over for removal.
    removeAfterSave(engine.importedFiles());
    return masterDataChanged;
}

void KAVExchangeSync::importExchangeFileDialog(const QString &path)
{
    m_window->importExchangeFileDialog(path);
}

bool KAVExchangeSync::buildMasterDataFile(QSqlDatabase database)
{
    KAVReportSynchronisation engine(m_window->document());
    engine.setHost(m_window->exchangeHost());
    return engine.buildMasterDataFile(database);
}

void KAVExchangeSync::askMasterDataExport(bool companyOrderChanged, bool reportsClosed)
{
    m_window->askMasterDataExport(companyOrderChanged, reportsClosed);
}

void KAVExchangeSync::exportMasterData()
{
    m_window->exportMasterDataToNewFile();
}

void KAVExchangeSync::syncCompleterTexts()
{
    if (m_window)
        m_window->syncCompleterTexts();
}

ovx::UserPort &KAVExchangeSync::userPort()
{
    // Without a window the port of the base class answers.
    return m_window ? m_window->exchangeHost()->userPort() : KAVNoCloudSync::userPort();
}
