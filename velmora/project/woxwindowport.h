#pragma once
// What the plan, defect, import and master-data code asks of Velmora's main window, which sits
// above them and implements this; woxWindowPort() finds it. Without a main window (a subsystem
// tested alone) there is no port and these calls are left out.
#include <QString>

#include "ovxdocumentresult.h"

class KAVSpellCheckerCompleterTextEdit;
class QWidget;
class WOXTableView;

class WOXWindowPort
{
public:
    virtual ~WOXWindowPort();

    // The defect table and the columns and widths of its format, set again after it got a model.
    virtual WOXTableView *defectTable() const = 0;
    virtual void applyDefectTableLayout() = 0;
    // Defect selection and sort kept across an import (by the defects' ids).
    virtual void storeDefectSelection() = 0;
    virtual void restoreDefectSelection() = 0;
    // The plan preview of a defect row: loaded with a plan, shown again, cleared.
    virtual int loadPlanPreview(int planId, int row) = 0;
    virtual void showPlanPreview(int row) = 0;
    virtual void clearPlanPreview() = 0;
    // The project label, the two automatic-import actions, the list of recent files.
    virtual void updateProjectLabel() = 0;
    virtual void updateAutomaticImportActions() = 0;
    virtual void addRecentFile(const QString &path) = 0;
    // The window's save; Saved also when nothing needed saving.
    virtual ovx::SaveResult maybeSaveProject(bool saveAs, bool explicitSave) = 0;
    // Has the field check its text again whenever the window switches the spell checker.
    virtual void connectSpellCheckField(KAVSpellCheckerCompleterTextEdit *field) = 0;
};

// The port of the window, by default the program's main window; nullptr when it has none.
WOXWindowPort *woxWindowPort(QWidget *window);
WOXWindowPort *woxWindowPort();
