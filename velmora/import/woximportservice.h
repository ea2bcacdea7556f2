#pragma once
// The diary imports as the main window's commands and an opening project start them.
// Implemented by the import library (woxImportService); the shell's tests implement it too.
class QWidget;
class WOXProject;

class WOXImportService
{
public:
    virtual ~WOXImportService() = default;
    // The first import from a diary the user chooses.
    virtual void runInitialImport(QWidget *parent, WOXProject *project) = 0;
    // The update import from the linked diary; fromMenu false when an open runs it in automatic
    // mode (the result is then shown only when there is something to tell).
    virtual void runUpdateImport(QWidget *parent, WOXProject *project, bool onlyNew, bool fromMenu) = 0;
    // The import from the mobile app.
    virtual void runImportFromAppDialog(QWidget *parent, WOXProject *project) = 0;
};
