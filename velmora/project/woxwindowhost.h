#pragma once
// What the project, the plan, defect, import and master-data code ask of Velmora's main window,
// which sits above them: the window that their dialogs and boxes belong to, its defect table and
// plan preview, the project label, the recent files and its save. The main window owns one
// (WOXMainWindowHost) and sets it on the project it owns (WOXProject::setWindowHost); everything
// that is given the project reaches it there. Tests set their own. Every call does nothing by
// default, so that a project without a window (a subsystem tested alone) needs none.
#include <QString>

#include "ovxdocumentresult.h"

class KAVSpellCheckerCompleterTextEdit;
class QWidget;
class WOXTableView;

class WOXWindowHost
{
public:
    virtual ~WOXWindowHost();

    // The window: the parent of the project's dialogs and message boxes; null for none.
    virtual QWidget *window() const;

    // The defect table (null for none) and the columns and widths of its format, set again after
    // it got a model.
    virtual WOXTableView *defectTable() const;
    virtual void applyDefectTableLayout();
    // The defect table's selection and sort, kept by the defects' ids across work that reads the
    // project's models again (a save, an import): remembered, then chosen again.
    virtual void storeDefectSelection();
    virtual void restoreDefectSelection();
    // The plan preview of a defect row: loaded with a plan (the plan shown, -1 for none), shown
    // again, cleared.
    virtual int loadPlanPreview(int planId, int row);
    virtual void showPlanPreview(int row);
    virtual void clearPlanPreview();
    // The row of the window's current defect in the defect model, -1 for none; the plan entry of
    // that defect, -1 for none; and showing its plan preview again.
    virtual int currentDefectRow() const;
    virtual int currentDefectPlanInfoId() const;
    virtual void showCurrentPlanPreview();

    // The project label and the two automatic-import actions, refreshed after create, open and
    // an import.
    virtual void updateProjectLabel();
    virtual void updateAutomaticImportActions();
    // The list of recent files.
    virtual void addRecentFile(const QString &path);
    virtual void removeRecentFile(const QString &path);
    // The update import from the linked diary that an open runs in automatic-import mode 1
    // (only new records) or 2; nothing while the import is not there.
    virtual void runAutomaticImport(bool onlyNew);
    // The window's save; Saved also when nothing needed saving. Without a window: Cancelled.
    virtual ovx::SaveResult maybeSaveProject(bool saveAs, bool explicitSave);
    // Has the field check its text again whenever the window switches the spell checker.
    virtual void connectSpellCheckField(KAVSpellCheckerCompleterTextEdit *field);
};
