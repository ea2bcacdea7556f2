/*
 * Gives every call of the interface a default that does nothing, or answers -1 for no selection,
 * so an implementation overrides only the calls it needs.
 */
#include "woxprojectshell.h"

WOXProjectShell::~WOXProjectShell() = default;
void WOXProjectShell::removeRecentFile(const QString &) {}
void WOXProjectShell::storeSelectedRows() {}
void WOXProjectShell::restoreSelectedRows() {}
void WOXProjectShell::updateProjectLabel() {}
void WOXProjectShell::updateAutomaticImportActions() {}
void WOXProjectShell::runAutomaticImport(bool) {}
int WOXProjectShell::currentDefectPlanInfoId() const
{
    return -1;
}
int WOXProjectShell::currentDefectRow() const
{
    return -1;
}
void WOXProjectShell::showCurrentPlanPreview() {}
