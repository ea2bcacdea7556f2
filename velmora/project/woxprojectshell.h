#pragma once
// What the project asks of Velmora's main window: a small interface that the window implements
// and sets on the project (WOXProject::setShell); tests set their own. While none is set, the
// project makes no such calls.
#include <QString>

class WOXProjectShell
{
public:
    virtual ~WOXProjectShell();
    // Takes the path off the list of recent files.
    virtual void removeRecentFile(const QString &path);
    // Remembers the selected defect rows and the current row before a save, and selects them
    // again after it.
    virtual void storeSelectedRows();
    virtual void restoreSelectedRows();
    // Refreshes the project label and the two automatic-import actions after create and open.
    virtual void updateProjectLabel();
    virtual void updateAutomaticImportActions();
    // The update import from the linked diary that an open runs in automatic-import mode 1
    // (only new records) or 2; nothing while the import is not there.
    virtual void runAutomaticImport(bool onlyNew);
    // The plan entry of the defect that the main window shows, -1 for none, and showing its
    // plan preview again.
    virtual int currentDefectPlanInfoId() const;
    // The row of the main window's current defect in the defect model, -1 for none.
    virtual int currentDefectRow() const;
    virtual void showCurrentPlanPreview();
};
