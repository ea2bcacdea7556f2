#pragma once
// The window of the import from the mobile app: its import button runs the initial import from
// the app's database when the project never imported from the app, and the update import
// otherwise.
#include <QDialog>

class QLabel;
class QPushButton;
class WOXProject;

class WOXImportFromAppDialog : public QDialog
{
    Q_OBJECT
public:
    WOXImportFromAppDialog(WOXProject *project, QWidget *parent);

    QPushButton *importButton() const { return m_import; }
    QPushButton *cancelButton() const { return m_cancel; }

private slots:
    void slotImportClicked();
    void slotCancelClicked();

private:
    QLabel *m_label;
    QPushButton *m_import;
    QPushButton *m_cancel;
    WOXProject *m_project;
};
