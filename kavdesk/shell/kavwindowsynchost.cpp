#include "kavwindowsynchost.h"

#include "kavmainwindow.h"

#include <QAction>

KAVWindowSyncHost::KAVWindowSyncHost(KAVMainWindow *window, ovx::UserPort &port)
    : m_window(window)
    , m_port(port)
{
}

KAVDocument *KAVWindowSyncHost::document()
{
    return m_window->document();
}

QString KAVWindowSyncHost::documentPath() const
{
    return m_window->documentPath();
}

KAVExchangeHost *KAVWindowSyncHost::exchangeHost()
{
    return m_window->exchangeHost();
}

KAVCloudFolders *KAVWindowSyncHost::cloudFolders()
{
    return m_window->cloudFolders();
}

QString KAVWindowSyncHost::cloudFolder(bool quiet)
{
    return m_window->cloudFolder(quiet);
}

bool KAVWindowSyncHost::stopCloudSync(bool askUser)
{
    return m_window->stopCloudSync(askUser);
}

void KAVWindowSyncHost::syncStateChanged(bool synchronised)
{
    if (QAction *start = m_window->form().action(QStringLiteral("actionStartCloudSync")))
        start->setEnabled(!synchronised);
    if (QAction *stop = m_window->form().action(QStringLiteral("actionStopCloudSync")))
        stop->setEnabled(synchronised);
}

void KAVWindowSyncHost::syncListsChanged()
{
    m_window->updateSyncFilesMenu();
}

bool KAVWindowSyncHost::syncCompleterTexts()
{
    return m_window->syncCompleterTexts();
}

bool KAVWindowSyncHost::createCloudCompleterFile()
{
    return m_window->createCloudCompleterFile();
}

bool KAVWindowSyncHost::removeCloudCompleterFile()
{
    return m_window->removeCloudCompleterFile();
}

void KAVWindowSyncHost::importExchangeFileDialog(const QString &path)
{
    m_window->importExchangeFileDialog(path);
}

void KAVWindowSyncHost::askMasterDataExport(bool companyOrderChanged, bool reportsClosed)
{
    m_window->askMasterDataExport(companyOrderChanged, reportsClosed);
}

void KAVWindowSyncHost::exportMasterData()
{
    m_window->exportMasterDataToNewFile();
}
