#pragma once
// The defect editor's and the defect list filter's door filled with the dialogs Velmora has:
// the company dialog, the photo list, plan management, the plan data dialog with the capture
// date of a picture file, the plan editor, the main window's plan preview and the defect list
// printout. The main window owns one and gives it to the defect dialogs it opens.
#include "woxdefecthost.h"

class WOXMainWindow;

class WOXBuiltInDefectHost : public WOXDefectHost
{
public:
    // The window whose preview the host updates; it outlives the host.
    explicit WOXBuiltInDefectHost(WOXMainWindow *window);

    bool runCompanyDialog(QWidget *parent, WOXNewCompany *company) override;
    int runPhotoList(WOXProject *project, int defectId, QWidget *parent) override;
    void runPlanList(WOXProject *project, int defectId, QWidget *parent) override;
    QDate captureDate(const QString &path) override;
    bool runPlanDataDialog(QWidget *parent, const QString &name, const QDate &date, WOXPlanData *data) override;
    int runPlanEditor(const WOXPlanEditorCall &call) override;
    // The window's preview.
    void updatePreviewMarkerColors(int defectId) override;
    void setPreviewItemsEditable(bool editable) override;
    void printDefects(const WOXDefectPrintJob &job) override;

private:
    WOXMainWindow *m_window;
};
