// What the project adds to saving and closing (OvxDocumentLifecycle holds the sequence): the
// main window's selection kept across the save, the format version written, and the models made
// again once the working copy is open again.
#include "woxproject.h"

#include "woxprojectmeta.h"
#include "woxprojectmodels.h"
#include "woxwindowhost.h"

ovx::SaveResult WOXProject::saveProject(const QString &newPath)
{
    emit saveStarted();
    const ovx::SaveResult result = m_lifecycle.save(newPath);
    emit saveEnded();
    return result;
}

ovx::SaveResult WOXProject::confirmSave()
{
    if (m_windowHost)
        m_windowHost->storeDefectSelection();
    m_meta->setFileVersion(FileVersion);
    return ovx::SaveResult::Saved;
}

void WOXProject::announceReopened()
{
    m_models->createTableModels();
    emit projectOpened();
    if (m_windowHost)
        m_windowHost->restoreDefectSelection();
}

bool WOXProject::closeProject()
{
    return m_lifecycle.close();
}
