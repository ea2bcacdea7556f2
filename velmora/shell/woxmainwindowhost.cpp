/*
 * Passes the calls made through the window host interface on to the main window, so that callers
 * reach the table, the preview and the save without knowing its class. Apart from window(), which
 * gives the window itself, a call goes to the method of the same name with its arguments
 * unchanged. The host keeps no state but the pointer, which is not tested for null, so it must be
 * given a window.
 */
#include "woxmainwindowhost.h"

#include "woxmainwindow.h"

WOXMainWindowHost::WOXMainWindowHost(WOXMainWindow *window)
    : m_window(window)
{
}

// The conversion to QWidget needs the full class, which the header only declares; hence the
// include above.
QWidget *WOXMainWindowHost::window() const
{
    return m_window;
}

WOXTableView *WOXMainWindowHost::defectTable() const
{
    return m_window->defectTable();
}

void WOXMainWindowHost::applyDefectTableLayout()
{
    m_window->applyDefectTableLayout();
}

void WOXMainWindowHost::storeDefectSelection()
{
    m_window->storeDefectSelection();
}

void WOXMainWindowHost::restoreDefectSelection()
{
    m_window->restoreDefectSelection();
}

int WOXMainWindowHost::loadPlanPreview(int planId, int row)
{
    return m_window->loadPlanPreview(planId, row);
}

void WOXMainWindowHost::showPlanPreview(int row)
{
    m_window->showPlanPreview(row);
}

void WOXMainWindowHost::clearPlanPreview()
{
    m_window->clearPlanPreview();
}

int WOXMainWindowHost::currentDefectRow() const
{
    return m_window->currentDefectRow();
}

int WOXMainWindowHost::currentDefectPlanInfoId() const
{
    return m_window->currentDefectPlanInfoId();
}

void WOXMainWindowHost::showCurrentPlanPreview()
{
    m_window->showCurrentPlanPreview();
}

void WOXMainWindowHost::updateProjectLabel()
{
    m_window->updateProjectLabel();
}

void WOXMainWindowHost::updateAutomaticImportActions()
{
    m_window->updateAutomaticImportActions();
}

void WOXMainWindowHost::addRecentFile(const QString &path)
{
    m_window->addRecentFile(path);
}

void WOXMainWindowHost::removeRecentFile(const QString &path)
{
    m_window->removeRecentFile(path);
}

void WOXMainWindowHost::runAutomaticImport(bool onlyNew)
{
    m_window->runAutomaticImport(onlyNew);
}

ovx::SaveResult WOXMainWindowHost::maybeSaveProject(bool saveAs, bool explicitSave)
{
    return m_window->maybeSaveProject(saveAs, explicitSave);
}

void WOXMainWindowHost::connectSpellCheckField(KAVSpellCheckerCompleterTextEdit *field)
{
    m_window->connectSpellCheckField(field);
}
