#pragma once
// The main window as the project's window host: its window, defect table and plan preview, the
// project label, the recent files and its save, for the project and the libraries below that
// are given the project. The window owns one and sets it on its project.
#include "woxwindowhost.h"

class WOXMainWindow;

class WOXMainWindowHost : public WOXWindowHost
{
public:
    // The window outlives the host.
    explicit WOXMainWindowHost(WOXMainWindow *window);

    QWidget *window() const override;
    WOXTableView *defectTable() const override;
    void applyDefectTableLayout() override;
    void storeDefectSelection() override;
    void restoreDefectSelection() override;
    int loadPlanPreview(int planId, int row) override;
    void showPlanPreview(int row) override;
    void clearPlanPreview() override;
    int currentDefectRow() const override;
    int currentDefectPlanInfoId() const override;
    void showCurrentPlanPreview() override;
    void updateProjectLabel() override;
    void updateAutomaticImportActions() override;
    void addRecentFile(const QString &path) override;
    void removeRecentFile(const QString &path) override;
    void runAutomaticImport(bool onlyNew) override;
    ovx::SaveResult maybeSaveProject(bool saveAs, bool explicitSave) override;
    void connectSpellCheckField(KAVSpellCheckerCompleterTextEdit *field) override;

private:
    WOXMainWindow *m_window;
};
