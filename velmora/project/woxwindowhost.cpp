/*
 * Answers as a host without a window: null pointers, -1 for rows and ids, and empty bodies, so a
 * derived class overrides only what it can offer.
 */
#include "woxwindowhost.h"

WOXWindowHost::~WOXWindowHost() = default;
QWidget *WOXWindowHost::window() const
{
    return nullptr;
}
WOXTableView *WOXWindowHost::defectTable() const
{
    return nullptr;
}
void WOXWindowHost::applyDefectTableLayout() {}
void WOXWindowHost::storeDefectSelection() {}
void WOXWindowHost::restoreDefectSelection() {}
int WOXWindowHost::loadPlanPreview(int, int)
{
    return -1;
}
void WOXWindowHost::showPlanPreview(int) {}
void WOXWindowHost::clearPlanPreview() {}
int WOXWindowHost::currentDefectRow() const
{
    // Model rows count from 0, so -1 can't be taken for the first defect.
    return -1;
}
int WOXWindowHost::currentDefectPlanInfoId() const
{
    return -1;
}
void WOXWindowHost::showCurrentPlanPreview() {}
void WOXWindowHost::updateProjectLabel() {}
void WOXWindowHost::updateAutomaticImportActions() {}
void WOXWindowHost::addRecentFile(const QString &) {}
void WOXWindowHost::removeRecentFile(const QString &) {}
void WOXWindowHost::runAutomaticImport(bool) {}
ovx::SaveResult WOXWindowHost::maybeSaveProject(bool, bool)
{
    // Cancelled, not Saved: a caller must not take unsaved changes as written when nothing was
    // saved.
    return ovx::SaveResult::Cancelled;
}
void WOXWindowHost::connectSpellCheckField(KAVSpellCheckerCompleterTextEdit *) {}
