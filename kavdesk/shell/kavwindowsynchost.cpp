/*
 * Passes the synchronisation's requests on to the main window and holds no state beyond the window
 * and the port. Questions about the open diary, and its opening and saving by path, go straight to
 * the window's lifecycle object; closing, menus, the title and the cloud go through the window's
 * own methods, so its display follows. The lifecycle must exist before the calls that use it.
 */
#include "kavwindowsynchost.h"

#include "kavdocumentlifecycle.h"
#include "kavcloudcommands.h"
#include "kavexchangecommands.h"
#include "kavmainwindow.h"
#include "kavreporteditorport.h"
#include "ovxfiledialogs.h"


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
    // The host belongs to the exchange commands, so the window must have that command group before
    // this is called.
    return m_window->exchangeCommands()->exchangeHost();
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
    return m_window->cloudCommands()->stopCloudSync(askUser);
}

void KAVWindowSyncHost::syncStateChanged(bool synchronised)
{
    m_window->setCloudSyncState(synchronised);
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

bool KAVWindowSyncHost::diaryOpen()
{
    // True only with a lifecycle that is also valid. The calls below that use the lifecycle take
    // its existence for granted.
    return m_window->m_lifecycle && m_window->m_lifecycle->isValid();
}

bool KAVWindowSyncHost::isSampleDiary()
{
    return m_window->m_lifecycle->isSampleDocument();
}

bool KAVWindowSyncHost::isNewDiary()
{
    return m_window->m_lifecycle->isNew();
}

bool KAVWindowSyncHost::isEarlierVersion()
{
    return m_window->m_lifecycle->isEarlierVersion();
}

void KAVWindowSyncHost::setEarlierVersion(bool earlier)
{
    m_window->m_lifecycle->setEarlierVersion(earlier);
}

bool KAVWindowSyncHost::submitEdits()
{
    return m_window->askForSubmit();
}

ovx::SaveResult KAVWindowSyncHost::saveDiary(const QString &path)
{
    // Saves through the lifecycle to the path given, whereas saveDocument() takes the window's own
    // way of saving and names no path.
    return m_window->m_lifecycle->save(path);
}

bool KAVWindowSyncHost::openDiary(const QString &path, bool *errorToReport)
{
    return m_window->m_lifecycle->open(path, errorToReport);
}

bool KAVWindowSyncHost::closeDiary()
{
    return m_window->closeDocument(false);
}

void KAVWindowSyncHost::diaryStateChanged()
{
    m_window->documentStateChanged();
}

void KAVWindowSyncHost::diaryImported(bool masterDataChanged)
{
    // The title and the report shown still reflect the state before the import, so they are
    // renewed first, then the editor if there is one.
    m_window->updateWindowTitle();
    m_window->showFirstReport();
    if (m_window->m_reportEditor)
        m_window->m_reportEditor->updateGui();
    // Only ever sets the mark: an import without master data leaves an earlier mark standing.
    if (masterDataChanged)
        m_window->m_lifecycle->setMasterDataChanged(true);
}

ovx::SaveResult KAVWindowSyncHost::saveDocument()
{
    return m_window->saveDocument(false, true);
}

void KAVWindowSyncHost::addRecentFile(const QString &path)
{
    m_window->addRecentFile(path);
}

QString KAVWindowSyncHost::chooseSaveFile(const QString &caption, const QString &name, const QString &filter)
{
    // Asks under the purpose DiarySave, while chooseFolder() asks under DiaryOpen.
    return m_window->askSaveFileName(caption, name, filter, ovx::FolderPurpose::DiarySave);
}

QString KAVWindowSyncHost::chooseFolder(const QString &caption)
{
    return ovx::chooseFolder(m_window, caption, QString(), ovx::FolderPurpose::DiaryOpen);
}
